// Steps of individual heating, fuel conversion plants, electrofuels and district-heating production that are not written yet: each does nothing until its real definition replaces it here.
#include "engine/HeatFuelSteps.h"

namespace zv {

void CalcBiogasPlant(Model&) {}
void CalcGasificationPlant(Model&) {}
void CalcBioDieselPlant(Model&) {}
void CalcBioPetrolPlant(Model&) {}
void CalcBioJetFuelPlant(Model&) {}
void CalcCcsElectricity(Model&) {}
void CalcTransportHydrogen(Model&) {}
void SetCO2HydrogenationBaseLoad(Model&) {}
void SetAmmoniaBaseLoad(Model&) {}
void RegulateMicroChpElectrolyser(Model&) {}
void RegulateTransportElectrolyser(Model&) {}
void RegulateCO2HydrogenationElectrolyser(Model&) {}
void CalcSynHydroFuels(Model&) {}
void CalcSynMethanFuels(Model&) {}
void CalcMicroChpElectrolyser(Model&) {}
void CalcLiquidFuelDemand(Model&) {}
void CalcCO2HydrogenationFlows(Model&) {}
void CalcAmmoniaFlows(Model&) {}
double MicroChpElectrolyserEfficiency(const InputDataSet& in) { return in.input_eff_eltCHPindv_fuel; }
void CalcIndividualHeating(Model&) {}
void RegulateIndividualHeatPumps(Model&) {}

}  // namespace zv
