// The input pages' controls on the main form: each sits on the page the input pages' tables name, and the
// main page control holds the pages the navigation and the start-up defaults switch between.
#include <gtest/gtest.h>

#include <string>

#include "PagesTestSupport.h"
#include "app/AppTestSupport.h"
#include "dataset/StartupDefaults.h"
#include "pages/PageControls.h"
#include "pages/Pickers.h"
#include "pages/Units.h"

namespace zv {
namespace {

using test::WiredPages;

// Captions the window shows as declared on the controls, which the page layouts take them from.
TEST(PageControls, ButtonsAndGroupsCarryTheirCaptions) {
  WiredPages p;
  const forms::Form& form = p.model().form;
  struct CaptionCase {
    std::string_view control;
    std::string_view caption;
  };
  for (const CaptionCase c :
       {CaptionCase{"Button24", "Change distribution"}, CaptionCase{"Button25", "Change distribution"},
        CaptionCase{"rgCapacityUnit", "Capacity units"}}) {
    const forms::Control* control = form.Find(c.control);
    ASSERT_NE(control, nullptr) << c.control;
    if (const auto* button = dynamic_cast<const forms::Button*>(control))
      EXPECT_EQ(button->Caption, c.caption) << c.control;
    else
      EXPECT_EQ(dynamic_cast<const forms::RadioGroup&>(*control).Caption, c.caption) << c.control;
  }
}

// The input pages declare only controls the form does not hold: a second declaration would be passed over
// for the first, whose caption and state the window then shows (the heat-pump storage limits once showed
// the empty captions of an earlier declaration).
TEST(PageControls, TheInputPagesDeclareNoControlTheFormHoldsAlready) {
  const auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  for (const MainControlRow& row : InputPageControlRows()) EXPECT_FALSE(m->form.Has(row.Name)) << row.Name;
  WiredPages p;
  EXPECT_EQ(p.model().form.label("Label766").Caption, "Maximum capacity limit");
  EXPECT_EQ(p.model().form.label("Label768").Caption, "Minimum capacity limit");
}

// A control the design table, the binding or another table already placed keeps its page; the input
// pages' tables must then name the same page, or the window would lay one control out on two pages.
TEST(PageControls, EveryControlSitsOnThePageTheInputPagesName) {
  WiredPages p;
  const forms::Form& form = p.model().form;
  const auto expectPage = [&](std::string_view name, std::string_view page) {
    const forms::Control* control = form.Find(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(control->Page(), page) << name;
  };
  for (const MainControlRow& row : InputPageControlRows()) expectPage(row.Name, row.Page);
  for (const PickerRow& row : PickerRows()) {
    expectPage(row.Button, row.Page);
    expectPage(row.CaptionControl, row.Page);
  }
  for (const CaptionRow& row : UnitCaptionRows()) expectPage(row.Label, row.Page);
  for (const CaptionRow& row : CurrencyCaptionRows()) expectPage(row.Label, row.Page);
  for (const CaptionRow& row : OwnUnitCaptionRows()) expectPage(row.Label, row.Page);
  // The kilometre fields the transport help button shows and hides stand on the transport page, the
  // serial-run units on the output overview.
  for (std::string_view name : TransportKmControlNames()) expectPage(name, "Demand/Transport");
  expectPage("Label_input_unit", "Output/Overview");
  expectPage("Label_serie_output", "Output/Overview");
}

TEST(PageControls, StartUpShowsTheHomePageAndATabSwitchRunsTheCostPagesHandler) {
  WiredPages p;
  auto& pages = p.model().form.Get<forms::PageControl>("pageCtrlMain");
  ASSERT_EQ(pages.Pages.size(), 11u);
  ASSERT_EQ(pages.ActivePageIndex(), 0);
  EXPECT_EQ(pages.Pages[0], "Hoveddata");
  EXPECT_EQ(pages.Pages[4], "Cost");
  pages.SetActivePageIndex(4);
  EXPECT_EQ(p.Count("FUELChange"), 1);
  EXPECT_EQ(p.Count("ResetResultGraph"), 1);
}

// The program's start-up writes both caption tables from the start-up units (MW, DKK), so that every
// caption the window shows names the units the data set is in.
TEST(PageControls, StartUpWritesTheUnitAndCurrencyCaptions) {
  test::StartedProgram program;
  program.Start();
  const forms::Form& form = program.m().form;
  for (const auto rows : {UnitCaptionRows(), OwnUnitCaptionRows()})
    for (const CaptionRow& row : rows)
      EXPECT_EQ(form.label(row.Label).Caption, CaptionText(row.Caption, program.m().input).value())
          << row.Label;
  EXPECT_EQ(form.label("Label61").Caption, "DKK/MWh pr. MW");
  EXPECT_EQ(form.label("Label552").Caption, "MDKK/TWh");
  EXPECT_EQ(form.label("Label148").Caption, "(DKK/GJ)");
  EXPECT_EQ(form.label("Label497").Caption, "MDKK pr. Unit");
  EXPECT_EQ(form.comboBox("cbCurrency").Text, "DKK");
}

}  // namespace
}  // namespace zv
