// Electricity storages and the rock-bed store: contents within bounds, the content follows charge and
// discharge, pumping only from critical excess, and a storage never adds to critical excess.
#include <gtest/gtest.h>

#include "engine/core/CoreSteps.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

using test::Alternate;
using test::ExpectBalanceClosed;
using test::Rebalance;

// Demand 1000 MW, wind alternating 3000 / 0 MW every 12 hours, a 500 MW line, power plants of 2000 MW;
// storage 1: pump and turbine 500 MW, 5 GWh, efficiencies 0.8 and 0.9.
std::unique_ptr<Model> StorageSystem() {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_max_imp_exp = 500;
  in.input_cap_pp_el = 2000;
  in.input_cap_pump_el = 500;
  in.input_cap_turbine_el = 500;
  in.input_storage_pump_cap = 5;
  in.input_eff_pump_el = 0.8;
  in.input_eff_turbine_el = 0.9;
  e.hourarray_eldemand.Fill(1000);
  Alternate(e.hourarray_RES1, 3000, 0, 12);
  Rebalance(*m);
  return m;
}

// Content within 0..capacity, and content change = pump x efficiency - turbine / efficiency in every
// hour (hour 1 against the start content of the reported year).
void ExpectStorageFollowsFlows(const Model& m, int storage) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const THourlySeries& content = storage == 1 ? e.hourarray_pumped_storage : e.hourarray_pumped2_storage;
  const THourlySeries& pump = storage == 1 ? e.hourarray_pump_el : e.hourarray_pump2_el;
  const THourlySeries& turbine = storage == 1 ? e.hourarray_turbine_el : e.hourarray_turbine2_el;
  const double cap = 1000 * (storage == 1 ? in.input_storage_pump_cap : in.input_storage_pump_cap2);
  const double effPump = storage == 1 ? in.input_eff_pump_el : in.input_eff_pump_el2;
  const double effTurbine = storage == 1 ? in.input_eff_turbine_el : in.input_eff_turbine_el2;
  double previous = storage == 1 ? e.PumpedStorageStart : e.Pumped2StorageStart;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(content[h], -1e-9) << h;
    ASSERT_LE(content[h], cap + 1e-9) << h;
    ASSERT_NEAR(content[h] - previous, pump[h] * effPump - turbine[h] / effTurbine, 1e-7) << h;
    ASSERT_TRUE(pump[h] == 0 || pump[h] >= 0.5) << h;
    previous = content[h];
  }
}

TEST(ElectricityStorage, ChargesFromExcessAndReplacesPowerPlants) {
  auto m = StorageSystem();
  auto& e = m->engine;
  const THourlySeries keolWithout = e.hourarray_KEOL;
  RegulateElectricityStorage1(*m);
  ExpectStorageFollowsFlows(*m, 1);
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_pump_el[h], keolWithout[h] + 1e-9) << h;
  // The cycle closes: the year ends where it started.
  EXPECT_NEAR(e.hourarray_pumped_storage[kHoursPerYear], e.PumpedStorageStart, 0.05);
  Rebalance(*m);
  ExpectBalanceClosed(*m, "storage 1");
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_KEOL[h], keolWithout[h] + 1e-9) << h;
  EXPECT_LT(test::SumOf(e.hourarray_KEOL), test::SumOf(keolWithout));
  EXPECT_GT(test::SumOf(e.hourarray_turbine_el), 0);
}

// Wind of 1500 MW beside 2000 MW of nuclear (stabilising: the plants may stop, the pump fills the
// storage) alternates with wind of 3000 MW alone, whose stabilisation minimum the power plants
// (1000 MW) cannot reach. There the dispatch keeps them at full output whatever a turbine makes, so the
// turbine would only add to the critical excess.
TEST(ElectricityStorage, NeverAddsCriticalExcessWherePlantsAreBelowTheStabilisationMinimum) {
  for (int storage : {1, 2}) {
    auto m = StorageSystem();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_cap_pp_el = 1000;
    in.input_stabilisation_share_min = 0.5;
    in.input_cap_pump_el = 100;
    Alternate(e.hourarray_RES1, 1500, 3000, 12);
    Alternate(e.hourarray_nuclear_el, 2000, 0, 12);
    Alternate(e.hourarray_nuclear_geo_el, 2000, 0, 12);
    if (storage == 2) {
      std::swap(in.input_cap_pump_el, in.input_cap_pump_el2);
      std::swap(in.input_cap_turbine_el, in.input_cap_turbine_el2);
      std::swap(in.input_storage_pump_cap, in.input_storage_pump_cap2);
      std::swap(in.input_eff_pump_el, in.input_eff_pump_el2);
      std::swap(in.input_eff_turbine_el, in.input_eff_turbine_el2);
    }
    Rebalance(*m);
    const THourlySeries keolWithout = e.hourarray_KEOL;
    ASSERT_GT(keolWithout[1], 0);
    ASSERT_GT(keolWithout[13], 0);
    ASSERT_EQ(e.hourarray_pp_el[13], 1000);
    if (storage == 1) RegulateElectricityStorage1(*m);
    if (storage == 2) RegulateElectricityStorage2(*m);
    ExpectStorageFollowsFlows(*m, storage);
    Rebalance(*m);
    ExpectBalanceClosed(*m, "storage");
    for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_KEOL[h], keolWithout[h] + 1e-9) << h;
    const THourlySeries& turbine = storage == 1 ? e.hourarray_turbine_el : e.hourarray_turbine2_el;
    EXPECT_EQ(turbine[13], 0);
  }
}

