// Bound controls of the liquid and gas fuel pages under Supply.
#include <iterator>

#include "binding/BindingTable.h"

namespace zv {

namespace {

using C = BoundKind;
using E = Encoding;

// The Biofuels page has seventeen Number edits: seven for petrol, seven for JP and three for
// diesel. It also has three Hour_file labels bound to Filnavn_ fields with Text encoding. On the
// Electricity page of the balancing table, the Hour_file labels use TextShown instead. Control
// names drop the field's Input_ prefix but otherwise match here, which is not true on every page.
constexpr std::string_view kLgfBiofuels = "Supply/Liquid and Gas Fuels/Biofuels";
// Biogases has sixteen Number edits, eight for the gasifier and eight for biogas, plus four
// Hour_file labels and Button42 with Text encoding. Control names do not always spell the field
// the same way. For example, BiogasElec binds input_Biogas_elec and BiogasDH1 binds
// input_Biogas_dh1. Renaming a control must not be taken as renaming its field.
constexpr std::string_view kLgfBiogases = "Supply/Liquid and Gas Fuels/Biogases";
// StaticText6 and StaticText7 are the only ZV_DERIVED rows in these tables. They are NumberShown
// labels for ThermalCapElt2 and ThermalCapElt3 rather than input fields. Several hydrogen rows
// differ in case from their fields, for example cap_eltCHPIndv_el binds input_cap_eltCHPindv_el,
// NH3ELTEff_fuel binds Input_NH3EltEff_fuel and NH3elt_DH3_share binds Input_NH3Elt_DH3_share. All
// other rows on this page are Number edits bound through ZV_IN.
constexpr std::string_view kLgfHydrogen = "Supply/Liquid and Gas Fuels/Hydrogen";
// Electrofuels rows are Number edits, with one exception: Button52 binds ElectrofuelRegulation
// with TextShown. Control and field names often diverge. For example, SynHydroEfficiency binds
// Input_SynHydro_eff, H2NH3eff binds Input_H2NH3Eff and CO2Hydro_DHgr2_share binds
// Input_CO2Hydro_DHgr2_Share.
constexpr std::string_view kLgfElectrofuels = "Supply/Liquid and Gas Fuels/Electrofuels";
// Gas to Liquid has nine Number edits. Three are for waste, coal and biomass input, and the rest
// are fuel, electricity and thermal efficiencies for M1 and for M2. The M1 and M2 variable costs
// are bound on the Cost/Variable OM page of the cost table.
constexpr std::string_view kLgfGasToLiquid = "Supply/Liquid and Gas Fuels/Gas to Liquid";

// clang-format off
constexpr BindingRow kRows[] = {
  // Supply / Liquid and Gas Fuels / Biofuels
  {"BioPetrolElecShare",              C::Edit,    ZV_IN(Input_BioPetrolElecShare),              E::Number,       kLgfBiofuels},
  {"BioPetrolSteamShare",             C::Edit,    ZV_IN(Input_BioPetrolSteamShare),             E::Number,       kLgfBiofuels},
  {"BioPetrolSteamEff",               C::Edit,    ZV_IN(Input_BioPetrolSteamEff),               E::Number,       kLgfBiofuels},
  {"BioPetrolEff",                    C::Edit,    ZV_IN(Input_BioPetrolEff),                    E::Number,       kLgfBiofuels},
  {"BioPetrolFoodShare",              C::Edit,    ZV_IN(Input_BioPetrolFoodShare),              E::Number,       kLgfBiofuels},
  {"BioPetrolFoodValue",              C::Edit,    ZV_IN(Input_BioPetrolFoodValue),              E::Number,       kLgfBiofuels},
  {"BioPetrolDH3Share",               C::Edit,    ZV_IN(Input_BioPetrolDH3Share),               E::Number,       kLgfBiofuels},
  {"BioJPElecShare",                  C::Edit,    ZV_IN(Input_BioJPElecShare),                  E::Number,       kLgfBiofuels},
  {"BioJPSteamShare",                 C::Edit,    ZV_IN(Input_BioJPSteamShare),                 E::Number,       kLgfBiofuels},
  {"BioJPSteamEff",                   C::Edit,    ZV_IN(Input_BioJPSteamEff),                   E::Number,       kLgfBiofuels},
  {"BioJPEff",                        C::Edit,    ZV_IN(Input_BioJPEff),                        E::Number,       kLgfBiofuels},
  {"BioJPFoodShare",                  C::Edit,    ZV_IN(Input_BioJPFoodShare),                  E::Number,       kLgfBiofuels},
  {"BioJPFoodValue",                  C::Edit,    ZV_IN(Input_BioJPFoodValue),                  E::Number,       kLgfBiofuels},
  {"BioJPDH3Share",                   C::Edit,    ZV_IN(Input_BioJPDH3Share),                   E::Number,       kLgfBiofuels},
  {"BioDieselElecShare",              C::Edit,    ZV_IN(Input_BioDieselElecShare),              E::Number,       kLgfBiofuels},
  {"BioDieselShare",                  C::Edit,    ZV_IN(Input_BioDieselShare),                  E::Number,       kLgfBiofuels},
  {"BioDieselBiomassShare",           C::Edit,    ZV_IN(Input_BioDieselBiomassShare),           E::Number,       kLgfBiofuels},
  {"Hour_file_BioPetrol_dh",          C::Label,   ZV_IN(Filnavn_BioPetrol_dh),                  E::Text,         kLgfBiofuels},
  {"Hour_file_BioJP_dh",              C::Label,   ZV_IN(Filnavn_BioJP_dh),                      E::Text,         kLgfBiofuels},
  {"Hour_file_BioDiesel_elec",        C::Label,   ZV_IN(Filnavn_BioDiesel_Elec),                E::Text,         kLgfBiofuels},
  // Supply / Liquid and Gas Fuels / Biogases
  {"GasiElecShare",                   C::Edit,    ZV_IN(Input_GasiElecShare),                   E::Number,       kLgfBiogases},
  {"GasiDH3Share",                    C::Edit,    ZV_IN(Input_GasiDH3Share),                    E::Number,       kLgfBiogases},
  {"GasiBiomassInput",                C::Edit,    ZV_IN(Input_GasiBiomassInput),                E::Number,       kLgfBiogases},
  {"GasiSteamShare",                  C::Edit,    ZV_IN(Input_GasiSteamShare),                  E::Number,       kLgfBiogases},
  {"GasiSteamEff",                    C::Edit,    ZV_IN(Input_GasiSteamEff),                    E::Number,       kLgfBiogases},
  {"GasiColdgasEff",                  C::Edit,    ZV_IN(Input_GasiColdgasEff),                  E::Number,       kLgfBiogases},
  {"GasiCapInput",                    C::Edit,    ZV_IN(Input_GasiCapInput),                    E::Number,       kLgfBiogases},
  {"GasiUpgradeEff",                  C::Edit,    ZV_IN(Input_GasiUpgradeEff),                  E::Number,       kLgfBiogases},
  {"BiogasUpgradeEff",                C::Edit,    ZV_IN(Input_BiogasUpgradeEff),                E::Number,       kLgfBiogases},
  {"BiogasWetBiomassInput",           C::Edit,    ZV_IN(Input_BiogasWetBiomassInput),           E::Number,       kLgfBiogases},
  {"BiogasSolidBiomassInput",         C::Edit,    ZV_IN(Input_BiogasSolidBiomassInput),         E::Number,       kLgfBiogases},
  {"BiogasElec",                      C::Edit,    ZV_IN(input_Biogas_elec),                     E::Number,       kLgfBiogases},
  {"BiogasDH1",                       C::Edit,    ZV_IN(input_Biogas_dh1),                      E::Number,       kLgfBiogases},
  {"BiogasDH2",                       C::Edit,    ZV_IN(input_Biogas_dh2),                      E::Number,       kLgfBiogases},
  {"BiogasDH3",                       C::Edit,    ZV_IN(input_Biogas_dh3),                      E::Number,       kLgfBiogases},
  {"BiogasProd",                      C::Edit,    ZV_IN(input_Biogas_prod),                     E::Number,       kLgfBiogases},
  {"Button42",                        C::Button,  ZV_IN(input_button_BiogasBiomassOutput),      E::Text,         kLgfBiogases},
  {"Hour_file_biogas_elec",           C::Label,   ZV_IN(Filnavn_Biogas_elec),                   E::Text,         kLgfBiogases},
  {"Hour_file_biogas_dh",             C::Label,   ZV_IN(Filnavn_Biogas_dh),                     E::Text,         kLgfBiogases},
  {"Hour_file_biogas_prod",           C::Label,   ZV_IN(Filnavn_Biogas_prod),                   E::Text,         kLgfBiogases},
  {"Hour_file_Gasi_dh",               C::Label,   ZV_IN(Filnavn_Gasi_dh),                       E::Text,         kLgfBiogases},
  // Supply / Liquid and Gas Fuels / Hydrogen
  {"cap_elt2_el",                     C::Edit,    ZV_IN(input_cap_elt2_el),                     E::Number,       kLgfHydrogen},
  {"eff_elt2_fuel",                   C::Edit,    ZV_IN(input_eff_elt2_fuel),                   E::Number,       kLgfHydrogen},
  {"eff_elt2_th",                     C::Edit,    ZV_IN(input_eff_elt2_th),                     E::Number,       kLgfHydrogen},
  {"cap_elt3_el",                     C::Edit,    ZV_IN(input_cap_elt3_el),                     E::Number,       kLgfHydrogen},
  {"eff_elt3_fuel",                   C::Edit,    ZV_IN(input_eff_elt3_fuel),                   E::Number,       kLgfHydrogen},
  {"eff_elt3_th",                     C::Edit,    ZV_IN(input_eff_elt3_th),                     E::Number,       kLgfHydrogen},
  {"cap_ELTtrans_el",                 C::Edit,    ZV_IN(input_cap_ELTtrans_el),                 E::Number,       kLgfHydrogen},
  {"eff_ELTtrans_fuel",               C::Edit,    ZV_IN(input_eff_ELTtrans_fuel),               E::Number,       kLgfHydrogen},
  {"eff_ELTIndustry_fuel",            C::Edit,    ZV_IN(input_eff_ELTIndustry_fuel),            E::Number,       kLgfHydrogen},
  {"eff_ELTCO2_fuel",                 C::Edit,    ZV_IN(input_eff_ELTCO2_fuel),                 E::Number,       kLgfHydrogen},
  {"eff_ELTBiomass_fuel",             C::Edit,    ZV_IN(input_eff_ELTBiomass_fuel),             E::Number,       kLgfHydrogen},
  {"eff_ELTBiogas_fuel",              C::Edit,    ZV_IN(input_eff_ELTBiogas_fuel),              E::Number,       kLgfHydrogen},
  {"cap_eltCHPIndv_el",               C::Edit,    ZV_IN(input_cap_eltCHPindv_el),               E::Number,       kLgfHydrogen},
  {"eff_eltCHPIndv_fuel",             C::Edit,    ZV_IN(input_eff_eltCHPindv_fuel),             E::Number,       kLgfHydrogen},
  {"H2storage_gr2_cap",               C::Edit,    ZV_IN(input_H2storage_gr2_cap),               E::Number,       kLgfHydrogen},
  {"H2storage_gr3_cap",               C::Edit,    ZV_IN(input_H2storage_gr3_cap),               E::Number,       kLgfHydrogen},
  {"H2storage_trans_cap",             C::Edit,    ZV_IN(input_H2storage_trans_cap),             E::Number,       kLgfHydrogen},
  {"H2storage_CHPindv_cap",           C::Edit,    ZV_IN(input_H2storage_CHPindv_cap),           E::Number,       kLgfHydrogen},
  {"TransElt_DHgr2_Share",            C::Edit,    ZV_IN(Input_TransElt_DHgr2_Share),            E::Number,       kLgfHydrogen},
  {"IndustryElt_DHgr2_Share",         C::Edit,    ZV_IN(Input_IndustryElt_DHgr2_Share),         E::Number,       kLgfHydrogen},
  {"CO2Elt_DHgr2_Share",              C::Edit,    ZV_IN(Input_CO2Elt_DHgr2_Share),              E::Number,       kLgfHydrogen},
  {"BiomassElt_DHgr2_Share",          C::Edit,    ZV_IN(Input_BiomassElt_DHgr2_Share),          E::Number,       kLgfHydrogen},
  {"BiogasElt_DHgr2_Share",           C::Edit,    ZV_IN(Input_BiogasElt_DHgr2_Share),           E::Number,       kLgfHydrogen},
  {"TransElt_DHgr3_Share",            C::Edit,    ZV_IN(Input_TransElt_DHgr3_Share),            E::Number,       kLgfHydrogen},
  {"IndustryElt_DHgr3_Share",         C::Edit,    ZV_IN(Input_IndustryElt_DHgr3_Share),         E::Number,       kLgfHydrogen},
  {"CO2Elt_DHgr3_Share",              C::Edit,    ZV_IN(Input_CO2Elt_DHgr3_Share),              E::Number,       kLgfHydrogen},
  {"BiomassElt_DHgr3_Share",          C::Edit,    ZV_IN(Input_BiomassElt_DHgr3_Share),          E::Number,       kLgfHydrogen},
  {"BiogasElt_DHgr3_Share",           C::Edit,    ZV_IN(Input_BiogasElt_DHgr3_Share),           E::Number,       kLgfHydrogen},
  {"NH3ELTEff_fuel",                  C::Edit,    ZV_IN(Input_NH3EltEff_fuel),                  E::Number,       kLgfHydrogen},
  {"NH3Elt_dh2_share",                C::Edit,    ZV_IN(Input_NH3Elt_DH2_share),                E::Number,       kLgfHydrogen},
  {"NH3elt_DH3_share",                C::Edit,    ZV_IN(Input_NH3Elt_DH3_share),                E::Number,       kLgfHydrogen},
  {"StaticText6",                     C::Label,   ZV_DERIVED(ThermalCapElt2),                   E::NumberShown,  kLgfHydrogen},
  {"StaticText7",                     C::Label,   ZV_DERIVED(ThermalCapElt3),                   E::NumberShown,  kLgfHydrogen},
  // Supply / Liquid and Gas Fuels / Electrofuels
  {"SynHydroSynGridGas",              C::Edit,    ZV_IN(Input_SynHydroSynGridGas),              E::Number,       kLgfElectrofuels},
  {"SynHydroEfficiency",              C::Edit,    ZV_IN(Input_SynHydro_eff),                    E::Number,       kLgfElectrofuels},
  {"SynHydroHydrogenShare",           C::Edit,    ZV_IN(Input_SynHydro_HydrogenShare),          E::Number,       kLgfElectrofuels},
  {"SynHydroMaxCapacity",             C::Edit,    ZV_IN(Input_SynHydro_MaxCapacity),            E::Number,       kLgfElectrofuels},
  {"LiqHydroLiqFuel",                 C::Edit,    ZV_IN(Input_LiqHydroLiqFuel),                 E::Number,       kLgfElectrofuels},
  {"LiqHydroEfficiency",              C::Edit,    ZV_IN(Input_LiqHydro_eff),                    E::Number,       kLgfElectrofuels},
  {"LiqHydroHydrogenShare",           C::Edit,    ZV_IN(Input_LiqHydro_HydrogenShare),          E::Number,       kLgfElectrofuels},
  {"LiqMethanLiqFuel",                C::Edit,    ZV_IN(Input_LiqMethanLiqFuel),                E::Number,       kLgfElectrofuels},
  {"LiqMethanEfficiency",             C::Edit,    ZV_IN(Input_LiqMethan_eff),                   E::Number,       kLgfElectrofuels},
  {"LiqMethanHydrogenShare",          C::Edit,    ZV_IN(Input_LiqMethan_HydrogenShare),         E::Number,       kLgfElectrofuels},
  {"SynMethanSynGridGas",             C::Edit,    ZV_IN(Input_SynMethanSynGridGas),             E::Number,       kLgfElectrofuels},
  {"SynMethanEfficiency",             C::Edit,    ZV_IN(Input_SynMethan_eff),                   E::Number,       kLgfElectrofuels},
  {"SynMethanHydrogenShare",          C::Edit,    ZV_IN(Input_SynMethan_HydrogenShare),         E::Number,       kLgfElectrofuels},
  {"SynMethanMaxCapacity",            C::Edit,    ZV_IN(Input_SynMethan_MaxCapacity),           E::Number,       kLgfElectrofuels},
  {"SynDieselEfficiency",             C::Edit,    ZV_IN(Input_SynDiesel_eff),                   E::Number,       kLgfElectrofuels},
  {"SynJPEfficiency",                 C::Edit,    ZV_IN(Input_SynJP_eff),                       E::Number,       kLgfElectrofuels},
  {"SynPetrolEfficiency",             C::Edit,    ZV_IN(Input_SynPetrol_eff),                   E::Number,       kLgfElectrofuels},
  {"CO2HydroMaxCapacity",             C::Edit,    ZV_IN(Input_CO2HydroMaxCapacity),             E::Number,       kLgfElectrofuels},
  {"CO2HydroSequestrationElecEff",    C::Edit,    ZV_IN(Input_CO2HydroSequestrationElecEff),    E::Number,       kLgfElectrofuels},
  {"CO2HydroSequestrationCO2Eff",     C::Edit,    ZV_IN(Input_CO2HydroSequestrationCO2Eff),     E::Number,       kLgfElectrofuels},
  {"CO2HydroSynGridGas",              C::Edit,    ZV_IN(Input_CO2HydroSynGridGas),              E::Number,       kLgfElectrofuels},
  {"LiqCO2HydroSequestrationCO2Eff",  C::Edit,    ZV_IN(Input_LiqCO2HydroSequestrationCO2Eff),  E::Number,       kLgfElectrofuels},
  {"CO2HydroLiqFuel",                 C::Edit,    ZV_IN(Input_CO2HydroLiqFuel),                 E::Number,       kLgfElectrofuels},
  {"CO2HydroHydrogenRatio",           C::Edit,    ZV_IN(Input_CO2HydroHydrogenRatio),           E::Number,       kLgfElectrofuels},
  {"LiqCO2HydroHydrogenRatio",        C::Edit,    ZV_IN(Input_LiqCO2HydroHydrogenRatio),        E::Number,       kLgfElectrofuels},
  {"CO2Hydro_DHgr2_share",            C::Edit,    ZV_IN(Input_CO2Hydro_DHgr2_Share),            E::Number,       kLgfElectrofuels},
  {"SynHydro_DHgr2_share",            C::Edit,    ZV_IN(Input_SynHydro_DHgr2_Share),            E::Number,       kLgfElectrofuels},
  {"SynMethane_DHgr2_share",          C::Edit,    ZV_IN(Input_SynMethane_DHgr2_Share),          E::Number,       kLgfElectrofuels},
  {"CO2Hydro_DHgr3_share",            C::Edit,    ZV_IN(Input_CO2Hydro_DHgr3_Share),            E::Number,       kLgfElectrofuels},
  {"SynHydro_DHgr3_share",            C::Edit,    ZV_IN(Input_SynHydro_DHgr3_Share),            E::Number,       kLgfElectrofuels},
  {"SynMethane_DHgr3_share",          C::Edit,    ZV_IN(Input_SynMethane_DHgr3_Share),          E::Number,       kLgfElectrofuels},
  {"N2NH3Eff",                        C::Edit,    ZV_IN(Input_N2NH3Eff),                        E::Number,       kLgfElectrofuels},
  {"H2NH3eff",                        C::Edit,    ZV_IN(Input_H2NH3Eff),                        E::Number,       kLgfElectrofuels},
  {"NH3Output",                       C::Edit,    ZV_IN(Input_NH3Output),                       E::Number,       kLgfElectrofuels},
  {"ElecN2eff",                       C::Edit,    ZV_IN(Input_ElecN2Eff),                       E::Number,       kLgfElectrofuels},
  {"NH3DH2Share",                     C::Edit,    ZV_IN(Input_NH3DH2Share),                     E::Number,       kLgfElectrofuels},
  {"NH3DH3Share",                     C::Edit,    ZV_IN(Input_NH3DH3Share),                     E::Number,       kLgfElectrofuels},
  {"NH3MaxCap",                       C::Edit,    ZV_IN(Input_NH3MaxCap),                       E::Number,       kLgfElectrofuels},
  {"Button52",                        C::Button,  ZV_IN(ElectrofuelRegulation),                 E::TextShown,    kLgfElectrofuels},
  // Supply / Liquid and Gas Fuels / Gas to Liquid
  {"RSC_Waste",                       C::Edit,    ZV_IN(input_RSC_Waste),                       E::Number,       kLgfGasToLiquid},
  {"RSC_Coal",                        C::Edit,    ZV_IN(input_RSC_Coal),                        E::Number,       kLgfGasToLiquid},
  {"RSC_Biomass",                     C::Edit,    ZV_IN(input_RSC_Biomass),                     E::Number,       kLgfGasToLiquid},
  {"RSC_eff_fuel_M1",                 C::Edit,    ZV_IN(input_RSC_eff_fuel_M1),                 E::Number,       kLgfGasToLiquid},
  {"RSC_eff_elec_M1",                 C::Edit,    ZV_IN(input_RSC_eff_elec_M1),                 E::Number,       kLgfGasToLiquid},
  {"RSC_eff_th_M1",                   C::Edit,    ZV_IN(input_RSC_eff_th_M1),                   E::Number,       kLgfGasToLiquid},
  {"RSC_eff_fuel_M2",                 C::Edit,    ZV_IN(input_RSC_eff_fuel_M2),                 E::Number,       kLgfGasToLiquid},
  {"RSC_eff_elec_M2",                 C::Edit,    ZV_IN(input_RSC_eff_elec_M2),                 E::Number,       kLgfGasToLiquid},
  {"RSC_eff_th_M2",                   C::Edit,    ZV_IN(input_RSC_eff_th_M2),                   E::Number,       kLgfGasToLiquid},
};
// clang-format on

static_assert(std::size(kRows) == 122);

}  // namespace

// This returns all 122 rows as a span in the listed page order. kRows has static storage and sits
// in an unnamed namespace, so the span stays valid for the program's life and this function is the
// only access point from other files. Changing the number of rows requires changing the
// static_assert of 122, or the build stops.
std::span<const BindingRow> LiquidGasFuelBindingRows() {
  return kRows;
}

}  // namespace zv
