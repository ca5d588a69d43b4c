// The engine's results beyond its hourly series and records that the results text reads: storage start
// values, fuel and CO2 vectors and cost totals, all as the last run left them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/EngineState.h"
#include "results/ReportColumns.h"

namespace zv {

// Content before hour 1 of the storage a content column measures from (MWh), and the amount added to its
// yearly figure (TWh; the steam-storage losses of the waste plants of groups 2 and 3, else 0).
double StorageStartValue(const EngineState& e, StorageStart which);
double StorageAddition(const EngineState& e, StorageStart which);

// Fuel vectors (energy unit) and CO2 vectors (emission unit), element 9 the total.
const TFuelVector& FuelSumVector(const EngineState& e);       // output_fuel_sum
const TFuelVector& FuelSolarVector(const EngineState& e);     // output_fuel_solar
const TFuelVector& CO2Vector(const EngineState& e);           // output_CO2
const TFuelVector& CO2CorrectedVector(const EngineState& e);  // output_CO2_korrigeret

// Annual cost totals (money unit).
double CostVariableTotalOf(const EngineState& e);
double CostAnnualInvestmentOf(const EngineState& e);
double CostFixedOperationOf(const EngineState& e);
double CostFuelExNgasExchangeOf(const EngineState& e);
double CostMarginalOperationOf(const EngineState& e);
double CostCO2EmissionOf(const EngineState& e);

// The names above that the engine does not provide yet (their values read as 0 until it does).
std::vector<std::string_view> EngineResultsNotYetProvided();

}  // namespace zv
