// Hourly series of one 366-day year, statistics records and the small numeric routines every part of
// the system applies to them: monthly statistics and sums, extremes, hour-range sums, fixed-width
// number cells and the annuity factor.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "dataset/NumberText.h"
#include "dataset/ThreadChoice.h"

namespace zv {

constexpr int kHoursPerYear = 8784;  // a 366-day year
constexpr int kMonths = 12;
constexpr std::array<int, kMonths> kMonthHours = {744, 696, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744};
constexpr std::array<int, kMonths> kMonthFirstHour = {1,    745,  1441, 2185, 2905, 3649,
                                                      4369, 5113, 5857, 6577, 7321, 8041};

[[noreturn]] void ThrowIndexOutOfRange(long index, long first, long last);

// Storage known to hold only zero bytes while an object is being built in it (the engine state in its
// own pages, EngineStateStore): the arrays built there are not cleared a second time, so building the
// object touches no page of them. Empty outside such a build; each thread has its own.
struct ZeroedStorage {
  std::uintptr_t First = 0;
  std::uintptr_t End = 0;
};
inline thread_local ZeroedStorage tZeroedStorageInBuild;

inline bool IsInZeroedStorage(const void* object) {
  const auto at = reinterpret_cast<std::uintptr_t>(object);
  return at >= tZeroedStorageInBuild.First && at < tZeroedStorageInBuild.End;
}

// Whether the marks of written arrays are used (the program) or every array counts as written (the plain
// rule, kept beside it for the tests that run both): set for the thread while a WrittenMarksChoice lives.
enum class WrittenMarks { Used, Ignored };
template <>
WrittenMarks& ThreadChoice<WrittenMarks>::Current();
using WrittenMarksChoice = ThreadChoice<WrittenMarks>;

// Fixed-size array indexed from 1, checked on every access (an index outside 1..N raises
// "Range check error"). Raw() and View() give the N values 0-based for hot loops. A new array is all zeros.
// `Written` is false while the array holds the +0 it was built with: every access that can change a
// value (the non-const operator[] and Raw(), a Fill other than one of +0 over those zeros, an assignment
// from a written array) sets it, and nothing but the engine's reset clears it: a step may still hold a
// span of values it took before an assignment. So whether a series is +0 in every hour can be known
// without reading it, and a reset need clear only the arrays written since the last one.
// Arrays whose values fill whole cache lines (a year's series) keep them: the mark gets a line of its own.
template <std::size_t N>
inline constexpr std::size_t kMarkBytes = N * sizeof(double) % 64 == 0 ? 64 : sizeof(double);

// N values of +0 that every unwritten array of size N can show its readers in place of its own (ReadView).
template <std::size_t N>
alignas(64) inline const std::array<double, N> kSharedZeros{};

// The compiler cannot see that the constructor either set the mark or found it 0 in zeroed storage.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
template <std::size_t N>
struct alignas(kMarkBytes<N> == 64 ? 64 : alignof(double)) OneBasedArray {
  std::array<double, N> Values;
  bool Written;
  // Bytes after the mark, always 0: an array has no padding whose bytes a copy could carry from elsewhere.
  std::array<unsigned char, kMarkBytes<N> - 1> Unused;

  OneBasedArray() noexcept {
    if (!IsInZeroedStorage(this)) {
      Values.fill(0);
      Written = false;
      Unused.fill(0);
    }
  }

  OneBasedArray(const OneBasedArray&) = default;
  OneBasedArray& operator=(const OneBasedArray& other) {
    // +0 over +0 changes nothing.
    if (!other.Written && HoldsItsInitialZeros()) return *this;
    Values = other.Values;
    Written = Written || other.Written;
    return *this;
  }

  double& operator[](long i) {
    if (i < 1 || i > static_cast<long>(N)) [[unlikely]]
      ThrowIndexOutOfRange(i, 1, static_cast<long>(N));
    MarkWritten();
    return Values[static_cast<std::size_t>(i - 1)];
  }
  double operator[](long i) const {
    if (i < 1 || i > static_cast<long>(N)) [[unlikely]]
      ThrowIndexOutOfRange(i, 1, static_cast<long>(N));
    return Values[static_cast<std::size_t>(i - 1)];
  }
  std::span<double, N> Raw() {
    MarkWritten();
    return Values;
  }
  std::span<const double, N> Raw() const { return Values; }
  // The values read-only for hot loops: unlike the non-const Raw() it leaves the array's mark as it is.
  std::span<const double, N> View() const { return Values; }
  // As View(), for a reader that writes none of the arrays it reads while it holds their spans: an array
  // that still holds its initial +0 shows the shared zeros instead, the same values, so that sums over
  // many series of absent units read one block of memory for all of them. Such a span does not see
  // later writes to the array.
  std::span<const double, N> ReadView() const {
    if (HoldsItsInitialZeros()) return kSharedZeros<N>;
    return Values;
  }
  void Fill(double value) {
    // +0 over the zeros the array was built with changes nothing.
    if (std::bit_cast<std::uint64_t>(value) == 0 && HoldsItsInitialZeros()) return;
    MarkWritten();
    Values.fill(value);
  }
  // Every value +0, known from the mark without reading the values (false when the marks are ignored).
  bool HoldsItsInitialZeros() const {
    return !Written && ThreadChoice<WrittenMarks>::Current() == WrittenMarks::Used;
  }
  static constexpr long Size() { return static_cast<long>(N); }
  bool operator==(const OneBasedArray& other) const {
    return Values == other.Values;
  }

