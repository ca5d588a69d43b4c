// Statistics records and annual sums of several series in one sweep, for the steps that compute a
// group of them one after another. Each figure is exactly the one-series function's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "dataset/ZorvaUtils.h"

namespace zv {

namespace statistics_detail {
// The hours of each series for lane k % 2 of pair k / 2; with N odd the last series fills both lanes of
// its pair.
template <std::size_t N>
std::array<const double*, 2 * ((N + 1) / 2)> LaneHours(const std::array<const THourlySeries*, N>& series) {
  std::array<const double*, 2 * ((N + 1) / 2)> v;
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = series[std::min(k, N - 1)]->Raw().data();
  return v;
}
}  // namespace statistics_detail

// One series' sums run in hour order, a chain bound by the latency of the additions; sweeping several
// series at once, two per register (one per lane), fills that wait with the other series' work.
// Beyond three pairs the running figures no longer fit in registers, so larger groups go in parts.
template <std::size_t N>
void CalcMonthlyStatisticsOf(const std::array<const THourlySeries*, N>& series,
                             const std::array<TSeriesStatistics*, N>& records) {
  constexpr std::size_t kMaxPerSweep = 6;
  if constexpr (N == 1) {
    CalcMonthlyStatistics(*series[0], *records[0]);  // a lone series has its own faster pass
  } else if constexpr (N > kMaxPerSweep) {
    std::array<const THourlySeries*, kMaxPerSweep> firstSeries;
    std::array<TSeriesStatistics*, kMaxPerSweep> firstRecords;
    std::array<const THourlySeries*, N - kMaxPerSweep> restSeries;
    std::array<TSeriesStatistics*, N - kMaxPerSweep> restRecords;
    std::copy_n(series.begin(), kMaxPerSweep, firstSeries.begin());
    std::copy_n(records.begin(), kMaxPerSweep, firstRecords.begin());
    std::copy(series.begin() + kMaxPerSweep, series.end(), restSeries.begin());
    std::copy(records.begin() + kMaxPerSweep, records.end(), restRecords.begin());
    CalcMonthlyStatisticsOf(firstSeries, firstRecords);
    CalcMonthlyStatisticsOf(restSeries, restRecords);
  } else {
    constexpr std::size_t kPairs = (N + 1) / 2;
    const auto v = statistics_detail::LaneHours(series);
    std::array<Lanes, kPairs> sum{}, best, least;
    std::array<std::array<Lanes, kPairs>, kMonths> monthSums;
    for (std::size_t p = 0; p < kPairs; ++p) best[p] = least[p] = Lanes{v[2 * p][0], v[2 * p + 1][0]};
    std::size_t i = 0;
    for (std::size_t m = 0; m < kMonths; ++m) {
      const std::size_t end = i + static_cast<std::size_t>(kMonthHours[m]);
      std::array<Lanes, kPairs> monthSum{};
      for (; i < end; ++i)
        for (std::size_t p = 0; p < kPairs; ++p) {
          const Lanes x = {v[2 * p][i], v[2 * p + 1][i]};
          monthSum[p] += x;
          sum[p] += x;
          best[p] = x > best[p] ? x : best[p];
          least[p] = x < least[p] ? x : least[p];
        }
      monthSums[m] = monthSum;
    }
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t p = k / 2, lane = k % 2;
      std::array<double, kMonths> seriesMonthSums;
      for (std::size_t m = 0; m < kMonths; ++m) seriesMonthSums[m] = monthSums[m][p][lane];
      SetStatisticsRecord(seriesMonthSums, sum[p][lane], best[p][lane], least[p][lane], *records[k]);
    }
  }
}

// Annual sums (TWh) of several series in one sweep, two per register; each is exactly AnnualSumTWh's,
// summed in hour order in its own lane.
template <std::size_t N>
std::array<double, N> AnnualSumsTWh(const std::array<const THourlySeries*, N>& series) {
  constexpr std::size_t kPairs = (N + 1) / 2;
  const auto v = statistics_detail::LaneHours(series);
  std::array<Lanes, kPairs> sum{};
  for (std::size_t i = 0; i < kHoursPerYear; ++i)
    for (std::size_t p = 0; p < kPairs; ++p) sum[p] += Lanes{v[2 * p][i], v[2 * p + 1][i]};
  std::array<double, N> sums;
  for (std::size_t k = 0; k < N; ++k) sums[k] = sum[k / 2][k % 2] / 1000000.0;
  return sums;
}

// A series and the record of its statistics, for listing a group side by side.
struct SeriesAndRecord {
  const THourlySeries& series;
  TSeriesStatistics& record;
};

// The records of a listed group of series: CalcMonthlyStatisticsOf({{series1, record1}, ...}).
template <std::size_t N>
void CalcMonthlyStatisticsOf(const SeriesAndRecord (&group)[N]) {
  std::array<const THourlySeries*, N> series;
  std::array<TSeriesStatistics*, N> records;
  for (std::size_t k = 0; k < N; ++k) {
    series[k] = &group[k].series;
    records[k] = &group[k].record;
  }
  CalcMonthlyStatisticsOf(series, records);
}

}  // namespace zv
