// Refuses a run in which a fuel-burning unit of efficiency 0 makes something: its fuel would be 0.
#include <string>

#include "dataset/Errors.h"
#include "engine/accounts/AccountsSteps.h"

namespace zv {

namespace {

// A unit whose fuel the balances take as output / efficiency, and as 0 where the efficiency is 0: the
// district-heating boilers, the heat of the CHP plants, the condensing power plants, the steam of the biomass
// conversion plants and the electrofuel lines; and the ammonia synthesis, whose hydrogen is its output times
// its hydrogen use (MWh of hydrogen per MWh of ammonia), so that a use of 0 makes ammonia from no hydrogen;
// and the electrolysers, whose electricity is their hydrogen / efficiency and which make no hydrogen at an
// efficiency of 0. `runs` says whether the run has it make anything.
struct FuelledUnit {
  const char* unit;   // as the message names it
  const char* makes;  // what it makes
  const char* key;    // the data-set key of its efficiency
  double InputDataSet::*efficiency;
  bool (*runs)(const Model&);
};

// Any hour above 0, as the backup boilers of the micro-CHP houses are judged.
bool AnyHour(const THourlySeries& series) {
  return MaxOfHours(series) > 0;
}

// The electrolyser of the hydrogen demands makes all its hydrogen at the demands' hydrogen-weighted mean
// efficiency: an efficiency of 0 beside others above 0 lowers that mean, and only a mean of 0 makes
// hydrogen from no electricity. Each demand then names its own efficiency, all of them 0.
bool MakesHydrogenAtMeanZero(const Model& m, double hydrogen) {
  return m.derived.Eff_ELTsum_fuel == 0 && hydrogen != 0;
}

// clang-format off
constexpr FuelledUnit kFuelledUnits[] = {
    {"District heating group 1 boiler", "heat", "input_eff_dhp_th", &InputDataSet::input_eff_dhp_th,
     [](const Model& m) { return AnyHour(m.engine.hourarray_boiler1_heat); }},
    {"District heating group 2 boiler", "heat", "input_eff_boiler2_th", &InputDataSet::input_eff_boiler2_th,
     [](const Model& m) { return AnyHour(m.engine.hourarray_boiler2_heat); }},
    {"District heating group 3 boiler", "heat", "input_eff_boiler3_th", &InputDataSet::input_eff_boiler3_th,
     [](const Model& m) { return AnyHour(m.engine.hourarray_boiler3_heat); }},
    // A CHP plant's fuel is counted from its heat by its thermal efficiency, and from its electricity where
    // that efficiency is 0 (an electricity-only plant); a thermal capacity entered by hand still lets such a
    // plant make heat, which would come from no fuel.
    {"District heating group 2 CHP", "heat", "input_eff_chp2_th", &InputDataSet::input_eff_chp2_th,
     [](const Model& m) { return AnyHour(m.engine.hourarray_chp2_heat); }},
    {"District heating group 3 CHP", "heat", "input_eff_chp3_th", &InputDataSet::input_eff_chp3_th,
     [](const Model& m) { return AnyHour(m.engine.hourarray_chp3_heat); }},
    {"Power plant PP1", "electricity", "input_eff_pp_el", &InputDataSet::input_eff_pp_el,
     [](const Model& m) { return AnyHour(m.engine.hourarray_pp_el); }},
    {"Power plant PP2", "electricity", "input_eff_pp2_el", &InputDataSet::input_eff_pp2_el,
     [](const Model& m) { return AnyHour(m.engine.hourarray_pp2_el); }},
    // The conversion plants burn part of their biomass for their own steam.
    {"Gasification plant", "steam", "Input_GasiSteamEff", &InputDataSet::Input_GasiSteamEff,
     [](const Model& m) { return m.input.Input_GasiBiomassInput != 0 && m.input.Input_GasiSteamShare != 0; }},
    {"Bio petrol plant", "steam", "Input_BioPetrolSteamEff", &InputDataSet::Input_BioPetrolSteamEff,
     [](const Model& m) { return m.input.Input_BioPetrolInput != 0 && m.input.Input_BioPetrolSteamShare != 0; }},
    {"Bio jet fuel plant", "steam", "Input_BioJPSteamEff", &InputDataSet::Input_BioJPSteamEff,
     [](const Model& m) { return m.input.Input_BioJPInput != 0 && m.input.Input_BioJPSteamShare != 0; }},
    {"Bio diesel plant", "bio diesel", "Input_BioDieselShare", &InputDataSet::Input_BioDieselShare,
     [](const Model& m) { return m.input.Input_BioDieselInput != 0; }},
    {"Hydrogenation of syngas", "grid gas", "Input_SynHydro_eff", &InputDataSet::Input_SynHydro_eff,
     [](const Model& m) { return m.input.Input_SynHydroSynGridGas != 0; }},
    {"Hydrogenation of syngas", "liquid fuel", "Input_LiqHydro_eff", &InputDataSet::Input_LiqHydro_eff,
     [](const Model& m) { return m.input.Input_LiqHydroLiqFuel != 0; }},
    {"Methanation of biogas", "grid gas", "Input_SynMethan_eff", &InputDataSet::Input_SynMethan_eff,
     [](const Model& m) { return m.input.Input_SynMethanSynGridGas != 0; }},
    {"Methanation of biogas", "liquid fuel", "Input_LiqMethan_eff", &InputDataSet::Input_LiqMethan_eff,
     [](const Model& m) { return m.input.Input_LiqMethanLiqFuel != 0; }},
    {"Liquid fuel synthesis", "jet fuel", "Input_SynJP_eff", &InputDataSet::Input_SynJP_eff,
     [](const Model& m) { return m.input.Input_SynJP != 0; }},
    {"Liquid fuel synthesis", "diesel", "Input_SynDiesel_eff", &InputDataSet::Input_SynDiesel_eff,
     [](const Model& m) { return m.input.Input_SynDiesel != 0; }},
    {"Liquid fuel synthesis", "petrol", "Input_SynPetrol_eff", &InputDataSet::Input_SynPetrol_eff,
     [](const Model& m) { return m.input.Input_SynPetrol != 0; }},
    {"Ammonia synthesis", "ammonia", "Input_H2NH3Eff", &InputDataSet::Input_H2NH3Eff,
     [](const Model& m) { return m.input.Input_NH3Output != 0; }},
    {"Electrolyser for transport", "hydrogen", "input_eff_ELTtrans_fuel",
     &InputDataSet::input_eff_ELTtrans_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.input.input_fuel_Transport[6]); }},
    {"Electrolyser for industry", "hydrogen", "input_eff_ELTIndustry_fuel",
     &InputDataSet::input_eff_ELTIndustry_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.input.input_fuel_CSHP[6]); }},
    {"Electrolyser for electrofuel (CO2)", "hydrogen", "input_eff_ELTCO2_fuel",
     &InputDataSet::input_eff_ELTCO2_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.engine.CO2HydroHydrogen); }},
    {"Electrolyser for electrofuel (biomass)", "hydrogen", "input_eff_ELTBiomass_fuel",
     &InputDataSet::input_eff_ELTBiomass_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.engine.SynHydroHydrogenOutput); }},
    {"Electrolyser for electrofuel (biogas)", "hydrogen", "input_eff_ELTBiogas_fuel",
     &InputDataSet::input_eff_ELTBiogas_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.engine.SynMethanHydrogenOutput); }},
    {"Electrolyser for ammonia", "hydrogen", "Input_NH3EltEff_fuel", &InputDataSet::Input_NH3EltEff_fuel,
     [](const Model& m) { return MakesHydrogenAtMeanZero(m, m.engine.NH3H2_dem); }},
    // The micro-CHP houses burn the hydrogen of their own electrolyser, in their units and boilers.
    {"Electrolyser for micro CHP", "hydrogen", "input_eff_eltCHPindv_fuel",
     &InputDataSet::input_eff_eltCHPindv_fuel,
     [](const Model& m) {
       return AnyHour(m.engine.hourarray_hh_h2chp_fuel_a) || AnyHour(m.engine.hourarray_hh_h2chp_fuel_b);
     }},
};
// clang-format on

}  // namespace

// A unit of efficiency 0 would make its output from no fuel, which no balance can show, so such a run is
// refused; units of efficiency 0 that make nothing stop nothing. (A CHP plant of electric efficiency 0 is
// no plant at all: the dispatch gives it nothing to make.)
void CheckFuelledUnitEfficiencies(Model& m) {
  for (const FuelledUnit& u : kFuelledUnits)
    if (m.input.*u.efficiency == 0 && u.runs(m))
      throw ZorvaError(std::string(u.unit) + " makes " + u.makes + ", but " + u.key + "= is 0");
}

}  // namespace zv
