// The two bulk transfers: show then read gives the same data set, the events a show fires, the
// FormLoading frame, the read's errors and every special encoding.
#include <gtest/gtest.h>

#include "BindingTestSupport.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using test::NewModel;

class RoundTrip : public ::testing::TestWithParam<char> {};

std::vector<std::string> FileLinesOf(const Model& m) {
  InputDataSet copy = m.input;  // the writer makes the Basic prices the working set
  return DataSetFileLines(WriteInputDataLines(copy, m.fmt), false);
}

// A data set with a non-default value in every bound variable (small, large, negative, whole and
// 15-digit numbers, lifetimes, texts with blanks, switches, strategies, notes) comes back unchanged, and
// its data-set file is the same byte for byte.
TEST_P(RoundTrip, ShowThenReadGivesTheSameDataSet) {
  auto m = NewModel(GetParam());
  test::EventCounter counter;
  test::InstallCounters(*m, counter);
  test::FillEveryBoundVariable(*m);
  const test::Snapshot before = test::TakeSnapshot(*m);
  const std::vector<std::string> fileBefore = FileLinesOf(*m);
  ShowInputDataOnForm(*m);
  EXPECT_FALSE(m->FormLoading);
  ReadInputDataFromForm(*m);
  test::ExpectSameSnapshot(before, test::TakeSnapshot(*m));
  EXPECT_EQ(FileLinesOf(*m), fileBefore);
  // Once more: a second show changes no text, and the data set is still the same.
  counter.Clear();
  ShowInputDataOnForm(*m);
  EXPECT_EQ(counter.TotalChanges(), 0);
  ReadInputDataFromForm(*m);
  test::ExpectSameSnapshot(before, test::TakeSnapshot(*m));
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, RoundTrip, ::testing::Values('.', ','));

// The start-up sequence shows the start-up defaults; the first read keeps them, except the regulation
// code "0", which every read pads to nine characters, and the settings read only from their edits.
TEST(ShowInputDataOnForm, TheStartUpDataSetReadsBackUnchanged) {
  auto m = MakeDefaultModel();
  m->input.FuelPriceBasic = m->input.input_fuel_price;
  m->input.WastePriceMagnitude = m->input.input_fuel_price[9];
  test::Snapshot before = test::TakeSnapshot(*m);
  ShowInputDataOnForm(*m);
  ReadInputDataFromForm(*m);
  test::Snapshot after = test::TakeSnapshot(*m);
  const std::map<std::string, test::BoundValue> changed = {{"input_keol_reg", std::string("000000000")},
                                                           {"CaesMaxPrice", 24.0},
                                                           {"CaesHourPeriod", 24.0},
                                                           {"CaesNgasPrice", 100.0},
                                                           {"ReportStartHour", 1.0},
                                                           {"ReportEndHour", 8784.0}};
  for (auto& [name, value] : before.Bound) {
    if (auto it = changed.find(name); it != changed.end()) value = it->second;
  }
  test::ExpectSameSnapshot(before, after);
}

TEST(ShowInputDataOnForm, ASecondIdenticalShowFiresOnlyTheOptimisationClicks) {
  for (const char* choice : {"No", "New"}) {
    SCOPED_TRACE(choice);
    auto m = NewModel();
    test::FillEveryBoundVariable(*m);
    m->input.Input_Button_Price = choice;
    test::EventCounter counter;
    test::InstallCounters(*m, counter);
    ShowInputDataOnForm(*m);
    EXPECT_GT(counter.TotalChanges(), 900);
    EXPECT_EQ(counter.Clicks["radio_V2G_regulation"], 1);  // item 3 of 3, from the first item
    counter.Clear();
    ShowInputDataOnForm(*m);
    EXPECT_EQ(counter.TotalChanges(), 0);
    std::map<std::string, int> expected = {{"radio_market_optimisation", 1}};
    if (std::string(choice) == "No") expected["radio_tech_optimisation"] = 1;
    EXPECT_EQ(counter.Clicks, expected);
  }
}

