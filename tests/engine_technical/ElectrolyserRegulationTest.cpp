// Electrolysers of district-heating groups 2 and 3: they run on critical excess, their heat takes over
// boiler, CHP and heat-pump heat without changing the group's heat, and CHP3 keeps its floor.
#include <gtest/gtest.h>

#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

struct GroupSeries {
  THourlySeries &el, &heat, &fuel, &boiler, &chpHeat, &chpEl, &hpHeat, &hpEl;
};

GroupSeries Series(Model& m, int group) {
  auto& e = m.engine;
  if (group == 2)
    return {e.hourarray_elt2_el,   e.hourarray_elt2_heat, e.hourarray_elt2_fuel, e.hourarray_boiler2_heat,
            e.hourarray_chp2_heat, e.hourarray_chp2_el,   e.hourarray_hp2_heat,  e.hourarray_hp2_el};
  return {e.hourarray_elt3_el,   e.hourarray_elt3_heat, e.hourarray_elt3_fuel, e.hourarray_boiler3_heat,
          e.hourarray_chp3_heat, e.hourarray_chp3_el,   e.hourarray_hp3_heat,  e.hourarray_hp3_el};
}

// A group with boilers 30 MW, CHP 100 MW el / 125 MW heat (efficiencies 0.4 / 0.5), heat pumps 50 MW
// heat (COP 3.5) and an electrolyser of 200 MW (fuel 0.6, heat 0.2); no transmission line, and wind
// that makes critical excess rising from 0 to 870 MW over the first 30 hours.
std::unique_ptr<Model> ElectrolyserGroup(int group, double eT) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  (group == 2 ? in.input_cap_elt2_el : in.input_cap_elt3_el) = 200;
  (group == 2 ? in.input_eff_elt2_fuel : in.input_eff_elt3_fuel) = 0.6;
  (group == 2 ? in.input_eff_elt2_th : in.input_eff_elt3_th) = eT;
  (group == 2 ? in.input_eff_chp2_el : in.input_eff_chp3_el) = 0.4;
  (group == 2 ? in.input_eff_chp2_th : in.input_eff_chp3_th) = 0.5;
  (group == 2 ? in.input_eff_hp2_cop : in.input_eff_hp3_cop) = 3.5;
  GroupSeries g = Series(*m, group);
  g.boiler.Fill(30);
  g.chpEl.Fill(100);
  g.chpHeat.Fill(125);
  g.hpHeat.Fill(50);
  g.hpEl.Fill(50 / 3.5);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
    e.hourarray_hp_el[h] = e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h];
    e.hourarray_eldemand[h] = e.hourarray_chp_el[h] - e.hourarray_hp_el[h];
    e.hourarray_RES1[h] = h <= 30 ? 30.0 * (h - 1) : 0;
  }
  CalcExchangeAndExcess(*m);
  return m;
}

TEST(ElectrolyserRegulation, HeatTakesOverGroupHeatWithoutChangingIt) {
  for (int group : {2, 3}) {
    auto m = ElectrolyserGroup(group, 0.2);
    auto& e = m->engine;
    const THourlySeries keol = e.hourarray_KEOL;
    (group == 2 ? RegulateElectrolyserGroup2 : RegulateElectrolyserGroup3)(*m);
    GroupSeries g = Series(*m, group);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_NEAR(g.boiler[h] + g.chpHeat[h] + g.hpHeat[h] + g.heat[h], 205, 1e-9) << group << " " << h;
      ASSERT_LE(g.heat[h], 0.2 * g.el[h] + 1e-9) << h;  // electricity beyond the heat makes fuel only
      ASSERT_LE(g.el[h], 200 + 1e-9) << h;
      ASSERT_LE(g.el[h], keol[h] + 1e-9) << h;
      ASSERT_NEAR(g.fuel[h], 0.6 * g.el[h], 1e-9) << h;
      ASSERT_NEAR(g.chpEl[h], g.chpHeat[h] * 0.4 / 0.5, 1e-9) << h;
      ASSERT_NEAR(g.hpEl[h], g.hpHeat[h] / 3.5, 1e-9) << h;
      ASSERT_NEAR(e.hourarray_chp_el[h], e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h], 1e-9) << h;
      ASSERT_NEAR(e.hourarray_hp_el[h], e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h], 1e-9) << h;
      ASSERT_GE(e.hourarray_KEOL[h], -1e-9) << h;
    }
    // Boilers go first.
    EXPECT_NEAR(g.boiler[2], 30 - 0.2 * 30, 1e-9);
    EXPECT_EQ(g.el[31], 0);
    EXPECT_NEAR(g.el[30], 200, 1e-9);
  }
}

TEST(ElectrolyserRegulation, WithoutHeatTheElectrolyserRunsOnExcessUpToItsCapacity) {
  for (int group : {2, 3}) {
    auto m = ElectrolyserGroup(group, 0);
    auto& e = m->engine;
    (group == 2 ? RegulateElectrolyserGroup2 : RegulateElectrolyserGroup3)(*m);
    GroupSeries g = Series(*m, group);
    EXPECT_DOUBLE_EQ(g.el[2], 30);
    EXPECT_DOUBLE_EQ(g.el[10], 200);
    EXPECT_DOUBLE_EQ(e.hourarray_KEOL[10], 70);
    EXPECT_DOUBLE_EQ(g.fuel[10], 120);
    EXPECT_EQ(test::SumOf(g.heat), 0);
    EXPECT_DOUBLE_EQ(g.boiler[10], 30);
  }
}

// CHP3 keeps the heat of its minimum (80 MW el, so 100 MW heat) or of the stabilisation floor.
TEST(ElectrolyserRegulation, Chp3KeepsItsFloor) {
  for (double s : {0.0, 0.3}) {
    auto m = ElectrolyserGroup(3, 0.2);
    auto& e = m->engine;
    m->input.input_chpgr3_cap_minimum = 80;
    m->input.input_stabilisation_share_min = s;
    e.hourarray_RES1.Fill(1000);
    RegulateElectrolyserGroup3(*m);
    const double floorEl = s == 0 ? 80 : 0.3 * 1100 - 0;  // B with CHP 100 MW in production, no PP
    const double floorHeat = 0.5 * std::max(floorEl, 80.0) / 0.4;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_GE(e.hourarray_chp3_heat[h], std::min(125.0, floorHeat) - 1e-9) << s << " " << h;
    }
  }
}

// A CHP plant without heat efficiency (its thermal capacity entered by hand) has no CHP heat to
// replace: the step passes it by instead of dividing by zero.
TEST(ElectrolyserRegulation, ChpWithoutHeatEfficiencyIsPassedBy) {
  auto m = ElectrolyserGroup(2, 0.2);
  m->input.input_eff_chp2_th = 0;
  EXPECT_NO_THROW(RunCheckedStep("RegulateElectrolyserGroup2", [&] { RegulateElectrolyserGroup2(*m); }));
  EXPECT_EQ(m->engine.hourarray_chp2_heat[20], 125);
  EXPECT_EQ(m->engine.hourarray_chp2_el[20], 100);
}

}  // namespace
}  // namespace zv
