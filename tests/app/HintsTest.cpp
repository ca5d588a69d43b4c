// "&Show Hints*", the highlight bands, "Currency" and the Settings window's close.
#include <gtest/gtest.h>

#include <stdexcept>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/Hints.h"
#include "binding/HintTable.h"
#include "pages/PageLayout.h"

namespace zv {
namespace {

// Commands are installed on the window before the program starts, so the actions these tests run
// through ExecuteAction are found.
class Hints : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallCommands(w);
    program.Start();
  }
  // A warning counts as shown only while its label, looked up by name in the form, has Visible
  // set.
  bool WarningShown(std::string_view label) const { return m.form.label(label).Visible; }

  test::StartedProgram program;
  TZorvaMainMenu& w = program.w();
  Model& m = program.m();
};

// Each row of the hint table must name a control that exists, sits on the row's page, carries the
// row's hint text exactly, starts with ShowHint off and is not kept hidden; a label must also show
// the row's caption.
TEST_F(Hints, EveryMarkedCaptionSitsOnItsPageWithItsTextWordForWordAndHintsOff) {
  ASSERT_EQ(HintRows().size(), kHintCount);
  for (const HintRow& row : HintRows()) {
    const forms::Control* control = m.form.Find(row.Control);
    ASSERT_NE(control, nullptr) << row.Control;
    EXPECT_EQ(control->Page(), row.Page) << row.Control;
    EXPECT_EQ(control->Hint, row.Text) << row.Control;
    EXPECT_FALSE(control->ShowHint) << row.Control;
    if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
      EXPECT_EQ(label->Caption, row.Caption) << row.Control;
    }
    EXPECT_FALSE(IsKeptHidden(*control)) << row.Control;
  }
  // The form's own spelling stays.
  EXPECT_EQ(
      m.form.label("Label310").Hint,
      "The capcity limit of the CHP and HP is given in share (between 0 and 10) of maximum heat demand");
  EXPECT_EQ(m.form.label("Label807").Hint,
            "Defined under Waste Incineration on the \"Supply->Heat and Electricity\" TabSheet");
  EXPECT_EQ(m.form.button("chp_thermal_cap_button").Caption, "Auto");
}

// The first actShowHint checks the action, shows the bands, lengthens the hide pause and sets
// ShowHint on each hint row's control; the second undoes all of that except the pause.
TEST_F(Hints, ShowHintsTwiceRestoresTheStartStateButKeepsTheLongHidePause) {
  const Action& action = w.Commands.Get("actShowHint");
  ASSERT_FALSE(action.IsChecked());
  EXPECT_EQ(w.HintHidePause, kDefaultHintHidePause);
  EXPECT_FALSE(w.HintBandsShown);

  ASSERT_TRUE(ExecuteAction(w, "actShowHint"));
  EXPECT_TRUE(action.IsChecked());
  EXPECT_TRUE(w.HintBandsShown);
  EXPECT_EQ(w.HintHidePause, kLongHintHidePause);
  for (const HintRow& row : HintRows()) EXPECT_TRUE(m.form.Find(row.Control)->ShowHint) << row.Control;

  ExecuteAction(w, "actShowHint");
  EXPECT_FALSE(action.IsChecked());
  EXPECT_FALSE(w.HintBandsShown);
  for (const HintRow& row : HintRows()) EXPECT_FALSE(m.form.Find(row.Control)->ShowHint) << row.Control;
  // The pause is not reset on the way back: it stays at kLongHintHidePause after hints are turned
  // off.
  EXPECT_EQ(w.HintHidePause, kLongHintHidePause);
  // No other control got a hint on the way.
  for (const auto& control : m.form.Controls()) EXPECT_FALSE(control->ShowHint) << control->Name();
}

// Each band must lie behind at least one cell, and each of its cells must be on the band's sheet;
// the band at index 4 is also checked against its full list of 14 cells, in order.
TEST_F(Hints, EachBandLiesBehindCellsOfItsGrid) {
  ASSERT_EQ(HintBands().size(), kHintBandCount);
  for (const HintBand& band : HintBands()) {
    const std::vector<std::string_view> cells = BandCells(band);
    EXPECT_FALSE(cells.empty()) << band.Name;
    for (std::string_view cell : cells) EXPECT_EQ(m.form.Find(cell)->Page(), band.Sheet) << band.Name;
  }
  const HintBand& limits = HintBands()[4];
  EXPECT_EQ(BandCells(limits),
            (std::vector<std::string_view>{
                "HH_coalboiler_Storage", "HH_oilboiler_Storage", "HH_Ngasboiler_Storage",
                "HH_Bioboiler_Storage", "HH_H2CHP_Storage", "HH_H2CHP_CapLimit", "HH_NgasCHP_storage",
                "HH_NgasCHP_CapLimit", "HH_BioCHP_storage", "HH_BioCHP_CapLimit", "HH_HP_Storage",
                "HH_HP_CapLimit", "HH_EB_Storage", "HH_EB_CapLimit"}));
}

// actChangeCurrency reads the edit's text into the input (12.5 from "12.5") and builds Label59
// from the data set's unit, so "EUR" gives "EUR/MWh".
TEST_F(Hints, CurrencyReadsTheFormShowsTheWarningAndLeavingSettingsHidesIt) {
  for (std::string_view label : MonetaryUnitWarningLabels()) EXPECT_FALSE(WarningShown(label)) << label;
  m.form.edit("Add_el_TWh").SetText("12.5");
  m.input.MonetaryUnit = "EUR";  // as a loaded data set names it
  m.form.label("Label59").Caption.clear();

  ASSERT_TRUE(ExecuteAction(w, "actChangeCurrency"));
  EXPECT_DOUBLE_EQ(m.input.Input_add_el_TWh, 12.5);
  EXPECT_EQ(m.form.label("Label59").Caption, "EUR/MWh");
  EXPECT_EQ(m.form.label("LabelMonetaryUnit").Caption, "EUR");
  for (std::string_view label : MonetaryUnitWarningLabels()) EXPECT_TRUE(WarningShown(label)) << label;

  // The settings window shows the warning while it is open; its close hides it, also after an error.
  bool shownWhileOpen = false;
  // The callback runs while the settings window is open, so it sees the warning shown; once the
  // call returns, the warning is hidden.
  actShowSettingsExecute(w, [&] { shownWhileOpen = WarningShown("Label991"); });
  EXPECT_TRUE(shownWhileOpen);
  EXPECT_FALSE(WarningShown("Label991"));
  // The warnings are shown again first, so that the check after the throwing callback proves the
  // close hides them even when an exception leaves the window.
  ExecuteAction(w, "actChangeCurrency");
  EXPECT_THROW(actShowSettingsExecute(w, [] { throw std::runtime_error("broken"); }), std::runtime_error);
  for (std::string_view label : MonetaryUnitWarningLabels()) EXPECT_FALSE(WarningShown(label)) << label;
}

}  // namespace
}  // namespace zv
