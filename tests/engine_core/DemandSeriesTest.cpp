// Demand series: the annual-amount rule, electricity demand, fixed exchange, district heating with
// cooling, fixed boilers, desalination with its stores, and the flexible demands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CoreFixture.h"
#include "engine/RunDriver.h"
#include "engine/core/AnnualAmount.h"

namespace zv {
namespace {

TEST(DemandSeries, AnnualAmountRule) {
  struct Case {
    const char* what;
    double amount;
    std::function<double(int)> profile;
    double annual;  // TWh of the result
  } cases[] = {
      {"a profile is scaled to the annual amount", 20, [](int h) { return 1.0 + h % 24; }, 20},
      {"a profile summing to 0 is multiplied by the amount", 3, [](int h) { return h % 2 ? 1.0 : -1.0; }, 0},
      {"an all-zero profile gives 0", 20, [](int) { return 0.0; }, 0},
      {"an amount of 0 gives 0", 0, [](int h) { return 1.0 + h % 24; }, 0},
  };
  for (const auto& c : cases) {
    THourlySeries d, out;
    for (int h = 1; h <= kHoursPerYear; ++h) d[h] = c.profile(h);
    SpreadAnnualAmount(c.amount, d, out);
    EXPECT_NEAR(AnnualSumTWh(out), c.annual, 1e-12) << c.what;
    if (AnnualSumTWh(d) == 0) {
      EXPECT_EQ(out[1], c.amount * d[1]) << c.what;
    }
  }
}

TEST(DemandSeries, FixedExchangeOfAProfileSummingToZeroIsUsedInMegawatts) {
  test::CoreFixture f;
  f.WriteProfile("exchange.txt", [](int h) { return h % 2 ? 100.0 : -100.0; });
  f.in().Filnavn_AddExport = "exchange.txt";
  f.in().input_AddExport_TWh = 5;
  CalcFixedExport(f.m());
  EXPECT_EQ(f.e().hourarray_fixed_exp_imp[1], 100);
  EXPECT_EQ(f.e().hourarray_fixed_exp_imp[2], -100);
  f.in().input_AddExport_TWh = 0;
  CalcFixedExport(f.m());
  EXPECT_EQ(MaxOfHours(f.e().hourarray_fixed_exp_imp), 0);
  EXPECT_EQ(MinOfHours(f.e().hourarray_fixed_exp_imp), 0);
}

TEST(DemandSeries, NegativeElectricityDemandIsZeroAndWarned) {
  test::CoreFixture f;
  // More electric heating (TWh/year, taken out of the demand) than the demand of some hours.
  f.in().Input_El_demand_elec_heating_share = 15;
  f.in().Input_Cooling_el_demand = -1;  // a negative cooling series is clipped without a warning
  RefreshDerivedValues(f.m());
  CalcElectricityDemand(f.m());
  EXPECT_TRUE(f.e().WarnNegativeElDemand);
  EXPECT_EQ(MinOfHours(f.e().hourarray_eldemand), 0);
  EXPECT_GT(MaxOfHours(f.e().hourarray_eldemand), 0);
  EXPECT_EQ(MinOfHours(f.e().hourarray_eldemand_cooling), 0);

  f.in().Input_El_demand_elec_heating_share = 1;
  f.in().Input_Cooling_el_demand = 0;
  CalcElectricityDemand(f.m());
  EXPECT_FALSE(f.e().WarnNegativeElDemand);
  EXPECT_NEAR(f.e().stat_eldemand[16], 19, 1e-9);
}

TEST(DemandSeries, CoolingSupplyAndDistrictHeating) {
  test::CoreFixture f;
  auto& in = f.in();
  in.Input_Cooling_DHgr1_Heatdemand = 1;
  in.Input_Cooling_DHgr2_Heatdemand = 2;
  in.Input_Cooling_DHgr3_Heatdemand = 0.5;
  in.Input_Cooling_DHgr3_eff = 0;  // no division: the heat equals the cooling it supplies
  in.input_Cooling_gr2_network_loss = 0.1;
  in.input_Cooling_Chillers_demand = 1;
  in.Input_NaturalCooling_DHgr1 = 0.4;
  in.Input_NaturalCooling_DHgr2 = 5;  // more than the demand in many hours: limited to it
  in.input_NaturalCooling_Chillers = 0.2;
  in.input_FixedBoiler2 = 50;
  in.input_FixedBoiler3 = 100;
  RefreshDerivedValues(f.m());
  CalcDistrictHeatingDemand(f.m());
  const auto& e = f.e();
  struct Group {
    const THourlySeries& demand;
    const THourlySeries& natural;
    const THourlySeries& supply;
    double efficiency;
  } groups[] = {
      {e.hourarray_cooling_demand_gr1, e.hourarray_natural_cooling_gr1, e.hourarray_cooling_heat_dhgr1, 0.6},
      {e.hourarray_cooling_demand_gr2, e.hourarray_natural_cooling_gr2, e.hourarray_cooling_heat_dhgr2, 0.6},
      {e.hourarray_cooling_demand_gr3, e.hourarray_natural_cooling_gr3, e.hourarray_cooling_heat_dhgr3, 1},
      {e.hourarray_cooling_demand_chillers, e.hourarray_natural_cooling_chillers,
       e.hourarray_cooling_chillers_el, 2},
  };
  for (int h = 1; h <= kHoursPerYear; ++h) {
    double natural = 0;
    for (const auto& g : groups) {
      ASSERT_GE(g.demand[h], 0);
      ASSERT_LE(g.natural[h], g.demand[h]);
      ASSERT_NEAR(g.supply[h], (g.demand[h] - g.natural[h]) / g.efficiency, 1e-9);
      natural += g.natural[h];
    }
    ASSERT_NEAR(e.hourarray_cooling_supply_extra[h], natural, 1e-9);
  }
  // The network loss of group 2 is spread with its own profile and added back: 2 TWh of demand.
  EXPECT_NEAR(e.stat_cooling_demand_gr2[16], 2, 1e-9);
  // District heating: the annual inputs plus the heat of absorption cooling.
  EXPECT_NEAR(e.stat_dh_demand_gr2[16], in.input_dh_ann_gr2 + e.stat_cooling_heat_dhgr2[16], 1e-9);

  const auto demand3 = std::make_unique<THourlySeries>(e.hourarray_dh_demand_gr3);
  CalcFixedBoilerShares(f.m());
  const double annual2 = e.stat_dh_demand_gr2[16];
  EXPECT_NEAR(e.hourarray_fixed_boiler2_heat[4000], annual2 * 0.5 * 1000000 / kHoursPerYear, 1e-9);
  // A share of 100: the boilers cover the whole demand of every hour, peaks included, not only a flat
  // share of the annual demand that would leave the peaks to the other units.
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_dh_demand_gr2[h], 0);
    ASSERT_EQ(e.hourarray_dh_demand_gr3[h], 0);
  }
  EXPECT_TRUE(e.hourarray_fixed_boiler3_heat == *demand3);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_fixed_boiler3_heat), e.stat_dh_demand_gr3[16], 1e-9);

  // Far above 100 it is the same.
  in.input_FixedBoiler3 = 1000;
  f.e().hourarray_dh_demand_gr3 = *demand3;
  CalcFixedBoilerShares(f.m());
  EXPECT_TRUE(e.hourarray_fixed_boiler3_heat == *demand3);
}

