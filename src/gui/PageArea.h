// The page area in the scroll box: per page control a stack of its sheets under a tab bar of its own that
// lists only the sheets whose tab is shown (a QTabWidget would let Ctrl+Tab reach hidden tabs). A sheet's
// widgets are built from its layout table the first time it is shown, so start-up builds only Home.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/Controls.h"
#include "gui/PageGenerator.h"

class QStackedWidget;
class QTabBar;

namespace zv::gui {

class MainWindowView;

class PageArea : public QWidget {
 public:
  explicit PageArea(MainWindowView& window);
  ~PageArea() override;

  // Model -> view: the tab bars (which tabs, shown or not, which is current), the stack of every page
  // control on the way to the sheet shown, that sheet built on its first showing, and its lines.
  void Sync();

  // The built view of a sheet (by its name, "tsSupplyWaste"); null until the sheet has been shown.
  SheetView* BuiltSheet(std::string_view sheet) const;
  QTabBar* TabBarOf(std::string_view pageControl) const;
  QStackedWidget* StackOf(std::string_view pageControl) const;
  const PageGenerator& Generator() const { return generator_; }

 private:
  class Slot;
  struct Stack;
  Stack& AddStack(std::string_view pageControl, QWidget* parent);
  Stack* StackNamed(std::string_view pageControl) const;
  void SyncTabs(Stack& stack);
  void ShowSlot(Stack& stack, int index);
  SheetView* Build(const forms::TabSheet& sheet, QWidget& slot);
  // A sheet other than the one before is shown: the page area takes its size and shows its top.
  void OpenAtTop();

  MainWindowView& window_;
  PageGenerator generator_;
  std::vector<std::unique_ptr<Stack>> stacks_;
  std::unordered_map<std::string, SheetView*> built_;
  const SheetView* shownSheet_ = nullptr;
};

// Puts the navigation tree and the page area into the window and keeps both following the model.
void InstallPageViews(MainWindowView& window);

}  // namespace zv::gui
