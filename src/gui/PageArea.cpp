// The page area: the page controls' stacks and tab bars, and the sheets built on their first showing.
#include "gui/PageArea.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/HomeBanner.h"
#include "gui/MainWindowView.h"
#include "gui/NavigationTree.h"
#include "gui/Text.h"
#include "pages/PageTree.h"

namespace zv::gui {

namespace {

constexpr std::string_view kHomeSheet = "Hoveddata";

}  // namespace

// A sheet's place in its stack (or a nested page control's box). Only the sheet shown counts for the
// stack's size: its size policy is ignored otherwise, and since a stack asks each of its pages for its
// height at a width whatever that policy, a place out of sight answers none.
class PageArea::Slot : public QWidget {
 public:
  using QWidget::QWidget;
  void SetCounted(bool counted) {
    counted_ = counted;
    setSizePolicy(counted ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                  counted ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    updateGeometry();
  }
  int heightForWidth(int width) const override { return counted_ ? QWidget::heightForWidth(width) : 0; }

 private:
  bool counted_ = false;
};

// One page control: its tab bar over the stack of its sheets.
struct PageArea::Stack {
  forms::PageControl* Pages = nullptr;
  Slot* Box = nullptr;
  QTabBar* Tabs = nullptr;
  QStackedWidget* Sheets = nullptr;
  std::vector<int> TabSheets;  // the sheet index of each tab
  std::vector<Slot*> Slots;    // per sheet: its place in the stack (a nested page control's box)
  int Shown = -1;              // the sheet the stack shows
};

PageArea::PageArea(MainWindowView& window)
    : window_(window), generator_(window.Bindings(), window.w().m.form) {
  setObjectName(QStringLiteral("PageArea"));
  // A click on the page beside the fields (a caption, a unit, the empty page) takes the focus, so the
  // field being typed is left as a click on another field leaves it.
  setFocusPolicy(Qt::ClickFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Slot* main = AddStack(kMainPageControl, this).Box;
  main->SetCounted(true);
  layout->addWidget(main);
}

PageArea::~PageArea() = default;

PageArea::Stack& PageArea::AddStack(std::string_view pageControl, QWidget* parent) {
  const forms::Form& form = window_.w().m.form;
  auto owned = std::make_unique<Stack>();
  Stack& stack = *owned;
  stacks_.push_back(std::move(owned));
  stack.Pages = &form.Get<forms::PageControl>(pageControl);
  stack.Box = new Slot(parent);
  stack.Box->setObjectName(QString::fromUtf8(pageControl.data(), static_cast<qsizetype>(pageControl.size())));
  auto* layout = new QVBoxLayout(stack.Box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  stack.Tabs = new QTabBar(stack.Box);
  stack.Tabs->setObjectName(stack.Box->objectName() + QStringLiteral("Tabs"));
  stack.Tabs->setExpanding(false);
  stack.Tabs->setUsesScrollButtons(true);
  stack.Tabs->hide();
  layout->addWidget(stack.Tabs);
  stack.Sheets = new QStackedWidget(stack.Box);
  layout->addWidget(stack.Sheets, 1);
  for (const std::string& name : stack.Pages->Pages) {
    const forms::TabSheet& sheet = SheetNamed(form, name);
    Slot* slot = nullptr;
    if (!sheet.SubControl.empty()) {
      slot = AddStack(sheet.SubControl, stack.Sheets).Box;
    } else {
      slot = new Slot(stack.Sheets);
      slot->setObjectName(QString::fromStdString(name));
      auto* slotLayout = new QVBoxLayout(slot);
      slotLayout->setContentsMargins(0, 0, 0, 0);
    }
    // Only the sheet shown counts for the stack's size: a long sheet leaves no empty room below a short one.
    slot->SetCounted(false);
    stack.Sheets->addWidget(slot);
    stack.Slots.push_back(slot);
  }
  forms::PageControl* pages = stack.Pages;
  const Stack* self = &stack;
  const auto showTab = [this, pages, self](int tab) {
    if (tab < 0 || static_cast<size_t>(tab) >= self->TabSheets.size()) return;
    const int sheet = self->TabSheets[static_cast<size_t>(tab)];
    if (pages->ActivePageIndex() != sheet)
      window_.RunUserEvent([pages, sheet] { pages->SetActivePageIndex(sheet); });
  };
  // A click also reaches the tab the bar marks while a sheet without a tab (Home, Notes) is shown.
  QObject::connect(stack.Tabs, &QTabBar::tabBarClicked, this, showTab);
  QObject::connect(stack.Tabs, &QTabBar::currentChanged, this, showTab);
  return stack;
}

PageArea::Stack* PageArea::StackNamed(std::string_view pageControl) const {
  for (const auto& stack : stacks_)
    if (stack->Pages->Name() == pageControl) return stack.get();
  return nullptr;
}

void PageArea::Sync() {
  // Nothing is built for a window not yet on screen (its first showing activates it and shows Home).
  if (!isVisible()) return;
  const forms::Form& form = window_.w().m.form;
  Stack* stack = stacks_.front().get();
  while (stack != nullptr) {
    SyncTabs(*stack);
    const int active = stack->Pages->ActivePageIndex();
    if (active < 0 || static_cast<size_t>(active) >= stack->Slots.size()) return;
    ShowSlot(*stack, active);
    const forms::TabSheet& sheet = SheetNamed(form, stack->Pages->Pages[static_cast<size_t>(active)]);
    if (!sheet.SubControl.empty()) {
      stack = StackNamed(sheet.SubControl);
      continue;
    }
    const auto found = built_.find(sheet.Name());
    SheetView* view =
        found != built_.end() ? found->second : Build(sheet, *stack->Slots[static_cast<size_t>(active)]);
    view->SyncShown();
    if (shownSheet_ != view) {
      shownSheet_ = view;
      OpenAtTop();
    }
    return;
  }
}

void PageArea::SyncTabs(Stack& stack) {
  const forms::Form& form = window_.w().m.form;
  const forms::PageControl& pages = *stack.Pages;
  std::vector<int> shown;
  for (size_t i = 0; i < pages.Pages.size(); ++i)
    if (SheetNamed(form, pages.Pages[i]).TabVisible) shown.push_back(static_cast<int>(i));
  const QSignalBlocker blocker(stack.Tabs);
  if (shown != stack.TabSheets) {
    while (stack.Tabs->count() > 0) stack.Tabs->removeTab(0);
    for (int sheet : shown)
      stack.Tabs->addTab(
          Literal(FromModelText(SheetNamed(form, pages.Pages[static_cast<size_t>(sheet)]).Caption)));
    stack.TabSheets = std::move(shown);
  }
  const bool visible = pages.TabsVisible && !stack.TabSheets.empty();
  if (stack.Tabs->isHidden() == visible) stack.Tabs->setVisible(visible);
  const auto tab = std::find(stack.TabSheets.begin(), stack.TabSheets.end(), pages.ActivePageIndex());
  if (tab != stack.TabSheets.end())
    stack.Tabs->setCurrentIndex(static_cast<int>(tab - stack.TabSheets.begin()));
}

void PageArea::ShowSlot(Stack& stack, int index) {
  if (stack.Shown == index) return;
  if (stack.Shown >= 0) stack.Slots[static_cast<size_t>(stack.Shown)]->SetCounted(false);
  Slot* slot = stack.Slots[static_cast<size_t>(index)];
  slot->SetCounted(true);
  stack.Sheets->setCurrentWidget(slot);
  stack.Shown = index;
}

void PageArea::OpenAtTop() {
  // The stacks on the way changed which slot counts for their size: the layout takes it now, so the
  // scroll box's range is the new sheet's, not the one shown before.
  layout()->activate();
  QScrollArea* scroll = window_.PageScrollArea();
  if (scroll == nullptr || scroll->widget() != this) return;
  QEvent relayout(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(scroll, &relayout);
  scroll->verticalScrollBar()->setValue(0);
  scroll->horizontalScrollBar()->setValue(0);
}

SheetView* PageArea::Build(const forms::TabSheet& sheet, QWidget& slot) {
  SheetView* view = generator_.BuildSheet(sheet.Path, &slot);
  // Home frames its table (the banner and the data set's name) with what the program is for.
  QWidget* page = sheet.Name() == kHomeSheet ? new HomeBanner(view, &slot) : static_cast<QWidget*>(view);
  slot.layout()->addWidget(page);
  page->show();  // made after its slot was shown
  built_[sheet.Name()] = view;
  return view;
}

SheetView* PageArea::BuiltSheet(std::string_view sheet) const {
  const auto found = built_.find(std::string(sheet));
  return found != built_.end() ? found->second : nullptr;
}

QTabBar* PageArea::TabBarOf(std::string_view pageControl) const {
  const Stack* stack = StackNamed(pageControl);
  return stack != nullptr ? stack->Tabs : nullptr;
}

QStackedWidget* PageArea::StackOf(std::string_view pageControl) const {
  const Stack* stack = StackNamed(pageControl);
  return stack != nullptr ? stack->Sheets : nullptr;
}

void InstallPageViews(MainWindowView& window) {
  auto* area = new PageArea(window);
  window.SetPageArea(area);
  window.AddSyncStep([area = QPointer<PageArea>(area)] {
    if (area) area->Sync();
  });
  InstallNavigationTree(window);
}

}  // namespace zv::gui
