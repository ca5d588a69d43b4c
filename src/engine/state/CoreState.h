// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {};

}  // namespace zv
