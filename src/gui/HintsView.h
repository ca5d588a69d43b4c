// The hints on screen: a hint control's widget shows its hint as a tooltip (staying as long as the
// application's hint pause) while "&Show Hints*" is on, and the highlight bands lie behind their grid
// columns (a frame named after the band, in the widget that holds the cells). A sync step of the window, so
// widgets the pages make later get their hints too.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRgb>
#include <map>
#include <string_view>

class QFrame;

namespace zv::gui {

class MainWindowView;

// The band's colour: a light highlight behind the columns.
constexpr QRgb kHintBandColour = 0xfff6d5;

class HintsView : public QObject {
 public:
  explicit HintsView(MainWindowView& window);
  // Tooltips and bands as the model holds them.
  void Sync();

 protected:
  // A band's grid that is laid out anew (a sheet just made, a resize) moves the bands with its cells.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SyncTooltips();
  void SyncBands();

  MainWindowView& window_;
  std::map<std::string_view, QPointer<QFrame>> bands_;
};

void InstallHints(MainWindowView& window);

}  // namespace zv::gui
