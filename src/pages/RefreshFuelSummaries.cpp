// The transport-fuel, electrofuel, desalination, market-price and carbon-capture summaries.
#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

// An annual amount (TWh/year) as its average hourly value (MW).
double AverageMW(double annual) {
  // Multiplies by 1,000,000 to turn TWh into MWh, then divides by kHoursPerYear, so 2 TWh/year
  // gives 2,000,000 / kHoursPerYear MW.
  return annual * 1000000 / kHoursPerYear;
}

}  // namespace

// Totals each transport fuel from the data set's transport row plus its synthetic and bio parts,
// turns the fuels into kilometres, then shows the figures. RefreshSyntheticTransportFuels must run
// before the totals, because jetFuel, diesel and petrol read the synthetic outputs it leaves in
// m.derived; the bio parts are read from m.engine as earlier steps left them.
void ShowTransportFuelSummary(Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const auto& dv = m.derived;
  // Each waste group's amount times its transport-biofuel efficiency, the same products
  // ShowWasteSummary shows under its _biofueltrans_prod captions; groups of 10, 5 and 0 at 0.2
  // give 3.
  const double wasteBiofuel = in.input_Waste1_Waste * in.input_Waste1_Eff_biofueltrans +
                              in.input_Waste2_Waste * in.input_Waste2_Eff_biofueltrans +
                              in.input_Waste3_Waste * in.input_Waste3_Eff_biofueltrans;
  // The synthetic fuels the engine's fuel costs read.
  RefreshSyntheticTransportFuels(m);
  // Indices into the transport row as this function pairs them: 1 jet fuel, 2 diesel, 3 natural
  // gas, 4 biomass, 5 petrol, 6 hydrogen, 12 LPG; ShowHydrogenSummary also reads index 6 as
  // transport's hydrogen demand.
  const auto& tr = in.input_fuel_Transport;
  const double jetFuel = tr[1] + dv.Output_SynJP_Transport + e.Output_BioJP_Transport;
  // Only diesel takes the waste biofuel; with tr[2] = 4, synthetic 1, waste 3 and bio 2 the total
  // is 10.
  const double diesel = tr[2] + dv.Output_SynDiesel_Transport + wasteBiofuel + e.BioDieselTransportOutput;
  const double petrol = tr[5] + dv.Output_SynPetrol_Transport + e.Output_BioPetrol_Transport;
  const double ngas = tr[3];
  const double lpg = tr[12];
  // The electrofuel column, read at the same index from every plant row below.
  constexpr long kElectrofuel = 7;
  const double synDiesel = in.Input_SynDiesel + in.input_fuel_dhp[kElectrofuel] +
                           in.input_fuel_chp2[kElectrofuel] + in.input_fuel_chp3[kElectrofuel] +
                           in.input_fuel_Boiler2[kElectrofuel] + in.input_fuel_Boiler3[kElectrofuel] +
                           in.input_fuel_PP[kElectrofuel] + in.input_fuel_PP2[kElectrofuel];
  // Kilometres per fuel are its energy times that fuel's km factor. The order fixes the indices
  // the captions read below; km[4], the biomass entry, has no caption of its own but still counts
  // in the total.
  const double km[9] = {diesel * in.input_km_diesel,
                        petrol * in.input_km_petrol,
                        ngas * in.input_km_ngas,
                        lpg * in.input_km_LPG,
                        tr[4] * in.input_km_biomass,
                        tr[6] * in.input_km_h2,
                        in.input_transport_TWh * in.input_km_ev,
                        in.input_transport_TWh_V2G * in.input_km_v2g,
                        in.Input_NH3_input * in.Input_km_NH3};
  // Sums all nine entries, so Total_km_output exceeds the sum of the eight shown kilometre figures
  // by km[4].
  double kmTotal = 0;
  for (double k : km) kmTotal += k;
  // No caption here shows what the step reads from the hydrogen distributions.
  RunFileStep(m, StepWordsOf("CalcTransportHydrogen"), CalcTransportHydrogen);

  ShowFigure(m, "Output_BioDiesel_Transport", 2, e.BioDieselTransportOutput);
  ShowFigure(m, "Output_BioPetrol_Transport", 2, e.Output_BioPetrol_Transport);
  ShowFigure(m, "Output_BioJP_Transport", 2, e.Output_BioJP_Transport);
  ShowFigure(m, "Output_Waste_Biofuel", 2, wasteBiofuel);
  ShowFigure(m, "Output_TotalJP_Transport", 2, jetFuel);
  ShowFigure(m, "Output_TotalDiesel_Transport", 2, diesel);
  ShowFigure(m, "Output_TotalPetrol_Transport", 2, petrol);
  ShowFigure(m, "Output_TotalNgas_Transport", 2, ngas);
  ShowFigure(m, "Output_TotalLPG_Transport", 2, lpg);
  ShowFigure(m, "OutPut_ammonia_label", 2, in.Input_NH3_input);
  ShowFigure(m, "Output_SynJP_Transport", 2, dv.Output_SynJP_Transport);
  // The caption of this name shows the synthetic diesel of all users; the value of the name (read by
  // the fuel costs) is transport's alone.
  ShowFigure(m, "Output_SynDiesel_Transport", 2, synDiesel);
  // ShowElectrofuelSummary shows LiqFuelDemand too, from the same engine field.
  ShowFigure(m, "LiqFuelDemand", 2, e.LiqFuelDemand);
  ShowFigure(m, "Output_SynPetrol_Transport", 2, dv.Output_SynPetrol_Transport);
  ShowFigure(m, "Diesel_Km_output", 0, km[0]);
  ShowFigure(m, "Petrol_Km_output", 0, km[1]);
  ShowFigure(m, "Ngas_Km_output", 0, km[2]);
  ShowFigure(m, "LPG_Km_output", 0, km[3]);
  ShowFigure(m, "H2_Km_output", 0, km[5]);
  ShowFigure(m, "EV_km_output", 0, km[6]);
  ShowFigure(m, "V2G_km_output", 0, km[7]);
  ShowFigure(m, "Km_NH3_Output", 0, km[8]);
  ShowFigure(m, "Total_km_output", 0, kmTotal);
}

