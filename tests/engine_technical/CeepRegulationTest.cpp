// Critical-excess measures: the user's code, each measure's effect on a small fixture, the balance
// after it, and that no measure adds critical excess.
#include <gtest/gtest.h>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

using test::AfterMeasure;
using test::Alternate;
using test::ExpectBalanceClosed;
using test::MakeTechnicalModel;
using test::Rebalance;

TEST(CeepCode, PositionsNameMeasures) {
  struct Case {
    const char* code;
    int expected[9];
  };
  const Case cases[] = {
      {"000000000", {0, 0, 0, 0, 0, 0, 0, 0, 0}},  {"123456789", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"910000000", {9, 1, 0, 0, 0, 0, 0, 0, 0}},  {"1", {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"11", {1, 1, 0, 0, 0, 0, 0, 0, 0}},         {"a2 x", {0, 2, 0, 0, 0, 0, 0, 0, 0}},
      {"0000000017", {0, 0, 0, 0, 0, 0, 0, 0, 1}},  // beyond nine positions nothing runs
      {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int p = 1; p <= 9; ++p)
      EXPECT_EQ(CeepMeasureAt(c.code, p), c.expected[p - 1]) << c.code << " at " << p;
    EXPECT_EQ(CeepMeasureAt(c.code, 10), 0);
  }
}

// Demand 1000 MW, wind alternating 3000 / 1000 MW every 12 hours, a 500 MW line, power plants of
// 2000 MW; dispatched and balanced.
std::unique_ptr<Model> WindSystem() {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_max_imp_exp = 500;
  m->input.input_cap_pp_el = 2000;
  e.hourarray_eldemand.Fill(1000);
  Alternate(e.hourarray_RES1, 3000, 1000, 12);
  Rebalance(*m);
  return m;
}

TEST(CeepRegulation, NoMeasureKeepsExcessAndRecordsIt) {
  auto m = WindSystem();
  const THourlySeries before = m->engine.hourarray_KEOL;
  ApplyCeepRegulation(*m);
  EXPECT_EQ(m->engine.hourarray_KEOL_unregulated, before);
  EXPECT_EQ(m->engine.hourarray_KEOL, before);
  EXPECT_DOUBLE_EQ(m->engine.hourarray_KEOL[1], 1500);
}

TEST(CeepRegulation, MarkCeepHoursFlagsHoursWithExcess) {
  auto m = WindSystem();
  MarkCeepHours(*m);
  EXPECT_EQ(m->engine.hourarray_KEOL_unregulated[1], 1);
  EXPECT_EQ(m->engine.hourarray_KEOL_unregulated[13], 0);
}

TEST(CeepRegulation, Measure1TakesRes1ThenRes2) {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  e.hourarray_KEOL[1] = 30;
  e.hourarray_RES1[1] = 20;
  e.hourarray_RES2[1] = 50;
  ReduceRes1Res2OnCeep(*m);
  EXPECT_DOUBLE_EQ(e.hourarray_RES1[1], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_RES2[1], 40);
}

TEST(CeepRegulation, Measure1And6RemoveTheExcessAndCloseTheBalance) {
  for (int measure : {1, 6}) {
    auto m = WindSystem();
    auto& e = m->engine;
    if (measure == 6) std::swap(e.hourarray_RES1, e.hourarray_RES3);
    Rebalance(*m);
    RunCeepMeasure(*m, measure);
    AfterMeasure(*m);
    ExpectBalanceClosed(*m, "measure");
    EXPECT_DOUBLE_EQ(e.hourarray_KEOL[1], 0) << measure;
    EXPECT_DOUBLE_EQ((measure == 1 ? e.hourarray_RES1 : e.hourarray_RES3)[1], 1500) << measure;
    EXPECT_DOUBLE_EQ((measure == 1 ? e.hourarray_RES1 : e.hourarray_RES3)[13], 1000) << measure;
  }
}

// CHP2 of 100 MW electricity and 200 MW heat at full load; 80 MW running, 50 MW of boilers (of 1000
// MW) for a demand of 210 MW, 30 MW of critical excess and 200 MW of wind.
std::unique_ptr<Model> Chp2Hour(double c2, double s) {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_cap_chp2_el = 100;
  m->input.input_cap_boiler2_th = 1000;
  m->derived.ThermalCapChp2 = 200;
  m->input.input_stabilisation_share_min = s;
  e.StabilisationShareChp2 = c2;
  e.hourarray_chp2_el[1] = 80;
  e.hourarray_chp_el[1] = 80;
  e.hourarray_chp2_heat[1] = 160;
  e.hourarray_boiler2_heat[1] = 50;
  e.hourarray_dh_demand_gr2[1] = 210;
  e.hourarray_KEOL[1] = 30;
  e.hourarray_RES1[1] = 200;
  return m;
}

TEST(CeepRegulation, Measure2GivesChp2ToBoilersAboveItsStabilisationMinimum) {
  struct Case {
    double c2, s, chp2;
  };
  // c2 at most 0.5 sets no minimum; above it, CHP2 keeps what the stabilisation needs.
  const Case cases[] = {{0.5, 0.5, 50}, {0.8, 0.5, 80}, {0.8, 0.2, 70}, {0.8, 0, 50}};
  for (const Case& c : cases) {
    auto m = Chp2Hour(c.c2, c.s);
    auto& e = m->engine;
    ReplaceChp2ByBoilerOnCeep(*m);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[1], c.chp2) << c.c2 << " " << c.s;
    EXPECT_DOUBLE_EQ(e.hourarray_chp_el[1], c.chp2);
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[1] + e.hourarray_boiler2_heat[1], 210) << "heat is conserved";
  }
}

