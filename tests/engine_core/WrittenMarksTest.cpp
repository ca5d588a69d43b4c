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
// flexible demand, electrofuel iteration and critical-excess measures, each drawn on or off.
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
#include "engine/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
  return "";
}

class WrittenMarks : public ::testing::TestWithParam<int> {};

TEST_P(WrittenMarks, ListRunsGiveTheBitsOfFreshRunsUnderThePlainRule) {
  auto list = MakeDefaultModel();
  for (int k = 0; k < kDataSetsPerCase; ++k) {
    const auto seed = static_cast<std::uint64_t>(GetParam() * kDataSetsPerCase + k + 1);
    SetDefaultInputData(list->input, list->run, list->form);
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
