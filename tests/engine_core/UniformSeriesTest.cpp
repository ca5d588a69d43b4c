// The shortcuts for series of one value in every hour give exactly the figures of the sweeps they
// replace, -0 included.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/UniformSeries.h"

namespace zv {
namespace {

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(UniformSeries, TellsPositiveZeroFromNegativeZeroAndFromValues) {
  THourlySeries series;
  series.Fill(0);
  EXPECT_TRUE(AllHoursPositiveZero(series));
  EXPECT_TRUE(AllHoursZero(series));
  EXPECT_TRUE(SameInEveryHour(series));
  series[kHoursPerYear] = -0.0;  // the last hour of the last block
  EXPECT_FALSE(AllHoursPositiveZero(series));
  EXPECT_TRUE(AllHoursZero(series));
  EXPECT_FALSE(SameInEveryHour(series));
  series[kHoursPerYear] = 1e-320;  // a subnormal is not 0
  EXPECT_FALSE(AllHoursZero(series));
  series.Fill(2.5);
  EXPECT_TRUE(SameInEveryHour(series));
  EXPECT_EQ(AnnualSumTWhOfUsedSeries(series), AnnualSumTWh(series));
}

// Records of a group that mixes series of +0, of -0 and of values, each exactly the one-series record.
TEST(UniformSeries, RecordsSkippingZerosAreTheSweptRecords) {
  THourlySeries zero, negativeZero, values, constant;
  zero.Fill(0);
  negativeZero.Fill(-0.0);
  constant.Fill(0.1);
  for (long h = 1; h <= kHoursPerYear; ++h) values[h] = (h % 7) * 0.3 - 1;
  const THourlySeries* series[] = {&values, &zero, &negativeZero, &constant};
  TSeriesStatistics skipping[4], swept[4];
  for (auto& record : skipping) record.Fill(9);  // whatever an earlier run left
  CalcMonthlyStatisticsSkippingZeros(
      {{values, skipping[0]}, {zero, skipping[1]}, {negativeZero, skipping[2]}, {constant, skipping[3]}});
  for (int k = 0; k < 4; ++k) {
    CalcMonthlyStatistics(*series[k], swept[k]);
    for (long f = 1; f <= 16; ++f) EXPECT_EQ(Bits(skipping[k][f]), Bits(swept[k][f])) << k << " " << f;
  }
}

TEST(UniformSeries, AFirstHourThatChangesTheStateIsUndone) {
  double content = 4, load = 1;
  EXPECT_FALSE(FirstHourRepeats([&](int) { content -= 1; }, content, load));
  EXPECT_EQ(content, 4);
  EXPECT_FALSE(FirstHourRepeats([&](int) { load = 2; }, content, load));
  EXPECT_EQ(load, 1);
  EXPECT_TRUE(FirstHourRepeats([&](int) { content = content + 0.0; }, content, load));
  EXPECT_EQ(content, 4);
  // +0 and -0 are different states: an hour that turns one into the other does not repeat.
  double zero = -0.0;
  EXPECT_FALSE(FirstHourRepeats([&](int) { zero = zero + 0.0; }, zero));
  EXPECT_EQ(Bits(zero), Bits(-0.0));
}

}  // namespace
}  // namespace zv