// The measure moves the heat of the electricity it takes to the boilers and leaves the CHP heat of the
// other hours as it is. Under the triple tariff an hour's CHP electricity is not its heat's: at the peak
// (hour 1) the plants give up no more heat than they make, and an hour without excess (hour 2) keeps a
// heat that its low electricity would not give.
TEST(CeepRegulation, Measure2MovesTheHeatOfWhatItTakesAndKeepsTheRest) {
  auto m = Chp2Hour(0.5, 0.5);  // no stabilisation minimum
  auto& e = m->engine;
  e.hourarray_chp2_el[1] = 100;  // heat of 200 at the plants' ratio, but 40 made in the hour
  e.hourarray_chp_el[1] = 100;
  e.hourarray_chp2_heat[1] = 40;
  e.hourarray_dh_demand_gr2[1] = 90;
  e.hourarray_KEOL[1] = 60;
  e.hourarray_chp2_el[2] = 10;
  e.hourarray_chp_el[2] = 10;
  e.hourarray_chp2_heat[2] = 120;
  e.hourarray_boiler2_heat[2] = 30;
  e.hourarray_dh_demand_gr2[2] = 150;
  ReplaceChp2ByBoilerOnCeep(*m);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[1], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[1], 90);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[1], 80);  // 20 MW given up with the 40 MW of heat
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[2], 120);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[2], 30);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[2], 10);
}

// Strategy 4 lays CHP2's electricity out over the week as a triple tariff; its heat follows the demand.
// With the measure that gives CHP2 up to boilers on critical excess, no store and 5,000 MW of boilers,
// group 2's heat is covered in every hour under every strategy.
TEST(CeepRegulation, TripleTariffHeatStaysCoveredWhenChpGivesWayToBoilers) {
  for (const double strategy : {1, 2, 3, 4}) {
    SCOPED_TRACE(strategy);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.input_regulation = strategy;
    in.input_keol_reg = "2";
    in.input_storage_gr2_cap = 0;
    in.input_storage_gr3_cap = 0;
    in.input_cap_chp2_el = 1800;
    in.input_dh_ann_gr2 = 12;
    RunSimulation(*m);
    const auto& e = m->engine;
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
    EXPECT_GT(AnnualSumTWh(e.hourarray_boiler2_heat), 0.01);  // the measure gave CHP2 heat to boilers
  }
}

