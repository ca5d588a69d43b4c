// Biomass conversion plants: biogas, gasification, bio-petrol, bio-jet fuel and bio-diesel, and the
// electricity of CO2 capture and storage.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/heat/HeatFuelSeries.h"
#include "engine/heat/HeatFuelSteps.h"

namespace zv {

namespace {

// Lifts every hour below 0 to 0. A series that still holds its initial zeros is left without any
// write.
void ClipNegativeHours(THourlySeries& series) {
  if (series.HoldsItsInitialZeros()) return;  // +0 stays +0
  for (double& v : series.Raw()) v = std::max(0.0, v);
}

// The names of one of the two biofuel plants that share their rules.
struct BiofuelPlant {
  // The eight inputs are copied. The references name the engine results and series that
  // CalcBiofuelPlant writes, which lets one routine serve both the bio-petrol and bio-jet-fuel
  // plants.
  double input, eff, steamShare, steamEff, dh3Share, elecShare, foodShare, foodValue;
  const std::string& distribution;
  THourlySeries& heatGr3;
  THourlySeries& el;
  double& biomassOutput;
  double& dh3Output;
  double& elDemand;
  double& transportOutput;
  double& foodOutput;
  double& foodValueOutput;
};

void CalcBiofuelPlant(Model& m, BiofuelPlant p) {
  auto& e = m.engine;
  // b is the share of biomass that goes to steam. Example: input 10, eff 0.5, steamShare 0.1,
  // steamEff 0.5 gives b 0.2, c 0.4 and biomass 25. A zero c falls back to biomass = input.
  const double b = p.steamEff != 0 ? p.steamShare / p.steamEff : 0;
  const double c = (1 - b) * p.eff;
  p.biomassOutput = c != 0 ? p.input / c : p.input;  // TWh/year
  p.dh3Output = p.biomassOutput * p.dh3Share;
  p.elDemand = p.biomassOutput * p.elecShare;
  // Heat and electricity share one distribution, and both amounts are spread from the same loaded
  // series.
  LoadProfileFor(m, p.distribution, {p.dh3Output, p.elDemand}, e.LoadedDistribution);
  const AnnualSpread spread(e.LoadedDistribution);
  spread.Into(p.dh3Output, p.heatGr3);
  spread.Into(p.elDemand, p.el);
  // With the example above, steamBiomass is 25 × 0.1 / 0.5 = 5, so food is foodShare × 20. A zero
  // steamEff leaves all of the biomass to the food share.
  const double steamBiomass = p.steamEff != 0 ? p.biomassOutput * p.steamShare / p.steamEff : 0;
  // The entered input is the fuel the plant delivers to transport.
  p.transportOutput = p.input;
  p.foodOutput = p.foodShare != 0 ? p.foodShare * (p.biomassOutput - steamBiomass) : 0;
  p.foodValueOutput = p.foodOutput * p.foodValue;
}

}  // namespace

// The methanation takes its biogas from this plant, as the synthesis step last computed it (the
// refresh before a run computes it for the run's data set).
void CalcBiogasPlant(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  LoadProfileFor(m, in.Filnavn_Biogas_elec, {in.input_Biogas_elec}, e.LoadedDistribution);
  SpreadAnnualAmount(in.input_Biogas_elec, e.LoadedDistribution, e.hourarray_biogas_el);
  // e.LoadedDistribution is reloaded for each file, so each spread must finish before the next
  // LoadProfileFor overwrites it.
  LoadProfileFor(m, in.Filnavn_Biogas_dh, {in.input_Biogas_dh1, in.input_Biogas_dh2, in.input_Biogas_dh3},
                 e.LoadedDistribution);
  {
    const AnnualSpread spread(e.LoadedDistribution);
    spread.Into(in.input_Biogas_dh1, e.hourarray_biogas_heat_gr1);
    spread.Into(in.input_Biogas_dh2, e.hourarray_biogas_heat_gr2);
    spread.Into(in.input_Biogas_dh3, e.hourarray_biogas_heat_gr3);
  }
  LoadProfileFor(m, in.Filnavn_Biogas_prod, {in.input_Biogas_prod}, e.LoadedDistribution);
  SpreadAnnualAmount(in.input_Biogas_prod, e.LoadedDistribution, e.hourarray_gasgrid_biogas);

  // Taken before the loop below rewrites hourarray_gasgrid_biogas, so this is the peak of the raw
  // production, not of the grid output.
  e.BiogasPlantResult = MaxOfHours(e.hourarray_gasgrid_biogas) * in.Input_BiogasUpgradeEff;
  // The methanation's biogas is subtracted. The flag is cleared first so a shortage from an
  // earlier call does not linger; a negative result raises it again.
  e.BiogasGridOutput = (in.input_Biogas_prod - e.SynMethanBiogasOutput) * in.Input_BiogasUpgradeEff;
  e.WarnBiogasShortage = false;
  if (e.BiogasGridOutput < 0) {
    e.WarnBiogasShortage = true;
    SignalGasShortage(m);
  }
  {
    // Reads and writes the same series in place. Hour i reads only its own produced value before
    // it is set, so the order of hours does not matter.
    const auto produced = e.hourarray_gasgrid_biogas.View();
    SeriesWriter grid(e.hourarray_gasgrid_biogas);
    auto methanation = e.hourarray_synmethan_biogas.View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i)
      grid.Set(i, (produced[i] - methanation[i]) * in.Input_BiogasUpgradeEff);
  }

