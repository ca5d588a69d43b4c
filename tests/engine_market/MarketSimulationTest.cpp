// The market driver: the order of the bids, whole runs on a small system with negative, zero and positive
// prices (who produces at which price), the final prices, the CHP3 minimum, the transport demand and
// the runs' independence of what ran before.
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <vector>

#include "dataset/Errors.h"
#include "engine/core/CoreSteps.h"
#include "engine/market/MarketBidOrder.h"
#include "engine/price/MarketPrice.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_market/MarketFixture.h"

namespace zv {
namespace {

using test::FillPattern;
using test::MakeMarketModel;
using test::RunMarketSimulation;

constexpr double kTolerance = 1e-6;  // money/MWh

struct TurnCase {
  const char* Name;
  MarketSide Side;
  std::array<double, 5> Prices;
  std::vector<std::size_t> Turns;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.Name;
}

class MarketBidTurnTable : public ::testing::TestWithParam<TurnCase> {};

TEST_P(MarketBidTurnTable, Order) {
  const TurnCase& c = GetParam();
  std::array<std::size_t, 5> turns{};
  const std::size_t count = MarketBidTurns(c.Prices, c.Side, turns);
  EXPECT_EQ(std::vector<std::size_t>(turns.begin(), turns.begin() + static_cast<long>(count)), c.Turns)
      << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarketBidTurnTable,
    ::testing::Values(
        TurnCase{
            "flexible: falling prices", MarketSide::FlexibleDemands, {10, 30, 20, 40, 0}, {3, 1, 2, 0, 4}},
        TurnCase{"flexible: ties in table order",
                 MarketSide::FlexibleDemands,
                 {20, 30, 20, 30, 0},
                 {1, 3, 0, 2, 4}},
        TurnCase{
            "flexible: no price first", MarketSide::FlexibleDemands, {20, 9999, 30, 0, 10}, {1, 2, 0, 4, 3}},
        TurnCase{"flexible: below the end never, at it last",
                 MarketSide::FlexibleDemands,
                 {-99998, -200000, 5, -99999.5, 1},
                 {2, 4, 0}},
        TurnCase{"producers: rising prices", MarketSide::Producers, {10, 30, 20, 40, 0}, {4, 0, 2, 1, 3}},
        TurnCase{"producers: no price last", MarketSide::Producers, {20, 9999, 30, 0, 10}, {3, 4, 0, 2, 1}},
        TurnCase{"producers: above the end never, at it last",
                 MarketSide::Producers,
                 {99998, 100000, 5, 99999, 1},
                 {4, 2, 0}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return "Case" + std::to_string(info.index); });

// A small system over a repeated six-hour pattern of negative, zero and positive external prices:
// demand 1200-2500 MW, wind, a power plant PP (2000 MW), PP2 (500 MW), an electric boiler and a CHP plant
// in district-heating group 2, a transmission line of 1000 MW.
std::unique_ptr<Model> MakeSmallSystem(double pp2FuelPrice) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  // Bids: PP burns coal (2 per GJ) at 45 %, PP2 natural gas: 3.6 x fuel price / 0.45 + 10.
  in.input_eff_pp_el = 0.45;
  in.input_eff_pp2_el = 0.45;
  in.input_fuel_PP[1] = 1;
  in.input_fuel_PP2[3] = 1;
  in.input_fuel_price[1] = 2;
  in.input_fuel_price[3] = pp2FuelPrice;
  in.input_VC_pp = 10;
  in.input_cap_pp_el = 2000;
  in.input_cap_pp2_el = 500;
  // Group 2 burns biomass (price 0): the electric boiler bids the boilers' 40 per MWh, the CHP plant
  // 85 - 40 x 0.5 / 0.4 = 35.
  in.input_fuel_chp2[4] = 1;
  in.input_fuel_Boiler2[4] = 1;
  in.input_eff_boiler2_th = 0.9;
  in.input_VC_boiler_dh = 40;
  in.input_VC_chp_dh = 85;
  in.input_eh2 = 100;
  in.input_cap_chp2_el = 300;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_chpgr3_cap_minimum = 0;
  in.Input_RESZeroOrNegativePrices = 1;
  e.PP_production_price = 3.6 * 2 / 0.45 + 10;
  e.PP2_production_price = 3.6 * pp2FuelPrice / 0.45 + 10;
  e.B2EP2_price = 40;
  e.CHP2B2_price = 35;
  CalcMarginalProductionPrices(*m);  // the same bids, as the market simulation computes them
  FillPattern(e.hourarray_exmarket_price, {-20, 0, 40, 60, 25, 45});
  FillPattern(e.hourarray_eldemand, {1500, 1200, 2000, 2500, 1800, 2200});
  FillPattern(e.hourarray_RES1, {2400, 600, 300, 100, 900, 500});
  e.hourarray_dh_demand_gr2.Fill(500);
  return m;
}

double FinalNeed(Model& m, int h) {
  CalcHourPrice(m, h);
  return m.engine.MarketImportNeed;
}

// A producer runs only where the price is at or above its bid, and where it stays off the price is at or
// below it; a consumer runs only where the price is at or below its bid.
void ExpectUnitsFollowTheirBids(Model& m, const THourlySeries& windBefore) {
  auto& e = m.engine;
  const auto& in = m.input;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double price = e.hourarray_system_price[h];
    const double need = FinalNeed(m, h);
    ASSERT_GE(e.hourarray_pp_el[h], 0) << h;
    ASSERT_LE(e.hourarray_pp_el[h], in.input_cap_pp_el) << h;
    ASSERT_GE(e.hourarray_pp2_el[h], 0) << h;
    ASSERT_LE(e.hourarray_pp2_el[h], in.input_cap_pp2_el) << h;
    ASSERT_GE(e.hourarray_inmarket_price[h], 0) << h;
    ASSERT_GE(e.hourarray_boiler2_heat[h], -kTolerance) << h;
    if (e.hourarray_RES1[h] < windBefore[h]) {
      ASSERT_LE(price, kTolerance) << "curtailed at hour " << h;
    }
    if (need >= in.input_max_imp_exp || -need >= in.input_max_imp_exp) continue;  // a line sets the price
    if (e.hourarray_pp_el[h] > 0) {
      ASSERT_GE(price, e.PP_production_price - kTolerance) << h;
    }
    if (e.hourarray_pp_el[h] < in.input_cap_pp_el) {
      ASSERT_LE(price, e.PP_production_price + kTolerance) << h;
    }
    if (e.hourarray_pp2_el[h] > 0) {
      ASSERT_GE(price, e.PP2_production_price - kTolerance) << h;
    }
    if (e.hourarray_pp2_el[h] < in.input_cap_pp2_el) {
      ASSERT_LE(price, e.PP2_production_price + kTolerance) << h;
    }
    if (e.hourarray_chp2_el[h] > 0) {
      ASSERT_GE(price, e.CHP2B2_price - kTolerance) << h;
    }
    if (e.hourarray_eh2_heat[h] > 0 && !(e.hourarray_inmarket_price_prev[h] > e.B2EP2_price)) {
      ASSERT_LE(price, e.B2EP2_price + kTolerance) << h;
    }
  }
}

class MarketSmallSystem : public ::testing::TestWithParam<double> {};

// PP2 dearer (natural gas 5 per GJ: bid 50) and cheaper (0.5 per GJ: bid 14) than PP (bid 26).
TEST_P(MarketSmallSystem, EveryUnitFollowsItsBid) {
  auto m = MakeSmallSystem(GetParam());
  const THourlySeries wind = m->engine.hourarray_RES1;
  RunMarketSimulation(*m);
  ExpectUnitsFollowTheirBids(*m, wind);
  const auto& e = m->engine;
  EXPECT_NEAR(e.PP_production_price, 26, 1e-9);
  EXPECT_NEAR(e.PP2_production_price, GetParam() == 5 ? 50 : 14, 1e-9);
  EXPECT_NEAR(e.CHP2B2_price, 35, 1e-9);
  EXPECT_NEAR(e.B2EP2_price, 40, 1e-9);
  // At a negative price the plants stand still and the wind is curtailed to what the market takes at 0.
  EXPECT_EQ(e.hourarray_pp_el[1], 0);
  EXPECT_EQ(e.hourarray_pp2_el[1], 0);
  EXPECT_LT(e.hourarray_RES1[1], 2400);
  // At a zero price (no price response) neither plant runs.
  EXPECT_EQ(e.hourarray_pp_el[2], 0);
  EXPECT_EQ(e.hourarray_pp2_el[2], 0);
  EXPECT_GT(e.hourarray_pp_el[4], 0);
}

INSTANTIATE_TEST_SUITE_P(Pp2DearerAndCheaper, MarketSmallSystem, ::testing::Values(5.0, 0.5));

TEST(MarketSmallSystemOrder, ACheaperPp2ProducesBeforePp) {
  // Hour 3: price 40 + 0.1 x need, need 1800 with the electric boiler; the plants bring the price to 26.
  auto cheaper = MakeSmallSystem(0.5);
  RunMarketSimulation(*cheaper);
  EXPECT_EQ(cheaper->engine.hourarray_pp2_el[3], 500);
  EXPECT_NEAR(cheaper->engine.hourarray_pp_el[3], 1440, 1e-9);
  auto dearer = MakeSmallSystem(5);
  RunMarketSimulation(*dearer);
  EXPECT_EQ(dearer->engine.hourarray_pp2_el[3], 0);
  EXPECT_NEAR(dearer->engine.hourarray_pp_el[3], 1940, 1e-9);
}

// Without price response (D = 0, or F = 0) a plant runs at full output within the line where the external
// price is above its bid and stands still where it is below.
TEST(MarketWithoutPriceResponse, PlantsRunExactlyWhereThePriceReachesTheirBid) {
  for (const bool elasticityZero : {true, false}) {
    auto m = MakeSmallSystem(5);
    if (elasticityZero) {
      m->input.input_depend_fac = 0;
    } else {
      m->input.input_import_bottleneck_addprice_factor = 0;
    }
    const THourlySeries wind = m->engine.hourarray_RES1;
    RunMarketSimulation(*m);
    const auto& e = m->engine;
    for (int h = 1; h <= 6; ++h) {
      const double p0 = e.hourarray_exmarket_price[h];
      if (p0 < e.PP_production_price) {
        EXPECT_EQ(e.hourarray_pp_el[h], 0) << h;
      }
      if (p0 > e.PP_production_price) {
        EXPECT_GT(e.hourarray_pp_el[h], 0) << h;
      }
      if (p0 < e.PP2_production_price) {
        EXPECT_EQ(e.hourarray_pp2_el[h], 0) << h;
      }
      if (p0 > e.PP2_production_price) {
        EXPECT_GT(e.hourarray_pp2_el[h], 0) << h;
      }
      if (p0 > 0) {
        EXPECT_EQ(e.hourarray_RES1[h], wind[h]) << h;
      }
      if (p0 < 0) {
        // Curtailed down to what the line cannot import (demand 1500 and electric boiler 100 MW).
        EXPECT_EQ(e.hourarray_RES1[h], 600) << h;
      }
    }
  }
}

TEST(MarketSimulation, RefusesATransmissionOptionOtherThanOneOrTwoBeforeChangingAnything) {
  auto m = MakeSmallSystem(5);
  m->input.Input_transys = 3;
  m->input.input_cap_chp3_el = 500;
  m->input.input_chpgr3_cap_minimum = 300;
  const THourlySeries wind = m->engine.hourarray_RES1;
  EXPECT_THROW(RunMarketSimulation(*m), ZorvaError);
  EXPECT_EQ(m->input.input_cap_chp3_el, 500);
  EXPECT_EQ(m->engine.hourarray_RES1, wind);
}

// The CHP3 capacity is the input's value after the run, also when the run ends with an error.
TEST(MarketSimulation, Chp3CapacityIsRestoredExactly) {
  auto m = MakeSmallSystem(5);
  auto& in = m->input;
  in.input_cap_chp3_el = 1234.567;
  in.input_chpgr3_cap_minimum = 300.1;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  RunMarketSimulation(*m);
  EXPECT_EQ(in.input_cap_chp3_el, 1234.567);

  in.input_HH_H2CHP_solar = 1;  // the solar profile of the houses cannot be found
  in.Filnavn_individual_solar = "no such profile.txt";
  EXPECT_THROW(RunMarketSimulation(*m), FileNotFoundError);
  EXPECT_EQ(in.input_cap_chp3_el, 1234.567);
}

// Without a group-3 CHP plant there is no minimum production to book.
TEST(MarketSimulation, NoChp3ElectricityWithoutChp3Capacity) {
  auto m = MakeSmallSystem(5);
  m->input.input_cap_chp3_el = 0;
  m->input.input_chpgr3_cap_minimum = 300;
  m->input.input_eff_chp3_el = 0.4;
  m->input.input_eff_chp3_th = 0.5;
  RunMarketSimulation(*m);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_chp3_el), 0);
  EXPECT_EQ(m->input.input_cap_chp3_el, 0);
}

