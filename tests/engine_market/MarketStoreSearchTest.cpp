// The backward searches of the district-heating market steps in their two forms, side by side on
// generated data sets: computing every walked hour's store content again, as the rule reads, and
// computing again only the hours the step has changed, give every hourly value and record bit for bit
// alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/RunDriver.h"
#include "engine/market/MarketSteps.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using test::Draw;
using test::FirstDifference;
using test::Generate;

constexpr int kDataSetsPerCase = 8;
constexpr int kCases = 30;  // 240 data sets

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
