// The values the input pages derive from the data set and the engine reads, recomputed headless before
// a run as the pages' refreshers compute them after a load.
#include "engine/core/DerivedValues.h"

#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/HeatShortcuts.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"

namespace zv {

void RefreshCooling(Model& m) {
  const auto& in = m.input;
  auto& dv = m.derived;
  dv.Coolingdemand_el = in.Input_Cooling_el_demand * in.Input_Cooling_el_eff;
  dv.Cooling_gr1_NetDemand = (1 - in.input_Cooling_gr1_network_loss) * in.Input_Cooling_DHgr1_Heatdemand;
  dv.Cooling_gr2_NetDemand = (1 - in.input_Cooling_gr2_network_loss) * in.Input_Cooling_DHgr2_Heatdemand;
  dv.Cooling_gr3_NetDemand = (1 - in.input_Cooling_gr3_network_loss) * in.Input_Cooling_DHgr3_Heatdemand;
  dv.Cooling_Chiller_NetDemand =
      (1 - in.input_Cooling_Chiller_network_loss) * in.input_Cooling_Chillers_demand;
}

void RefreshRenewableHeat(Model& m) {
  const auto& in = m.input;
  auto& dv = m.derived;
  dv.cshp_th_net_gr1 = in.input_cshp_th_gr1 - in.input_cshp_th_own_gr1;
  dv.cshp_th_net_gr2 = in.input_cshp_th_gr2 - in.input_cshp_th_own_gr2;
  dv.cshp_th_net_gr3 = in.input_cshp_th_gr3 - in.input_cshp_th_own_gr3;
  dv.sum_geo_th = in.input_geo_th_gr1 + in.input_geo_th_gr2 + in.input_geo_th_gr3;
  dv.sum_ind_surplus_heat =
      in.input_ind_surplus_heat1 + in.input_ind_surplus_heat2 + in.input_ind_surplus_heat3;
  dv.sum_cshp_el = in.input_cshp_el_gr1 + in.input_cshp_el_gr2 + in.input_cshp_el_gr3;
  dv.sum_cshp_th = in.input_cshp_th_gr1 + in.input_cshp_th_gr2 + in.input_cshp_th_gr3;
}

void RefreshWaste(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& dv = m.derived;
  dv.Sum_RSC = in.input_RSC_Waste + in.input_RSC_Coal + in.input_RSC_Biomass;
  const double steam2 = in.input_Waste2_Waste * in.input_Waste2_eff_steam;
  const double steam3 = in.input_Waste3_Waste * in.input_Waste3_eff_steam;
  // Peak of the waste distribution over its hourly mean: the heat pumps must take the steam of the peak.
  double peakFactor = 1;
  if (steam2 != 0 || steam3 != 0) {
    LoadProfile(m, in.Filnavn_waste, e.WasteDistributionBuffer);
    const double sum = AnnualSumTWh(e.WasteDistributionBuffer);
    if (sum != 0) peakFactor = MaxOfHours(e.WasteDistributionBuffer) / (sum * 1000000 / kHoursPerYear);
  }
  dv.Waste2_cap_GeoHP = steam2 * 1000000 / kHoursPerYear * in.input_Waste2_cop_GeoHP_steam * peakFactor;
  dv.Waste3_cap_GeoHP = steam3 * 1000000 / kHoursPerYear * in.input_Waste3_cop_GeoHP_steam * peakFactor;
  dv.Sum_Waste_Various_cost =
      in.input_Waste1_Waste * in.input_Waste1_Eff_various * in.input_Waste1_price_various +
      in.input_Waste2_Waste * in.input_Waste2_Eff_various * in.input_Waste2_price_various +
      in.input_Waste3_Waste * in.input_Waste3_Eff_various * in.input_Waste3_price_various;
  dv.Waste1_el_prod = in.input_Waste1_Waste * in.input_Waste1_Eff_el;
  dv.Waste2_el_prod = in.input_Waste2_Waste * in.input_Waste2_Eff_el;
  dv.Waste3_el_prod = in.input_Waste3_Waste * in.input_Waste3_Eff_el;
}

// The electrofuel summary's figures: CO2 hydrogenation, ammonia, syngas hydrogenation and biogas
// methanation, as the synthesis steps then refine them.
void RefreshElectrofuels(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  CalcCO2HydrogenationFigures(m, in.Input_CO2HydroSynGridGas, in.Input_CO2HydroLiqFuel);
  e.NH3H2_dem = in.Input_NH3Output * in.Input_H2NH3Eff;
  e.NH3ElecDem = in.Input_ElecN2Eff * in.Input_NH3Output * in.Input_N2NH3Eff;
  auto route = [](double gas, double gasEff, double gasShare, double liquid, double liquidEff,
                  double liquidShare, double& hydrogen, double& carbonGas) {
    const double gasInput = gasEff != 0 ? gas / gasEff : 0;
    const double liquidInput = liquidEff != 0 ? liquid / liquidEff : 0;
    hydrogen = gasInput * gasShare + liquidInput * liquidShare;
    carbonGas = gasInput + liquidInput - hydrogen;
  };
  route(in.Input_SynHydroSynGridGas, in.Input_SynHydro_eff, in.Input_SynHydro_HydrogenShare,
        in.Input_LiqHydroLiqFuel, in.Input_LiqHydro_eff, in.Input_LiqHydro_HydrogenShare,
        e.SynHydroHydrogenOutput, e.SynHydroGasiGasOutput);
  route(in.Input_SynMethanSynGridGas, in.Input_SynMethan_eff, in.Input_SynMethan_HydrogenShare,
        in.Input_LiqMethanLiqFuel, in.Input_LiqMethan_eff, in.Input_LiqMethan_HydrogenShare,
        e.SynMethanHydrogenOutput, e.SynMethanBiogasOutput);
}

double HydrogenDemandTotal(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  return e.NH3H2_dem + e.SynHydroHydrogenOutput + e.CO2HydroHydrogen + e.SynMethanHydrogenOutput +
         in.input_fuel_Transport[6] + in.input_fuel_CSHP[6];
}

double HydrogenWeightedMean(const Model& m, const ElectrolyserInputs& v) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const double transport = in.input_fuel_Transport[6];
  const double industry = in.input_fuel_CSHP[6];
  const double total = HydrogenDemandTotal(m);
  if (total != 0)
    return (transport * v.Transport + industry * v.Industry + e.CO2HydroHydrogen * v.CO2 +
            e.SynHydroHydrogenOutput * v.Biomass + e.SynMethanHydrogenOutput * v.Biogas +
            e.NH3H2_dem * v.Ammonia) /
           total;
  return (v.Transport + v.Industry + v.CO2 + v.Biomass + v.Biogas + v.Ammonia) / 6;
}

