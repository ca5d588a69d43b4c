// Steps of technical regulation: critical excess, grid stabilisation, storages, thermal stores, waste and CHP
// regulation that are not written yet: each does nothing until its real definition replaces it here.
#include "engine/TechnicalSteps.h"

namespace zv {

void RegulateWasteHeatStorage(Model&) {}
void RegulateGasToLiquidPlants(Model&) {}
void RegulateChpHpForBalance(Model&) {}
void RegulateElectrolyserGroup2(Model&) {}
void RegulateElectrolyserGroup3(Model&) {}
void RegulateHydroPumpStorage(Model&) {}
void RegulateV2G(Model&) {}
void RegulateElectricityStorage1(Model&) {}
void RegulateElectricityStorage2(Model&) {}
void RegulateRockbedStorage(Model&) {}
void RegulateThermalStorageGr2Seasonal(Model&) {}
void RegulateThermalStorageGr2Weekly(Model&) {}
void RegulateThermalStorageGr3Seasonal(Model&) {}
void RegulateThermalStorageGr3Weekly(Model&) {}
void ShiftCO2HydroLiquidFuelToExcess(Model&) {}
void ShiftCO2HydroGridGasToExcess(Model&) {}
void MarkCeepHours(Model&) {}
void ApplyCeepRegulation(Model&) {}
void CalcGridStabilisationShare(Model&) {}
void EnforceGridStabilisationMarket(Model&) {}

}  // namespace zv
