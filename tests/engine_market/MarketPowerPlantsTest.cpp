// Market dispatch of the power plants, nuclear and geothermal production and renewable curtailment.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/CoreSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine_market/MarketFixture.h"

namespace zv {
namespace {

using test::FillPattern;
using test::MakeMarketModel;

constexpr int kHour = 10;
constexpr double kUnset = -33333;

struct PlantCase {
  const char* Name;
  double ExternalPrice;
  double Elasticity;  // D
  double Demand;      // MW, the need without the plant
  double Bid;
  double Minimum;      // MW
  double Chp3;         // MW of group-3 CHP above its minimum
  double Chp3Minimum;  // MW booked as the CHP3 minimum
  double Output;       // expected MW
  double InMarket;     // expected in-market price
};

void PrintTo(const PlantCase& c, std::ostream* os) {
  *os << c.Name;
}

class PowerPlantTable : public ::testing::TestWithParam<PlantCase> {};

// PP 2000 MW, line 1000 MW, price 40 + P0/40 x D x need.
TEST_P(PowerPlantTable, Output) {
  const PlantCase c = GetParam();
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 2000;
  in.input_pp_cap_minimum = c.Minimum;
  in.input_depend_fac = c.Elasticity;
  e.PP_production_price = c.Bid;
  e.hourarray_exmarket_price[kHour] = c.ExternalPrice;
  e.hourarray_eldemand[kHour] = c.Demand;
  e.hourarray_chp3_el[kHour] = c.Chp3;
  e.hourarray_chp3_min_el[kHour] = c.Chp3Minimum;
  e.hourarray_inmarket_price[kHour] = kUnset;
  DispatchPowerPlant(*m, kHour);
  EXPECT_DOUBLE_EQ(e.hourarray_pp_el[kHour], c.Output) << c.Name;
  EXPECT_EQ(e.hourarray_inmarket_price[kHour], c.InMarket) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PowerPlantTable,
    ::testing::Values(
        PlantCase{"bid equal to a balanced price: minimum", 40, 0.1, 0, 40, 50, 0, 0, 50, kUnset},
        PlantCase{"bid below: down to the bid", 40, 0.1, 100, 30, 0, 0, 0, 200, kUnset},
        PlantCase{"bid above: minimum only", 40, 0.1, 100, 60, 50, 0, 0, 50, kUnset},
        PlantCase{"no response, bid below: full within the line", 40, 0, 500, 30, 0, 0, 0, 1500, 30},
        PlantCase{"no response, bid above: minimum", 40, 0, 500, 50, 50, 0, 0, 50, kUnset},
        PlantCase{"negative price: never below its bid", -20, 0.1, 100, 30, 0, 0, 0, 0, kUnset},
        PlantCase{"zero price: no response, bid above", 0, 0.1, 100, 30, 0, 0, 0, 0, kUnset},
        PlantCase{"export line binds: the bid is the price", 40, 0.1, -200, -500, 0, 0, 0, 800, -500},
        PlantCase{"import line binds: the bid is the price", 40, 0.1, 1500, 200, 0, 0, 0, 500, 200},
        PlantCase{"CHP3 takes the capacity below the minimum", 40, 0.1, 100, 30, 300, 1500, 300, 200, kUnset},
        PlantCase{"CHP3 and its minimum leave nothing: never negative", 40, 0.1, 1500, 30, 300, 1900, 300, 0,
                  kUnset}),
    [](const ::testing::TestParamInfo<PlantCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MarketPowerPlant2, StaysWithinZeroAndCapacityAndFollowsItsBidWithoutResponse) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp2_el = 400;
  in.input_depend_fac = 0;  // no price response
  FillPattern(e.hourarray_exmarket_price, {40, 40, -5, 0, 40});
  FillPattern(e.hourarray_eldemand, {300, 2000, 300, 300, -900});
  e.PP2_production_price = 35;
  for (int h = 1; h <= 5; ++h) DispatchPowerPlant2(*m, h);
  EXPECT_EQ(e.hourarray_pp2_el[1], 400);  // cheaper than the market
  EXPECT_EQ(e.hourarray_pp2_el[2], 400);  // import beyond the line: capacity is the limit
  EXPECT_EQ(e.hourarray_pp2_el[3], 0);    // negative price
  EXPECT_EQ(e.hourarray_pp2_el[4], 0);    // zero price
  EXPECT_EQ(e.hourarray_pp2_el[5], 100);  // surplus of 900 MW: the line takes only 100 MW more
  e.PP2_production_price = 45;            // dearer than the market: never runs without response
  for (int h = 1; h <= 5; ++h) {
    if (h == 2) continue;
    DispatchPowerPlant2(*m, h);
    EXPECT_EQ(e.hourarray_pp2_el[h], 0) << h;
  }
}

TEST(MarketNuclearGeothermal, OnlyLowersProductionToWhereThePriceMeetsTheBid) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  e.Geothermal_price = 10;
  FillPattern(e.hourarray_exmarket_price, {40, 40, -10});
  FillPattern(e.hourarray_eldemand, {500, 100, 500});
  FillPattern(e.hourarray_nuclear_geo_el, {300, 300, 300});
  CalcNuclearAndGeoPower(*m);  // full production as the step rebuilds it
  const THourlySeries full = e.hourarray_nuclear_geo_el;
  DispatchNuclearGeothermal(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_nuclear_geo_el[h], full[h]) << h;
  if (full[1] == 300 && full[2] == 300 && full[3] == 300) {
    EXPECT_EQ(e.hourarray_nuclear_geo_el[1], 300);  // price 40 + 0.1 x 200 = 60 above the bid
    // Price 40 + 0.1 x (100 - 300) = 20 stays above the bid with all 300 MW.
    EXPECT_EQ(e.hourarray_nuclear_geo_el[2], 300);
    // Negative price: -10 + 0.025 x (500 - x) stays below the bid 10 for every x >= 0: production stops.
    EXPECT_EQ(e.hourarray_nuclear_geo_el[3], 0);
  }
}

// Renewable production is curtailed only where the price would otherwise fall below 0.
TEST(MarketCurtailment, OnlyAtZeroOrNegativePrices) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  FillPattern(e.hourarray_exmarket_price, {40, -20, 0, 5, -20});
  FillPattern(e.hourarray_eldemand, {100, 100, 100, 100, 400});
  FillPattern(e.hourarray_RES1, {300, 300, 300, 600, 300});
  const THourlySeries before = e.hourarray_RES1;
  CurtailResAtNegativePrice(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_LE(e.hourarray_RES1[h], before[h]) << h;
    if (e.hourarray_RES1[h] < before[h]) {
      CalcHourPrice(*m, h);
      ASSERT_LE(e.MarketHourPrice, 1e-9) << h;  // curtailed only as far as the price reaches 0
    }
  }
  EXPECT_EQ(e.hourarray_RES1[1], 300);         // price 40 + 0.1 x (100 - 300) = 20 stays positive
  EXPECT_EQ(e.hourarray_RES1[2], 0);           // -20 + 0.05 x 100 is negative even without wind
  EXPECT_EQ(e.hourarray_RES1[3], 100);         // zero price: the need is covered, the rest curtailed
  EXPECT_DOUBLE_EQ(e.hourarray_RES1[4], 500);  // 5 + 0.0125 x (100 - 500) = 0
  EXPECT_EQ(e.hourarray_RES1[5], 0);           // -20 + 0.05 x (400 - x) < 0 for every x >= 0
}

// Without price response a negative external price curtails the wind, but never so far that the import
// would exceed the line.
TEST(MarketCurtailment, KeepsWhatTheLineCannotImport) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  m->input.input_depend_fac = 0;
  e.hourarray_exmarket_price.Fill(-20);
  FillPattern(e.hourarray_eldemand, {1500, 700});
  e.hourarray_RES1.Fill(800);
  CurtailResAtNegativePrice(*m);
  EXPECT_EQ(e.hourarray_RES1[1], 500);
  EXPECT_EQ(e.hourarray_RES1[2], 0);
}

}  // namespace
}  // namespace zv