void RefreshHydrogen(Model& m) {
  const auto& in = m.input;
  m.derived.Eff_ELTsum_fuel = HydrogenWeightedMean(
      m, {in.input_eff_ELTtrans_fuel, in.input_eff_ELTIndustry_fuel, in.input_eff_ELTCO2_fuel,
          in.input_eff_ELTBiomass_fuel, in.input_eff_ELTBiogas_fuel, in.Input_NH3EltEff_fuel});
}

void RefreshBoilerHeat(Model& m) {
  const auto& in = m.input;
  auto& dv = m.derived;
  dv.HH_coalboiler_heat = in.input_fuel_Households[1] * in.input_HH_coalboiler_eff;
  dv.HH_oilboiler_heat = in.input_fuel_Households[2] * in.input_HH_oilboiler_eff;
  dv.HH_Ngasboiler_heat = in.input_fuel_Households[3] * in.input_HH_ngasboiler_eff;
  dv.HH_Bioboiler_heat = in.input_fuel_Households[4] * in.input_HH_bioboiler_eff;
}

// What CalcIndividualHeating left: boiler fuels and the solar heat of the nine house kinds.
void RefreshHouseholdResults(Model& m) {
  const auto& e = m.engine;
  auto& dv = m.derived;
  dv.HH_coalboiler_fuel = e.output_fuel_household[1];
  dv.HH_oilboiler_fuel = e.output_fuel_household[2];
  dv.HH_Ngasboiler_fuel = e.output_fuel_household[3];
  dv.HH_Bioboiler_fuel = e.output_fuel_household[4];
  dv.HH_Total_solar = 0;
  for (const double solar :
       AnnualSumsTWh<9>({&e.hourarray_hh_coalboiler_solar, &e.hourarray_hh_oilboiler_solar,
                         &e.hourarray_hh_ngasboiler_solar, &e.hourarray_hh_bioboiler_solar,
                         &e.hourarray_hh_h2chp_solar, &e.hourarray_hh_ngaschp_solar,
                         &e.hourarray_hh_biochp_solar, &e.hourarray_hh_hp_solar, &e.hourarray_hh_eb_solar}))
    dv.HH_Total_solar += solar;
}

