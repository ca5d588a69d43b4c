// Market dispatch of the district-heating units: electric boilers, electrolysers, heat pumps with their
// backward search, CHP plants alone and paired, the rock-bed storage and the heat-storage balance.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "engine/heat/HeatFuelSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine_market/MarketFixture.h"

namespace zv {
namespace {

using test::FillPattern;
using test::MakeMarketModel;

constexpr int kHour = 20;

struct BoilerCase {
  const char* Name;
  double Bid;
  double CriticalExcess;  // MW
  double BoilerHeat;      // MW still to be made by boilers
  bool FinalPass;
  double PreviousInMarket;
  double PowerPlant;  // MW
  double Expected;    // MW of electric-boiler heat
  double Chp2 = 0;    // MW the group-2 CHP plants make
  double Chp2Bid = 0;
};

void PrintTo(const BoilerCase& c, std::ostream* os) {
  *os << c.Name;
}

class ElectricBoilerTable : public ::testing::TestWithParam<BoilerCase> {};

// Price 40 + 0.1 x need with a balanced hour; electric boiler 100 MW; a line of 1000 MW.
TEST_P(ElectricBoilerTable, Heat) {
  const BoilerCase c = GetParam();
  auto m = MakeMarketModel();
  auto& e = m->engine;
  m->input.input_eh2 = 100;
  e.B2EP2_price = c.Bid;
  e.CHP2B2_price = c.Chp2Bid;
  e.CHP3B3_price = 9999;
  e.hourarray_exmarket_price[kHour] = 40;
  e.MarketCriticalExcess[kHour] = c.CriticalExcess;
  e.hourarray_boiler2_heat[kHour] = c.BoilerHeat;
  e.MarketFinalPass = c.FinalPass;
  e.hourarray_inmarket_price_prev[kHour] = c.PreviousInMarket;
  e.hourarray_pp_el[kHour] = c.PowerPlant;
  e.hourarray_chp2_el[kHour] = c.Chp2;
  e.hourarray_eldemand[kHour] = c.PowerPlant + c.Chp2;  // the plants cover the demand
  DispatchElectricBoilerGr2(*m, kHour);
  EXPECT_DOUBLE_EQ(e.hourarray_eh2_heat[kHour], c.Expected) << c.Name;
  EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[kHour], c.BoilerHeat - c.Expected) << c.Name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ElectricBoilerTable,
    ::testing::Values(BoilerCase{"bid below the price", 30, 0, 500, false, 0, 0, 0},
                      BoilerCase{"bid lifts the price by 5", 45, 0, 500, false, 0, 0, 50},
                      BoilerCase{"capacity", 60, 0, 500, false, 0, 0, 100},
                      BoilerCase{"boiler heat left", 45, 0, 30, false, 0, 0, 30},
                      BoilerCase{"critical excess on top", 42, 20, 500, false, 0, 0, 40},
                      // The third pass: where the last pass's price lies above the bid, the line's room
                      // beside the need without the units that held the line above the bid bounds what the
                      // bid asks; it never runs the boiler beyond its bid.
                      BoilerCase{"third pass: room, bid below the price", 30, 20, 500, true, 35, 950, 0},
                      BoilerCase{"third pass: room bounds the bid", 45, 0, 500, true, 50, 980, 20},
                      BoilerCase{"third pass: room beyond the bid", 45, 0, 500, true, 50, 900, 50},
                      BoilerCase{"third pass: no room", 30, 0, 500, true, 35, 1200, 0},
                      BoilerCase{"third pass, bid above the last price", 45, 0, 500, true, 35, 0, 50},
                      // A CHP plant bidding above the boiler held the line as the power plant does; one
                      // bidding below it is supply the boiler may take.
                      BoilerCase{"third pass: dearer CHP at the line", 45, 0, 500, true, 50, 0, 20, 980, 47},
                      BoilerCase{"third pass: cheaper CHP at the line", 45, 0, 500, true, 50, 0, 50, 980,
                                 43}),
    [](const ::testing::TestParamInfo<BoilerCase>& info) { return "Case" + std::to_string(info.index); });

TEST(MarketElectrolyser, RunsOnlyAsFarAsItsHeatReplacesBoilerHeat) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_elt2_el = 100;
  in.input_eff_elt2_th = 0.5;
  in.input_depend_fac = 0;
  e.B2ELT2_price = 50;  // above the price: full capacity
  e.hourarray_exmarket_price[kHour] = 40;
  e.hourarray_boiler2_heat[kHour] = 20;
  DispatchElectrolyserGr2(*m, kHour);
  EXPECT_EQ(e.hourarray_elt2_heat[kHour], 20);
  EXPECT_EQ(e.hourarray_elt2_el[kHour], 40);
  EXPECT_EQ(e.hourarray_boiler2_heat[kHour], 0);

