// Engine scalars, fuel vectors and flags of market dispatch of storages, CSP, hydro, transport electrolyser, vehicle batteries and the storage tool.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct MarketStorageState {};

}  // namespace zv
