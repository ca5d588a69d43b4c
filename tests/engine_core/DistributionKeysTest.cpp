// The distribution files' variables and their profiles' negative values and zeros: a quantity that
// cannot be below 0 reads them as 0 and says so, prices and exchanges keep their signs, the electricity
// demand keeps them for its own rule, hydro inflow and V2G driving read them as 0; a profile of only zeros
// under an annual amount is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "CoreFixture.h"
#include "dataset/DataSetKeys.h"
#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "engine/core/DistributionKeys.h"

namespace zv {
namespace {

// -1 in every fifth hour, the first at hour 2: line 3 of the file, below its comment line.
double EveryFifthNegative(int h) {
  return h % 5 == 2 ? -1.0 : 1.0;
}

TEST(DistributionKeys, EveryFileNameKeyOfTheDataSetHasItsRow) {
  std::set<std::string> keys;
  for (const DataSetKey& key : DataSetKeys()) {
    std::string text(key.Key.View());
    text.erase(0, text.find_first_not_of(' '));
    if (!text.empty() && text.back() == '=') text.pop_back();
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.rfind("filnavn_", 0) == 0) keys.insert(text);
  }
  EXPECT_EQ(keys.size(), 41u);
  std::set<std::string> rows;
  for (const DistributionKey& row : DistributionKeyTable()) {
    EXPECT_EQ(DistributionKeyOf(row.Variable), &row) << row.Key;
    rows.insert(std::string(row.Key));
  }
  for (const std::string& key : keys) EXPECT_TRUE(rows.count(key)) << key;
  EXPECT_EQ(rows.size(), keys.size() + 2);  // and the storage tool's two capacity-limit files
}

// Every row applies its rule to a profile with negative values; the rule of the keys named is pinned.
TEST(DistributionKeys, NegativeValuesAreReadAsZeroAndSaidKeptOrReadAsZeroByTheRow) {
  test::CoreFixture f;
  f.WriteProfile("neg.txt", EveryFifthNegative);
  const std::pair<std::string_view, NegativeValues> pinned[] = {
      {"filnavn_nuclear", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_dh", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_cshp", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_solar", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_wind", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_transport", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_cooling_demand", NegativeValues::ReadAsZeroAndSaid},
      {"Filnavn_prices", NegativeValues::Kept},
      {"Filnavn_WishImportExport", NegativeValues::Kept},
      {"Filnavn_AddExport", NegativeValues::Kept},
      {"Filnavn_elbehov", NegativeValues::Kept},
      {"Filnavn_add_el", NegativeValues::Kept},
      {"filnavn_hydro_water", NegativeValues::ReadAsZero},
      {"Filnavn_transport_V2G", NegativeValues::ReadAsZero},
  };
  for (const auto& [key, rule] : pinned) {
    const auto row = std::find_if(DistributionKeyTable().begin(), DistributionKeyTable().end(),
                                  [&](const DistributionKey& r) { return r.Key == key; });
    ASSERT_NE(row, DistributionKeyTable().end()) << key;
    EXPECT_EQ(row->Negatives, rule) << key;
  }
  std::vector<std::string> said;
  for (const DistributionKey& row : DistributionKeyTable()) {
    SCOPED_TRACE(std::string(row.Key));
    f.in().*row.Variable = "neg.txt";
    THourlySeries buffer;
    buffer.Fill(7);
    switch (row.Negatives) {
      case NegativeValues::ReadAsZeroAndSaid:
        // Twice: said once per key.
        LoadProfile(f.m(), f.in().*row.Variable, buffer);
        LoadProfile(f.m(), f.in().*row.Variable, buffer);
        EXPECT_EQ(buffer[2], 0);
        EXPECT_EQ(buffer[3], 1);
        said.push_back("Distribution file neg.txt (" + std::string(row.Key) +
                       ") is below 0 in 1757 hours (lowest -1): read as 0");
        break;
      case NegativeValues::Kept:
        LoadProfile(f.m(), f.in().*row.Variable, buffer);
        EXPECT_EQ(buffer[2], -1);
        EXPECT_EQ(buffer[3], 1);
        break;
      case NegativeValues::ReadAsZero:
        LoadProfile(f.m(), f.in().*row.Variable, buffer);
        EXPECT_EQ(buffer[2], 0);
        EXPECT_EQ(buffer[3], 1);
        break;
    }
  }
  EXPECT_EQ(NegativeProfileTexts(f.m()), said);
  // A file of no negative value loads under every key; a name that is no file-name variable is a fault.
  f.WriteProfile("pos.txt", [](int h) { return 0.5 + h % 3; });
  for (const DistributionKey& row : DistributionKeyTable()) {
    f.in().*row.Variable = "pos.txt";
    THourlySeries buffer;
    EXPECT_NO_THROW(LoadProfile(f.m(), f.in().*row.Variable, buffer)) << row.Key;
    EXPECT_EQ(buffer[1], 1.5) << row.Key;
  }
  const std::string copy = "pos.txt";
  THourlySeries buffer;
  EXPECT_THROW(LoadProfile(f.m(), copy, buffer), std::logic_error);
}

// Through whole runs: a profile whose quantity cannot be below 0 runs with its hours below 0 as 0, which
// the run says (the warning text, which the window's warning line shows, and ProfileWarningTexts, which
// the results and a batch say): one small negative in a measured wind series, -1 in every fifth hour of a
// nuclear profile, and a district-heating profile wholly below 0, whose annual amount then comes to 0 and
// is said as a profile of only zeros as well. Under a capacity of 0 the file is not read, as before.
TEST(DistributionKeys, ProfilesThatCannotBeBelowZeroRunWithTheirHoursBelowZeroAsZero) {
  test::CoreFixture f;
  // Hour_wind_1.txt with its line 101 (hour 98, below three comment lines) at -0.001.
  std::vector<std::string> wind = ReadTextLines(f.folder.Path() / "Hour_wind_1.txt");
  ASSERT_EQ(wind.at(100), "0.50846");
  wind[100] = "-0.001";
  WriteTextLines(f.folder.Path() / "wind_neg.txt", wind);
  f.WriteProfile("neg.txt", EveryFifthNegative);
  f.WriteProfile("below.txt", [](int h) { return -1.0 - h % 3; });

  f.in().filnavn_nuclear = "neg.txt";
  f.in().input_nuclear_cap = 0;
  CalcNuclearAndGeoPower(f.m());  // no capacity: the file is not read
  EXPECT_TRUE(NegativeProfileTexts(f.m()).empty());

  struct Case {
    const char* Name;
    std::function<void(InputDataSet&)> Set;
    std::vector<std::string> Said;
    std::function<void(const EngineState&)> Check;
  };
  const Case cases[] = {
      {"one small negative",
       [](InputDataSet& in) { in.Filnavn_wave = "wind_neg.txt"; },
       {"Distribution file wind_neg.txt (Filnavn_wave) is below 0 in 1 hour (lowest -0.001): read as 0"},
       [](const EngineState& e) {
         EXPECT_EQ(e.hourarray_RES1[98], 0);
         EXPECT_NEAR(e.hourarray_RES1[97], 507.884, 1e-9);  // line 100 as the file holds it
       }},
      {"many",
       [](InputDataSet& in) {
         in.filnavn_nuclear = "neg.txt";
         in.input_nuclear_cap = 1000;
       },
       {"Distribution file neg.txt (filnavn_nuclear) is below 0 in 1757 hours (lowest -1): read as 0"},
       [](const EngineState& e) {
         EXPECT_EQ(MinOfHours(e.hourarray_nuclear_el), 0);
         EXPECT_EQ(e.hourarray_nuclear_el[2], 0);
         EXPECT_EQ(e.hourarray_nuclear_el[3], 1000);
         EXPECT_NEAR(e.stat_nuclear_el[16], (8784 - 1757) * 1000 / 1e6, 1e-9);
       }},
      {"a whole profile below 0",
       [](InputDataSet& in) { in.Filnavn_dh = "below.txt"; },
       {"Distribution file below.txt (Filnavn_dh) is below 0 in 8784 hours (lowest -3): read as 0",
        "Distribution file below.txt (Filnavn_dh) holds only zeros: its annual amount comes to 0"},
       [](const EngineState& e) {
         EXPECT_EQ(MinOfHours(e.hourarray_dh_demand), 0);
         EXPECT_EQ(MaxOfHours(e.hourarray_dh_demand), 0);
       }},
  };
  const InputDataSet entered = f.in();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    f.in() = entered;
    c.Set(f.in());
    RunSimulation(f.m());
    EXPECT_EQ(ProfileWarningTexts(f.m()), c.Said);
    c.Check(f.e());
    // The warning text ends with them, joined by "; " as the raises are.
    std::string joined;
    for (const std::string& text : c.Said) joined += (joined.empty() ? "" : "; ") + text;
    EXPECT_TRUE(f.e().WarningText.ends_with(joined)) << f.e().WarningText;
  }
  // The hydro inflow reads its negative values as 0 without a word, as its step always has.
  f.in() = entered;
  f.in().filnavn_hydro_water = "neg.txt";
  f.in().input_hydro_watersupply = 10;
  ResetEngine(f.m());
  CalcHydroPower(f.m());
  EXPECT_EQ(MinOfHours(f.e().hourarray_hydro_water_supply), 0);
  EXPECT_NEAR(f.e().stat_hydro_water_supply[16], 10, 1e-9);
  EXPECT_TRUE(ProfileWarningTexts(f.m()).empty());
}

