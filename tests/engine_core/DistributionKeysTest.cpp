// The distribution files' variables and their profiles' negative values and zeros: a quantity that
// cannot be below 0 refuses its file, prices and exchanges keep their signs, the electricity demand keeps
// them for its own rule, hydro inflow and V2G driving read them as 0; a profile of only zeros under an
// annual amount is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "CoreFixture.h"
#include "dataset/DataSetKeys.h"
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
TEST(DistributionKeys, NegativeValuesAreRefusedKeptOrReadAsZeroByTheRow) {
  test::CoreFixture f;
  f.WriteProfile("neg.txt", EveryFifthNegative);
  const std::string path = (f.folder.Path() / "neg.txt").string();
  const std::pair<std::string_view, NegativeValues> pinned[] = {
      {"filnavn_nuclear", NegativeValues::Refused},
      {"Filnavn_dh", NegativeValues::Refused},
      {"Filnavn_cshp", NegativeValues::Refused},
      {"Filnavn_solar", NegativeValues::Refused},
      {"Filnavn_wind", NegativeValues::Refused},
      {"Filnavn_transport", NegativeValues::Refused},
      {"Filnavn_cooling_demand", NegativeValues::Refused},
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
  for (const DistributionKey& row : DistributionKeyTable()) {
    SCOPED_TRACE(std::string(row.Key));
    f.in().*row.Variable = "neg.txt";
    THourlySeries buffer;
    buffer.Fill(7);
    switch (row.Negatives) {
      case NegativeValues::Refused:
        try {
          LoadProfile(f.m(), f.in().*row.Variable, buffer);
          ADD_FAILURE() << "not refused";
        } catch (const DistributionFileError& error) {
          EXPECT_EQ(error.Path(), path);
          EXPECT_EQ(std::string(error.Error().what()),
                    "Negative value '-1' in a profile that cannot be below 0 (" + std::string(row.Key) +
                        "): line 3 of " + path);
        }
        EXPECT_EQ(buffer[2], 7);  // unchanged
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

// Through the steps and a whole run: a refused profile ends the run; under a capacity of 0 the file is not
// read, as before, and refuses nothing.
TEST(DistributionKeys, StepsAndRunsRefuseAProfileThatWouldRunUnitsBackwards) {
  test::CoreFixture f;
  f.WriteProfile("neg.txt", EveryFifthNegative);
  f.in().filnavn_nuclear = "neg.txt";
  f.in().input_nuclear_cap = 0;
  EXPECT_NO_THROW(CalcNuclearAndGeoPower(f.m()));  // no capacity: the file is not read
  f.in().input_nuclear_cap = 1000;
  EXPECT_THROW(CalcNuclearAndGeoPower(f.m()), DistributionFileError);
  EXPECT_THROW(RunSimulation(f.m()), DistributionFileError);
  f.in().filnavn_nuclear = f.in().Filnavn_wind;

  f.in().Filnavn_dh = "neg.txt";
  EXPECT_THROW(CalcDistrictHeatingDemand(f.m()), DistributionFileError);
  f.in().Filnavn_dh = f.in().Filnavn_individual_heatdemand;

  // The hydro inflow reads its negative values as 0.
  f.in().filnavn_hydro_water = "neg.txt";
  f.in().input_hydro_watersupply = 10;
  CalcHydroPower(f.m());
  EXPECT_EQ(MinOfHours(f.e().hourarray_hydro_water_supply), 0);
  EXPECT_NEAR(f.e().stat_hydro_water_supply[16], 10, 1e-9);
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
