// The data-set file writer: the layout of the start-up data set, the cost data file and the fuel prices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "DataSetSamples.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// Point and comma formats, to show that only the decimal separator changes in number lines.
const NumberFormat kPoint{'.'};
const NumberFormat kComma{','};

TEST(DataSetWriter, StartupDataSetGivesTheKnownLines) {
  auto m = MakeDefaultModel();
  const std::vector<std::string> lines = WriteInputDataLines(m->input, kPoint).Lines();
  ASSERT_EQ(lines.size(), 2100u);
  const std::vector<std::string> first10 = {"Zorvanelle version",   "698", "EnergyUnit=",   "TWh/year",
                                            "CapacityUnit=",        "MW",  "MonetaryUnit=", "DKK",
                                            "Input_el_demand_Twh=", "20"};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 10), first10);
  for (int line = 2047; line <= 2100; ++line) EXPECT_EQ(lines[line - 1], "xxx") << line;
  EXPECT_EQ(lines[76], "input_cshp_el_gr3=");
  EXPECT_EQ(lines[78], "input_cshp_el_gr3=");
  EXPECT_EQ(lines[77], lines[79]);
  EXPECT_EQ(lines[612], " input_FOM_CHP2=");
  EXPECT_EQ(lines[1880], "ExcessHeatToSolarStorage=");
  EXPECT_EQ(lines[1881], "False");
  EXPECT_EQ(lines[1962], "input_hp_maxload2=");
  EXPECT_EQ(lines[1963], "0.5");
  EXPECT_EQ(lines[1768], "EmissionUnit=");
  EXPECT_EQ(lines[1769], "Mt");
  EXPECT_EQ(lines[2044], "input_ElecStorProfitMargin=");
  // Odd 1-based line numbers from 3 hold keys, so lines[line - 1] is a key and lines[line] its
  // value. Every fuel price is 0 at start-up.
  for (int line = 3; line < 2047; line += 2) {
    if (lines[line - 1].starts_with("input_fuel_price")) {
      EXPECT_EQ(lines[line], "0") << lines[line - 1];
    }
  }
}

TEST(DataSetWriter, StartupValuesAreTheOnlyNonZeroVariables) {
  // 271 listed start-up values and input_hydro_eff; every other keyed variable is 0 or empty.
  auto m = MakeDefaultModel();
  int set = 0;
  for (const DataSetKey& k : DataSetKeys()) {
    // A key written on a second line is skipped, so its member is not counted twice.
    if (k.Occurrence == KeyLine::Again) continue;
    const DataSetMember& v = k.Member;
    switch (v.Kind) {
      case ValueKind::Double:
        set += v.DoubleIn(m->input) != 0;
        break;
      case ValueKind::Integer:
        set += v.IntegerIn(m->input) != 0;
        break;
      case ValueKind::Text:
        set += !v.TextIn(m->input).empty();
        break;
      case ValueKind::Boolean:
        set += v.BooleanIn(m->input);
        break;
    }
  }
  EXPECT_EQ(set, 272);
}

// One value of each kind, written with either separator. A fraction follows the separator, 1e-6 is
// written as 1E-6, an integer has no decimals, an unset text gives an empty line and a boolean
// gives True.
TEST(DataSetWriter, ValueLinesByKind) {
  InputDataSet ds;
  ds.input_eff_pp_el = 0.95;
  ds.input_RES1_factor = 1e-6;
  ds.input_Period_Various1 = 25;
  ds.NameRES1 = "Wind onshore";
  ds.ExcessHeatToSolarStorage = true;
  const InputLines point = WriteInputDataLines(ds, kPoint);
  const InputLines comma = WriteInputDataLines(ds, kComma);
  // Finds the key's line and returns the line after it. A key missing from the table gives a text
  // no expected value equals, so the check fails.
  auto valueOf = [](const InputLines& image, std::string_view key) {
    for (const DataSetKey& k : DataSetKeys())
      if (k.Key == key) return image[k.Line + 1];
    return std::string("no such key");
  };
  EXPECT_EQ(valueOf(point, "input_eff_pp_el="), "0.95");
  EXPECT_EQ(valueOf(comma, "input_eff_pp_el="), "0,95");
  EXPECT_EQ(valueOf(point, "input_RES1_factor="), "1E-6");
  EXPECT_EQ(valueOf(point, "input_Period_Various1="), "25");
  EXPECT_EQ(valueOf(point, "NameRES1="), "Wind onshore");
  EXPECT_EQ(valueOf(point, "NameRES2="), "");
  EXPECT_EQ(valueOf(point, "ExcessHeatToSolarStorage="), "True");
}

TEST(DataSetWriter, LineBreaksInTextsNeverLeaveTheValueLine) {
  // A text with a line break would shift every later line and could make a note read as a key.
  InputDataSet ds;
  ds.general_notesText = "first\r\nsecond\nthird\rinput_Interest=";
  ds.NameRES1 = "two\nlines";
  const std::vector<std::string> lines = WriteInputDataLines(ds, kPoint).Lines();
  ASSERT_EQ(lines.size(), 2100u);
  EXPECT_EQ(lines[1613],
            "first"
            "qQzZxX"
            "second"
            "qQzZxX"
            "third"
            "qQzZxX"
            "input_Interest=");
  // No line of the image, NameRES1's included, holds a CR or LF.
  for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
}

