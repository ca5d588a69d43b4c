// What the three graphs plot: every position's value, title and active state per kind and group, read
// back from engine series that each hold their own power of two; the axis bounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>

#include "ReportFixture.h"
#include "engine/RunDriver.h"
#include "engine_technical/RealisticSystem.h"
#include "forms/ChartColumns.h"
#include "report/GraphContents.h"
#include "report/GraphPage.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using S = THourlySeries EngineSeries::*;

// An engine series of a position: written with the sign `Set` (times the series' own power of two),
// plotted with the sign `Plot`.
struct Term {
  S Series;
  double Set = 1;
  double Plot = 1;
};

struct Position {
  const char* Title;  // nullptr: not touched by this kind
  int Active;         // 1 on, 0 off: every kind sets every position's state
  std::vector<Term> Terms;
  bool Points = true;
};

#define E(stem)                     \
  Term {                            \
    &EngineSeries::hourarray_##stem \
  }

// The contents as the graphs page's documentation lists them, chart by chart. The households' heat pumps
// with their top-up are the micro-CHP electricity less the households' net electricity and electric boilers.
const std::vector<std::vector<Position>> kElectricity = {
    {{"Consumption",
      1,
      {E(eldemand), E(fixed_exp_imp), E(eldemand_cooling), E(v2g_charge), E(desal_plant_el),
       E(freshwater_pump_el)}},
     {"Flex.", 1, {E(flexible_el), E(hh_eb_el), E(eh2_heat), E(eh3_heat)}},
     {"HP",
      1,
      {E(hp2_el), E(hp3_el), E(hh_h2chp_el), E(hh_ngaschp_el), E(hh_biochp_el),
       Term{&EngineSeries::hourarray_hh_net_el, 1, -1}, Term{&EngineSeries::hourarray_hh_eb_el, 1, -1}}},
     {"Electrolysors",
      1,
      {E(elt2_el), E(elt3_el), E(hh_h2_el), E(transport_h2_el), E(co2hydro_el), E(nh3hydro_el)}},
     {"Storage", 1, {E(pump_el), E(pump2_el), E(hydro_pump), E(rock_in_el), E(brine_pump_el)}},
     {"Export", 1, {E(export)}}},
    {{"CHP", 1, {E(cshp_el), E(chp_el), E(hh_h2chp_el), E(hh_ngaschp_el), E(hh_biochp_el)}},
     {"RES12", 1, {E(RES1), E(RES2)}},
     {"RES34", 1, {E(RES3), E(RES4to7), E(csp_el)}},
     {"PP+", 1, {E(pp_el), E(pp2_el), E(nuclear_geo_el), E(hydro_el)}},
     {"Storage", 1, {E(turbine_el), E(turbine2_el), E(v2g_discharge), E(brine_turbine_el)}},
     {"Import", 1, {E(import)}}},
    {{"Exp EEEP", 1, {E(EEOL)}},
     {"Exp CEEP", 1, {E(KEOL)}},
     {"Import", 1, {Term{&EngineSeries::hourarray_import, 1, -1}}}},
};

