// Statistics records and annual sums of several series in one sweep are those of one sweep per series.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/SeriesStatistics.h"

namespace zv {
namespace {

// Bit for bit, so that a zero of the other sign counts as a difference.
void ExpectSameBits(const TSeriesStatistics& got, const TSeriesStatistics& expected, int series) {
  for (long i = 1; i <= 16; ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got[i]), std::bit_cast<std::uint64_t>(expected[i]))
        << "series " << series << " element " << i;
}

// The records and annual sums of all the series, each taken for all of them in one sweep.
template <std::size_t N>
struct SweptTogether {
  std::array<TSeriesStatistics, N> records;
  std::array<double, N> sums;

  explicit SweptTogether(const std::array<std::unique_ptr<THourlySeries>, N>& s) {
    std::array<const THourlySeries*, N> series;
    std::array<TSeriesStatistics*, N> out;
    for (std::size_t k = 0; k < N; ++k) {
      series[k] = s[k].get();
      out[k] = &records[k];
    }
    CalcMonthlyStatisticsOf(series, out);
    sums = AnnualSumsTWh(series);
  }
};

TEST(SeriesStatistics, ManySeriesInOneSweepGiveTheSingleSeriesFigures) {
  // Seven series: an odd count, and more than one sweep takes.
  constexpr std::size_t kCount = 7;
  std::array<std::unique_ptr<THourlySeries>, kCount> s;
  for (auto& one : s) one = std::make_unique<THourlySeries>();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    (*s[0])[h] = std::sin(h * 0.37) * 1000.1 + (h % 7) * 0.3;  // sums that round differently by order
    (*s[1])[h] = h == 5000 ? -3 : 1.0 / h;
    (*s[2])[h] = h % 3 == 0 ? -0.0 : -(h % 5);             // maximum a zero, -0 first
    (*s[3])[h] = h == 2 ? 0.0 : h % 3 == 0 ? -0.0 : -1.0;  // maximum a zero, +0 first
    (*s[4])[h] = h % 2 == 0 ? 0.0 : 2.5;                   // minimum +0 in even hours only
    (*s[5])[h] = h < 4000 ? 1.0 : h == 4000 ? -0.0 : 0.0;  // minimum a zero, -0 first
    (*s[6])[h] = -0.0;
  }
  const SweptTogether<kCount> together(s);
  const auto& many = together.records;
  const auto& sums = together.sums;
  for (std::size_t k = 0; k < kCount; ++k) {
    TSeriesStatistics one;
    CalcMonthlyStatistics(*s[k], one);
    ExpectSameBits(many[k], one, static_cast<int>(k));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sums[k]), std::bit_cast<std::uint64_t>(AnnualSumTWh(*s[k]))) << k;
  }
  EXPECT_EQ(many[1][15], -3);
  EXPECT_TRUE(std::signbit(many[2][14]));
  EXPECT_FALSE(std::signbit(many[3][14]));
  EXPECT_TRUE(std::signbit(many[5][15]));
}

// The record one chain per figure gives: sums in hour order, strict comparisons from hour 1.
TSeriesStatistics OneChainRecord(const THourlySeries& s) {
  TSeriesStatistics record;
  double sum = 0, best = s[1], least = s[1];
  long hour = 1;
  for (int m = 0; m < kMonths; ++m) {
    double monthSum = 0;
    for (int k = 0; k < kMonthHours[static_cast<std::size_t>(m)]; ++k, ++hour) {
      monthSum += s[hour];
      sum += s[hour];
      if (s[hour] > best) best = s[hour];
      if (s[hour] < least) least = s[hour];
    }
    record[m + 1] = monthSum / kMonthHours[static_cast<std::size_t>(m)];
  }
  record[13] = sum / kHoursPerYear;
  record[14] = best;
  record[15] = least;
  record[16] = sum / 1000000.0;
  return record;
}

// Series that are zero in every hour, or up to a late hour, take a shortcut past the sums; their figures
// must be those of the full chains, zero signs included.
TEST(SeriesStatistics, ZeroHoursGiveTheFiguresOfTheFullChains) {
  constexpr std::size_t kCount = 8;
  std::array<std::unique_ptr<THourlySeries>, kCount> s;
  for (auto& one : s) one = std::make_unique<THourlySeries>();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    (*s[0])[h] = 0.0;
    (*s[1])[h] = -0.0;
    (*s[2])[h] = h % 2 == 1 ? -0.0 : 0.0;                      // -0 first
    (*s[3])[h] = h == 1 ? 0.0 : -0.0;                          // +0 first
    (*s[4])[h] = h == kHoursPerYear ? 3.0 : -0.0;              // one value in the last hour
    (*s[5])[h] = h == 17 ? -0.0 : h >= 6000 ? -2.5 / h : 0.0;  // zeros up to a late hour
    (*s[6])[h] = h == 16 ? 1e-300 : 0.0;                       // the end of the first block
    (*s[7])[h] = std::sin(h * 0.37) * 1000.1;
  }
  const SweptTogether<kCount> together(s);
  const auto& many = together.records;
  const auto& sums = together.sums;
  for (std::size_t k = 0; k < kCount; ++k) {
    const TSeriesStatistics expected = OneChainRecord(*s[k]);
    TSeriesStatistics one;
    CalcMonthlyStatistics(*s[k], one);
    ExpectSameBits(one, expected, static_cast<int>(k));
    ExpectSameBits(many[k], expected, static_cast<int>(k));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sums[k]), std::bit_cast<std::uint64_t>(expected[16])) << k;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(AnnualSumTWh(*s[k])), std::bit_cast<std::uint64_t>(expected[16]))
        << k;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(AverageOfHours(*s[k])), std::bit_cast<std::uint64_t>(expected[13]))
        << k;
    TSeriesStatistics moneySums;
    CalcMonthlySums(*s[k], moneySums);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(moneySums[14]), std::bit_cast<std::uint64_t>(1000 * expected[14]))
        << k;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(moneySums[15]), std::bit_cast<std::uint64_t>(1000 * expected[15]))
        << k;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(moneySums[16]), std::bit_cast<std::uint64_t>(expected[16])) << k;
  }
  EXPECT_TRUE(std::signbit(many[2][14]));
  EXPECT_FALSE(std::signbit(many[3][15]));
}

}  // namespace
}  // namespace zv
