// Statistics records of several series in one sweep are those of one sweep per series.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/SeriesStatistics.h"

namespace zv {
namespace {

TEST(SeriesStatistics, ManySeriesInOneSweepGiveTheSingleSeriesRecords) {
  auto a = std::make_unique<THourlySeries>();
  auto b = std::make_unique<THourlySeries>();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    (*a)[h] = std::sin(h * 0.37) * 1000.1 + (h % 7) * 0.3;  // sums that round differently by order
    (*b)[h] = h == 5000 ? -3 : 1.0 / h;
  }
  TSeriesStatistics oneA, oneB, manyA, manyB;
  CalcMonthlyStatistics(*a, oneA);
  CalcMonthlyStatistics(*b, oneB);
  CalcMonthlyStatisticsOf<2>({a.get(), b.get()}, {&manyA, &manyB});
  EXPECT_EQ(manyA, oneA);
  EXPECT_EQ(manyB, oneB);
  EXPECT_EQ(manyB[15], -3);
}

}  // namespace
}  // namespace zv
