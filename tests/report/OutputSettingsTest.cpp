// The Output page's report switches, hour range, serial-run settings and print-page switch.
#include <gtest/gtest.h>

#include <set>

#include "ReportFixture.h"
#include "app/FileCommands.h"
#include "engine/core/MainWindowTexts.h"
#include "report/OutputSettings.h"

namespace zv {
namespace {

using test::ReportProgram;

// Reads one report column flag by its row index; the tests pass indices 0 to 56, one per row of
// ReportFlagRows().
bool Flag(const Model& m, int index) {
  return m.run.ReportColumnFlags[static_cast<std::size_t>(index)];
}

// Panel 3 of StatusBar1 is where the edit validations write their range messages; at() throws if
// the bar has fewer than four panels.
const std::string& StatusText(const Model& m) {
  return m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
}

// Each of the 57 rows must start in the state its caption shows, with only index 2 (the hourly
// section) off. Two clicks must flip caption and flag together and then restore both. For index 2
// the hour edits appear and hide with the flag, keeping their texts 1 and 8784.
TEST(OutputSettings, EverySwitchTogglesItsFlagAndCaptionTogether) {
  ReportProgram p;
  Model& m = p.m();
  ASSERT_EQ(ReportFlagRows().size(), 57u);
  EXPECT_EQ(ReportFlagRows()[11].Handler, "k");
  std::set<std::string_view> buttons;
  for (const ReportFlagRow& row : ReportFlagRows()) {
    SCOPED_TRACE(row.Button);
    buttons.insert(row.Button);
    EXPECT_FALSE(row.Label.empty());
    forms::Button& button = m.form.button(row.Button);
    const bool startsOn = row.Index != 2;  // everything but the hourly section at start-up
    EXPECT_EQ(button.Caption, startsOn ? "Yes" : "No");
    EXPECT_EQ(Flag(m, row.Index), startsOn);
    for (int click = 1; click <= 2; ++click) {
      button.Click();
      // Worked case: a row that starts on gives false after click 1 and true after click 2; index
      // 2 starts off, so click 1 gives true.
      const bool on = (click == 1) != startsOn;
      EXPECT_EQ(button.Caption, on ? "Yes" : "No");
      EXPECT_EQ(Flag(m, row.Index), on);
      if (row.Index == 2) {
        EXPECT_EQ(m.form.edit("EditStartHour").Visible, on);
        EXPECT_EQ(m.form.edit("EditEndHour").Visible, on);
        EXPECT_EQ(m.form.edit("EditStartHour").Text(), "1");
        EXPECT_EQ(m.form.edit("EditEndHour").Text(), "8784");
      }
    }
  }
  // The set drops repeated names, so a size of 57 shows that no two rows share a button.
  EXPECT_EQ(buttons.size(), 57u);
  // Any caption other than "Yes" counts as off: the click switches on.
  m.form.button("Button_dh").Caption = "?";
  m.form.button("Button_dh").Click();
  EXPECT_EQ(m.form.button("Button_dh").Caption, "Yes");
  // Button_dh is the row at index 5, so its flag follows the forced click.
  EXPECT_TRUE(Flag(m, 5));
}

// The sets as the output page's documentation lists them.
const std::set<int> kElectricity = {3,  4,  6,  7,  12, 25, 26, 27, 28, 29, 32, 33, 34,
                                    37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49};
// Together with kElectricity and kMarket these cover 50 of the 57 indices. Indices 0, 1, 2, 13,
// 14, 55 and 56 are in no set, and the swap test expects them untouched.
const std::set<int> kHeat = {5, 8, 9, 10, 11, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 31, 35, 36, 50};
const std::set<int> kMarket = {48, 51, 52, 53, 54};

// Change All must switch every flag except the sections 0, 1, 2 and 13, which keep whatever state
// they had. Its caption then names what the next click will do.
TEST(OutputSettings, ChangeAllSwitchesTheColumnGroupsAndNamesTheNextClick) {
  ReportProgram p;
  Model& m = p.m();
  forms::Button& button = m.form.button("Button_ChangeAll");
  // Starting from all on but 2, this leaves 13 off as well, so the check can tell kept sections
  // from switched ones.
  m.form.button("Button_AnnualCosts").Click();  // 13 off, 2 off: the sections keep their state
  for (bool on : {false, true}) {
    button.Click();
    EXPECT_EQ(button.Caption, on ? "Change all to No" : "Change all to Yes");
    for (int i = 0; i < 57; ++i) {
      SCOPED_TRACE(i);
      const bool section = i <= 2 || i == 13;
      // Worked case: i = 13 stays false in both passes because Change All skips it; i = 14 is no
      // section, so it goes false, then true.
      EXPECT_EQ(Flag(m, i), section ? (i == 0 || i == 1) : on);
    }
  }
}

TEST(OutputSettings, SwapTurnsElectricityAgainstHeatAndSwitchesTheMarketOffOnTheWay) {
  ReportProgram p;
  Model& m = p.m();
  forms::Button& button = m.form.button("Button_SwapElectricityHeat");
  EXPECT_EQ(button.Caption, "El=Yes & Heat=No");
  struct Click {
    bool Electricity, Heat, Market;
    const char* Caption;
  };
  // The market starts on and survives the first click. The second click, which turns heat off,
  // also turns the market off, and it stays off after that. The caption always names the state the
  // next click gives.
  const Click clicks[] = {{true, false, true, "El=No & Heat=Yes"},
                          {false, true, false, "El=Yes & Heat=No"},
                          {true, false, false, "El=No & Heat=Yes"}};
  for (const Click& c : clicks) {
    button.Click();
    EXPECT_EQ(button.Caption, c.Caption);
    for (int i = 0; i < 57; ++i) {
      SCOPED_TRACE(i);
      // Starts from the start-up state and lets each set override it. The later set in the order
      // electricity, heat, market would win, but the three sets are disjoint.
      bool expected = i != 2;  // untouched: 0, 1, 13, 14, 55, 56 stay on, 2 off
      if (kElectricity.contains(i)) expected = c.Electricity;
      if (kHeat.contains(i)) expected = c.Heat;
      if (kMarket.contains(i)) expected = c.Market;
      EXPECT_EQ(Flag(m, i), expected);
      EXPECT_EQ(m.form.button(ReportFlagRows()[static_cast<std::size_t>(i)].Button).Caption,
                expected ? "Yes" : "No");
    }
  }
}

// The ribbon's check item and the hour switch show and set the one flag.
TEST(OutputSettings, TheCheckItemAndTheHourSwitchNeverDisagree) {
  ReportProgram p;
  Model& m = p.m();
  // The check item shows flag 2, which starts off; executing the item turns it on and shows the
  // hour edits.
  EXPECT_FALSE(Action1Checked(m));
  Action1Execute(m);
  EXPECT_TRUE(Action1Checked(m));
  EXPECT_EQ(m.form.button("Buttonhour").Caption, "Yes");
  EXPECT_TRUE(m.form.edit("EditEndHour").Visible);
  // Turning the section off through the button must clear the check item, since both read the same
  // flag.
  m.form.button("Buttonhour").Click();
  EXPECT_FALSE(Action1Checked(m));
  Action1Execute(m);  // turns the section on again, where a memory of its own would turn it off
  EXPECT_TRUE(Flag(m, 2));
  EXPECT_EQ(m.form.button("Buttonhour").Caption, "Yes");
}

TEST(OutputSettings, TheLastHourNeverLiesBelowTheFirst) {
  ReportProgram p;
  Model& m = p.m();
  forms::Edit& first = m.form.edit("EditStartHour");
  forms::Edit& last = m.form.edit("EditEndHour");
  last.SetText("50");
  EXPECT_EQ(last.Text(), "50");
  // The first hour typed lifts the last when it is left, not under its keys: "1000" taken back to "100"
  // lifts it to 100.
  for (const char* typed : {"1", "10", "100", "1000", "100"}) first.SetText(typed);
  EXPECT_EQ(last.Text(), "50");
  // Leaving the first edit validates it: the first hour 100 lifts the last from 50 to 100 and
  // stores ReportEndHour. The status then names 100 as the To hour's new minimum.
  first.Exit();
  EXPECT_EQ(last.Text(), "100");
  EXPECT_EQ(m.run.ReportEndHour, 100);
  EXPECT_EQ(StatusText(m), "Must be between 100 and 8784 (To hour)");
  first.SetText("9000");  // typed: no hour yet, held to the limits when left
  EXPECT_EQ(first.Text(), "9000");
  EXPECT_EQ(last.Text(), "100");
  EXPECT_EQ(StatusText(m), "Must be between 1 and 8784 (From hour)");
  // Leaving clamps 9000 to 8784, and the last hour is lifted to match.
  first.Exit();
  EXPECT_EQ(first.Text(), "8784");
  EXPECT_EQ(last.Text(), "8784");

  // With the first hour empty the last accepts 0; leaving the edits writes "1" into the empty one and
  // the validation lifts the last hour to it.
  first.SetText("");
  last.SetText("0");
  EXPECT_EQ(last.Text(), "0");
  // Puts a known text in the status bar before the empty first edit is left.
  StatusTxt(m.form, "old");
  first.Exit();
  EXPECT_EQ(first.Text(), "1");
  EXPECT_EQ(last.Text(), "1");
  EXPECT_EQ(m.run.ReportStartHour, 1);
  EXPECT_EQ(m.run.ReportEndHour, 1);

  first.SetText("100");
  last.SetText("");
  // An emptied last hour takes the first hour's value when left, and the status and ReportEndHour
  // follow.
  last.Exit();
  EXPECT_EQ(last.Text(), "100");
  EXPECT_EQ(StatusText(m), "Must be between 100 and 8784 (To hour)");
  EXPECT_EQ(m.run.ReportEndHour, 100);
}

TEST(OutputSettings, SerialSettingsCycle) {
  ReportProgram p;
  Model& m = p.m();
  forms::Button& mode = m.form.button("Button_Tidsserie");
  // The mode cycles On, speciel, Off and back to On; the caption always shows the current mode.
  for (const char* next : {"On", "speciel", "Off", "On"}) {
    mode.Click();
    EXPECT_EQ(m.run.SerialMode, next);
    EXPECT_EQ(mode.Caption, next);
  }
  m.form.button("Button_Inform_Serie_Calculation").Click();  // the hidden twin cycles the same mode
  EXPECT_EQ(m.run.SerialMode, "speciel");

  // Gives RES3 a known name, so the second pass through the inputs can show it.
  m.form.comboBox("ComboBoxRES3").Text = "Photo Voltaic";
  forms::Button& input = m.form.button("Button_serie_input");
  for (int k = 1; k <= 7; ++k) {
    input.Click();
    EXPECT_EQ(m.run.SerialInput, "RES" + std::to_string(k));
    EXPECT_EQ(input.Caption, m.run.SerialInput);
    EXPECT_EQ(m.form.label("Label_input_unit").Caption, "MW");
    EXPECT_EQ(m.form.label("SerialSelectionName").Caption,
              m.form.comboBox("ComboBoxRES" + std::to_string(k)).Text);
  }
  EXPECT_EQ(m.form.label("SerialSelectionName").Caption, m.form.comboBox("ComboBoxRES7").Text);
  // The eighth click ends the cycle at "No input" and clears both labels. Three more clicks reach
  // RES3 again.
  input.Click();
  EXPECT_EQ(m.run.SerialInput, "No input");
  EXPECT_EQ(m.form.label("Label_input_unit").Caption, "");
  EXPECT_EQ(m.form.label("SerialSelectionName").Caption, "");
  for (int k = 1; k <= 3; ++k) input.Click();
  EXPECT_EQ(m.form.label("SerialSelectionName").Caption, "Photo Voltaic");

  forms::Button& count = m.form.button("Button_antal");
  // The count runs 1 to 11 and wraps to 1. TS_input_1 is always visible; any other step is visible
  // only up to the count.
  for (int expected : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}) {
    count.Click();
    EXPECT_EQ(m.run.SerialCount, expected);
    EXPECT_EQ(count.Caption, std::to_string(expected));
    for (int step = 1; step <= 11; ++step)
      EXPECT_EQ(m.form.edit("TS_input_" + std::to_string(step)).Visible, step == 1 || step <= expected);
  }

