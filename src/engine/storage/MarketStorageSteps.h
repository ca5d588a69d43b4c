// Engine steps of the storage market tool. Each step reads and writes the model's state;
// a step that produces a reported series recomputes its statistics record.
#pragma once

#include "dataset/ThreadChoice.h"
#include "engine/core/Model.h"

namespace zv {

void CalculateCaesTool(Model& m);
void DispatchCspStorage(Model& m);
void SimulateHydroMarket(Model& m);
// The hydro search tries some 70 thresholds per search. SimulateEach simulates every year it tries, as
// the rule reads; IdleTurbineOnce (the default) simulates one year per start content where the turbine
// can only offer +0 (capacity +0, no technical operation, no pump) and the operands of its offers are
// far from overflow: every year the search tries is then that year, bit for bit, and raises no
// floating-point flag that year did not. The choice holds on the thread while a HydroYearsChoice lives
// (the tests run the two side by side).
enum class HydroYears { SimulateEach, IdleTurbineOnce };
template <>
HydroYears& ThreadChoice<HydroYears>::Current();
using HydroYearsChoice = ThreadChoice<HydroYears>;
void DispatchElectricityStorage1(Model& m);
void DispatchElectricityStorage2(Model& m);
void DispatchTransportElectrolyser(Model& m);
void DispatchSmartChargeV2G(Model& m);
void MinimisePowerPlantPeakWithV2G(Model& m);

}  // namespace zv
