// Statistics records of several series in one sweep, for the steps that recompute a group of records
// many times per run. Each record gets exactly the figures CalcMonthlyStatistics gives it.
#pragma once

#include <array>
#include <cstddef>

#include "dataset/ZorvaUtils.h"

namespace zv {

template <std::size_t N>
void CalcMonthlyStatisticsOf(const std::array<const THourlySeries*, N>& series,
                             const std::array<TSeriesStatistics*, N>& records) {
  std::array<const double*, N> v;
  std::array<double, N> sum{}, best, least, monthSum;
  for (std::size_t k = 0; k < N; ++k) {
    v[k] = series[k]->Raw().data();
    best[k] = least[k] = v[k][0];
  }
  std::size_t i = 0;
  for (int m = 0; m < kMonths; ++m) {
    const std::size_t end = i + static_cast<std::size_t>(kMonthHours[static_cast<std::size_t>(m)]);
    monthSum.fill(0);
    for (; i < end; ++i)
      for (std::size_t k = 0; k < N; ++k) {
        const double x = v[k][i];
        monthSum[k] += x;
        sum[k] += x;
        best[k] = x > best[k] ? x : best[k];
        least[k] = x < least[k] ? x : least[k];
      }
    for (std::size_t k = 0; k < N; ++k)
      (*records[k])[m + 1] = monthSum[k] / kMonthHours[static_cast<std::size_t>(m)];
  }
  for (std::size_t k = 0; k < N; ++k) {
    (*records[k])[13] = sum[k] / kHoursPerYear;
    (*records[k])[14] = best[k];
    (*records[k])[15] = least[k];
    (*records[k])[16] = sum[k] / 1000000.0;
  }
}

}  // namespace zv