// District heating: each quantity per group 1..3.
struct DhQuantity {
  std::vector<Term> Groups[3];
};
const std::map<std::string, DhQuantity> kDh = {
    {"heat", {{{E(dh_demand_gr1)}, {E(dh_demand_gr2)}, {E(dh_demand_gr3)}}}},
    {"cooling", {{{E(cooling_demand_gr1)}, {E(cooling_demand_gr2)}, {E(cooling_demand_gr3)}}}},
    {"biogas", {{{E(biogas_heat_gr1)}, {E(biogas_heat_gr2)}, {E(biogas_heat_gr3)}}}},
    {"solar", {{{E(solar1_heat)}, {E(solar2_heat)}, {E(solar3_heat)}}}},
    {"waste",
     {{{E(cshp_heat_gr1)}, {E(fixed_dh_supply_gr2), E(elt2_heat)}, {E(fixed_dh_supply_gr3), E(elt3_heat)}}}},
    {"chp", {{{}, {E(chp2_heat)}, {E(chp3_heat)}}}},
    {"boiler", {{{E(boiler1_heat)}, {E(boiler2_heat)}, {E(boiler3_heat)}}}},
    {"hp", {{{}, {E(hp2_heat)}, {E(hp3_heat)}}}},
    {"eb", {{{}, {E(eh2_heat)}, {E(eh3_heat)}}}},
    {"storage", {{{}, {E(storage2_heat)}, {E(storage3_heat)}}}},
    {"solarstorage", {{{E(sol1_storage)}, {E(sol2_storage)}, {E(sol3_storage)}}}},
};
struct DhPosition {
  const char* Title;
  int Active;
  const char* Quantity;  // nullptr: cleared
};
const std::vector<std::vector<DhPosition>> kDistrictHeating = {
    {{"DH for biogas", 1, "biogas"},
     {"DH for heating", 1, "heat"},
     {"DH for cooling", 1, "cooling"},
     {nullptr, 0, nullptr},
     {nullptr, 0, nullptr},
     {nullptr, 0, nullptr}},
    {{"Solar", 1, "solar"},
     {"Wasteheat/Geo", 1, "waste"},
     {"CHP", 1, "chp"},
     {"HP", 1, "hp"},
     {"Boiler", 1, "boiler"},
     {"Elect.", 1, "eb"}},
    {{"Solar Thermal Storage", 1, "solarstorage"},
     {"CHP/HP Thermal Storage", 1, "storage"},
     {nullptr, 0, nullptr}},
};

const std::vector<Position> kGasDemand = {
    {"Boilers", 1, {E(gasgrid_boilers)}},
    {"CHP", 1, {E(gasgrid_chp)}},
    {"PP/CAES", 1, {E(gasgrid_pp_caes)}},
    {"Indv+Indu", 1, {E(gasgrid_individual), E(gasgrid_industry_various)}},
    {"Transport", 1, {E(gasgrid_transport)}},
    {"Storage", 1, {Term{&EngineSeries::hourarray_gasgrid_storage, -1, 1}}},  // charge
};
const std::vector<Position> kGasProduction = {
    {"Biogas", 1, {E(gasgrid_biogas)}},
    {"Gasificaton", 1, {E(gasgrid_syngas)}},
    {"Hydrogenation", 1, {E(gasgrid_synthesis_a), E(gasgrid_synfuel), E(gasgrid_synthesis_b)}},
    {"CO2Hydro", 1, {E(co2hydro_gridgas)}},
    {"Storage", 1, {E(gasgrid_storage)}},  // discharge
    {"Import", 1, {E(gasgrid_import)}},
};
const std::vector<Position> kGasBalance = {
    {"Import", 0, {}, false},
    {"Export", 1, {E(gasgrid_export)}},
    {"Import", 1, {Term{&EngineSeries::hourarray_gasgrid_import, 1, -1}}},
};
const std::vector<Position> kGasStorage = {
    {"Storage", 1, {E(gasgrid_storage_content)}},
    {"None", 1, {}, false},
    {"Import", 0, {}, false},
};
#undef E

// A model with the graphs page's controls and an engine holding zeros, as before any run.
class BitCoded {
 public:
  BitCoded() : model_(MakeDefaultModel()) { AddGraphPageControls(model_->form); }
  Model& m() { return *model_; }

  // Writes 2^k (times the term's sign) into the k-th series of the chart's terms, every other series
  // of `all` zero, takes the snapshot and draws.
  void Draw(const std::vector<std::vector<Term>>& chartTerms, const std::vector<Term>& all) {
    for (const Term& t : all) (m().engine.*t.Series).Fill(0);
    bits_.clear();
    double bit = 1;
    for (const auto& terms : chartTerms)
      for (const Term& t : terms) {
        if (bits_.contains(Key(t))) continue;
        bits_[Key(t)] = bit;
        (m().engine.*t.Series).Fill(t.Set * bit);
        bit *= 2;
      }
    TakeGraphSnapshot(m());
    DrawSelectedGraphs(m());
  }

  double Expected(const std::vector<Term>& terms) const {
    double sum = 0;
    for (const Term& t : terms) sum += t.Plot * bits_.at(Key(t));
    return sum;
  }

