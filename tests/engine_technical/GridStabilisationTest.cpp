// Grid stabilisation: the hourly share and its enforcement on the condensing plants in the market
// simulation.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

TEST(GridStabilisationShare, MeasuresStabilisingAgainstRequiredProduction) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_stabilisation_share_min = 0.4;
  in.input_RES1_stab_share = 0.5;
  // Hour 1: nothing produced. Hour 2: 600 MW wind (300 stabilising) and 200 MW of PP: 500 of 800 x 0.4.
  // Hour 3: 1000 MW of wind and 250 MW of turbines: (500 + 250) / (0.4 x 1250) = 150 %.
  e.hourarray_RES1[2] = 600;
  e.hourarray_pp_el[2] = 100;
  e.hourarray_pp2_el[2] = 100;
  e.hourarray_RES1[3] = 1000;
  e.hourarray_turbine_el[3] = 150;
  e.hourarray_turbine2_el[3] = 100;
  CalcGridStabilisationShare(*m);
  EXPECT_EQ(e.hourarray_stabilisation_share[1], 100);
  EXPECT_NEAR(e.hourarray_stabilisation_share[2], 100 * 500 / 320.0, 1e-9);
  EXPECT_NEAR(e.hourarray_stabilisation_share[3], 150, 1e-9);
}

// Market hours below the requirement: the power plants rise just enough, PP2 taking what PP cannot,
// counting the V2G discharge as production and PP2 as stabilising, as the share does; also where CHP3
// alone exceeds the PP capacity and leaves PP no room.
TEST(GridStabilisationShare, MarketEnforcementLiftsEveryHourToTheRequirement) {
  // CHP3 (MW beside a PP of 400 MW), with wind enough to leave every hour below the requirement.
  struct Case {
    double chp3, windHigh, windLow;
  };
  for (const auto [chp3, windHigh, windLow] : {Case{100, 2000, 500}, Case{600, 3000, 2000}}) {
    SCOPED_TRACE(chp3);
    auto m = test::MakeTechnicalModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.Input_Button_Price = "New";
    in.input_stabilisation_share_min = 0.3;
    in.input_cap_pp_el = 400;
    in.input_cap_pp2_el = 1000;
    test::Alternate(e.hourarray_RES1, windHigh, windLow, 6);
    test::Alternate(e.hourarray_v2g_discharge, 0, 300, 3);
    test::Alternate(e.hourarray_v2g_charge, 300, 0, 3);
    test::Alternate(e.hourarray_pp2_el, 0, 50, 5);
    e.hourarray_chp3_el.Fill(chp3);
    e.hourarray_chp_el.Fill(chp3);
    EnforceGridStabilisationMarket(*m);
    CalcGridStabilisationShare(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_GE(e.hourarray_stabilisation_share[h], 100 - 1e-9) << h;
      ASSERT_LE(e.hourarray_stabilisation_share[h], 100 + 1e-9) << h;  // no more than needed
      ASSERT_LE(e.hourarray_pp_el[h], std::max(400 - chp3, 0.0) + 1e-9) << h;
      ASSERT_LE(e.hourarray_pp2_el[h], 1000) << h;
    }
  }
}

TEST(GridStabilisationShare, AllProductionStabilisingRaisesToCapacity) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_Button_Price = "New";
  in.input_stabilisation_share_min = 1;
  in.input_cap_pp_el = 400;
  in.input_cap_pp2_el = 100;
  e.hourarray_RES1.Fill(100);
  EnforceGridStabilisationMarket(*m);
  EXPECT_EQ(e.hourarray_pp_el[1], 400);
  EXPECT_EQ(e.hourarray_pp2_el[1], 100);
}

}  // namespace
}  // namespace zv
