// What the three charts of the graphs page show: for each kind of graph (electricity, district heating
// by group, gas grid by the third chart's mode) the plotted quantities as signed sums of engine series,
// the titles and active states of every series position, the explanation lines and the recipes of the
// axis bounds; the snapshot of those quantities after the page's own run, and the drawing from it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "dataset/Errors.h"
#include "engine/core/Model.h"

namespace zv {

using GraphSeriesMember = THourlySeries EngineSeries::*;

// Which part of an engine series a term takes: all of it, the hours above zero (else 0), or the hours at
// or below zero negated (else 0). The gas storage series splits so into discharge and charge.
enum class TermPart : std::uint8_t { Whole, AboveZero, BelowZeroNegated };

struct GraphTerm {
  GraphSeriesMember Series;
  double Sign = 1;  // +1 or -1
  TermPart Part = TermPart::Whole;
};

// The plotted quantities. Each is an hourly sum of terms; a district-heating quantity exists once per
// group and once for all groups.
enum class GraphQuantity : std::uint8_t {
  // Electricity
  ElConsumption,
  ElFlexible,
  ElHeatPump,
  ElElectrolysers,
  ElStorageCharge,
  ElExport,
  ElChp,
  ElRes12,
  ElRes34,
  ElPowerPlants,
  ElStorageDischarge,
  ElImport,
  ElEeep,
  ElCeep,
  ElImportBelowZero,
  ElProductionBound,  // not drawn: the production the axis must hold (each source by itself)
  // District heating (of the group chosen)
  DhHeatDemand,
  DhCoolingDemand,
  DhBiogasHeat,
  DhSolarHeat,
  DhWasteHeatGeo,
  DhChpHeat,
  DhBoilerHeat,
  DhHeatPumpHeat,
  DhElectricBoilerHeat,
  DhHeatStorage,
  DhSolarStorage,
  // Gas grid
  GasBoilers,
  GasChp,
  GasPowerPlantsCaes,
  GasIndividualIndustry,
  GasTransport,
  GasStorageCharge,
  GasBiogas,
  GasGasification,
  GasHydrogenation,
  GasCo2Hydrogenation,
  GasStorageDischarge,
  GasImport,
  GasStorageContent,
  GasExport,
  GasImportBelowZero,
};
inline constexpr int kElectricityQuantities = 16;
inline constexpr int kDistrictHeatingQuantities = 11;
inline constexpr int kGasQuantities = 15;

// The district-heating groups of the graphs: "Group 1" .. "Group 3" and "All groups" (their sum).
inline constexpr int kGraphDhGroups = 4;
inline constexpr int kAllDhGroups = 3;  // the index of "All groups"

// The snapshot holds every electricity and gas quantity once and every district-heating quantity per
// group: 16 + 4 x 11 + 15 series.
inline constexpr int kGraphDataSeries =
    kElectricityQuantities + kGraphDhGroups * kDistrictHeatingQuantities + kGasQuantities;

// The terms of a quantity; a district-heating quantity for group 0..2 (for all groups the three summed).
std::span<const GraphTerm> QuantityTerms(GraphQuantity quantity, int dhGroup = 0);

inline constexpr int kNoQuantity = -1;

// A series position as a kind of graph shows it. Every drawing sets the active state of every position,
// so nothing an earlier kind switched on or off outlives it.
struct GraphPosition {
  std::string_view Title;  // empty: the title stays as it is (the position is inactive then)
  bool Active;
  int Quantity;  // a GraphQuantity, or kNoQuantity: the series is cleared and gets no points
};

// The bound of an axis: the whole-year maximum or minimum of the hourly sum of quantities, the negated
// maximum, or zero.
enum class Extreme : std::uint8_t { Zero, MaxOfSum, MinOfSum, NegatedMaxOfSum };
struct BoundRecipe {
  Extreme Kind = Extreme::Zero;
  std::span<const GraphQuantity> Sum;
};

// One kind of graph as drawn: titles, positions, explanation lines and bounds.
struct GraphView {
  std::array<std::string_view, 3> Prefixes;      // chart titles before the period
  std::array<std::string_view, 3> YearPrefixes;  // the same for the period "Year"
  bool StorageAxisInEnergy;                      // Chart3's axis names the storage unit of the energy unit
  std::array<std::span<const GraphPosition>, 3> Positions;
  std::array<std::string_view, 6> Explanations;  // Label275..Label279, Label667
  std::array<BoundRecipe, 2> Main;  // Chart1 and Chart2 run from 0 to the larger of the two, rounded
  BoundRecipe Upper;                // Chart3's maximum, rounded as an upper bound
  BoundRecipe Lower;                // Chart3's minimum, rounded as a lower bound
  bool BalanceSplitsSpan;           // Chart3 gets the span of the other two, split as export to import
};

// The view of the graph state: GraphKind ("Electricity", "District Heating", any other the gas grid) and
// StorageDiagramMode ("Storage", any other the balance).
const GraphView& SelectedGraphView(const RunOptions& run);

// The group index 0..3 of GraphDHGroup ("Group 1".."Group 3"; any other text all groups).
int GraphDhGroupIndex(std::string_view group);

// The snapshot's series of a quantity (for a district-heating one, of the group index 0..3).
int GraphDataIndex(GraphQuantity quantity, int dhGroup = kAllDhGroups);

// Rounding of an axis bound to whole thousands (halves to even): an upper bound x becomes
// 1000 x Round((x + 500) / 1000), a lower bound 1000 x Round((x - 500) / 1000), for any finite x. Never -0.
double RoundUpperBound(double x);
double RoundLowerBound(double x);

// The rounded bounds of the three charts: Chart1 and Chart2 0..Main, Chart3 Lower..Upper.
struct GraphBounds {
  double Main = 0;
  double Upper = 0;
  double Lower = 0;
};
// The electricity balance chart's span: with the rounded maxima M (demand/production), E (export) and
// the rounded lower bound I (minus the import maximum), Chart3 gets the span of the other two, divided
// in the ratio of export to import. Its bounds always hold E and I (upper >= E, lower <= I); where E - I
// is wider than M, M grows to it for all three charts.
GraphBounds SplitBalanceSpan(double M, double E, double I);
GraphBounds ComputeGraphBounds(const Model& m, const GraphView& view, int dhGroup);

// After the page's own run: every quantity of every kind and group into m.graphData.
void TakeGraphSnapshot(Model& m);

// A value of a view that cannot be drawn (not a finite number): the message names the chart by its title,
// the group or gas chart mode, the series and hour or the axis bound, and the value.
class GraphDrawingError : public ZorvaError {
 public:
  using ZorvaError::ZorvaError;
};

// The drawing of the selected kind from the snapshot over the window GraphHour..GraphEndHour: bounds,
// titles, axis titles, active states, explanation lines and the points of all 15 series. Points are
// whole numbers of any size. Every value is rounded and checked before any point changes: a value that is
// not a finite number raises GraphDrawingError, with the view's titles, legends and explanations shown,
// its axes as they were and no points in any series.
void DrawSelectedGraphs(Model& m);

}  // namespace zv
