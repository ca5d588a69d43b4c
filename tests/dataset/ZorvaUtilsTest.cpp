// Hourly-series utilities: statistics records, sums, fixed-width cells and the annuity factor.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <stdexcept>
#include <memory>
#include <utility>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "dataset/NumberText.h"
#include "dataset/ZorvaUtils.h"
#include "engine/core/StepWords.h"

namespace zv {
namespace {

std::unique_ptr<THourlySeries> Constant(double value) {
  auto s = std::make_unique<THourlySeries>();
  s->Fill(value);
  return s;
}

TEST(HourlySeries, CheckedHourAccess) {
  auto s = Constant(0);
  (*s)[1] = 1;
  (*s)[8784] = 2;
  EXPECT_EQ(s->Raw()[0], 1);
  EXPECT_EQ(s->Raw()[8783], 2);
  EXPECT_THROW((*s)[0], RangeCheckError);
  EXPECT_THROW((*s)[8785], RangeCheckError);
}

TEST(MonthlyStatistics, ConstantSeries) {
  auto ones = Constant(1);
  TSeriesStatistics stats;
  CalcMonthlyStatistics(*ones, stats);
  for (int m = 1; m <= 15; ++m) EXPECT_EQ(stats[m], 1) << m;
  EXPECT_DOUBLE_EQ(stats[16], 0.008784);

  TSeriesStatistics sums;
  sums[13] = 42;  // untouched by the money layout
  CalcMonthlySums(*ones, sums);
  const double expected[] = {744, 696, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(sums[m], expected[m - 1]);
  EXPECT_EQ(sums[13], 42);
  EXPECT_EQ(sums[14], 1000);
  EXPECT_EQ(sums[15], 1000);
  EXPECT_DOUBLE_EQ(sums[16], 0.008784);
}

TEST(MonthlyStatistics, SingleValueInFebruaryAndInvariants) {
  auto s = Constant(0);
  (*s)[745] = 5;
  TSeriesStatistics stats;
  CalcMonthlyStatistics(*s, stats);
  EXPECT_EQ(stats[1], 0);
  EXPECT_EQ(stats[2], 5.0 / 696);
  EXPECT_EQ(stats[14], 5);
  EXPECT_EQ(stats[15], 0);
  EXPECT_EQ(MaxOf16(stats), 5);

  // A varied series: the record's total equals the annual sum, the months add up to it.
  for (long h = 1; h <= kHoursPerYear; ++h) (*s)[h] = (h % 97) * 0.37 - 5;
  CalcMonthlyStatistics(*s, stats);
  EXPECT_EQ(stats[16], AnnualSumTWh(*s));
  TSeriesStatistics sums;
  CalcMonthlySums(*s, sums);
  double total = 0;
  for (int m = 1; m <= 12; ++m) total += sums[m];
  EXPECT_NEAR(total / 1e6, AnnualSumTWh(*s), 1e-12);
  EXPECT_NEAR(stats[13] * kHoursPerYear, SumOfHourRange(*s, 1, kHoursPerYear), 1e-9);
}

// The extremes are those of one chain of strict comparisons started at hour 1: among values that compare
// equal the first in hour order is kept, which for zeros decides the sign.
TEST(MonthlyStatistics, ExtremesKeepTheFirstOfEqualValuesInHourOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<long, double>> hours;  // set on top of `rest`
    double rest;
    double max, min;
  };
  const Case cases[] = {
      {"+0 in an even hour before -0", {{1, -1}, {2, 0.0}, {3, -0.0}}, -2, 0.0, -2},
      {"-0 in an even hour before +0", {{1, -1}, {2, -0.0}, {3, 0.0}}, -2, -0.0, -2},
      {"-0 in hour 1, zeros after it", {{1, -0.0}}, 0.0, -0.0, -0.0},
      {"late zeros of both signs", {{6001, -0.0}, {7000, 0.0}}, 3, 3, -0.0},
      {"late zeros, + first", {{8000, 0.0}, {8783, -0.0}}, 3, 3, 0.0},
      {"extremes in the last hours", {{8783, 7}, {8784, -7}}, 1, 7, -7},
  };
  for (const Case& c : cases) {
    auto s = Constant(c.rest);
    for (auto [hour, value] : c.hours) (*s)[hour] = value;
    TSeriesStatistics stats, sums;
    CalcMonthlyStatistics(*s, stats);
    CalcMonthlySums(*s, sums);
    for (double got : {stats[14], MaxOfHours(*s), sums[14] / 1000}) {
      EXPECT_EQ(got, c.max) << c.name;
      EXPECT_EQ(std::signbit(got), std::signbit(c.max)) << c.name;
    }
    for (double got : {stats[15], MinOfHours(*s), sums[15] / 1000}) {
      EXPECT_EQ(got, c.min) << c.name;
      EXPECT_EQ(std::signbit(got), std::signbit(c.min)) << c.name;
    }
  }
}

TEST(SumOfHourRange, EmptyRangeAndBounds) {
  auto s = Constant(2);
  (*s)[8784] = 7;
  EXPECT_EQ(SumOfHourRange(*s, 10, 9), 0);
  EXPECT_EQ(SumOfHourRange(*s, 0, -5), 0);  // empty, whatever its bounds
  EXPECT_EQ(SumOfHourRange(*s, 8784, 8784), 7);
  EXPECT_EQ(SumOfHourRange(*s, 1, 3), 6);
  EXPECT_THROW(SumOfHourRange(*s, 0, 5), std::logic_error);
  EXPECT_THROW(SumOfHourRange(*s, 8780, 8785), std::logic_error);
}

TEST(FormatFixedWidth, Cells) {
  const NumberFormat point{'.'};
  const NumberFormat comma{','};
  struct Case {
    int decimals;
    double value;
    const NumberFormat* format;
    const char* text;
  };
  const Case cases[] = {
      {0, 2.5, &point, "       2"},        {0, 3.5, &point, "       4"},     {0, -2.5, &point, "      -2"},
      {0, -0.4, &point, "       0"},       {2, 0, &point, "    0.00"},       {1, -3, &point, "    -3.0"},
      {1, 2.3, &comma, "     2,3"},        {5, 12.5, &point, "12.50000"},    {5, 123.5, &point, "123.50000"},
      {0, 123456789, &point, "123456789"}, {3, -0.0001, &point, "   0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFixedWidth(c.decimals, c.value, *c.format), c.text);
}

TEST(AnnuityFactor, Rules) {
  EXPECT_EQ(AnnuityPresentValueFactor(20, 0), 20);
  EXPECT_EQ(AnnuityPresentValueFactor(0, 5), 1);
  EXPECT_DOUBLE_EQ(AnnuityPresentValueFactor(1, 5), (1 - 1 / 1.05) / 0.05);
  EXPECT_EQ(AnnuityPresentValueFactor(-3, 5), 0);
  EXPECT_EQ(AnnuityPresentValueFactor(-3, 0), 1);
  EXPECT_NEAR(AnnuityPresentValueFactor(20, 3), (1 - std::pow(1.03, -20)) / 0.03, 1e-12);
  // Very long lifetimes: the discount bottoms out at the smallest subnormal (factor 1/r) or underflows
  // to exactly 0 (factor 1), without running two billion divisions.
  EXPECT_DOUBLE_EQ(AnnuityPresentValueFactor(2000000000, 5), 20);
  EXPECT_EQ(AnnuityPresentValueFactor(2000000000, 100), 1);
  EXPECT_THROW(AnnuityPresentValueFactor(10, -100), FloatingPointError);
}

// The step is named as a planner knows that part of the system, never by its procedure.
TEST(FloatingPointFlags, StepErrorNamesTheStep) {
  volatile double zero = 0;
  EXPECT_THROW(RunCheckedStep(StepWordsOf("CalcElectricityDemand"),
                              [&] {
                                volatile double x = 1 / zero;
                                (void)x;
                              }),
               FloatingPointError);
  try {
    RunCheckedStep(StepWordsOf("CalcHydroPower"), [&] {
      volatile double x = zero / zero;
      (void)x;
    });
    FAIL();
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation in the hydro power");
  }
  RunCheckedStep("quiet", [] {});  // flags were cleared by the failing step
}

// A step that makes a NaN and then fails on it (turning it into text) reports the step, as the flags do.
TEST(FloatingPointFlags, ANaNThatEndsAStepByItsTextNamesTheStep) {
  volatile double zero = 0;
  try {
    RunCheckedStep(StepWordsOf("SimulateMarketEconomic"), [&] { FloatToStr(zero / zero, NumberFormat{}); });
    FAIL();
  } catch (const FloatingPointError& e) {
    EXPECT_STREQ(e.what(), "Invalid floating point operation in the market-economic simulation");
  }
}

}  // namespace
}  // namespace zv