TEST(ShowInputDataOnForm, FormLoadingIsTrueDuringTheShowAndFalseAfterAnError) {
  auto m = NewModel();
  m->input.Input_el_demand_Twh = 42;
  bool seenLoading = false;
  m->form.edit("El_demand_TWh").OnChange = [&](forms::Edit&) {
    seenLoading = m->FormLoading;
    throw ZorvaError("handler failed");
  };
  m->FormLoading = true;  // as the start-up sequence leaves it before its show
  EXPECT_THROW(ShowInputDataOnForm(*m), ZorvaError);
  EXPECT_TRUE(seenLoading);
  EXPECT_FALSE(m->FormLoading);
}

TEST(ReadInputDataFromForm, AnUnconvertibleTextEndsTheReadAndCopiesNoPriceSet) {
  auto m = NewModel();
  ShowInputDataOnForm(*m);
  m->form.edit("Price_Coal").SetText("12");       // read before the failing edit
  m->form.edit("Inv_CHP3").SetText("abc");        // in the investment table, read last
  m->form.edit("FOM_SteamStorage").SetText("5");  // after it
  m->form.edit("El_demand_TWh").SetText("33");    // the first table
  try {
    ReadInputDataFromForm(*m);
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
  }
  EXPECT_EQ(m->input.Input_el_demand_Twh, 33);
  EXPECT_EQ(m->input.input_fuel_price[1], 12);
  EXPECT_EQ(m->input.FuelPriceBasic[1], 0);  // the copy into the chosen set is the last step
  EXPECT_EQ(m->input.input_FOM_SteamStorage, 0);
}

// A field's number is read as the field takes it: "." or "," in either locale, an exponent; a number only
// begun, as an empty field, keeps its variable; a text of two separators is no number.
TEST(ReadInputDataFromForm, NumbersWithEitherSeparatorAndAnExponent) {
  auto m = NewModel(',');
  m->input.Input_add_el_TWh = 7;
  ShowInputDataOnForm(*m);
  m->input.Input_el_demand_Twh = 2.5;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.edit("El_demand_TWh").Text(), "2,5");
  m->form.edit("Add_el_TWh").SetText("");  // an empty edit keeps its variable
  m->form.edit("El_demand_TWh").SetText("1,25e2");
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.Input_el_demand_Twh, 125);
  EXPECT_EQ(m->input.Input_add_el_TWh, 7);
  m->form.edit("El_demand_TWh").SetText("2.5");
  m->form.edit("Add_el_TWh").SetText("1e-");
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.Input_el_demand_Twh, 2.5);
  EXPECT_EQ(m->input.Input_add_el_TWh, 7);
  m->form.edit("El_demand_TWh").SetText("1,000.5");
  EXPECT_THROW(ReadInputDataFromForm(*m), ConversionError);
}

TEST(ReadInputDataFromForm, LifetimesAreRoundedAndRangeChecked) {
  auto m = NewModel();
  struct Case {
    const char* Text;
    std::int32_t Stored;
  };
  for (const Case& c : {Case{"20.5", 20}, Case{"21.5", 22}, Case{"25", 25}, Case{"-0.5", 0}}) {
    m->form.edit("Period_Wind").SetText(c.Text);
    ReadInputDataFromForm(*m);
    EXPECT_EQ(m->input.input_Period_Wind, c.Stored) << c.Text;
  }
  m->form.edit("Period_Wind").SetText("3000000000");
  try {
    ReadInputDataFromForm(*m);
    FAIL() << "no error";
  } catch (const RangeCheckError& e) {
    EXPECT_STREQ(e.what(), "Range check error");
  }
  EXPECT_EQ(m->input.input_Period_Wind, 0);
}

// Values that a show would once have changed on their way back: exponents, thousands grouping of the
// dependency factor, negatives, codes with leading zeros.
TEST(ShowInputDataOnForm, NeverChangesAValueOnReadBack) {
  auto m = NewModel();
  m->input.Input_el_demand_Twh = 0.000001;
  m->input.input_cap_pp_el = 2.5e20;
  m->input.input_Inv_Wind = -3;
  m->input.input_depend_fac = 1500;
  m->input.input_keol_reg = "012000000";
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.edit("El_demand_TWh").Text(), "0.000001");
  EXPECT_EQ(m->form.edit("cap_pp_el").Text(), "250000000000000000000");
  EXPECT_EQ(m->form.edit("Inv_Wind").Text(), "-3");
  EXPECT_EQ(m->form.edit("depend_fac").Text(), "1500.0000000");
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.Input_el_demand_Twh, 0.000001);
  EXPECT_EQ(m->input.input_cap_pp_el, 2.5e20);
  EXPECT_EQ(m->input.input_Inv_Wind, -3);
  EXPECT_EQ(m->input.input_depend_fac, 1500);
  EXPECT_EQ(m->input.input_keol_reg, "012000000");
}

