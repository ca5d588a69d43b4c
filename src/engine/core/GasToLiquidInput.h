// The gas-to-liquid plants' fuel input over the year: their annual input (Sum_RSC) follows the waste
// distribution, as the fixed supply spreads their module-1 heat, electricity and fuel.
#pragma once

#include <span>

#include "dataset/ZorvaUtils.h"
#include "engine/core/Model.h"

namespace zv {

class GasToLiquidInput {
 public:
  // Reads the waste distribution as the fixed district-heating supply of the same pass loaded it.
  explicit GasToLiquidInput(const Model& m)
      : profile_(m.engine.WasteDistributionBuffer.View()),
        mean_(SumOfHourRange(m.engine.WasteDistributionBuffer, 1, kHoursPerYear) / kHoursPerYear) {}

  // The input of hour h over the input of the average hour: exactly 1 in every hour of a flat
  // distribution. A distribution that sums to 0 spreads the annual amount as it stands (the annual-amount
  // rule), so the share is its value over the average hour's 1,000,000 / 8784.
  double HourShare(long h) const {
    const double value = profile_[static_cast<std::size_t>(h - 1)];
    return mean_ != 0 ? value / mean_ : value * kHoursPerYear / 1000000;
  }

 private:
  std::span<const double, kHoursPerYear> profile_;
  double mean_;
};

}  // namespace zv