  in.input_eff_elt2_th = 0;  // without heat recovery only price and capacity limit it
  e.hourarray_boiler2_heat[kHour] = 20;
  DispatchElectrolyserGr2(*m, kHour);
  EXPECT_EQ(e.hourarray_elt2_el[kHour], 100);
  EXPECT_EQ(e.hourarray_elt2_heat[kHour], 0);
  EXPECT_EQ(e.hourarray_boiler2_heat[kHour], 20);
}

// A group-2 heat pump of 10 MW (COP 3) bidding 45 into a 50 MWh store, at full capacity wherever the
// price is below its bid.
std::unique_ptr<Model> MakeHeatPumpWithSmallStore() {
  auto m = MakeMarketModel();
  auto& in = m->input;
  in.input_cap_hp2_el = 10;
  in.input_eff_hp2_cop = 3;
  in.input_storage_gr2_cap = 0.05;
  in.input_depend_fac = 0;
  m->engine.B2HP2_price = 45;
  return m;
}

// Demand 60 MW, 40 MW of it solar heat: every hour adds 10 MWh until the storage overflows in hour 6;
// then the pump's production of the dearest earlier hour within reach (hour 3) moves to hour 6.
TEST(MarketHeatPump, StorageOverflowMovesProductionFromADearerHour) {
  auto m = MakeHeatPumpWithSmallStore();
  auto& e = m->engine;
  FillPattern(e.hourarray_exmarket_price, {20, 30, 44, 25, 21, 22});
  e.hourarray_dh_demand_gr2.Fill(60);
  e.hourarray_solar2_heat.Fill(40);
  e.hourarray_boiler2_heat.Fill(20);
  DispatchHeatPumpGr2(*m);
  EXPECT_EQ(e.hourarray_hp2_heat[3], 0);
  EXPECT_EQ(e.hourarray_hp2_el[3], 0);
  EXPECT_EQ(e.hourarray_hp2_heat[6], 30);
  EXPECT_EQ(e.hourarray_storage2_heat[6], 30);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_storage2_heat[h], 0) << h;
    ASSERT_LE(e.hourarray_storage2_heat[h], 50) << h;
    ASSERT_GE(e.hourarray_boiler2_heat[h], 0) << h;
    ASSERT_NEAR(e.hourarray_hp2_el[h] * 3, e.hourarray_hp2_heat[h], 1e-9) << h;
    ASSERT_EQ(e.hourarray_system_price[h], e.hourarray_exmarket_price[h]) << h;
  }
}

// The backward search recomputes every hour it walks over. Hour 2's heat fitted under the boilers', so
// the step never booked it in the store, which still holds 40 MWh from the previous pass; recomputed,
// the store holds nothing there and cannot carry hour 2's production to the overflow in hour 3. The pump
// keeps hour 2 and makes only what fits in hour 3 (moving hour 2 would leave its demand uncovered and its
// store at -30 MWh).
TEST(MarketHeatPump, TheSearchRecomputesTheStoreOfEveryHourItWalksOver) {
  auto m = MakeHeatPumpWithSmallStore();
  auto& e = m->engine;
  e.hourarray_exmarket_price.Fill(20);
  e.hourarray_exmarket_price[2] = 44;
  e.hourarray_exmarket_price[3] = 21;
  e.hourarray_dh_demand_gr2.Fill(30);
  e.hourarray_boiler2_heat.Fill(30);
  e.hourarray_solar2_heat[3] = 30;  // covers hour 3's demand
  e.hourarray_boiler2_heat[3] = 0;
  e.hourarray_storage2_heat[2] = 40;  // as the previous pass left it
  DispatchHeatPumpGr2(*m);
  EXPECT_EQ(e.hourarray_hp2_heat[2], 30);
  EXPECT_EQ(e.hourarray_hp2_heat[3], 10);
  for (int h = 1; h <= 3; ++h) EXPECT_GE(e.hourarray_storage2_heat[h], 0) << h;
}

