// Filling hourly charts all or nothing: every point is rounded and checked before the first series is
// touched, so a value beyond the drawing range leaves the charts exactly as they were.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/Chart.h"

namespace zv {

// The values a chart's points may take: the 32-bit integers (the cooling charts), or any finite number
// (the graphs page, whose storage contents of a national kW data set pass 2^31 kWh).
enum class ChartPointRange : std::uint8_t { Int32, Finite };

class CheckedChartFill {
 public:
  // With keepPoints false every value is checked as below, and each series given is only emptied: the
  // charts of a form nobody sees need no points.
  explicit CheckedChartFill(bool keepPoints = true, ChartPointRange range = ChartPointRange::Int32)
      : keepPoints_(keepPoints), range_(range) {}
  // Rounds `values` (the hours firstHour, firstHour + 1, ...) to whole numbers, halves to the even
  // neighbour, for `series`. A value beyond the range raises RangeCheckError (Int32) or, not being a finite
  // number, FloatingPointError (Finite), and nothing is kept; `FailedHour` then names its hour.
  void Add(forms::ChartSeries& series, int firstHour, std::span<const double> values);
  // The series is to be emptied.
  void Clear(forms::ChartSeries& series) { entries_.push_back({&series, 0, {}}); }
  // Replaces the points of every series given, in the order given: (hour, rounded value).
  void Apply();
  // The hour of the value the last Add refused; 0 before any refusal.
  int FailedHour() const { return failedHour_; }

 private:
  struct Entry {
    forms::ChartSeries* Series;
    int FirstHour;
    std::vector<double> Values;
  };
  double Rounded(double value) const;
  std::vector<Entry> entries_;
  bool keepPoints_;
  ChartPointRange range_;
  int failedHour_ = 0;
};

}  // namespace zv
