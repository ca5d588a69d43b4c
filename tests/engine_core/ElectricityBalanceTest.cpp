// The electricity balance: hourly identities of exchange and excess, power-plant dispatch with its
// thresholds, stabilisation and PP/PP2 split, and the system price.
#include <gtest/gtest.h>

#include <cmath>

#include "CoreFixture.h"
#include "binding/MainForm.h"
#include "engine/RunDriver.h"

namespace zv {
namespace {

// The balance of hour h recomputed from the series, independently of the step.
double Balance(const EngineState& e, int h) {
  const double net =
      e.hourarray_eldemand[h] + e.hourarray_eldemand_cooling[h] + e.hourarray_fixed_exp_imp[h] +
      e.hourarray_wish_export[h] - e.hourarray_wish_import[h] + e.hourarray_flexible_el[h] -
      e.hourarray_RES1[h] - e.hourarray_RES2[h] - e.hourarray_RES3[h] - e.hourarray_RES4to7[h] -
      e.hourarray_csp_el[h] - e.hourarray_hh_net_el[h] + e.hourarray_hh_h2_el[h] +
      e.hourarray_transport_h2_el[h] + e.hourarray_co2hydro_el[h] + e.hourarray_nh3hydro_el[h] +
      e.hourarray_freshwater_pump_el[h] + e.hourarray_desal_plant_el[h] - e.hourarray_brine_net_el[h];
  return e.hourarray_hp_el[h] + net + e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h] +
         e.hourarray_pump_el[h] + e.hourarray_pump2_el[h] + e.hourarray_rock_in_el[h] +
         e.hourarray_hydro_pump[h] + e.hourarray_elt2_el[h] + e.hourarray_elt3_el[h] +
         e.hourarray_v2g_charge[h] - e.hourarray_v2g_discharge[h] - e.hourarray_cshp_el[h] -
         e.hourarray_chp_el[h] - e.hourarray_pp_el[h] - e.hourarray_pp2_el[h] - e.hourarray_hydro_el[h] -
         e.hourarray_nuclear_geo_el[h] - e.hourarray_turbine_el[h] - e.hourarray_turbine2_el[h];
}

void ExpectBalanceIdentities(const Model& m) {
  const auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double B = Balance(e, h);
    const double tolerance = 1e-9 * (1 + std::fabs(B));
    ASSERT_NEAR(e.hourarray_import[h] - e.hourarray_export[h], B, tolerance) << "hour " << h;
    ASSERT_EQ(e.hourarray_import[h] * e.hourarray_export[h], 0) << "hour " << h;
    ASSERT_GE(e.hourarray_import[h], 0);
    ASSERT_GE(e.hourarray_export[h], 0);
    const double flow = e.hourarray_export[h] + e.hourarray_wish_export[h] - e.hourarray_wish_import[h];
    // Export at the line leaves a residue of the sums in the last digits, which is no excess.
    const double over = std::max(0.0, flow - line);
    ASSERT_DOUBLE_EQ(e.hourarray_KEOL[h], over > kCriticalExcessResidue ? over : 0.0) << "hour " << h;
    ASSERT_DOUBLE_EQ(e.hourarray_EEOL[h], e.hourarray_export[h] - e.hourarray_KEOL[h]) << "hour " << h;
  }
}

TEST(ElectricityBalance, HourlyIdentitiesHoldAfterADefaultRun) {
  test::CoreFixture f;
  RunSimulation(f.m());
  ExpectBalanceIdentities(f.m());
  // Wished exchange is only a way of steering the technical regulation: a run ends without it.
  EXPECT_EQ(MaxOfHours(f.e().hourarray_wish_export), 0);
  EXPECT_EQ(MaxOfHours(f.e().hourarray_wish_import), 0);
  EXPECT_EQ(MinOfHours(f.e().hourarray_wish_import), 0);
  EXPECT_GT(AnnualSumTWh(f.e().hourarray_pp_el), 0);
  EXPECT_NEAR(f.e().stat_eldemand[16], 20, 1e-9);  // the default annual demand, TWh
}

