// What a planner sees at a binding transmission line when the units decide against the external price, as
// they do at a price dependency factor of 0 (the start-up data set's): the cases the user guide's market
// notes and the design notes describe, each run once. The in-market price there is the bid of the unit that
// holds the line, which no unit decides against. A rule change that moves one of these cases fails here, so
// the notes that quote it are revisited.
#include <gtest/gtest.h>

#include <memory>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/EngineSeriesDifference.h"
#include "support/ScenarioDataSets.h"

namespace zv {
namespace {

// The start-up data set in the market with every fuel at 50 a GJ: PP bids 400, the CHP plants 200 against
// their boilers. Its 1,600 MW line binds in many hours, where a CHP plant or PP holds it at its bid.
std::unique_ptr<Model> BindingLineCase() {
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = "New";
  test::scenario_parts::PricedFuels(m->input, 50);
  return m;
}

// The heat-pump houses bid the price above which their pumps heat more cheaply than the electric top-up
// (0 at the start-up's costs and taxes) and are decided against the external price: where it lies below
// the bid the top-up heats the houses, also where the line is held at a bid far above. At a dependency
// factor of 0 the price does not move with the need, so "Transmission capacity limits the effect on system
// price" changes nothing.
TEST(MarketAtABindingLine, HouseholdHeatPumpsStopWhereTheExternalPriceIsBelowTheirBid) {
  auto m = BindingLineCase();
  m->input.input_HH_HP_heat = 5;  // TWh/year at the start-up's COP of 3, without a store
  RunSimulation(*m);
  const auto& e = m->engine;
  const double bid = e.HH_HP_price;
  EXPECT_EQ(bid, 0);
  int offBesideAHigherInMarketPrice = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (!(e.hourarray_exmarket_price[h] < bid)) continue;
    ASSERT_EQ(e.hourarray_hh_hp_el[h], 0) << "hour " << h;
    if (e.hourarray_inmarket_price[h] > bid) ++offBesideAHigherInMarketPrice;
  }
  EXPECT_EQ(offBesideAHigherInMarketPrice, 902);
  // Hour 193: CHP2 at its capacity and CHP3 hold the 1,600 MW import at CHP3's bid while the top-up
  // takes 872 MW, three times what the pumps would.
  const int h = 193;
  EXPECT_NEAR(e.hourarray_exmarket_price[h], -1.86, 0.005);
  EXPECT_NEAR(e.hourarray_import[h], 1600, 1e-6);
  EXPECT_EQ(e.hourarray_inmarket_price[h], e.CHP3B3_price);
  EXPECT_EQ(e.CHP3B3_price, 200);
  EXPECT_EQ(e.hourarray_hh_hp_el[h], 0);
  EXPECT_NEAR(e.hourarray_hh_hp_eb_el_result[h], 872.38, 0.005);
  EXPECT_NEAR(e.hourarray_hh_hp_eb_el_result[h], e.hourarray_hh_hp_demand[h], 1e-9);

