// The chart model: titles, axes and series of points that a chart shows; the window paints it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Controls.h"

namespace zv::forms {

struct ChartPoint {
  double X = 0;
  double Y = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// How an area is filled: with its colour, or with lines of its colour going up to the right over the
// chart's back colour (a monochrome print keeps neighbouring areas apart that way).
enum class SeriesBrush : std::uint8_t { Solid, ForwardDiagonal };

// One series: a name (fixed at design time), the title in the legend, whether it is drawn, its colour
// and its points in the order they were added. An inactive series is neither drawn nor in the legend.
struct ChartSeries {
  std::string Name;
  std::string Title;
  bool Active = true;
  std::uint32_t Color = 0;  // 0xRRGGBB
  SeriesBrush Brush = SeriesBrush::Solid;
  std::vector<ChartPoint> Points;

  // Empties the series; the storage is kept, so refilling it allocates nothing.
  void Clear() { Points.clear(); }
  void Add(double x, double y) { Points.push_back({x, y}); }
  friend bool operator==(const ChartSeries&, const ChartSeries&) = default;
};

// An axis: its title, and either automatic bounds (from the points) or fixed ones.
struct ChartAxis {
  std::string Title;
  bool Automatic = true;
  double Minimum = 0;
  double Maximum = 0;
  // Fixes the bounds; the axis no longer follows the points.
  void SetMinMax(double minimum, double maximum) {
    Automatic = false;
    Minimum = minimum;
    Maximum = maximum;
  }
  friend bool operator==(const ChartAxis&, const ChartAxis&) = default;
};

enum class SeriesKind : std::uint8_t { Line, Area };

// A chart of series over one bottom axis and one left axis. With Stacked set, each area series is
// drawn on top of the ones before it, point by point: a positive value upwards from the positive values
// below it, a negative one downwards from the negative values below it.
class Chart : public Control {
 public:
  Chart(std::string name, std::string page) : Control(ControlKind::Chart, std::move(name), std::move(page)) {}

  std::string Title;
  std::uint32_t BackColor = 0xF0F0F0;  // 0xRRGGBB; the window's button face
  ChartAxis LeftAxis;
  ChartAxis BottomAxis;
  SeriesKind Kind = SeriesKind::Line;
  bool Stacked = false;
  std::vector<ChartSeries> Series;

  // Adds a series named `name` with its colour; a second series of the same name is a programming error.
  ChartSeries& AddSeries(std::string name, std::uint32_t color);
  // The series named `name`; raises MissingControl for an unknown name.
  ChartSeries& series(std::string_view name);
  const ChartSeries& series(std::string_view name) const;

 private:
  friend class Form;  // saves and restores the state
  Chart(const Chart&) = default;
  Chart& operator=(const Chart&) = default;
};

}  // namespace zv::forms