  forms::Edit& step3 = m.form.edit("TS_input_3");
  step3.SetText("123456789");  // told at once, held to the limit when left
  EXPECT_EQ(step3.Text(), "123456789");
  EXPECT_EQ(StatusText(m), "Must be between 0 and 9999999 (Input value, 3)");
  step3.Exit();
  EXPECT_EQ(step3.Text(), "9999999");
  // The clamped value reaches the data set's TS_input as well as the edit.
  EXPECT_EQ(m.input.TS_input[3], 9999999);
}

TEST(OutputSettings, TheSerialOutputShowsItsUnitAndBothUnitLabelsFollowAUnitChange) {
  ReportProgram p;
  Model& m = p.m();
  forms::ComboBox& output = m.form.comboBox("ComboBoxSerialCalc");
  // Selects an item by its text as a user would, failing the test if the list lacks it.
  const auto choose = [&](std::string_view item) {
    const auto it = std::find(output.Items.begin(), output.Items.end(), item);
    ASSERT_NE(it, output.Items.end());
    output.UserSelect(static_cast<int>(it - output.Items.begin()));
  };
  choose("CO2");
  EXPECT_EQ(m.run.SerialOutput, "CO2");
  // CO2 takes its unit from the data set's emission unit rather than a fixed text.
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, m.input.EmissionUnit);
  choose("Max PP");
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "MW");
  choose("RES");
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "TWh/year");
  choose("Total Costs");
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "MDKK");

  m.form.button("Button_serie_input").Click();          // RES1, in MW
  // Item index 2 of the capacity unit group selects GW, as the expected input label shows.
  m.form.radioGroup("rgCapacityUnit").SetItemIndex(2);  // GW
  const auto euro = std::find(m.form.comboBox("cbCurrency").Items.begin(),
                              m.form.comboBox("cbCurrency").Items.end(), "EUR");
  m.form.comboBox("cbCurrency")
      .UserSelect(static_cast<int>(euro - m.form.comboBox("cbCurrency").Items.begin()));
  // After GW and EUR both labels follow: Total Costs reads GEUR and the RES1 input reads GW.
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "GEUR");
  EXPECT_EQ(m.form.label("Label_input_unit").Caption, "GW");
}

