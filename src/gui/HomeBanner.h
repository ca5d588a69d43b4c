// The Home page: the product's banner, what the program does, the data set on the form and where to
// begin.
#pragma once

#include <QWidget>
#include <string>

#include "app/MainWindow.h"

class QBoxLayout;
class QLabel;

namespace zv::gui {

// Adds a plain-text line to a banner (the Home page's, the About box's): the application's font scaled by
// `scale`, bold or not, named `name` for the tests.
QLabel* AddBannerLine(QBoxLayout* layout, const QString& text, double scale, bool bold, const char* name);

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
