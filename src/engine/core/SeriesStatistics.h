// Statistics records and annual sums of several series in one sweep, for the steps that compute a
// group of them one after another. Each figure is exactly the one-series function's.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

#include "dataset/ZorvaUtils.h"

namespace zv {

namespace statistics_detail {

// The hours of each series for lane k % 2 of pair k / 2; with K odd the last series fills both lanes of
// its pair.
template <std::size_t K>
std::array<const double*, 2 * ((K + 1) / 2)> LaneHours(const THourlySeries* const* series) {
  std::array<const double*, 2 * ((K + 1) / 2)> v;
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = series[std::min(k, K - 1)]->Raw().data();
  return v;
}

// Calls f with n (0 <= n <= K) as a compile-time constant, so a sweep over the n series that need one
// keeps its running figures in registers.
template <std::size_t K, class F>
void WithCount(std::size_t n, F&& f) {
  if constexpr (K == 0)
    f(std::integral_constant<std::size_t, 0>{});
  else if (n == K)
    f(std::integral_constant<std::size_t, K>{});
  else
    WithCount<K - 1>(n, f);
}

// One sweep over the year for K series (2 <= K <= 6), two per register.
template <std::size_t K>
void SweepStatistics(const THourlySeries* const* series, TSeriesStatistics* const* records) {
  constexpr std::size_t kPairs = (K + 1) / 2;
  const auto v = LaneHours<K>(series);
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
  for (std::size_t k = 0; k < K; ++k) {
    const std::size_t p = k / 2, lane = k % 2;
    std::array<double, kMonths> seriesMonthSums;
    for (std::size_t m = 0; m < kMonths; ++m) seriesMonthSums[m] = monthSums[m][p][lane];
    SetStatisticsRecord(seriesMonthSums, sum[p][lane], best[p][lane], least[p][lane], *records[k]);
  }
}

// The annual sums (TWh) of K series in one sweep, each in hour order in its own lane.
template <std::size_t K>
void SweepAnnualSums(const THourlySeries* const* series, double* sums) {
  constexpr std::size_t kPairs = (K + 1) / 2;
  const auto v = LaneHours<K>(series);
  std::array<Lanes, kPairs> sum{};
  for (std::size_t i = 0; i < kHoursPerYear; ++i)
    for (std::size_t p = 0; p < kPairs; ++p) sum[p] += Lanes{v[2 * p][i], v[2 * p + 1][i]};
  for (std::size_t k = 0; k < K; ++k) sums[k] = sum[k / 2][k % 2] / 1000000.0;
}

}  // namespace statistics_detail

// One series' sums run in hour order, a chain bound by the latency of the additions; sweeping several
// series at once, two per register (one per lane), fills that wait with the other series' work.
// Beyond three pairs the running figures no longer fit in registers, so larger groups go in parts.
// A series that is zero in every hour (as most are in a data set without the technology) takes its
// record at once and leaves the sweep to the others.
template <std::size_t N>
void CalcMonthlyStatisticsOf(const std::array<const THourlySeries*, N>& series,
                             const std::array<TSeriesStatistics*, N>& records) {
  constexpr std::size_t kMaxPerSweep = 6;
  std::array<const THourlySeries*, N> busy;
  std::array<TSeriesStatistics*, N> busyRecords;
  std::size_t count = 0;
  for (std::size_t k = 0; k < N; ++k) {
    if (HasOnlyZeroHours(*series[k])) {
      SetZeroStatisticsRecord(*series[k], *records[k]);
    } else {
      busy[count] = series[k];
      busyRecords[count] = records[k];
      ++count;
    }
  }
  for (std::size_t first = 0; first < count; first += kMaxPerSweep) {
    const THourlySeries* const* s = busy.data() + first;
    TSeriesStatistics* const* r = busyRecords.data() + first;
    statistics_detail::WithCount<std::min(N, kMaxPerSweep)>(
        std::min(count - first, kMaxPerSweep), [&](auto n) {
          if constexpr (n == 1)
            CalcMonthlyStatistics(*s[0], *r[0]);  // a lone series has its own faster pass
          else if constexpr (n > 1)
            statistics_detail::SweepStatistics<n>(s, r);
        });
  }
}

// Annual sums (TWh) of several series in one sweep, two per register; each is exactly AnnualSumTWh's,
// summed in hour order in its own lane. A series zero in every hour sums to +0 without a sweep.
template <std::size_t N>
std::array<double, N> AnnualSumsTWh(const std::array<const THourlySeries*, N>& series) {
  std::array<double, N> sums{};
  std::array<const THourlySeries*, N> busy;
  std::array<std::size_t, N> index;
  std::size_t count = 0;
  for (std::size_t k = 0; k < N; ++k) {
    if (!HasOnlyZeroHours(*series[k])) {
      busy[count] = series[k];
      index[count] = k;
      ++count;
    }
  }
  std::array<double, N> busySums{};
  statistics_detail::WithCount<N>(count, [&](auto n) {
    if constexpr (n > 0) statistics_detail::SweepAnnualSums<n>(busy.data(), busySums.data());
  });
  for (std::size_t j = 0; j < count; ++j) sums[index[j]] = busySums[j];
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
