// Series of the chart model, looked up by name.
#include "forms/Chart.h"

#include "forms/Form.h"

namespace zv::forms {

// Scans the existing series first, so a duplicate name throws MissingControl and leaves Series
// unchanged; a later AddSeries that makes the vector grow can invalidate the returned reference.
ChartSeries& Chart::AddSeries(std::string name, std::uint32_t color) {
  for (const ChartSeries& s : Series)
    if (s.Name == name) throw MissingControl("Chart " + Name() + " has a second series named " + name);
  ChartSeries& added = Series.emplace_back();
  added.Name = std::move(name);
  added.Color = color;
  return added;
}

ChartSeries& Chart::series(std::string_view name) {
  for (ChartSeries& s : Series)
    if (s.Name == name) return s;
  throw MissingControl("Chart " + Name() + " has no series named " + std::string(name));
}

const ChartSeries& Chart::series(std::string_view name) const {
  // Reuses the non-const lookup, which only reads the series, so both overloads throw the same
  // MissingControl message.
  return const_cast<Chart*>(this)->series(name);
}

}  // namespace zv::forms