// The market model is not shown: its caption keeps the "1" of the form's layout, and every read gives the
// data set the market model 1, whatever it held.
TEST(ReadInputDataFromForm, EveryReadSetsTheMarketModelTo1) {
  auto m = NewModel();
  for (double model : {2.0, 3.0, 0.0, 1.0}) {
    m->input.input_marketmodel = model;
    ShowInputDataOnForm(*m);
    EXPECT_EQ(m->form.label("MarketModel").Caption, "1");
    EXPECT_EQ(m->input.input_marketmodel, model) << "the show leaves the data set alone";
    ReadInputDataFromForm(*m);
    EXPECT_EQ(m->input.input_marketmodel, 1);
  }
}

TEST(Encodings, RegulationCodeAndBalancingPriority) {
  auto m = NewModel();
  m->input.Input_V2G_Hydro_Priotization = 4;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.edit("Bal_pri").Text(), "231");
  m->input.Input_V2G_Hydro_Priotization = 7;  // no order: the text stays
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.edit("Bal_pri").Text(), "231");
  struct Case {
    const char* KeolText;
    const char* Keol;
    const char* BalText;
    double Priority;
  };
  for (const Case& c : {Case{"12", "120000000", "312", 5}, Case{"", "000000000", "999", 5},
                        Case{"987654321", "987654321", "", 5}, Case{"101", "101000000", "123", 1}}) {
    m->form.edit("keol_reg").SetText(c.KeolText);
    m->form.edit("Bal_pri").SetText(c.BalText);
    ReadInputDataFromForm(*m);
    EXPECT_EQ(m->input.input_keol_reg, c.Keol);
    EXPECT_EQ(m->input.Input_V2G_Hydro_Priotization, c.Priority);
  }
}

TEST(Encodings, NotesKeepTheirLineBreaksOnOneLine) {
  auto m = NewModel();
  m->input.general_notesText = "First lineqQzZxXSecond line";
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.richEdit("general_notes").Lines, (std::vector<std::string>{"First line", "Second line"}));
  m->form.richEdit("general_notes").Lines = {"typed\non another toolkit", "and\rthis"};
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.general_notesText, "typedqQzZxXon another toolkitqQzZxXandqQzZxXthis");
}

TEST(Encodings, WastePriceSignAndMagnitude) {
  auto m = NewModel();
  m->input.input_fuel_price[9] = -3;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.button("PlusMinus").Caption, "-");
  EXPECT_EQ(m->form.edit("Price_Waste").Text(), "3");
  EXPECT_EQ(m->input.WastePriceMagnitude, 3);
  m->form.edit("Price_Waste").SetText("4");
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.input_fuel_price[9], -4);
  m->form.edit("Price_Waste").SetText("");  // the magnitude last shown or read
  m->form.button("PlusMinus").Caption = "+";
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.input_fuel_price[9], 4);
  m->input.input_fuel_price[9] = 0;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.button("PlusMinus").Caption, "+");
}

TEST(Encodings, TheReadCopiesTheWorkingPricesIntoTheChosenSet) {
  auto m = NewModel();
  for (int e = 1; e <= 12; ++e) m->input.input_fuel_price[e] = e;
  ShowInputDataOnForm(*m);
  m->form.button("FuelPriceChoice").Caption = "Alternative 1";
  ReadInputDataFromForm(*m);
  for (int e = 1; e <= 12; ++e) {
    EXPECT_EQ(m->input.input_fuel_price_alt1[e], e);  // element 7 included, which no edit shows
    EXPECT_EQ(m->input.FuelPriceBasic[e], 0);
    EXPECT_EQ(m->input.input_fuel_price_alt2[e], 0);
  }
  EXPECT_EQ(m->form.button("FuelPriceChoice").Caption, "Alternative 1");
  m->form.button("FuelPriceChoice").Caption = "Other";  // copies nothing
  m->form.edit("Price_Coal").SetText("99");
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.input_fuel_price_alt1[1], 1);
}

