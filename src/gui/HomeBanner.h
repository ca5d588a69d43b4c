// The Home page: the Home sheet's table (the product's banner and the data set on the form) framed by what
// the program does and where to begin.
#pragma once

#include <QWidget>

namespace zv::gui {

class HomeBanner : public QWidget {
 public:
  // Takes `sheet`, the built Home sheet, and sets its banner in large type.
  explicit HomeBanner(QWidget* sheet, QWidget* parent = nullptr);
};

}  // namespace zv::gui
