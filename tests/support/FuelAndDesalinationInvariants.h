// What every run must hold of desalination, carbon capture, the fuel balance and the electrofuels,
// whatever the data set and the regulation: the brine turbine keeps within its size, the desalination's
// records are those of its hours, the capture stays within the CO2 the fuels give off (and the CCS
// capacity) with its electricity following it, every row of the printed fuel balance adds up to its total,
// the year's fuel of the units the rock bed's steam feeds is their hours' fuel, and the CO2 hydrogenation
// makes in every hour what its electricity makes and over the year its "Reg2" targets, or warns.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/accounts/AccountsSteps.h"
#include "engine/core/Model.h"
#include "engine/core/SeriesStatistics.h"
#include "results/AnnualCostsBlocks.h"

namespace zv::test {

// TWh/year or Mt/year: far above the rounding of sums over the year, far below any fault.
inline constexpr double kYearTolerance = 1e-6;

inline bool NearInYear(double a, double b) {
  return std::fabs(a - b) <= kYearTolerance * std::max(1.0, std::fabs(b));
}

// The brine turbine makes at most its entered MW in every hour, in every regulation.
inline ::testing::AssertionResult BrineTurbineWithinItsSize(const Model& m) {
  const double size = m.input.input_DesalinationTurbineCapacity;  // MW
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (m.engine.hourarray_brine_turbine_el[h] > size + 1e-9)
      return ::testing::AssertionFailure() << "hour " << h << ": the brine turbine makes "
                                           << m.engine.hourarray_brine_turbine_el[h] << " MW, its size is "
                                           << size << " MW";
  return ::testing::AssertionSuccess();
}

// The year's records of the desalination plant, turbine, pump, salt water and brine are those of their
// hours (annual sum, average and maximum), in every regulation.
inline ::testing::AssertionResult DesalinationRecordsAreItsHours(const Model& m) {
  const auto& e = m.engine;
  const std::pair<const THourlySeries*, const TSeriesStatistics*> rows[] = {
      {&e.hourarray_desal_plant_el, &e.stat_desal_plant_el},
      {&e.hourarray_brine_turbine_el, &e.stat_brine_turbine_el},
      {&e.hourarray_brine_pump_el, &e.stat_brine_pump_el},
      {&e.hourarray_saltwater_demand, &e.stat_saltwater_demand},
      {&e.hourarray_brine_prod, &e.stat_brine_prod},
  };
  const char* names[] = {"plant electricity", "turbine", "pump", "salt water", "brine"};
  for (std::size_t k = 0; k < std::size(rows); ++k) {
    const auto& [series, record] = rows[k];
    const double annual = AnnualSumTWh(*series), peak = MaxOfHours(*series);
    if (!NearInYear((*record)[16], annual) || std::fabs((*record)[14] - peak) > 1e-9 * std::max(1.0, peak))
      return ::testing::AssertionFailure() << "the desalination's " << names[k] << " records "
                                           << (*record)[16] << " TWh/year and a maximum of " << (*record)[14]
                                           << " MW; its hours hold " << annual << " and " << peak;
  }
  return ::testing::AssertionSuccess();
}

// The CO2 the fuels of a CO2 balance give off (coal, oil, natural gas with LPG, waste), Mt/year.
inline double CO2GivenOff(const TFuelVector& co2) {
  return co2[1] + co2[2] + co2[3] + co2[4];
}

// Carbon capture stores at most the CO2 the fuels give off, in both balances (the CCS capacity bounds
// nothing); its electricity is that of what it captured; less than entered is warned.
inline ::testing::AssertionResult CaptureWithinTheCO2GivenOff(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const double captured = -e.output_CO2[8];
  for (const TFuelVector* co2 : {&e.output_CO2, &e.output_CO2_korrigeret})
    if (-(*co2)[8] > std::max(CO2GivenOff(*co2), 0.0) + kYearTolerance)
      return ::testing::AssertionFailure() << "the capture stores " << -(*co2)[8] << " Mt of the "
                                           << CO2GivenOff(*co2) << " Mt the fuels give off (total "
                                           << (*co2)[9] << " Mt)";
  const double electricity = AnnualSumTWh(e.hourarray_ccs_el);
  if (!NearInYear(electricity, captured * in.input_CCS_El_PerUnit))
    return ::testing::AssertionFailure() << "the capture of " << captured << " Mt takes " << electricity
                                         << " TWh of electricity, not " << captured * in.input_CCS_El_PerUnit;
  if (captured < in.input_CO2_CCS - kYearTolerance && !e.WarnCcsCapture)
    return ::testing::AssertionFailure() << captured << " Mt captured of " << in.input_CO2_CCS << " Mt entered, "
                                         << (e.WarnCcsCapture ? "with" : "without") << " a warning";
  return ::testing::AssertionSuccess();
}

// Every row of the printed fuel balance adds up to its total: the plant groups' columns as the report
// prints them (compressed air with the electrolysers, the variable renewables' electricity in the
// renewable and total rows, industry with various) against the total of each fuel.
inline ::testing::AssertionResult FuelBalanceRowsAddUp(const Model& m) {
  for (int j = 1; j <= 9; ++j) {
    const std::vector<double> row = FuelBalanceRow(m.engine, j);
    double sum = 0, scale = 0;
    for (std::size_t k = 0; k + 1 < row.size(); ++k) {
      sum += row[k];
      scale += std::fabs(row[k]);
    }
    if (std::fabs(sum - row.back()) > kYearTolerance * std::max(1.0, scale))
      return ::testing::AssertionFailure() << "fuel " << j << ": the columns add up to " << sum
                                           << " TWh/year, the total is " << row.back();
  }
  return ::testing::AssertionSuccess();
}

// The year's fuel of CHP3 and of the power plants is the fuel of their hours: each hour's output by its
// efficiency, less the fuel the rock bed's steam replaced in it (the hydrogen the group's store gives is
// fuel they burn and stays in their total).
inline ::testing::AssertionResult AnnualFuelIsTheHoursFuel(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const ChpFuelBasis chp3 = ChpFuelBasisOf(m, 3);
  double chpHours = 0, ppHours = 0;  // MWh
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (chp3.efficiency != 0) {
      const double fuel = chp3.output[h] / chp3.efficiency;
      chpHours += fuel - RockSteamReplacedFuel(fuel, e.hourarray_rock_out_steam2[h], in.input_rock_steam_output_eff);
    }
    if (in.input_eff_pp_el != 0) {
      const double fuel = e.hourarray_pp_el[h] / in.input_eff_pp_el;
      ppHours += fuel - RockSteamReplacedFuel(fuel, e.hourarray_rock_out_steam1[h], in.input_rock_steam_output_eff);
    }
    if (in.input_eff_pp2_el != 0) ppHours += e.hourarray_pp2_el[h] / in.input_eff_pp2_el;
  }
  const std::pair<const char*, std::pair<double, double>> units[] = {
      {"CHP3", {e.output_fuel_chp3[9], chpHours / 1e6}}, {"the power plants", {e.output_fuel_pp[9], ppHours / 1e6}}};
  for (const auto& [unit, fuels] : units)
    if (!NearInYear(fuels.first, fuels.second))
      return ::testing::AssertionFailure() << unit << " burn " << fuels.first
                                           << " TWh/year in the fuel balance, " << fuels.second
                                           << " TWh/year in their hours";
  return ::testing::AssertionSuccess();
}