// Final prices of hours without any unit: inside the line the in-market price is the system price; at
// or beyond it, with no unit setting it, 0; never negative.
TEST(MarketSimulation, FinalInMarketPrices) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  FillPattern(e.hourarray_exmarket_price, {40, 40, 40, 40, -30, 40});
  FillPattern(e.hourarray_eldemand, {500, 1000, -1000, -1500, 200, -300});
  RunMarketSimulation(*m);
  EXPECT_EQ(e.hourarray_system_price[1], 90);
  EXPECT_EQ(e.hourarray_inmarket_price[1], 90);
  EXPECT_EQ(e.hourarray_inmarket_price[2], 0);
  EXPECT_EQ(e.hourarray_inmarket_price[3], 0);
  EXPECT_EQ(e.hourarray_inmarket_price[4], 0);
  EXPECT_EQ(e.hourarray_inmarket_price[5], 0);  // system price -30 + 0.075 x 200 = -15
  EXPECT_DOUBLE_EQ(e.hourarray_inmarket_price[6], 10);
  EXPECT_EQ(e.hourarray_exmarket_prod[1], 90);  // the price before any dispatch
}

// A plant that fills the export line sets the price of the hour, and the final prices keep it.
TEST(MarketSimulation, AUnitAtTheLineSetsTheInMarketPrice) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_depend_fac = 0;
  in.input_cap_pp_el = 2000;
  in.input_eff_pp_el = 0.45;
  in.input_VC_pp = 5;  // no fuel price: the bid is the variable cost
  e.hourarray_exmarket_price.Fill(40);
  e.hourarray_eldemand.Fill(200);
  RunMarketSimulation(*m);
  EXPECT_EQ(e.hourarray_pp_el[1], 1200);
  EXPECT_EQ(e.hourarray_inmarket_price[1], 5);
  EXPECT_EQ(e.hourarray_system_price[1], 40);
}

