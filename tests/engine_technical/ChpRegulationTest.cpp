// CHP and heat-pump regulation for the electricity balance: never more than the surplus, price
// thresholds, the CHP3 floors of strategies 2 and 3, and groups without CHP heat.
#include <gtest/gtest.h>

#include "dataset/FloatingPoint.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

// Group 2: CHP 200 MW el / 250 MW heat running at 150, heat pumps 50 MW (COP 3) at 10, demand 300 MW.
// Group 3: CHP 300 / 375 MW at 200 (minimum 50), heat pumps 60 MW at 10, demand 400 MW. Net demand
// alternates -500 (a surplus of 830 MW) and 800 MW every 12 hours; price 30, no price response.
std::unique_ptr<Model> ChpFixture(int strategy) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  auto& d = m->derived;
  in.input_regulation = strategy;
  in.input_cap_chp2_el = 200;
  in.input_cap_hp2_el = 50;
  in.input_eff_hp2_cop = 3;
  in.input_hp_maxload2 = 1;
  in.input_cap_chp3_el = 300;
  in.input_cap_hp3_el = 60;
  in.input_eff_hp3_cop = 3;
  in.input_hp_maxload = 1;
  in.input_chpgr3_cap_minimum = 50;
  d.ThermalCapChp2 = 250;
  d.ThermalCapHp2 = 150;
  d.ThermalCapChp3 = 375;
  d.ThermalCapHp3 = 180;
  e.hourarray_chp2_el.Fill(150);
  e.hourarray_chp3_el.Fill(200);
  e.hourarray_chp_el.Fill(350);
  e.hourarray_hp2_el.Fill(10);
  e.hourarray_hp3_el.Fill(10);
  e.hourarray_hp_el.Fill(20);
  e.hourarray_dh_demand_gr2.Fill(300);
  e.hourarray_dh_demand_gr3.Fill(400);
  test::Alternate(e.hourarray_el_net_demand, -500, 800, 12);
  e.hourarray_exmarket_price.Fill(30);
  e.Chp2RegulationPrice = e.Chp3RegulationPrice = 9999;  // no price limits, as the run driver sets them
  e.Chp2BoilerRegulationPrice = e.Chp3BoilerRegulationPrice = 9999;
  return m;
}

TEST(ChpRegulation, NeverMovesMoreThanTheSurplus) {
  for (int strategy : {2, 3}) {
    auto m = ChpFixture(strategy);
    auto& e = m->engine;
    const THourlySeries chpBefore = e.hourarray_chp_el;
    const THourlySeries hpBefore = e.hourarray_hp_el;
    RegulateChpHpForBalance(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double surplus = std::max(0.0, 350 - 20 - e.hourarray_el_net_demand[h]);
      const double absorbed = (chpBefore[h] - e.hourarray_chp_el[h]) + (e.hourarray_hp_el[h] - hpBefore[h]);
      ASSERT_LE(absorbed, surplus + 1e-9) << h;
      if (surplus == 0) {
        ASSERT_EQ(absorbed, 0) << h;
      }
      ASSERT_DOUBLE_EQ(e.hourarray_chp_el[h], e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h]);
      ASSERT_DOUBLE_EQ(e.hourarray_hp_el[h], e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h]);
      ASSERT_GE(e.hourarray_chp3_el[h], 50 - 1e-9) << h;
      ASSERT_LE(e.hourarray_hp2_el[h], 50 + 1e-9) << h;
      ASSERT_LE(e.hourarray_hp3_el[h], 60 + 1e-9) << h;
    }
    // The heat pumps are filled first (group 2 to its capacity), then CHP goes to the boilers.
    EXPECT_NEAR(e.hourarray_hp2_el[1], 50, 1e-9);
    EXPECT_NEAR(e.hourarray_hp3_el[1], 60, 1e-9);
    EXPECT_NEAR(e.hourarray_chp2_el[1], 0, 1e-9);
    EXPECT_NEAR(e.hourarray_chp3_el[1], 50, 1e-9);
  }
}

TEST(ChpRegulation, ThresholdsGiveUpTheCheaperGroupFirst) {
  struct Case {
    double threshold2, threshold3;
    bool moved2, moved3;
  };
  const double p = 30, below = 30 - 1e-9;
  const Case cases[] = {
      {p, p, true, true},            // a price equal to the threshold keeps the move
      {below, below, false, false},  // equal thresholds: group 2 first, then group 3
      {below, p, false, true},       // group 2 has the lower threshold
      {p, below, true, false},       // group 3 has the lower threshold
      {9999, below, true, false},
  };
  for (const Case& c : cases) {
    auto m = ChpFixture(3);
    auto& e = m->engine;
    e.Chp2RegulationPrice = c.threshold2;
    e.Chp3RegulationPrice = c.threshold3;
    e.Chp2BoilerRegulationPrice = below;  // no CHP to boilers
    e.Chp3BoilerRegulationPrice = below;
    RegulateChpHpForBalance(*m);
    EXPECT_EQ(e.hourarray_hp2_el[1] > 10, c.moved2) << c.threshold2 << " " << c.threshold3;
    EXPECT_EQ(e.hourarray_hp3_el[1] > 10, c.moved3) << c.threshold2 << " " << c.threshold3;
    EXPECT_EQ(e.hourarray_chp2_el[1] < 150, c.moved2);
    EXPECT_EQ(e.hourarray_chp3_el[1] < 200, c.moved3);
  }
}

