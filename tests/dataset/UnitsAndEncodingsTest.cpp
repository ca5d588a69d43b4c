// The capacity unit family, the form encodings of the notes, keol_reg and Bal_pri, and the price sets.
#include <gtest/gtest.h>

#include "dataset/FormEncodings.h"
#include "dataset/FuelPriceSets.h"
#include "dataset/UnitFamily.h"

namespace zv {
namespace {

// Items 0, 1 and 2 stand for kW, MW and GW, and each step changes the factor by 1000: MW to item 2
// turns 5 into 5000, and GW to item 0 turns 5 into 5e-6. A starting unit that is not recognised
// ("mW" or empty) leaves the factor as it is, and a factor of 0 stays 0.
TEST(UnitFamily, ChoosingACapacityUnitRescalesTheDependencyFactor) {
  struct Case {
    const char* from;
    int to;
    double factor;
    double expected;
  };
  const Case cases[] = {
      {"MW", 2, 5, 5000},  {"kW", 2, 5, 5e6}, {"GW", 0, 5, 5e-6}, {"MW", 1, 5, 5},
      {"MW", 0, 5, 0.005}, {"GW", 1, 0, 0},   {"mW", 2, 5, 5},    {"", 0, 5, 5},
  };
  for (const Case& c : cases) {
    InputDataSet ds;
    ds.CapacityUnit = c.from;
    ds.input_depend_fac = c.factor;
    ApplyCapacityUnit(ds, c.to);
    EXPECT_EQ(ds.input_depend_fac, c.expected) << c.from << " to " << c.to;
    // The capacity unit is always set to the target family's unit, even in the cases where the
    // factor is left unchanged.
    EXPECT_EQ(ds.CapacityUnit, kCapacityUnitFamilies[c.to].CapacityUnit);
  }
}

TEST(UnitFamily, EachCapacityUnitSetsItsWholeFamily) {
  InputDataSet ds;
  ApplyCapacityUnit(ds, 0);
  EXPECT_EQ(ds.CapacityPrefix, "k");
  EXPECT_EQ(ds.EnergyUnit, "GWh/year");
  EXPECT_EQ(ds.EmissionUnit, "kt");
  EXPECT_EQ(ds.StorageUnit, "MWh");
  EXPECT_EQ(ds.WaterFlowUnit, "m3 fresh water/hour");
  EXPECT_EQ(ds.WaterVolumeUnit, "1000 m3");
  EXPECT_EQ(ds.MassFlowUnit, "kg/hour");
  EXPECT_EQ(ds.VehicleUnit, "Units");
  ApplyCapacityUnit(ds, 2);
  EXPECT_EQ(ds.CapacityPrefix, "G");
  EXPECT_EQ(ds.EnergyUnit, "PWh/year");
  EXPECT_EQ(ds.EmissionUnit, "Gt");
  EXPECT_EQ(ds.StorageUnit, "TWh");
  EXPECT_EQ(ds.WaterFlowUnit, "Mm3 fresh water/hour");
  EXPECT_EQ(ds.WaterVolumeUnit, "Gm3");
  EXPECT_EQ(ds.MassFlowUnit, "1000t/hour");
  EXPECT_EQ(ds.VehicleUnit, "Mio-Units");
  // Item 3 is out of range, so nothing changes and the GW family set by the call before stays in
  // place.
  ApplyCapacityUnit(ds, 3);  // no such item
  EXPECT_EQ(ds.CapacityUnit, "GW");
  EXPECT_EQ(CapacityUnitItem("MW"), 1);
  // The look-up is case-sensitive, so "mw" is not found and gives -1.
  EXPECT_EQ(CapacityUnitItem("mw"), -1);
}

// CRLF, a lone LF and a lone CR each become one marker; "\n\r" counts as two breaks because only
// CR followed by LF is taken as a pair.
TEST(FormEncodings, NotesKeepEveryLineBreakOnOneLine) {
  struct Case {
    const char* shown;
    const char* stored;
  };
  const Case cases[] = {
      {"a\r\nb", "aqQzZxXb"},
      {"a\nb", "aqQzZxXb"},
      {"a\rb", "aqQzZxXb"},
      {"a\r\n\r\nb", "aqQzZxXqQzZxXb"},
      {"\n\r", "qQzZxXqQzZxX"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeNotes(c.shown), c.stored) << c.shown;
  // Decoding turns each marker back into CRLF, so Encode(Decode(x)) gives back any encoded text x.
  EXPECT_EQ(DecodeNotes("one"
                        "qQzZxX"
                        "two"
                        "qQzZxX"
                        "three"),
            "one\r\ntwo\r\nthree");
  EXPECT_EQ(DecodeNotes("no breaks"), "no breaks");
  EXPECT_EQ(EncodeNotes(DecodeNotes("xqQzZxXy")), "xqQzZxXy");
}

// Shorter texts are padded on the right with '0' up to nine characters, and longer ones are kept
// as they are, so "12" becomes "120000000".
TEST(FormEncodings, CriticalExcessMeasuresHaveNineDigits) {
  EXPECT_EQ(NormaliseKeolReg(""), "000000000");
  EXPECT_EQ(NormaliseKeolReg("12"), "120000000");
  EXPECT_EQ(NormaliseKeolReg("123456789"), "123456789");
  EXPECT_EQ(NormaliseKeolReg("1234567890"), "1234567890");
}

TEST(FormEncodings, BalancingPriorityCodes) {
  const std::pair<const char*, double> cases[] = {{"123", 1}, {"213", 2}, {"132", 3},
                                                  {"231", 4}, {"312", 5}, {"321", 6}};
  // Each ordering of 1, 2 and 3 maps to a code from 1 to 6.
  for (const auto& [text, code] : cases) EXPECT_EQ(BalPriToCode(text), code) << text;
  // Any other text yields no code, including a wrong length or a leading space.
  for (const char* text : {"999", "", "12", "1234", " 123"}) EXPECT_FALSE(BalPriToCode(text)) << text;
}

TEST(FuelPriceSets, LevelsCycleAndTheWorkingSetMirrorsTheChosenOne) {
  InputDataSet ds;
  for (int i = 1; i <= 12; ++i) {
    ds.FuelPriceBasic[i] = i;
    ds.input_fuel_price_alt1[i] = 10 + i;
    ds.input_fuel_price_alt2[i] = 20 + i;
  }
  std::string level = "Basic";
  const TFuelInputArray* expected[] = {&ds.input_fuel_price_alt1, &ds.input_fuel_price_alt2,
                                       &ds.FuelPriceBasic};
  // The levels cycle from Basic to alternative 1, then alternative 2, then back to Basic. Each
  // choice copies the named set into input_fuel_price and records the level.
  for (const TFuelInputArray* set : expected) {
    level = NextFuelPriceLevel(level);
    ChooseFuelPriceLevel(ds, level);
    EXPECT_EQ(ds.input_fuel_price, *set) << level;
    EXPECT_EQ(ds.FuelPriceLevel, level);
  }
  EXPECT_EQ(level, "Basic");
  // An unknown level restarts the cycle at Basic.
  EXPECT_EQ(NextFuelPriceLevel("anything"), "Basic");

  // The form read stores the working set in the set the level names.
  ChooseFuelPriceLevel(ds, "Alternative 1");
  ds.input_fuel_price[3] = 99;
  // Only the set named by the level receives the working prices; an unknown level such as "Other"
  // writes to no set.
  StoreWorkingFuelPrices(ds, "Alternative 1");
  EXPECT_EQ(ds.input_fuel_price_alt1[3], 99);
  EXPECT_EQ(ds.FuelPriceBasic[3], 3);
  StoreWorkingFuelPrices(ds, "Other");
  EXPECT_EQ(ds.FuelPriceBasic[3], 3);
}

// Item 9 of the Basic set is the waste price. Returning to Basic copies it into the working set
// and splits it into a magnitude and a sign, so -15 gives 15 and "-", and 7 gives 7 and "+".
TEST(FuelPriceSets, ReturningToBasicShowsTheWastePriceAsSignAndMagnitude) {
  InputDataSet ds;
  ds.FuelPriceBasic[9] = -15;
  ds.input_fuel_price[9] = 4;
  ReturnToBasicFuelPrices(ds);
  EXPECT_EQ(ds.input_fuel_price[9], -15);
  EXPECT_EQ(ds.WastePriceMagnitude, 15);
  EXPECT_EQ(WastePriceSign(ds), "-");
  EXPECT_EQ(ds.FuelPriceLevel, "Basic");
  ds.FuelPriceBasic[9] = 7;
  ReturnToBasicFuelPrices(ds);
  EXPECT_EQ(ds.WastePriceMagnitude, 7);
  EXPECT_EQ(WastePriceSign(ds), "+");
}

}  // namespace
}  // namespace zv