TEST(ElectricityBalance, HourlyIdentitiesHoldWithWishedExchangeAboveTheLine) {
  test::CoreFixture f;
  f.in().input_max_imp_exp = 500;
  f.in().input_RES1_capacity = 8000;  // enough wind for export hours
  // Wishes of +-1500 MW and 0 in turns: raw values above the line, limited ones at it.
  f.WriteProfile("wish.txt", [](int h) { return h % 3 == 0 ? 1500.0 : h % 3 == 1 ? -1500.0 : 0.0; });
  f.in().Filnavn_WishImportExport = "wish.txt";
  RunSimulation(f.m());
  CalcWishedImportExport(f.m());
  EXPECT_EQ(f.e().hourarray_wish_export[3], 500);
  EXPECT_EQ(f.e().hourarray_wish_export_raw[3], 1500);
  EXPECT_EQ(f.e().hourarray_wish_import[1], 500);
  EXPECT_EQ(f.e().hourarray_wish_import_raw[1], 1500);
  EXPECT_EQ(f.e().hourarray_wish_import[2], 0);
  EXPECT_EQ(f.e().hourarray_wish_export[2], 0);
  CalcExchangeAndExcess(f.m());
  ExpectBalanceIdentities(f.m());
  EXPECT_GT(f.e().stat_KEOL[16], 0);
}

struct ExchangeCase {
  double demand, pp, wishExport, wishImport, line;
  double import, exportValue, keol, eeol;
};

TEST(ElectricityBalance, ExchangeAndExcessOfOneHour) {
  const ExchangeCase cases[] = {
      {0, 110, 60, 0, 100, 0, 50, 10, 40},    // export plus wished export beyond the line
      {100, 100, 0, 0, 100, 0, 0, 0, 0},      // balanced hour
      {150, 100, 0, 0, 100, 50, 0, 0, 0},     // import
      {0, 300, 0, 0, 100, 0, 300, 200, 100},  // export beyond the line
      {0, 100, 0, 80, 100, 0, 180, 0, 180},   // wished import frees the line
  };
  for (const auto& c : cases) {
    auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    auto& e = m->engine;
    m->input.input_max_imp_exp = c.line;
    e.hourarray_eldemand[1] = c.demand;
    e.hourarray_pp_el[1] = c.pp;
    e.hourarray_wish_export[1] = c.wishExport;
    e.hourarray_wish_import[1] = c.wishImport;
    CalcExchangeAndExcess(*m);
    EXPECT_DOUBLE_EQ(e.hourarray_import[1], c.import) << c.demand << "/" << c.pp;
    EXPECT_DOUBLE_EQ(e.hourarray_export[1], c.exportValue) << c.demand << "/" << c.pp;
    EXPECT_DOUBLE_EQ(e.hourarray_KEOL[1], c.keol) << c.demand << "/" << c.pp;
    EXPECT_DOUBLE_EQ(e.hourarray_EEOL[1], c.eeol) << c.demand << "/" << c.pp;
    EXPECT_FALSE(std::signbit(e.hourarray_export[1]));
  }
}

struct DispatchCase {
  const char* what;
  double price, demand, chp3;
  double importBelow, exportAbove, priceFactor, depend, stabilisation, minimum, line, capPP, capPP2;
  double pp, pp2, importFlag, exportFlag;
};

