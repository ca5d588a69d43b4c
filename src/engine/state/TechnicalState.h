// Engine scalars, fuel vectors and flags of technical regulation: critical excess, grid stabilisation, storages, thermal stores, waste, CHP regulation.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct TechnicalState {};

}  // namespace zv
