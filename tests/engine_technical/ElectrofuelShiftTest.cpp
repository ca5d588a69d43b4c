// Electrofuel shifts to critical excess: limits of the plant and the electrolyser, the fuel made, and
// plants that need no electricity.
#include <gtest/gtest.h>

#include "dataset/FloatingPoint.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

// Plant electricity 0.2 per unit of CO2, 1 unit of CO2 and 1.5 of hydrogen per unit of fuel, an
// electrolyser of 70 %: the plant takes r = 0.0933 MW per MW of electrolyser electricity. Plant
// capacity 400 x 0.2 = 80 MW running at 60 MW; transport electrolyser of 300 MW running at 100 MW.
std::unique_ptr<Model> ShiftFixture() {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_CO2HydroSequestrationElecEff = 0.2;
  in.Input_CO2HydroSequestrationCO2Eff = 1;
  in.Input_LiqCO2HydroSequestrationCO2Eff = 1;
  in.Input_CO2HydroHydrogenRatio = 1.5;
  in.Input_LiqCO2HydroHydrogenRatio = 1.5;
  in.input_eff_ELTCO2_fuel = 0.7;
  in.Input_CO2HydroMaxCapacity = 400;
  in.input_cap_ELTtrans_el = 300;
  in.Input_CO2HydroLiqFuel = 8.784;  // TWh/year: 1000 MW
  m->derived.Eff_ELTsum_fuel = 0.7;
  e.hourarray_co2hydro_liqfuel.Fill(1000);  // MW, the base as the base-load step leaves it
  e.hourarray_co2hydro_el.Fill(60);
  e.hourarray_transport_h2_el.Fill(100);
  e.hourarray_KEOL[1] = 500;
  e.hourarray_KEOL[2] = 50;
  e.hourarray_co2hydro_el[4] = 120;  // above the plant capacity: nothing to shift
  e.hourarray_KEOL[4] = 500;
  return m;
}

TEST(ElectrofuelShift, StaysWithinExcessPlantAndElectrolyser) {
  for (int kind = 0; kind < 3; ++kind) {
    auto m = ShiftFixture();
    auto& e = m->engine;
    const THourlySeries keol = e.hourarray_KEOL;
    if (kind == 0) ShiftCO2HydroLiquidFuelToExcess(*m);
    if (kind == 1) ShiftCO2HydroGridGasToExcess(*m);
    if (kind == 2) IncreaseCO2HydrogenationOnCeep(*m);
    const THourlySeries& extra =
        kind == 0 ? e.hourarray_co2hydro_liqfuel_extra : e.hourarray_co2hydro_gridgas_shift;
    const double r = 0.2 / (1.5 / 0.7);
    for (long h = 1; h <= 4; ++h) {
      const double plant = e.hourarray_co2hydro_shift_plant_el[h];
      const double x = plant + (e.hourarray_transport_h2_el[h] - 100);
      EXPECT_GE(plant, 0) << h;
      EXPECT_GE(x, -1e-12) << h;
      EXPECT_LE(x, keol[h] + 1e-9) << h;
      if (h < 4) {
        EXPECT_LE(e.hourarray_co2hydro_el[h], 80 + 1e-9) << h;
      }
      EXPECT_LE(e.hourarray_transport_h2_el[h], 300 + 1e-9) << h;
      EXPECT_NEAR(extra[h], plant / 0.2, 1e-9) << h;
    }
    // Hour 1: the electrolyser limit binds (218.7 MW), split r : 1 between plant and electrolyser.
    EXPECT_NEAR(e.hourarray_transport_h2_el[1], 300, 1e-9);
    EXPECT_NEAR(e.hourarray_co2hydro_shift_plant_el[1], 200 * r, 1e-9);
    EXPECT_NEAR(e.hourarray_transport_h2_demand[1], 200 * 0.7, 1e-9);
    // Hour 2: the excess binds.
    EXPECT_NEAR(e.hourarray_co2hydro_shift_plant_el[2] + e.hourarray_transport_h2_el[2] - 100, 50, 1e-9);
    // Hour 4: plant already above capacity; no electricity is taken away.
    EXPECT_EQ(e.hourarray_co2hydro_el[4], 120);
    EXPECT_EQ(e.hourarray_transport_h2_el[4], 100);
    EXPECT_EQ(extra[4], 0);
    const double hydrogen = AnnualSumTWh(extra) * 1.5;
    EXPECT_NEAR(e.CO2HydroShiftTotal, hydrogen, 1e-12) << kind;
    if (kind == 0) {
      EXPECT_NEAR(e.hourarray_co2hydro_liqfuel[1], 1000 + extra[1], 1e-9);
      EXPECT_EQ(e.hourarray_co2hydro_liqshift_liqfuel[1], e.hourarray_co2hydro_liqfuel[1]);
      EXPECT_EQ(e.hourarray_co2hydro_liqshift_plant_el[1], e.hourarray_co2hydro_shift_plant_el[1]);
      EXPECT_NEAR(e.hourarray_co2hydro_liqfuel_shift[1], 200, 1e-9);
    }
  }
}

// A plant that needs no electricity (plant electricity per CO2 of 0) has no plant part: nothing is
// shifted and nothing divides by zero.
TEST(ElectrofuelShift, PlantWithoutElectricityShiftsNothing) {
  auto m = ShiftFixture();
  m->input.Input_CO2HydroSequestrationElecEff = 0;
  EXPECT_NO_THROW(RunCheckedStep("ShiftCO2HydroGridGasToExcess", [&] { ShiftCO2HydroGridGasToExcess(*m); }));
  EXPECT_EQ(test::SumOf(m->engine.hourarray_co2hydro_gridgas_shift), 0);
  EXPECT_EQ(m->engine.hourarray_transport_h2_el[1], 100);
  EXPECT_EQ(m->engine.CO2HydroShiftTotal, 0);
}

}  // namespace
}  // namespace zv