// The CO2 hydrogenation's grid gas and liquid fuel in every hour are what its electricity makes there,
// and a "Reg2" run makes its targets over the year or warns (7): the liquid fuel exactly, the grid gas
// at least (the critical-excess measure of CO2 hydrogenation adds to it).
inline ::testing::AssertionResult ElectrofuelsAreWhatTheirPlantMakes(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const double gasElectricity = in.Input_CO2HydroSequestrationElecEff * in.Input_CO2HydroSequestrationCO2Eff;
  const double liquidElectricity =
      in.Input_CO2HydroSequestrationElecEff * in.Input_LiqCO2HydroSequestrationCO2Eff;  // MW per MW of fuel
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double gas = e.hourarray_co2hydro_gridgas[h] + e.hourarray_co2hydro_gridgas_shift[h];
    const double made = gas * gasElectricity + e.hourarray_co2hydro_liqfuel[h] * liquidElectricity;
    const double plant = e.hourarray_co2hydro_el[h];
    if (std::fabs(made - plant) > 1e-6 * std::max(1.0, plant))
      return ::testing::AssertionFailure() << "hour " << h << ": the CO2 hydrogenation takes " << plant
                                           << " MW of electricity, its " << gas << " MW of grid gas and "
                                           << e.hourarray_co2hydro_liqfuel[h] << " MW of liquid fuel take "
                                           << made;
  }
  if (in.ElectrofuelRegulation != "Reg2" || e.WarnElectrofuelTarget) return ::testing::AssertionSuccess();
  const double gas = AnnualSumTWh(e.hourarray_co2hydro_gridgas) + AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift);
  const double liquid = AnnualSumTWh(e.hourarray_co2hydro_liqfuel);
  const double allowed = 1e-4;  // of the target, the iteration's convergence
  if (e.CO2HydroGridGasTarget - gas > allowed * e.CO2HydroGridGasTarget + 1e-9 ||
      std::fabs(liquid - e.CO2HydroLiqFuelTarget) > allowed * e.CO2HydroLiqFuelTarget + 1e-9)
    return ::testing::AssertionFailure() << "\"Reg2\" made " << gas << " TWh/year of grid gas (target "
                                         << e.CO2HydroGridGasTarget << ") and " << liquid
                                         << " of liquid fuel (target " << e.CO2HydroLiqFuelTarget
                                         << ") without a warning";
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
