// Small series rules shared by the heating and fuel steps: spreading an annual amount over the year
// (the annual-amount rule itself lives in AnnualAmount.h).
#pragma once

#include "dataset/ZorvaUtils.h"
#include "engine/core/AnnualAmount.h"

namespace zv {

// MW in every hour of an annual amount in TWh/year spread evenly over the year.
inline double ConstantHourly(double annualTWh) {
  return annualTWh * 1000000.0 / kHoursPerYear;
}

}  // namespace zv
