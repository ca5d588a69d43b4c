// District-heating production: merit order per hour, CHP3 minimum, triple tariff, price dispatch of
// heat pumps and electric boilers, thermal capacities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>

#include "HeatFuelFixture.h"

namespace zv {
namespace {

double Clip(double x) {
  return std::max(0.0, x);
}

class DistrictHeatingTest : public ::testing::Test {
 protected:
  std::unique_ptr<Model> model = test::MakeTestModel();
  Model& m = *model;
  InputDataSet& in = m.input;
  EngineState& e = m.engine;

  // Demand, solar heat and fixed supply of all three groups, with hours where solar and fixed
  // supply exceed the demand.
  void SetGroupSeries() {
    for (auto* d : {&e.hourarray_dh_demand_gr1, &e.hourarray_dh_demand_gr2, &e.hourarray_dh_demand_gr3})
      test::FillHours(*d, [](long h) { return 20.0 + (h % 24) * 10 + (h % 7); });
    for (auto* s : {&e.hourarray_solar1_heat, &e.hourarray_solar2_heat, &e.hourarray_solar3_heat})
      test::FillHours(*s, [](long h) { return (h % 24 >= 10 && h % 24 <= 14) ? 150.0 : 0.0; });
    for (auto* f :
         {&e.hourarray_cshp_heat_gr1, &e.hourarray_fixed_dh_supply_gr2, &e.hourarray_fixed_dh_supply_gr3})
      test::FillHours(*f, [](long h) { return 15.0 * (h % 3); });
  }
  void SetUnits() {
    in.Input_chp_thermal_cap_button = "Auto";
    in.input_cap_chp2_el = 50;
    in.input_eff_chp2_el = 0.4;
    in.input_eff_chp2_th = 0.5;  // 62.5 MW heat
    in.input_cap_chp3_el = 40;
    in.input_eff_chp3_el = 0.4;
    in.input_eff_chp3_th = 0.6;  // 60 MW heat
    in.input_chpgr3_cap_minimum = 8;
    in.input_cap_hp2_el = 10;
    in.input_eff_hp2_cop = 3;
    in.input_hp_maxload2 = 0.5;
    in.input_cap_hp3_el = 20;
    in.input_eff_hp3_cop = 2.5;
    in.input_hp_maxload = 0.3;
    in.input_cap_boiler2_th = 70;
    in.input_cap_boiler3_th = 60;
  }
  // Prices seen through the exchange adjustment: with a bottleneck factor of 0 the system price is the
  // external price.
  void SetPrice(double price) {
    in.input_import_bottleneck_addprice_factor = 0;
    e.hourarray_exmarket_price.Fill(price);
    e.hourarray_system_price.Fill(price);
  }
};

TEST_F(DistrictHeatingTest, Group1BoilersCoverTheRestAndNeverGoNegative) {
  SetGroupSeries();
  CalcDHGroup1Boilers(m);
  int zeroHours = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double rest =
        e.hourarray_dh_demand_gr1[h] - e.hourarray_solar1_heat[h] - e.hourarray_cshp_heat_gr1[h];
    ASSERT_EQ(e.hourarray_boiler1_heat[h], Clip(rest)) << h;
    if (rest < 0) ++zeroHours;
  }
  EXPECT_GT(zeroHours, 0);
  EXPECT_DOUBLE_EQ(e.stat_boiler1_heat[16], AnnualSumTWh(e.hourarray_boiler1_heat));
}

TEST_F(DistrictHeatingTest, Groups2And3FollowTheMeritOrderWithinCapacities) {
  SetGroupSeries();
  SetUnits();
  CalcThermalCapacities(m);
  CalcChp2InitialProduction(m);
  CalcChp3InitialProduction(m);
  CalcHp2InitialProduction(m);
  CalcHp3InitialProduction(m);
  CalcBoilerGroup2(m);
  CalcBoilerGroup3(m);
  const double minimumHeat3 = 8 * 60.0 / 40;  // heat of the CHP3 minimum, MW
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double rest2 =
        Clip(e.hourarray_dh_demand_gr2[h] - e.hourarray_solar2_heat[h] - e.hourarray_fixed_dh_supply_gr2[h]);
    const double rest3 =
        Clip(e.hourarray_dh_demand_gr3[h] - e.hourarray_solar3_heat[h] - e.hourarray_fixed_dh_supply_gr3[h]);
    ASSERT_EQ(e.hourarray_chp2_heat[h], std::min(rest2, 62.5)) << h;
    ASSERT_EQ(e.hourarray_chp3_heat[h], std::min(std::max(rest3, minimumHeat3), 60.0)) << h;
    ASSERT_LE(e.hourarray_hp2_heat[h], std::min(30.0, 0.5 * e.hourarray_dh_demand_gr2[h]));
    ASSERT_LE(e.hourarray_hp3_heat[h], std::min(50.0, 0.3 * e.hourarray_dh_demand_gr3[h]));
    ASSERT_LE(e.hourarray_boiler2_heat[h], 70.0);
    ASSERT_LE(e.hourarray_boiler3_heat[h], 60.0);
    const double uncovered2 =
        rest2 - e.hourarray_chp2_heat[h] - e.hourarray_hp2_heat[h] - e.hourarray_boiler2_heat[h];
    ASSERT_GE(uncovered2, -1e-9) << h;
    // Group 3 covers at least its rest; only the CHP minimum may exceed it.
    const double production3 =
        e.hourarray_chp3_heat[h] + e.hourarray_hp3_heat[h] + e.hourarray_boiler3_heat[h];
    ASSERT_LE(production3, std::max(rest3, minimumHeat3) + 1e-9) << h;
    ASSERT_GE(e.hourarray_hp2_heat[h], 0);
    ASSERT_GE(e.hourarray_boiler3_heat[h], 0);
  }
  EXPECT_DOUBLE_EQ(e.stat_hp2_heat[16], AnnualSumTWh(e.hourarray_hp2_heat));
  EXPECT_DOUBLE_EQ(e.stat_boiler3_heat[16], AnnualSumTWh(e.hourarray_boiler3_heat));
}

