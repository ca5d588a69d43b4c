// The backward searches of the district-heating market steps in their two forms, side by side on
// generated data sets: computing every walked hour's store content again, as the rule reads, and
// computing again only the hours the step has changed, give every hourly value and record bit for bit
// alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "engine/MarketSteps.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

constexpr int kDataSetsPerCase = 8;
constexpr int kCases = 30;  // 240 data sets

// A small generator of its own, so that the data sets are the same on every platform.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
  double Unit() {  // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double Between(double low, double high) { return low + (high - low) * Unit(); }
  bool Chance(double p) { return Unit() < p; }
  // 0, a small, a medium or a large store (GWh).
  double Store() {
    const double u = Unit();
    if (u < 0.2) return 0;
    if (u < 0.45) return Between(0.05, 1);
    if (u < 0.75) return Between(1, 20);
    return Between(20, 200);
  }

 private:
  std::uint64_t state_;
};

// A market data set with district heating in groups 2 and 3: stores, heat pumps, CHP, electric boilers,
// some electrolysers, solar and industrial heat that fill the stores, and an elastic or a fixed price.
void Generate(InputDataSet& in, Draw& draw) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = draw.Chance(0.5) ? draw.Between(0.001, 0.05) : 0;
  in.input_dh_ann_gr1 = draw.Chance(0.5) ? draw.Between(0, 5) : 0;
  in.input_dh_ann_gr2 = draw.Between(0, 20);
  in.input_dh_ann_gr3 = draw.Between(0, 20);
  in.input_storage_gr2_cap = draw.Store();
  in.input_storage_gr3_cap = draw.Store();
  in.input_cap_hp2_el = draw.Chance(0.8) ? draw.Between(0, 1500) : 0;
  in.input_cap_hp3_el = draw.Chance(0.8) ? draw.Between(0, 1500) : 0;
  in.input_eff_hp2_cop = draw.Between(1, 4.5);
  in.input_eff_hp3_cop = draw.Between(1, 4.5);
  in.input_cap_chp2_el = draw.Chance(0.8) ? draw.Between(0, 2000) : 0;
  in.input_cap_chp3_el = draw.Chance(0.8) ? draw.Between(0, 2500) : 0;
  in.input_eff_chp2_el = draw.Between(0.2, 0.5);
  in.input_eff_chp2_th = draw.Between(0.3, 0.6);
  in.input_eff_chp3_el = draw.Between(0.2, 0.5);
  in.input_eff_chp3_th = draw.Between(0.3, 0.6);
  in.input_chpgr3_cap_minimum = draw.Chance(0.5) ? draw.Between(0, 600) : 0;
  in.input_eh2 = draw.Chance(0.5) ? draw.Between(0, 500) : 0;
  in.input_eh3 = draw.Chance(0.5) ? draw.Between(0, 500) : 0;
  in.input_cap_elt2_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_cap_elt3_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_solar_ann_gr2 = draw.Chance(0.4) ? draw.Between(0, 4) : 0;
  in.input_solar_ann_gr3 = draw.Chance(0.4) ? draw.Between(0, 4) : 0;
  in.input_cshp_th_gr2 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
  in.input_cshp_th_gr3 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
}

// The first series or record in which the two states differ, with its first differing element, or "".
std::string FirstDifference(const EngineSeries& a, const EngineSeries& b) {
  const auto differs = [](const auto& x, const auto& y) -> long {
    for (long i = 1; i <= x.Size(); ++i)
      if (std::memcmp(&x.Values[static_cast<std::size_t>(i - 1)], &y.Values[static_cast<std::size_t>(i - 1)],
                      sizeof(double)) != 0)
        return i;
    return 0;
  };
#define ZV_HOURLY(stem)                                                         \
  if (const long at = differs(a.hourarray_##stem, b.hourarray_##stem); at != 0) \
    return "hourarray_" #stem " in hour " + std::to_string(at);
#define ZV_STAT(stem)                                                 \
  if (const long at = differs(a.stat_##stem, b.stat_##stem); at != 0) \
    return "stat_" #stem " element " + std::to_string(at);
#include "engine/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
  return "";
}

std::unique_ptr<Model> RunWith(StoreSearch search, std::uint64_t seed) {
  const StoreSearchChoice choice(search);
  auto m = MakeDefaultModel();
  Draw draw(seed);
  Generate(m->input, draw);
  RunSimulation(*m);
  return m;
}

class StoreSearchForms : public ::testing::TestWithParam<int> {};

TEST_P(StoreSearchForms, GiveTheSameHourlyValues) {
  for (int k = 0; k < kDataSetsPerCase; ++k) {
    const auto seed = static_cast<std::uint64_t>(GetParam() * kDataSetsPerCase + k);
    const auto plain = RunWith(StoreSearch::RecomputeEveryHour, seed);
    const auto fast = RunWith(StoreSearch::RecomputeChangedHours, seed);
    EXPECT_EQ(FirstDifference(plain->engine, fast->engine), "") << "data set " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedDataSets, StoreSearchForms, ::testing::Range(0, kCases));

// The searches walk where a store is full: the generated data sets fill their stores again and again.
TEST(StoreSearchForms, TheGeneratedDataSetsFillTheirStores) {
  int filled = 0;
  for (std::uint64_t seed = 0; seed < 16; ++seed) {
    const auto m = RunWith(StoreSearch::RecomputeChangedHours, seed);
    const auto& in = m->input;
    const auto& e = m->engine;
    const auto full = [](double capacityGWh, const TSeriesStatistics& content) {
      return capacityGWh != 0 && content[14] >= capacityGWh * 1000;
    };
    if (full(in.input_storage_gr2_cap, e.stat_storage2_heat) ||
        full(in.input_storage_gr3_cap, e.stat_storage3_heat))
      ++filled;
  }
  EXPECT_GE(filled, 4);
}

}  // namespace
}  // namespace zv
