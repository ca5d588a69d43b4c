// Hourly chart points rounded in full before any series changes.
#include "pages/GraphFill.h"

#include <cmath>

#include "dataset/Errors.h"
#include "dataset/NumberText.h"

namespace zv {

// Int32 values are left to RoundToInt32. Finite values are refused only when NaN or infinite;
// otherwise 2.5 gives 2, 3.5 gives 4 and -0.4 gives 0.
double CheckedChartFill::Rounded(double value) const {
  if (range_ == ChartPointRange::Int32) return static_cast<double>(RoundToInt32(value));
  if (!std::isfinite(value)) throw FloatingPointError("Invalid floating point operation");
  return std::nearbyint(value) + 0.0;  // the default rounding mode: halves to even; never -0
}

void CheckedChartFill::Add(forms::ChartSeries& series, int firstHour, std::span<const double> values) {
  Entry entry{&series, firstHour, {}};
  if (keepPoints_) entry.Values.reserve(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    double rounded = 0;
    try {
      rounded = Rounded(values[i]);
    } catch (const ZorvaError&) {
      // With firstHour 100 and the sixth value refused, FailedHour becomes 105. This entry is not
      // queued, but entries from earlier Add calls stay queued.
      failedHour_ = firstHour + static_cast<int>(i);
      throw;
    }
    if (keepPoints_) entry.Values.push_back(rounded);
  }
  entries_.push_back(std::move(entry));
}

void CheckedChartFill::Apply() {
  for (Entry& entry : entries_) {
    forms::ChartSeries& series = *entry.Series;
    // Clear comes first, so an entry with no values (from Clear, or from Add with keepPoints
    // false) leaves its series empty.
    series.Clear();
    series.Points.reserve(entry.Values.size());
    for (std::size_t i = 0; i < entry.Values.size(); ++i)
      series.Add(static_cast<double>(entry.FirstHour) + static_cast<double>(i), entry.Values[i]);
  }
  // Emptying the queue makes a second Apply do nothing.
  entries_.clear();
}

}  // namespace zv