TEST(OutputSettings, ThePrintPageSwitchIsAReportSwitch) {
  ReportProgram p;
  Model& m = p.m();
  // The extra print page starts on; each click toggles the flag and its Yes/No caption.
  EXPECT_TRUE(m.run.PrintExtraPage);
  m.form.button("Button_print_page").Click();
  EXPECT_FALSE(m.run.PrintExtraPage);
  EXPECT_EQ(m.form.button("Button_print_page").Caption, "No");
  m.form.button("Button_print_page").Click();
  EXPECT_TRUE(m.run.PrintExtraPage);
}

// The settings are not part of the data set: loading another one keeps them all.
TEST(OutputSettings, SettingsSurviveALoad) {
  ReportProgram p;
  Model& m = p.m();
  // One click each: all columns off, the hour section on, start hour 25, serial mode On, count 1,
  // print page off.
  m.form.button("Button_ChangeAll").Click();
  m.form.button("Buttonhour").Click();
  m.form.edit("EditStartHour").SetText("25");
  m.form.button("Button_Tidsserie").Click();
  m.form.button("Button_antal").Click();
  m.form.button("Button_print_page").Click();
  // A copy of the run options, so the flags can be compared after the load.
  const RunOptions before = m.run;
  ASSERT_TRUE(LoadInputFile(p.w(), test::ShippedDataSetFolder() / "initalize.txt"));
  EXPECT_EQ(m.run.ReportColumnFlags, before.ReportColumnFlags);
  EXPECT_EQ(m.run.SerialMode, "On");
  EXPECT_EQ(m.run.SerialCount, 1);
  EXPECT_FALSE(m.run.PrintExtraPage);
  EXPECT_EQ(m.form.edit("EditStartHour").Text(), "25");
  // The caption still names the next click, so Change All's state outlives the load too.
  EXPECT_EQ(m.form.button("Button_ChangeAll").Caption, "Change all to Yes");
}

}  // namespace
}  // namespace zv