// NaN and infinity are both refused.
TEST(DataSetWriter, RefusesToWriteAValueThatIsNoNumber) {
  InputDataSet ds;
  ds.input_cap_pp_el = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(WriteInputDataLines(ds, kPoint), FloatingPointError);
  ds.input_cap_pp_el = std::numeric_limits<double>::infinity();
  EXPECT_THROW(WriteInputDataLines(ds, kPoint), FloatingPointError);
}

TEST(DataSetWriter, CostDataFileHoldsTheCostKeysOnly) {
  InputDataSet ds;
  test::FillEveryKey(ds);
  const InputLines image = WriteInputDataLines(ds, kPoint);
  // With true, the lines after the header start at the first cost key: pairs fill indices 2 to
  // 851, then xxx lines fill up to 920. Each key is looked up with FindReaderKey, and its value
  // must equal the full image's value for that key.
  const std::vector<std::string> cost = DataSetFileLines(image, true);
  ASSERT_EQ(cost.size(), 920u);
  EXPECT_EQ(cost[0], "Zorvanelle version");
  EXPECT_EQ(cost[1], "698");
  EXPECT_EQ(cost[2], "input_VC_boiler_dh=");
  EXPECT_EQ(cost[850], "input_FOM_PumpStorage2=");
  for (int i = 852; i < 920; ++i) EXPECT_EQ(cost[i], "xxx");
  int pairs = 0;
  for (int i = 2; i < 852; i += 2) {
    const ReaderKey* key = FindReaderKey(cost[i]);
    ASSERT_NE(key, nullptr) << "line " << i + 1 << ": " << cost[i];
    EXPECT_EQ(cost[i + 1], image[key->Line + 1]);
    ++pairs;
  }
  EXPECT_EQ(pairs, 425);
  // The image itself keeps the full layout.
  EXPECT_EQ(image.Lines(), DataSetFileLines(image, false));
  EXPECT_EQ(image[3], "EnergyUnit=");
}

// The form shows Alternative 2, yet the image holds the Basic set. Writing also sets the level
// back to Basic, copies the Basic set into the shown prices and takes the waste magnitude 15 from
// the Basic value -15.
TEST(DataSetWriter, WritesTheBasicPriceSetWhateverLevelIsShown) {
  auto m = MakeDefaultModel();
  InputDataSet& in = m->input;
  for (int i = 1; i <= 12; ++i) {
    in.FuelPriceBasic[i] = i;
    in.input_fuel_price_alt2[i] = 100 + i;
  }
  in.FuelPriceBasic[9] = -15;
  in.input_fuel_price = in.input_fuel_price_alt2;  // the fuel page shows Alternative 2
  in.FuelPriceLevel = "Alternative 2";
  m->form.button("FuelPriceChoice").Caption = "Alternative 2";

  const InputLines image = WriteInputDataLines(in, kPoint);
  EXPECT_EQ(in.FuelPriceLevel, "Basic");
  EXPECT_EQ(in.input_fuel_price, in.FuelPriceBasic);
  EXPECT_EQ(in.WastePriceMagnitude, 15);
  EXPECT_EQ(image[427], "input_fuel_price[1]=");
  EXPECT_EQ(image[428], "1");
  EXPECT_EQ(image[933], "input_fuel_price[9]=");
  EXPECT_EQ(image[934], "-15");
}

TEST(DataSetWriter, ShowsTheWrittenPricesWithoutRunningTheFuelPageHandlers) {
  // A change handler that read the form while only some edits showed the Basic set would store a mixture
  // of two price sets as the Basic set.
  auto m = MakeDefaultModel();
  InputDataSet& in = m->input;
  for (int i = 1; i <= 12; ++i) in.FuelPriceBasic[i] = i + 0.5;
  in.FuelPriceBasic[9] = -15;
  int changes = 0;
  for (const char* name :
       {"Price_Coal", "Price_FuelOil", "Price_Ngas", "Price_Biomass", "Price_GasDiesel", "Price_Petrol",
        "Price_LPG", "Price_DryBiomass", "Price_WetBiomass", "Price_Nuclear", "Price_Waste"}) {
    m->form.edit(name).SetText("99");  // the alternative prices on show
    m->form.edit(name).OnChange = [&](forms::Edit&) { ++changes; };
  }
  m->form.button("FuelPriceChoice").Caption = "Alternative 1";

  // The edits first show 99 and count their changes. ShowWrittenFuelPrices then puts in the Basic
  // values, coal 1.5 and waste as 15 with the sign on the PlusMinus button, without calling any
  // handler.
  WriteInputDataLines(in, kPoint);
  ShowWrittenFuelPrices(m->form, in, kPoint);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(m->form.button("FuelPriceChoice").Caption, "Basic");
  EXPECT_EQ(m->form.edit("Price_Coal").Text(), "1.5");
  EXPECT_EQ(m->form.edit("Price_GasDiesel").Text(), "5.5");
  EXPECT_EQ(m->form.edit("Price_Nuclear").Text(), "12.5");
  EXPECT_EQ(m->form.button("PlusMinus").Caption, "-");
  EXPECT_EQ(m->form.edit("Price_Waste").Text(), "15");
  // The handlers stay in place for the user's typing.
  m->form.edit("Price_Coal").SetText("2");
  // Typing afterwards still reaches the counter, exactly once.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace zv
