// The main window TZorvaMainMenu on screen: the ribbon, the warning strip, the tree panel, the page
// area in its scroll box and the status bar, a thin view over the shell's state and the control model.
// The view pulls: after each user event, timer tick and page show it copies what the model changed.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "gui/ControlBinding.h"
#include "gui/Dialogs.h"

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace zv::gui {

class ElidedLabel;
class LockWaitView;
class Ribbon;

// The tree panel's width while shown, px.
constexpr int kTreePanelWidth = 180;
// The window's client size at start (clamped to the screen), px.
constexpr int kStartWidth = 1244;
constexpr int kStartHeight = 701;
// The status bar's panels: data-set path, restriction text, second warning text, status text, spare.
constexpr int kStatusPanels = 5;

class MainWindowView : public QMainWindow {
 public:
  // Builds the frame, installs the dialogs and the message boxes, and runs the creation handler CA.
  // `args` is the command line that the first activation examines (-i FILE opens that data set).
  MainWindowView(TZorvaMainMenu& w, std::vector<std::string> args, QWidget* parent = nullptr);
  ~MainWindowView() override;

  TZorvaMainMenu& w() { return w_; }
  // The registry of bound widgets: every view makes its control widgets with Bindings().Create.
  BoundControls& Bindings() { return bindings_; }
  Ribbon& ribbon() { return *ribbon_; }

  // A user event: the model's event guarded (an error's text in a message box, the window usable),
  // then the sync. RunCommand does the same with a wait cursor, for commands.
  void RunUserEvent(const std::function<void()>& work);
  void RunCommand(const std::function<void()>& work);

  // The page area inside the scroll box ScrollBox8: the widget that shows the main page control's
  // pages. Replaces the one before (at first the Home banner); the window takes ownership.
  void SetPageArea(QWidget* area);
  QWidget* PageArea() const { return pageArea_; }
  QScrollArea* PageScrollArea() const { return scrollBox_; }

  // The tree panel paTreeview: its header row (the "Overview" caption; the expand and collapse buttons
  // go at its end) and its content (the navigation tree), and its width (0 hides it).
  QHBoxLayout* TreeHeader() const { return treeHeader_; }
  void SetTreeContent(QWidget* content);
  void SetTreePanelWidth(int width);
  QWidget* TreePanel() const { return treePanel_; }

  // A step of every sync pass, run before the bound widgets are brought up to date (the page area
  // follows the active page, the tree its selection).
  void AddSyncStep(std::function<void()> step);

  // Model -> view: the captions, warning line, status panels, commands, sync steps and the bound
  // widgets of the shown pages; only what differs is applied.
  void SyncFromModel();

  // The 250 ms timer of the warning line's blink; screenshots stop it for a steady picture. Each tick
  // runs the model's Statustimer and syncs.
  QTimer& StatusTimer() { return statusTimer_; }
  void BlinkTick();
  ElidedLabel& WarningLine() const { return *warningLine_; }
  QLabel& StatusPanel(int panel) const { return *statusPanels_.at(static_cast<std::size_t>(panel)); }
  // True once the first activation (FormActivate) has run.
  bool Activated() const { return activationDone_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();
  void Activate();
  void SyncFrame();
  // Brings the window up to the model's state before a message or error box shows over it.
  void SyncBeforeBox();

  TZorvaMainMenu& w_;
  std::vector<std::string> args_;
  MessageBoxSink messages_;
  // A write that waits for another program's lock shows it, and may be given up.
  std::unique_ptr<LockWaitView> lockWait_;
  BoundControls bindings_;
  std::vector<std::function<void()>> syncSteps_;
  Ribbon* ribbon_ = nullptr;
  ElidedLabel* warningLine_ = nullptr;
  QWidget* treePanel_ = nullptr;
  QHBoxLayout* treeHeader_ = nullptr;
  QVBoxLayout* treeLayout_ = nullptr;
  QWidget* treeContent_ = nullptr;
  QScrollArea* scrollBox_ = nullptr;
  QWidget* pageArea_ = nullptr;
  std::array<QLabel*, kStatusPanels> statusPanels_{};
  QTimer statusTimer_;
  bool activationQueued_ = false;
  bool activationDone_ = false;
  bool syncing_ = false;  // a sync pass is running

  // What the frame shows, as the model held it, so a sync converts only what changed.
  struct Shown {
    std::string Caption;
    std::string Warning;
    bool WarningBold = false;
    std::array<std::string, kStatusPanels> Panels;
  };
  Shown shown_;
  bool frameStale_ = true;
};

}  // namespace zv::gui