void RefreshSyntheticTransportFuels(Model& m) {
  const auto& in = m.input;
  auto& dv = m.derived;
  dv.Output_SynDiesel_Transport = in.Input_SynDiesel;
  dv.Output_SynPetrol_Transport = in.Input_SynPetrol;
  dv.Output_SynJP_Transport = in.Input_SynJP;
}

void RefreshDerivedValues(Model& m) {
  auto& dv = m.derived;
  dv = DerivedValues{};
  // In the order the pages refresh after a load; each summary reads what the earlier ones left.
  RunCheckedStep(StepWordsOf("RefreshRenewableHeatSummary"), [&] { RefreshRenewableHeat(m); });
  RunCheckedStep(StepWordsOf("RefreshWasteSummary"), [&] { RefreshWaste(m); });
  RunCheckedStep(StepWordsOf("RefreshElectrofuelSummary"), [&] { RefreshElectrofuels(m); });
  RunCheckedStep(StepWordsOf("CalcSynHydroFuels"), [&] { CalcSynHydroFuels(m); });
  RunCheckedStep(StepWordsOf("CalcSynMethanFuels"), [&] { CalcSynMethanFuels(m); });
  RunCheckedStep(StepWordsOf("RefreshHydrogenSummary"), [&] { RefreshHydrogen(m); });
  RunCheckedStep(StepWordsOf("CalcThermalCapacities"), [&] { CalcThermalCapacities(m); });
  RunCheckedStep(StepWordsOf("RefreshTransportFuelSummary"), [&] { RefreshSyntheticTransportFuels(m); });
  RunCheckedStep(StepWordsOf("RefreshIndividualHeatingSummary"), [&] { RefreshBoilerHeat(m); });
  // The state is fresh from the reset of the run: it holds +0 in every series, record and figure, so a
  // step that would write nothing else is left out (without households it reads no profile either);
  // the summary's fuels and solar heat keep their +0.
  if (!IndividualHeatingIsZero(m)) {
    RunCheckedStep(StepWordsOf("CalcIndividualHeating"), [&] { CalcIndividualHeating(m); });
    RunCheckedStep(StepWordsOf("RefreshIndividualHeatingSummary"), [&] { RefreshHouseholdResults(m); });
  }
  RunCheckedStep(StepWordsOf("RefreshCoolingSummary"), [&] { RefreshCooling(m); });
  // The chiller electricity that the electricity demand of the first pass reads.
  if (!CoolingDemandIsZero(m))
    RunCheckedStep(StepWordsOf("CalcCoolingDemand"), [&] { CalcCoolingDemand(m); });
  // The market simulation bids with the prices as the cost pages last computed them.
  RunCheckedStep(StepWordsOf("CalcMarginalProductionPrices"), [&] { CalcMarginalProductionPrices(m); });
}

}  // namespace zv