  auto limited = BindingLineCase();
  limited->input.input_HH_HP_heat = 5;
  limited->input.Input_transys = 2;
  RunSimulation(*limited);
  EXPECT_EQ(test::FirstDifference(m->engine, limited->engine), "");
}

// On a line of 0 the hydro plant, which bids before the producers, gives no more than the hour's need
// with the nuclear output of the pass before in it; nuclear power, bidding below the external price, keeps
// its whole output, and the full reservoir spills.
TEST(MarketAtABindingLine, NuclearRunsWhileAFullReservoirSpillsOnALineOf0) {
  auto m = BindingLineCase();
  auto& in = m->input;
  in.input_max_imp_exp = 0;     // MW
  in.input_nuclear_cap = 1000;  // MW, bidding the start-up's `input_VC_geothermal` of 0
  in.input_hydro_cap = 1000;    // MW
  in.input_hydro_eff = 0.9;
  in.input_hydro_watersupply = 4;  // TWh/year
  in.input_hydro_storage = 10;     // GWh
  RunSimulation(*m);
  const auto& e = m->engine;
  const int h = 680;
  EXPECT_NEAR(e.hourarray_exmarket_price[h], 9.52, 0.005);
  EXPECT_GT(e.hourarray_exmarket_price[h], e.Geothermal_price);
  EXPECT_NEAR(e.hourarray_nuclear_el[h], 1000, 1e-6);
  EXPECT_NEAR(e.hourarray_hydro_storage[h], 10000, 1e-6);
  EXPECT_NEAR(e.hourarray_hydro_water_loss[h], 457.45, 0.005);
  EXPECT_NEAR(e.hourarray_hydro_el[h], 867.98, 0.005);
  EXPECT_NEAR(e.hourarray_import[h], 0, 1e-6);
  EXPECT_NEAR(e.hourarray_export[h], 0, 1e-6);
  int spillingBesideNuclear = 0;
  for (int hour = 1; hour <= kHoursPerYear; ++hour)
    if (e.hourarray_hydro_water_loss[hour] > 0 && e.hourarray_nuclear_el[hour] > 0) ++spillingBesideNuclear;
  EXPECT_EQ(spillingBesideNuclear, 684);
}

// After the passes the grid stabilisation lifts PP to the requirement whatever its bid and the line. The CHP
// plants that hold the line in PP's stead leave the hour its share: hour 18 imports at the line at 200 with
// PP at 0, CHP2 (which counts nothing towards the share) at 818.6 MW and CHP3, which stabilises and bids 200,
// above its minimum. Where the share was short before, the stabilisation still raises PP: hour 639 gets
// 29.3 MW of PP at a bid of 400 beside CHP3 at 313.5 MW holding the line, and the import falls below it.
TEST(MarketAtABindingLine, TheGridStabilisationRaisesThePowerPlant) {
  auto m = BindingLineCase();
  RunSimulation(*m);
  auto without = BindingLineCase();
  without->input.input_stabilisation_share_min = 0;
  RunSimulation(*without);
  const auto& e = m->engine;
  const auto& w = without->engine;
  for (int h : {18, 639}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(w.hourarray_pp_el[h], 0);
    EXPECT_NEAR(w.hourarray_import[h], 1600, 1e-6);
    EXPECT_NEAR(e.hourarray_stabilisation_share[h], 100, 1e-6);
    EXPECT_EQ(e.hourarray_inmarket_price[h], 200);
    EXPECT_GT(e.hourarray_chp3_el[h], m->input.input_chpgr3_cap_minimum + 10);
  }
  EXPECT_NEAR(e.hourarray_pp_el[18], 0, 1e-9);
  EXPECT_NEAR(e.hourarray_import[18], 1600, 1e-6);
  EXPECT_NEAR(e.hourarray_chp2_el[18], 818.65, 0.005);
  EXPECT_NEAR(w.hourarray_chp2_el[18], 872.31, 0.005);
  EXPECT_NEAR(e.hourarray_chp3_el[18], 353.66, 0.005);
  EXPECT_NEAR(e.hourarray_pp_el[639], 29.31, 0.005);
  EXPECT_LT(e.hourarray_exmarket_price[639], e.PP_production_price);
  EXPECT_NEAR(e.hourarray_import[639], 1570.69, 0.005);
  EXPECT_NEAR(e.hourarray_chp3_el[639], 313.48, 0.005);
  EXPECT_GT(e.hourarray_boiler3_heat[639], 0);  // heat CHP3 could have made
  int raised = 0;
  for (int hour = 1; hour <= kHoursPerYear; ++hour)
    if (e.hourarray_pp_el[hour] > w.hourarray_pp_el[hour] + 1e-6) ++raised;
  EXPECT_EQ(raised, 441);
}

struct Trade {
  double bought = 0, sold = 0;                  // MWh
  double paidInMarket = 0, earnedInMarket = 0;  // money at the in-market price
  double paidExternal = 0, earnedExternal = 0;  // money at the external price
  double soldIntoCriticalExcess = 0;            // MWh
};

Trade TradeOf(const Model& m, const THourlySeries& charge, const THourlySeries& sale) {
  const auto& e = m.engine;
  Trade t;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    t.bought += charge[h];
    t.sold += sale[h];
    t.paidInMarket += charge[h] * e.hourarray_inmarket_price[h];
    t.earnedInMarket += sale[h] * e.hourarray_inmarket_price[h];
    t.paidExternal += charge[h] * e.hourarray_exmarket_price[h];
    t.earnedExternal += sale[h] * e.hourarray_exmarket_price[h];
    if (e.hourarray_KEOL[h] > 0) t.soldIntoCriticalExcess += sale[h];
  }
  return t;
}

// The stores and vehicles buy and sell by the external price (and the need): by it the batteries buy
// cheaper than they sell, by the in-market price dearer, since they buy where the line is held at a
// plant's bid and sell where the export goes beyond the line (critical excess, an in-market price of 0),
// as most of store 1's sale in the wind-heavy system does. At a slope of 0 the batteries answer the external
// price alone: on the start-up's 300 MW line they buy and sell in the hours they do in the far larger system
// of `VehiclesOnANarrowLine` (whose run is too slow for this check), at the same mean external prices.
TEST(MarketAtABindingLine, StoresFollowTheExternalPriceAcrossTheLine) {
  auto narrow = BindingLineCase();
  narrow->input.input_max_imp_exp = 300;  // MW
  test::scenario_parts::VehicleToGrid(narrow->input, 4, 3000, 30, 2000);
  RunSimulation(*narrow);
  const auto& n = narrow->engine;
  const Trade vehicles = TradeOf(*narrow, n.hourarray_v2g_charge, n.hourarray_v2g_discharge);
  EXPECT_NEAR(vehicles.paidExternal / vehicles.bought, 17.06, 0.005);
  EXPECT_NEAR(vehicles.earnedExternal / vehicles.sold, 52.37, 0.005);
  EXPECT_NEAR(vehicles.paidInMarket / vehicles.bought, 288.35, 0.005);
  EXPECT_NEAR(vehicles.earnedInMarket / vehicles.sold, 202.77, 0.005);

  auto heavy = test::MakeScenario(test::WindAndSolarHeavy);
  RunSimulation(*heavy);
  const auto& w = heavy->engine;
  const Trade batteries = TradeOf(*heavy, w.hourarray_v2g_charge, w.hourarray_v2g_discharge);
  EXPECT_LT(batteries.paidExternal / batteries.bought, batteries.earnedExternal / batteries.sold);
  EXPECT_GT(batteries.paidInMarket / batteries.bought, batteries.earnedInMarket / batteries.sold);
  const Trade store1 = TradeOf(*heavy, w.hourarray_pump_el, w.hourarray_turbine_el);
  EXPECT_GT(store1.soldIntoCriticalExcess, store1.sold / 2);
}

}  // namespace
}  // namespace zv
