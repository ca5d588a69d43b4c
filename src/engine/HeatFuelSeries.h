// Small series rules shared by the heating and fuel steps: spreading an annual amount over the year.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

// MW in every hour of an annual amount in TWh/year spread evenly over the year.
inline double ConstantHourly(double annualTWh) {
  return annualTWh * 1000000.0 / kHoursPerYear;
}

// A loaded distribution D with its annual sum S (TWh), to spread several annual amounts A (TWh/year)
// into MW per hour: A x D[h] / S, or A x D[h] when S is exactly 0. An amount of 0 gives 0 in every
// hour without going through the year.
class AnnualSpread {
 public:
  explicit AnnualSpread(const THourlySeries& dist) : dist_(dist), sum_(AnnualSumTWh(dist)) {}
  void Into(double annualTWh, THourlySeries& out) const {
    auto o = out.Raw();
    if (annualTWh == 0) {
      out.Fill(0);
      return;
    }
    auto d = dist_.Raw();
    if (sum_ != 0) {
      for (int i = 0; i < kHoursPerYear; ++i) o[i] = annualTWh * d[i] / sum_;
    } else {
      for (int i = 0; i < kHoursPerYear; ++i) o[i] = annualTWh * d[i];
    }
  }

 private:
  const THourlySeries& dist_;
  double sum_;
};

// One annual amount spread with a distribution; `out` may be the distribution itself.
inline void SpreadAnnualAmount(double annualTWh, const THourlySeries& dist, THourlySeries& out) {
  AnnualSpread(dist).Into(annualTWh, out);
}

}  // namespace zv
