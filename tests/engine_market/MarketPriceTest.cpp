// Hourly market price: the net import need, the price response, the transmission option, the bid targets
// every market step shares, and the incremental list of need terms.
#include <gtest/gtest.h>

#include <ostream>

#include <limits>

#include "dataset/Errors.h"
#include "engine/price/MarketPrice.h"
#include "engine_market/MarketFixture.h"

namespace zv {
namespace {

using test::MakeMarketModel;

constexpr int kHour = 100;

TEST(MarketPrice, NeedAddsDemandsAndSubtractsProduction) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  e.hourarray_eldemand[kHour] = 100;
  e.hourarray_pp_el[kHour] = 30;
  e.hourarray_hh_h2_el[kHour] = 5;
  e.hourarray_brine_net_el[kHour] = 2;
  e.hourarray_eh3_heat[kHour] = 7;
  CalcHourPrice(*m, kHour);
  EXPECT_EQ(e.MarketImportNeed, 100 - 30 + 5 - 2 + 7);
}

// The terms are summed in their fixed order, so a need that depends on the order of additions comes out
// the same on every machine and with the incremental term list.
TEST(MarketPrice, NeedKeepsTheOrderOfTerms) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  e.hourarray_eldemand[kHour] = 1e16;
  e.hourarray_fixed_exp_imp[kHour] = 1;  // lost against 1e16 before the wind is subtracted
  e.hourarray_RES1[kHour] = 1e16;
  CalcHourPrice(*m, kHour);
  EXPECT_EQ(e.MarketImportNeed, 0.0);
  {
    MarketNeedTermScope terms(*m);
    CalcHourPrice(*m, kHour);
    EXPECT_EQ(e.MarketImportNeed, 0.0);
  }
}

struct PriceCase {
  double Option;
  double BasicPriceLevel;  // F
  double Elasticity;       // D
  double ExternalPrice;    // P0
  double Need;
  double Price;
};

void PrintTo(const PriceCase& c, std::ostream* os) {
  *os << "option " << c.Option << ", need " << c.Need;
}

class MarketHourPriceTable : public ::testing::TestWithParam<PriceCase> {};

TEST_P(MarketHourPriceTable, PriceOfTheNeed) {
  const PriceCase c = GetParam();
  auto m = MakeMarketModel();
  m->input.Input_transys = c.Option;
  m->input.input_import_bottleneck_addprice_factor = c.BasicPriceLevel;
  m->input.input_depend_fac = c.Elasticity;
  m->engine.hourarray_exmarket_price[kHour] = c.ExternalPrice;
  m->engine.hourarray_eldemand[kHour] = c.Need;
  CalcHourPrice(*m, kHour);
  EXPECT_EQ(m->engine.MarketImportNeed, c.Need);
  EXPECT_DOUBLE_EQ(m->engine.MarketHourPrice, c.Price);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarketHourPriceTable,
    ::testing::Values(PriceCase{1, 40, 0.1, 40, 0, 40},       // balanced: the external price
                      PriceCase{1, 40, 0.1, 40, 100, 50},     // import need lifts the price
                      PriceCase{1, 40, 0.1, 40, -100, 30},    // surplus lowers it
                      PriceCase{1, 80, 0.1, 40, 100, 45},     // in proportion to P0 / F
                      PriceCase{1, 0, 0.1, 40, 100, 40},      // F = 0: no price response
                      PriceCase{1, 40, 0, 40, 100, 40},       // D = 0: no price response
                      PriceCase{1, 40, 0.1, -20, 100, -15},   // negative P0: a need still lifts the price
                      PriceCase{1, 40, 0.1, -20, -100, -25},  // and a surplus still lowers it
                      PriceCase{2, 40, 0.1, 40, 1000, 140},   // option 2: exactly the line
                      PriceCase{2, 40, 0.1, 40, 1500, 140},   // beyond the line the price stops moving
                      PriceCase{2, 40, 0.1, 40, -1000, -60},  //
                      PriceCase{2, 40, 0.1, 40, -1500, -60},  //
                      PriceCase{2, 40, 0.1, 40, 600, 100},    // inside the line as option 1
                      PriceCase{2, 0, 0.1, 40, 1500, 40}));   // option 2 without response

TEST(MarketPrice, TransmissionOptionOtherThanOneOrTwoIsRefused) {
  auto m = MakeMarketModel();
  m->input.Input_transys = 3;
  try {
    CalcHourPrice(*m, kHour);
    FAIL() << "no error";
  } catch (const ZorvaError& error) {
    EXPECT_STREQ(error.what(), "Transmission capacity's effect on system price: option 3 is neither 1 nor 2");
  }
  m->input.Input_transys = 0;
  EXPECT_THROW(CalcHourPrice(*m, kHour), ZorvaError);
}

TEST(MarketPrice, HourOutsideTheYearIsARangeError) {
  auto m = MakeMarketModel();
  EXPECT_THROW(CalcHourPrice(*m, 0), RangeCheckError);
  EXPECT_THROW(CalcHourPrice(*m, kHoursPerYear + 1), RangeCheckError);
}

