// The About box: the product's logo, name and version (the captions' version), its credit lines and an OK
// button, at the design's fixed size.
#pragma once

#include <QDialog>
#include <QPixmap>

namespace zv::gui {

// The box's client size at least, px (it grows only if its texts need more).
constexpr int kAboutWidth = 302;
constexpr int kAboutHeight = 240;
// The logo's size, px.
constexpr int kLogoSize = 77;

// The product's logo, drawn: a day of hourly bars under a balance line on the program's slate blue.
QPixmap ProductLogo(int size = kLogoSize);

class AboutBox : public QDialog {
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace zv::gui
