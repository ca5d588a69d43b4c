// Annual fuel, handling, variable operation, electricity and gas exchange and CO2 costs (millions per
// year) of the fuel balance and the hourly productions.
#include <initializer_list>

#include "engine/accounts/AccountsSteps.h"
#include "engine/core/SeriesStatistics.h"

namespace zv {

namespace {

// One TWh is 3.6 million GJ, so an amount in TWh times a price per GJ gives millions when
// multiplied by 3.6; for example 2 TWh at 5 per GJ costs 2 x 5 x 3.6 = 36 millions.
constexpr double c = 3.6;  // TWh x money/GJ in millions

// Element j of the units supplied from central and from decentral stores.
double Central(const EngineState& e, int j) {
  // Used for the central handling of fuel oil and gas; the coal cost builds its own central sum,
  // which adds the coal of the waste plants.
  return e.output_fuel_pp[j] + e.output_fuel_chp3[j] + e.output_fuel_boiler3[j];
}
// Used for the decentral handling of coal, fuel oil, gas and biomass.
double Decentral(const EngineState& e, int j) {
  return e.output_fuel_dhp[j] + e.output_fuel_chp2[j] + e.output_fuel_boiler2[j] + e.output_fuel_various[j];
}

// Each fuel's cost is its bought amount times its price and c, plus handling rates applied to the
// amounts supplied centrally, decentrally, individually, to transport or to biomass conversion.
// The output_fuel_* arrays and fuel totals must be filled before this runs.
void CalcFuelAndHandlingCosts(Model& m) {
  const auto& in = m.input;
  const auto& d = m.derived;
  auto& e = m.engine;
  const auto& price = in.input_fuel_price;
  const auto& cen = in.input_Handling_Cen;
  const auto& dec = in.input_Handling_Dec;
  const auto& indv = in.input_Handling_Indv;
  const auto& transp = in.input_Handling_Transp;
  const auto& bioCon = in.input_Handling_BioCon;
  const auto& sum = e.output_fuel_sum;
  const auto& household = e.output_fuel_household;
  const auto& transportFuel = in.input_fuel_Transport;  // 1 jet fuel, 2 diesel, 5 petrol

  // Nuclear has a purchase term only, with no handling.
  e.CostNuclear = sum[8] * price[12] * c;
  e.CostCoal =
      sum[1] * price[1] * c +
      c * cen[1] *
          (e.output_fuel_pp[1] + e.output_fuel_waste[1] + e.output_fuel_chp3[1] + e.output_fuel_boiler3[1]) +
      c * dec[1] * Decentral(e, 1) + c * indv[1] * household[1];
  e.CostFuelOil = e.FuelOilTotal * price[2] * c + c * cen[2] * Central(e, 2) + c * dec[2] * Decentral(e, 2);
  // Transport handling is charged on all the diesel, petrol or jet fuel that transport uses,
  // counting its bio and synthetic parts as well as the fossil input.
  e.CostGasoilDiesel = e.GasoilDieselTotal * price[5] * c +
                       c * transp[2] *
                           (transportFuel[2] + e.BioDieselTransportOutput + d.Output_SynDiesel_Transport +
                            e.Sum_Waste_Biofueltrans_prod) +
                       c * indv[2] * household[2];
  e.CostPetrolJP =
      e.PetrolTotal * price[6] * c +
      c * transp[5] * (transportFuel[5] + e.Output_BioPetrol_Transport + d.Output_SynPetrol_Transport) +
      e.JetFuelTotal * price[6] * c +
      c * transp[1] * (transportFuel[1] + e.Output_BioJP_Transport + d.Output_SynJP_Transport);
  // Natural gas itself is paid with the gas exchange; here only its handling.
  e.CostGasHandling = c * cen[3] * Central(e, 3) + c * dec[3] * Decentral(e, 3) +
                      c * transp[3] * e.output_fuel_transport[3] + c * indv[3] * household[3];
  // Biomass burnt in waste plants beyond the RSC part is priced as waste in CostWaste. For
  // example, 3 TWh in waste plants with 1 TWh RSC leaves 2 TWh priced as waste.
  const double wasteBiomass = e.output_fuel_waste[4] - in.input_RSC_Biomass;  // TWh/year
  // Bought biomass excludes waste biomass, biogas biomass and the dry biomass for biodiesel.
  // Food-crop biofuel output is added. Solid and wet biogas inputs carry their own price and
  // conversion rate through indexes 10 and 11.
  e.CostBiomass =
      (e.BioPetrolFoodOutput + e.BioJPFoodOutput + sum[4] - wasteBiomass - e.output_fuel_biogas[4] -
       e.BioDieselDryBiomass_output) *
          price[4] * c +
      c * cen[4] *
          (e.output_fuel_pp[4] + in.input_RSC_Biomass + e.output_fuel_chp3[4] + e.output_fuel_boiler3[4]) +
      c * dec[4] * Decentral(e, 4) + c * transp[4] * e.output_fuel_transport[4] + c * indv[4] * household[4] +
      c * bioCon[4] * e.output_fuel_gasification[4] +
      (e.BioPetrolBiomassOutput + e.BioJPBiomassOutput) * c * bioCon[4] +
      (price[10] + bioCon[10]) * c * (in.Input_BiogasSolidBiomassInput + e.BioDieselDryBiomass_output) +
      (price[11] + bioCon[11]) * c * in.Input_BiogasWetBiomassInput;
  // Negative, because the food value of the biofuel crops is income that lowers the total.
  e.CostFoodIncome = -(e.BioPetrolFoodValueOutput + e.BioJPFoodValueOutput);
  e.CostWaste = wasteBiomass * price[9] * c - d.Sum_Waste_Various_cost +
                c * cen[9] * (in.input_Waste3_Waste + in.input_RSC_Waste) +
                c * dec[9] * (in.input_Waste1_Waste + in.input_Waste2_Waste);
  // Natural gas purchase is left out here; CalcFuelCosts adds it from the gas exchange.
  e.CostFuelExNgasExchange = e.CostNuclear + e.CostCoal + e.CostFuelOil + e.CostGasoilDiesel +
                             e.CostPetrolJP + e.CostFoodIncome + e.CostGasHandling + e.CostBiomass +
                             e.CostWaste;
}

// Each annual output (statistic element 16) is multiplied by its variable cost per unit, and the
// products are summed into CostMarginalOperation.
void CalcMarginalOperationCosts(Model& m) {
  const auto& in = m.input;
  const auto& d = m.derived;
  auto& e = m.engine;
  // The combined series must be summed before their statistics are computed below, or the
  // statistics would read stale hours.
  SumSeriesInto(e.hourarray_boiler_heat_gr23, {&e.hourarray_boiler2_heat, &e.hourarray_boiler3_heat});
  SumSeriesInto(e.hourarray_elt_total_el, {&e.hourarray_elt2_el, &e.hourarray_elt3_el, &e.hourarray_transport_h2_el,
                                 &e.hourarray_co2hydro_el, &e.hourarray_nh3hydro_el, &e.hourarray_hh_h2_el});
  CalcMonthlyStatisticsOf({{e.hourarray_boiler_heat_gr23, e.stat_boiler_heat_gr23},
                           {e.hourarray_elt_total_el, e.stat_elt_total_el}});

  // Annual TWh x money/MWh gives millions.
  const double terms[] = {
      (e.stat_boiler_heat_gr23[16] + e.stat_boiler1_heat[16]) * in.input_VC_boiler_dh,
      e.stat_chp_el[16] * in.input_VC_chp_dh,
      e.stat_hp_el[16] * in.input_VC_hp_dh,
      e.stat_eh_heat[16] * in.Input_VC_eh_dh,
      (e.stat_pp_el[16] + e.stat_pp2_el[16]) * in.input_VC_pp,
      e.stat_hydro_el[16] * in.input_VC_hydro,
      e.stat_nuclear_geo_el[16] * in.input_VC_geothermal,
      e.stat_elt_total_el[16] * in.input_VC_electrolyser,
      (e.stat_pump_el[16] + e.stat_pump2_el[16] + e.stat_brine_pump_el[16] + e.stat_freshwater_pump_el[16]) *
          in.input_VC_pump,
      (e.stat_turbine_el[16] + e.stat_turbine2_el[16] + e.stat_brine_turbine_el[16]) * in.input_VC_turbine,
      (e.stat_hh_boiler_heat[16] + d.HH_coalboiler_heat + d.HH_oilboiler_heat + d.HH_Ngasboiler_heat +
       d.HH_Bioboiler_heat) *
          in.input_VC_boiler_indv,
      e.stat_hh_chp_el_result[16] * in.input_VC_chp_indv,
      e.stat_hh_hp_el_result[16] * in.input_VC_hp_indv,
      e.stat_hh_eb_el_result[16] * in.input_VC_eh_indv,
  };
  double total = 0;
  for (double term : terms) total += term;
  e.CostMarginalOperation = total;
}

}  // namespace

// Fuel and handling, then electricity exchange, then marginal operation, gas exchange and CO2 are
// combined into CostVariableTotal. NgasExchangeNet and the payment statistics must already be
// computed.
void CalcFuelCosts(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  CalcFuelAndHandlingCosts(m);

  // Payment records hold millions per hour; element 16 is their annual sum / 1e6.
  e.CostImport = e.stat_import_payment[16] * 1000000;
  e.CostExport = -e.stat_export_payment[16] * 1000000;
  e.CostBottleneck = -e.stat_bottleneck_payment[16] * 1000000;
  e.CostFixedImpExp = -e.stat_addexport_payment[16] * 1000000;
  e.CostElectricityExchange = e.CostImport + e.CostExport + e.CostBottleneck + e.CostFixedImpExp;

  CalcMarginalOperationCosts(m);
  // A net gas export makes NgasExchangeNet negative and thus gives a negative cost.
  e.CostNgasExchange = e.NgasExchangeNet * in.input_fuel_price[3] * c;
  e.CostCO2Emission = e.output_CO2[9] * in.input_CO2_price;
  e.CostVariableTotal = e.CostFuelExNgasExchange + e.CostMarginalOperation + e.CostElectricityExchange +
                        e.CostCO2Emission + e.CostNgasExchange;
}

}  // namespace zv
