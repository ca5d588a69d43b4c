// Hourly chart points rounded in full before any series changes.
#include "pages/GraphFill.h"

#include "dataset/NumberText.h"

namespace zv {

void CheckedChartFill::Add(forms::ChartSeries& series, int firstHour, std::span<const double> values) {
  Entry entry{&series, firstHour, {}};
  if (!keepPoints_) {
    for (double v : values) static_cast<void>(RoundToInt32(v));
    entries_.push_back(std::move(entry));
    return;
  }
  entry.Values.reserve(values.size());
  for (double v : values) entry.Values.push_back(RoundToInt32(v));
  entries_.push_back(std::move(entry));
}

void CheckedChartFill::Apply() {
  for (Entry& entry : entries_) {
    forms::ChartSeries& series = *entry.Series;
    series.Clear();
    series.Points.reserve(entry.Values.size());
    for (std::size_t i = 0; i < entry.Values.size(); ++i)
      series.Add(static_cast<double>(entry.FirstHour) + static_cast<double>(i), entry.Values[i]);
  }
  entries_.clear();
}

}  // namespace zv