// Refreshes the electrofuel inputs, runs both synthesis steps and the transport-hydrogen step, and
// only then reads m.engine, so the figures follow those steps rather than what an earlier summary
// left. Each district-heating figure is a quantity times the sum of its group-2 and group-3
// shares: shares 0.1 and 0.2 on 5 give 1.5.
void ShowElectrofuelSummary(Model& m) {
  // CO2 hydrogenation, ammonia and the two synthesis routes as the hydrogen summary weighs them; the
  // synthesis steps and the transport hydrogen then recompute them as a run does.
  RefreshElectrofuels(m);
  RunSummaryStep(m, StepWordsOf("CalcSynHydroFuels"), CalcSynHydroFuels);
  RunSummaryStep(m, StepWordsOf("CalcSynMethanFuels"), CalcSynMethanFuels);
  // No caption here shows what the step reads from the hydrogen distributions.
  RunFileStep(m, StepWordsOf("CalcTransportHydrogen"), CalcTransportHydrogen);
  const auto& in = m.input;
  const auto& e = m.engine;
  const double co2Heat =
      (in.Input_CO2Hydro_DHgr2_Share + in.Input_CO2Hydro_DHgr3_Share) * e.CO2HydroSequestrationElecDemand;
  const double ammoniaHeat = (in.Input_NH3DH2Share + in.Input_NH3DH3Share) * e.NH3ElecDem;
  // The synthesis routes weigh their two outputs together, while CO2 hydrogenation and ammonia
  // weigh their electricity demand.
  const double synHydroHeat = (e.SynHydroHydrogenOutput + e.SynHydroGasiGasOutput) *
                              (in.Input_SynHydro_DHgr2_Share + in.Input_SynHydro_DHgr3_Share);
  const double synMethanHeat = (e.SynMethanHydrogenOutput + e.SynMethanBiogasOutput) *
                               (in.Input_SynMethane_DHgr2_Share + in.Input_SynMethane_DHgr3_Share);

  ShowFigure(m, "CO2Hydro_DHProd", 2, co2Heat);
  ShowFigure(m, "SynMethane_DHProd", 2, synMethanHeat);
  ShowFigure(m, "SynHydro_DHProd", 2, synHydroHeat);
  ShowFigure(m, "SynHydroGasiGasOutput", 2, e.SynHydroGasiGasOutput);
  ShowFigure(m, "SynHydroHydrogenOutput", 2, e.SynHydroHydrogenOutput);
  ShowFigure(m, "SynHydroAveCapOutput", 0, e.SynHydroAveCapOutput);
  ShowFigure(m, "LiqHydroAveCapOutput", 0, e.LiqHydroAveCapOutput);
  ShowFigure(m, "SynMethanBiogasOutput", 2, e.SynMethanBiogasOutput);
  ShowFigure(m, "SynMethanHydrogenOutput", 2, e.SynMethanHydrogenOutput);
  ShowFigure(m, "SynMethanAveCapOutput", 0, e.SynMethanAveCapOutput);
  ShowFigure(m, "LiqMethanAveCapOutput", 0, e.LiqMethanAveCapOutput);
  ShowFigure(m, "CO2HydroAveCapacity", 0, e.CO2HydroAveCapacity);
  ShowFigure(m, "CO2HydroSequestrationElecDemand", 2, e.CO2HydroSequestrationElecDemand);
  ShowFigure(m, "CO2HydroCO2", 2, e.CO2HydroCO2);
  // Label1260 repeats the CO2HydroCO2 value under a second caption.
  ShowFigure(m, "Label1260", 2, e.CO2HydroCO2);
  ShowFigure(m, "CO2HydroHydrogen", 2, e.CO2HydroHydrogen);
  ShowFigure(m, "SynFuelSynGridGasOutput", 2, e.LiqFuelDemand);
  ShowFigure(m, "LiqFuelDemand", 2, e.LiqFuelDemand);
  // Sums three data-set inputs, so this figure does not move with the steps run above.
  ShowFigure(m, "LiqFuelProduction", 2,
             in.Input_LiqMethanLiqFuel + in.Input_LiqHydroLiqFuel + in.Input_CO2HydroLiqFuel);
  ShowFigure(m, "N2HydroN2", 2, e.N2HydroN2);
  // Shows the engine's ammonia hydrogen demand, the value ShowHydrogenSummary shows as NH3H2_dem.
  ShowFigure(m, "N2HydroHydrogen", 2, e.NH3H2_dem);
  ShowFigure(m, "NH3ElecDem", 2, e.NH3ElecDem);
  ShowFigure(m, "NH3DHProd", 2, ammoniaHeat);
  ShowFigure(m, "NH3AveCap", 2, e.NH3AveCap);
}

