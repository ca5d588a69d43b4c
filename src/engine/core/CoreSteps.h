// Engine steps of demand and supply series, electricity balance, marginal prices and warnings.
// Each step reads and writes the model's state; a step that produces a reported series recomputes its
// statistics record.
#pragma once

#include <string>

#include "engine/core/Model.h"

namespace zv {

void ResetResultSeries(Model& m);
void ShowCalculationWarnings(Model& m);
// The hydro year-end warning's words with the level the year reached and its target, as the window's
// warning line and the report give them.
std::string HydroYearEndLevelWords(const Model& m);
// The carbon-capture warning's words: what the run captured of the amount entered, in the emission unit.
std::string CcsCaptureWords(const Model& m);
void ShowElectrolyserWarnings(Model& m);
void SignalGasShortage(Model& m);
void CalcElectricityDemand(Model& m);
void CalcCoolingDemand(Model& m);
void CalcFixedExport(Model& m);
void CalcWishedImportExport(Model& m);
void CalcDesalinationDemand(Model& m);
void CalcFreshWaterStorage(Model& m);
void CalcDistrictHeatingDemand(Model& m);
void CalcDistrictHeatingDemandInRun(Model& m);  // the cooling series as the run's refresh left them
void CalcFixedBoilerShares(Model& m);
void CalcFlexibleAndTransportDemand(Model& m);
void RegulateDesalination(Model& m);
// For a caller that has just dispatched the power plants and balanced, with nothing the dispatch reads
// changed since: starts from that balance.
void RegulateDesalinationAfterBalance(Model& m);
void PrepareMarketPrices(Model& m);
// Critical excess (MW) of at most this much is the rounding residue of an hour that exports exactly at
// the line, not excess: the balance writes 0 for it, and the warning looks past it.
inline constexpr double kCriticalExcessResidue = 0.00001;
// The critical excess of a flow over the line (MW). Equal to flow > line ? flow - line : 0, written with
// no subtraction made in some hours only, so that the compiler can take two hours at once; a residue of
// the sums behind an export exactly at the line is no excess, and hours are settled and regulated on
// whether there is any.
inline double CriticalExcessOf(double flow, double line) {
  const double over = (flow > line ? flow : line) - line;
  return over > kCriticalExcessResidue ? over : 0.0;
}
void CalcExchangeAndExcess(Model& m);
void AdjustPriceForExchange(Model& m);
void CalcNetElectricityDemand(Model& m);
void CalcV2GTransportDemand(Model& m);
// Warning (5), "V2G Grid connection too Small": set where the vehicles charge more in some hour than the
// grid connection of that hour carries (their battery limits charge what driving needs, even beyond it).
void WarnWhereChargingExceedsConnection(Model& m);
void DispatchPowerPlants(Model& m);
// CalcExchangeAndExcess on the net demand as it stands: for use right after DispatchPowerPlants, which
// has just computed it from unchanged series.
void CalcExchangeFromNetDemand(Model& m);
// DispatchPowerPlants, then CalcExchangeAndExcess, with the net demand computed once.
inline void DispatchPowerPlantsAndBalance(Model& m) {
  DispatchPowerPlants(m);
  CalcExchangeFromNetDemand(m);
}
void CalcMarginalProductionPrices(Model& m);
// Shares of coal, oil, natural gas and biomass (elements 1-4) in a unit's fuel mix; element 7 is 1.
void BuildFuelMix(const Model& m, TFuelInputArray fuel, TFuelVector& mix);
// Cost of one MWh of fuel in the mix (money/MWh) with the handling and tax vectors (money/GJ).
void CalcFuelCostPerMWh(const Model& m, const TFuelVector& mix, const TFuelInputArray& handling,
                        const TFuelInputArray& tax, double& cost);
void CalcRes1Res2Production(Model& m);
// Each of the two alone, for the page summaries: RES1's figures need only RES1's file.
void CalcRes1Production(Model& m);
void CalcRes2Production(Model& m);
void CalcRes3Production(Model& m);
void CalcRes4Production(Model& m);
void CalcRes5Production(Model& m);
void CalcRes6Production(Model& m);
void CalcRes7Production(Model& m);
void SumRes4To7(Model& m);
void CalcCSPProduction(Model& m);
void RegulateCSPStorage(Model& m);
void CalcHydroPower(Model& m);
void CalcNuclearAndGeoPower(Model& m);
void CalcFixedDHSupply(Model& m);
// The group-3 waste heat holds the gas-to-liquid plants' heat: after their switch between modules it
// takes up the heat the switch changed (its record follows).
void CountSwitchedGasToLiquidHeat(Model& m);
void CalcCSHPElectricity(Model& m);
void CalcSolarThermalDH(Model& m);
void SumRenewableProduction(Model& m);

}  // namespace zv
