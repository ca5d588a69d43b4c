// A stabilisation share of 1 (all production must stabilise): no step divides by 1 - s, and each does
// what holds in the limit: the power plants stay at their capacity, hydro and the storage turbines
// replace nothing, and CHP3 is not reduced.
#include <gtest/gtest.h>

#include "dataset/FloatingPoint.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

// Wind system with every regulated unit present and a stabilisation share of 1.
std::unique_ptr<Model> FullyStabilised() {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_max_imp_exp = 500;
  in.input_cap_pp_el = 2000;
  in.input_stabilisation_share_min = 1;
  in.input_cap_pump_el = 500;
  in.input_cap_turbine_el = 500;
  in.input_storage_pump_cap = 5;
  in.input_eff_pump_el = 0.8;
  in.input_eff_turbine_el = 0.9;
  in.input_V2G_Battery = 2;
  in.input_V2G_Eff_Charge = 0.9;
  in.input_V2G_Eff_Inv = 0.9;
  in.input_hydro_storage = 10;
  in.input_hydro_cap = 400;
  in.input_hydro_eff = 0.9;
  in.input_hydro_pump_cap = 100;
  in.input_hydro_pump_eff = 0.8;
  in.input_storage_gr3_cap = 1;
  in.input_cap_chp3_el = 300;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  m->derived.ThermalCapChp3 = 375;
  in.input_cap_hp3_el = 60;
  in.input_eff_hp3_cop = 3;
  m->derived.ThermalCapHp3 = 180;
  in.input_hp_maxload = 1;
  in.input_regulation = 2;
  e.Chp3RegulationPrice = e.Chp2RegulationPrice = 9999;
  e.Chp3BoilerRegulationPrice = e.Chp2BoilerRegulationPrice = 9999;
  e.hourarray_eldemand.Fill(1000);
  test::Alternate(e.hourarray_RES1, 3000, 0, 12);
  e.hourarray_hydro_el.Fill(100);
  e.hourarray_hydro_el_net.Fill(100);
  e.hourarray_hydro_water_supply.Fill(120);
  e.hourarray_hydro_storage.Fill(5000);
  e.hourarray_chp3_el.Fill(200);
  e.hourarray_chp_el.Fill(200);
  e.hourarray_chp3_heat.Fill(250);
  e.hourarray_dh_demand_gr3.Fill(400);
  e.hourarray_boiler3_heat.Fill(150);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_transport_v2g[h] = h % 24 < 10 ? 50 : 0;
    e.hourarray_v2g_charge_cap[h] = 300;
    e.hourarray_v2g_discharge_cap[h] = 300;
  }
  test::Rebalance(*m);
  return m;
}

TEST(FullStabilisation, NoStepDividesByZero) {
  using Step = void (*)(Model&);
  const std::pair<const char*, Step> steps[] = {
      {"RegulateV2G", RegulateV2G},
      {"RegulateHydroPumpStorage", RegulateHydroPumpStorage},
      {"RegulateElectricityStorage1", RegulateElectricityStorage1},
      {"RegulateElectrolyserGroup3", RegulateElectrolyserGroup3},
      {"RegulateThermalStorageGr3Seasonal", RegulateThermalStorageGr3Seasonal},
      {"RegulateThermalStorageGr3Weekly", RegulateThermalStorageGr3Weekly},
      {"RegulateChpHpForBalance", RegulateChpHpForBalance},
      {"ReducePowerPlantAndResOnCeep", ReducePowerPlantAndResOnCeep},
      {"EnforceGridStabilisationMarket", EnforceGridStabilisationMarket},
      {"CalcGridStabilisationShare", CalcGridStabilisationShare},
  };
  for (const auto& [name, step] : steps) {
    auto m = FullyStabilised();
    EXPECT_NO_THROW(RunCheckedStep(name, [&] { step(*m); })) << name;
  }
}

TEST(FullStabilisation, UnitsThatStabiliseKeepTheirOutput) {
  {  // Hydro gives up no output in critical excess.
    auto m = FullyStabilised();
    const THourlySeries keol = m->engine.hourarray_KEOL;
    RegulateHydroPumpStorage(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      if (keol[h] > 0) {
        ASSERT_GE(m->engine.hourarray_hydro_el[h], 100 - 1e-9) << h;
      }
    }
  }
  {  // The storage turbine replaces no power-plant output, only import.
    auto m = FullyStabilised();
    const THourlySeries pp = m->engine.hourarray_pp_el;
    RegulateElectricityStorage1(*m);
    EXPECT_EQ(m->engine.hourarray_pp_el, pp);
  }
  {  // CHP3 is not given up for heat pumps.
    auto m = FullyStabilised();
    RegulateChpHpForBalance(*m);
    for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_GE(m->engine.hourarray_chp3_el[h], 200 - 1e-9) << h;
  }
  {  // Measure 7 keeps the power plants at the capacity beside CHP3 and curtails wind.
    auto m = FullyStabilised();
    ReducePowerPlantAndResOnCeep(*m);
    EXPECT_DOUBLE_EQ(m->engine.hourarray_pp_el[1], 1800);
    EXPECT_LT(m->engine.hourarray_RES1[1], 3000);
  }
}

}  // namespace
}  // namespace zv
