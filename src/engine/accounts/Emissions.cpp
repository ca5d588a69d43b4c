// CO2 emissions of the fuel balance (Mt for TWh) and the renewable shares of primary energy and of
// electricity use.
#include <algorithm>
#include <initializer_list>

#include "engine/accounts/AccountsSteps.h"
#include "engine/core/SeriesStatistics.h"

namespace zv {

namespace {

// Emissions of coal, oil and natural gas from a fuel total; LPG, booked with natural gas, counts at its
// own CO2 content. k turns TWh x kg/GJ into Mt.
void FossilEmissions(const InputDataSet& in, const TFuelVector& fuel, TFuelVector& co2) {
  const double k = 3.6 / 1000;
  const double lpg = in.input_fuel_Transport[12];  // TWh/year
  co2[1] = fuel[1] * in.input_fuel_CO2[1] * k;
  co2[2] = fuel[2] * in.input_fuel_CO2[2] * k;
  co2[3] = (fuel[3] - lpg) * in.input_fuel_CO2[3] * k + lpg * in.input_fuel_CO2[8] * k;
}

// The capture (Mt) stores at most the CO2 the balance's fuels give off: coal, oil, natural gas with LPG
// and waste. Biomass counts no CO2 in the balance (the data set has no CO2 content for it), so none of
// its CO2 is captured and the total never falls below 0. Returns what it captured.
double CompleteEmissions(double waste, double capture, TFuelVector& co2) {
  co2[4] = waste;
  co2[5] = 0;
  co2[6] = 0;
  co2[7] = 0;
  const double givenOff = co2[1] + co2[2] + co2[3] + co2[4];
  const double captured = capture < givenOff ? capture : std::max(givenOff, 0.0);
  co2[8] = -captured;
  co2[9] = co2[1] + co2[2] + co2[3] + co2[4] + co2[8];
  return captured;
}

// Renewable share of the electricity a unit makes from fuel: its biomass share.
double BiomassElectricity(const THourlySeries& electricity, const TFuelVector& fuel) {
  return fuel[9] != 0 ? AnnualSumTWh(electricity) * fuel[4] / fuel[9] : 0;
}

}  // namespace

void CalcCO2Emissions(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const double k = 3.6 / 1000;
  // Waste less the biomass of the gas-to-liquid plants, at the CO2 content of waste.
  const double waste = (e.output_fuel_waste[4] - in.input_RSC_Biomass) * in.input_fuel_CO2[9] * k;
  FossilEmissions(in, e.output_fuel_sum, e.output_CO2);
  e.CcsCO2GivenOff = e.output_CO2[1] + e.output_CO2[2] + e.output_CO2[3] + waste;
  e.CcsCaptured = CompleteEmissions(waste, e.CcsCaptureAimed, e.output_CO2);
  e.WarnCcsCapture = e.CcsCaptured < in.input_CO2_CCS;
  // The balance corrected for the exchange captures what the run captured, within its own CO2.
  FossilEmissions(in, e.output_fuel_sum_corrected, e.output_CO2_korrigeret);
  CompleteEmissions(e.output_CO2[4], e.CcsCaptured, e.output_CO2_korrigeret);
}

void CalcResShares(Model& m) {
  auto& e = m.engine;
  const auto& sum = e.output_fuel_sum;
  e.ResSharePercent = sum[9] != 0 ? (sum[4] + sum[5]) / sum[9] * 100 : 0;

  double production = 0;  // TWh/year
  for (const TFuelVector* v : {&e.Output_fuel_res1, &e.Output_fuel_res2, &e.Output_fuel_res3,
                               &e.Output_fuel_res4, &e.Output_fuel_res5, &e.Output_fuel_res6,
                               &e.Output_fuel_res7, &e.output_fuel_misc2, &e.output_fuel_hydro})
    production += (*v)[9];
  const auto waste = AnnualSumsTWh<3>(
      {&e.hourarray_waste_el_gr1, &e.hourarray_waste_el_gr2, &e.hourarray_waste_el_gr3});  // TWh/year
  production += e.stat_geothermal_el[16] + waste[0] + waste[1] + waste[2];
  production += BiomassElectricity(e.hourarray_chp2_el, e.output_fuel_chp2);
  production += BiomassElectricity(e.hourarray_chp3_el, e.output_fuel_chp3);
  production += BiomassElectricity(e.hourarray_pp_el, e.output_fuel_pp);
  e.ResProduction = production;

  // From here on the heat-pump and electric-heating series include the households' units.
  const auto hp2 = e.hourarray_hp2_el.View(), hp3 = e.hourarray_hp3_el.View(),
             hhHp = e.hourarray_hh_hp_el_result.View(), eh = e.hourarray_eh_heat.View(),
             hhEb = e.hourarray_hh_eb_el_result.View();
  auto hp = e.hourarray_hp_el.Raw();
  SeriesWriter ehAll(e.hourarray_eh_incl_household);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    hp[i] = hp2[i] + hp3[i] + hhHp[i];
    ehAll.Set(i, eh[i] + hhEb[i]);
  }
  CalcMonthlyStatisticsOf(
      {{e.hourarray_hp_el, e.stat_hp_el}, {e.hourarray_eh_incl_household, e.stat_eh_incl_household}});

  const double use = e.stat_eldemand[16] + e.stat_transport_el_total[16] + e.stat_hp_el[16] +
                     e.stat_elt_total_el[16] + e.stat_eh_incl_household[16] + e.stat_pump_el[16];
  e.ResShareElecPercent = use != 0 ? e.ResProduction / use * 100 : 100;
}

}  // namespace zv
