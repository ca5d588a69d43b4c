// The input data set: every keyed input variable of one energy system, named after its key, plus the
// settings that belong to the data set but are not saved.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct InputDataSet {};

}  // namespace zv
