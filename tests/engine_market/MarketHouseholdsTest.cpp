// Market dispatch of the household units: micro-CHP with and without storage, the hydrogen bid from the
// storage cycles, and heat pumps by their bid and with "Active" storage limits.
#include <gtest/gtest.h>

#include "engine/heat/HeatFuelSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine_market/MarketFixture.h"

namespace zv {
namespace {

using test::FillPattern;
using test::MakeMarketModel;

// Natural-gas micro-CHP houses with a demand of 80-120 MW; the units bid 30 against prices of 20 and 40
// without price response, so they run where the price is 40.
std::unique_ptr<Model> MakeNgasHouses(double storageDays) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_depend_fac = 0;
  in.input_HH_NgasCHP_heat = 1;
  in.input_HH_NgasCHP_eff_el = 0.3;
  in.input_HH_NgasCHP_eff_th = 0.5;
  in.input_HH_NgasCHP_CapLimit = 1;
  in.input_HH_NgasCHP_SolarShare = 1;
  in.input_HH_NgasCHP_storage = storageDays;
  in.input_HH_ngasboiler_eff = 0.9;
  e.HH_NgasCHP_price = 30;
  FillPattern(e.hourarray_exmarket_price, {20, 40, 40, 20, 20, 40, 20});
  FillPattern(e.hourarray_hh_ngaschp_demand, {80, 120, 100, 90, 110, 100, 95});
  e.HouseholdNgasChpStorageStart = 0;
  return m;
}

TEST(MarketHouseholdMicroChp, WithoutStorageUnitAndBoilerCoverTheDemand) {
  auto m = MakeNgasHouses(0);
  auto& e = m->engine;
  DispatchHouseholdNgasChp(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double demand = e.hourarray_hh_ngaschp_demand[h];
    ASSERT_LE(e.hourarray_hh_ngaschp_solar[h], demand) << h;
    ASSERT_DOUBLE_EQ(
        e.hourarray_hh_ngaschp_heat[h] + e.hourarray_hh_ngaschp_boiler[h] + e.hourarray_hh_ngaschp_solar[h],
        demand)
        << h;
    const bool dear = e.hourarray_exmarket_price[h] > 30;
    ASSERT_EQ(e.hourarray_hh_ngaschp_heat[h] > 0, dear) << h;
    ASSERT_NEAR(e.hourarray_hh_ngaschp_el[h], e.hourarray_hh_ngaschp_heat[h] / 0.5 * 0.3, 1e-9) << h;
    ASSERT_NEAR(e.hourarray_hh_ngaschp_fuel_b[h], e.hourarray_hh_ngaschp_boiler[h] / 0.9, 1e-9) << h;
  }
  EXPECT_EQ(e.HouseholdNgasChpStorageCap, 0);
}

TEST(MarketHouseholdMicroChp, WithStorageTheContentStaysWithinItsCapacity) {
  auto m = MakeNgasHouses(0.25);  // 6 hours of average demand
  auto& e = m->engine;
  DispatchHouseholdNgasChp(*m);
  const double capacity = e.HouseholdNgasChpStorageCap;
  EXPECT_NEAR(capacity, AverageOfHours(e.hourarray_hh_ngaschp_demand) * 0.25 * 24, 1e-9);
  double produced = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double content = e.hourarray_hh_ngaschp_storage[h];
    ASSERT_LE(content, capacity + 1e-9) << h;
    ASSERT_GE(content, -1e-9) << h;
    if (e.hourarray_hh_ngaschp_boiler[h] > 0) {
      ASSERT_NEAR(content, 0, 1e-9) << h;  // the boiler only fills a deficit of the storage
    }
    produced += e.hourarray_hh_ngaschp_heat[h];
  }
  EXPECT_GT(produced, 0);
}

// The hydrogen of the micro-CHP houses is priced per storage cycle at what the electrolyser paid in it.
TEST(MarketHouseholdH2Chp, BidFollowsTheStorageCycles) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_depend_fac = 0;
  in.input_H2storage_CHPindv_cap = 1;  // GWh
  in.input_cap_eltCHPindv_el = 100;
  in.input_eff_eltCHPindv_fuel = 0.5;
  in.input_HH_ngasboiler_eff = 0.9;
  e.HH_H2CHP_price_mul = 1;
  e.HH_H2CHP_price_add = 0;
  e.hourarray_exmarket_price.Fill(100);
  for (int h = 1; h <= 9; ++h) e.hourarray_exmarket_price[h] = 10.0 * h;
  // Hydrogen demand, so that the electrolyser runs, only in hours 2, 4 and 6.
  e.hourarray_hh_h2chp_demand[2] = 5;
  e.hourarray_hh_h2chp_demand[4] = 5;
  e.hourarray_hh_h2chp_demand[6] = 5;
  // Store: empty 1, full 3, empty 5, full 7, empty from 8 on.
  const double contents[] = {0, 500, 1000, 600, 0, 300, 1000};
  for (int h = 1; h <= 7; ++h) e.hourarray_hh_h2_storage[h] = contents[h - 1];
  DispatchHouseholdH2Chp(*m);
  const double expected[] = {40, 40, 40, 40, 60, 60, 70, 70, 70};
  for (int h = 1; h <= 9; ++h) EXPECT_EQ(e.hourarray_hh_h2_price[h], expected[h - 1]) << h;
  EXPECT_EQ(e.hourarray_hh_h2_price[kHoursPerYear], 70);  // a cycle without electrolyser: its lowest price
}