TEST(CeepRegulation, Measure3NeverGoesBelowTheChp3Minimum) {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_cap_chp3_el = 200;
  m->input.input_chpgr3_cap_minimum = 60;
  m->input.input_cap_boiler3_th = 1000;
  m->derived.ThermalCapChp3 = 300;
  for (long h = 1; h <= 3; ++h) {
    e.hourarray_chp3_el[h] = 100;
    e.hourarray_chp_el[h] = 100;
    e.hourarray_chp3_heat[h] = 150;
    e.hourarray_dh_demand_gr3[h] = 150;
    e.hourarray_KEOL[h] = 20.0 * h * h;  // 20, 80, 180 MW
  }
  e.hourarray_chp3_el[4] = 40;  // already below the minimum: stays
  e.hourarray_chp3_heat[4] = 60;
  e.hourarray_dh_demand_gr3[4] = 60;
  e.hourarray_KEOL[4] = 100;
  ReplaceChp3ByBoilerOnCeep(*m);
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_el[1], 80);
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_el[2], 60);
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_el[3], 60);
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_el[4], 40);
  for (long h = 1; h <= 4; ++h) {
    EXPECT_DOUBLE_EQ(e.hourarray_chp3_heat[h] + e.hourarray_boiler3_heat[h], h < 4 ? 150 : 60) << h;
  }
}

// Measures 2 and 3 give up CHP heat only as far as the group's boilers have room beside the heat they
// make (the fixed-boiler share comes on top of their capacity): CHP of 100 MW electricity and 200 MW heat
// at full load running at 80 MW, 60 MW of critical excess (120 MW of heat to give up), boilers making 50
// MW for a demand of 210 MW. The market's boilers keep their capacity too.
TEST(CeepRegulation, Measures2And3GiveUpHeatOnlyAsFarAsTheBoilersHaveRoom) {
  struct Case {
    const char* name;
    double boilerCap, fixedBoiler;  // MW heat
    const char* price;
    double heatGivenUp;  // MW
  };
  const Case cases[] = {
      {"ample boilers", 1000, 0, "No", 120},
      {"70 MW of room", 120, 0, "No", 70},
      {"fixed-boiler share on top", 120, 30, "No", 100},
      {"boilers at their capacity", 50, 0, "No", 0},
      {"boilers without capacity", 0, 0, "No", 0},
      {"market, 70 MW of room", 120, 0, "New", 70},
  };
  for (const int group : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "group " << group << ", " << c.name);
      auto m = MakeTechnicalModel();
      auto& in = m->input;
      auto& e = m->engine;
      const bool two = group == 2;
      in.Input_Button_Price = c.price;
      (two ? in.input_cap_chp2_el : in.input_cap_chp3_el) = 100;
      (two ? m->derived.ThermalCapChp2 : m->derived.ThermalCapChp3) = 200;
      (two ? in.input_cap_boiler2_th : in.input_cap_boiler3_th) = c.boilerCap;
      auto& chpEl = two ? e.hourarray_chp2_el : e.hourarray_chp3_el;
      auto& chpHeat = two ? e.hourarray_chp2_heat : e.hourarray_chp3_heat;
      auto& boiler = two ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
      chpEl[1] = 80;
      e.hourarray_chp_el[1] = 80;
      chpHeat[1] = 160;
      boiler[1] = 50;
      (two ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3)[1] = 210;
      (two ? e.hourarray_fixed_boiler2_heat : e.hourarray_fixed_boiler3_heat)[1] = c.fixedBoiler;
      e.hourarray_KEOL[1] = 60;
      RunCeepMeasure(*m, group);
      EXPECT_DOUBLE_EQ(chpHeat[1], 160 - c.heatGivenUp);
      EXPECT_DOUBLE_EQ(boiler[1], 50 + c.heatGivenUp);
      EXPECT_DOUBLE_EQ(chpEl[1], 80 - c.heatGivenUp / 2);  // the electricity of the heat given up
    }
  }
}

