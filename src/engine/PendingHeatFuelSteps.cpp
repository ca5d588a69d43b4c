// Steps of individual heating, fuel conversion plants, electrofuels and district-heating production that are
// not written yet: each does nothing until its real definition replaces it here.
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
void CalcIndividualHeating(Model&) {}
void RegulateIndividualHeatPumps(Model&) {}
void CalcDHGroup1Boilers(Model&) {}
void CalcChp2InitialProduction(Model&) {}
void CalcChp3InitialProduction(Model&) {}
void CalcHp2InitialProduction(Model&) {}
void CalcHp3InitialProduction(Model&) {}
void CalcChpAndHeatPumpElectricity(Model&) {}
void DeriveChpHpHeatFromElectricity(Model&) {}
void CalcBoilerGroup2(Model&) {}
void CalcBoilerGroup3(Model&) {}
void DispatchHeatPumpsByPrice(Model&) {}
void DispatchElectricBoilersByPrice(Model&) {}
void MergeFixedBoilerHeat(Model&) {}
void CalcThermalCapacities(Model&) {}

}  // namespace zv
