// Small series rules shared by the heating and fuel steps: spreading an annual amount over the year.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

// MW in every hour of an annual amount in TWh/year spread evenly over the year.
inline double ConstantHourly(double annualTWh) {
  return annualTWh * 1000000.0 / kHoursPerYear;
}

// Spreads an annual amount (TWh/year) with a distribution D into MW per hour: A x D[h] / S with S the
// distribution's annual sum in TWh, or A x D[h] when S is exactly 0. `out` may not alias `dist` unless
// the caller no longer needs the distribution.
inline void SpreadAnnualAmount(double annualTWh, const THourlySeries& dist, THourlySeries& out) {
  const double sum = AnnualSumTWh(dist);
  auto d = dist.Raw();
  auto o = out.Raw();
  if (sum != 0) {
    for (int i = 0; i < kHoursPerYear; ++i) o[i] = annualTWh * d[i] / sum;
  } else {
    for (int i = 0; i < kHoursPerYear; ++i) o[i] = annualTWh * d[i];
  }
}

}  // namespace zv