TEST(DemandSeries, DesalinationWithoutStorageFollowsTheDemand) {
  test::CoreFixture f;
  f.WriteProfile("water.txt", [](int h) { return 1.0 + (h % 24 == 12 ? 2 : 0); });
  f.in().Filnavn_Freshwater = "water.txt";
  f.in().FreshWaterDemand = 0.3;
  CalcDesalinationDemand(f.m());
  const auto& e = f.e();
  EXPECT_EQ(e.hourarray_desal_water, e.hourarray_freshwater_demand);
  EXPECT_EQ(e.DesalinationMinCap, MaxOfHours(e.hourarray_freshwater_demand));
  EXPECT_NEAR(e.FreshWaterStorageDifference, 0, 1e-6);
}

TEST(DemandSeries, DesalinationWithStorageFindsASmallerPlant) {
  test::CoreFixture f;
  f.WriteProfile("water.txt", [](int h) { return 1.0 + (h % 24 == 12 ? 2 : 0); });
  f.in().Filnavn_Freshwater = "water.txt";
  f.in().FreshWaterDemand = 0.3;
  f.in().input_FreshWaterStorageCapacity = 10;
  CalcDesalinationDemand(f.m());
  CalcFreshWaterStorage(f.m());
  const auto& e = f.e();
  const double peak = MaxOfHours(e.hourarray_freshwater_demand);
  EXPECT_LT(e.DesalinationMinCap, peak);
  EXPECT_GE(e.DesalinationMinCap, AverageOfHours(e.hourarray_freshwater_demand));
  EXPECT_GE(AnnualSumTWh(e.hourarray_desal_water), f.in().FreshWaterDemand * (1 - 1e-12));
  // The least content backwards from the year's end: element h-1 = max(0, element h + demand[h] - K).
  const double K = std::max(f.in().input_DesalinationPlantCapacity, e.DesalinationMinCap);
  for (int h = kHoursPerYear; h >= kHoursPerYear - 100; --h)
    ASSERT_DOUBLE_EQ(
        e.hourarray_freshwater_min_storage[h - 1],
        std::max(0.0, e.hourarray_freshwater_min_storage[h] + e.hourarray_freshwater_demand[h] - K));
}

