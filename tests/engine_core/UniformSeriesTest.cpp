// The tests for series of one value in every hour tell +0 from -0, and a first hour that changes the
// state is undone.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/core/UniformSeries.h"

namespace zv {
namespace {

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

TEST(UniformSeries, TellsPositiveZeroFromNegativeZeroAndFromValues) {
  THourlySeries series;
  series.Fill(0);
  EXPECT_TRUE(HasOnlyPositiveZeroHours(series));
  EXPECT_TRUE(HasOnlyZeroHours(series));
  EXPECT_TRUE(SameInEveryHour(series));
  series[kHoursPerYear] = -0.0;  // the last hour of the last block
  EXPECT_FALSE(HasOnlyPositiveZeroHours(series));
  EXPECT_TRUE(HasOnlyZeroHours(series));
  EXPECT_FALSE(SameInEveryHour(series));
  series[kHoursPerYear] = 1e-320;  // a subnormal is not 0
  EXPECT_FALSE(HasOnlyZeroHours(series));
  EXPECT_FALSE(HasOnlyPositiveZeroHours(series));
  series.Fill(2.5);
  EXPECT_TRUE(SameInEveryHour(series));
  EXPECT_FALSE(HasOnlyZeroHours(series));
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