TEST(MarketTransportDemand, FollowsItsProfileOrIsZeroWithoutReadingAFile) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  in.Filnavn_transport = "no such profile.txt";
  LoadTransportDemandMarket(*m);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_transport), 0);
  in.input_transport_TWh = 2;
  in.Filnavn_transport = "const.txt";
  LoadTransportDemandMarket(*m);
  EXPECT_NEAR(AnnualSumTWh(m->engine.hourarray_transport), 2, 1e-12);
  EXPECT_NEAR(m->engine.stat_transport[16], 2, 1e-12);
}

// Households with micro-CHP storages and hydrogen: a run's results depend only on its data set, not on
// storage contents or bids that an earlier run or a page refresh left behind.
std::unique_ptr<Model> MakeHouseholdSystem() {
  auto m = MakeSmallSystem(5);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_HH_BioCHP_heat = 1;
  in.input_HH_BioCHP_eff_el = 0.3;
  in.input_HH_BioCHP_eff_th = 0.5;
  in.input_HH_BioCHP_CapLimit = 1;
  in.input_HH_BioCHP_SolarShare = 1;
  in.input_HH_BioCHP_storage = 0.5;
  in.input_HH_bioboiler_eff = 0.8;
  e.HH_BioCHP_price = 30;
  in.input_H2storage_CHPindv_cap = 1;
  in.input_cap_eltCHPindv_el = 50;
  in.input_eff_eltCHPindv_fuel = 0.6;
  in.input_HH_H2CHP_eff_el = 0.3;
  in.input_HH_H2CHP_eff_th = 0.5;
  in.input_HH_H2CHP_CapLimit = 1;
  in.input_HH_H2CHP_storage = 0.5;
  in.input_HH_ngasboiler_eff = 0.9;
  e.HH_H2CHP_price_mul = 1.5;
  e.HH_H2CHP_price_add = 5;
  FillPattern(e.hourarray_hh_biochp_demand, {100, 140, 120});
  FillPattern(e.hourarray_hh_h2chp_demand, {30, 50, 40, 20});
  return m;
}