  void Check(int chart, std::size_t position, const char* title, int active, const std::vector<Term>& terms,
             bool points) {
    SCOPED_TRACE("Chart" + std::to_string(chart + 1) + " position " + std::to_string(position));
    const forms::ChartSeries& s =
        m().form.Get<forms::Chart>(kGraphCharts[static_cast<std::size_t>(chart)]).Series.at(position);
    if (title != nullptr) {
      EXPECT_EQ(s.Title, title);
    }
    EXPECT_EQ(s.Active, active == 1);
    if (!points) {
      EXPECT_TRUE(s.Points.empty());
      return;
    }
    ASSERT_EQ(s.Points.size(), 169u);
    const double expected = Expected(terms);
    for (const forms::ChartPoint& p : s.Points) ASSERT_EQ(p.Y, expected);
  }

 private:
  std::unique_ptr<Model> model_;
  const THourlySeries* Key(const Term& t) const { return &(model_->engine.*t.Series); }
  std::map<const THourlySeries*, double> bits_;
};

std::vector<Term> AllTerms(const std::vector<std::vector<Position>>& charts) {
  std::vector<Term> all;
  for (const auto& chart : charts)
    for (const Position& p : chart) all.insert(all.end(), p.Terms.begin(), p.Terms.end());
  return all;
}

void CheckKind(BitCoded& f, const std::vector<std::vector<Position>>& charts) {
  const std::vector<Term> all = AllTerms(charts);
  for (std::size_t c = 0; c < charts.size(); ++c) {
    std::vector<std::vector<Term>> terms;
    for (const Position& p : charts[c]) terms.push_back(p.Terms);
    f.Draw(terms, all);
    for (std::size_t p = 0; p < charts[c].size(); ++p) {
      const Position& pos = charts[c][p];
      f.Check(static_cast<int>(c), p, pos.Title, pos.Active, pos.Terms, pos.Points);
    }
  }
}

TEST(GraphContents, ElectricityPositions) {
  BitCoded f;
  f.m().run.GraphKind = "District Heating";  // switches positions off that electricity switches on
  f.Draw({}, {});
  f.m().run.GraphKind = "Electricity";
  CheckKind(f, kElectricity);
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart1").Title, "Electricity Demand: Week in January");
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart3").Title, "Electricity Balance: Week in January");
  EXPECT_EQ(f.m().form.label("Label279").Caption,
            "Storage: Electricity production from storage plus from Transport (V2G)");
}

TEST(GraphContents, DistrictHeatingPositionsPerGroup) {
  BitCoded f;
  f.m().run.GraphKind = "District Heating";
  std::vector<Term> all;
  for (const auto& [name, q] : kDh)
    for (const auto& group : q.Groups) all.insert(all.end(), group.begin(), group.end());
  for (int group = 0; group < 4; ++group) {
    SCOPED_TRACE("group " + std::to_string(group + 1));
    f.m().run.GraphDHGroup = group == 3 ? "All groups" : "Group " + std::to_string(group + 1);
    std::vector<std::vector<Position>> charts;
    for (const auto& chart : kDistrictHeating) {
      std::vector<Position> positions;
      for (const DhPosition& d : chart) {
        std::vector<Term> terms;
        if (d.Quantity != nullptr) {
          const DhQuantity& q = kDh.at(d.Quantity);
          for (int g = 0; g < 3; ++g)
            if (g == group || group == 3) terms.insert(terms.end(), q.Groups[g].begin(), q.Groups[g].end());
        }
        positions.push_back({d.Title, d.Active, terms, d.Quantity != nullptr});
      }
      charts.push_back(positions);
    }
    CheckKind(f, charts);
  }
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart2").Title, "District Heating Production: Week in January");
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart3").Title, "Heat Storage Content: Week in January");
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart3").LeftAxis.Title, "MWh");
  EXPECT_EQ(f.m().form.label("Label667").Caption, "");
}

TEST(GraphContents, GasGridPositionsInBothModes) {
  BitCoded f;
  f.m().run.GraphKind = "District Heating";
  f.Draw({}, {});
  f.m().run.GraphKind = "GridGas";
  f.m().run.StorageDiagramMode = "Balance";
  CheckKind(f, {kGasDemand, kGasProduction, kGasBalance});
  f.m().run.StorageDiagramMode = "Storage";
  CheckKind(f, {kGasDemand, kGasProduction, kGasStorage});
  EXPECT_EQ(f.m().form.Get<forms::Chart>("Chart3").Title, "GridGas Balance: Week in January");
}

