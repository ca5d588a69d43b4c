// Electrofuels: syngas hydrogenation, biogas methanation, liquid-fuel demand, CO2 hydrogenation and
// ammonia, with their annual flows and constant hourly series.
#include "engine/core/SeriesStatistics.h"
#include "engine/core/UniformSeries.h"
#include "engine/heat/HeatFuelSeries.h"
#include "engine/heat/HeatFuelSteps.h"

namespace zv {

namespace {

// Annual flows of one fuel-synthesis route.
struct SynthesisFlows {
  double Hydrogen = 0;      // TWh/year
  double CarbonSource = 0;  // TWh/year of gasification gas or biogas
  double AveGridGas = 0;    // MW
  double AveLiquid = 0;     // MW
};

// Inputs of one synthesis route: annual grid gas and liquid fuel (TWh/year), the efficiencies of the
// two lines and their hydrogen shares of the input.
SynthesisFlows RouteFlows(double gridGas, double gasEff, double liquid, double liquidEff, double gasH2Share,
                          double liquidH2Share) {
  const double gasInput = gasEff != 0 ? gridGas / gasEff : 0;
  const double liquidInput = liquidEff != 0 ? liquid / liquidEff : 0;
  SynthesisFlows f;
  f.Hydrogen = gasInput * gasH2Share + liquidInput * liquidH2Share;
  f.CarbonSource = gasInput + liquidInput - f.Hydrogen;
  f.AveGridGas = ConstantHourly(gridGas);
  f.AveLiquid = ConstantHourly(liquid);
  return f;
}

// The grid's synthesis gas from both routes; the record of the route's own grid gas is taken in the
// same sweep as the sum's.
void FinishSynthesisRoute(Model& m, const THourlySeries& routeGridGas, TSeriesStatistics& routeRecord) {
  auto& e = m.engine;
  CalcLiquidFuelDemand(m);
  auto a = e.hourarray_gasgrid_synthesis_a.View();
  auto b = e.hourarray_gasgrid_synthesis_b.View();
  auto sum = e.hourarray_gasgrid_synhygas.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) sum[i] = a[i] + b[i];
  CalcMonthlyStatisticsOf(
      {{routeGridGas, routeRecord}, {e.hourarray_gasgrid_synhygas, e.stat_gasgrid_synhygas}});
}

SynthesisFlows SynHydroFlows(const InputDataSet& in) {
  return RouteFlows(in.Input_SynHydroSynGridGas, in.Input_SynHydro_eff, in.Input_LiqHydroLiqFuel,
                    in.Input_LiqHydro_eff, in.Input_SynHydro_HydrogenShare, in.Input_LiqHydro_HydrogenShare);
}

SynthesisFlows SynMethanFlows(const InputDataSet& in) {
  return RouteFlows(in.Input_SynMethanSynGridGas, in.Input_SynMethan_eff, in.Input_LiqMethanLiqFuel,
                    in.Input_LiqMethan_eff, in.Input_SynMethan_HydrogenShare,
                    in.Input_LiqMethan_HydrogenShare);
}

}  // namespace

void CalcSynHydroFuels(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const SynthesisFlows f = SynHydroFlows(in);
  e.SynHydroHydrogenOutput = f.Hydrogen;
  e.SynHydroGasiGasOutput = f.CarbonSource;
  e.SynHydroAveCapOutput = f.AveGridGas;
  e.LiqHydroAveCapOutput = f.AveLiquid;
  e.hourarray_synhydro_hydrogen.Fill(ConstantHourly(f.Hydrogen));
  e.hourarray_synhydro_gasigas.Fill(ConstantHourly(f.CarbonSource));
  e.hourarray_gasgrid_synthesis_a.Fill(ConstantHourly(in.Input_SynHydroSynGridGas));
  FinishSynthesisRoute(m, e.hourarray_gasgrid_synthesis_a, e.stat_gasgrid_synthesis_a);
}

void CalcSynMethanFuels(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const SynthesisFlows f = SynMethanFlows(in);
  e.SynMethanHydrogenOutput = f.Hydrogen;
  e.SynMethanBiogasOutput = f.CarbonSource;
  e.SynMethanAveCapOutput = f.AveGridGas;
  e.LiqMethanAveCapOutput = f.AveLiquid;
  e.hourarray_synmethan_hydrogen.Fill(ConstantHourly(f.Hydrogen));
  e.hourarray_synmethan_biogas.Fill(ConstantHourly(f.CarbonSource));
  e.hourarray_gasgrid_synthesis_b.Fill(ConstantHourly(in.Input_SynMethanSynGridGas));
  FinishSynthesisRoute(m, e.hourarray_gasgrid_synthesis_b, e.stat_gasgrid_synthesis_b);
}

void CalcLiquidFuelDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto fuel = [](double amount, double eff) { return eff != 0 ? amount / eff : 0.0; };
  constexpr long kElectrofuel = 7;
  e.LiqFuelDemand = fuel(in.Input_SynDiesel, in.Input_SynDiesel_eff) +
                    fuel(in.Input_SynJP, in.Input_SynJP_eff) +
                    fuel(in.Input_SynPetrol, in.Input_SynPetrol_eff) + in.input_fuel_dhp[kElectrofuel] +
                    in.input_fuel_chp2[kElectrofuel] + in.input_fuel_chp3[kElectrofuel] +
                    in.input_fuel_Boiler2[kElectrofuel] + in.input_fuel_Boiler3[kElectrofuel] +
                    in.input_fuel_PP[kElectrofuel] + in.input_fuel_PP2[kElectrofuel];
  e.hourarray_gasgrid_synfuel.Fill(0);
  e.stat_gasgrid_synfuel.Fill(0);  // the record of an all-zero series, every figure +0
}

