// The annual-amount rule of the demand and supply steps: an annual amount A (TWh/year) spread over the
// year with a distribution D gives A x D[h] / S in hour h (MW), S being the annual sum of D in TWh; a
// distribution that sums to exactly 0 gives A x D[h]; an amount of 0 gives +0 in every hour.
#pragma once

#include <initializer_list>
#include <string>

#include "dataset/ZorvaUtils.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/Model.h"

namespace zv {

// The hourly value of one hour: `sum` is AnnualSumTWh(D), computed once per distribution.
inline double SpreadValue(double amount, double value, double sum) {
  return sum != 0 ? amount * value / sum : amount * value;
}

// destination[h] = spread value of hour h; `sum` is AnnualSumTWh(distribution), taken once for several
// amounts spread with the same distribution. An amount of 0 does not read the distribution: a zero
// amount is zero in every hour (never the -0 of 0 x a negative D[h]). `destination` may be the
// distribution itself (the writer stores each hour after reading it).
inline void SpreadAnnualAmount(double amount, const THourlySeries& distribution, double sum,
                               THourlySeries& destination) {
  if (amount == 0) {
    destination.Fill(0);
    return;
  }
  auto d = distribution.View();
  SeriesWriter out(destination);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, SpreadValue(amount, d[i], sum));
}

inline void SpreadAnnualAmount(double amount, const THourlySeries& distribution, THourlySeries& destination) {
  if (amount == 0) {
    destination.Fill(0);
    return;
  }
  SpreadAnnualAmount(amount, distribution, AnnualSumTWh(distribution), destination);
}

// A loaded distribution with its annual sum, taken once to spread several annual amounts.
class AnnualSpread {
 public:
  explicit AnnualSpread(const THourlySeries& dist) : dist_(dist), sum_(AnnualSumTWh(dist)) {}
  void Into(double annualTWh, THourlySeries& out) const { SpreadAnnualAmount(annualTWh, dist_, sum_, out); }

 private:
  const THourlySeries& dist_;
  double sum_;
};

// destination[h] += sign x spread value of hour h; `sum` as above. An amount of 0 adds nothing and
// does not read the distribution.
inline void AddAnnualAmount(double amount, const THourlySeries& distribution, double sum,
                            THourlySeries& destination, double sign = 1) {
  if (amount == 0) return;
  auto d = distribution.View();
  auto out = destination.Raw();
  if (sign >= 0)
    for (int i = 0; i < kHoursPerYear; ++i) out[i] += SpreadValue(amount, d[i], sum);
  else
    for (int i = 0; i < kHoursPerYear; ++i) out[i] -= SpreadValue(amount, d[i], sum);
}

inline void AddAnnualAmount(double amount, const THourlySeries& distribution, THourlySeries& destination,
                            double sign = 1) {
  if (amount == 0) return;
  AddAnnualAmount(amount, distribution, AnnualSumTWh(distribution), destination, sign);
}

}  // namespace zv