// The dependency factor shows seven decimals where they hold its value, and more where they do not (its
// 0.00000004 was read back as 0): a show and the read after it keep every value, as in every other field.
TEST(Encodings, DependencyFactorWithSevenDecimalsOrTheDigitsItNeeds) {
  auto m = NewModel(',');
  struct Case {
    double Value;
    const char* Text;
  };
  for (const Case& c :
       {Case{0, "0,0000000"}, Case{0.000001, "0,0000010"}, Case{0.5, "0,5000000"},
        Case{0.00000004, "0,00000004"}, Case{0.12345678, "0,12345678"}, Case{-0.00000004, "-0,00000004"},
        Case{1234567.5, "1234567,5000000"}, Case{2.5e-9, "0,0000000025"}}) {
    m->input.input_depend_fac = c.Value;
    ShowInputDataOnForm(*m);
    EXPECT_EQ(m->form.edit("depend_fac").Text(), c.Text);
    m->input.input_depend_fac = 7;
    ReadInputDataFromForm(*m);
    EXPECT_EQ(m->input.input_depend_fac, c.Value) << c.Text;
  }
}

TEST(Encodings, SwitchesAndTheirCompanionControls) {
  auto m = NewModel();
  const char* hydroRows[] = {"HydroPowerStorageYearBegin", "Label998", "StaticText36"};
  m->input.input_HydroPowerContentButton = 1;
  m->input.Input_chp_thermal_cap_button = "Manual";
  m->input.ExcessHeatToSolarStorage = true;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.button("HydroPowerContentButton").Caption, "On");
  for (const char* name : hydroRows) EXPECT_TRUE(m->form.Find(name)->Visible) << name;
  EXPECT_TRUE(m->form.edit("cap_chp2_thermal").Visible);
  EXPECT_EQ(m->form.button("ButtonExcessHeatToSolarStorage").Caption, "Yes");

  m->input.input_HydroPowerContentButton = 2;
  m->input.Input_chp_thermal_cap_button = "auto";  // neither state: nothing changes
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.button("HydroPowerContentButton").Caption, "Off");
  EXPECT_EQ(m->input.input_HydroPowerContentButton, 0);
  for (const char* name : hydroRows) EXPECT_FALSE(m->form.Find(name)->Visible) << name;
  EXPECT_EQ(m->form.button("chp_thermal_cap_button").Caption, "Manual");
  EXPECT_TRUE(m->form.edit("cap_chp3_thermal").Visible);

  m->form.button("HydroPowerContentButton").Caption = "On";
  m->form.button("ButtonExcessHeatToSolarStorage").Caption = "yes";
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.input_HydroPowerContentButton, 1);
  EXPECT_FALSE(m->input.ExcessHeatToSolarStorage);
  EXPECT_EQ(m->input.Input_chp_thermal_cap_button, "auto");  // only its click handler stores it
}

TEST(Encodings, CaptionsBuiltFromUnitsAndStrategies) {
  auto m = NewModel();
  m->input.MonetaryUnit = "EUR";
  m->input.CapacityUnit = "GW";
  m->input.input_CCS_Regulation_number = 2;
  m->input.Input_V2GRegulation = 3;
  m->derived.ThermalCapElt2 = 1234.56789;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.label("Label373").Caption, "Natural Gas price (EUR/MWh):");
  EXPECT_EQ(m->form.label("Label378").Caption, "Income electricity (MEUR)");
  EXPECT_EQ(m->form.label("Label688").Caption, "Compressor taxes  (EUR/MWh)");
  EXPECT_EQ(m->form.label("Label376").Caption, "Average period (hours)");
  EXPECT_EQ(m->form.label("LabelMonetaryUnit").Caption, "EUR");
  EXPECT_EQ(m->input.CapacityPrefix, "G");
  EXPECT_EQ(m->form.label("CCS_regulation_caption").Caption,
            "CCS Seek to use overcapacity to avoid CEEP (Not implemented yet)");
  EXPECT_EQ(m->form.label("StaticText15").Caption, "3");
  EXPECT_EQ(m->form.label("StaticText6").Caption, "1234.56789");

  m->input.CapacityUnit = "TW";  // no prefix: the last one stays
  m->input.input_CCS_Regulation_number = 3;
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->input.CapacityPrefix, "G");
  EXPECT_EQ(m->form.label("CCS_regulation_number").Caption, "3");
  EXPECT_EQ(m->form.label("CCS_regulation_caption").Caption,
            "CCS Seek to use overcapacity to avoid CEEP (Not implemented yet)");
}

