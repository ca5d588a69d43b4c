// Engine steps of individual heating, fuel conversion plants, electrofuels and district-heating production.
// Each step reads and writes the model's state; a step that produces a reported series recomputes its
// statistics record.
#pragma once

#include "engine/core/Model.h"

namespace zv {

void CalcBiogasPlant(Model& m);
void CalcGasificationPlant(Model& m);
void CalcBioDieselPlant(Model& m);
void CalcBioPetrolPlant(Model& m);
void CalcBioJetFuelPlant(Model& m);
void CalcCcsElectricity(Model& m);
void CalcTransportHydrogen(Model& m);
void SetCO2HydrogenationBaseLoad(Model& m);
void SetAmmoniaBaseLoad(Model& m);
void RegulateMicroChpElectrolyser(Model& m);
void RegulateTransportElectrolyser(Model& m);
// For a caller that has just dispatched the power plants and balanced, with nothing the dispatch reads
// changed since: leave out their own dispatch and balance when they change nothing the dispatch reads.
void RegulateMicroChpElectrolyserAfterBalance(Model& m);
void RegulateTransportElectrolyserAfterBalance(Model& m);
void RegulateCO2HydrogenationElectrolyser(Model& m);
// For a caller that has just dispatched the power plants and balanced: leaves out the dispatch and
// balance that would only repeat that one.
void RegulateCO2HydrogenationElectrolyserAfterBalance(Model& m);
void CalcSynHydroFuels(Model& m);
void CalcSynMethanFuels(Model& m);
void CalcIndividualHeating(Model& m);
void RegulateIndividualHeatPumps(Model& m);
// Refuses a run in which a micro-CHP kind needs backup heat from a boiler of efficiency 0.
void CheckMicroChpBackupBoilers(Model& m);
void CalcDHGroup1Boilers(Model& m);
void CalcChp2InitialProduction(Model& m);
void CalcChp3InitialProduction(Model& m);
void CalcHp2InitialProduction(Model& m);
void CalcHp3InitialProduction(Model& m);
void CalcChpAndHeatPumpElectricity(Model& m);
void DeriveChpHpHeatFromElectricity(Model& m);
void CalcBoilerGroup2(Model& m);
void CalcBoilerGroup3(Model& m);
void DispatchHeatPumpsByPrice(Model& m);
void DispatchElectricBoilersByPrice(Model& m);
void MergeFixedBoilerHeat(Model& m);
void SetChp3MinimumProduction(Model& m);
void CalcThermalCapacities(Model& m);

// Steps that the steps above run and that the input pages and the market-economic simulation run too.
void CalcMicroChpElectrolyser(Model& m);
void CalcLiquidFuelDemand(Model& m);
void CalcCO2HydrogenationFlows(Model& m);
// Annual CO2-hydrogenation figures for grid gas `gridGas` and liquid fuel `liquidFuel` (TWh/year):
// CO2HydroCO2, CO2HydroSequestrationElecDemand, CO2HydroHydrogen, CO2HydroAveCapacity.
void CalcCO2HydrogenationFigures(Model& m, double gridGas, double liquidFuel);
void CalcAmmoniaFlows(Model& m);

// Adds `load` MW to the transport electrolyser in hour h (takes it off where `load` is below 0). The
// hydrogen it makes by that load is hydrogen demand it serves in the same hour, so its store keeps its
// content.
void AddTransportElectrolyserLoad(Model& m, long h, double load);

}  // namespace zv