TEST(ElectricityBalance, DispatchOfOneHour) {
  const DispatchCase cases[] = {
      {"open thresholds", 30, 500, 0, 0, 9999, 100, 1, 0, 100, 1000, 4000, 0, 500, 0, 0, 0},
      {"minimum load", 30, 50, 0, 0, 9999, 100, 1, 0, 100, 1000, 4000, 0, 100, 0, 0, 0},
      {"full stabilisation", 30, 500, 0, 0, 9999, 100, 1, 1, 0, 1000, 4000, 0, 4000, 0, 0, 0},
      // Import until the price, raised by 0.1 per MW imported, reaches the threshold of 20.
      {"cheap import", 10, 500, 0, 20, 9999, 100, 1, 0, 0, 1000, 4000, 0, 400, 0, 0, 0},
      {"cheap import beyond the line", 10, 1500, 0, 20, 9999, 0, 0, 0, 0, 1000, 4000, 0, 500, 0, 1, 0},
      // Export until the price, lowered by 0.5 per MW exported, falls to the threshold of 40.
      {"dear export", 50, 500, 0, 0, 40, 100, 1, 0, 0, 1000, 4000, 0, 520, 0, 0, 0},
      {"dear export to the line", 50, 500, 0, 0, 40, 0, 0, 0, 0, 1000, 4000, 0, 1500, 0, 0, 1},
      {"surplus beyond the line", 50, -1500, 0, 0, 40, 0, 0, 0, 0, 1000, 4000, 0, 0, 0, 0, 0},
      {"PP2 takes the rest", 30, 140, 0, 0, 9999, 100, 1, 0, 0, 1000, 150, 50, 100, 40, 0, 0},
      {"PP2 at its capacity", 30, 200, 0, 0, 9999, 100, 1, 0, 0, 1000, 150, 50, 100, 50, 0, 0},
      {"CHP3 beside PP", 30, 140, 30, 0, 9999, 100, 1, 0, 0, 1000, 150, 50, 70, 50, 0, 0},
      // CHP3 alone above the PP capacity: PP stays at 0 instead of going negative.
      {"CHP3 above PP", 30, 20, 150, 0, 9999, 100, 1, 0, 0, 1000, 100, 0, 0, 0, 0, 0},
      // CHP3 above PP beside a PP2: PP2 makes what was asked, never the room below 0 beside it as well.
      {"CHP3 above PP, nothing asked", 30, 0, 150, 0, 9999, 100, 1, 0, 0, 1000, 150, 50, 0, 0, 0, 0},
      {"CHP3 above PP, PP2 makes the ask", 30, 30, 150, 0, 9999, 100, 1, 0, 0, 1000, 150, 50, 0, 30, 0, 0},
  };
  for (const auto& c : cases) {
    auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    auto& in = m->input;
    auto& e = m->engine;
    e.hourarray_exmarket_price[1] = c.price;
    e.hourarray_eldemand[1] = c.demand;
    e.hourarray_chp3_el[1] = c.chp3;
    in.input_imp_reg_fac = c.importBelow;
    in.input_exp_pp_reg_fac = c.exportAbove;
    in.input_import_bottleneck_addprice_factor = c.priceFactor;
    in.input_depend_fac = c.depend;
    in.input_stabilisation_share_min = c.stabilisation;
    in.input_pp_cap_minimum = c.minimum;
    in.input_max_imp_exp = c.line;
    in.input_cap_pp_el = c.capPP;
    in.input_cap_pp2_el = c.capPP2;
    DispatchPowerPlants(*m);
    EXPECT_NEAR(e.hourarray_pp_el[1], c.pp, 1e-9) << c.what;
    EXPECT_NEAR(e.hourarray_pp2_el[1], c.pp2, 1e-9) << c.what;
    EXPECT_EQ(e.hourarray_pp_import_flag[1], c.importFlag) << c.what;
    EXPECT_EQ(e.hourarray_pp_export_flag[1], c.exportFlag) << c.what;
  }
}

TEST(ElectricityBalance, StabilisationRaisesThePowerPlantsToTheRequiredShare) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 4000;
  in.input_exp_pp_reg_fac = 9999;
  in.input_stabilisation_share_min = 0.5;
  e.hourarray_eldemand[1] = 1000;
  e.hourarray_RES2[1] = 900;  // wind, not stabilising
  DispatchPowerPlants(*m);
  // Half of the production must be stabilising: PP = Pmin = 0.5 x 900 / 0.5.
  EXPECT_DOUBLE_EQ(e.hourarray_pp_el[1], 900);
}

TEST(ElectricityBalance, SystemPriceFollowsTheExchangeAndIsNeverNegative) {
  struct Case {
    double price, factor, depend, import, exportValue, expected;
  } cases[] = {
      {10, 100, 1, 50, 0, 15},   // import raises the price
      {10, 100, 1, 0, 2000, 0},  // a correction below 0 stops at 0
      {10, 0, 1, 50, 0, 10},     // no price response
      {0, 100, 1, 0, 500, 0},    // a price of 0 stays 0
      {-5, 0, 1, 0, 0, 0},       // negative external prices are floored
  };
  for (const auto& c : cases) {
    auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    m->input.input_import_bottleneck_addprice_factor = c.factor;
    m->input.input_depend_fac = c.depend;
    m->engine.hourarray_exmarket_price[1] = c.price;
    m->engine.hourarray_import[1] = c.import;
    m->engine.hourarray_export[1] = c.exportValue;
    AdjustPriceForExchange(*m);
    EXPECT_DOUBLE_EQ(m->engine.hourarray_system_price[1], c.expected) << c.price << " " << c.factor;
  }
}

TEST(ElectricityBalance, MarketPricesAreTheScaledPriceFile) {
  test::CoreFixture f;
  f.WriteProfile("prices.txt", [](int h) { return h <= 4392 ? 10.0 : 30.0; });
  f.in().Filnavn_prices = "prices.txt";
  f.in().input_nordpool_mult_fac = 2;
  f.in().input_nordpool_add_fac = 5;
  PrepareMarketPrices(f.m());
  EXPECT_EQ(f.e().hourarray_exmarket_price[1], 25);
  EXPECT_EQ(f.e().hourarray_exmarket_price[8784], 65);
  EXPECT_DOUBLE_EQ(f.e().average_price, 45);
  EXPECT_DOUBLE_EQ(f.e().stat_exmarket_price[13], 45);
}

}  // namespace
}  // namespace zv
