// Engine steps of the storage market tool. Each step reads and writes the model's state;
// a step that produces a reported series recomputes its statistics record.
#pragma once

#include "engine/Model.h"

namespace zv {

void CalculateCaesTool(Model& m);
void DispatchCspStorage(Model& m);
void SimulateHydroMarket(Model& m);
void DispatchElectricityStorage1(Model& m);
void DispatchElectricityStorage2(Model& m);
void DispatchTransportElectrolyser(Model& m);
void DispatchSmartChargeV2G(Model& m);
void MinimisePowerPlantPeakWithV2G(Model& m);

}  // namespace zv
