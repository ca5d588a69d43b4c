// Engine scalars, fuel vectors and flags of exchange payments, heat balances, fuel balance, gas grid, CO2, renewable shares and costs.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct AccountsState {};

}  // namespace zv