// With 1000 MW of wind and a stabilisation share of 0.1, strategy 2 keeps CHP3 at its stabilisation
// floor, 0.1 x (wind + CHP2) / 0.9; strategy 3 lowers it to the CHP3 minimum.
TEST(ChpRegulation, Strategy2KeepsTheChp3StabilisationFloor) {
  for (int strategy : {2, 3}) {
    auto m = ChpFixture(strategy);
    auto& e = m->engine;
    m->input.input_stabilisation_share_min = 0.1;
    e.hourarray_RES1.Fill(1000);
    RegulateChpHpForBalance(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double floor = (0.1 * (1000 + e.hourarray_chp2_el[h])) / 0.9;  // the floor for the final CHP2
      if (strategy == 2) {
        ASSERT_GE(e.hourarray_chp3_el[h], std::min(floor, 200.0) - 1e-9) << h;
      }
      ASSERT_GE(e.hourarray_chp3_el[h], 50 - 1e-9) << h;
    }
    // Strategy 2 stops at the floor with the CHP2 left after the heat pumps took over (54 MW).
    EXPECT_NEAR(e.hourarray_chp3_el[1], strategy == 3 ? 50 : 0.1 * 1054 / 0.9, 1e-9);
  }
}

// Group-2 CHP without heat (thermal capacity 0): its heat pumps take nothing over, but CHP2 can still
// give up electricity to the boilers, and nothing divides by zero.
// CHP3 running below its minimum, as it does when its capacity is below the minimum: the limit "CHP3 above
// its minimum" is negative then, and neither the move to heat pumps nor the one to boilers may raise CHP3
// (beyond its capacity) or run the group-3 heat pumps below 0.
TEST(ChpRegulation, Chp3BelowItsMinimumIsNeitherRaisedNorDrivesHeatPumpsNegative) {
  struct Case {
    const char* what;
    int strategy;
    double netDemand;  // MW; -500 leaves a surplus, 800 none
  } cases[] = {
      {"strategy 3, surplus", 3, -500},
      {"strategy 3, no surplus", 3, 800},
      {"strategy 2, surplus", 2, -500},
      {"strategy 2, no surplus", 2, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto m = ChpFixture(c.strategy);
    auto& in = m->input;
    auto& e = m->engine;
    in.input_cap_chp3_el = 200;
    in.input_chpgr3_cap_minimum = 300;  // above the capacity: CHP3 runs at 200, below its minimum
    e.hourarray_el_net_demand.Fill(c.netDemand);
    RegulateChpHpForBalance(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_LE(e.hourarray_chp3_el[h], 200) << h;
      ASSERT_GE(e.hourarray_hp3_el[h], 10) << h;  // never below what it ran at
      ASSERT_GE(e.hourarray_hp2_el[h], 10) << h;
      ASSERT_GE(e.hourarray_chp2_el[h], 0) << h;
    }
    if (c.netDemand > 0) {
      // No surplus: nothing moves at all.
      EXPECT_EQ(e.hourarray_chp3_el[1], 200);
      EXPECT_EQ(e.hourarray_hp3_el[1], 10);
      EXPECT_EQ(e.hourarray_chp2_el[1], 150);
    } else {
      // A surplus: CHP3 keeps its output below the minimum; group 2 still moves to heat pumps and boilers.
      EXPECT_EQ(e.hourarray_chp3_el[1], 200);
      EXPECT_NEAR(e.hourarray_hp2_el[1], 50, 1e-9);
      EXPECT_NEAR(e.hourarray_chp2_el[1], 0, 1e-9);
    }
  }
}

TEST(ChpRegulation, ChpWithoutHeatMovesNothingToHeatPumps) {
  auto m = ChpFixture(3);
  auto& e = m->engine;
  m->derived.ThermalCapChp2 = 0;
  EXPECT_NO_THROW(RunCheckedStep("RegulateChpHpForBalance", [&] { RegulateChpHpForBalance(*m); }));
  EXPECT_EQ(e.hourarray_hp2_el[1], 10);
  EXPECT_NEAR(e.hourarray_hp3_el[1], 60, 1e-9);
  EXPECT_LT(e.hourarray_chp2_el[1], 150);
}

}  // namespace
}  // namespace zv
