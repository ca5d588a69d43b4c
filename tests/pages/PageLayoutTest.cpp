// The page tree and the layout tables: every control sits on a sheet of inputs, every shown control stands
// in exactly one line of its sheet's table on a sheet the user can reach, and every line is one a view can
// lay out without guessing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PagesTestSupport.h"
#include "pages/PageLayout.h"
#include "pages/PageTree.h"
#include "report/RunCommands.h"

namespace zv {
namespace {

// The form as the program holds it: the input pages and the results display (the Output page's
// switches, run buttons and graphs) wired.
class WiredForm : public test::WiredPages {
 public:
  WiredForm() { WireResultsDisplay(model(), std::make_shared<const ReportHooks>()); }
};

bool IsStructure(const forms::Control& control) {
  return control.Kind() == forms::ControlKind::PageControl ||
         control.Kind() == forms::ControlKind::TabSheet || control.Kind() == forms::ControlKind::TreeView;
}

// The sheets a user reaches: those under a main sheet with a tab (the tree's), Home and Notes (their
// commands) and Settings (the settings window).
bool IsReachable(const forms::Form& form, const forms::TabSheet& sheet) {
  const forms::TabSheet* top = &sheet;
  while (top->Owner != kMainPageControl) top = SheetOfPath(form, form.Find(top->Owner)->Page());
  return top->Tag >= 0 || top->Name() == "Hoveddata" || top->Name() == "tabsNotes" ||
         top->Name() == "Settings";
}

bool LaidOutElsewhere(std::string_view sheet) {
  for (std::string_view other : SheetsLaidOutElsewhere())
    if (other == sheet) return true;
  return false;
}

TEST(PageTree, EveryControlSitsOnASheetOfInputs) {
  WiredForm p;
  const forms::Form& form = p.model().form;
  for (const auto& control : form.Controls()) {
    if (control->Page().empty() || IsStructure(*control)) continue;  // the window's frame
    const forms::TabSheet* sheet = SheetOfPath(form, control->Page());
    ASSERT_NE(sheet, nullptr) << control->Name() << " on " << control->Page();
    EXPECT_TRUE(sheet->SubControl.empty()) << control->Name() << " on " << control->Page();
  }
}

TEST(PageTree, EachPageControlListsItsSheetsInTabOrder) {
  WiredForm p;
  const forms::Form& form = p.model().form;
  EXPECT_EQ(form.Get<forms::PageControl>("pagectrlSubSupply").Pages.at(6), "TabsLiquidGasFuels");
  EXPECT_EQ(form.Get<forms::PageControl>("pagectrlSubCost").Pages.at(1), "Investment");
  EXPECT_EQ(form.Get<forms::PageControl>(kMainPageControl).Pages.size(), 11u);
  for (const SheetRow& row : SheetRows()) {
    const forms::TabSheet& sheet = SheetNamed(form, row.Name);
    EXPECT_EQ(sheet.Path, SheetPath(row.Name));
    EXPECT_EQ(SheetOfPath(form, sheet.Path), &sheet);
    const auto& owner = form.Get<forms::PageControl>(row.Owner);
    EXPECT_NE(std::find(owner.Pages.begin(), owner.Pages.end(), row.Name), owner.Pages.end()) << row.Name;
  }
  EXPECT_EQ(SheetPath("tsHydrogen"), "Supply/Liquid and Gas Fuels/Hydrogen");
  EXPECT_EQ(SheetPath("tsInvWater"), "Cost/Investment and Fixed OM/Water");
}

TEST(PageLayout, EveryShownControlStandsInOneLineOfItsReachableSheet) {
  WiredForm p;
  const forms::Form& form = p.model().form;
  std::map<std::string, int> placements;
  for (const SheetLayout& layout : SheetLayouts()) {
    const forms::TabSheet* sheet = SheetOfPath(form, layout.Sheet);
    ASSERT_NE(sheet, nullptr) << layout.Sheet;
    EXPECT_TRUE(IsReachable(form, *sheet)) << layout.Sheet;
    for (const LayoutLine& line : layout.Lines) {
      for (std::string_view name : NamesOf(line)) {
        // A control that a later layer adds (the output page's run buttons) is not in this form: the
        // window's test checks it in the program's form.
        const forms::Control* control = form.Find(name);
        if (control == nullptr) continue;
        EXPECT_EQ(control->Page(), layout.Sheet) << name;
        EXPECT_FALSE(IsKeptHidden(*control)) << name;
        ++placements[std::string(name)];
      }
    }
  }
  for (const auto& [name, count] : placements) EXPECT_EQ(count, 1) << name << " placed " << count << " times";

  for (const auto& control : form.Controls()) {
    if (control->Page().empty() || IsStructure(*control) || IsKeptHidden(*control)) continue;
    if (LaidOutElsewhere(control->Page())) continue;
    EXPECT_EQ(placements.count(control->Name()), 1u) << control->Name() << " on " << control->Page();
  }
  // So the "Other inputs" group of every sheet with a table stays empty.
  for (const SheetLayout& layout : SheetLayouts()) EXPECT_TRUE(UnplacedControls(form, layout.Sheet).empty());
}

TEST(PageLayout, ControlsKeptHiddenAreNamedAndNeverShownByDesign) {
  WiredForm p;
  const forms::Form& form = p.model().form;
  for (const HiddenControl& hidden : HiddenControls()) {
    const forms::Control* control = form.Find(hidden.Name);
    ASSERT_NE(control, nullptr) << hidden.Name;
    EXPECT_FALSE(control->Visible) << hidden.Name;
    EXPECT_FALSE(hidden.Reason.empty());
  }
  // The leftover sheet has no tab and no node: all of it stays hidden.
  EXPECT_TRUE(IsKeptHidden(form.edit("Edit77")));
  EXPECT_TRUE(IsKeptHidden(*form.Find("MarketModel")));
  EXPECT_FALSE(IsKeptHidden(form.edit("El_demand_TWh")));
}

// Every line is one the view lays out by its kind: a group first, grid rows under their grid with one cell
// per column, units and file names in labels, pickers on buttons, summaries in labels.
TEST(PageLayout, EveryLineIsWellFormed) {
  WiredForm p;
  const forms::Form& form = p.model().form;
  const auto isKind = [&](std::string_view name, forms::ControlKind kind) {
    const forms::Control* control = form.Find(name);
    return control != nullptr && control->Kind() == kind;
  };
  for (const SheetLayout& layout : SheetLayouts()) {
    SCOPED_TRACE(layout.Sheet);
    ASSERT_FALSE(layout.Lines.empty());
    EXPECT_EQ(layout.Lines.front().Kind, LayoutKind::Group);
    size_t columns = 0;  // of the current group's grid; 0 without one
    bool gridInGroup = false;
    for (const LayoutLine& line : layout.Lines) {
      const std::string at =
          std::string(line.Caption) + std::string(line.CaptionLabel) + " / " + std::string(line.Controls);
      switch (line.Kind) {
        case LayoutKind::Group:
          EXPECT_FALSE(line.Caption.empty()) << at;
          columns = 0;
          gridInGroup = false;
          break;
        case LayoutKind::Grid:
          EXPECT_FALSE(gridInGroup) << "a second grid in one group: " << at;
          gridInGroup = true;
          columns = ColumnsOf(line).size();
          EXPECT_GT(columns, 0u) << at;
          // Labels heading columns: one name or "-" per column.
          if (!line.Controls.empty()) {
            EXPECT_EQ(CellsOf(line).size(), columns) << at;
          }
          for (std::string_view name : ControlsOf(line))
            EXPECT_TRUE(isKind(name, forms::ControlKind::Label)) << name;
          break;
        case LayoutKind::GridRow:
          EXPECT_EQ(CellsOf(line).size(), columns) << at;
          break;
        case LayoutKind::Summary:
          for (std::string_view name : ControlsOf(line))
            EXPECT_TRUE(isKind(name, forms::ControlKind::Label)) << name;
          break;
        default:
          break;
      }
      if (line.Kind != LayoutKind::Group && line.Kind != LayoutKind::Grid && line.Kind != LayoutKind::Wide) {
        EXPECT_TRUE(!line.Caption.empty() || !line.CaptionLabel.empty() || line.Kind == LayoutKind::Switch)
            << "a line without caption: " << at;
      }
      if (line.Kind != LayoutKind::Grid && line.Kind != LayoutKind::Group && line.Picker.empty()) {
        EXPECT_FALSE(ControlsOf(line).empty()) << at;
      }
      for (std::string_view label : {line.CaptionLabel, line.Unit, line.File}) {
        if (!label.empty()) {
          EXPECT_TRUE(isKind(label, forms::ControlKind::Label)) << label;
        }
      }
      if (!line.Picker.empty()) {
        EXPECT_TRUE(isKind(line.Picker, forms::ControlKind::Button)) << line.Picker;
        EXPECT_FALSE(line.File.empty()) << line.Picker;
      }
      EXPECT_TRUE(line.Unit.empty() || line.UnitText.empty()) << at;
    }
  }
}

TEST(PageLayout, AControlNoLinePlacesFallsIntoOtherInputsUnderAReadableName) {
  WiredForm p;
  forms::Form& form = p.model().form;
  form.Add<forms::Edit>("HH_Ngasboiler_SolarShare2", "Demand/Heating");
  const std::vector<UnplacedControl> unplaced = UnplacedControls(form, "Demand/Heating");
  ASSERT_EQ(unplaced.size(), 1u);
  EXPECT_EQ(unplaced[0].Control->Name(), "HH_Ngasboiler_SolarShare2");
  EXPECT_EQ(unplaced[0].Caption, "HH Ngasboiler Solar Share2");
  // Every sheet has its table; only the hidden page whose panel the import window borrows is laid out
  // by another part of the window.
  EXPECT_EQ(std::vector<std::string_view>(SheetsLaidOutElsewhere().begin(), SheetsLaidOutElsewhere().end()),
            std::vector<std::string_view>{"Import From Excel"});

  const std::pair<std::string_view, std::string_view> names[] = {
      {"HH_Ngasboiler_SolarShare", "HH Ngasboiler Solar Share"},
      {"Cooling_el_demand", "Cooling el demand"},
      {"input_RES1_capacity", "input RES1 capacity"},
      {"CAES__hour_", "CAES hour"},
      {"Label1260", "Label1260"},
  };
  for (const auto& [name, readable] : names) EXPECT_EQ(ReadableName(name), readable) << name;
}

}  // namespace
}  // namespace zv
