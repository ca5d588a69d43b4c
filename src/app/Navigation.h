// The navigation tree and the page tabs: the tree built from the page tree, its click, the sub page
// controls' change handlers that keep it on the sheet shown, and the commands that show the tabs, the tree,
// the Home and Notes pages, and expand or collapse the tree. The window's command table calls them by
// their action's name.
#pragma once

#include "app/MainWindow.h"
#include "forms/Controls.h"

namespace zv {

// The creation handler's part: the change handlers of the nested page controls and the tree's click
// wired, the tree built, and every tab hidden with the first node's page shown ("T&abs" once).
void InstallNavigation(TZorvaMainMenu& w);

// One root per main sheet with a visible tab, in index order; a root of a sheet with a page control holds
// that control's first sheet and has one child per sheet with a visible tab (and one grandchild per sheet
// of "Liquid and Gas Fuels" and "Investment and Fixed OM"). Writes the Tag the tree click activates by:
// a second-level sheet its main sheet's index, a third-level sheet its own index. Built once.
void BuildNavigationTree(TZorvaMainMenu& w);

// Selects the node that holds `sheet` (the last of them), or no node when none holds it.
void SelectTreeNodeForPage(TZorvaMainMenu& w, const forms::TabSheet& sheet);

// The tree's click: shows the selected node's sheet, activating its page controls from the main page
// down. The clicked node stays selected.
void TreeView1Click(TZorvaMainMenu& w);

// The nested page controls' change handlers, all alike: the tree selects the node of the sheet shown.
void pageCtrlSubDemandChange(TZorvaMainMenu& w, forms::PageControl& sender);
void pagectrlSubSupplyChange(TZorvaMainMenu& w, forms::PageControl& sender);
void pagectrlSubBalStorageChange(TZorvaMainMenu& w, forms::PageControl& sender);
void pcInvestmentChange(TZorvaMainMenu& w, forms::PageControl& sender);
void pcLiquidGasFuelsChange(TZorvaMainMenu& w, forms::PageControl& sender);
void pagectrlOutputChange(TZorvaMainMenu& w, forms::PageControl& sender);

// Expand or collapse every node; the pages do not change and the selected node is the shown sheet's.
void buExpandAllClick(TZorvaMainMenu& w);
void buCollapseAllClick(TZorvaMainMenu& w);

// "T&abs": shows the tab of every sheet whose Tag is not negative, or hides every tab; then the first
// node is selected and its page shown.
void actShowMenuTabsExecute(TZorvaMainMenu& w);
// "&Treeview": shows (180 px) or hides (0 px) the tree's panel.
void actShowTreeviewExecute(TZorvaMainMenu& w);
// Shows a sheet of the main page control by its name ("Hoveddata", "Inputpage", ...).
void ShowMainSheet(TZorvaMainMenu& w, std::string_view sheet);
// "Home" and "&Notes": the Home or Notes page, whose tabs stay hidden.
void actHomeExecute(TZorvaMainMenu& w);
void actNotesExecute(TZorvaMainMenu& w);

}  // namespace zv
