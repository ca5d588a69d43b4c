// Whole runs of data sets that have the supply, conversion and fuel-balance technologies the start-up
// data set lacks, pinned to the exact numbers they give: the steps that skip work for an absent
// technology must leave every figure of a data set that has it exactly as it was.
#include <tuple>

#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

// Biogas, gasification with syngas to the grid, the three biofuel plants and a gas storage.
void ConversionPlants(InputDataSet& in) {
  in.input_Biogas_prod = 2;    // TWh/year
  in.input_Biogas_elec = 0.3;  // TWh/year
  in.input_Biogas_dh2 = 0.2;   // TWh/year
  in.input_Biogas_dh3 = 0.2;   // TWh/year
  in.Input_GasiBiomassInput = 3;
  in.Input_GasiCapInput = 600;  // MW
  in.Input_BioDieselInput = 1;
  in.Input_BioPetrolInput = 1;
  in.Input_BioJPInput = 1;
  in.Input_GasNetStorage = 2;  // GWh
}

// Wave, tidal and river renewables, CSP with its store, hydro with a reservoir, nuclear and geothermal.
void RenewablesAndStores(InputDataSet& in) {
  in.input_RES3_capacity = 800;  // MW
  in.input_RES3_factor = 0.2;
  in.input_RES4_capacity = 100;
  in.input_RES5_capacity = 150;
  in.input_RES6_capacity = 200;
  in.input_RES7_capacity = 120;
  in.Input_CSP_Solar = 1.5;        // TWh/year
  in.Input_CSP_Power_cap = 150;    // MW
  in.Input_CSP_Storage_cap = 2;    // GWh
  in.input_hydro_watersupply = 4;  // TWh/year
  in.input_hydro_storage = 800;    // GWh
  in.input_hydro_cap = 900;        // MW
  in.input_nuclear_cap = 300;      // MW
  in.input_GeoPower_cap = 50;      // MW
  in.input_GeoPower_eff = 0.1;
}

// Waste incineration with steam storage in both groups, the gas-to-liquid plants and the
// electrolysers with the hydrogen stores of groups 2 and 3.
void WasteGasToLiquidAndHydrogen(InputDataSet& in) {
  for (auto [waste, el, steam, cop, copStore, store, loss] :
       {std::tuple{&in.input_Waste2_Waste, &in.input_Waste2_Eff_el, &in.input_Waste2_eff_steam,
                   &in.input_Waste2_cop_GeoHP_steam, &in.input_Waste2_cop_GeoHP_steamstorage,
                   &in.input_Waste2_cap_steamstorage, &in.input_Waste2_loss_steamstorage},
        std::tuple{&in.input_Waste3_Waste, &in.input_Waste3_Eff_el, &in.input_Waste3_eff_steam,
                   &in.input_Waste3_cop_GeoHP_steam, &in.input_Waste3_cop_GeoHP_steamstorage,
                   &in.input_Waste3_cap_steamstorage, &in.input_Waste3_loss_steamstorage}}) {
    *waste = 1.5;  // TWh/year
    *el = 0.2;
    *steam = 0.3;
    *cop = 1.5;
    *copStore = 1.4;
    *store = 5;  // GWh
    *loss = 1;   // % per hour
  }
  in.input_Waste2_eff_th_geo = 0.6;
  in.input_Waste2_eff_el_geo = 0.15;
  in.input_Waste3_eff_th_geo = 0.6;
  in.input_Waste3_eff_el_geo = 0.15;
  in.input_RSC_Waste = 1;  // TWh/year
  in.input_RSC_Biomass = 1;
  in.input_cap_elt2_el = 50;  // MW
  in.input_cap_elt3_el = 100;
  in.input_H2storage_gr2_cap = 5;  // GWh
  in.input_H2storage_gr3_cap = 10;
}

// Electrofuel iteration over several passes, with every technology above.
void AllOfThemReg2(InputDataSet& in) {
  ConversionPlants(in);
  RenewablesAndStores(in);
  WasteGasToLiquidAndHydrogen(in);
  SetElectrofuelIteration(in);
}

const FingerprintCase kCases[] = {
    {"ConversionPlants", ConversionPlants, 0x1.be706f7b8db5cp+27, 0xfda97acf73e45b5eULL},
    // Re-pinned when the technical CSP regulation stopped losing heat where it takes hours up again.
    {"RenewablesAndStores", RenewablesAndStores, 0x1.221d60621f311p+32, 0x59d3a7410a47326fULL},
    // Re-pinned when the waste plants' steam heat pump kept within its capacity (in group 3 it ran above
    // it in most hours); AllOfThemReg2 also with the CSP mend above.
    {"WasteGasToLiquidAndHydrogen", WasteGasToLiquidAndHydrogen, 0x1.c8556ed1c05a1p+27,
     0x9e73fd1f20ce7a10ULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    // These three re-pinned when the heat stores came to take the CHP floor's heat beyond the group's
    // demand (WasteGasToLiquidAndHydrogen by its hash alone).
    {"AllOfThemReg2", AllOfThemReg2, 0x1.0d558df5efdc1p+32, 0xdd494285cc56c204ULL},
};

ZV_PIN_RUNS(SupplyAndConversion, SupplyRunFingerprint, kCases);

}  // namespace
}  // namespace zv::test
