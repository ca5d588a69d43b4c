// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {};

}  // namespace zv