// The heat measures 2 and 3 give up comes first out of what the group makes beyond its demand and what
// its store took: the same CHP hour (80 MW of 100, 200 MW heat at full load, 60 MW of critical excess)
// with 50 MW of boilers (of 1000) and solar heat beside a demand below what the units make. The boilers
// make only what the surplus leaves, and a surplus larger than the heat given up leaves them as they
// were; the CHP gives up heat into a surplus even where the boilers have no room.
TEST(CeepRegulation, Measures2And3GiveUpHeatIntoASurplusBeforeTheBoilersMakeIt) {
  struct Case {
    const char* name;
    double solar;       // MW beside the 210 MW of CHP and boilers
    double storeTook;   // MWh the group's store took in the hour
    double boilerCap;   // MW heat
    double boilerHeat;  // MW after the measure
    double chpHeat;     // MW after the measure
  };
  const Case cases[] = {
      {"no surplus", 30, 0, 1000, 170, 40},
      {"a surplus of 40 MW", 70, 0, 1000, 130, 40},
      {"a surplus of 40 MW beside what the store took", 80, 10, 1000, 130, 40},
      {"a surplus beyond the heat given up", 200, 0, 1000, 50, 40},
      {"a surplus of 40 MW, the boilers at their capacity", 70, 0, 50, 50, 120},
  };
  for (const int group : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "group " << group << ", " << c.name);
      auto m = MakeTechnicalModel();
      auto& in = m->input;
      auto& e = m->engine;
      const bool two = group == 2;
      (two ? in.input_cap_chp2_el : in.input_cap_chp3_el) = 100;
      (two ? m->derived.ThermalCapChp2 : m->derived.ThermalCapChp3) = 200;
      (two ? in.input_cap_boiler2_th : in.input_cap_boiler3_th) = c.boilerCap;
      auto& chpHeat = two ? e.hourarray_chp2_heat : e.hourarray_chp3_heat;
      auto& boiler = two ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
      auto& store = two ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
      (two ? e.hourarray_chp2_el : e.hourarray_chp3_el)[2] = 80;
      e.hourarray_chp_el[2] = 80;
      chpHeat[2] = 160;
      boiler[2] = 50;
      (two ? e.hourarray_solar2_heat : e.hourarray_solar3_heat)[2] = c.solar;
      (two ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3)[2] = 240;
      store[1] = 100;
      store[2] = 100 + c.storeTook;
      e.hourarray_KEOL[2] = 60;
      RunCeepMeasure(*m, group);
      EXPECT_DOUBLE_EQ(boiler[2], c.boilerHeat);
      EXPECT_DOUBLE_EQ(chpHeat[2], c.chpHeat);
    }
  }
}

// The whole year of strategy 4 with measures 2 and 3, 6000 MW of wind, CHP2 of 1800 MW on 12 TWh/year
// of group-2 demand, boilers of 300 MW in groups 2 and 3 and no heat stores: the boilers keep within
// their capacity in every hour and the heat stays covered, while the measures still remove critical
// excess. (The measures used to give the boilers the CHP heat whatever their size: boiler 2 above its
// 300 MW in 2,989 hours (up to 2,121 MW), boiler 3 in 1,499 hours; they removed 3.79 of the 6.55
// TWh/year of critical excess, now 0.99.)
TEST(CeepRegulation, Measures2And3KeepTheBoilersWithinTheirCapacityOverTheYear) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.input_regulation = 4;
  in.input_keol_reg = "23";
  in.input_RES1_capacity = 6000;
  in.input_cap_chp2_el = 1800;
  in.input_dh_ann_gr2 = 12;
  in.input_cap_boiler2_th = 300;
  in.input_cap_boiler3_th = 300;
  in.input_storage_gr2_cap = 0;
  in.input_storage_gr3_cap = 0;
  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
  EXPECT_GT(AnnualSumTWh(e.hourarray_KEOL_unregulated) - AnnualSumTWh(e.hourarray_KEOL), 0.5);
}

