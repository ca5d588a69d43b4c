// Option toggles, the CCS strategy cycler, the transport help button, the renewable type lists, the
// strategy groups and the simulation type.
#include <gtest/gtest.h>

#include "PagesTestSupport.h"
#include "dataset/StartupDefaults.h"
#include "pages/Strategies.h"
#include "pages/Toggles.h"

namespace zv {
namespace {

using test::WiredPages;
using Trace = std::vector<std::string>;

// Each caption is forced to the row's Compared state first, so the two clicks go Compared, Other,
// Compared whatever the caption was at start-up. Only rows whose effect is Text store the caption
// in the input field that the member pointer row.Variable names.
TEST(Toggles, EachClickMovesTheCaptionToTheOtherStateAndBack) {
  WiredPages p;
  for (const ToggleRow& row : ToggleRows()) {
    SCOPED_TRACE(row.Button);
    forms::Button& button = p.model().form.button(row.Button);
    button.Caption = std::string(row.Compared);
    button.Click();
    EXPECT_EQ(button.Caption, row.Other);
    if (row.Effect == ToggleEffect::Text) {
      EXPECT_EQ(p.model().input.*row.Variable, row.Other);
    }
    button.Click();
    EXPECT_EQ(button.Caption, row.Compared);
    if (row.Effect == ToggleEffect::Text) {
      EXPECT_EQ(p.model().input.*row.Variable, row.Compared);
    }
  }
}

// A caption matching neither state, here the control's own name, goes to the Compared state, Reg1.
// The trace fixes the order: the click, then a full form read, a summary refresh, and the graph
// reset last.
TEST(Toggles, APlaceholderCaptionMovesToTheComparedState) {
  WiredPages p;
  forms::Button& button = p.model().form.button("Button52");
  button.Caption = "Button52";
  button.Click();
  EXPECT_EQ(button.Caption, "Reg1");
  EXPECT_EQ(p.model().input.ElectrofuelRegulation, "Reg1");
  EXPECT_EQ(p.Trace, (Trace{"Button52Click", "ReadInputDataFromForm", "RefreshIndividualHeatingSummary",
                            "ResetResultGraph"}));
}

// Every toggle that changes what a run computes marks the graphs stale; the storage market tool's own
// two switches do not.
TEST(Toggles, TogglesThatChangeTheSimulationMarkTheGraphsStale) {
  WiredPages p;
  for (const ToggleRow& row : ToggleRows()) {
    SCOPED_TRACE(row.Button);
    // The flag is cleared before each click, so a flag left set by the previous row cannot hide a
    // toggle that fails to set it.
    p.model().run.ResultGraphStale = false;
    p.model().form.button(row.Button).Click();
    const bool toolOnly = row.Button == "Button26" || row.Button == "Button27";
    EXPECT_EQ(p.model().run.ResultGraphStale, !toolOnly);
  }
}

// With the caption set to Off, the click switches the content option on: the variable becomes 1
// and the storage start and end fields show with their labels. A second click sets it back to 0
// and hides them again, checked on StaticText35.
TEST(Toggles, TheHydroStorageContentSwitchShowsItsRowsAndSetsTheVariable) {
  WiredPages p;
  Model& m = p.model();
  m.form.button("HydroPowerContentButton").Caption = "Off";
  m.form.button("HydroPowerContentButton").Click();
  EXPECT_EQ(m.input.input_HydroPowerContentButton, 1);
  for (const char* name : {"HydroPowerStorageYearBegin", "HydroPowerStorageYearEnd", "Label998", "Label1000",
                           "Label1008", "Label1030", "StaticText35", "StaticText36"})
    EXPECT_TRUE(m.form.Find(name)->Visible) << name;
  EXPECT_EQ(p.Trace, (Trace{"HydroPowerContentButtonClick", "RefreshCentralPowerSummary", "RefreshCostPages",
                            "ResetResultGraph"}));
  m.form.button("HydroPowerContentButton").Click();
  EXPECT_EQ(m.input.input_HydroPowerContentButton, 0);
  EXPECT_FALSE(m.form.Find("StaticText35")->Visible);
}

// From No, the click stores true. The fixed supply calculation runs before the summary and cost
// refreshes, and the graph reset comes last.
TEST(Toggles, TheSolarStorageSwitchRunsTheFixedSupplyStepFirst) {
  WiredPages p;
  Model& m = p.model();
  m.form.button("ButtonExcessHeatToSolarStorage").Caption = "No";
  m.form.button("ButtonExcessHeatToSolarStorage").Click();
  EXPECT_TRUE(m.input.ExcessHeatToSolarStorage);
  EXPECT_EQ(p.Trace, (Trace{"ButtonExcessHeatToSolarStorageClick", "CalcFixedDHSupply",
                            "RefreshRenewableHeatSummary", "RefreshCostPages", "ResetResultGraph"}));
}

// Going from Auto to Manual shows both thermal capacity edits. Going from Active hides the storage
// limit edits and their labels.
TEST(Toggles, CompanionControlsFollowTheirSwitch) {
  WiredPages p;
  Model& m = p.model();
  m.form.button("chp_thermal_cap_button").Caption = "Auto";
  m.form.button("chp_thermal_cap_button").Click();
  EXPECT_TRUE(m.form.edit("cap_chp2_thermal").Visible);
  EXPECT_TRUE(m.form.edit("cap_chp3_thermal").Visible);
  EXPECT_EQ(m.input.Input_chp_thermal_cap_button, "Manual");
  m.form.button("Button36").Caption = "Active";
  m.form.button("Button36").Click();
  for (const char* name : {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit", "Label766", "Label768"})
    EXPECT_FALSE(m.form.Find(name)->Visible) << name;
  EXPECT_EQ(m.input.Input_Button_IndvHPStorage, "Not active");  // carried by the form read
}

// From 1.Coal/2.Biomass the click stores Average. Only the graph reset follows, with no form read
// and no summary refresh.
TEST(Toggles, TheWasteAverageSwitchOnlySetsItsVariable) {
  WiredPages p;
  Model& m = p.model();
  m.form.button("ButtonWaste").Caption = "1.Coal/2.Biomass";
  m.form.button("ButtonWaste").Click();
  EXPECT_EQ(m.input.Button_WasteVar, "Average");
  EXPECT_EQ(p.Trace, (Trace{"ButtonWasteClick", "ResetResultGraph"}));
}

TEST(Cyclers, TheCCSStrategyCyclesOneTwoOne) {
  WiredPages p;
  Model& m = p.model();
  // The form is refreshed after the value is set, so the form shows 1 before the first click.
  // Three clicks then give 2, 1, 2, and both captions show the last value, 2.
  m.input.input_CCS_Regulation_number = 1;
  ShowInputDataOnForm(m);
  std::vector<double> seen;
  for (int i = 0; i < 3; ++i) {
    m.form.button("Button4").Click();
    seen.push_back(m.input.input_CCS_Regulation_number);
  }
  EXPECT_EQ(seen, (std::vector<double>{2, 1, 2}));
  EXPECT_EQ(m.form.label("CCS_regulation_caption").Caption,
            "CCS Seek to use overcapacity to avoid CEEP (Not implemented yet)");
  EXPECT_EQ(m.form.label("CCS_regulation_number").Caption, "2");
}

// One button flips TransportHelpVisible and the visibility of every kilometre field together. Its
// trace holds only a transport summary refresh and no graph reset.
TEST(Cyclers, TheTransportHelpButtonShowsAndHidesTheKilometreFields) {
  WiredPages p;
  Model& m = p.model();
  m.form.button("Help").Click();
  EXPECT_TRUE(m.run.TransportHelpVisible);
  for (std::string_view name : TransportKmControlNames()) EXPECT_TRUE(m.form.Find(name)->Visible) << name;
  EXPECT_EQ(p.Trace, (Trace{"HelpClick", "RefreshTransportFuelSummary"}));
  m.form.button("Help").Click();
  EXPECT_FALSE(m.run.TransportHelpVisible);
  for (std::string_view name : TransportKmControlNames()) EXPECT_FALSE(m.form.Find(name)->Visible) << name;
}

TEST(RenewableTypes, ChoosingATypeStoresItsNameAndRunsTheRenewablePagesHandler) {
  WiredPages p;
  Model& m = p.model();
  // Item index 5 holds Tidal. The combo's click handler then runs RESChange, whose steps end with
  // the cost refresh and the graph reset.
  m.form.comboBox("ComboBoxRES3").UserSelect(5);
  EXPECT_EQ(m.input.NameRES3, "Tidal");
  EXPECT_EQ(p.Trace, (Trace{"ComboBoxRES3Click", "RESChange", "RefreshRenewableHeatSummary",
                            "RefreshCostPages", "ResetResultGraph"}));
}

TEST(Strategies, AGroupStoresItsChosenItemCountedFromOne) {
  WiredPages p;
  Model& m = p.model();
  m.run.ResultGraphStale = false;
  // The item index counts from zero and the stored variable counts from one, so index 2 stores 3.
  // Index -1, meaning no item chosen, stores 0.
  m.form.radioGroup("radio_V2G_regulation").SetItemIndex(2);
  EXPECT_EQ(m.input.Input_V2GRegulation, 3);
  EXPECT_TRUE(m.run.ResultGraphStale);
  for (const StrategyGroupRow& row : StrategyGroupRows()) {
    forms::RadioGroup& group = m.form.radioGroup(row.Group);
    group.SetItemIndex(1);
    EXPECT_EQ(m.input.*row.Variable, 2) << row.Group;
    group.SetItemIndex(-1);
    EXPECT_EQ(m.input.*row.Variable, 0) << row.Group;
  }
}

// Each strategy group box is titled, so a planner can tell the topic of its numbered choices.
TEST(Strategies, EveryGroupHasItsCaption) {
  WiredPages p;
  const forms::Form& form = p.model().form;
  // Three captions are checked word for word; every other group is only required to have some
  // caption.
  EXPECT_EQ(form.radioGroup("radio_tech_regulation").Caption, "Technical Simulation Strategy");
  EXPECT_EQ(form.radioGroup("Radio_transys").Caption, "Transmission capacity's effect on system price");
  EXPECT_EQ(form.radioGroup("Radio_rockbed").Caption, "Rock bed regulation");
  for (const StrategyGroupRow& row : StrategyGroupRows())
    EXPECT_FALSE(form.radioGroup(row.Group).Caption.empty()) << row.Group;
}

TEST(Strategies, TheSimulationTypeSwitchesWhichStrategiesCanBeChosen) {
  WiredPages p;
  Model& m = p.model();
  // Market optimisation stores New, disables the technical strategies and the balance frame, and
  // enables the market-price groups. Technical optimisation reverses this, sampled on BalElFrame
  // and Radio_transys.
  m.form.radioButton("radio_market_optimisation").SetChecked(true);
  EXPECT_EQ(m.input.Input_Button_Price, "New");
  for (const char* name :
       {"radio_tech_regulation", "radio_heatpump_regulation", "Radio_V2G_TechnicalRegulation", "BalElFrame",
        "BalLab1", "BalLab4", "Bal_pri", "Radio_rockbed"})
    EXPECT_FALSE(m.form.Find(name)->Enabled) << name;
  for (const char* name : {"radio_V2G_regulation", "Radio_transys", "Radio_RESZeroOrNegativePrices"})
    EXPECT_TRUE(m.form.Find(name)->Enabled) << name;
  m.form.radioButton("radio_tech_optimisation").SetChecked(true);
  EXPECT_EQ(m.input.Input_Button_Price, "No");
  EXPECT_TRUE(m.form.Find("BalElFrame")->Enabled);
  EXPECT_FALSE(m.form.Find("Radio_transys")->Enabled);
  // The constructor clears the trace, so exactly two graph resets were recorded across the two
  // switches.
  EXPECT_EQ(p.Count("ResetResultGraph"), 2);
}

}  // namespace
}  // namespace zv