// Every figure here comes from the desalination step, so each is passed that step's result.
void ShowDesalinationSummary(Model& m) {
  const bool water = RunFileStep(m, StepWordsOf("CalcDesalinationDemand"), CalcDesalinationDemand);
  const auto& e = m.engine;
  ShowFigureIf(m, water, "DesalinationMinCap", 0, e.DesalinationMinCap);
  ShowFigureIf(m, water, "FreshWaterPumpMinCap", 2, e.FreshWaterPumpMinCap);
  ShowFigureIf(m, water, "FreshWaterStorageDifference", 2, e.FreshWaterStorageDifference);
  ShowFigureIf(m, water, "SaltWaterDemand", 2, e.SaltWaterDemand);
  ShowFigureIf(m, water, "ElectricityProduction", 2, e.ElectricityProduction);
  ShowFigureIf(m, water, "ElectricityDemandDesalination", 2, e.ElectricityDemandDesalination);
  ShowFigureIf(m, water, "ElectricityDemandPump", 2, e.ElectricityDemandPump);
  ShowFigureIf(m, water, "BrineProduction", 2, e.BrineProduction);
}

// average_price is shown under two captions; ShowHydrogenSummary writes StaticText1 as well, but
// passes FiguresCurrent for PrepareMarketPrices instead of running the step.
void ShowMarketPriceSummary(Model& m) {
  const bool prices = RunFileStep(m, StepWordsOf("PrepareMarketPrices"), PrepareMarketPrices);
  ShowFigureIf(m, prices, "average_price", 0, m.engine.average_price);
  ShowFigureIf(m, prices, "StaticText1", 0, m.engine.average_price);
}

// Electricity is captured CO2 times the electricity per unit; it and the CO2 then pass through
// AverageMW, so an input_CO2_CCS of 2 at 0.5 per unit shows 1 and a minimum capacity of 1,000,000
// / kHoursPerYear.
void ShowCcsSummary(Model& m) {
  const auto& in = m.input;
  const double electricity = in.input_CO2_CCS * in.input_CCS_El_PerUnit;
  ShowFigure(m, "CCS_Eldemand", 2, electricity);
  ShowFigure(m, "CCS_Capaity_Min", 0, AverageMW(electricity));
  ShowFigure(m, "CCS_Capaity_CO2", 0, AverageMW(in.input_CO2_CCS));
}

// The start-up and load orders call ShowTransportFuelSummary directly after a single form read, so
// the FormRead choice here applies only when this refresher runs alone; this and the electrofuel
// refresher pass UnlessLoading, the other three here pass Always.
void RefreshTransportFuelSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshTransportFuelSummary"), FormRead::UnlessLoading,
               ShowTransportFuelSummary);
}

void RefreshElectrofuelSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshElectrofuelSummary"), FormRead::UnlessLoading, ShowElectrofuelSummary);
}

void RefreshDesalinationSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshDesalinationSummary"), FormRead::Always, ShowDesalinationSummary);
}

void RefreshMarketPriceSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshMarketPriceSummary"), FormRead::Always, ShowMarketPriceSummary);
}

void RefreshCcsSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshCcsSummary"), FormRead::Always, ShowCcsSummary);
}

}  // namespace zv
