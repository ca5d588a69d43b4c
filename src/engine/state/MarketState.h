// Engine scalars, fuel vectors and flags of the market-economic simulation: hourly market price and market dispatch.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct MarketState {
  double MarketImportNeed{};      // MW; positive: the system needs import, negative: it has a surplus
  double MarketHourPrice{};       // money/MWh
  double MarketImportCapacity{};  // MW, import room of the market steps
  double MarketExportCapacity{};  // MW, export room of the market steps
};

}  // namespace zv