TEST(CeepRegulation, Measure4And5ReplaceBoilersByElectricHeat) {
  struct Case {
    double ceep, boiler, eh, cap, ehAfter, boilerAfter;
  };
  const Case cases[] = {
      {80, 50, 0, 30, 30, 20},
      {10, 50, 0, 30, 10, 40},
      {0, 50, 0, 30, 0, 50},
      // An electric boiler already above the input capacity (heat pumps with COP 1 run as electric
      // boilers) keeps its load in a CEEP hour.
      {80, 50, 40, 30, 40, 50},
  };
  for (int group : {2, 3}) {
    for (const Case& c : cases) {
      auto m = MakeTechnicalModel();
      auto& e = m->engine;
      auto& eh = group == 2 ? e.hourarray_eh2_heat : e.hourarray_eh3_heat;
      auto& boiler = group == 2 ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
      (group == 2 ? m->input.input_eh2 : m->input.input_eh3) = c.cap;
      e.hourarray_KEOL[1] = c.ceep;
      boiler[1] = c.boiler;
      eh[1] = c.eh;
      RunCeepMeasure(*m, group == 2 ? 4 : 5);
      EXPECT_DOUBLE_EQ(eh[1], c.ehAfter) << group << " " << c.ceep << " " << c.eh;
      EXPECT_DOUBLE_EQ(boiler[1], c.boilerAfter) << group << " " << c.ceep << " " << c.eh;
      EXPECT_DOUBLE_EQ(e.hourarray_eh_heat[1], c.ehAfter);
    }
  }
}

// Measure 7 with storage turbines running: they stabilise the grid, so the power plants need not rise
// for them. With turbines left out of the minimum the plants rose in every turbine hour and made new
// critical excess in hours without any.
TEST(CeepRegulation, Measure7CountsStorageTurbinesAsStabilising) {
  auto m = WindSystem();
  auto& e = m->engine;
  m->input.input_stabilisation_share_min = 0.3;
  e.hourarray_turbine_el.Fill(200);
  Rebalance(*m);
  const THourlySeries keolBefore = e.hourarray_KEOL;
  const THourlySeries ppBefore = e.hourarray_pp_el;
  ASSERT_GT(keolBefore[1], 0);
  ASSERT_EQ(keolBefore[13], 0);
  ReducePowerPlantAndResOnCeep(*m);
  AfterMeasure(*m);
  ExpectBalanceClosed(*m, "measure 7");
  CalcGridStabilisationShare(*m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_LE(e.hourarray_KEOL[h], keolBefore[h] + 1e-9) << h;
    if (keolBefore[h] == 0) {
      ASSERT_DOUBLE_EQ(e.hourarray_pp_el[h], ppBefore[h]) << h;
    }
    ASSERT_GE(e.hourarray_stabilisation_share[h], 100 - 1e-9) << h;
  }
  // The wind hour: the plants fall to the stabilisation minimum without wind, the wind takes the rest.
  EXPECT_NEAR(e.hourarray_KEOL[1], 0, 1e-9);
  EXPECT_NEAR(e.hourarray_pp_el[1], 250, 1e-9);
  EXPECT_NEAR(e.hourarray_RES1[1], 1050, 1e-9);
}

// PP (1000 MW) and PP2 (500 MW) dispatched as one: measure 7 lowers both, keeps the balance and leaves
// PP within its own capacity, so the split at the end of the run keeps PP2.
TEST(CeepRegulation, Measure7RegulatesPp2WithPp) {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_max_imp_exp = 500;
  m->input.input_cap_pp_el = 1500;  // PP + PP2, as the run driver holds it
  m->input.input_cap_pp2_el = 500;
  m->input.input_stabilisation_share_min = 0.5;
  e.hourarray_eldemand.Fill(1400);
  Alternate(e.hourarray_RES1, 2500, 0, 12);
  Rebalance(*m);
  ASSERT_DOUBLE_EQ(e.hourarray_pp_el[1], 1000);
  ASSERT_DOUBLE_EQ(e.hourarray_pp2_el[1], 500);
  ASSERT_DOUBLE_EQ(e.hourarray_KEOL[1], 2100);
  ASSERT_DOUBLE_EQ(e.hourarray_pp2_el[13], 400);
  const double productionBefore =
      test::SumOf(e.hourarray_pp_el) + test::SumOf(e.hourarray_pp2_el) + test::SumOf(e.hourarray_RES1);
  const double excessBefore = test::SumOf(e.hourarray_KEOL);
  ReducePowerPlantAndResOnCeep(*m);
  AfterMeasure(*m);
  ExpectBalanceClosed(*m, "measure 7 with PP2");
  const double productionAfter =
      test::SumOf(e.hourarray_pp_el) + test::SumOf(e.hourarray_pp2_el) + test::SumOf(e.hourarray_RES1);
  EXPECT_NEAR(productionBefore - productionAfter, excessBefore - test::SumOf(e.hourarray_KEOL), 1e-6);
  EXPECT_NEAR(e.hourarray_KEOL[1], 0, 1e-9);
  EXPECT_DOUBLE_EQ(e.hourarray_pp2_el[13], 400);  // an hour without excess is left as dispatched
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_pp_el[h], 1000) << h;
}