void SetDesalination(test::CoreFixture& f) {
  f.WriteProfile("water.txt", [](int h) { return 1.0 + (h % 24 == 12 ? 2 : 0); });
  f.in().Filnavn_Freshwater = "water.txt";
  f.in().FreshWaterDemand = 0.3;
  f.in().input_FreshWaterStorageCapacity = 10;
  f.in().input_BrineStorageCapacity = 5;
  // A turbine (MW) that can take more brine than the plant gives, so that the brine store has room for
  // the pump.
  f.in().input_DesalinationTurbineCapacity = 50;
  f.in().input_DesalinationPumpCapacity = 20;
}

TEST(DemandSeries, FlexibleDesalinationKeepsItsUnitsWithoutExcessOrPowerPlantsAboveMinimum) {
  test::CoreFixture f;
  SetDesalination(f);
  f.in().input_max_imp_exp = 1e12;    // no critical excess
  f.in().input_pp_cap_minimum = 1e6;  // power plants at their minimum in every hour
  f.in().input_cap_pp_el = 2e6;
  RunSimulation(f.m());
  CalcDesalinationDemand(f.m());
  const THourlySeries plant = f.e().hourarray_desal_plant_el;
  const THourlySeries turbine = f.e().hourarray_brine_turbine_el;
  f.e().hourarray_brine_pump_el.Fill(0);
  f.in().input_max_imp_exp = 1e12;
  f.in().input_pp_cap_minimum = 1e6;
  f.in().input_cap_pp_el = 2e6;
  RegulateDesalination(f.m());
  const auto& e = f.e();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(e.hourarray_brine_turbine_el[h], turbine[h]) << h;
    ASSERT_GE(e.hourarray_desal_plant_el[h], plant[h]) << h;  // raised only where the store ran dry
    ASSERT_EQ(e.hourarray_brine_pump_el[h], 0) << h;
    ASSERT_GE(e.hourarray_freshwater_storage[h], 0) << h;
    ASSERT_LE(e.hourarray_freshwater_storage[h], 10000) << h;
  }
}

