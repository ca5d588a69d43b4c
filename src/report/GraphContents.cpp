// The graphs page's snapshot of the quantities it plots, the axis bounds and the drawing from it.
#include "report/GraphContents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "dataset/NumberText.h"
#include "forms/Chart.h"
#include "pages/GraphFill.h"
#include "report/GraphPage.h"

namespace zv {

namespace {

double TermValue(const GraphTerm& term, double v) {
  switch (term.Part) {
    case TermPart::AboveZero:
      return v > 0 ? term.Sign * v : 0.0;
    case TermPart::BelowZeroNegated:
      return v > 0 ? 0.0 : term.Sign * -v;
    case TermPart::Whole:
      break;
  }
  return term.Sign * v;
}

// The hourly sum of the terms, added in their order (zero in every hour without terms).
void SumTerms(const EngineSeries& e, std::span<const GraphTerm> terms, THourlySeries& out) {
  out.Fill(0);
  auto sum = out.Raw();
  for (const GraphTerm& term : terms) {
    const auto v = (e.*term.Series).Raw();
    for (std::size_t h = 0; h < sum.size(); ++h) sum[h] += TermValue(term, v[h]);
  }
}

// The whole-year extreme of the hourly sum of quantities (of the snapshot) that the recipe names.
double Extremum(const Model& m, const BoundRecipe& recipe, int dhGroup) {
  if (recipe.Kind == Extreme::Zero || recipe.Sum.empty()) return 0;
  std::vector<std::span<const double, kHoursPerYear>> parts;
  for (GraphQuantity q : recipe.Sum)
    parts.push_back(m.graphData[static_cast<std::size_t>(GraphDataIndex(q, dhGroup))].Raw());
  double largest = 0;
  double smallest = 0;
  for (std::size_t h = 0; h < kHoursPerYear; ++h) {
    double sum = 0;
    for (const auto& part : parts) sum += part[h];
    largest = h == 0 ? sum : std::max(largest, sum);
    smallest = h == 0 ? sum : std::min(smallest, sum);
  }
  if (recipe.Kind == Extreme::MinOfSum) return smallest;
  return recipe.Kind == Extreme::NegatedMaxOfSum ? -largest : largest;
}

// The left-axis title of the heat storage chart for the energy unit; empty keeps the title as it is.
std::string_view StorageUnitOf(std::string_view energyUnit) {
  if (energyUnit == "GWh/year") return "kWh";
  if (energyUnit == "TWh/year") return "MWh";
  if (energyUnit == "PWh/year") return "GWh";
  return {};
}

// The part of the graph state that no chart title names: the district-heating group, the gas grid's third
// chart; empty for electricity.
std::string ViewVariant(const RunOptions& run) {
  if (run.GraphKind == "Electricity") return {};
  if (run.GraphKind == "District Heating") return run.GraphDHGroup;
  return run.StorageDiagramMode == "Storage" ? "storage content" : "import and export";
}

// A value in an error message; "INF", "-INF" and "NAN" for what has no digits.
std::string ValueText(double value, const NumberFormat& fmt) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return FloatToStr(value, fmt);
}

}  // namespace

// Whole thousands in floating point, so that a bound of any finite size rounds (an integer form would
// stop at 2^63); adding 0 turns -0 into 0.
double RoundUpperBound(double x) {
  return 1000.0 * std::nearbyint((x + 500) / 1000) + 0.0;
}

double RoundLowerBound(double x) {
  return 1000.0 * std::nearbyint((x - 500) / 1000) + 0.0;
}

// Without import (or with no span to divide) the balance chart runs from 0 to M like the others. The
// recomputed export bound is rounded up again, but never past M + I: one more thousand there would lift
// the import bound (E - M) above the import, and the import would run along the chart's edge or drop out
// of it. So the chart always holds the rounded export and import bounds it was given.
GraphBounds SplitBalanceSpan(double M, double E, double I) {
  if (E - I > M) {
    M = E - I;
  } else if (I == 0 || E - I <= 0) {
    E = M;
  } else {
    E = std::min(RoundUpperBound(E + (M - (E - I)) * E / (E - I)), M + I);
    I = E - M;
  }
  return {M, E, I};
}

GraphBounds ComputeGraphBounds(const Model& m, const GraphView& view, int dhGroup) {
  GraphBounds bounds;
  bounds.Main =
      RoundUpperBound(std::max(Extremum(m, view.Main[0], dhGroup), Extremum(m, view.Main[1], dhGroup)));
  bounds.Upper = RoundUpperBound(Extremum(m, view.Upper, dhGroup));
  bounds.Lower = view.Lower.Kind == Extreme::Zero ? 0.0 : RoundLowerBound(Extremum(m, view.Lower, dhGroup));
  if (view.BalanceSplitsSpan) bounds = SplitBalanceSpan(bounds.Main, bounds.Upper, bounds.Lower);
  return bounds;
}

void TakeGraphSnapshot(Model& m) {
  std::vector<THourlySeries>& data = m.graphData;
  data.resize(kGraphDataSeries);
  const int firstDh = static_cast<int>(GraphQuantity::DhHeatDemand);
  const int firstGas = static_cast<int>(GraphQuantity::GasBoilers);
  for (int q = 0; q < firstGas + kGasQuantities; ++q) {
    const auto quantity = static_cast<GraphQuantity>(q);
    if (q < firstDh || q >= firstGas) {
      SumTerms(m.engine, QuantityTerms(quantity), data[static_cast<std::size_t>(GraphDataIndex(quantity))]);
      continue;
    }
    // "All groups" is the sum of the three groups' quantities, in group order.
    auto all = data[static_cast<std::size_t>(GraphDataIndex(quantity, kAllDhGroups))].Raw();
    std::fill(all.begin(), all.end(), 0.0);
    for (int group = 0; group < 3; ++group) {
      THourlySeries& series = data[static_cast<std::size_t>(GraphDataIndex(quantity, group))];
      SumTerms(m.engine, QuantityTerms(quantity, group), series);
      const auto v = series.Raw();
      for (std::size_t h = 0; h < all.size(); ++h) all[h] += v[h];
    }
  }
}

