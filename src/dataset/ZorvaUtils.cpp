// Hourly-series utilities: every sum runs in hour order in doubles, with one division at the end.
#include "dataset/ZorvaUtils.h"

#include <cmath>

#include "dataset/Errors.h"

namespace zv {

void ThrowIndexOutOfRange(long index, long first, long last) {
  throw RangeCheckError("Range check error: index " + std::to_string(index) + " outside " + std::to_string(first) +
                        ".." + std::to_string(last));
}

namespace {

double SumAll(std::span<const double, kHoursPerYear> v) {
  double sum = 0;
  for (double x : v) sum += x;
  return sum;
}


}  // namespace

double MaxOfHours(const THourlySeries& series) {
  auto v = series.Raw();
  double best = v[0];
  for (double x : v)
    if (x > best) best = x;
  return best;
}

double MinOfHours(const THourlySeries& series) {
  auto v = series.Raw();
  double best = v[0];
  for (double x : v)
    if (x < best) best = x;
  return best;
}

double AverageOfHours(const THourlySeries& series) { return SumAll(series.Raw()) / kHoursPerYear; }

double AnnualSumTWh(const THourlySeries& series) { return SumAll(series.Raw()) / 1000000.0; }

double MaxOf16(const TSeriesStatistics& record) {
  double best = record[1];
  for (long i = 2; i <= 16; ++i)
    if (record[i] > best) best = record[i];
  return best;
}

namespace {

// One pass over the year: the month sums, the annual sum (its own running total in hour order, as
// every sum of this unit), the maximum and the minimum.
struct YearPass {
  std::array<double, kMonths> monthSums{};
  double sum = 0;
  double max = 0;
  double min = 0;
};

YearPass PassOverYear(std::span<const double, kHoursPerYear> v) {
  YearPass pass;
  pass.max = v[0];
  pass.min = v[0];
  std::size_t i = 0;
  for (int m = 0; m < kMonths; ++m) {
    double monthSum = 0;
    const std::size_t end = i + static_cast<std::size_t>(kMonthHours[static_cast<std::size_t>(m)]);
    for (; i < end; ++i) {
      const double x = v[i];
      monthSum += x;
      pass.sum += x;
      if (x > pass.max) pass.max = x;
      if (x < pass.min) pass.min = x;
    }
    pass.monthSums[static_cast<std::size_t>(m)] = monthSum;
  }
  return pass;
}

}  // namespace

void CalcMonthlyStatistics(const THourlySeries& series, TSeriesStatistics& record) {
  const YearPass pass = PassOverYear(series.Raw());
  for (int m = 0; m < kMonths; ++m)
    record[m + 1] = pass.monthSums[static_cast<std::size_t>(m)] / kMonthHours[static_cast<std::size_t>(m)];
  record[13] = pass.sum / kHoursPerYear;
  record[14] = pass.max;
  record[15] = pass.min;
  record[16] = pass.sum / 1000000.0;
}

void CalcMonthlySums(const THourlySeries& series, TSeriesStatistics& record) {
  const YearPass pass = PassOverYear(series.Raw());
  for (int m = 0; m < kMonths; ++m) record[m + 1] = pass.monthSums[static_cast<std::size_t>(m)];
  record[14] = 1000 * pass.max;
  record[15] = 1000 * pass.min;
  record[16] = pass.sum / 1000000.0;
}

double SumOfHourRange(const THourlySeries& series, long first, long last) {
  if (last < first) return 0;
  if (first < 1 || last > kHoursPerYear)
    throw RangeCheckError("Range check error: hours " + std::to_string(first) + ".." + std::to_string(last) +
                          " outside 1..8784");
  auto v = series.Raw();
  double sum = 0;
  for (long h = first; h <= last; ++h) sum += v[static_cast<std::size_t>(h - 1)];
  return sum;
}

std::string FormatFixedWidth(int decimals, double value, const NumberFormat& format) {
  std::string text = decimals == 0 ? IntToStr(RoundToInt64(value)) : FormatFixed(value, decimals, format);
  if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  return text;
}

double AnnuityPresentValueFactor(long periods, double ratePercent) {
  const double r = ratePercent / 100;
  double result = 1;
  double d = 1;
  if (ratePercent != 0 && periods != 0) {
    if (periods > 0) {
      if (1 + r == 0)
        throw FloatingPointError("Floating point division by zero in the annuity factor (interest rate -100 %)");
      for (long i = 0; i < periods; ++i) {
        const double next = d / (1 + r);
        if (std::isinf(next)) throw FloatingPointError("Floating point overflow in the annuity factor");
        // Once the discount no longer changes (underflowed to 0 or stuck at the smallest subnormal),
        // the remaining divisions cannot change it either: stop, so long lifetimes cost no time.
        if (next == d) break;
        d = next;
      }
      result = (1 - d) / r;
    } else {
      result = 0;
    }
  }
  if (d == 0) result = 1;
  if (ratePercent == 0 && periods > 0) result = static_cast<double>(periods);
  return result;
}

}  // namespace zv