// A plant running far below its capacity, a small brine store and a turbine far smaller than the brine
// could drive: in every regulation the turbine keeps within its MW, and the year's records of plant,
// turbine, salt water and brine are those of their hours (the market reports the step's own series).
TEST(DemandSeries, BrineTurbineKeepsItsSizeAndTheYearsRecordsAreItsHoursInEveryRegulation) {
  for (const char* price : {"No", "Yes", "New"}) {
    test::CoreFixture f;
    auto& in = f.in();
    in.Input_Button_Price = price;
    in.input_regulation = 1;
    in.input_RES1_capacity = 6000;  // MW
    in.FreshWaterDemand = 0.5;      // TWh/year
    in.input_FreshWaterStorageCapacity = 0.5;
    in.input_FreshWaterPumpCapacity = 10;
    in.input_DesalinationPlantCapacity = 120;
    in.input_DesalinationTurbineCapacity = 5;  // MW
    in.input_DesalinationPumpCapacity = 5;
    in.input_BrineStorageCapacity = 0.5;
    RunSimulation(f.m());
    const auto& e = f.e();
    EXPECT_LE(MaxOfHours(e.hourarray_brine_turbine_el), 5) << price;
    EXPECT_GT(AnnualSumTWh(e.hourarray_brine_turbine_el), 0) << price;
    for (auto [series, record] :
         {std::pair{&e.hourarray_desal_plant_el, &e.stat_desal_plant_el},
          std::pair{&e.hourarray_brine_turbine_el, &e.stat_brine_turbine_el},
          std::pair{&e.hourarray_saltwater_demand, &e.stat_saltwater_demand},
          std::pair{&e.hourarray_brine_prod, &e.stat_brine_prod}}) {
      EXPECT_NEAR((*record)[16], AnnualSumTWh(*series), 1e-12) << price;
      EXPECT_NEAR((*record)[14], MaxOfHours(*series), 1e-9) << price;
    }
    EXPECT_GT(e.stat_desal_plant_el[16], 3) << price;  // 7 MWh per 1000 m3 of 0.5 TWh/year
  }
}

TEST(DemandSeries, FlexibleDesalinationTakesCriticalExcess) {
  test::CoreFixture f;
  SetDesalination(f);
  f.in().input_RES1_capacity = 8000;
  f.in().input_max_imp_exp = 300;
  RunSimulation(f.m());
  DispatchPowerPlants(f.m());
  CalcExchangeAndExcess(f.m());
  const double excessBefore = f.e().stat_KEOL[16];
  ASSERT_GT(excessBefore, 0);
  RegulateDesalination(f.m());
  EXPECT_LT(AnnualSumTWh(f.e().hourarray_KEOL), excessBefore);
  EXPECT_GT(f.e().stat_brine_pump_el[16], 0);
}

// Energy placed per period by a flexible demand, and the bounds of the greedy placement.
void ExpectPlacement(const THourlySeries& q, double annual, double limit, int periods, int hours,
                     int lastHours, double periodsPerYear, double lastPeriodsPerYear) {
  const double fine = limit / 5000;
  for (int p = 0; p < periods; ++p) {
    const bool last = p == periods - 1;
    const int first = p * hours + 1;
    const int count = last ? lastHours : hours;
    const double energy = annual * 1000000 / (last ? lastPeriodsPerYear : periodsPerYear);
    const double placed = SumOfHourRange(q, first, first + count - 1);
    ASSERT_GE(placed, energy - 1e-9) << "period " << p;
    ASSERT_LE(placed, energy + fine + 1e-9) << "period " << p;
  }
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(q[h], 0);
    ASSERT_LE(q[h], limit + limit / 100 + 1e-9) << h;
  }
}

TEST(DemandSeries, FlexibleDemandsStayInTheirPeriodsAndUnderTheirMaximum) {
  test::CoreFixture f;
  auto& in = f.in();
  in.input_flexible_day_TWh = 2;
  in.input_flexible_day_max = 600;
  in.input_flexible_week_TWh = 1.5;
  in.input_flexible_week_max = 400;
  in.input_flexible_4weeks_TWh = 1;
  in.input_flexible_4weeks_max = 300;
  // A sawtooth surplus over the day and over the week.
  for (int h = 1; h <= kHoursPerYear; ++h)
    f.e().hourarray_el_net_surplus[h] = 50.0 * (h % 24) + 7.0 * (h % 168);
  CalcFlexibleAndTransportDemand(f.m());
  const auto& e = f.e();
  ExpectPlacement(e.hourarray_flexible_day, 2, 600, 366, 24, 24, 366, 366);
  ExpectPlacement(e.hourarray_flexible_week, 1.5, 400, 52, 168, 216, 366.0 / 7, 366.0 / 9);
  ExpectPlacement(e.hourarray_flexible_4weeks, 1, 300, 13, 672, 720, 366.0 / 28, 366.0 / 30);
  // The day's demand goes to the hours of largest surplus: the hour before midnight before the first.
  EXPECT_GT(e.hourarray_flexible_day[23], e.hourarray_flexible_day[1]);
  for (int h = 1; h <= kHoursPerYear; ++h)
    ASSERT_DOUBLE_EQ(e.hourarray_flexible_el[h], e.hourarray_transport[h] + e.hourarray_flexible_day[h] +
                                                     e.hourarray_flexible_week[h] +
                                                     e.hourarray_flexible_4weeks[h]);
}

