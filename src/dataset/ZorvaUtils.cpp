// Hourly-series utilities: every sum runs in hour order in doubles, with one division at the end.
#include "dataset/ZorvaUtils.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "dataset/Errors.h"

namespace zv {

void ThrowIndexOutOfRange(long index, long first, long last) {
  throw RangeCheckError("Range check error: index " + std::to_string(index) + " outside " +
                        std::to_string(first) + ".." + std::to_string(last));
}

namespace {

constexpr std::size_t kZeroBlock = 144;  // hours tested at once; 8784 = 61 x 144
static_assert(kHoursPerYear % kZeroBlock == 0);

// The first hour of the first block of hours in which a word has one of the bits of `mask` set;
// kHoursPerYear when there is none. One vector OR per two hours, one branch per block.
std::size_t FirstBlockWithBits(std::span<const double, kHoursPerYear> v, std::uint64_t mask) {
  for (std::size_t i = 0; i < kHoursPerYear; i += kZeroBlock) {
    std::uint64_t bits = 0;
#pragma GCC unroll 8
    for (std::size_t k = 0; k < kZeroBlock; ++k) bits |= std::bit_cast<std::uint64_t>(v[i + k]);
    if ((bits & mask) != 0) return i;
  }
  return kHoursPerYear;
}

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

// The first block that holds a value other than +0 and -0 (NaN included): a zero of either sign has
// no bit set but the sign bit.
std::size_t FirstNonZeroBlock(std::span<const double, kHoursPerYear> v) {
  return FirstBlockWithBits(v, ~kSignBit);
}

// A sum in hour order from +0 stays +0 over hours of +0 and -0, so it may start at the first block that
// holds anything else: the same number, without the chain of additions through the leading zeros.
double SumAll(std::span<const double, kHoursPerYear> v) {
  double sum = 0;
  for (std::size_t i = FirstNonZeroBlock(v); i < kHoursPerYear; ++i) sum += v[i];
  return sum;
}

// The extreme that one chain of strict comparisons from hour 1 keeps is the first hour's value that
// equals the overall extreme. Values that compare equal are the same number except zeros, so when the
// lanes agree on a zero extreme the first zero in hour order gives its sign.
double FirstEqualInHourOrder(std::span<const double, kHoursPerYear> v, double extreme) {
  if (extreme != 0) return extreme;
  for (double x : v)
    if (x == 0) return x;
  return extreme;
}

// Running maximum and minimum in two lanes, even and odd hours, both started at hour 1: each chain (a
// comparison and a copy per step) is half as long as one over all hours, and the figures are those of
// the one chain.
struct LaneExtremes {
  Lanes best, least;

  explicit LaneExtremes(double first) : best{first, first}, least{first, first} {}
  void Take(Lanes x) {
    best = x > best ? x : best;
    least = x < least ? x : least;
  }
  double Max(std::span<const double, kHoursPerYear> v) const {
    return FirstEqualInHourOrder(v, best[1] > best[0] ? best[1] : best[0]);
  }
  double Min(std::span<const double, kHoursPerYear> v) const {
    return FirstEqualInHourOrder(v, least[1] < least[0] ? least[1] : least[0]);
  }
};

LaneExtremes ExtremesOfYear(std::span<const double, kHoursPerYear> v) {
  LaneExtremes extremes(v[0]);
  for (std::size_t i = 0; i < kHoursPerYear; i += 2) extremes.Take(Lanes{v[i], v[i + 1]});
  return extremes;
}

// One pass over the year: the month sums, the annual sum (its own running total in hour order, as
// every sum of this unit), the maximum and the minimum.
struct YearPass {
  std::array<double, kMonths> monthSums{};
  double sum = 0;
  double max = 0;
  double min = 0;
};

// The sums set the pace: one chain each in hour order. Every month has an even number of hours, so
// the extremes take the hours in pairs.
YearPass PassOverYear(std::span<const double, kHoursPerYear> v) {
  YearPass pass;
  LaneExtremes extremes(v[0]);
  std::size_t i = 0;
  for (std::size_t m = 0; m < kMonths; ++m) {
    double monthSum = 0;
    const std::size_t end = i + static_cast<std::size_t>(kMonthHours[m]);
    for (; i < end; i += 2) {
      monthSum += v[i];
      pass.sum += v[i];
      monthSum += v[i + 1];
      pass.sum += v[i + 1];
      extremes.Take(Lanes{v[i], v[i + 1]});
    }
    pass.monthSums[m] = monthSum;
  }
  pass.max = extremes.Max(v);
  pass.min = extremes.Min(v);
  return pass;
}

}  // namespace

double MaxOfHours(const THourlySeries& series) {
  return ExtremesOfYear(series.Raw()).Max(series.Raw());
}

double MinOfHours(const THourlySeries& series) {
  return ExtremesOfYear(series.Raw()).Min(series.Raw());
}

HourExtremes ExtremesOfHours(const THourlySeries& series) {
  const LaneExtremes extremes = ExtremesOfYear(series.Raw());
  return {extremes.Max(series.Raw()), extremes.Min(series.Raw())};
}

double AverageOfHours(const THourlySeries& series) {
  return SumAll(series.Raw()) / kHoursPerYear;
}

double AnnualSumTWh(const THourlySeries& series) {
  return SumAll(series.Raw()) / 1000000.0;
}

double MaxOf16(const TSeriesStatistics& record) {
  double best = record[1];
  for (long i = 2; i <= 16; ++i)
    if (record[i] > best) best = record[i];
  return best;
}

void SetStatisticsRecord(const std::array<double, kMonths>& monthSums, double sum, double max, double min,
                         TSeriesStatistics& record) {
  for (std::size_t m = 0; m < kMonths; ++m) record[static_cast<long>(m) + 1] = monthSums[m] / kMonthHours[m];
  record[13] = sum / kHoursPerYear;
  record[14] = max;
  record[15] = min;
  record[16] = sum / 1000000.0;
}

template <>
WrittenMarks& ThreadChoice<WrittenMarks>::Current() {
  thread_local WrittenMarks choice = WrittenMarks::Used;
  return choice;
}

bool HasOnlyZeroHours(const THourlySeries& series) {
  if (series.HoldsItsInitialZeros()) return true;
  return FirstNonZeroBlock(series.Raw()) == kHoursPerYear;
}

bool HasOnlyPositiveZeroHours(const THourlySeries& series) {
  if (series.HoldsItsInitialZeros()) return true;
  return FirstBlockWithBits(series.Raw(), ~std::uint64_t{0}) == kHoursPerYear;
}

void SumSeriesInto(THourlySeries& total, std::initializer_list<const THourlySeries*> parts) {
  const auto isZero = [](const THourlySeries* part) { return HasOnlyZeroHours(*part); };
  if (total.HoldsItsInitialZeros() && std::all_of(parts.begin(), parts.end(), isZero)) return;
  auto out = total.Raw();
  std::fill(out.begin(), out.end(), 0.0);
  for (const THourlySeries* part : parts) {
    if (isZero(part)) continue;
    const auto values = part->View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i) out[i] += values[i];
  }
}

