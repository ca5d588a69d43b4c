// Steps of the storage market tool that are not written yet: each does nothing until its real definition
// replaces it here.
#include "engine/MarketStorageSteps.h"

namespace zv {

void CalculateCaesTool(Model&) {}
void DispatchCspStorage(Model&) {}
void SimulateHydroMarket(Model&) {}
void DispatchElectricityStorage1(Model&) {}
void DispatchElectricityStorage2(Model&) {}
void DispatchTransportElectrolyser(Model&) {}
void DispatchSmartChargeV2G(Model&) {}
void MinimisePowerPlantPeakWithV2G(Model&) {}

}  // namespace zv
