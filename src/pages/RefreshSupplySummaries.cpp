// The supply-side summaries: central power production, hydrogen, waste and gas-to-liquid, biogases and
// biofuels.
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {

// Runs the thermal-capacity step and then three file steps, keeping each file step's result to
// pass to the figures that read its engine values; the thermal capacities and the figures taken
// straight from the data set are shown with no such flag.
void ShowCentralPowerSummary(Model& m) {
  RunSummaryStep(m, StepWordsOf("CalcThermalCapacities"), CalcThermalCapacities);
  const bool hydro = RunFileStep(m, StepWordsOf("CalcHydroPower"), CalcHydroPower);
  const bool wish = RunFileStep(m, StepWordsOf("CalcWishedImportExport"), CalcWishedImportExport);
  const bool nuclear = RunFileStep(m, StepWordsOf("CalcNuclearAndGeoPower"), CalcNuclearAndGeoPower);
  const auto& in = m.input;
  const auto& e = m.engine;
  const auto& dv = m.derived;
  // The raw arrays give the wished export and import, the other two the potentials; each hourly
  // array is reduced to one figure by AnnualSumTWh.
  ShowFigureIf(m, wish, "Sum_WishExport", 2, AnnualSumTWh(e.hourarray_wish_export_raw));
  ShowFigureIf(m, wish, "Sum_WishImport", 2, AnnualSumTWh(e.hourarray_wish_import_raw));
  ShowFigureIf(m, wish, "Sum_WishExportPotential", 2, AnnualSumTWh(e.hourarray_wish_export));
  ShowFigureIf(m, wish, "Sum_WishImportPotential", 2, AnnualSumTWh(e.hourarray_wish_import));
  ShowFigure(m, "StaticText2", 0, dv.ThermalCapChp2);
  ShowFigure(m, "StaticText4", 0, dv.ThermalCapChp3);
  ShowFigure(m, "StaticText3", 0, dv.ThermalCapHp2);
  ShowFigure(m, "StaticText5", 0, dv.ThermalCapHp3);
  ShowFigureIf(m, hydro, "StaticText8", 2, e.HydroResult1);
  ShowFigureIf(m, hydro, "StaticText9", 0, e.HydroResult2);
  // Storage capacity scaled by the year-begin and year-end values: 1000 at 0.5 and 0.8 shows 500
  // and 800.
  ShowFigure(m, "StaticText35", 0, in.input_hydro_storage * in.input_HydroPowerStorageYearBegin);
  ShowFigure(m, "StaticText36", 0, in.input_hydro_storage * in.input_HydroPowerStorageYearEnd);
  ShowFigureIf(m, nuclear, "StaticText11", 2, e.NuclearResult);
  ShowFigureIf(m, nuclear, "StaticText29", 2, e.GeothermalResult);
  ShowFigure(m, "Label84", 2, in.input_cap_pp_el);
}

// Recomputes the thermal capacities and the hydrogen figures, then weighs the six district-heating
// shares per group. Both orders run the electrofuel and market-price summaries before this one, so
// the weights and StaticText1 rest on engine values those summaries have just set.
void ShowHydrogenSummary(Model& m) {
  RunSummaryStep(m, StepWordsOf("CalcThermalCapacities"), CalcThermalCapacities);
  const auto& in = m.input;
  const auto& e = m.engine;
  // The weights are the hydrogen demands as the data set and the last electrofuel refresh left them.
  RefreshHydrogen(m);
  // The six shares are listed in the same order for both groups: transport, industry, CO2,
  // biomass, biogas, ammonia.
  const double shareGr2 = HydrogenWeightedMean(
      m, {in.Input_TransElt_DHgr2_Share, in.Input_IndustryElt_DHgr2_Share, in.Input_CO2Elt_DHgr2_Share,
          in.Input_BiomassElt_DHgr2_Share, in.Input_BiogasElt_DHgr2_Share, in.Input_NH3Elt_DH2_share});
  const double shareGr3 = HydrogenWeightedMean(
      m, {in.Input_TransElt_DHgr3_Share, in.Input_IndustryElt_DHgr3_Share, in.Input_CO2Elt_DHgr3_Share,
          in.Input_BiomassElt_DHgr3_Share, in.Input_BiogasElt_DHgr3_Share, in.Input_NH3Elt_DH3_share});
  const double demand = HydrogenDemandTotal(m);
  ShowFigure(m, "StaticText6", 0, m.derived.ThermalCapElt2);
  ShowFigure(m, "StaticText7", 0, m.derived.ThermalCapElt3);
  // PrepareMarketPrices is not run here; FiguresCurrent decides whether the average price from its
  // last run is shown.
  ShowFigureIf(m, FiguresCurrent(m, PrepareMarketPrices), "StaticText1", 0, e.average_price);
  ShowFigure(m, "StaticText26", 0, in.input_VC_pump);
  ShowFigure(m, "StaticText27", 0, in.input_Tax_PumpCAES);
  ShowFigure(m, "StaticText25", 0, in.input_VC_turbine);
  ShowFigure(m, "Eff_ELTsum_fuel", 2, m.derived.Eff_ELTsum_fuel);
  ShowFigure(m, "SumElt_DHgr2_Share", 2, shareGr2);
  ShowFigure(m, "SumElt_DHgr3_Share", 2, shareGr3);
  // Index 6 is the hydrogen column of both the transport and industry rows, the same index
  // ShowTransportFuelSummary multiplies by input_km_h2.
  ShowFigure(m, "H2Demand_transport", 2, in.input_fuel_Transport[6]);
  ShowFigure(m, "H2Demand_industry", 2, in.input_fuel_CSHP[6]);
  // The three electrofuel rows show their routes under names of the neighbouring rows.
  ShowFigure(m, "H2Demand_CO2", 2, e.SynHydroHydrogenOutput);
  ShowFigure(m, "H2Demand_Biomass", 2, e.SynMethanHydrogenOutput);
  ShowFigure(m, "H2Demand_Biogas", 2, e.CO2HydroHydrogen);
  ShowFigure(m, "NH3H2_dem", 2, e.NH3H2_dem);
  ShowFigure(m, "H2Demand_sum", 2, demand);
}

// Runs two file steps, then shows the three waste groups' products and the gas-to-liquid modules.
// The groups array lays the groups' inputs side by side so perGroup can loop over them; only the
// geothermal heat-pump capacities wait on the waste step's result.
void ShowWasteSummary(Model& m) {
  // The district-heating demand is for the engine; no caption here shows it.
  RunFileStep(m, StepWordsOf("CalcDistrictHeatingDemand"), CalcDistrictHeatingDemand);
  // Sum_RSC, the geothermal heat-pump capacities and the various-products cost, as the engine reads them;
  // only the capacities depend on the waste distribution.
  const bool capacities = RunFileStep(m, StepWordsOf("RefreshWasteSummary"), RefreshWaste);
  const auto& in = m.input;
  const auto& dv = m.derived;
  struct Group {
    double waste, effTh, effEl, effBiofuelTrans, effBiofuelChp, effVarious, priceVarious;
  };
  const Group groups[3] = {{in.input_Waste1_Waste, in.input_Waste1_Eff_th, in.input_Waste1_Eff_el,
                            in.input_Waste1_Eff_biofueltrans, in.input_Waste1_Eff_biofuelCHP,
                            in.input_Waste1_Eff_various, in.input_Waste1_price_various},
                           {in.input_Waste2_Waste, in.input_Waste2_Eff_th, in.input_Waste2_Eff_el,
                            in.input_Waste2_Eff_biofueltrans, in.input_Waste2_Eff_biofuelCHP,
                            in.input_Waste2_Eff_various, in.input_Waste2_price_various},
                           {in.input_Waste3_Waste, in.input_Waste3_Eff_th, in.input_Waste3_Eff_el,
                            in.input_Waste3_Eff_biofueltrans, in.input_Waste3_Eff_biofuelCHP,
                            in.input_Waste3_Eff_various, in.input_Waste3_price_various}};

  ShowFigure(m, "Sum_Waste", 2, in.input_Waste1_Waste + in.input_Waste2_Waste + in.input_Waste3_Waste);
  // Gas-to-liquid modules 1 and 2: fuel, electricity and heat from the fuel input.
  const double rsc = dv.Sum_RSC;
  // rsc is read from m.derived after RefreshWaste has run; with rsc 10 and efficiencies 0.5, 0.2
  // and 0.2, module 1 shows 5, 2 and 2, and Sum_RSC_M1 shows 9.
  const double m1[3] = {rsc * in.input_RSC_eff_fuel_M1, rsc * in.input_RSC_eff_elec_M1,
                        rsc * in.input_RSC_eff_th_M1};
  const double m2[3] = {rsc * in.input_RSC_eff_fuel_M2, rsc * in.input_RSC_eff_elec_M2,
                        rsc * in.input_RSC_eff_th_M2};
  // Sum_RSC is the fuel input of both modules, so each module's three products are shares of the
  // same amount.
  ShowFigure(m, "Sum_RSC", 2, rsc);
  ShowFigure(m, "RSC_Biofuel_M1", 2, m1[0]);
  ShowFigure(m, "RSC_elec_M1", 2, m1[1]);
  ShowFigure(m, "RSC_th_M1", 2, m1[2]);
  ShowFigure(m, "Sum_RSC_M1", 2, m1[0] + m1[1] + m1[2]);
  ShowFigure(m, "RSC_Biofuel_M2", 2, m2[0]);
  ShowFigure(m, "RSC_elec_M2", 2, m2[1]);
  ShowFigure(m, "RSC_th_M2", 2, m2[2]);
  ShowFigure(m, "Sum_RSC_M2", 2, m2[0] + m2[1] + m2[2]);

  // One figure per group and its total: caption "<prefix><g><suffix>" and the total's caption.
  auto perGroup = [&](const char* prefix, const char* suffix, const char* total, auto figure) {
    // Builds each caption from the group number, so prefix Waste and suffix _DH_prod give
    // Waste1_DH_prod to Waste3_DH_prod, and shows the running sum under the total's caption once
    // all three are shown.
    double sum = 0;
    for (int g = 0; g < 3; ++g) {
      const double value = figure(groups[g]);
      ShowFigure(m, std::string(prefix) + std::to_string(g + 1) + suffix, 2, value);
      sum += value;
    }
    ShowFigure(m, total, 2, sum);
  };
  // Waste times thermal efficiency per group: 10, 5 and 0 at 0.8 give 8, 4 and 0, and
  // Sum_Waste_DH_prod shows 12.
  perGroup("Waste", "_DH_prod", "Sum_Waste_DH_prod", [](const Group& g) { return g.waste * g.effTh; });
  perGroup("Waste", "_el_prod", "Sum_Waste_el_prod", [](const Group& g) { return g.waste * g.effEl; });
  perGroup("Waste", "_biofueltrans_prod", "Sum_Waste_Biofueltrans_prod",
           [](const Group& g) { return g.waste * g.effBiofuelTrans; });
  perGroup("Waste", "_biofuelCHP_prod", "Sum_Waste_biofuelCHP_prod",
           [](const Group& g) { return g.waste * g.effBiofuelChp; });
  perGroup("Waste", "_Various_prod", "Sum_Waste_Various_prod",
           [](const Group& g) { return g.waste * g.effVarious; });
  // Adds the three costs in the order the engine's Sum_Waste_Various_cost adds them.
  perGroup("Waste", "_cost_Various", "Sum_Waste_Various_cost",
           [](const Group& g) { return g.waste * g.effVarious * g.priceVarious; });

  // Only groups 2 and 3 have geothermal and steam products; each is the group's waste times that
  // efficiency.
  ShowFigure(m, "Waste2_DH_prod_geo", 2, in.input_Waste2_Waste * in.input_Waste2_eff_th_geo);
  ShowFigure(m, "Waste3_DH_prod_geo", 2, in.input_Waste3_Waste * in.input_Waste3_eff_th_geo);
  ShowFigure(m, "Waste2_el_prod_geo", 2, in.input_Waste2_Waste * in.input_Waste2_eff_el_geo);
  ShowFigure(m, "Waste3_el_prod_geo", 2, in.input_Waste3_Waste * in.input_Waste3_eff_el_geo);
  ShowFigure(m, "Waste2_steam_prod", 2, in.input_Waste2_Waste * in.input_Waste2_eff_steam);
  ShowFigure(m, "Waste3_steam_prod", 2, in.input_Waste3_Waste * in.input_Waste3_eff_steam);
  ShowFigureIf(m, capacities, "Waste2_cap_GeoHP", 0, dv.Waste2_cap_GeoHP);
  ShowFigureIf(m, capacities, "Waste3_cap_GeoHP", 0, dv.Waste3_cap_GeoHP);
}

// Runs the five plant steps, each flag gating only its own plant's figures. SyngasSynHydroOutput
// and SyngasSynMethanOutput read engine values set by the electrofuel synthesis steps, which both
// orders run before this summary, and take no flag.
void ShowBiogasSummary(Model& m) {
  const bool gasification = RunFileStep(m, StepWordsOf("CalcGasificationPlant"), CalcGasificationPlant);
  const bool biogas = RunFileStep(m, StepWordsOf("CalcBiogasPlant"), CalcBiogasPlant);
  const bool petrol = RunFileStep(m, StepWordsOf("CalcBioPetrolPlant"), CalcBioPetrolPlant);
  const bool jetFuel = RunFileStep(m, StepWordsOf("CalcBioJetFuelPlant"), CalcBioJetFuelPlant);
  const bool diesel = RunFileStep(m, StepWordsOf("CalcBioDieselPlant"), CalcBioDieselPlant);
  const auto& e = m.engine;
  ShowFigureIf(m, petrol, "BioPetrolDH3Output", 2, e.BioPetrolDH3Output);
  ShowFigureIf(m, petrol, "BioPetrolBiomassOutput", 2, e.BioPetrolBiomassOutput);
  ShowFigureIf(m, petrol, "BioPetrolFoodOutput", 2, e.BioPetrolFoodOutput);
  ShowFigureIf(m, petrol, "BioPetrolFoodValueOutput", 0, e.BioPetrolFoodValueOutput);
  ShowFigureIf(m, jetFuel, "BioJPDH3Output", 2, e.BioJPDH3Output);
  ShowFigureIf(m, jetFuel, "BioJPBiomassOutput", 2, e.BioJPBiomassOutput);
  ShowFigureIf(m, jetFuel, "BioJPFoodOutput", 2, e.BioJPFoodOutput);
  ShowFigureIf(m, jetFuel, "BioJPFoodValueOutput", 0, e.BioJPFoodValueOutput);
  ShowFigureIf(m, diesel, "BioDieselDryBiomass_output", 2, e.BioDieselDryBiomass_output);
  ShowFigureIf(m, diesel, "BioDiesel_Biomass_output", 2, e.BioDiesel_Biomass_output);
  ShowFigureIf(m, gasification, "GasiAveCap", 0, e.GasiAveCap);
  ShowFigureIf(m, gasification, "GasiDH3Output", 2, e.GasiDH3Output);
  ShowFigureIf(m, gasification, "SyngasOutput", 2, e.SyngasOutput);
  ShowFigure(m, "SyngasSynHydroOutput", 2, e.SynHydroGasiGasOutput);
  ShowFigureIf(m, gasification, "SyngasGridOutput", 2, e.SyngasGridOutput);
  ShowFigure(m, "SyngasSynMethanOutput", 2, e.SynMethanBiogasOutput);
  ShowFigureIf(m, biogas, "BiogasGridOutput", 2, e.BiogasGridOutput);
  // Only the values Biogas and Biomass set StaticText31; any other value calls neither ShowText.
  const std::string& output = m.input.input_button_BiogasBiomassOutput;
  if (output == "Biogas")
    ShowText(m, "StaticText31", "Biogas production is used as Primary Energy Consumption");
  else if (output == "Biomass")
    ShowText(m, "StaticText31", "Dry and Wet biomass is used as Primary Energy Consumption");
}

// Every refresher in this file reads the form first (Always); the start-up and load orders skip
// these wrappers and call the Show functions after their own single form read.
void RefreshCentralPowerSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshCentralPowerSummary"), FormRead::Always, ShowCentralPowerSummary);
}

void RefreshHydrogenSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshHydrogenSummary"), FormRead::Always, ShowHydrogenSummary);
}

void RefreshWasteSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshWasteSummary"), FormRead::Always, ShowWasteSummary);
}

void RefreshBiogasSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshBiogasSummary"), FormRead::Always, ShowBiogasSummary);
}

}  // namespace zv
