// The gas-to-liquid plants' electricity in the market: counted once in the need behind the hour's price,
// like any other industrial CHP electricity, so the same hourly electricity gives the same market.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// The start-up data set (power plants of 4000 MW) in the market with a price that answers the need,
// and 1 TWh/year of industrial electricity spread evenly over the year, from industrial CHP or from
// gas-to-liquid plants (5 TWh/year of waste at an electric efficiency of 0.2 in both modules, no heat).
std::unique_ptr<Model> MarketWithIndustrialElectricity(bool gasToLiquid) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.Filnavn_waste = "const.txt";
  in.Filnavn_cshp = "const.txt";
  if (gasToLiquid) {
    in.input_RSC_Waste = 5;  // TWh/year of fuel input
    in.input_RSC_eff_elec_M1 = in.input_RSC_eff_elec_M2 = 0.2;
    in.input_RSC_eff_th_M1 = in.input_RSC_eff_th_M2 = 0;
    in.input_RSC_eff_fuel_M1 = in.input_RSC_eff_fuel_M2 = 0.6;
  } else {
    in.input_cshp_el_gr1 = 1;  // TWh/year
  }
  RunSimulation(*m);
  return m;
}

double LargestRelativeDifference(const THourlySeries& a, const THourlySeries& b) {
  double largest = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double scale = std::max({std::fabs(a[h]), std::fabs(b[h]), 1.0});
    largest = std::max(largest, std::fabs(a[h] - b[h]) / scale);
  }
  return largest;
}

TEST(MarketIndustrialElectricity, GasToLiquidElectricityPricesAndDispatchesAsIndustrialChp) {
  const auto chp = MarketWithIndustrialElectricity(false);
  const auto gtl = MarketWithIndustrialElectricity(true);
  const auto& c = chp->engine;
  const auto& g = gtl->engine;
  // The same electricity in every hour, once from each source.
  ASSERT_NEAR(c.stat_cshp_el[16], 1, 1e-9);
  ASSERT_NEAR(g.stat_cshp_el[16], 1, 1e-9);
  ASSERT_NEAR(g.stat_cshp_el_fixed[16], 1, 1e-9);
  ASSERT_LT(LargestRelativeDifference(c.hourarray_cshp_el, g.hourarray_cshp_el), 1e-12);
  ASSERT_GT(c.stat_pp_el[16], 1);  // TWh/year: the power plants set the price in many hours

  // The market sees the same need, so the same prices and the same dispatch.
  struct Compared {
    const char* name;
    THourlySeries EngineSeries::*series;
  };
  for (const Compared& s : {Compared{"exmarket_prod", &EngineSeries::hourarray_exmarket_prod},
                            Compared{"system_price", &EngineSeries::hourarray_system_price},
                            Compared{"inmarket_price", &EngineSeries::hourarray_inmarket_price},
                            Compared{"pp_el", &EngineSeries::hourarray_pp_el},
                            Compared{"pp2_el", &EngineSeries::hourarray_pp2_el},
                            Compared{"chp_el", &EngineSeries::hourarray_chp_el},
                            Compared{"hp_el", &EngineSeries::hourarray_hp_el},
                            Compared{"import", &EngineSeries::hourarray_import},
                            Compared{"export", &EngineSeries::hourarray_export}})
    EXPECT_LT(LargestRelativeDifference(c.*s.series, g.*s.series), 1e-9) << s.name;
  EXPECT_NEAR(c.stat_pp_el[16], g.stat_pp_el[16], 1e-9);
}

}  // namespace
}  // namespace zv
