// Pumped hydro: regulated output never negative and never more than the water allows, the reservoir
// within its size with every spill recorded, no pumped water spilled, and no added critical excess.
#include <gtest/gtest.h>

#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

using test::Alternate;
using test::Rebalance;

// Demand 1000 MW, wind alternating 3000 / 0 MW every 12 hours, a 500 MW line; hydro of 400 MW with a
// reservoir of `reservoirGWh` and 300 MW of pumps; inflow 0.1 TWh/year spread evenly, hydro running at
// what the inflow allows, the reservoir half full.
std::unique_ptr<Model> HydroSystem(double ppCap, double s, double reservoirGWh) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_max_imp_exp = 500;
  in.input_cap_pp_el = ppCap;
  in.input_stabilisation_share_min = s;
  in.input_hydro_storage = reservoirGWh;
  in.input_hydro_cap = 400;
  in.input_hydro_eff = 0.9;
  in.input_hydro_pump_cap = 300;
  in.input_hydro_pump_eff = 0.85;
  e.hourarray_eldemand.Fill(1000);
  Alternate(e.hourarray_RES1, 3000, 0, 12);
  const double inflow = 100000.0 / kHoursPerYear;  // MW of water: 0.1 TWh/year
  e.hourarray_hydro_water_supply.Fill(inflow);
  e.hourarray_hydro_el.Fill(inflow * 0.9);
  e.hourarray_hydro_el_net.Fill(inflow * 0.9);
  e.hourarray_hydro_storage.Fill(500 * reservoirGWh);
  Rebalance(*m);
  return m;
}

// Water balance of every hour: content change = inflow + pumping x pump efficiency - output /
// turbine efficiency - spill; the content within 0..reservoir; output and pumping never negative;
// water spilled only in hours without pumping.
void ExpectReservoirConsistent(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const double vmax = 1000 * in.input_hydro_storage;
  for (long h = 2; h <= kHoursPerYear; ++h) {
    const double change = e.hourarray_hydro_storage[h] - e.hourarray_hydro_storage[h - 1];
    ASSERT_NEAR(change,
                e.hourarray_hydro_water_supply[h] + e.hourarray_hydro_pump[h] * in.input_hydro_pump_eff -
                    e.hourarray_hydro_el[h] / in.input_hydro_eff - e.hourarray_hydro_water_loss[h],
                1e-6)
        << h;
  }
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_hydro_storage[h], -1e-9) << h;
    ASSERT_LE(e.hourarray_hydro_storage[h], vmax + 1e-9) << h;
    ASSERT_GE(e.hourarray_hydro_el[h], 0) << h;
    ASSERT_LE(e.hourarray_hydro_el[h], in.input_hydro_cap + 1e-9) << h;
    ASSERT_GE(e.hourarray_hydro_pump[h], 0) << h;
    if (e.hourarray_hydro_water_loss[h] > 0) {
      ASSERT_EQ(e.hourarray_hydro_pump[h], 0) << h;
    }
    ASSERT_DOUBLE_EQ(e.hourarray_hydro_el_net[h], e.hourarray_hydro_el[h] - e.hourarray_hydro_pump[h]) << h;
  }
}

// With power plants (1000 MW) far below the stabilisation minimum of the wind hours, the hydro minimum
// lies above the hydro output. Giving up a negative amount there made hydro power from nothing: about
// 1.3 TWh from 0.1 TWh of inflow.
TEST(HydroPumpStorage, OutputNeverExceedsTheWater) {
  auto m = HydroSystem(1000, 0.5, 50);
  auto& e = m->engine;
  const THourlySeries keolWithout = e.hourarray_KEOL;
  RegulateHydroPumpStorage(*m);
  ExpectReservoirConsistent(*m);
  const double pumpedWater = test::SumOf(e.hourarray_hydro_pump) * 0.85;
  const double inflow = test::SumOf(e.hourarray_hydro_water_supply);
  const double used = test::SumOf(e.hourarray_hydro_el) / 0.9;
  const double contentDrop = e.HydroStorageStart - e.hourarray_hydro_storage[kHoursPerYear];
  EXPECT_LE(used, inflow + pumpedWater + contentDrop + 1e-3);
  Rebalance(*m);
  test::ExpectBalanceClosed(*m, "hydro");
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_KEOL[h], keolWithout[h] + 1e-9) << h;
}

// A small reservoir that the pumps fill: pumping stops where there is no room, so no pumped water is
// spilled, and spilled inflow is recorded.
TEST(HydroPumpStorage, PumpingStopsWhenTheReservoirIsFull) {
  auto m = HydroSystem(2000, 0, 0.5);
  auto& e = m->engine;
  const THourlySeries keolWithout = e.hourarray_KEOL;
  RegulateHydroPumpStorage(*m);
  ExpectReservoirConsistent(*m);
  long fullHours = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    if (e.hourarray_hydro_storage[h] >= 500 - 1e-9) ++fullHours;
    ASSERT_LE(e.hourarray_hydro_pump[h], keolWithout[h] + 1e-9) << h;
  }
  EXPECT_GT(fullHours, 0);

  EXPECT_GT(test::SumOf(e.hourarray_hydro_pump), 0);
  Rebalance(*m);
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_KEOL[h], keolWithout[h] + 1e-9) << h;
}

TEST(HydroPumpStorage, FixedStartContentWhenTheContentButtonIsOn) {
  auto m = HydroSystem(2000, 0, 50);
  m->form.button("HydroPowerContentButton").Caption = "On";
  m->input.input_HydroPowerStorageYearBegin = 0.3;
  RegulateHydroPumpStorage(*m);
  EXPECT_DOUBLE_EQ(m->engine.HydroStorageStart, 15000);
  ExpectReservoirConsistent(*m);
}

TEST(HydroPumpStorage, WithoutReservoirOnlyTheNetOutputIsComputed) {
  auto m = HydroSystem(2000, 0, 0);
  const THourlySeries hydro = m->engine.hourarray_hydro_el;
  m->engine.hourarray_hydro_el_net.Fill(0);
  RegulateHydroPumpStorage(*m);
  EXPECT_EQ(m->engine.hourarray_hydro_el, hydro);
  EXPECT_EQ(m->engine.hourarray_hydro_el_net, hydro);
}

}  // namespace
}  // namespace zv
