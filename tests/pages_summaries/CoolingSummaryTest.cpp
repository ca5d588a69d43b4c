// The cooling summary and its two charts.
#include <gtest/gtest.h>

#include "SummariesFixture.h"
#include "dataset/Errors.h"
#include "forms/Chart.h"
#include "pages/Refreshers.h"

namespace zv {
namespace {

const forms::Chart& ChartOf(test::SummariesFixture& f, const char* name) {
  return f.m().form.Get<forms::Chart>(name);
}

TEST(CoolingSummary, WithoutCoolingBothChartsHoldZerosFromZeroToZero) {
  test::SummariesFixture f(false);
  RefreshCoolingSummary(f.m());
  for (const char* name : {"Chart4", "Chart5"}) {
    const forms::Chart& chart = ChartOf(f, name);
    EXPECT_FALSE(chart.LeftAxis.Automatic);
    EXPECT_EQ(chart.LeftAxis.Minimum, 0);
    EXPECT_EQ(chart.LeftAxis.Maximum, 0);
    EXPECT_EQ(chart.LeftAxis.Title, "MW");
  }
  const forms::Chart& demand = ChartOf(f, "Chart4");
  EXPECT_EQ(demand.Title, "Cooling Demand");
  EXPECT_FALSE(demand.series("AreaSeries1").Active);
  EXPECT_TRUE(demand.series("AreaSeries1").Points.empty());
  const char* titles[] = {"DH gr1", "DH gr2", "DH gr3", "Elec. ", "Chiller"};
  for (int k = 2; k <= 6; ++k) {
    const forms::ChartSeries& s = demand.series("AreaSeries" + std::to_string(k));
    EXPECT_EQ(s.Title, titles[k - 2]);
    ASSERT_EQ(s.Points.size(), 8784u);
    EXPECT_EQ(s.Points.front().X, 1);
    EXPECT_EQ(s.Points.back().X, 8784);
    for (const forms::ChartPoint& p : s.Points) ASSERT_EQ(p.Y, 0);
  }
  const forms::Chart& supply = ChartOf(f, "Chart5");
  EXPECT_EQ(supply.Title, "Cooling Supply");
  EXPECT_EQ(supply.series("AreaSeries7").Title, "Natural Cooling");
  EXPECT_EQ(supply.series("AreaSeries11").Title, "Electricity");
  for (int k = 7; k <= 11; ++k)
    EXPECT_EQ(supply.series("AreaSeries" + std::to_string(k)).Points.size(), 8784u);
  // The sixth series of the supply chart is neither cleared nor filled.
  EXPECT_FALSE(supply.series("AreaSeries12").Active);
  EXPECT_TRUE(supply.series("AreaSeries12").Points.empty());
}

// Hourly values are drawn rounded to whole numbers, halves to the even neighbour; the left axis runs to
// the largest hourly total of all routes.
TEST(CoolingSummary, ChartPointsAreRoundedHalvesToEven) {
  test::SummariesFixture f(false);
  // 8784 hours of 1 on a sum of 8784: a demand of A TWh gives A * 1e6 / 8784 MW every hour.
  f.WriteProfile("flat.txt", [](int) { return 1.0; });
  f.Load([](InputDataSet& in) {
    in.Filnavn_cooling_demand = "flat.txt";
    in.Input_Cooling_el_demand = 2.5 * 8784 / 1e6 / 2;  // electric cooling of 1.25 MW, efficiency 2
    in.Input_Cooling_el_eff = 2;
    in.Input_Cooling_DHgr2_Heatdemand = 3.5 * 8784 / 1e6;
    in.input_Cooling_gr2_network_loss = 0;
  });
  RefreshCoolingSummary(f.m());
  const forms::Chart& demand = ChartOf(f, "Chart4");
  EXPECT_EQ(demand.series("AreaSeries3").Points[100].Y, 4);  // 3.5 MW of group 2
  EXPECT_EQ(demand.series("AreaSeries5").Points[100].Y, 2);  // 2.5 MW of electric cooling
  EXPECT_NEAR(demand.LeftAxis.Maximum, 6, 1e-9);
}

// A value beyond the drawing range ends the drawing with both charts as they were: no series is
// refilled while a later one fails.
TEST(CoolingSummary, AValueBeyondTheDrawingRangeLeavesBothChartsAsTheyWere) {
  test::SummariesFixture f(false);
  RefreshCoolingSummary(f.m());
  const std::vector<forms::ChartPoint> demandGr1 = ChartOf(f, "Chart4").series("AreaSeries2").Points;
  const double axis = ChartOf(f, "Chart4").LeftAxis.Maximum;
  auto& e = f.m().engine;
  e.hourarray_cooling_demand_gr1.Fill(5);           // drawn before ...
  e.hourarray_cooling_demand_chillers[100] = 1e12;  // ... the series that cannot be drawn
  EXPECT_THROW(DrawCoolingChart(f.m()), RangeCheckError);
  const std::vector<forms::ChartPoint>& after = ChartOf(f, "Chart4").series("AreaSeries2").Points;
  ASSERT_EQ(after.size(), demandGr1.size());
  for (std::size_t i = 0; i < after.size(); ++i) ASSERT_EQ(after[i].Y, demandGr1[i].Y);
  EXPECT_EQ(ChartOf(f, "Chart4").LeftAxis.Maximum, axis);
}

// A form nobody sees (a batch run's) gets the titles and axes but no points, and stops at a value beyond
// the drawing range just as a shown one does.
TEST(CoolingSummary, AFormNotShownKeepsNoPointsButChecksEveryValue) {
  test::SummariesFixture f(false);
  f.m().form.Shown = false;
  RefreshCoolingSummary(f.m());
  const forms::Chart& demand = ChartOf(f, "Chart4");
  const forms::Chart& supply = ChartOf(f, "Chart5");
  EXPECT_EQ(demand.Title, "Cooling Demand");
  EXPECT_EQ(supply.series("AreaSeries11").Title, "Electricity");
  EXPECT_FALSE(demand.LeftAxis.Automatic);
  for (const forms::Chart* chart : {&demand, &supply})
    for (const forms::ChartSeries& series : chart->Series) EXPECT_TRUE(series.Points.empty()) << series.Name;
  f.m().engine.hourarray_cooling_demand_chillers[100] = 1e12;
  EXPECT_THROW(DrawCoolingChart(f.m()), RangeCheckError);
}

TEST(CoolingSummary, NetDemandsAndElectricity) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    in.input_Cooling_gr2_network_loss = 1;
    in.Input_Cooling_el_eff = 0;
  });
  RefreshCoolingSummary(f.m());
  EXPECT_EQ(f.Caption("Cooling_gr2_NetDemand"), "    0.00");
  EXPECT_EQ(f.Caption("Coolingdemand_el"), "    0.00");
  // The electricity for cooling still counts the electric cooling demand itself.
  EXPECT_DOUBLE_EQ(f.m().summaries.Cooling_sum_eldemand, 1 + f.e().stat_cooling_chillers_el[16]);
  EXPECT_EQ(f.Caption("Cooling_sum_eldemand"),
            FormatFixedWidth(2, f.m().summaries.Cooling_sum_eldemand, NumberFormat{}));
  EXPECT_EQ(f.Caption("CoolingDemand_Sum"), "    0.90");  // 0 + 0.5 + 0.4
}

}  // namespace
}  // namespace zv
