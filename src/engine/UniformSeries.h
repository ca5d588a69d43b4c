// Series that hold one value in every hour: the tests that find them and the shortcuts they allow, each
// giving exactly the figures of the sweep it replaces.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/SeriesStatistics.h"

namespace zv {

inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every hour +0 (a -0 does not count: sums and extremes would keep its sign). Looks at a day of hours
// at a time, so that a series with values stops early.
inline bool AllHoursPositiveZero(const THourlySeries& series) {
  constexpr int kBlock = 24;
  static_assert(kHoursPerYear % kBlock == 0);
  const double* values = series.Raw().data();
  for (int first = 0; first < kHoursPerYear; first += kBlock) {
    std::uint64_t bits = 0;
    for (int i = first; i < first + kBlock; ++i) bits |= std::bit_cast<std::uint64_t>(values[i]);
    if (bits != 0) return false;
  }
  return true;
}

// Every hour 0, +0 or -0. Looks at a day of hours at a time, like AllHoursPositiveZero.
inline bool AllHoursZero(const THourlySeries& series) {
  constexpr int kBlock = 24;
  const double* values = series.Raw().data();
  for (int first = 0; first < kHoursPerYear; first += kBlock) {
    std::uint64_t bits = 0;  // all but the sign bits
    for (int i = first; i < first + kBlock; ++i) bits |= std::bit_cast<std::uint64_t>(values[i]) << 1;
    if (bits != 0) return false;
  }
  return true;
}

// AnnualSumTWh, without the sweep for a series of +0 in every hour, whose sum is +0.
inline double AnnualSumTWhOfUsedSeries(const THourlySeries& series) {
  return AllHoursPositiveZero(series) ? 0.0 : AnnualSumTWh(series);
}

// Every hour holds exactly the bits of the first.
inline bool SameInEveryHour(const THourlySeries& series) {
  const auto values = series.Raw();
  const std::uint64_t first = std::bit_cast<std::uint64_t>(values[0]);
  std::uint64_t differing = 0;
  for (double value : values) differing |= std::bit_cast<std::uint64_t>(value) ^ first;
  return differing == 0;
}

// For an hour loop whose inputs are the same in every hour, each hour applies one function to the
// loop's carried state (a store's content, ...): runs the first hour, `hour(0)`, and tells whether it
// left every part of `state` exactly as it found it. Then every later hour repeats the first one, and
// the caller gives all hours the first hour's values; otherwise the state is put back for the loop.
template <class Hour, class... State>
bool FirstHourRepeats(Hour hour, State&... state) {
  const std::array<double, sizeof...(State)> start{state...};
  hour(0);
  std::size_t k = 0;
  const bool repeats = (SameBits(state, start[k++]) && ...);
  if (!repeats) {
    k = 0;
    ((state = start[k++]), ...);
  }
  return repeats;
}

namespace uniform_detail {
// Sweeps the first `count` of the listed series (count <= N) in one CalcMonthlyStatisticsOf.
template <std::size_t N>
void SweepFirst(std::size_t count, const std::array<const THourlySeries*, N>& series,
                const std::array<TSeriesStatistics*, N>& records) {
  if constexpr (N > 0) {
    if (count < N) {
      std::array<const THourlySeries*, N - 1> fewerSeries{};
      std::array<TSeriesStatistics*, N - 1> fewerRecords{};
      for (std::size_t k = 0; k + 1 < N; ++k) {
        fewerSeries[k] = series[k];
        fewerRecords[k] = records[k];
      }
      SweepFirst<N - 1>(count, fewerSeries, fewerRecords);
    } else {
      CalcMonthlyStatisticsOf<N>(series, records);
    }
  }
}
}  // namespace uniform_detail

// CalcMonthlyStatisticsOf for a group of which some series may be +0 in every hour, as a technology the
// data set does not have leaves them: their records are +0 in every figure (every sum, extreme and
// average of +0 hours is +0), set without a sweep; the other series are swept together.
template <std::size_t N>
void CalcMonthlyStatisticsSkippingZeros(const SeriesAndRecord (&group)[N]) {
  std::array<const THourlySeries*, N> series{};
  std::array<TSeriesStatistics*, N> records{};
  std::size_t count = 0;
  for (const SeriesAndRecord& item : group) {
    if (AllHoursPositiveZero(item.series)) {
      item.record.Fill(0);
    } else {
      series[count] = &item.series;
      records[count] = &item.record;
      ++count;
    }
  }
  uniform_detail::SweepFirst<N>(count, series, records);
}

}  // namespace zv