 private:
  // Set once: hour-by-hour steps index many series in every hour, and a store each time would dirty the
  // mark's cache line again and again.
  void MarkWritten() {
    if (!Written) [[unlikely]]
      Written = true;
  }
};
#pragma GCC diagnostic pop

// Writes a step's values into an array one index at a time and leaves the array unwritten while every
// value is +0: the array still holds the +0 it was built with, so storing +0 there changes nothing, and
// the reset has nothing to clear. Nothing else may write the array from the writer's creation to its last
// store; reading it is fine, it holds what plain stores would have left.
template <std::size_t N>
class ArrayWriter {
 public:
  explicit ArrayWriter(OneBasedArray<N>& array)
      : array_(array), values_(array.HoldsItsInitialZeros() ? nullptr : array.Raw().data()) {}
  // Index 0-based, as Raw().
  void Set(std::size_t i, double value) {
    if (values_ == nullptr) [[unlikely]] {
      if (std::bit_cast<std::uint64_t>(value) == 0) return;
      values_ = array_.Raw().data();
    }
    values_[i] = value;
  }

 private:
  OneBasedArray<N>& array_;
  double* values_;  // null while the array holds its initial +0
};
using SeriesWriter = ArrayWriter<kHoursPerYear>;

using THourlySeries = OneBasedArray<kHoursPerYear>;  // MW (= MWh in the hour) or the quantity's unit
using TSeriesStatistics = OneBasedArray<16>;         // 12 months, average, max, min, TWh
using TFuelVector = OneBasedArray<12>;               // fuel amounts by fuel
using TFuelInputArray = OneBasedArray<12>;           // keyed fuel inputs (amounts, CO2, prices, taxes)

// Two doubles in one 128-bit register for the statistics sweeps: each lane is its own chain of
// operations, so a lane's figures are those of the same operations done one at a time.
using Lanes = double __attribute__((vector_size(16)));

// Statistics record: elements 1..12 monthly averages, 13 annual average, 14 max, 15 min, 16 sum / 1e6.
void CalcMonthlyStatistics(const THourlySeries& series, TSeriesStatistics& record);
// Every hour +0 or -0. Such a series sums to +0 in hour order, and its first hour is both the maximum
// and the minimum that one chain of comparisons from hour 1 keeps.
bool HasOnlyZeroHours(const THourlySeries& series);
// Every hour +0 (a -0 does not count), as the full reset leaves a series: a step that would write +0
// there changes nothing.
bool HasOnlyPositiveZeroHours(const THourlySeries& series);
// total = the parts added hour by hour in the listed order, from +0. A part that is 0 in every hour is not
// added: the running sum starts at +0 and is never -0 (an exact cancellation gives +0, and so does
// +0 + -0), and adding 0 to it leaves it as it is. When every part is 0, a total that still holds its
// initial zeros is left unwritten.
void SumSeriesInto(THourlySeries& total, std::initializer_list<const THourlySeries*> parts);
// The record CalcMonthlyStatistics gives a series that is zero in every hour, without a pass over it.
void SetZeroStatisticsRecord(const THourlySeries& series, TSeriesStatistics& record);
// The record from a year's month sums and annual sum (each summed in hour order), maximum and minimum.
void SetStatisticsRecord(const std::array<double, kMonths>& monthSums, double sum, double max, double min,
                         TSeriesStatistics& record);
// Money series: 1..12 monthly sums, 14 = 1000 x max, 15 = 1000 x min, 16 = sum / 1e6; 13 untouched.
void CalcMonthlySums(const THourlySeries& series, TSeriesStatistics& record);

double MaxOfHours(const THourlySeries& series);
double MinOfHours(const THourlySeries& series);
// Both, as MaxOfHours and MinOfHours give them, from one pass over the year.
struct HourExtremes {
  double max;
  double min;
};
HourExtremes ExtremesOfHours(const THourlySeries& series);
double AverageOfHours(const THourlySeries& series);
double AnnualSumTWh(const THourlySeries& series);  // MWh per year as TWh per year
double MaxOf16(const TSeriesStatistics& record);   // elements 13..16 included

// Sum of hours first..last, both included; 0 when last < first. A non-empty range outside 1..8784
// raises "Range check error" before anything is added.
double SumOfHourRange(const THourlySeries& series, long first, long last);

// The value with 0..5 decimals, right-aligned in 8 characters (longer texts unpadded). With 0 decimals
// an exact half goes to the even neighbour.
std::string FormatFixedWidth(int decimals, double value, const NumberFormat& format);
// The same cell appended to `out`, for reports of a million cells.
void AppendFixedWidth(std::string& out, int decimals, double value, const NumberFormat& format);

// Present-value factor of an annuity of n periods at `ratePercent`; 1 for a rate of 0 or n = 0 and
// n for a rate of 0 with n > 0; 0 for n < 0 (rate not 0). A rate of -100 % raises a division-by-zero
// error instead of giving infinity.
double AnnuityPresentValueFactor(long periods, double ratePercent);

}  // namespace zv