// Gas put into the storage is a demand, gas taken from it a production, never both in one hour.
TEST(GraphContents, GasStorageChargeAndDischargeNeverMeet) {
  BitCoded f;
  f.m().run.GraphKind = "GridGas";
  auto& storage = f.m().engine.hourarray_gasgrid_storage;
  for (long h = 1; h <= kHoursPerYear; ++h) storage[h] = h % 3 == 0 ? 0.0 : (h % 2 == 0 ? 40.0 : -25.0);
  TakeGraphSnapshot(f.m());
  DrawSelectedGraphs(f.m());
  const auto& charge = f.m().form.Get<forms::Chart>("Chart1").Series[5].Points;
  const auto& discharge = f.m().form.Get<forms::Chart>("Chart2").Series[4].Points;
  ASSERT_EQ(charge.size(), discharge.size());
  for (std::size_t i = 0; i < charge.size(); ++i) {
    const double v = storage[static_cast<long>(charge[i].X)];
    EXPECT_EQ(charge[i].Y, v < 0 ? -v : 0);
    EXPECT_EQ(discharge[i].Y, v > 0 ? v : 0);
  }
}

TEST(GraphContents, BoundsRoundToThousandsHalvesToEven) {
  struct Case {
    double X, Upper, Lower;
  };
  const Case cases[] = {
      {11837, 12000, 11000},
      {11000, 12000, 10000},
      {12000, 12000, 12000},
      {13000, 14000, 12000},
      {0, 0, 0},
      {-1200, -1000, -2000},
      {-300, 0, -1000},
      // Beyond the 32- and 64-bit integers: a heat store of a national kW data set, and far more.
      {5000000000.0, 5000000000.0, 5000000000.0},
      {2147483648.0, 2147484000.0, 2147483000.0},
      {1e20, 1e20, 1e20},
      {-1e300, -1e300, -1e300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.X);
    EXPECT_EQ(RoundUpperBound(c.X), c.Upper);
    EXPECT_EQ(RoundLowerBound(c.X), c.Lower);
    EXPECT_FALSE(std::signbit(RoundLowerBound(c.X)) && c.Lower == 0) << "a bound of -0";
  }
  EXPECT_FALSE(std::signbit(RoundLowerBound(0)));
}

// The balance chart's split of the span M between export (E) and import (I), all rounded to thousands.
TEST(GraphContents, TheBalanceChartHoldsTheRoundedExportAndImportBounds) {
  struct Split {
    double M, E, I;
    GraphBounds Expected;
  };
  const Split splits[] = {
      {10000, 4000, -2000, {10000, 7000, -3000}},  // 4,000 + 4,000 x 4,000 / 6,000, rounded up
      {10000, 4000, 0, {10000, 10000, 0}},         // no import: 0..M
      {5000, 4000, -3000, {7000, 4000, -3000}},    // a balance wider than M widens M
      {0, 0, 0, {0, 0, 0}},
      {0, 0, -1000, {1000, 0, -1000}},     // import only, nothing else to show
      {6000, 0, -2000, {6000, 0, -6000}},  // import only: all of M below zero
      // E - I = M with an odd thousand of export: rounded up again it would be 2,000 and the import bound
      // 0 (a GW data set with 400 GW of import), or 4,000 and -1,000 below an import of 1,202 MW.
      {2000, 1000, -1000, {2000, 1000, -1000}},
      {5000, 3000, -2000, {5000, 3000, -2000}},
      {10000, 9000, -1000, {10000, 9000, -1000}},
      // A rounding up that stops at M + I: 3,000 + 1,000 x 3,000 / 4,000 = 3,750 would round to 4,000.
      {5000, 3000, -1000, {5000, 4000, -1000}},
      {9000, 7000, -1000, {9000, 8000, -1000}},    // 7,875 rounds to 8,000 = M + I
      {12000, 1000, -3000, {12000, 4000, -8000}},  // 1,000 + 8,000 x 1/4 = 3,000, rounded up as before
      {11000, 1000, -3000, {11000, 3000, -8000}},  // 2,750 rounds to 3,000
  };
  for (const Split& s : splits) {
    SCOPED_TRACE(std::to_string(s.M) + " " + std::to_string(s.E) + " " + std::to_string(s.I));
    const GraphBounds b = SplitBalanceSpan(s.M, s.E, s.I);
    EXPECT_EQ(b.Main, s.Expected.Main);
    EXPECT_EQ(b.Upper, s.Expected.Upper);
    EXPECT_EQ(b.Lower, s.Expected.Lower);
  }
  // Every rounded case up to 30,000: the balance chart holds E and I and has the span of the other two,
  // which is M or, where export and import need more, E - I.
  for (double M = 0; M <= 30000; M += 1000)
    for (double E = 0; E <= 30000; E += 1000)
      for (double I = 0; I >= -30000; I -= 1000) {
        const GraphBounds b = SplitBalanceSpan(M, E, I);
        ASSERT_EQ(b.Main, std::max(M, E - I)) << M << " " << E << " " << I;
        ASSERT_GE(b.Upper, E) << M << " " << E << " " << I;
        ASSERT_LE(b.Lower, std::min(I, 0.0)) << M << " " << E << " " << I;
        ASSERT_EQ(b.Upper - b.Lower, b.Main) << M << " " << E << " " << I;
        ASSERT_EQ(std::fmod(b.Upper, 1000), 0) << M << " " << E << " " << I;
      }
}

