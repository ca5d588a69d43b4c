// The marks of written arrays (OneBasedArray::Written) against the plain rule, where every array counts
// as written: the reset clears every touched page of the state, every zero test reads its series and
// every fill writes. One model runs generated data sets in turn, as a list of data sets does, each from
// the reset after the run before; each run must give, bit for bit, the series and records of the same
// data set run in a fresh model under the plain rule. After each run every series still marked unwritten
// holds +0 in every hour.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/RunDriver.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "support/DefaultModel.h"
#include "support/EngineSeriesDifference.h"
#include "support/RunFingerprint.h"

namespace zv {
namespace {

constexpr int kDataSetsPerCase = 10;
constexpr int kCases = 20;  // 200 data sets

// A data set of any regulation: the district heating of the market generator, then wind, storages,
// flexible demand, waste and other fixed heat, CSP, desalination, hydro, nuclear and geothermal power,
// biogas, gas storage, a second condensing plant, fixed export, the market model, electrofuel iteration
// and critical-excess measures, each drawn on or off.
void GenerateSystem(InputDataSet& in, test::Draw& draw) {
  test::Generate(in, draw);
  const double regulation = draw.Unit();
  in.Input_Button_Price = regulation < 0.45 ? "No" : regulation < 0.6 ? "Yes" : "New";
  in.input_RES1_capacity = draw.Between(0, 9000);  // MW
  in.input_RES3_capacity = draw.Chance(0.5) ? draw.Between(0, 2000) : 0;
  in.input_regulation = draw.Chance(0.5) ? 2 : 3;
  in.input_stabilisation_share_min = draw.Chance(0.5) ? draw.Between(0, 0.5) : 0;
  if (draw.Chance(0.4)) {
    in.input_cap_pump_el = draw.Between(0, 1500);
    in.input_cap_turbine_el = draw.Between(0, 1500);
    in.input_storage_pump_cap = draw.Store();
    in.input_transport_TWh_V2G = draw.Between(0, 3);
    in.input_V2G_Cap_Charge = 2000;
    in.input_V2G_Cap_Inv = 1500;
    in.input_V2G_Battery = draw.Between(0, 20);
    in.input_rock_store_cap = draw.Store() / 10;
    in.input_cap_rock_el = 300;
    in.input_cap_rock_steam = 300;
    in.input_rock_steam_output_eff = 0.9;
    in.share_rock_store = 0.5;
    in.input_rockbed_reg = 1;
  }
  if (draw.Chance(0.3)) {
    in.input_flexible_day_TWh = draw.Between(0, 2.5);
    in.input_flexible_week_TWh = draw.Between(0, 2.5);
    in.input_flexible_4weeks_TWh = draw.Between(0, 2.5);
  }
  // Units most data sets leave out: their series stay unwritten in some runs and hold values in others.
  if (draw.Chance(0.3)) {
    in.input_Waste1_Waste = draw.Chance(0.5) ? draw.Between(0, 2) : 0;  // TWh/year
    in.input_Waste2_Waste = draw.Between(0, 3);
    in.input_Waste3_Waste = draw.Chance(0.5) ? draw.Between(0, 3) : 0;
    in.input_Waste2_Eff_el = draw.Chance(0.5) ? 0.2 : 0;
    in.input_ind_surplus_heat2 = draw.Chance(0.5) ? draw.Between(0, 2) : 0;
    in.input_geo_th_gr3 = draw.Chance(0.5) ? draw.Between(0, 2) : 0;
  }
  if (draw.Chance(0.3)) {
    in.Input_CSP_Solar = draw.Between(0, 3);  // TWh/year
    in.Input_CSP_Power_cap = draw.Between(0, 500);
    in.Input_CSP_Storage_cap = draw.Chance(0.5) ? draw.Between(0, 10) : 0;
  }
  if (draw.Chance(0.3)) {
    in.FreshWaterDemand = draw.Between(0, 1);  // TWh/year
    in.input_FreshWaterStorageCapacity = draw.Chance(0.5) ? draw.Between(0, 20) : 0;
    in.input_BrineStorageCapacity = draw.Chance(0.5) ? draw.Between(0, 20) : 0;
    in.input_DesalinationTurbineCapacity = draw.Chance(0.5) ? draw.Between(0, 0.5) : 0;
  }
  if (draw.Chance(0.3)) {
    in.input_hydro_watersupply = draw.Between(0, 5);  // TWh/year
    in.input_hydro_storage = draw.Chance(0.5) ? draw.Between(0, 2000) : 0;
    in.input_hydro_cap = draw.Between(0, 1500);
  }
  if (draw.Chance(0.3)) {
    in.input_nuclear_cap = draw.Chance(0.5) ? draw.Between(0, 1500) : 0;
    in.input_GeoPower_cap = draw.Chance(0.5) ? draw.Between(0, 300) : 0;
  }
  if (draw.Chance(0.3)) {
    in.input_Biogas_elec = draw.Chance(0.5) ? draw.Between(0, 1) : 0;  // TWh/year
    in.input_Biogas_dh2 = draw.Chance(0.5) ? draw.Between(0, 1) : 0;
    in.input_Biogas_prod = draw.Chance(0.5) ? draw.Between(0, 2) : 0;
  }
  if (draw.Chance(0.3)) in.Input_GasNetStorage = draw.Between(0, 5000);
  if (draw.Chance(0.3)) in.input_cap_pp2_el = draw.Between(0, 2000);
  if (draw.Chance(0.3)) in.input_AddExport_TWh = draw.Between(-2, 2);
  in.input_marketmodel = draw.Chance(0.5) ? 1 : draw.Chance(0.5) ? 2 : 3;
  if (draw.Chance(0.15)) test::SetElectrofuelIteration(in);
  if (draw.Chance(0.3)) in.input_keol_reg = draw.Chance(0.5) ? "012000000" : "123400000";
}

void Generated(Model& m, std::uint64_t seed) {
  test::Draw draw(seed);
  GenerateSystem(m.input, draw);
}

// The first series that is marked unwritten but holds a value other than +0, or "".
std::string UnwrittenSeriesWithAValue(const EngineSeries& e) {
  const auto holdsAValue = [](const THourlySeries& series) {
    for (double value : series.Values)
      if (std::bit_cast<std::uint64_t>(value) != 0) return true;
    return false;
  };
#define ZV_HOURLY(stem) \
  if (!e.hourarray_##stem.Written && holdsAValue(e.hourarray_##stem)) return "hourarray_" #stem;
#define ZV_STAT(stem)
#include "engine/core/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
  return "";
}

class WrittenMarks : public ::testing::TestWithParam<int> {};

TEST_P(WrittenMarks, ListRunsGiveTheBitsOfFreshRunsUnderThePlainRule) {
  auto list = MakeDefaultModel();
  const auto startup = MakeDefaultModel();
  for (int k = 0; k < kDataSetsPerCase; ++k) {
    const auto seed = static_cast<std::uint64_t>(GetParam() * kDataSetsPerCase + k + 1);
    // Each data set starts from the start-up inputs, as a list's load does (the start-up values alone
    // would keep the inputs they do not name from the data set before).
    list->input = startup->input;
    list->run = startup->run;
    Generated(*list, seed);
    RunSimulation(*list);
    EXPECT_EQ(UnwrittenSeriesWithAValue(list->engine), "") << "data set " << seed;

    const WrittenMarksChoice plain(zv::WrittenMarks::Ignored);
    auto fresh = MakeDefaultModel();
    Generated(*fresh, seed);
    RunSimulation(*fresh);
    ASSERT_EQ(test::FirstDifference(list->engine, fresh->engine), "") << "data set " << seed;
    EXPECT_EQ(list->engine.ElectrofuelPasses, fresh->engine.ElectrofuelPasses) << "data set " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedDataSets, WrittenMarks, ::testing::Range(0, kCases));

}  // namespace
}  // namespace zv