TEST(Encodings, StrategyGroupsAndTheSimulationType) {
  auto m = NewModel();
  test::EventCounter counter;
  test::InstallCounters(*m, counter);
  forms::Form& f = m->form;

  m->input.Input_Button_Price = "No";
  m->input.input_regulation = 3;
  ShowInputDataOnForm(*m);
  EXPECT_TRUE(f.radioButton("radio_tech_optimisation").Checked());
  EXPECT_FALSE(f.radioButton("radio_market_optimisation").Checked());
  EXPECT_TRUE(f.radioGroup("radio_tech_regulation").Enabled);
  EXPECT_FALSE(f.radioGroup("Radio_transys").Enabled);
  EXPECT_EQ(f.radioGroup("radio_tech_regulation").ItemIndex(), 2);

  for (const char* choice : {"New", "Yes"}) {
    m->input.Input_Button_Price = choice;
    m->input.input_regulation = 2.5;  // no item: the selection stays
    ShowInputDataOnForm(*m);
    EXPECT_TRUE(f.radioButton("radio_market_optimisation").Checked());
    EXPECT_FALSE(f.radioButton("radio_tech_optimisation").Checked());
    EXPECT_EQ(m->input.Input_Button_Price, choice);
    EXPECT_EQ(f.radioGroup("radio_tech_regulation").ItemIndex(), 2);
    ReadInputDataFromForm(*m);
    EXPECT_EQ(m->input.Input_Button_Price, "New");
    EXPECT_EQ(m->input.input_regulation, 3);
    EXPECT_FALSE(f.radioGroup("radio_tech_regulation").Enabled);
    EXPECT_TRUE(f.radioGroup("radio_V2G_regulation").Enabled);
  }
}

TEST(ReadInputDataFromForm, LeavesShownOnlyValuesAndCaptionsAlone) {
  auto m = NewModel();
  m->input.NameRES1 = "Wind";
  m->input.ElectrofuelRegulation = "Reg2";
  m->input.Filnavn_Freshwater = "water.txt";
  m->input.Input_Button_IndvHPStorage = "Not active";
  ShowInputDataOnForm(*m);
  EXPECT_EQ(m->form.button("Button52").Caption, "Reg2");
  EXPECT_TRUE(m->form.edit("HH_HP_StorageMaxCapLimit").Visible);  // only the switch's click hides them
  m->form.comboBox("ComboBoxRES1").Text = "Tidal";
  m->form.button("Button52").Caption = "Reg1";
  m->form.label("Hour_file_FreshWater").Caption = "";
  m->form.label("Hour_file_el").Caption = "";
  m->form.label("StaticText6").Caption = "7";
  m->form.button("PlusMinus").Caption = "-";
  ReadInputDataFromForm(*m);
  EXPECT_EQ(m->input.NameRES1, "Wind");
  EXPECT_EQ(m->input.ElectrofuelRegulation, "Reg2");
  EXPECT_EQ(m->input.Filnavn_Freshwater, "water.txt");
  EXPECT_EQ(m->input.Filnavn_elbehov, "");  // a text copy: empty empties
  EXPECT_EQ(m->derived.ThermalCapElt2, 0);
  EXPECT_EQ(m->form.button("PlusMinus").Caption, "-");
  EXPECT_EQ(m->form.button("FuelPriceChoice").Caption, "Basic");
}

}  // namespace
}  // namespace zv