// The electricity axes from the whole year: the production axis holds each source by itself (not the CSP
// electricity), the balance chart splits the span as export to import.
TEST(GraphContents, ElectricityBoundsComeFromTheWholeYear) {
  BitCoded f;
  Model& m = f.m();
  m.engine.hourarray_eldemand[5000] = 9200;  // outside the window drawn
  m.engine.hourarray_RES5[6000] = 9700;      // production by itself
  m.engine.hourarray_csp_el[6000] = 5000;    // not part of the production bound
  m.engine.hourarray_export[7000] = 3400;
  m.engine.hourarray_import[7001] = 1200;
  TakeGraphSnapshot(m);
  DrawSelectedGraphs(m);
  for (const char* name : {"Chart1", "Chart2"}) {
    EXPECT_EQ(m.form.Get<forms::Chart>(name).LeftAxis.Minimum, 0);
    EXPECT_EQ(m.form.Get<forms::Chart>(name).LeftAxis.Maximum, 10000);
  }
  EXPECT_EQ(m.form.Get<forms::Chart>("Chart3").LeftAxis.Maximum, 7000);
  EXPECT_EQ(m.form.Get<forms::Chart>("Chart3").LeftAxis.Minimum, -3000);
}

// The two data sets whose import the balance chart cut off: a GW data set with 400 GW of import (its
// chart ran 0..2,000 with no import at all) and an MW data set with import peaks of 1,202 MW (its chart ran
// -1,000..4,000 and the import flat along the edge). Drawn over the year, every import point lies within the
// axis, and the demand and production charts keep their span.
TEST(GraphContents, TheBalanceChartShowsTheWholeImport) {
  struct Case {
    const char* Name;
    double Demand, Export, Import;
    double Main, Upper, Lower;
  };
  const Case cases[] = {
      {"GW, 400 GW of import", 1500, 600, 400, 2000, 1000, -1000},
      {"MW, import peaks of 1,202 MW", 4700, 2600, 1202, 5000, 3000, -2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    BitCoded f;
    Model& m = f.m();
    m.engine.hourarray_eldemand[3000] = c.Demand;
    m.engine.hourarray_export[3001] = c.Export;
    for (long h = 5000; h < 5100; ++h) m.engine.hourarray_import[h] = c.Import;
    TakeGraphSnapshot(m);
    m.run.GraphPeriodName = "Year";
    m.run.GraphHour = 1;
    m.run.GraphPeriodHours = kHoursPerYear;
    DrawSelectedGraphs(m);
    for (const char* name : {"Chart1", "Chart2"})
      EXPECT_EQ(m.form.Get<forms::Chart>(name).LeftAxis.Maximum, c.Main) << name;
    const forms::Chart& balance = m.form.Get<forms::Chart>("Chart3");
    EXPECT_EQ(balance.LeftAxis.Maximum, c.Upper);
    EXPECT_EQ(balance.LeftAxis.Minimum, c.Lower);
    EXPECT_EQ(balance.LeftAxis.Maximum - balance.LeftAxis.Minimum, c.Main);
    double lowest = 0;
    for (const forms::ChartPoint& p : balance.Series[2].Points) lowest = std::min(lowest, p.Y);
    EXPECT_EQ(lowest, -std::nearbyint(c.Import));
    EXPECT_LT(balance.LeftAxis.Minimum, lowest) << "the import inside the chart, off its edge";
  }
}

// Without gas grid, storage or anything else every axis spans 0..0, and nothing is -0.
TEST(GraphContents, AnEmptySystemGivesZeroSpanAxes) {
  BitCoded f;
  Model& m = f.m();
  TakeGraphSnapshot(m);
  for (const char* kind : {"Electricity", "District Heating", "GridGas"}) {
    for (const char* mode : {"Balance", "Storage"}) {
      m.run.GraphKind = kind;
      m.run.StorageDiagramMode = mode;
      DrawSelectedGraphs(m);
      for (std::string_view name : kGraphCharts) {
        SCOPED_TRACE(std::string(kind) + " " + mode + " " + std::string(name));
        const forms::ChartAxis& axis = m.form.Get<forms::Chart>(name).LeftAxis;
        EXPECT_EQ(axis.Minimum, 0);
        EXPECT_EQ(axis.Maximum, 0);
        EXPECT_FALSE(std::signbit(axis.Minimum));
        EXPECT_FALSE(std::signbit(axis.Maximum));
      }
    }
  }
}

// What the three charts and the explanation lines show: titles, axes, the active state of every position
// and, of the active series (the legend and the areas), title, colour and points. An inactive series'
// title and points are not seen.
struct SeenSeries {
  std::string Title;
  std::uint32_t Color;
  std::vector<forms::ChartPoint> Points;
  friend bool operator==(const SeenSeries&, const SeenSeries&) = default;
};
struct SeenCharts {
  std::vector<std::string> Titles;
  std::vector<forms::ChartAxis> Axes;
  std::vector<std::vector<bool>> Active;
  std::vector<std::vector<SeenSeries>> Legends;
  std::vector<std::string> Explanations;
  friend bool operator==(const SeenCharts&, const SeenCharts&) = default;
};

// A failure names each chart's title, its positions' active states and its legend.
void PrintTo(const SeenCharts& seen, std::ostream* out) {
  for (std::size_t c = 0; c < seen.Titles.size(); ++c) {
    *out << "\n  " << seen.Titles[c] << ": active";
    for (bool active : seen.Active[c]) *out << ' ' << (active ? 1 : 0);
    *out << ", legend";
    for (const SeenSeries& s : seen.Legends[c]) *out << " \"" << s.Title << '"';
  }
}

SeenCharts Seen(const Model& m) {
  SeenCharts seen;
  for (std::string_view name : kGraphCharts) {
    const forms::Chart& chart = m.form.Get<forms::Chart>(name);
    seen.Titles.push_back(chart.Title);
    seen.Axes.push_back(chart.LeftAxis);
    seen.Active.emplace_back();
    seen.Legends.emplace_back();
    for (const forms::ChartSeries& s : chart.Series) {
      seen.Active.back().push_back(s.Active);
      if (s.Active) seen.Legends.back().push_back({s.Title, s.Color, s.Points});
    }
  }
  for (const char* label : {"Label275", "Label276", "Label277", "Label278", "Label279", "Label667"})
    seen.Explanations.push_back(m.form.label(label).Caption);
  return seen;
}

// Every kind of graph, gas chart mode and district-heating group: the graph state a view is drawn in.
struct GraphViewState {
  std::string Kind, Mode, Group;
};
std::vector<GraphViewState> EveryViewState() {
  std::vector<GraphViewState> views;
  for (const char* kind : {"Electricity", "District Heating", "GridGas"})
    for (const char* mode : {"Balance", "Storage"})
      for (const char* group : {"Group 1", "Group 2", "Group 3", "All groups"})
        views.push_back({kind, mode, group});
  return views;
}

void DrawView(Model& m, const GraphViewState& view) {
  m.run.GraphKind = view.Kind;
  m.run.StorageDiagramMode = view.Mode;
  m.run.GraphDHGroup = view.Group;
  DrawSelectedGraphs(m);
}

// Whatever view came before, a view shows what it shows when drawn first: every drawing sets the active
// state of every position (the gas balance switches its first position off, which the electricity
// balance's "Exp EEEP" and the district heating's "Solar Thermal Storage" must not inherit).
TEST(GraphContents, AViewShowsTheSameWhateverViewCameBefore) {
  BitCoded f;
  Model& m = f.m();
  // Every series that any quantity of any kind or group plots gets its own value; the gas storage
  // charges in even and discharges in odd hours.
  double value = 1;
  for (int q = 0; q <= static_cast<int>(GraphQuantity::GasImportBelowZero); ++q)
    for (int group = 0; group < 3; ++group)
      for (const GraphTerm& term : QuantityTerms(static_cast<GraphQuantity>(q), group)) {
        THourlySeries& series = m.engine.*term.Series;
        if (series[1] == 0) series.Fill(value++);
      }
  for (long h = 1; h <= kHoursPerYear; ++h) m.engine.hourarray_gasgrid_storage[h] = h % 2 == 0 ? -30 : 45;
  TakeGraphSnapshot(m);
  const forms::FormState startUp = m.form.SaveState();

  const std::vector<GraphViewState> views = EveryViewState();
  std::vector<SeenCharts> alone;
  for (const GraphViewState& view : views) {
    m.form.RestoreState(startUp);
    DrawView(m, view);
    alone.push_back(Seen(m));
  }
  for (const GraphViewState& first : views)
    for (std::size_t k = 0; k < views.size(); ++k) {
      m.form.RestoreState(startUp);
      DrawView(m, first);
      DrawView(m, views[k]);
      ASSERT_EQ(Seen(m), alone[k]) << first.Kind << " " << first.Mode << " " << first.Group << ", then "
                                   << views[k].Kind << " " << views[k].Mode << " " << views[k].Group;
    }
  // The electricity balance alone: its three positions in the legend.
  EXPECT_EQ(alone[0].Active[2], (std::vector<bool>{true, true, true}));
}

// A data set for the electricity balance of the graphs, and series it must move (so that the case shows
// what it names).
struct BalanceCase {
  const char* Name;
  std::function<void(InputDataSet&)> SetUp;
  std::vector<S> Moving;
};

void HouseholdHeatPumps(InputDataSet& in) {
  in.input_HH_HP_heat = 2;  // TWh/year
}
void HouseholdHeatPumpsWithTopUp(InputDataSet& in) {
  HouseholdHeatPumps(in);
  in.input_HH_HP_CapLimit = 0.6;  // the units cover 60 % of the peak; electric top-up above it
}
void FlexibleDemandAndElectrolysers(InputDataSet& in) {
  in.input_flexible_day_TWh = 1;
  in.input_flexible_day_max = 500;  // MW
  in.input_flexible_week_TWh = 1;
  in.input_flexible_week_max = 500;  // MW
  in.input_cap_elt2_el = 100;        // MW
  in.input_cap_elt3_el = 100;        // MW
  in.Input_NH3Output = 0.5;          // TWh/year
}
void DesalinationAndGasToLiquid(InputDataSet& in) {
  in.FreshWaterDemand = 0.3;
  in.input_FreshWaterStorageCapacity = 10;
  in.input_BrineStorageCapacity = 5;
  in.input_DesalinationTurbineCapacity = 20;
  in.input_DesalinationPumpCapacity = 20;
  in.input_RSC_Waste = 1;
}
void Market(InputDataSet& in) {
  in.Input_Button_Price = "New";
}

#define M(stem) &EngineSeries::hourarray_##stem

// In every hour the electricity demand areas (export included) sum to the production areas (import
// included): import less export is the balance's net need, and every consumption and production of it
// is stacked once. The realistic system holds an electricity storage, vehicle-to-grid and a rock bed.
TEST(GraphContents, ElectricityDemandAreasSumToTheProductionAreasInEveryHour) {
  const BalanceCase cases[] = {
      {"household heat pumps", HouseholdHeatPumps, {M(hh_hp_el), M(pump_el), M(v2g_charge)}},
      {"household heat pumps with top-up", HouseholdHeatPumpsWithTopUp, {M(hh_hp_el), M(hh_hp_eb_el_result)}},
      {"household heat pumps with a store and top-up",
       [](InputDataSet& in) {
         HouseholdHeatPumpsWithTopUp(in);
         in.input_HH_HP_storage = 1;
       },
       {M(hh_hp_el), M(hh_hp_eb_el_result)}},
      {"flexible demand, electrolysers, desalination, gas-to-liquid",
       [](InputDataSet& in) {
         FlexibleDemandAndElectrolysers(in);
         DesalinationAndGasToLiquid(in);
       },
       {M(flexible_el), M(elt2_el), M(nh3hydro_el), M(desal_plant_el), M(brine_turbine_el),
        M(cshp_el_fixed)}},
      {"market: household heat pumps with top-up, electrolysers, storages",
       [](InputDataSet& in) {
         Market(in);
         HouseholdHeatPumpsWithTopUp(in);
         FlexibleDemandAndElectrolysers(in);
       },
       {M(hh_hp_el), M(hh_hp_eb_el_result), M(elt2_el), M(eh2_heat), M(eh3_heat), M(pump_el), M(turbine_el),
        M(v2g_charge)}},
      {"market: household heat pumps with a store, desalination, gas-to-liquid",
       [](InputDataSet& in) {
         Market(in);
         HouseholdHeatPumps(in);
         in.input_HH_HP_storage = 1;
         in.input_HH_EB_heat = 0.5;
         in.input_HH_EB_storage = 1;
         DesalinationAndGasToLiquid(in);
       },
       {M(hh_hp_el), M(hh_eb_el), M(desal_plant_el), M(cshp_el_fixed), M(eh2_heat)}},
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto m = test::MakeRealisticModel("000000000", true);
    AddGraphPageControls(m->form);
    c.SetUp(m->input);
    RunSimulation(*m);
    for (S series : c.Moving) EXPECT_GT(MaxOfHours(m->engine.*series), 0.5) << "a series the case must move";
    TakeGraphSnapshot(*m);
    m->run.GraphKind = "Electricity";
    const GraphView& view = SelectedGraphView(m->run);
    auto stacked = [&](std::size_t chart, long h) {
      double sum = 0;
      for (const GraphPosition& p : view.Positions[chart])
        sum +=
            m->graphData[static_cast<std::size_t>(GraphDataIndex(static_cast<GraphQuantity>(p.Quantity)))][h];
      return sum;
    };
    for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_NEAR(stacked(0, h), stacked(1, h), 1e-6) << "hour " << h;

    // As drawn over the year: the stacks' tops differ only by the rounding of their six areas.
    m->run.GraphPeriodName = "Year";
    m->run.GraphHour = 1;
    m->run.GraphPeriodHours = kHoursPerYear;
    DrawSelectedGraphs(*m);
    const auto& demand = m->form.Get<forms::Chart>("Chart1").Series;
    const auto& production = m->form.Get<forms::Chart>("Chart2").Series;
    for (std::size_t i = 0; i < demand[0].Points.size(); ++i) {
      double top = 0;
      for (const forms::ChartSeries& s : demand) top += s.Points[i].Y;
      for (const forms::ChartSeries& s : production) top -= s.Points[i].Y;
      ASSERT_LE(std::abs(top), 6) << "hour " << demand[0].Points[i].X;
    }
  }
}
#undef M

// The realistic start-up data set: no stacked top leaves its axis in any hour of the year.
TEST(GraphContents, NoStackLeavesItsAxisOverTheYear) {
  test::ReportProgram p;
  Model& m = p.m();
  GraphicsEnter(m, p.Hooks());
  for (const char* kind : {"Electricity", "District Heating", "GridGas"}) {
    m.run.GraphKind = kind;
    m.run.GraphPeriodName = "Year";
    m.run.GraphHour = 1;
    m.run.GraphPeriodHours = kHoursPerYear;
    DrawSelectedGraphs(m);
    for (std::string_view name : kGraphCharts) {
      SCOPED_TRACE(std::string(kind) + " " + std::string(name));
      const forms::Chart& chart = m.form.Get<forms::Chart>(name);
      for (const forms::StackedBand& band : forms::StackedColumns(chart, 1000))
        for (const forms::ColumnSpan& span : band.Columns) {
          if (!span.Present) continue;
          ASSERT_LE(span.High, chart.LeftAxis.Maximum);
          ASSERT_GE(span.Low, chart.LeftAxis.Minimum);
        }
    }
  }
}

}  // namespace
}  // namespace zv