// The pump runs at its capacity (30 MW of heat) wherever the price is below its bid, but never above its
// share of the hour's demand: half of 40 MW.
TEST(MarketHeatPump, HeldToItsShareOfTheDemand) {
  auto m = MakeHeatPumpWithSmallStore();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_storage_gr2_cap = 0;
  in.input_hp_maxload2 = 0.5;
  e.hourarray_exmarket_price.Fill(20);
  FillPattern(e.hourarray_dh_demand_gr2, {40, 80});
  FillPattern(e.hourarray_boiler2_heat, {40, 80});
  DispatchHeatPumpGr2(*m);
  EXPECT_EQ(e.hourarray_hp2_heat[1], 20);
  EXPECT_DOUBLE_EQ(e.hourarray_hp2_el[1], 20.0 / 3);
  EXPECT_EQ(e.hourarray_boiler2_heat[1], 20);
  EXPECT_EQ(e.hourarray_hp2_heat[2], 30);
  EXPECT_EQ(e.hourarray_hp2_el[2], 10);
}

TEST(MarketChp, WithoutStorageNeverMakesMoreHeatThanTheBoilersLeft) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp2_el = 500;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_depend_fac = 0;
  e.CHP2B2_price = 30;
  e.hourarray_exmarket_price.Fill(40);
  FillPattern(e.hourarray_boiler2_heat, {200, 1000, 0});
  DispatchChpGr2(*m);
  EXPECT_EQ(e.hourarray_chp2_heat[1], 200);
  EXPECT_EQ(e.hourarray_chp2_el[1], 160);
  EXPECT_EQ(e.hourarray_chp2_el[2], 500);
  EXPECT_EQ(e.hourarray_chp2_heat[2], 625);
  EXPECT_EQ(e.hourarray_boiler2_heat[2], 375);
  EXPECT_EQ(e.hourarray_chp2_el[3], 0);
  for (int h = 1; h <= kHoursPerYear; ++h) ASSERT_GE(e.hourarray_boiler2_heat[h], 0) << h;
}

// A thermal capacity entered by hand bounds the plants' heat in every hour: they convert their electricity
// by it (heat = electricity x 300 / 500 here), as the technical regulation does, so at their electric
// capacity they make the heat entered, and below it the electricity of the heat the boilers leave. Entered
// as 0 they can make no heat, and so no electricity. Derived ("Auto"), the efficiencies convert (0.5 / 0.4).
struct EnteredThermalCase {
  const char* Button;
  double Thermal;   // MW heat entered
  double ElHour1;   // MW electricity where the boilers leave 200 MW
  double HeatFull;  // MW heat at the electric capacity (the boilers leave 1000 MW)
};

TEST(MarketChp, AThermalCapacityEnteredByHandBoundsTheHeatOfEveryHour) {
  for (const EnteredThermalCase& c :
       {EnteredThermalCase{"Auto", 300, 160, 625}, EnteredThermalCase{"Manual", 300, 200 * 500.0 / 300, 300},
        EnteredThermalCase{"Manual", 0, 0, 0}}) {
    SCOPED_TRACE(std::string(c.Button) + " " + std::to_string(c.Thermal));
    auto m = MakeMarketModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.Input_chp_thermal_cap_button = c.Button;
    in.input_cap_chp2_el = 500;
    in.input_cap_chp2_thermal = c.Thermal;
    in.input_eff_chp2_el = 0.4;
    in.input_eff_chp2_th = 0.5;
    CalcThermalCapacities(*m);
    in.input_depend_fac = 0;
    e.CHP2B2_price = 30;
    e.hourarray_exmarket_price.Fill(40);
    FillPattern(e.hourarray_boiler2_heat, {200, 1000});
    DispatchChpGr2(*m);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[1], c.ElHour1);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[1], c.HeatFull == 0 ? 0 : 200);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[2], c.HeatFull == 0 ? 0 : 500);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[2], c.HeatFull);
    EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[2], 1000 - c.HeatFull);
  }
}