TEST(MarketHouseholdH2Chp, WithoutHydrogenStoreTheHousesUseSolarAndBoilers) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_eff_eltCHPindv_fuel = 0.5;
  in.input_HH_ngasboiler_eff = 0.9;
  FillPattern(e.hourarray_hh_h2chp_demand, {10, 20});
  DispatchHouseholdH2Chp(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(e.hourarray_hh_h2chp_heat[h], 0) << h;
    ASSERT_EQ(e.hourarray_hh_h2chp_boiler[h], e.hourarray_hh_h2chp_demand[h]) << h;
    ASSERT_NEAR(e.hourarray_hh_h2_el[h], e.hourarray_hh_h2chp_demand[h] / 0.9 / 0.5, 1e-9) << h;
  }
}

// An electrolyser of efficiency 0 makes no hydrogen in the market as in the technical steps: it takes
// no electricity in any hour, rather than keeping a stale series (the run is refused, see
// UnitEfficienciesTest).
TEST(MarketHouseholdH2Chp, ZeroElectrolyserEfficiencyTakesNoElectricity) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_eff_eltCHPindv_fuel = 0;
  in.input_HH_ngasboiler_eff = 0.9;
  FillPattern(e.hourarray_hh_h2chp_demand, {10, 20});
  e.hourarray_hh_h2_el.Fill(7);  // what an earlier step left
  DispatchHouseholdH2Chp(*m);
  EXPECT_EQ(in.input_eff_eltCHPindv_fuel, 0);  // the data set keeps its value
  EXPECT_GT(AnnualSumTWh(e.hourarray_hh_h2_demand), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_h2_el), 0);
  EXPECT_EQ(MinOfHours(e.hourarray_hh_h2_el), 0);
}

// The heat pumps bid as producers: their bid is the price above which they heat more cheaply than the
// electric boilers beside them. Without price response they run only in hours priced above it, with or
// without a store, and the electric boilers heat what the pumps, the sun and the store leave.
TEST(MarketHouseholdHeatPumps, RunWherePriceIsAboveTheirBidAndTheBoilersHeatTheRest) {
  struct Case {
    double storageDays;
    double bid;  // money/MWh
  } cases[] = {{0, 30}, {0.25, 30}, {0, 45}, {0.25, 45}, {0, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "store " << c.storageDays << " days, bid " << c.bid);
    auto m = MakeMarketModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_depend_fac = 0;
    in.input_HH_HP_heat = 1;
    in.input_HH_HP_COP = 3;
    in.input_HH_HP_CapLimit = 1;
    in.input_HH_HP_SolarShare = 1;
    in.input_HH_HP_storage = c.storageDays;
    e.HH_HP_price = c.bid;
    FillPattern(e.hourarray_exmarket_price, {20, 40, 25, 40, -5});
    FillPattern(e.hourarray_hh_hp_demand, {100, 150, 120, 130, 110});
    e.HouseholdHpStorageStart = 0;
    DispatchHouseholdHeatPumps(*m);
    const auto& heat = e.hourarray_hh_hp_heat;
    const auto& boiler = e.hourarray_hh_hp_eb_el_result;
    const auto& store = e.hourarray_hh_hp_storage;
    double pumped = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double demand = e.hourarray_hh_hp_demand[h];
      const double stored = c.storageDays == 0 ? 0 : store[h] - (h == 1 ? 0 : store[h - 1]);
      ASSERT_NEAR(heat[h] + boiler[h] + e.hourarray_hh_hp_solar[h] - stored, demand, 1e-6) << h;
      ASSERT_GE(boiler[h], 0) << h;
      const bool dear = e.hourarray_exmarket_price[h] > c.bid;
      if (!dear) {
        ASSERT_EQ(heat[h], 0) << h;
      }
      if (c.storageDays == 0) {
        ASSERT_EQ(heat[h] > 0, dear) << h;
      }
      ASSERT_NEAR(e.hourarray_hh_hp_el[h], heat[h] / 3, 1e-9) << h;
      pumped += heat[h];
    }
    // A bid above every price leaves the houses to the electric boilers.
    EXPECT_EQ(pumped == 0, c.bid > 40);
  }
}

// With "Active" storage limits the heat pumps always make the year's minimum demand less solar, whatever
// the price; the demand series is the same after the step as before it.
TEST(MarketHouseholdHeatPumps, ActiveLimitsKeepTheBaseLoad) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_depend_fac = 0;
  in.input_HH_HP_heat = 1;
  in.input_HH_HP_COP = 3;
  in.input_HH_HP_CapLimit = 1;
  in.input_HH_HP_SolarShare = 1;
  in.input_HH_HP_storage = 0.5;
  in.input_HH_HP_StorageMaxCapLimit = 1;
  in.input_HH_HP_StorageMinCapLimit = 0.33;
  in.Input_Button_IndvHPStorage = "Active";
  e.HH_HP_price = 30;
  FillPattern(e.hourarray_exmarket_price, {20, 40, 25, 50});
  FillPattern(e.hourarray_hh_hp_demand, {100, 150, 120, 130, 110});
  const THourlySeries demand = e.hourarray_hh_hp_demand;
  DispatchHouseholdHeatPumps(*m);
  EXPECT_EQ(e.hourarray_hh_hp_demand, demand);
  const double capacity = e.HouseholdHpStorageCap;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_hh_hp_heat[h], 100) << h;
    ASSERT_NEAR(e.hourarray_hh_hp_el[h], e.hourarray_hh_hp_heat[h] / 3, 1e-9) << h;
    ASSERT_LE(e.hourarray_hh_hp_storage[h], capacity + 1e-9) << h;
  }
  EXPECT_EQ(e.HouseholdHpStorageStart, e.hourarray_hh_hp_storage[kHoursPerYear]);
}

}  // namespace
}  // namespace zv
