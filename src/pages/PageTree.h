// The input form's page tree as data: the main page control, its nested page controls and their sheets
// (name, caption, Tag, sub page control), and the navigation tree's selection that follows the sheet shown.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "forms/Form.h"

namespace zv {

inline constexpr std::string_view kMainPageControl = "pageCtrlMain";
inline constexpr std::string_view kNavigationTree = "TreeView1";

// One sheet of a page control. The rows of one page control stand in its tab order.
struct SheetRow {
  std::string_view Owner;    // the page control
  std::string_view Name;     // the sheet
  std::string_view Caption;  // its tab caption; the sheet's path joins the captions from the main page down
  std::string_view SubControl;  // the page control on the sheet, empty for a sheet of inputs
  int Tag;                      // design-time Tag: -1 for a sheet whose tab is never shown
};
inline constexpr size_t kSheetCount = 49;
std::span<const SheetRow> SheetRows();

// The path of a sheet of the table ("Supply/Liquid and Gas Fuels/Hydrogen"): the captions from the main
// page down. Empty for a name the table does not hold.
std::string SheetPath(std::string_view sheet);

// Adds what the form does not hold yet: the nested page controls, every sheet (its path, owner, sub
// control and Tag; a tab shown unless its Tag is -1), the sheet lists of the page controls and the
// navigation tree, still empty. A nested page control starts on its first sheet. Adding twice adds nothing.
void AddPageTree(forms::Form& form);

forms::TabSheet& SheetNamed(const forms::Form& form, std::string_view name);
// The sheet whose path is `path` ("Supply/Waste"), or nullptr.
const forms::TabSheet* SheetOfPath(const forms::Form& form, std::string_view path);
// The sheet the window shows: the active sheet of the main page control and, while that sheet holds a
// page control, the active sheet of that one, down to a sheet of inputs. Nullptr before any is active.
const forms::TabSheet* DeepestShownSheet(const forms::Form& form);

// Selects the last node of the navigation tree that holds `sheet` (a root holds the first sheet of its
// page control, so its child is the one selected), or no node when none holds it: a sheet outside the
// tree (Home, Notes) leaves no stale node selected.
void SelectTreeNodeForPage(forms::Form& form, std::string_view sheet);
// The same for the sheet the window shows.
void SelectTreeNodeForShownSheet(forms::Form& form);

}  // namespace zv
