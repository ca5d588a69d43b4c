// The navigation tree and the page tabs on the main form's page tree.
#include "app/Navigation.h"

#include <algorithm>
#include <string>

#include "pages/PageTree.h"

namespace zv {

namespace {

forms::PageControl& PageControlNamed(const forms::Form& form, std::string_view name) {
  return form.Get<forms::PageControl>(name);
}

forms::TreeView& Tree(const TZorvaMainMenu& w) {
  return w.m.form.Get<forms::TreeView>(kNavigationTree);
}

int IndexOf(const forms::PageControl& pages, std::string_view sheet) {
  const auto it = std::find(pages.Pages.begin(), pages.Pages.end(), sheet);
  if (it == pages.Pages.end())
    throw forms::MissingControl("Sheet " + std::string(sheet) + " is not on " + pages.Name());
  return static_cast<int>(it - pages.Pages.begin());
}

// The sheet a nested page control sits on.
const forms::TabSheet& SheetHolding(const forms::Form& form, const forms::PageControl& pages) {
  const forms::TabSheet* sheet = SheetOfPath(form, pages.Page());
  if (sheet == nullptr) throw forms::MissingControl("No sheet holds " + pages.Name());
  return *sheet;
}

int AddNode(forms::TreeView& tree, std::string text, std::string sheet, int parent) {
  tree.Nodes.push_back({std::move(text), parent, std::move(sheet), false});
  return static_cast<int>(tree.Nodes.size()) - 1;
}

// What every nested page control's change handler does when its own control sends.
void FollowSheetShown(TZorvaMainMenu& w, const forms::PageControl& sender, std::string_view own) {
  if (sender.Name() == own) SelectTreeNodeForShownSheet(w.m.form);
}

void SetAllExpanded(TZorvaMainMenu& w, bool expanded) {
  for (forms::TreeView::Node& node : Tree(w).Nodes) node.Expanded = expanded;
  SelectTreeNodeForShownSheet(w.m.form);
}

}  // namespace

void ShowMainSheet(TZorvaMainMenu& w, std::string_view sheet) {
  forms::PageControl& main = PageControlNamed(w.m.form, kMainPageControl);
  main.SetActivePageIndex(IndexOf(main, sheet));
}

void BuildNavigationTree(TZorvaMainMenu& w) {
  const forms::Form& form = w.m.form;
  forms::TreeView& tree = Tree(w);
  tree.Nodes.clear();
  tree.Selected = -1;
  const forms::PageControl& main = PageControlNamed(form, kMainPageControl);
  int tab = -1;
  for (const std::string& name : main.Pages) {
    const forms::TabSheet& page = SheetNamed(form, name);
    if (!page.TabVisible) continue;
    ++tab;
    const auto* sub = page.SubControl.empty()
                          ? nullptr
                          : dynamic_cast<const forms::PageControl*>(form.Find(page.SubControl));
    if (sub == nullptr || sub->Pages.empty()) {
      AddNode(tree, page.Caption, page.Name(), -1);
      continue;
    }
    const int root = AddNode(tree, page.Caption, sub->Pages.front(), -1);
    for (const std::string& subName : sub->Pages) {
      forms::TabSheet& subPage = SheetNamed(form, subName);
      if (!subPage.TabVisible) continue;
      // The tree click activates a second-level sheet's main sheet by this Tag.
      subPage.Tag = tab + 1;
      const auto* inner = subPage.SubControl.empty()
                              ? nullptr
                              : dynamic_cast<const forms::PageControl*>(form.Find(subPage.SubControl));
      if (inner == nullptr || inner->Pages.empty()) {
        AddNode(tree, subPage.Caption, subPage.Name(), root);
        continue;
      }
      const int child = AddNode(tree, subPage.Caption, inner->Pages.front(), root);
      for (size_t i = 0; i < inner->Pages.size(); ++i) {
        forms::TabSheet& innerPage = SheetNamed(form, inner->Pages[i]);
        innerPage.Tag = static_cast<int>(i);
        AddNode(tree, innerPage.Caption, innerPage.Name(), child);
      }
    }
  }
}

void SelectTreeNodeForPage(TZorvaMainMenu& w, const forms::TabSheet& sheet) {
  zv::SelectTreeNodeForPage(w.m.form, sheet.Name());
}

void TreeView1Click(TZorvaMainMenu& w) {
  const forms::Form& form = w.m.form;
  forms::TreeView& tree = Tree(w);
  const int clicked = tree.Selected;
  if (clicked < 0 || static_cast<size_t>(clicked) >= tree.Nodes.size()) return;
  const forms::TabSheet& page = SheetNamed(form, tree.Nodes[static_cast<size_t>(clicked)].Sheet);
  forms::PageControl& main = PageControlNamed(form, kMainPageControl);
  if (page.Owner == kMainPageControl) {
    main.SetActivePageIndex(IndexOf(main, page.Name()));
  } else {
    forms::PageControl& owner = PageControlNamed(form, page.Owner);
    owner.SetActivePageIndex(IndexOf(owner, page.Name()));
    const forms::TabSheet& parent = SheetHolding(form, owner);
    if (parent.Owner == kMainPageControl) {
      main.SetActivePageIndex(page.Tag);
    } else {
      // A third-level sheet: its main sheet, then its parent sheet, then itself by its Tag.
      forms::PageControl& parentOwner = PageControlNamed(form, parent.Owner);
      main.SetActivePageIndex(IndexOf(main, SheetHolding(form, parentOwner).Name()));
      parentOwner.SetActivePageIndex(IndexOf(parentOwner, parent.Name()));
      owner.SetActivePageIndex(page.Tag);
    }
  }
  // The page controls' change handlers moved the selection to the shown sheet's node on the way; the
  // node the user clicked (a root holds its first sheet too) is the one that stays selected.
  tree.Selected = clicked;
}

void pageCtrlSubDemandChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pageCtrlSubDemand");
}

void pagectrlSubSupplyChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pagectrlSubSupply");
}

void pagectrlSubBalStorageChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pagectrlSubBalStorage");
}

void pcInvestmentChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pcInvestment");
}

void pcLiquidGasFuelsChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pcLiquidGasFuels");
}

void pagectrlOutputChange(TZorvaMainMenu& w, forms::PageControl& sender) {
  FollowSheetShown(w, sender, "pagectrlOutput");
}

void buExpandAllClick(TZorvaMainMenu& w) {
  SetAllExpanded(w, true);
}

void buCollapseAllClick(TZorvaMainMenu& w) {
  SetAllExpanded(w, false);
}

void actShowMenuTabsExecute(TZorvaMainMenu& w) {
  const forms::Form& form = w.m.form;
  // The action keeps its state in its Tag (0 while the tabs are shown) and shows it as its check mark.
  Action& action = w.Commands.Get("actShowMenuTabs");
  const bool show = action.Tag != 0;
  action.Tag = show ? 0 : 1;
  action.Checked = show;
  for (const SheetRow& row : SheetRows()) {
    forms::TabSheet& sheet = SheetNamed(form, row.Name);
    sheet.TabVisible = show && sheet.Tag >= 0;
  }
  const auto showsAnyTab = [&](std::string_view name) {
    forms::PageControl& pages = PageControlNamed(form, name);
    pages.TabsVisible = std::any_of(pages.Pages.begin(), pages.Pages.end(), [&](const std::string& sheet) {
      return SheetNamed(form, sheet).TabVisible;
    });
  };
  showsAnyTab(kMainPageControl);
  for (const SheetRow& row : SheetRows())
    if (!row.SubControl.empty()) showsAnyTab(row.SubControl);
  forms::TreeView& tree = Tree(w);
  if (tree.Nodes.empty()) return;
  tree.Selected = 0;
  TreeView1Click(w);
}

void actShowTreeviewExecute(TZorvaMainMenu& w) {
  Action& action = w.Commands.Get("actShowTreeview");  // Tag 0 while the tree is shown
  const bool show = action.Tag != 0;
  action.Tag = show ? 0 : 1;
  action.Checked = show;
  w.TreePanelWidth = show ? 180 : 0;
}

void actHomeExecute(TZorvaMainMenu& w) {
  ShowMainSheet(w, "Hoveddata");
}

void actNotesExecute(TZorvaMainMenu& w) {
  ShowMainSheet(w, "tabsNotes");
}

void InstallNavigation(TZorvaMainMenu& w) {
  const forms::Form& form = w.m.form;
  TZorvaMainMenu* window = &w;
  const auto wire = [&](std::string_view name, void (*handler)(TZorvaMainMenu&, forms::PageControl&)) {
    PageControlNamed(form, name).OnChange = [window, handler](forms::PageControl& sender) {
      handler(*window, sender);
    };
  };
  wire("pageCtrlSubDemand", pageCtrlSubDemandChange);
  wire("pagectrlSubSupply", pagectrlSubSupplyChange);
  wire("pagectrlSubBalStorage", pagectrlSubBalStorageChange);
  wire("pcInvestment", pcInvestmentChange);
  wire("pcLiquidGasFuels", pcLiquidGasFuelsChange);
  wire("pagectrlOutput", pagectrlOutputChange);
  Tree(w).OnSelect = [window](forms::TreeView&) { TreeView1Click(*window); };
  BuildNavigationTree(w);
  // The window is created before the start-up data set exists: the page switches of this first "T&abs"
  // run the main page's change handler, whose refreshers must not meet an empty data set (the start-up
  // sequence runs every refresher once the data set is set).
  const bool loading = w.m.FormLoading;
  w.m.FormLoading = true;
  try {
    actShowMenuTabsExecute(w);
  } catch (...) {
    w.m.FormLoading = loading;
    throw;
  }
  w.m.FormLoading = loading;
}

}  // namespace zv
