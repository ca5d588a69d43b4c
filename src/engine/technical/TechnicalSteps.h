// Engine steps of technical regulation: critical excess, grid stabilisation, storages, thermal stores, waste
// and CHP regulation. Each step reads and writes the model's state; a step that produces a reported series
// recomputes its statistics record.
#pragma once

#include "engine/core/Model.h"

namespace zv {

void RegulateWasteHeatStorage(Model& m);
void RegulateGasToLiquidPlants(Model& m);
void RegulateChpHpForBalance(Model& m);
void RegulateElectrolyserGroup2(Model& m);
void RegulateElectrolyserGroup3(Model& m);
// For a caller that has just dispatched and balanced: without the group-2 electrolyser the step changes
// nothing, and its closing balance, left out, would repeat the last one.
void RegulateElectrolyserGroup2AfterBalance(Model& m);
void RegulateHydroPumpStorage(Model& m);
void RegulateV2G(Model& m);
void RegulateElectricityStorage1(Model& m);
void RegulateElectricityStorage2(Model& m);
// For a caller that dispatches the power plants and balances right after: without the plants' records
// and the electricity balance, which that rewrites.
void RegulateElectricityStorage1BeforeDispatch(Model& m);
void RegulateElectricityStorage2BeforeDispatch(Model& m);
void RegulateRockbedStorage(Model& m);
void RegulateThermalStorageGr2Seasonal(Model& m);
void RegulateThermalStorageGr2Weekly(Model& m);
void RegulateThermalStorageGr3Seasonal(Model& m);
void RegulateThermalStorageGr3Weekly(Model& m);
void ShiftCO2HydroLiquidFuelToExcess(Model& m);
void ShiftCO2HydroGridGasToExcess(Model& m);
void MarkCeepHours(Model& m);
void ApplyCeepRegulation(Model& m);
// Last step of the technical regulation's electricity: in every hour that imports beyond the line the
// electric boilers of groups 2 and 3 give their electricity back, their groups' heat made otherwise.
void KeepElectricBoilersWithinTheLine(Model& m);
void CalcGridStabilisationShare(Model& m);
void EnforceGridStabilisationMarket(Model& m);

}  // namespace zv
