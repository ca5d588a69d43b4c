// The "Settings" window: one modal window that borrows the settings panel paSettings (the capacity unit,
// the currency and the monetary-unit warning) and gives it back where it was when it closes, also after an
// error. The window is made once and shown again by every "Settings"; the panel keeps the user's values.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QLayout;
class QScrollArea;
class QStackedWidget;

namespace zv::gui {

class MainWindowView;

// The design's size of the window, px (it grows only when the panel needs more, and follows it).
constexpr int kSettingsWidth = 800;
constexpr int kSettingsHeight = 350;

// Lends a widget to a layout elsewhere for the loan's lifetime; the end of the loan (also by an error)
// puts it back into its owner as it was: its place in a box layout, a stacked widget or a scroll area, or
// its position in a plain parent, and its shown or hidden state.
class PanelLoan {
 public:
  PanelLoan(QWidget& panel, QLayout& borrower);
  ~PanelLoan();
  PanelLoan(const PanelLoan&) = delete;
  PanelLoan& operator=(const PanelLoan&) = delete;

 private:
  QPointer<QWidget> panel_;
  QPointer<QWidget> owner_;
  QPointer<QScrollArea> scrollArea_;
  QPointer<QStackedWidget> stack_;
  int index_ = -1;  // the panel's place in its owner's stack or box layout
  QRect geometry_;
  bool wasHidden_ = false;
};

class SettingsDialog : public QDialog {
 public:
  // `syncPanel` brings the borrowed panel's widgets up to date before the window shows them (a panel out
  // of sight is not kept in step).
  SettingsDialog(QWidget* parent, std::function<void()> syncPanel);
  // Shows `panel` in the window modally, centred on the screen; gives the dialog's result. The panel is
  // back with its owner when this returns or fails.
  int ShowPanel(QWidget& panel);
  // The panel while it is shown, else null.
  QWidget* Panel() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<void()> syncPanel_;
  QWidget* content_ = nullptr;  // holds the borrowed panel; never smaller than the design's size
};

// Where the settings panel lives while the window is closed; gives the panel (made at the first call).
using SettingsPanelSource = std::function<QWidget*()>;

// The settings panel of the page "Settings" as the layout table gives it, on a hidden holder of the
// main window, made once: until the pages' generator offers the sheet's own widget.
SettingsPanelSource SettingsPageOf(MainWindowView& window);

// Attaches "Se&ttings" and "S&ettings" to one settings window over the panel `source` gives; leaving the
// window leaves the Settings page (the monetary-unit warning is hidden).
void InstallSettings(MainWindowView& window, SettingsPanelSource source);

}  // namespace zv::gui
