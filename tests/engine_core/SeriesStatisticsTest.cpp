// Statistics records and annual sums of several series in one sweep are those of one sweep per series.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/SeriesStatistics.h"

namespace zv {
namespace {

// Bit for bit, so that a zero of the other sign counts as a difference.
void ExpectSameBits(const TSeriesStatistics& got, const TSeriesStatistics& expected, int series) {
  for (long i = 1; i <= 16; ++i)
    EXPECT_EQ(std::bit_cast<std::uint64_t>(got[i]), std::bit_cast<std::uint64_t>(expected[i]))
        << "series " << series << " element " << i;
}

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
  std::array<const THourlySeries*, kCount> series;
  std::array<TSeriesStatistics, kCount> many;
  std::array<TSeriesStatistics*, kCount> records;
  for (std::size_t k = 0; k < kCount; ++k) {
    series[k] = s[k].get();
    records[k] = &many[k];
  }
  CalcMonthlyStatisticsOf(series, records);
  const auto sums = AnnualSumsTWh(series);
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

}  // namespace
}  // namespace zv