TEST(MarketPrice, RemainingBoilerHeatIsNeverNegative) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  e.hourarray_dh_demand_gr2[kHour] = 100;
  e.hourarray_solar2_heat[kHour] = 80;
  e.hourarray_fixed_dh_supply_gr2[kHour] = 50;
  e.hourarray_dh_demand_gr3[kHour] = 100;
  e.hourarray_solar3_heat[kHour] = 10;
  e.hourarray_fixed_dh_base_gr3[kHour] = 20;
  e.hourarray_chp3_min_heat[kHour] = 30;
  CalcRemainingBoilerHeat(*m, kHour);
  EXPECT_EQ(e.hourarray_boiler2_heat[kHour], 0);
  EXPECT_EQ(e.hourarray_boiler3_heat[kHour], 40);
}

// Amounts of a producer and a consumer bidding in an hour with a need of 100 MW (their full amount 500).
struct BidCase {
  const char* Name;
  double Option;
  double BasicPriceLevel;
  double Elasticity;
  double ExternalPrice;
  double Bid;
  double Producer;
  double Consumer;
};

void PrintTo(const BidCase& c, std::ostream* os) {
  *os << c.Name;
}

class MarketBidAmounts : public ::testing::TestWithParam<BidCase> {};

TEST_P(MarketBidAmounts, ProducerAndConsumer) {
  const BidCase c = GetParam();
  auto m = MakeMarketModel();
  m->input.Input_transys = c.Option;
  m->input.input_import_bottleneck_addprice_factor = c.BasicPriceLevel;
  m->input.input_depend_fac = c.Elasticity;
  m->engine.hourarray_exmarket_price[kHour] = c.ExternalPrice;
  m->engine.hourarray_eldemand[kHour] = 100;
  CalcHourPrice(*m, kHour);
  EXPECT_DOUBLE_EQ(ProducerAmount(*m, kHour, c.Bid, 500), c.Producer) << c.Name;
  EXPECT_DOUBLE_EQ(ConsumerAmount(*m, kHour, c.Bid, 500), c.Consumer) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarketBidAmounts,
    ::testing::Values(
        // Price 40 + 0.1 x need: a producer bidding 30 brings the need down to -100.
        BidCase{"bid below the price", 1, 40, 0.1, 40, 30, 200, -200},
        BidCase{"bid equal to the balanced price", 1, 40, 0.1, 40, 40, 100, -100},
        // Negative external price: the price still falls with production, so a producer bidding above it
        // does not produce, and a consumer takes electricity until the price reaches its bid.
        BidCase{"negative price, bid above", 1, 40, 0.1, -20, 30, -900, 900},
        BidCase{"negative price, bid 0", 1, 40, 0.1, -20, 0, -300, 300},
        // No price response: a unit runs exactly where the external price reaches its bid.
        BidCase{"zero price, bid above", 1, 40, 0.1, 0, 30, -500, 500},
        BidCase{"zero price, bid 0", 1, 40, 0.1, 0, 0, 100, -100},
        BidCase{"D = 0, bid below", 1, 40, 0, 40, 30, 500, -500},
        BidCase{"D = 0, bid above", 1, 40, 0, 40, 50, -500, 500},
        BidCase{"D = 0, bid equal", 1, 40, 0, 40, 40, 100, -100},
        BidCase{"F = 0, bid below", 1, 0, 0.1, 40, 30, 500, -500},
        BidCase{"F = 0, bid above", 1, 0, 0.1, 40, 50, -500, 500},
        // Option 2: outside the line the price stops moving, and so does the target.
        BidCase{"line: bid at the highest price", 2, 40, 0.1, 40, 140, -900, 900},
        BidCase{"line: bid above every price", 2, 40, 0.1, 40, 150, -500, 500},
        BidCase{"line: bid below every price", 2, 40, 0.1, 40, -70, 500, -500},
        BidCase{"line: bid inside", 2, 40, 0.1, 40, 30, 200, -200}),
    [](const ::testing::TestParamInfo<BidCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MarketPrice, TermListFollowsTheTermsAStepMarksLive) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  e.hourarray_eldemand.Fill(100);
  MarketNeedTermScope terms(*m);
  EXPECT_EQ(e.NeedTerms.Count, 1);
  MarkNeedTermLive<&EngineSeries::hourarray_pp_el>(*m);
  e.hourarray_pp_el[kHour] = 40;
  CalcHourPrice(*m, kHour);
  EXPECT_EQ(e.MarketImportNeed, 60);
  RescanMarketNeedTerms(*m);
  EXPECT_EQ(e.NeedTerms.Count, 2);
#ifndef NDEBUG
  // A term written without being marked live is caught in debug builds.
  e.hourarray_pp2_el[kHour] = 10;
  EXPECT_THROW(CalcHourPrice(*m, kHour), std::logic_error);
#endif
}

TEST(MarketPrice, TermListEndsWithItsScope) {
  auto m = MakeMarketModel();
  { MarketNeedTermScope terms(*m); }
  m->engine.hourarray_pp2_el[kHour] = 10;
  CalcHourPrice(*m, kHour);
  EXPECT_EQ(m->engine.MarketImportNeed, -10);
}

}  // namespace
}  // namespace zv
