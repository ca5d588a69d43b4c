// Pumped hydro: regulated output never negative and never more than the water allows, the reservoir
// within its size with every spill recorded, no pumped water spilled, and no added critical excess; in
// whole runs the plant pumps or generates in an hour, never both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/RunDriver.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"
#include "support/DefaultModel.h"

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

// Whole technical runs of the start-up data set with 4000 MW of wave power and a pumped hydro plant of
// 800 MW (efficiency 0.9) with 2 TWh/year of inflow and pumps of 0.8: on reservoirs of 5, 50 and 1000
// GWh, with 2500 and 300 MW of pump, with the start-up grid-stabilisation share (0.3) and without one.
// In every hour the plant pumps or generates, never both; output and pumping stay within their
// capacities, the reservoir within 0 and its size, and its water balances hour by hour: the change of
// the content is the inflow plus the pumped water less the water turbined and the spill. (The plan
// used to keep output for stabilisation, or extra output where the power plants ran above their
// minimum, while it pumped: 212 hours with both in the first case.)
TEST(HydroPumpStorageRun, ThePlantPumpsOrGeneratesNeverBoth) {
  int pumpingRuns = 0;
  for (double reservoir : {5.0, 50.0, 1000.0}) {   // GWh
    for (double pumpCapacity : {2500.0, 300.0}) {  // MW
      for (double stabilisation : {0.3, 0.0}) {
        SCOPED_TRACE("reservoir " + std::to_string(reservoir) + " GWh, pump " + std::to_string(pumpCapacity) +
                     " MW, stabilisation share " + std::to_string(stabilisation));
        auto m = MakeDefaultModel();
        auto& in = m->input;
        in.input_RES1_capacity = 4000;  // MW
        in.input_hydro_cap = 800;       // MW
        in.input_hydro_eff = 0.9;
        in.input_hydro_watersupply = 2;  // TWh/year
        in.input_hydro_storage = reservoir;
        in.input_hydro_pump_cap = pumpCapacity;
        in.input_hydro_pump_eff = 0.8;
        in.input_stabilisation_share_min = stabilisation;
        RunSimulation(*m);
        const auto& e = m->engine;
        const double size = reservoir * 1000;  // MWh
        const double tolerance = 1e-9 * size;
        double before = e.HydroStorageStart;
        for (long h = 1; h <= kHoursPerYear; ++h) {
          const double el = e.hourarray_hydro_el[h];
          const double pump = e.hourarray_hydro_pump[h];
          ASSERT_FALSE(el > 0 && pump > 0)
              << "hour " << h << ": " << el << " MW generated, " << pump << " MW pumped";
          ASSERT_GE(el, 0) << "hour " << h;
          ASSERT_LE(el, in.input_hydro_cap) << "hour " << h;
          ASSERT_GE(pump, 0) << "hour " << h;
          ASSERT_LE(pump, pumpCapacity) << "hour " << h;
          const double content = e.hourarray_hydro_storage[h];
          ASSERT_GE(content, -tolerance) << "hour " << h;
          ASSERT_LE(content, size + tolerance) << "hour " << h;
          ASSERT_GE(e.hourarray_hydro_water_loss[h], 0) << "hour " << h;
          const double balance = before + e.hourarray_hydro_water_supply[h] + pump * in.input_hydro_pump_eff -
                                 el / in.input_hydro_eff - e.hourarray_hydro_water_loss[h];
          ASSERT_NEAR(content, balance, 1e-9 * std::max(size, 1e6)) << "hour " << h;
          ASSERT_DOUBLE_EQ(e.hourarray_hydro_el_net[h], el - pump) << "hour " << h;
          before = content;
        }
        if (e.stat_hydro_pump[16] > 0) ++pumpingRuns;
      }
    }
  }
  EXPECT_GE(pumpingRuns, 6);  // of 12: the rule is met by plants that pump
}

}  // namespace
}  // namespace zv