// Power plants too small for the stabilisation minimum of the wind hours (6000 MW of wind at s = 0.5 ask
// for 6000 MW of plants; there are 1000): the measure may take the excess from the wind, but never leave
// the stabilisation share lower than it found it, in any hour.
TEST(CeepRegulation, Measure7NeverLowersTheStabilisationShare) {
  auto m = WindSystem();
  auto& e = m->engine;
  m->input.input_cap_pp_el = 1000;
  m->input.input_stabilisation_share_min = 0.5;
  Alternate(e.hourarray_RES1, 6000, 1000, 12);
  Rebalance(*m);
  ASSERT_EQ(e.hourarray_pp_el[1], 1000);
  ASSERT_GT(e.hourarray_KEOL[1], 0);
  CalcGridStabilisationShare(*m);
  const THourlySeries shareBefore = e.hourarray_stabilisation_share;
  const THourlySeries keolBefore = e.hourarray_KEOL;
  ReducePowerPlantAndResOnCeep(*m);
  AfterMeasure(*m);
  ExpectBalanceClosed(*m, "measure 7");
  CalcGridStabilisationShare(*m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_stabilisation_share[h], shareBefore[h] - 1e-9) << h;
    ASSERT_LE(e.hourarray_KEOL[h], keolBefore[h] + 1e-9) << h;
  }
  // The wind hour: the plants keep their full output and the wind gives up the whole excess.
  EXPECT_NEAR(e.hourarray_KEOL[1], 0, 1e-9);
  EXPECT_EQ(e.hourarray_pp_el[1], 1000);
}

TEST(CeepRegulation, Measure7NeverMakesPowerPlantOutputNegative) {
  auto m = MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_cap_pp_el = 100;
  m->input.input_max_imp_exp = 0;
  e.hourarray_pp_el.Fill(50);
  e.hourarray_chp3_el.Fill(300);  // CHP3 above the power-plant capacity it shares
  e.hourarray_chp_el.Fill(300);
  e.hourarray_eldemand.Fill(200);
  test::TestBalance(*m);
  ReducePowerPlantAndResOnCeep(*m);
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_EQ(e.hourarray_pp_el[h], 0) << h;
}

TEST(CeepRegulation, Measure9ReducesNuclearOnlyWithinTheStabilisationMargin) {
  struct Case {
    double s, nuclearAfter;
  };
  // 1000 MW nuclear (part load 50 %), 300 MW of wind, 300 MW of excess. The share needs s x 1300 MW of
  // stabilising production out of the 1000 MW of nuclear.
  const Case cases[] = {{0.8, 1000}, {0.5, 700}, {0.7, 910}};
  for (const Case& c : cases) {
    auto m = MakeTechnicalModel();
    auto& e = m->engine;
    m->input.input_nuclear_cap = 1000;
    m->input.input_Nuclear_partload = 0.5;
    m->input.input_stabilisation_share_min = c.s;
    e.hourarray_nuclear_el[1] = 1000;
    e.hourarray_nuclear_geo_el[1] = 1000;
    e.hourarray_RES1[1] = 300;
    e.hourarray_KEOL[1] = 300;
    PartloadNuclearOnCeep(*m);
    EXPECT_NEAR(e.hourarray_nuclear_el[1], c.nuclearAfter, 1e-9) << c.s;
    EXPECT_NEAR(e.hourarray_nuclear_geo_el[1], c.nuclearAfter, 1e-9) << c.s;
  }
}

