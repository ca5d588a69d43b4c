// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

namespace zv {

struct DerivedValues {
  double Sum_RSC{};  // TWh/year, annual fuel input of the gas-to-liquid plants (read by the market simulation)
};

}  // namespace zv
