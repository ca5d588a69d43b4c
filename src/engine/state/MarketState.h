// Engine scalars, fuel vectors and flags of the market-economic simulation: hourly market price and market dispatch.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct MarketState {};

}  // namespace zv