// On a system with every kind of unit the measures touch, no measure adds critical excess, and the
// balance closes after each.
TEST(CeepRegulation, NoMeasureAddsCriticalExcess) {
  for (int measure = 1; measure <= 9; ++measure) {
    auto m = WindSystem();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_stabilisation_share_min = 0.2;
    in.input_cap_chp2_el = 300;
    in.input_cap_chp3_el = 300;
    in.input_chpgr3_cap_minimum = 50;
    in.input_cap_boiler2_th = 1000;
    in.input_cap_boiler3_th = 1000;
    m->derived.ThermalCapChp2 = 450;
    m->derived.ThermalCapChp3 = 450;
    in.input_eh2 = 200;
    in.input_eh3 = 100;
    in.input_pp_cap_minimum = 500;  // keeps the share above the requirement, so nuclear has a margin
    in.input_nuclear_cap = 400;
    in.input_Nuclear_partload = 0.5;
    in.Input_CO2HydroSequestrationElecEff = 0.2;
    in.Input_CO2HydroSequestrationCO2Eff = 1;
    in.Input_CO2HydroHydrogenRatio = 1.5;
    in.input_eff_ELTCO2_fuel = 0.7;
    in.Input_CO2HydroMaxCapacity = 400;
    in.input_cap_ELTtrans_el = 300;
    m->derived.Eff_ELTsum_fuel = 0.7;
    e.hourarray_chp2_el.Fill(200);
    e.hourarray_chp3_el.Fill(150);
    e.hourarray_chp_el.Fill(350);
    e.hourarray_chp2_heat.Fill(300);
    e.hourarray_chp3_heat.Fill(225);
    e.hourarray_boiler2_heat.Fill(100);
    e.hourarray_boiler3_heat.Fill(100);
    e.hourarray_nuclear_el.Fill(400);
    e.hourarray_nuclear_geo_el.Fill(400);
    Alternate(e.hourarray_RES3, 500, 0, 24);
    Rebalance(*m);
    const THourlySeries before = e.hourarray_KEOL;
    ASSERT_GT(test::SumOf(before), 0);
    RunCeepMeasure(*m, measure);
    AfterMeasure(*m);
    ExpectBalanceClosed(*m, "measure");
    for (long h = 1; h <= kHoursPerYear; ++h)
      ASSERT_LE(e.hourarray_KEOL[h], before[h] + 1e-9) << measure << " " << h;
    EXPECT_LT(test::SumOf(e.hourarray_KEOL), test::SumOf(before)) << measure;
  }
}

// Whole years with measures 2 and 3 where solar heat and industrial heat exceed the summer demand: 2.2
// TWh/year of solar heat and 4.6 TWh/year of industrial heat in the measure's group, all production
// stabilising, CO2 at 6.6 a ton, technical and market. The measures gave the heat of the CHP
// electricity they took to the boilers also in hours of a surplus, where no boiler was needed: in the
// market, measure 2 left the group-2 boilers making heat beside a surplus in 23 hours (up to 1,250 MW;
// boiler 2 4.018 TWh/year, now 4.012).
TEST(CeepRegulation, Measures2And3LeaveNoBoilerHeatBesideASurplusOverTheYear) {
  for (const char* price : {"No", "New"}) {
    for (const int group : {2, 3}) {
      SCOPED_TRACE(testing::Message() << price << ", group " << group);
      auto m = MakeDefaultModel();
      auto& in = m->input;
      in.Input_Button_Price = price;
      in.input_keol_reg = group == 2 ? "2" : "3";
      (group == 2 ? in.input_solar_ann_gr2 : in.input_solar_ann_gr3) = 2.2;  // TWh/year
      (group == 2 ? in.input_cshp_th_gr2 : in.input_cshp_th_gr3) = 4.6;      // TWh/year
      in.input_stabilisation_share_min = 1;
      in.input_CO2_price = 6.6;
      RunSimulation(*m);
      EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
      EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    }
  }
}

}  // namespace
}  // namespace zv
