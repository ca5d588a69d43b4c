// The Home page: the product's banner, what the program does, the data set on the form and where to
// begin.
#pragma once

#include <QWidget>
#include <string>

#include "app/MainWindow.h"

class QLabel;

namespace zv::gui {

class HomeBanner : public QWidget {
 public:
  explicit HomeBanner(QWidget* parent = nullptr);
  // Shows the current data set's name.
  void Sync(const TZorvaMainMenu& w);

 private:
  QLabel* dataSet_;
  std::string shownName_;
};

}  // namespace zv::gui
