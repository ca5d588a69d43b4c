// Engine steps of exchange payments, heat balances, fuel balance, gas grid, CO2, renewable shares and costs.
// Each step reads and writes the model's state; a step that produces a reported series recomputes its
// statistics record.
#pragma once

#include "engine/core/Model.h"

namespace zv {

void CalcExchangePricesAndPayments(Model& m);
void CalcMarketExchangePayments(Model& m);
void CalcHeatBalanceGr2(Model& m);
void CalcHeatBalanceGr3(Model& m);
// Refuses a run in which a unit whose fuel is its output / efficiency makes something at efficiency 0.
void CheckFuelledUnitEfficiencies(Model& m);
void CalcFuelBalance(Model& m);
// What the fuel of the CHP plants of group 2 or 3 is counted from: their heat (MW) by the thermal efficiency,
// or, where that is 0 (plants that make electricity only), their electricity (MW) by the electric
// efficiency; an efficiency of 0 counts no fuel. The fuel balance and the gas grid take the same fuel so.
struct ChpFuelBasis {
  const THourlySeries& output;
  double efficiency;
};
ChpFuelBasis ChpFuelBasisOf(const Model& m, int group);
// The fuel (MW) that the rock bed's steam replaces in an hour of the unit it feeds (CHP3 or PP1): the
// steam `steam` (MW) at `steamEff`, never more than the unit burns (`fuel`, MW). The fuel balance and
// the gas grid take the same steam off the unit's fuel.
double RockSteamReplacedFuel(double fuel, double steam, double steamEff);
// Spreads a unit's fuel total (element 9 of out) over coal, oil, natural gas and biomass (elements 1-4)
// by the unit's fuel mix and the Fixed/Variable switches of the data set.
void SplitFuelMix(const InputDataSet& in, TFuelVector mix, TFuelVector& out);
void CalcGasGridBalance(Model& m);
void CalcCO2Emissions(Model& m);
void CalcFuelCosts(Model& m);
void CalcResShares(Model& m);
void ComputeInvestmentCosts(Model& m);
// The investment-cost rows and totals with the district-heating demand as it stands (ComputeInvestmentCosts
// computes that demand first: the group-1 boilers are sized by its peak).
void ComputeInvestmentCostsOfDemand(Model& m);

}  // namespace zv
