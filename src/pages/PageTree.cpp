// The page tree's table, the sheets it adds to the main form, and the tree selection that follows them.
#include "pages/PageTree.h"

#include <algorithm>
#include <string>

namespace zv {

namespace {

// clang-format off
constexpr SheetRow kSheets[] = {
  // The main page control: its indexes are fixed, the navigation and the start-up defaults switch by them.
  {"pageCtrlMain",          "Hoveddata",               "Home",                            "",                      -1},
  {"pageCtrlMain",          "Inputpage",               "Demand",                          "pageCtrlSubDemand",      0},
  {"pageCtrlMain",          "TabSheet2",               "Supply",                          "pagectrlSubSupply",      0},
  {"pageCtrlMain",          "Balancing",               "Balancing and Storage",           "pagectrlSubBalStorage",  0},
  {"pageCtrlMain",          "Cost",                    "Cost",                            "pagectrlSubCost",        0},
  {"pageCtrlMain",          "Regulation",              "Simulation",                      "",                       0},
  {"pageCtrlMain",          "Output",                  "Output",                          "pagectrlOutput",         0},
  {"pageCtrlMain",          "Settings",                "Settings",                        "",                      -1},
  {"pageCtrlMain",          "tabsNotes",               "Notes",                           "",                      -1},
  {"pageCtrlMain",          "TabSheet3",               "Delete",                          "",                      -1},
  {"pageCtrlMain",          "tsImportFromExcel",       "Import From Excel",               "",                      -1},
  // Demand
  {"pageCtrlSubDemand",     "tsDemandElectricity",     "Electricity",                     "",                       0},
  {"pageCtrlSubDemand",     "tsDemandHeating",         "Heating",                         "",                       0},
  {"pageCtrlSubDemand",     "tsDemandCooling",         "Cooling",                         "",                       0},
  {"pageCtrlSubDemand",     "tsDemandIndustryFuel",    "Industry and Fuel",               "",                       0},
  {"pageCtrlSubDemand",     "tsDemandTransport",       "Transport",                       "",                       0},
  {"pageCtrlSubDemand",     "tsDemandDesalination",    "Desalination",                    "",                       0},
  // Supply: "Liquid and Gas Fuels" is sheet 6, the tree click activates it by that index.
  {"pagectrlSubSupply",     "tsSupplyHeatElectricity", "Heat and Electricity",            "",                       0},
  {"pagectrlSubSupply",     "tsSupplyCentralPower",    "Central Power Production",        "",                       0},
  {"pagectrlSubSupply",     "tsSupplyVariableRes",     "Variable Renewable Electricity",  "",                       0},
  {"pagectrlSubSupply",     "tsSupplyHeatOnly",        "Heat Only",                       "",                       0},
  {"pagectrlSubSupply",     "tsSupplyFuelDistribution", "Fuel Distribution",              "",                       0},
  {"pagectrlSubSupply",     "tsSupplyWaste",           "Waste",                           "",                       0},
  {"pagectrlSubSupply",     "TabsLiquidGasFuels",      "Liquid and Gas Fuels",            "pcLiquidGasFuels",       0},
  {"pagectrlSubSupply",     "tsSupplyCO2",             "CO2",                             "",                       0},
  {"pcLiquidGasFuels",      "tsBiofuels",              "Biofuels",                        "",                       0},
  {"pcLiquidGasFuels",      "tsBiogases",              "Biogases",                        "",                       0},
  {"pcLiquidGasFuels",      "tsHydrogen",              "Hydrogen",                        "",                       0},
  {"pcLiquidGasFuels",      "tsElectrofuels",          "Electrofuels",                    "",                       0},
  {"pcLiquidGasFuels",      "tsGasToLiquid",           "Gas to Liquid",                   "",                       0},
  // Balancing and Storage
  {"pagectrlSubBalStorage", "tsBalElectricity",        "Electricity",                     "",                       0},
  {"pagectrlSubBalStorage", "tsBalThermal",            "Thermal",                         "",                       0},
  {"pagectrlSubBalStorage", "tsBalLiquidGasFuel",      "Liquid and Gas Fuel",             "",                       0},
  // Cost: "Investment and Fixed OM" is sheet 1, the tree click activates it by that index.
  {"pagectrlSubCost",       "tsCostGeneral",           "General",                         "",                       0},
  {"pagectrlSubCost",       "Investment",              "Investment and Fixed OM",         "pcInvestment",           0},
  {"pagectrlSubCost",       "tsCostFuel",              "Fuel",                            "",                       0},
  {"pagectrlSubCost",       "tsCostVariableOM",        "Variable OM",                     "",                       0},
  {"pagectrlSubCost",       "tsCostExternalMarket",    "External Electricity Market",     "",                       0},
  {"pcInvestment",          "tsInvHeatElectricity",    "Heat and Electricity",            "",                       0},
  {"pcInvestment",          "tsInvRenewable",          "Renewable Energy",                "",                       0},
  {"pcInvestment",          "tsInvLiquidGasFuels",     "Liquid and Gas Fuels",            "",                       0},
  {"pcInvestment",          "tsInvHeatInfrastructure", "Heat Infrastructure",             "",                       0},
  {"pcInvestment",          "tsInvRoadVehicles",       "Road Vehicles",                   "",                       0},
  {"pcInvestment",          "tsInvOtherVehicles",      "Other Vehicles",                  "",                       0},
  {"pcInvestment",          "tsInvWater",              "Water",                           "",                       0},
  {"pcInvestment",          "tsInvAdditional",         "Additional",                      "",                       0},
  // Output
  {"pagectrlOutput",        "tsOutputOverview",        "Overview",                        "",                       0},
  {"pagectrlOutput",        "TabScreen",               "TabScreen",                       "",                       0},
  {"pagectrlOutput",        "tsGraphics",              "Graphics",                        "",                       0},
};
// clang-format on
static_assert(std::size(kSheets) == kSheetCount);

// The sheet a page control sits on: "" for the main page control.
std::string_view SheetHolding(std::string_view pageControl) {
  // Finds the first row whose nested page control is this one. For example, "pcLiquidGasFuels"
  // gives "TabsLiquidGasFuels". The main page control is nobody's sub-control, so it gives "".
  for (const SheetRow& row : kSheets)
    if (row.SubControl == pageControl) return row.Name;
  return {};
}

// An existing control with this name is reused if it is a page control; if it is another kind,
// MissingControl is thrown. AddPageTree calls this once per row, so an owner named by many rows is
// created only once.
forms::PageControl& AddPageControl(forms::Form& form, std::string_view name) {
  if (forms::Control* control = form.Find(name)) {
    auto* pages = dynamic_cast<forms::PageControl*>(control);
    if (pages == nullptr) throw forms::MissingControl("Control " + std::string(name) + " is of another kind");
    return *pages;
  }
  const std::string_view parent = SheetHolding(name);
  // The new page control is placed on the path of the sheet holding it, so "pcLiquidGasFuels"
  // lands on "Supply/Liquid and Gas Fuels". The main page control gets SheetPath(""), which is
  // empty.
  auto& pages = form.Add<forms::PageControl>(std::string(name), SheetPath(parent));
  // A nested page control shows its first sheet until the user or the tree picks another.
  pages.SetActivePageIndex(0);
  return pages;
}

}  // namespace

// The table in its written order. SheetLayouts and AddPageTree both follow this order.
std::span<const SheetRow> SheetRows() {
  return kSheets;
}

// Joins captions with "/" by climbing from a sheet's owner to the sheet holding that owner. For
// example, tsBiofuels gives "Supply/Liquid and Gas Fuels/Biofuels". The climb ends at the main
// page control, which no sheet holds. An unknown name gives an empty string, and the table must
// not hold a page control inside itself.
std::string SheetPath(std::string_view sheet) {
  for (const SheetRow& row : kSheets) {
    if (row.Name != sheet) continue;
    const std::string_view parent = SheetHolding(row.Owner);
    if (parent.empty()) return std::string(row.Caption);
    return SheetPath(parent) + "/" + std::string(row.Caption);
  }
  return {};
}

// Sheets are appended to their owner's Pages in table order, which fixes their indexes. For
// example, "Liquid and Gas Fuels" is index 6 of pagectrlSubSupply and "Investment and Fixed OM" is
// index 1 of pagectrlSubCost. Running this again adds no duplicate pages or sheets. A control
// already named like a sheet is left as it is.
void AddPageTree(forms::Form& form) {
  for (const SheetRow& row : kSheets) {
    forms::PageControl& owner = AddPageControl(form, row.Owner);
    if (std::find(owner.Pages.begin(), owner.Pages.end(), row.Name) == owner.Pages.end())
      owner.Pages.emplace_back(row.Name);
    if (form.Has(row.Name)) continue;
    // The sheet's page is the path of the sheet holding its owner, and its Path is its own path.
    // For example, tsBiofuels has page "Supply/Liquid and Gas Fuels" and Path ".../Biofuels".
    auto& sheet = form.Add<forms::TabSheet>(std::string(row.Name), SheetPath(SheetHolding(row.Owner)));
    sheet.Caption = row.Caption;
    sheet.Path = SheetPath(row.Name);
    sheet.Owner = row.Owner;
    sheet.SubControl = row.SubControl;
    sheet.Tag = row.Tag;
    // A tag of -1 hides the tab. That covers Home, Settings, Notes, Delete and Import From Excel
    // on the main page control.
    sheet.TabVisible = row.Tag >= 0;
  }
  // The tree is created once and gets no nodes here.
  if (!form.Has(kNavigationTree)) form.Add<forms::TreeView>(std::string(kNavigationTree));
}

forms::TabSheet& SheetNamed(const forms::Form& form, std::string_view name) {
  return form.Get<forms::TabSheet>(name);
}

// Searches only the sheets named in the table, comparing the Path that AddPageTree set. It gives
// null for an unknown path or before AddPageTree has run.
const forms::TabSheet* SheetOfPath(const forms::Form& form, std::string_view path) {
  for (const SheetRow& row : kSheets) {
    const auto* sheet = dynamic_cast<const forms::TabSheet*>(form.Find(row.Name));
    if (sheet != nullptr && sheet->Path == path) return sheet;
  }
  return nullptr;
}

// Follows the active pages down from the main page control. For example, main index 2 gives
// TabSheet2, then pagectrlSubSupply index 6 gives TabsLiquidGasFuels, then pcLiquidGasFuels index
// 0 gives tsBiofuels, which has no sub-control, so the walk stops. The result is null when the
// main control is missing or its index is out of range.
const forms::TabSheet* DeepestShownSheet(const forms::Form& form) {
  const auto* pages = dynamic_cast<const forms::PageControl*>(form.Find(kMainPageControl));
  const forms::TabSheet* shown = nullptr;
  // Three levels at most; the bound only guards against a table that names a page control twice.
  for (size_t level = 0; pages != nullptr && level < kSheetCount; ++level) {
    const int active = pages->ActivePageIndex();
    // An out-of-range index on a nested control stops the walk and leaves the sheet holding that
    // control as the result.
    if (active < 0 || static_cast<size_t>(active) >= pages->Pages.size()) break;
    shown = &SheetNamed(form, pages->Pages[static_cast<size_t>(active)]);
    if (shown->SubControl.empty()) break;
    // If the named sub-control is missing or is not a page control, this gives null and the loop
    // ends with the holding sheet.
    pages = dynamic_cast<const forms::PageControl*>(form.Find(shown->SubControl));
  }
  return shown;
}

// The last node whose sheet matches is selected. With no match the selection becomes -1, and with
// no tree nothing changes.
void SelectTreeNodeForPage(forms::Form& form, std::string_view sheet) {
  auto* tree = dynamic_cast<forms::TreeView*>(form.Find(kNavigationTree));
  if (tree == nullptr) return;
  int selected = -1;
  for (size_t i = 0; i < tree->Nodes.size(); ++i)
    if (tree->Nodes[i].Sheet == sheet) selected = static_cast<int>(i);
  tree->Selected = selected;
}

// With no shown sheet, the empty name is passed, which selects a node only if some node's sheet is
// empty.
void SelectTreeNodeForShownSheet(forms::Form& form) {
  const forms::TabSheet* shown = DeepestShownSheet(form);
  SelectTreeNodeForPage(form, shown != nullptr ? std::string_view(shown->Name()) : std::string_view());
}

}  // namespace zv