TEST(DistributionKeys, AProfileOfOnlyZerosUnderAnAnnualAmountIsSaidOnce) {
  test::CoreFixture f;
  f.WriteProfile("zeros.txt", [](int) { return 0.0; });
  f.in().Filnavn_elbehov = "zeros.txt";
  f.in().Input_el_demand_Twh = 20;
  CalcElectricityDemand(f.m());
  CalcElectricityDemand(f.m());
  EXPECT_NEAR(f.e().stat_eldemand[16], 0, 1e-12);
  const std::vector<std::string> said = {
      "Distribution file zeros.txt (Filnavn_elbehov) holds only zeros: its annual amount comes to 0"};
  EXPECT_EQ(ZeroProfileTexts(f.m()), said);
  // A run starts without the notes of steps run before it; an amount of 0 reads no file and says nothing.
  f.in().Input_el_demand_Twh = 0;
  ResetEngine(f.m());
  CalcElectricityDemand(f.m());
  EXPECT_TRUE(ZeroProfileTexts(f.m()).empty());
}

TEST(DistributionKeys, TheNegativeElectricityDemandCountsItsHours) {
  test::CoreFixture f;
  f.WriteProfile("neg.txt", EveryFifthNegative);
  f.in().Filnavn_elbehov = "neg.txt";
  CalcElectricityDemand(f.m());
  EXPECT_TRUE(f.e().WarnNegativeElDemand);
  EXPECT_EQ(f.e().NegativeElDemandHours, 1757);
  EXPECT_EQ(NegativeElDemandText(f.m()),
            "Negative Eldemand: the electricity demand was below 0 in 1757 hours, set to 0");
  EXPECT_EQ(MinOfHours(f.e().hourarray_eldemand), 0);
  f.in().Filnavn_elbehov = "const.txt";
  CalcElectricityDemand(f.m());
  EXPECT_EQ(NegativeElDemandText(f.m()), "");
}

}  // namespace
}  // namespace zv