TEST_F(DistrictHeatingTest, Chp3MinimumAboveTheRestLeavesNothingToHeatPumpsAndBoilers) {
  SetUnits();
  in.input_chpgr3_cap_minimum = 20;  // 30 MW heat
  e.hourarray_dh_demand_gr3.Fill(25);
  e.hourarray_solar3_heat.Fill(0);
  e.hourarray_fixed_dh_supply_gr3.Fill(5);  // rest 20 MW
  CalcThermalCapacities(m);
  CalcChp3InitialProduction(m);
  CalcHp3InitialProduction(m);
  CalcBoilerGroup3(m);
  EXPECT_EQ(e.hourarray_chp3_heat[100], 30);
  EXPECT_EQ(e.hourarray_hp3_heat[100], 0);
  EXPECT_EQ(e.hourarray_boiler3_heat[100], 0);

  in.input_chpgr3_cap_minimum = 40;  // 60 MW heat, capped at the thermal capacity 60
  in.input_cap_chp3_el = 30;         // thermal capacity 45
  CalcThermalCapacities(m);
  CalcChp3InitialProduction(m);
  EXPECT_EQ(e.hourarray_chp3_heat[100], 45);
}

TEST_F(DistrictHeatingTest, ThermalCapacities) {
  struct Case {
    const char* button;
    double capEl, effEl, effTh, entered, expected;
  };
  for (const Case c : {Case{"Auto", 100, 0.4, 0.5, 7, 125}, Case{"Manual", 100, 0.4, 0.5, 7, 7},
                       Case{"Auto", 100, 0, 0.5, 7, 0}, Case{"Manual", 100, 0, 0.5, 7, 0}}) {
    in.Input_chp_thermal_cap_button = c.button;
    in.input_cap_chp2_el = c.capEl;
    in.input_eff_chp2_el = c.effEl;
    in.input_eff_chp2_th = c.effTh;
    in.input_cap_chp2_thermal = c.entered;
    in.input_cap_hp2_el = 10;
    in.input_eff_hp2_cop = 3.5;
    in.input_cap_elt3_el = 20;
    in.input_eff_elt3_th = 0.1;
    in.input_eff_elt3_fuel = c.effEl;  // an electrolyser without fuel output has no heat capacity
    CalcThermalCapacities(m);
    EXPECT_EQ(m.derived.ThermalCapChp2, c.expected) << c.button << " " << c.effEl;
    EXPECT_EQ(m.derived.ThermalCapHp2, 35);
    EXPECT_DOUBLE_EQ(m.derived.ThermalCapElt3, c.effEl != 0 ? 2 : 0);
  }
}

TEST_F(DistrictHeatingTest, NoChpWithoutElectricEfficiency) {
  SetGroupSeries();
  SetUnits();
  in.input_eff_chp2_el = 0;
  CalcThermalCapacities(m);
  CalcChp2InitialProduction(m);
  CalcChpAndHeatPumpElectricity(m);
  EXPECT_EQ(m.derived.ThermalCapChp2, 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_chp2_heat), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_chp2_el), 0);
}