TEST(MarketChp, Group3StaysWithinThePowerPlantCapacityLeft) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp3_el = 500;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  in.input_cap_pp_el = 1000;
  in.input_depend_fac = 0;
  e.CHP3B3_price = 30;
  e.hourarray_exmarket_price.Fill(40);
  e.hourarray_boiler3_heat.Fill(1000);
  FillPattern(e.hourarray_pp_el, {700, 400, 0});
  e.hourarray_chp3_min_el.Fill(300);
  DispatchChpGr3(*m);
  EXPECT_EQ(e.hourarray_chp3_el[1], 0);
  EXPECT_EQ(e.hourarray_chp3_el[2], 300);
  EXPECT_EQ(e.hourarray_chp3_el[3], 500);
}

// Group 3 with a 100 MWh store, demand 100 MW in hours 2 and 3, CHP3 of 130 MW (heat 1.25 per unit) below
// the price in hour 2 (40) and hour 3 (50), above it elsewhere. Hour 2 makes 162.5 MW and stores 62.5
// MWh. A paired step of the pass has left the plants at 120 MW in hour 3 (150 MW of heat), which with the
// 62.5 MWh already overfills the store; the last 10 MW of electricity would add 12.5 MW. The plants moved
// those 12.5 MW from the cheaper hour 2, which left hour 3's heat beyond the store as before and spilled
// it: heat made in hour 2's place that nobody took. Now they lower hour 3 until the store holds its heat
// and keep hour 2.
TEST(MarketChp, PlantsWhoseHeatAlreadyOverfillsTheStoreMoveNothingIntoIt) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp3_el = 130;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  in.input_cap_pp_el = 1000;
  in.input_storage_gr3_cap = 0.1;  // GWh
  in.input_depend_fac = 0;
  e.CHP3B3_price = 30;
  e.hourarray_exmarket_price.Fill(20);
  e.hourarray_exmarket_price[2] = 40;
  e.hourarray_exmarket_price[3] = 50;
  e.hourarray_dh_demand_gr3[2] = e.hourarray_dh_demand_gr3[3] = 100;
  e.hourarray_boiler3_heat[2] = 100;  // MW the boilers would still make
  e.hourarray_chp3_el[3] = 120;       // MW, from the paired step
  DispatchChpGr3(*m);
  EXPECT_EQ(e.hourarray_chp3_heat[2], 162.5);
  EXPECT_EQ(e.hourarray_storage3_heat[2], 62.5);
  EXPECT_EQ(e.hourarray_chp3_el[3], 110);
  EXPECT_EQ(e.hourarray_chp3_heat[3], 137.5);
  EXPECT_EQ(e.hourarray_storage3_heat[3], 100);
  EXPECT_EQ(e.hourarray_boiler3_heat[3], 0);
}

// A CHP plant cut at the export room that then cannot deliver its heat produces nothing and does not set
// the price of the hour.
TEST(MarketChp, AUnitThatProducesNothingDoesNotSetThePrice) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp2_el = 500;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_depend_fac = 0;
  e.CHP2B2_price = 30;
  e.hourarray_exmarket_price.Fill(40);
  FillPattern(e.hourarray_RES1, {900, 900});
  FillPattern(e.hourarray_boiler2_heat, {0, 1000});
  e.hourarray_inmarket_price.Fill(-33333);
  DispatchChpGr2(*m);
  EXPECT_EQ(e.hourarray_chp2_el[1], 0);
  EXPECT_EQ(e.hourarray_inmarket_price[1], -33333);
  EXPECT_EQ(e.hourarray_chp2_el[2], 100);  // the line takes 100 MW beyond the 900 MW surplus
  EXPECT_EQ(e.hourarray_inmarket_price[2], 30);
}

TEST(MarketChpPairs, WithoutLoweringTheChpNeverGoesDown) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp2_el = 500;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_cap_hp2_el = 100;
  in.input_eff_hp2_cop = 3;
  in.input_depend_fac = 0;
  e.CHP2HP2_price = 50;  // above the price: the pair would rather lower the CHP
  e.hourarray_exmarket_price[kHour] = 40;
  e.hourarray_dh_demand_gr2[kHour] = 400;
  e.hourarray_chp2_el[kHour] = 300;
  e.hourarray_hp2_heat[kHour] = 60;
  DispatchChp2WithHp2(*m, kHour);
  EXPECT_EQ(e.hourarray_chp2_el[kHour], 300);
  EXPECT_EQ(e.hourarray_hp2_heat[kHour], 60);

  e.CHP2HP2_price = 30;  // below: the CHP's heat displaces the heat pump's
  DispatchChp2WithHp2(*m, kHour);
  EXPECT_EQ(e.hourarray_hp2_heat[kHour], 0);
  EXPECT_EQ(e.hourarray_hp2_el[kHour], 0);
  EXPECT_EQ(e.hourarray_chp2_el[kHour], 348);
}