void CalcCO2HydrogenationFigures(Model& m, double gridGas, double liquidFuel) {
  const auto& in = m.input;
  auto& e = m.engine;
  e.CO2HydroCO2 =
      gridGas * in.Input_CO2HydroSequestrationCO2Eff + liquidFuel * in.Input_LiqCO2HydroSequestrationCO2Eff;
  e.CO2HydroSequestrationElecDemand = e.CO2HydroCO2 * in.Input_CO2HydroSequestrationElecEff;
  e.CO2HydroHydrogen =
      gridGas * in.Input_CO2HydroHydrogenRatio + liquidFuel * in.Input_LiqCO2HydroHydrogenRatio;
  e.CO2HydroAveCapacity = e.CO2HydroCO2 * 1000000 / kHoursPerYear;
}

void CalcCO2HydrogenationFlows(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double gridGas = in.Input_CO2HydroSynGridGas;  // TWh/year
  const double liquid = in.Input_CO2HydroLiqFuel;      // TWh/year
  CalcCO2HydrogenationFigures(m, gridGas, liquid);
  e.hourarray_co2hydro_hydrogen.Fill(ConstantHourly(e.CO2HydroHydrogen));
  e.hourarray_co2hydro_el.Fill(ConstantHourly(e.CO2HydroSequestrationElecDemand));
  e.hourarray_co2hydro_gridgas.Fill(ConstantHourly(gridGas));
  e.hourarray_co2hydro_liqfuel.Fill(ConstantHourly(liquid));
  CalcMonthlyStatisticsOf({{e.hourarray_co2hydro_el, e.stat_co2hydro_el},
                           {e.hourarray_co2hydro_gridgas, e.stat_co2hydro_gridgas},
                           {e.hourarray_co2hydro_liqfuel, e.stat_co2hydro_liqfuel}});
}

void CalcAmmoniaFlows(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double ammonia = in.Input_NH3Output;  // TWh/year
  e.NH3ElecDem = in.Input_ElecN2Eff * ammonia * in.Input_N2NH3Eff;
  e.NH3H2_dem = ammonia * in.Input_H2NH3Eff;
  e.N2HydroN2 = ammonia * in.Input_N2NH3Eff;
  e.NH3AveCap = ConstantHourly(e.N2HydroN2);
  e.hourarray_nh3hydro_hydrogen.Fill(ConstantHourly(e.NH3H2_dem));
  e.hourarray_nh3hydro_el.Fill(ConstantHourly(e.NH3ElecDem));
  e.hourarray_nh3hydro_ammonia.Fill(ConstantHourly(ammonia));
  CalcMonthlyStatisticsOf({{e.hourarray_nh3hydro_el, e.stat_nh3hydro_el},
                           {e.hourarray_nh3hydro_ammonia, e.stat_nh3hydro_ammonia}});
}

// The plant's hourly electricity serves both lines, the grid gas and the liquid fuel, as the annual
// electricity demand does: the liquid-fuel line's CO2 capture takes electricity too, and without it the
// balance would miss that demand (and the flexible regulation, which scales both fuels by this base,
// would lose a liquid-fuel-only plant). The base loads recompute the records of their series, so no
// record describes the flows they replaced.
void SetCO2HydrogenationBaseLoad(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  e.CO2HydroSequestrationElecDemand = e.CO2HydroCO2 * in.Input_CO2HydroSequestrationElecEff;
  const double gridGas = ConstantHourly(in.Input_CO2HydroSynGridGas);  // MW
  const double liquidFuel = ConstantHourly(in.Input_CO2HydroLiqFuel);  // MW
  e.hourarray_co2hydro_gridgas.Fill(gridGas);
  e.hourarray_co2hydro_el.Fill(
      gridGas * in.Input_CO2HydroSequestrationElecEff * in.Input_CO2HydroSequestrationCO2Eff +
      liquidFuel * in.Input_CO2HydroSequestrationElecEff * in.Input_LiqCO2HydroSequestrationCO2Eff);
  CalcMonthlyStatisticsOf({{e.hourarray_co2hydro_el, e.stat_co2hydro_el},
                           {e.hourarray_co2hydro_gridgas, e.stat_co2hydro_gridgas}});
}

void SetAmmoniaBaseLoad(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  e.NH3ElecDem = e.N2HydroN2 * in.Input_ElecN2Eff;
  const double ammonia = ConstantHourly(in.Input_NH3Output);  // MW
  e.hourarray_nh3hydro_ammonia.Fill(ammonia);
  e.hourarray_nh3hydro_el.Fill(ammonia * in.Input_N2NH3Eff * in.Input_ElecN2Eff);
  CalcMonthlyStatisticsOf({{e.hourarray_nh3hydro_el, e.stat_nh3hydro_el},
                           {e.hourarray_nh3hydro_ammonia, e.stat_nh3hydro_ammonia}});
}

}  // namespace zv