// The triple tariff lays each week's CHP2 electricity into low, high and peak hours.
class TripleTariffTest : public DistrictHeatingTest {
 protected:
  static constexpr double C = 100;  // MW
  void Run(double weeklyEnergyInCapacityHours) {
    in.input_regulation = 4;
    in.input_cap_chp2_el = C;
    m.derived.ThermalCapChp2 = 125;  // electricity = 0.8 x heat
    const double hourlyEl = weeklyEnergyInCapacityHours * C / 168;
    e.hourarray_chp2_heat.Fill(hourlyEl / 0.8);
    CalcChpAndHeatPumpElectricity(m);
  }
  // How many hours of the week lie at each of the given levels (within 1e-6 MW); -1 counts the rest.
  std::map<double, int> LevelCounts(int week, std::initializer_list<double> levels) {
    std::map<double, int> counts;
    const int s = (week - 1) * 168 + 1;
    for (int h = s; h < s + 168; ++h) {
      double key = -1;
      for (double level : levels)
        if (std::abs(e.hourarray_chp2_el[h] - level) < 1e-6) key = level;
      ++counts[key];
    }
    return counts;
  }
  double WeekSum(int week) { return SumOfHourRange(e.hourarray_chp2_el, (week - 1) * 168 + 1, week * 168); }
};

TEST_F(TripleTariffTest, KeepsEveryWeeksEnergyAndCountsPeakHighAndLowHours) {
  Run(50);                                      // 50 hours at full capacity per week
  const double high13 = C * 20 * C / (45 * C);  // winter: 30 peak hours take 30 C, 20 C left for 45 hours
  const double high14 = C * 30 * C / (55 * C);  // summer: 20 peak hours take 20 C, 30 C left for 55 hours
  for (int w = 1; w <= 52; ++w) ASSERT_NEAR(WeekSum(w), 50 * C, 1e-6) << w;
  const std::map<double, int> winter{{0.0, 93}, {high13, 45}, {C, 30}};
  const std::map<double, int> summer{{0.0, 93}, {high14, 55}, {C, 20}};
  EXPECT_EQ(LevelCounts(13, {0, high13, C}), winter);
  EXPECT_EQ(LevelCounts(14, {0, high14, C}), summer);
  EXPECT_EQ(LevelCounts(39, {0, high14, C}), summer);
  EXPECT_EQ(LevelCounts(40, {0, high13, C}), winter);
  EXPECT_EQ(LevelCounts(52, {0, high13, C}), winter);
  EXPECT_DOUBLE_EQ(e.stat_chp_el[16], AnnualSumTWh(e.hourarray_chp_el));
}

TEST_F(TripleTariffTest, PlacesTheLevelsOnClockHoursOfDaysThreeToSeven) {
  Run(120);         // low hours get something too
  const int s = 1;  // week 1, a winter week
  const int day3 = s + 48;
  auto at = [&](int dayStart, int hourOfDay) { return e.hourarray_chp2_el[dayStart + hourOfDay - 1]; };
  const double low = at(s, 1);
  EXPECT_GT(low, 0);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(at(s + 24, k), low) << "day 2 hour " << k;
  EXPECT_EQ(at(day3, 6), low);
  EXPECT_EQ(at(day3, 7), C);  // high level; all of it at capacity with 120 C per week
  EXPECT_EQ(at(day3, 9), C);
  EXPECT_EQ(at(day3, 18), C);
  EXPECT_EQ(at(day3, 21), C);
  EXPECT_EQ(at(day3, 22), low);
  EXPECT_NEAR(low, 45 * C / 93, 1e-9);
}

TEST_F(TripleTariffTest, SummerWeekWithTwentyCapacityHoursRunsOnlyThePeak) {
  Run(20);
  EXPECT_EQ(LevelCounts(20, {0, C}), (std::map<double, int>{{0.0, 148}, {C, 20}}));
}

TEST_F(TripleTariffTest, HoursAfterWeek52KeepTheirElectricityFromHeat) {
  Run(50);
  for (long h = 8737; h <= kHoursPerYear; ++h) ASSERT_NEAR(e.hourarray_chp2_el[h], 50 * C / 168, 1e-9);
}