// Much wind beside a small demand: the dispatch raises the plants to the stabilisation minimum in every
// hour, the first storage's turbine running beside them; every other half day the wind is so strong that
// the line cannot take the excess and the second storage pumps. Its turbine may replace plants that sit on
// the minimum (it stabilises the grid as they do), and so it does in every hour in which it holds water:
// the minimum it compares them with is the dispatch's, to the last bit.
TEST(ElectricityStorage, ReplacesPlantsThatSitExactlyOnTheStabilisationMinimum) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_stabilisation_share_min = 0.3;
  in.input_max_imp_exp = 4000;
  in.input_cap_pp_el = 6000;
  in.input_cap_pump_el2 = 500;
  in.input_cap_turbine_el2 = 500;
  in.input_storage_pump_cap2 = 50;
  in.input_eff_pump_el2 = 0.8;
  in.input_eff_turbine_el2 = 0.9;
  e.hourarray_eldemand.Fill(1000);
  e.hourarray_turbine_el.Fill(123.4);
  Alternate(e.hourarray_RES1, 6000, 3000, 12);
  for (long h = 1; h <= kHoursPerYear; ++h) e.hourarray_RES1[h] += 0.37 * static_cast<double>(h);
  DispatchPowerPlants(*m);
  CalcExchangeAndExcess(*m);
  const THourlySeries plantsBefore = e.hourarray_pp_el;
  RegulateElectricityStorage2(*m);
  ExpectStorageFollowsFlows(*m, 2);
  int idle = 0;
  double previous = e.Pumped2StorageStart;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GT(plantsBefore[h], 0) << h;
    if (previous >= 1000 && e.hourarray_turbine2_el[h] == 0) ++idle;
    previous = e.hourarray_pumped2_storage[h];
  }
  EXPECT_EQ(idle, 0);
}

TEST(ElectricityStorage, WithoutSimultaneousOperationTheTurbineRestsWhilePumping) {
  auto m = StorageSystem();
  auto& e = m->engine;
  m->form.button("Button28").Caption = "No";
  m->input.input_stabilisation_share_min = 0.2;  // the plants run in the wind hours too
  Rebalance(*m);
  RegulateElectricityStorage1(*m);
  ExpectStorageFollowsFlows(*m, 1);
  long pumpingHours = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    if (e.hourarray_pump_el[h] > 0) {
      ++pumpingHours;
      ASSERT_EQ(e.hourarray_turbine_el[h], 0) << h;
    }
  }
  EXPECT_GT(pumpingHours, 0);
}

TEST(ElectricityStorage, SmallPumpingIsDropped) {
  auto m = StorageSystem();
  auto& e = m->engine;
  e.hourarray_KEOL.Fill(0);
  e.hourarray_KEOL[5] = 0.4;
  e.hourarray_KEOL[6] = 0.6;
  RegulateElectricityStorage1(*m);
  EXPECT_EQ(e.hourarray_pump_el[5], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_pump_el[6], 0.6);
  ExpectStorageFollowsFlows(*m, 1);
}

TEST(ElectricityStorage, NoPumpCapacityLeavesTheStorageEmpty) {
  auto m = StorageSystem();
  m->input.input_cap_pump_el = 0;
  const THourlySeries pp = m->engine.hourarray_pp_el;
  RegulateElectricityStorage1(*m);
  EXPECT_EQ(test::SumOf(m->engine.hourarray_pumped_storage), 0);
  EXPECT_EQ(m->engine.hourarray_pp_el, pp);
}

// Rock bed of 2 GWh charging at 300 MW: steam to the power plant and CHP3, a loss of 1 % an hour.
TEST(RockbedStorage, StaysWithinBoundsAndChargesOnlyFromExcess) {
  for (int reg : {1, 2}) {
    auto m = StorageSystem();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_rock_store_cap = 2;
    in.input_cap_rock_el = 300;
    in.input_cap_rock_steam = 400;
    in.input_rock_steam_output_eff = 0.9;
    in.share_rock_store = 0.5;
    in.input_rock_store_loss = 1;
    in.input_rockbed_reg = reg;
    in.input_eff_pp_el = 0.4;
    in.input_eff_chp3_el = 0.3;
    e.hourarray_chp3_el.Fill(50);
    e.hourarray_EEOL[13] = 200;  // exportable excess in an hour without critical excess
    RegulateRockbedStorage(*m);
    double previous = 0;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double in_ = e.hourarray_rock_in_el[h];
      ASSERT_GE(e.hourarray_rock_storage[h], 0) << h;
      ASSERT_LE(e.hourarray_rock_storage[h], 2000 + 1e-9) << h;
      ASSERT_LE(in_, 300 + 1e-9) << h;
      ASSERT_LE(in_, e.hourarray_KEOL[h] + (reg == 2 ? e.hourarray_EEOL[h] : 0) + 1e-9) << h;
      if (h > 1) {  // hour 1 follows the end of the first of the two years
        ASSERT_NEAR(e.hourarray_rock_storage[h],
                    previous - e.hourarray_rock_out_steam1[h] - e.hourarray_rock_out_steam2[h] + in_, 1e-7)
            << h;
      }
      ASSERT_NEAR(e.hourarray_rock_loss[h], e.hourarray_rock_storage[h] * 0.01, 1e-9) << h;
      previous = e.hourarray_rock_storage[h] - e.hourarray_rock_loss[h];
    }
    EXPECT_EQ(e.hourarray_rock_in_el[13] > 0, reg == 2);
  }
}

}  // namespace
}  // namespace zv