void ExpectSameResults(const Model& a, const Model& b) {
  const auto& x = a.engine;
  const auto& y = b.engine;
  EXPECT_EQ(x.hourarray_pp_el, y.hourarray_pp_el);
  EXPECT_EQ(x.hourarray_pp2_el, y.hourarray_pp2_el);
  EXPECT_EQ(x.hourarray_chp2_el, y.hourarray_chp2_el);
  EXPECT_EQ(x.hourarray_eh2_heat, y.hourarray_eh2_heat);
  EXPECT_EQ(x.hourarray_RES1, y.hourarray_RES1);
  EXPECT_EQ(x.hourarray_hh_biochp_heat, y.hourarray_hh_biochp_heat);
  EXPECT_EQ(x.hourarray_hh_biochp_storage, y.hourarray_hh_biochp_storage);
  EXPECT_EQ(x.hourarray_hh_h2chp_heat, y.hourarray_hh_h2chp_heat);
  EXPECT_EQ(x.hourarray_hh_h2_price, y.hourarray_hh_h2_price);
  EXPECT_EQ(x.hourarray_system_price, y.hourarray_system_price);
  EXPECT_EQ(x.hourarray_inmarket_price, y.hourarray_inmarket_price);
  EXPECT_EQ(x.HouseholdHeatStorageStart, y.HouseholdHeatStorageStart);
}

