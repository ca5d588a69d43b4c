// Filling hourly charts all or nothing: every point is rounded before the first series is touched, so
// a value beyond the drawing range leaves the charts exactly as they were.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "forms/Chart.h"

namespace zv {

class CheckedChartFill {
 public:
  // With keepPoints false every value is checked as below, and each series given is only emptied: the
  // charts of a form nobody sees need no points.
  explicit CheckedChartFill(bool keepPoints = true) : keepPoints_(keepPoints) {}
  // Rounds `values` (the hours firstHour, firstHour + 1, ...) to whole numbers, halves to the even
  // neighbour, for `series`; a value beyond the 32-bit range raises RangeCheckError and nothing is kept.
  void Add(forms::ChartSeries& series, int firstHour, std::span<const double> values);
  // The series is to be emptied.
  void Clear(forms::ChartSeries& series) { entries_.push_back({&series, 0, {}}); }
  // Replaces the points of every series given, in the order given: (hour, rounded value).
  void Apply();

 private:
  struct Entry {
    forms::ChartSeries* Series;
    int FirstHour;
    std::vector<std::int32_t> Values;
  };
  std::vector<Entry> entries_;
  bool keepPoints_;
};

}  // namespace zv