TEST(DemandSeries, FlexibleDemandPrefersTheEarliestHourOnTies) {
  test::CoreFixture f;
  // About one coarse step (5 MWh) a day: after the take-back the fine steps go round the hours of a day
  // from the earliest.
  f.in().input_flexible_day_TWh = 0.00183;
  f.in().input_flexible_day_max = 500;
  f.e().hourarray_el_net_surplus.Fill(0);
  CalcFlexibleAndTransportDemand(f.m());
  const auto& q = f.e().hourarray_flexible_day;
  for (int day = 0; day < 366; ++day)
    for (int h = day * 24 + 2; h <= day * 24 + 24; ++h) {
      ASSERT_LE(q[h], q[h - 1]) << h;  // never more than an earlier hour of the same day
      ASSERT_LE(q[day * 24 + 1] - q[h], 500.0 / 5000 + 1e-9) << h;
    }
}

TEST(DemandSeries, FlexibleDemandWithoutAQualifyingHourStaysInItsPeriod) {
  test::CoreFixture f;
  f.in().input_flexible_day_TWh = 1;
  f.in().input_flexible_day_max = 300;
  f.e().hourarray_el_net_surplus.Fill(-200000);  // no hour beats the search's floor
  f.e().hourarray_el_net_surplus[30] = -150000;
  CalcFlexibleAndTransportDemand(f.m());
  ExpectPlacement(f.e().hourarray_flexible_day, 1, 300, 366, 24, 24, 366, 366);
  EXPECT_NEAR(f.e().hourarray_flexible_day[30], 300, 300.0 / 100);  // the least negative hour first
}

TEST(DemandSeries, FlexibleDemandAboveItsMaximumIsFlat) {
  test::CoreFixture f;
  f.in().input_flexible_week_TWh = 8.784;  // 1000 MW on average
  f.in().input_flexible_week_max = 600;
  CalcFlexibleAndTransportDemand(f.m());
  EXPECT_EQ(MinOfHours(f.e().hourarray_flexible_week), 1000);
  EXPECT_EQ(MaxOfHours(f.e().hourarray_flexible_week), 1000);
  f.in().input_flexible_week_TWh = -1;
  CalcFlexibleAndTransportDemand(f.m());
  EXPECT_EQ(MaxOfHours(f.e().hourarray_flexible_week), 0);
}

TEST(DemandSeries, VehicleToGridConnection) {
  test::CoreFixture f;
  auto& in = f.in();
  in.input_transport_TWh_V2G = 1;
  in.input_V2G_Cap_Charge = 1000;
  in.input_V2G_Cap_Inv = 800;
  CalcV2GTransportDemand(f.m());
  const auto& e = f.e();
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_v2g_charge), 1, 1e-9);
  const double peak = MaxOfHours(e.hourarray_transport_v2g);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double connected = 0.8 + 0.2 * (1 - e.hourarray_transport_v2g[h] / peak);
    ASSERT_NEAR(e.hourarray_v2g_charge_cap[h], 1000 * 0.7 * connected, 1e-9);
    ASSERT_NEAR(e.hourarray_v2g_discharge_cap[h], 800 * 0.7 * connected, 1e-9);
  }
  // A fleet whose profile never drives is always connected; no profile is read without a demand.
  f.WriteProfile("parked.txt", [](int) { return 0.0; });
  in.Filnavn_transport_V2G = "parked.txt";
  CalcV2GTransportDemand(f.m());
  EXPECT_EQ(MinOfHours(e.hourarray_v2g_charge_cap), 700);
  in.input_transport_TWh_V2G = 0;
  in.Filnavn_transport_V2G = "no such file.txt";
  EXPECT_NO_THROW(CalcV2GTransportDemand(f.m()));
}

}  // namespace
}  // namespace zv