void SetZeroStatisticsRecord(const THourlySeries& series, TSeriesStatistics& record) {
  const double first = series.Raw()[0];
  SetStatisticsRecord({}, 0.0, first, first, record);
}

void CalcMonthlyStatistics(const THourlySeries& series, TSeriesStatistics& record) {
  if (HasOnlyZeroHours(series)) {
    SetZeroStatisticsRecord(series, record);
    return;
  }
  const YearPass pass = PassOverYear(series.Raw());
  SetStatisticsRecord(pass.monthSums, pass.sum, pass.max, pass.min, record);
}

void CalcMonthlySums(const THourlySeries& series, TSeriesStatistics& record) {
  // A series zero in every hour gives the pass's figures for one: sums of +0, extremes its first hour.
  const YearPass pass = HasOnlyZeroHours(series) ? YearPass{{}, 0.0, series.Raw()[0], series.Raw()[0]}
                                                 : PassOverYear(series.Raw());
  for (std::size_t m = 0; m < kMonths; ++m) record[static_cast<long>(m) + 1] = pass.monthSums[m];
  record[14] = 1000 * pass.max;
  record[15] = 1000 * pass.min;
  record[16] = pass.sum / 1000000.0;
}

double SumOfHourRange(const THourlySeries& series, long first, long last) {
  if (last < first) return 0;
  if (first < 1 || last > kHoursPerYear)
    throw std::logic_error("Range check error: hours " + std::to_string(first) + ".." + std::to_string(last) +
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

void AppendFixedWidth(std::string& out, int decimals, double value, const NumberFormat& format) {
  if (decimals != 0) {
    const std::string text = FormatFixed(value, decimals, format);
    if (text.size() < 8) out.append(8 - text.size(), ' ');
    out += text;
    return;
  }
  // Whole numbers without a temporary string: the digits of the rounded value behind 8 blanks, of which
  // the cell keeps as many as right-align it.
  std::array<char, 32> cell;
  cell.fill(' ');
  char* digits = cell.data() + 8;
  char* end = std::to_chars(digits, cell.data() + cell.size(), RoundToInt64(value)).ptr;
  const std::ptrdiff_t length = end - digits;
  const char* first = length < 8 ? end - 8 : digits;
  out.append(first, static_cast<std::size_t>(end - first));
}

double AnnuityPresentValueFactor(long periods, double ratePercent) {
  const double r = ratePercent / 100;
  double result = 1;
  double d = 1;
  if (ratePercent != 0 && periods != 0) {
    if (periods > 0) {
      if (1 + r == 0)
        throw FloatingPointError(
            "Floating point division by zero in the annuity factor (interest rate -100 %)");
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
