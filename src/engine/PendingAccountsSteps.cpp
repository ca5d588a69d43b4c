// Steps of exchange payments, heat balances, fuel balance, gas grid, CO2, renewable shares and costs that are
// not written yet: each does nothing until its real definition replaces it here.
#include "engine/AccountsSteps.h"

namespace zv {

void CalcExchangePricesAndPayments(Model&) {}
void CalcMarketExchangePayments(Model&) {}
void CalcHeatBalanceGr2(Model&) {}
void CalcHeatBalanceGr3(Model&) {}
void CalcFuelBalance(Model&) {}
void CalcGasGridBalance(Model&) {}
void CalcCO2Emissions(Model&) {}
void CalcFuelCosts(Model&) {}
void CalcResShares(Model&) {}
void ComputeInvestmentCosts(Model&) {}

}  // namespace zv
