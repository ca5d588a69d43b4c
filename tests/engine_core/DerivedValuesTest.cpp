// The derived values of the input pages, recomputed from the data set before every run.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/ReportedSeries.h"

namespace zv {
namespace {

TEST(DerivedValues, SummariesOfTheDataSet) {
  test::CoreFixture f;
  auto& in = f.in();
  in.Input_Cooling_el_demand = 2;
  in.Input_Cooling_DHgr2_Heatdemand = 4;
  in.input_Cooling_gr2_network_loss = 0.25;
  in.input_cshp_th_gr3 = 3;
  in.input_cshp_th_own_gr3 = 1;
  in.input_RSC_Waste = 1;
  in.input_RSC_Biomass = 2;
  in.input_Waste2_Waste = 8.784;
  in.input_Waste2_eff_steam = 0.5;
  in.input_Waste2_cop_GeoHP_steam = 2;
  in.input_Waste3_Waste = 1;
  in.input_Waste3_Eff_various = 0.5;
  in.input_Waste3_price_various = 10;
  in.input_fuel_Households[3] = 10;
  in.input_fuel_Transport[6] = 3;
  in.input_eff_ELTtrans_fuel = 0.6;
  in.Input_NH3Output = 1;
  // A waste profile of 1 with a peak of 3 in one hour.
  f.WriteProfile("waste.txt", [](int h) { return h == 100 ? 3.0 : 1.0; });
  in.Filnavn_waste = "waste.txt";
  RefreshDerivedValues(f.m());
  const auto& dv = f.m().derived;
  EXPECT_DOUBLE_EQ(dv.Coolingdemand_el, 2 * 2);
  EXPECT_DOUBLE_EQ(dv.Cooling_gr2_NetDemand, 3);
  EXPECT_DOUBLE_EQ(dv.cshp_th_net_gr3, 2);
  EXPECT_DOUBLE_EQ(dv.sum_cshp_th, 3);
  EXPECT_DOUBLE_EQ(dv.Sum_RSC, 3);
  const double peakFactor = 3 / (8786.0 / kHoursPerYear);
  EXPECT_NEAR(dv.Waste2_cap_GeoHP, 8.784 * 0.5 * 1e6 / kHoursPerYear * 2 * peakFactor, 1e-6);
  EXPECT_DOUBLE_EQ(dv.Sum_Waste_Various_cost, 5);
  EXPECT_DOUBLE_EQ(dv.HH_Ngasboiler_heat, 10 * 0.9);
  // The electrolysers' mean efficiency weighted by the hydrogen they serve: transport and ammonia.
  const double ammonia = 1 * 0.948;
  EXPECT_DOUBLE_EQ(f.e().NH3H2_dem, ammonia);
  EXPECT_NEAR(dv.Eff_ELTsum_fuel, (3 * 0.6 + ammonia * 0.73) / (3 + ammonia), 1e-12);
}

TEST(DerivedValues, MeanEfficiencyWithoutHydrogenDemand) {
  test::CoreFixture f;
  f.in().input_eff_ELTtrans_fuel = 0.13;
  RefreshDerivedValues(f.m());
  EXPECT_NEAR(f.m().derived.Eff_ELTsum_fuel, (0.13 + 0.73 * 5) / 6, 1e-12);  // the plain mean of the six
}

// The first pass of a run skips clearing the series of the per-pass reset: the refresh before it must
// write none of them, with every part of it busy.
TEST(DerivedValues, TheRefreshWritesNoSeriesThatThePassResetClears) {
  test::CoreFixture f;
  auto& in = f.in();
  for (long fuel = 1; fuel <= 4; ++fuel) in.input_fuel_Households[fuel] = 1;
  in.input_HH_H2CHP_heat = in.input_HH_NgasCHP_heat = in.input_HH_BioCHP_heat = 1;
  in.input_HH_HP_heat = in.input_HH_EB_heat = 1;
  in.input_HH_HP_solar = in.input_HH_EB_solar = in.input_HH_ngasboiler_Solar = 0.1;
  in.Input_Cooling_el_demand = 1;
  in.Input_Cooling_DHgr2_Heatdemand = 1;
  in.input_Cooling_Chillers_demand = 1;
  in.Input_NaturalCooling_DHgr2 = 0.5;
  in.input_Waste2_Waste = 1;
  in.input_Waste2_eff_steam = 0.5;
  in.Input_SynHydroSynGridGas = in.Input_SynMethanSynGridGas = in.Input_LiqHydroLiqFuel = 1;
  in.Input_NH3Output = 1;
  in.Input_CO2HydroLiqFuel = in.Input_CO2HydroSynGridGas = 1;
  // A mark in every cleared series and record shows any write, also one of 0.
  auto& e = f.e();
  constexpr double kMark = 1234.5;
  for (const ReportedSeries& row : ReportedSeriesTable()) {
    if (row.Reset & kResetSeries) (e.*row.Series).Fill(kMark);
    if ((row.Reset & kResetRecord) && row.Stats != nullptr) (e.*row.Stats).Fill(kMark);
  }
  TSeriesStatistics markedRecord;
  markedRecord.Fill(kMark);
  RefreshDerivedValues(f.m());
  EXPECT_GT(AnnualSumTWh(e.hourarray_hh_hp_demand), 0);  // the household step ran
  for (const ReportedSeries& row : ReportedSeriesTable()) {
    if (row.Reset & kResetSeries) {
      EXPECT_EQ(MinOfHours(e.*row.Series), kMark) << row.Name;
      EXPECT_EQ(MaxOfHours(e.*row.Series), kMark) << row.Name;
    }
    if ((row.Reset & kResetRecord) && row.Stats != nullptr) {
      EXPECT_TRUE(e.*row.Stats == markedRecord) << row.Name;
    }
  }
}

}  // namespace
}  // namespace zv