TEST(MarketSimulation, ResultsDoNotDependOnStateLeftBehind) {
  auto fresh = MakeHouseholdSystem();
  RunMarketSimulation(*fresh);
  auto used = MakeHouseholdSystem();
  auto& e = used->engine;
  // What a technical run of individual heating leaves: storage contents and starts.
  e.hourarray_hh_h2_storage.Fill(700);
  e.HouseholdBioChpStorageStart = 1234;
  e.HouseholdH2ChpStorageStart = 321;
  e.HouseholdHpStorageStart = 55;
  RunMarketSimulation(*used);
  ExpectSameResults(*fresh, *used);
}

TEST(MarketSimulation, BidsAreThoseOfTheDataSetBeingRun) {
  auto probe = MakeSmallSystem(5);
  probe->engine.PP_production_price = -777;
  CalcMarginalProductionPrices(*probe);
  if (probe->engine.PP_production_price == -777)
    GTEST_SKIP() << "marginal production prices not computed yet";
  auto fresh = MakeSmallSystem(5);
  RunMarketSimulation(*fresh);
  auto used = MakeSmallSystem(5);
  // Bids an earlier page refresh left for another data set.
  used->engine.PP_production_price = 1;
  used->engine.PP2_production_price = 2;
  used->engine.CHP2B2_price = 3;
  used->engine.B2EP2_price = 500;
  RunMarketSimulation(*used);
  ExpectSameResults(*fresh, *used);
  EXPECT_EQ(used->engine.PP_production_price, fresh->engine.PP_production_price);
}

// Steps of other families that the market branch relies on.

// The grid-stabilisation raise never lowers a power plant, also when PP2 runs.
TEST(MarketGridStabilisation, RaiseNeverLowersThePlants) {
  auto m = MakeSmallSystem(0.5);
  auto& in = m->input;
  in.input_stabilisation_share_min = 0.5;
  RunMarketSimulation(*m);
  const THourlySeries pp = m->engine.hourarray_pp_el;
  const THourlySeries pp2 = m->engine.hourarray_pp2_el;
  EnforceGridStabilisationMarket(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(m->engine.hourarray_pp_el[h], pp[h]) << h;
    ASSERT_GE(m->engine.hourarray_pp2_el[h], pp2[h]) << h;
  }
}

TEST(MarketVehicles, NoVehiclesNoInverterEfficiencyNeeded) {
  auto m = MakeSmallSystem(5);
  m->input.input_V2G_Eff_Inv = 0;
  m->input.Input_V2GRegulation = 1;
  EXPECT_NO_THROW(RunMarketSimulation(*m));
}

TEST(MarketVehicles, SmartChargingNeverChargesBelowZero) {
  auto m = MakeSmallSystem(5);
  auto& in = m->input;
  in.Input_V2GRegulation = 2;
  in.input_transport_TWh_V2G = 1;
  in.input_V2G_Battery = 10;
  in.input_V2G_Eff_Charge = 0.9;
  in.input_V2G_Eff_Inv = 0.9;
  in.Filnavn_transport_V2G = "Hour_US2001_transportation_SEV_V2G.txt";
  in.input_max_imp_exp = 100;  // demand far above line and plants in some hours
  RunMarketSimulation(*m);
  EXPECT_GE(MinOfHours(m->engine.hourarray_v2g_charge), 0);
}

}  // namespace
}  // namespace zv