TEST_F(TripleTariffTest, OnlyStrategyFourReshapes) {
  in.input_regulation = 1;
  in.input_cap_chp2_el = C;
  m.derived.ThermalCapChp2 = 125;
  e.hourarray_chp2_heat.Fill(50);
  CalcChpAndHeatPumpElectricity(m);
  EXPECT_EQ(MinOfHours(e.hourarray_chp2_el), 40);
  EXPECT_EQ(MaxOfHours(e.hourarray_chp2_el), 40);
}

TEST_F(DistrictHeatingTest, ElectricitySurplusBeforeFlexibleDemand) {
  in.input_cap_hp2_el = 10;
  m.derived.ThermalCapHp2 = 30;
  e.hourarray_hp2_heat.Fill(15);  // 5 MW electricity
  e.hourarray_RES1.Fill(100);
  e.hourarray_eldemand.Fill(60);
  e.hourarray_nuclear_geo_el.Fill(7);
  CalcChpAndHeatPumpElectricity(m);
  EXPECT_DOUBLE_EQ(e.hourarray_hp_el[1], 5);
  EXPECT_DOUBLE_EQ(e.hourarray_el_net_surplus[1], 100 - 5 - 60 + 7);
}

// Heat pumps taking over the fixed-boiler share in cheap hours.
struct HeatPumpPriceCase {
  double price, threshold, maxLoad, expectedTaken;
};

class HeatPumpPriceDispatchTest : public DistrictHeatingTest,
                                  public ::testing::WithParamInterface<HeatPumpPriceCase> {};

TEST_P(HeatPumpPriceDispatchTest, TakesFixedBoilerHeatInCheapHours) {
  const auto c = GetParam();
  SetPrice(c.price);
  e.Hp2RegulationPrice = c.threshold;
  e.Hp3RegulationPrice = c.threshold;
  in.input_eff_hp2_cop = 3;
  in.input_hp_maxload2 = c.maxLoad;
  m.derived.ThermalCapHp2 = 30;
  e.hourarray_hp2_heat.Fill(10);
  e.hourarray_hp2_el.Fill(10.0 / 3);
  e.hourarray_fixed_boiler2_heat.Fill(15);
  e.hourarray_dh_demand_gr2.Fill(100);
  e.hourarray_boiler2_heat.Fill(40);
  DispatchHeatPumpsByPrice(m);
  EXPECT_DOUBLE_EQ(e.hourarray_hp2_heat[7], 10 + c.expectedTaken);
  EXPECT_DOUBLE_EQ(e.hourarray_hp2_el[7], (10 + c.expectedTaken) / 3);
  EXPECT_DOUBLE_EQ(e.hourarray_fixed_boiler2_heat[7], 15 - c.expectedTaken);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[7], 40 + 15 - c.expectedTaken);
  EXPECT_DOUBLE_EQ(e.hourarray_dh_demand_gr2[7], 115);  // the whole fixed share is back in the demand
  EXPECT_DOUBLE_EQ(e.hourarray_hp_el[7], e.hourarray_hp2_el[7] + e.hourarray_hp3_el[7]);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatPumpPriceDispatchTest,
                         ::testing::Values(HeatPumpPriceCase{50, 60, 0.5, 15},   // room for all of it
                                           HeatPumpPriceCase{60, 60, 0.5, 0},    // equal price moves nothing
                                           HeatPumpPriceCase{70, 60, 0.5, 0},    // dear hour
                                           HeatPumpPriceCase{50, 60, 0.2, 13},   // load limit 0.2 x 115
                                           HeatPumpPriceCase{50, 60, 0.0, 0}));  // no heat pump share

class ElectricBoilerDispatchTest : public DistrictHeatingTest {
 protected:
  void SetUp() override {
    e.hourarray_boiler2_heat.Fill(50);
    e.hourarray_hp2_heat.Fill(0);
    e.hourarray_hp2_el.Fill(0);
    e.B2EP2_price = 40;
    e.stat_hp_el.Fill(-1);
  }
};

TEST_F(ElectricBoilerDispatchTest, WithoutHeatPumpsOfCopOneNothingChanges) {
  in.Input_Button_Price = "No";
  SetPrice(10);
  DispatchElectricBoilersByPrice(m);
  EXPECT_EQ(e.hourarray_boiler2_heat[1], 50);
  EXPECT_EQ(e.stat_hp_el[1], -1);  // no statistics recomputed
}

