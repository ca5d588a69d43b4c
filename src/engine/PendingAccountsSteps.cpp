// Steps of exchange payments, heat balances, fuel balance, gas grid, CO2, renewable shares and costs that are
// not written yet: each does nothing until its real definition replaces it here.
#include "engine/AccountsSteps.h"

namespace zv {

void ComputeInvestmentCosts(Model&) {}

}  // namespace zv
