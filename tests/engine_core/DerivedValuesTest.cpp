// The derived values of the input pages, recomputed from the data set before every run.
#include <gtest/gtest.h>

#include "CoreFixture.h"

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

}  // namespace
}  // namespace zv