  // Hours where the methanation takes more than the plant produces become 0. BiogasGridOutput
  // keeps the unclipped annual difference.
  ClipNegativeHours(e.hourarray_biogas_el);
  ClipNegativeHours(e.hourarray_biogas_heat_gr1);
  ClipNegativeHours(e.hourarray_biogas_heat_gr2);
  ClipNegativeHours(e.hourarray_biogas_heat_gr3);
  ClipNegativeHours(e.hourarray_gasgrid_biogas);
}

// The syngas hydrogenation takes its gas from this plant, as the synthesis step last computed it.
void CalcGasificationPlant(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double biomass = in.Input_GasiBiomassInput;  // TWh/year
  e.GasiDH3Output = biomass * in.Input_GasiDH3Share;
  e.GasiElDemand = biomass * in.Input_GasiElecShare;
  LoadProfileFor(m, in.Filnavn_Gasi_dh, {e.GasiDH3Output, e.GasiElDemand}, e.LoadedDistribution);
  const AnnualSpread spread(e.LoadedDistribution);
  spread.Into(e.GasiDH3Output, e.hourarray_gasification_heat_gr3);
  spread.Into(e.GasiElDemand, e.hourarray_gasification_el);
  // Example: biomass 10, steamShare 0.1, steamEff 0.5 gives steamBiomass 2. A cold-gas efficiency
  // of 0.7 then yields 5.6 of syngas. A zero steam or cold-gas efficiency gives 0 in its term.
  const double steamBiomass =
      in.Input_GasiSteamEff != 0 ? biomass * in.Input_GasiSteamShare / in.Input_GasiSteamEff : 0;
  e.SyngasOutput = in.Input_GasiColdgasEff != 0 ? in.Input_GasiColdgasEff * (biomass - steamBiomass) : 0;
  e.GasiAveCap = ConstantHourly(e.SyngasOutput);
  // Goes negative when the syngas hydrogenation takes more gas than the plant makes. The warning
  // flag is reset before each check, as for biogas.
  e.SyngasGridOutput = (e.SyngasOutput - e.SynHydroGasiGasOutput) * in.Input_GasiUpgradeEff;
  e.WarnSyngasShortage = false;
  if (e.SyngasGridOutput < 0) {
    e.WarnSyngasShortage = true;
    SignalGasShortage(m);
  }
}

void CalcBioPetrolPlant(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  CalcBiofuelPlant(
      m, BiofuelPlant{in.Input_BioPetrolInput, in.Input_BioPetrolEff, in.Input_BioPetrolSteamShare,
                      in.Input_BioPetrolSteamEff, in.Input_BioPetrolDH3Share, in.Input_BioPetrolElecShare,
                      in.Input_BioPetrolFoodShare, in.Input_BioPetrolFoodValue, in.Filnavn_BioPetrol_dh,
                      e.hourarray_biopetrol_heat_gr3, e.hourarray_biopetrol_el, e.BioPetrolBiomassOutput,
                      e.BioPetrolDH3Output, e.BioPetrolElDemand, e.Output_BioPetrol_Transport,
                      e.BioPetrolFoodOutput, e.BioPetrolFoodValueOutput});
}

void CalcBioJetFuelPlant(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  CalcBiofuelPlant(m, BiofuelPlant{in.Input_BioJPInput, in.Input_BioJPEff, in.Input_BioJPSteamShare,
                                   in.Input_BioJPSteamEff, in.Input_BioJPDH3Share, in.Input_BioJPElecShare,
                                   in.Input_BioJPFoodShare, in.Input_BioJPFoodValue, in.Filnavn_BioJP_dh,
                                   e.hourarray_biojet_heat_gr3, e.hourarray_biojet_el, e.BioJPBiomassOutput,
                                   e.BioJPDH3Output, e.BioJPElDemand, e.Output_BioJP_Transport,
                                   e.BioJPFoodOutput, e.BioJPFoodValueOutput});
}

void CalcBioDieselPlant(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  // Example: input 3 with share 0.6 gives 5 of dry biomass. A zero share gives 0, and so no
  // electricity demand.
  e.BioDieselDryBiomass_output =
      in.Input_BioDieselShare != 0 ? in.Input_BioDieselInput / in.Input_BioDieselShare : 0;
  e.BioDieselElDemand = e.BioDieselDryBiomass_output * in.Input_BioDieselElecShare;
  LoadProfileFor(m, in.Filnavn_BioDiesel_Elec, {e.BioDieselElDemand}, e.LoadedDistribution);
  SpreadAnnualAmount(e.BioDieselElDemand, e.LoadedDistribution, e.hourarray_biodiesel_el);
  e.BioDieselTransportOutput = in.Input_BioDieselInput;
  e.BioDiesel_Biomass_output = e.BioDieselDryBiomass_output * in.Input_BioDieselBiomassShare;
}

// The electricity of the CO2 the run captures: the entered amount (Mt/year), within the ceiling the run
// driver sets where the fuels give off less CO2 than that. The CCS capacity bounds nothing: where the
// capture's electricity is above it, the run says so (CapacityRaiseTexts).
void CalcCcsElectricity(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  double capture = in.input_CO2_CCS;
  // The ceiling applies only once the run driver has set it, so a first run captures the entered
  // amount as it stands.
  if (e.CcsCaptureCeilingSet) capture = std::min(capture, e.CcsCaptureCeiling);
  e.CcsCaptureAimed = capture;
  // Mt/year × per-unit electricity × 1 000 000, spread evenly over kHoursPerYear hours, so every
  // hour holds the same value.
  e.hourarray_ccs_el.Fill(capture * in.input_CCS_El_PerUnit * 1000000.0 / kHoursPerYear);
}

}  // namespace zv
