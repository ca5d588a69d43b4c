// Electrofuel shifts to critical excess: extra CO2-hydrogenation fuel made from excess electricity,
// split between the fuel plant and the transport electrolyser that feeds it hydrogen.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

enum class ShiftKind { LiquidFuel, GridGas, CeepMeasure };

// H: hydrogen per unit of fuel; C: CO2 per unit of fuel.
struct ShiftFuel {
  double H;
  double C;
};

void ShiftToExcess(Model& m, ShiftKind kind) {
  auto& in = m.input;
  auto& e = m.engine;
  const ShiftFuel fuel =
      kind == ShiftKind::LiquidFuel
          ? ShiftFuel{in.Input_LiqCO2HydroHydrogenRatio, in.Input_LiqCO2HydroSequestrationCO2Eff}
          : ShiftFuel{in.Input_CO2HydroHydrogenRatio, in.Input_CO2HydroSequestrationCO2Eff};
  const double E = in.Input_CO2HydroSequestrationElecEff;  // plant electricity per unit of CO2
  const double eff = in.input_eff_ELTCO2_fuel;             // electrolyser hydrogen per unit of electricity
  const double EC = E * fuel.C;                            // plant electricity per unit of fuel
  // Electricity of the plant per unit of electrolyser electricity for the same fuel.
  const double r = fuel.H * eff != 0 ? EC / (fuel.H / eff) : 1;
  const double pcap = std::max(in.Input_CO2HydroMaxCapacity, e.CO2HydroAveCapacity) * E;  // MW
  THourlySeries& extraFuel =
      kind == ShiftKind::LiquidFuel ? e.hourarray_co2hydro_liqfuel_extra : e.hourarray_co2hydro_gridgas_shift;

  for (long h = 1; h <= kHoursPerYear; ++h) {
    // A plant that needs no electricity (r = 0) has no plant part to take excess with, and its fuel is
    // counted from the plant part: nothing is shifted. A shift never takes electricity away.
    double x = 0;
    if (r != 0) {
      x = std::min({e.hourarray_KEOL[h], (1 + 1 / r) * (pcap - e.hourarray_co2hydro_el[h]),
                    (1 + r) * (in.input_cap_ELTtrans_el - e.hourarray_transport_h2_el[h])});
      x = std::max(x, 0.0);
    }
    const double plant = r != 0 ? std::max(x / (1 + 1 / r), 0.0) : 0.0;
    const double electrolyser = x / (1 + r);
    e.hourarray_co2hydro_shift_plant_el[h] = plant;
    AddTransportElectrolyserLoad(m, h, electrolyser);
    // The critical-excess measure adds to a grid-gas shift the iteration may have made before it.
    const double made = EC != 0 ? plant / EC : 0;  // MW of fuel
    extraFuel[h] = kind == ShiftKind::CeepMeasure ? extraFuel[h] + made : made;
    e.hourarray_co2hydro_el[h] += plant;
    if (kind == ShiftKind::LiquidFuel) {
      // The base's fuel as its plant runs in this hour (the flexible regulation moves it with the
      // plant's electricity), and the extra.
      e.hourarray_co2hydro_liqfuel[h] += extraFuel[h];
      e.hourarray_co2hydro_liqshift_plant_el[h] = plant;
      e.hourarray_co2hydro_liqshift_liqfuel[h] = e.hourarray_co2hydro_liqfuel[h];
      e.hourarray_co2hydro_liqfuel_shift[h] = electrolyser;
    }
  }

  if (kind == ShiftKind::CeepMeasure) {
    e.CO2HydroShiftTotal = AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift) * in.Input_CO2HydroHydrogenRatio;
  } else {
    e.CO2HydroShiftTotal =
        AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift) * in.Input_CO2HydroHydrogenRatio +
        AnnualSumTWh(e.hourarray_co2hydro_liqfuel_extra) * in.Input_LiqCO2HydroHydrogenRatio;
  }
  CalcMonthlyStatisticsOf({{e.hourarray_co2hydro_el, e.stat_co2hydro_el},
                           {e.hourarray_co2hydro_gridgas, e.stat_co2hydro_gridgas}});
  if (kind != ShiftKind::CeepMeasure)
    CalcMonthlyStatistics(e.hourarray_co2hydro_liqfuel, e.stat_co2hydro_liqfuel);
  CalcMonthlyStatisticsOf({{e.hourarray_co2hydro_gridgas_shift, e.stat_co2hydro_gridgas_shift},
                           {e.hourarray_transport_h2_el, e.stat_transport_h2_el}});
  CalcExchangeAndExcess(m);
}

}  // namespace

void ShiftCO2HydroLiquidFuelToExcess(Model& m) {
  ShiftToExcess(m, ShiftKind::LiquidFuel);
}

void ShiftCO2HydroGridGasToExcess(Model& m) {
  ShiftToExcess(m, ShiftKind::GridGas);
}

void IncreaseCO2HydrogenationOnCeep(Model& m) {
  ShiftToExcess(m, ShiftKind::CeepMeasure);
}

}  // namespace zv