TEST_F(ElectricBoilerDispatchTest, WithPriceThresholdsRunsOnlyBelowTheBoilersPrice) {
  in.Input_Button_Price = "Yes";
  e.ElBoilerCapGr2 = 20;
  SetPrice(30);
  e.hourarray_exmarket_price[2] = 40;  // equal price: the unit stands still
  e.hourarray_system_price[2] = 40;
  e.hourarray_hp2_heat[2] = 5;  // in a dear hour the group's heat pump is the electric boiler, so 0
  DispatchElectricBoilersByPrice(m);
  EXPECT_EQ(e.hourarray_boiler2_heat[1], 30);
  EXPECT_EQ(e.hourarray_hp2_heat[1], 20);
  EXPECT_EQ(e.hourarray_hp2_el[1], 20);
  EXPECT_EQ(e.hourarray_boiler2_heat[2], 50);
  EXPECT_EQ(e.hourarray_hp2_heat[2], 0);
  EXPECT_DOUBLE_EQ(e.stat_hp_el[16], AnnualSumTWh(e.hourarray_hp_el));
}

// A group-2 heat pump of COP 1 whose capacity the run driver moved to the electric boilers stays in the
// system without price thresholds: it takes boiler heat in every hour.
TEST_F(ElectricBoilerDispatchTest, HeatPumpOfCopOneStaysInTheSystemWithoutPriceThresholds) {
  for (const char* mode : {"No", "Other"}) {
    SetUp();
    in.Input_Button_Price = mode;
    e.ElBoilerCapGr2 = 20;
    SetPrice(500);
    e.hourarray_boiler2_heat[3] = 12;
    DispatchElectricBoilersByPrice(m);
    EXPECT_EQ(e.hourarray_boiler2_heat[1], 30) << mode;
    EXPECT_EQ(e.hourarray_hp2_el[1], 20) << mode;
    EXPECT_EQ(e.hourarray_boiler2_heat[3], 0) << mode;
    EXPECT_EQ(e.hourarray_hp2_heat[3], 12) << mode;
  }
}

TEST_F(DistrictHeatingTest, MergeFixedBoilerHeatGivesTheShareBack) {
  e.hourarray_fixed_boiler2_heat.Fill(4);
  e.hourarray_fixed_boiler3_heat.Fill(6);
  e.hourarray_boiler2_heat.Fill(10);
  e.hourarray_boiler3_heat.Fill(20);
  e.hourarray_dh_demand_gr2.Fill(100);
  e.hourarray_dh_demand_gr3.Fill(200);
  MergeFixedBoilerHeat(m);
  EXPECT_EQ(e.hourarray_boiler2_heat[9], 14);
  EXPECT_EQ(e.hourarray_boiler3_heat[9], 26);
  EXPECT_EQ(e.hourarray_dh_demand_gr2[9], 104);
  EXPECT_EQ(e.hourarray_dh_demand_gr3[9], 206);
  EXPECT_DOUBLE_EQ(e.stat_boiler3_heat[16], AnnualSumTWh(e.hourarray_boiler3_heat));
}

// The minimum's whole heat enters the group's balance in every hour, whatever the group takes of it (the
// store takes the rest while it has room).
TEST_F(DistrictHeatingTest, Chp3MinimumForTheMarketLowersTheCapacity) {
  in.Input_chp_thermal_cap_button = "Auto";
  in.input_cap_chp3_el = 100;
  in.input_chpgr3_cap_minimum = 10;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;  // 12.5 MW heat
  e.hourarray_dh_demand_gr3.Fill(30);
  e.hourarray_solar3_heat.Fill(0);
  e.hourarray_fixed_dh_supply_gr3.Fill(20);
  e.hourarray_solar3_heat[5] = 25;  // solar heat and fixed supply beyond the demand
  SetChp3MinimumProduction(m);
  EXPECT_EQ(e.hourarray_chp3_min_el[1], 10);
  EXPECT_EQ(e.hourarray_chp3_min_heat[1], 12.5);
  EXPECT_EQ(e.hourarray_chp3_min_heat[5], 12.5);
  EXPECT_EQ(in.input_cap_chp3_el, 90);
}

TEST_F(DistrictHeatingTest, HeatFromElectricityKeepsUnitsWithoutCapacity) {
  in.input_cap_chp2_el = 50;
  m.derived.ThermalCapChp2 = 60;
  in.input_cap_hp3_el = 0;
  e.hourarray_chp2_el.Fill(25);
  e.hourarray_hp3_heat.Fill(7);
  DeriveChpHpHeatFromElectricity(m);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[1], 30);
  EXPECT_EQ(e.hourarray_hp3_heat[1], 7);
}

}  // namespace
}  // namespace zv