TEST(MarketChpPairs, LoweringHandsTheHeatToThePartnerUpToItsCapacity) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_chp3_el = 500;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  in.input_cap_hp3_el = 100;
  in.input_eff_hp3_cop = 3;
  in.input_depend_fac = 0;
  e.CHP3HP3_price = 50;
  e.hourarray_exmarket_price[kHour] = 40;
  e.hourarray_dh_demand_gr3[kHour] = 400;
  e.hourarray_chp3_el[kHour] = 300;
  DispatchChp3WithHp3(*m, kHour);
  EXPECT_EQ(e.hourarray_hp3_heat[kHour], 300);
  EXPECT_EQ(e.hourarray_hp3_el[kHour], 100);
  EXPECT_EQ(e.hourarray_chp3_el[kHour], 60);
  EXPECT_EQ(e.hourarray_chp3_heat[kHour], 75);

  // Up to its share of the hour's demand too: half of 400 MW.
  in.input_hp_maxload = 0.5;
  e.hourarray_chp3_el[kHour] = 300;
  e.hourarray_hp3_heat[kHour] = 0;
  DispatchChp3WithHp3(*m, kHour);
  EXPECT_EQ(e.hourarray_hp3_heat[kHour], 200);
  EXPECT_EQ(e.hourarray_chp3_el[kHour], 140);
  EXPECT_EQ(e.hourarray_chp3_heat[kHour], 175);
}

TEST(MarketRockbed, StartsHalfFullAndWithoutSteamUseOnlyCharges) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_rock_store_cap = 1;  // GWh
  in.input_cap_rock_steam = 100;
  in.input_rock_steam_output_eff = 0;  // no steam output
  in.share_rock_store = 0.8;
  in.input_depend_fac = 0;
  e.SteamStorage_price_add = 30;
  FillPattern(e.hourarray_exmarket_price, {20, 40});
  e.hourarray_pp_el.Fill(500);
  DispatchRockbedStorage(*m);  // no charging capacity: the content stays where it started
  EXPECT_EQ(MinOfHours(e.hourarray_rock_storage), 500);
  EXPECT_EQ(MaxOfHours(e.hourarray_rock_storage), 500);

  in.input_cap_rock_el = 100;
  DispatchRockbedStorage(*m);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(e.hourarray_rock_out_steam1[h], 0) << h;
    ASSERT_LE(e.hourarray_rock_storage[h], 1000) << h;
    if (h > 1) {
      ASSERT_GE(e.hourarray_rock_storage[h], e.hourarray_rock_storage[h - 1]) << h;
    }
    if (e.hourarray_rock_in_el[h] > 0) {
      ASSERT_EQ(e.hourarray_exmarket_price[h], 20) << h;
    }
  }
  EXPECT_EQ(e.stat_rock_storage[15], 1000);  // full from the start of the second sweep
}

TEST(MarketHeatStorage, YearWrapsAroundAndHour8784StartsFromAtMostTheCapacity) {
  auto m = MakeMarketModel();
  auto& e = m->engine;
  m->input.input_storage_gr2_cap = 10;  // 10,000 MWh
  e.hourarray_storage2_heat[kHoursPerYear] = 500;
  e.hourarray_dh_demand_gr2[1] = 100;
  e.hourarray_solar2_heat[1] = 30;
  UpdateHeatStorageGr2(*m, 1);
  EXPECT_EQ(e.hourarray_storage2_heat[1], 430);
  e.hourarray_storage2_heat[kHoursPerYear - 1] = 12000;
  UpdateHeatStorageGr2(*m, kHoursPerYear);
  EXPECT_EQ(e.hourarray_storage2_heat[kHoursPerYear], 10000);
}

}  // namespace
}  // namespace zv
