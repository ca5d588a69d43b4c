// The stores in an hour that imports beyond the transmission line: they keep no charge beyond what their
// own use takes until their next sale to the grid, whatever the line of that sale's hour, in a small
// fixture and in scenario-sized whole systems; and the stores' trade there pays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/RunDriver.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine_market/MarketFixture.h"
#include "support/HourlyInvariants.h"
#include "support/MarketLineInvariants.h"
#include "support/ScenarioDataSets.h"
#include "support/StoreEconomics.h"

namespace zv {
namespace {

using test::MakeMarketModel;

// Hour 10 imports 200 MW beyond the 1,000 MW line while the vehicles charge 500 MW, nothing of it for
// driving; their next sale is hour 20's 300 MW. The charge gives way, the stored 180 MWh less come out of
// that sale (162 MW at an inverter efficiency of 0.9), and hour 20 makes them as the line lets it: by
// import where it has room, by the power plant within its capacity (its bid then the hour's price), and
// beyond the line only what the plant cannot make.
TEST(StoresAtTheLine, ALaterSaleFallsWhateverTheLineOfItsHour) {
  struct Case {
    const char* name;
    double demand20;  // MW
    double pp20;      // MW before
    double ppCap;     // MW
    double pp20After, beyond20After, price20After;
  };
  const Case cases[] = {
      {"the line brings it", 1000, 0, 2000, 0, 0, 0},
      {"the power plant makes it", 1300, 0, 2000, 162, 0, 400},
      {"the power plant makes part of it", 2300, 1000, 1100, 1100, 62, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeMarketModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_V2G_Eff_Charge = 0.9;
    in.input_V2G_Eff_Inv = 0.9;
    in.input_cap_pp_el = c.ppCap;
    e.PP_production_price = 400;
    e.PP2_production_price = 9999;
    e.hourarray_eldemand[10] = 1700;
    e.hourarray_pp_el[10] = 1000;
    e.hourarray_v2g_charge[10] = 500;
    e.hourarray_eldemand[20] = c.demand20;
    e.hourarray_pp_el[20] = c.pp20;
    e.hourarray_v2g_discharge[20] = 300;
    for (int h = 10; h <= kHoursPerYear; ++h) e.hourarray_v2g_storage[h] = h < 20 ? 450 : 450 - 300 / 0.9;
    KeepFlexibleDemandWithinTheLine(*m);
    EXPECT_NEAR(e.hourarray_v2g_charge[10], 300, 1e-9);
    EXPECT_NEAR(e.hourarray_v2g_discharge[20], 138, 1e-9);
    EXPECT_NEAR(e.hourarray_v2g_storage[15], 270, 1e-9);
    EXPECT_NEAR(e.hourarray_v2g_storage[kHoursPerYear], 450 - 300 / 0.9, 1e-9);
    EXPECT_NEAR(e.hourarray_pp_el[20], c.pp20After, 1e-9);
    EXPECT_NEAR(e.PowerPlantsAsked[20], c.pp20After, 1e-9);
    EXPECT_EQ(e.hourarray_inmarket_price[20], c.price20After);
    CalcHourPrice(*m, 20);
    EXPECT_NEAR(std::max(e.MarketImportNeed - 1000, 0.0), c.beyond20After, 1e-9);
  }
}

// Every scenario-sized system keeps the line's rule for its stores and balances its electricity.
TEST(StoresAtTheLine, ScenarioSystemsKeepNoChargeBesideAnImportBeyondTheLineForALaterSale) {
  for (const test::ScenarioSystem& system : test::kScenarioSystems) {
    SCOPED_TRACE(system.name);
    auto m = test::MakeScenario(system.fill);
    RunSimulation(*m);
    EXPECT_TRUE(test::NoFlexibleDemandBesideImportBeyondTheLine(*m));
    EXPECT_TRUE(test::ElectricityBalancesEveryHour(*m));
    EXPECT_TRUE(test::ElectricityStoresWithinTheirSizes(*m));
  }
}

// The heat-led system on its 500 MW line falls short in 425 hours; the vehicles charge beside that import
// for their driving. Before their later sales fell whatever the line, they kept 98.5 GWh in 105 of those
// hours for sales into hours at the line, and bought at 39.10 a MWh what they sold at 37.08.
TEST(StoresAtTheLine, VehiclesBesideAnImportBeyondTheLineBuyNoDearerThanTheySell) {
  auto m = test::MakeScenario(test::FossilChpHeat);
  RunSimulation(*m);
  const auto& e = m->engine;
  bool besideTheLine = false;  // the vehicles charge beside an import beyond the line somewhere
  for (int h = 1; h <= kHoursPerYear && !besideTheLine; ++h)
    besideTheLine = e.hourarray_import[h] > m->input.input_max_imp_exp + 1 && e.hourarray_v2g_charge[h] > 1;
  EXPECT_TRUE(besideTheLine);
  EXPECT_TRUE(test::NoFlexibleDemandBesideImportBeyondTheLine(*m));
  EXPECT_TRUE(test::NoStoreBuysDearerThanItSells(*m));
}

}  // namespace
}  // namespace zv