void DrawSelectedGraphs(Model& m) {
  if (m.graphData.size() != static_cast<std::size_t>(kGraphDataSeries))
    throw std::logic_error("The graphs are drawn before the graphs page's run");
  RunOptions& run = m.run;
  if (run.GraphHour < 1 || run.GraphHour > kHoursPerYear || run.GraphPeriodHours < 1)
    throw std::logic_error("The graph window starts at hour " + IntToStr(run.GraphHour) + " and lasts " +
                           IntToStr(run.GraphPeriodHours) + " hours");
  const GraphView& view = SelectedGraphView(run);
  const int group = GraphDhGroupIndex(run.GraphDHGroup);
  SetGraphMonthName(run);
  const int first = run.GraphHour;
  const int last = std::min(first + run.GraphPeriodHours, kHoursPerYear);
  run.GraphEndHour = last;

  const bool year = run.GraphPeriodName == "Year";
  const std::string period = year ? run.GraphPeriodName : run.GraphPeriodName + " in " + run.GraphMonthName;
  std::array<std::string, 3> titles;
  for (std::size_t c = 0; c < titles.size(); ++c)
    titles[c] = std::string(year ? view.YearPrefixes[c] : view.Prefixes[c]) + period;
  const std::string variant = ViewVariant(run);
  // Where a value that cannot be drawn stands: the chart by its title, the group or gas chart mode.
  auto where = [&](std::size_t chart) {
    return "Graphs, \"" + titles[chart] + "\"" + (variant.empty() ? "" : ", " + variant);
  };

  // The first value that cannot be drawn: an axis bound, or a point of the window.
  std::optional<GraphDrawingError> failure;
  const GraphBounds bounds = ComputeGraphBounds(m, view, group);
  struct AxisBound {
    double Value;
    std::size_t Chart;
    const char* Name;
  };
  for (const AxisBound& bound :
       {AxisBound{bounds.Main, 0, "the axis maximum"}, AxisBound{bounds.Upper, 2, "the axis maximum"},
        AxisBound{bounds.Lower, 2, "the axis minimum"}})
    if (!failure && !std::isfinite(bound.Value))
      failure.emplace(where(bound.Chart) + ", " + bound.Name + ": the value " +
                      ValueText(bound.Value, m.fmt) + " is not a finite number");

  std::array<forms::Chart*, 3> charts{};
  for (std::size_t c = 0; c < charts.size(); ++c) charts[c] = &m.form.Get<forms::Chart>(kGraphCharts[c]);

  // Every point is rounded and checked before any chart changes.
  CheckedChartFill fill(true, ChartPointRange::Finite);
  for (std::size_t c = 0; c < charts.size() && !failure; ++c) {
    const auto positions = view.Positions[c];
    for (std::size_t p = 0; p < positions.size() && !failure; ++p) {
      forms::ChartSeries& series = charts[c]->Series.at(p);
      if (positions[p].Quantity == kNoQuantity) {
        fill.Clear(series);
        continue;
      }
      const auto quantity = static_cast<GraphQuantity>(positions[p].Quantity);
      const auto values = std::span<const double>(
          m.graphData[static_cast<std::size_t>(GraphDataIndex(quantity, group))].Raw());
      try {
        fill.Add(
            series, first,
            values.subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
      } catch (const ZorvaError&) {
        const int hour = fill.FailedHour();
        failure.emplace(where(c) + ", \"" + std::string(positions[p].Title) + "\", hour " + IntToStr(hour) +
                        ": the value " + ValueText(values[static_cast<std::size_t>(hour - 1)], m.fmt) +
                        " is not a finite number");
      }
    }
  }

  // The view's frame: titles, units, legends and explanations, also of a view that cannot be drawn.
  for (std::size_t c = 0; c < charts.size(); ++c) {
    forms::Chart& chart = *charts[c];
    chart.Title = titles[c];
    if (c < 2 || !view.StorageAxisInEnergy) chart.LeftAxis.Title = m.input.CapacityUnit;
    const auto positions = view.Positions[c];
    for (std::size_t p = 0; p < positions.size(); ++p) {
      forms::ChartSeries& series = chart.Series.at(p);
      if (!positions[p].Title.empty()) series.Title = positions[p].Title;
      series.Active = positions[p].Active;
    }
  }
  // The heat storage chart's unit follows the energy unit; any other energy unit leaves its title.
  if (const std::string_view unit = StorageUnitOf(m.input.EnergyUnit);
      view.StorageAxisInEnergy && !unit.empty())
    charts[2]->LeftAxis.Title = unit;
  constexpr std::string_view kExplanationLabels[] = {"Label275", "Label276", "Label277",
                                                     "Label278", "Label279", "Label667"};
  for (std::size_t k = 0; k < view.Explanations.size(); ++k)
    m.form.label(kExplanationLabels[k]).Caption = view.Explanations[k];
  if (failure) {
    for (forms::Chart* chart : charts)
      for (forms::ChartSeries& series : chart->Series) series.Clear();
    throw *failure;
  }
  charts[0]->LeftAxis.SetMinMax(0, bounds.Main);
  charts[1]->LeftAxis.SetMinMax(0, bounds.Main);
  charts[2]->LeftAxis.SetMinMax(bounds.Lower < bounds.Upper ? bounds.Lower : bounds.Upper, bounds.Upper);
  fill.Apply();
}

}  // namespace zv
