// Engine scalars, fuel vectors and flags of exchange payments, heat balances, fuel balance, gas grid, CO2, renewable shares and costs.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct AccountsState {
  // Household fuels; elements 1-4 (coal, oil, natural gas, biomass) come from individual heating.
  TFuelVector output_fuel_household;
};

}  // namespace zv
