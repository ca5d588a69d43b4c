// In-market price of the technical simulation, exchange payments and the district-heating balances.
#include <gtest/gtest.h>

#include "engine/accounts/AccountsSteps.h"
#include "engine/core/CoreSteps.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_accounts/AccountsFixture.h"

namespace zv {
namespace {

using test::Fill;
using test::RunStep;

// A year with a system price of 40 (60 in even hours), import in odd and export in even hours. The
// external price equals the system price and the price response is off, so the final price
// adjustment of the exchange leaves the system price as it is.
void SetExchangeYear(Model& m) {
  auto& e = m.engine;
  m.input.input_depend_fac = 0;
  Fill(e.hourarray_exmarket_price, [](long h) { return h % 2 == 0 ? 60.0 : 40.0; });
  Fill(e.hourarray_system_price, [](long h) { return h % 2 == 0 ? 60.0 : 40.0; });
  Fill(e.hourarray_import, e.stat_import, [](long h) { return h % 2 == 1 ? 100.0 + h % 7 : 0.0; });
  Fill(e.hourarray_export, e.stat_export, [](long h) { return h % 2 == 0 ? 50.0 + h % 5 : 0.0; });
  Fill(e.hourarray_EEOL, [](long h) { return h % 2 == 0 ? 30.0 : 0.0; });
  Fill(e.hourarray_fixed_exp_imp, [](long h) { return h % 3 == 0 ? -20.0 : 10.0; });
}

struct MarketModelCase {
  double model;
  double exportFlag, ceep, importFlag;
  double expected;  // in-market price of hour 1 (system price 40)
};

class InMarketPrice : public testing::TestWithParam<MarketModelCase> {};

TEST_P(InMarketPrice, FollowsTheMarketModel) {
  const auto c = GetParam();
  auto m = test::FreshModel();
  SetExchangeYear(*m);
  m->input.input_marketmodel = c.model;
  m->input.input_exp_pp_reg_fac = 25;
  m->input.input_import_bottleneck_addprice_factor = 7;
  m->input.input_depend_fac = 0;
  m->engine.hourarray_pp_export_flag[1] = c.exportFlag;
  m->engine.hourarray_KEOL_unregulated[1] = c.ceep;
  m->engine.hourarray_pp_import_flag[1] = c.importFlag;
  RunStep(*m, CalcExchangePricesAndPayments);
  EXPECT_EQ(m->engine.hourarray_inmarket_price[1], c.expected);
  EXPECT_EQ(m->engine.hourarray_inmarket_price[3], 40);  // unflagged hours keep the system price
}

INSTANTIATE_TEST_SUITE_P(Cases, InMarketPrice,
                         testing::Values(MarketModelCase{1, 1, 5, 1, 40},  // model 1 ignores every flag
                                         MarketModelCase{2, 1, 0, 0, 25},  // export hour: regulation price
                                         MarketModelCase{2, 1, 5, 0, 0},   // critical excess overrides it
                                         MarketModelCase{2, 0, 0, 1,
                                                         40},  // import limit only counts in model 3
                                         MarketModelCase{3, 1, 5, 1, 47},  // import limit overrides both
                                         MarketModelCase{3, 1, 0, 0, 25}));

TEST(ExchangePayments, AreHourlyAmountTimesPriceInMillions) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  m->input.input_marketmodel = 1;
  RunStep(*m, CalcExchangePricesAndPayments);

  double importSum = 0, exportSum = 0, bottleneckSum = 0, fixedSum = 0, importMWh = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double p = e.hourarray_inmarket_price[h];
    EXPECT_DOUBLE_EQ(e.hourarray_import_payment[h], p * e.hourarray_import[h] / 1e6);
    EXPECT_DOUBLE_EQ(e.hourarray_export_payment[h], p * e.hourarray_export[h] / 1e6);
    EXPECT_DOUBLE_EQ(e.hourarray_addexport_payment[h], p * e.hourarray_fixed_exp_imp[h] / 1e6);
    importSum += e.hourarray_import_payment[h];
    exportSum += e.hourarray_export_payment[h];
    bottleneckSum += e.hourarray_bottleneck_payment[h];
    fixedSum += e.hourarray_addexport_payment[h];
    importMWh += e.hourarray_import[h];
  }
  // Monthly sums; element 16 is the annual sum / 1e6 and element 13 the average price.
  EXPECT_NEAR(e.stat_import_payment[16], importSum / 1e6, 1e-15);
  EXPECT_NEAR(e.stat_export_payment[16], exportSum / 1e6, 1e-15);
  EXPECT_NEAR(e.stat_bottleneck_payment[16], bottleneckSum / 1e6, 1e-15);
  EXPECT_NEAR(e.stat_addexport_payment[16], fixedSum / 1e6, 1e-15);
  double january = 0;
  for (long h = 1; h <= 744; ++h) january += e.hourarray_import_payment[h];
  EXPECT_NEAR(e.stat_import_payment[1], january, 1e-12);
  EXPECT_NEAR(e.stat_import_payment[13], importSum * 1e6 / importMWh, 1e-9);  // every import hour at 40
  EXPECT_NEAR(e.stat_import_payment[13], 40, 1e-9);
  EXPECT_NEAR(e.stat_export_payment[13], 60, 1e-9);
}

TEST(ExchangePayments, BottleneckIncomeSplitsAtTheMeanOfSystemAndInMarketPrice) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  m->input.input_marketmodel = 3;
  m->input.input_import_bottleneck_addprice_factor = 10;
  e.hourarray_pp_import_flag[1] = 1;  // hour 1: import 101 MW at 40 + 10
  RunStep(*m, CalcExchangePricesAndPayments);
  // Import part: 101 x (50 - 45) / 1e6; no exportable excess in odd hours.
  EXPECT_NEAR(e.hourarray_bottleneck_payment[1], 101 * 5 / 1e6, 1e-15);
  // Hour 2: export 52 MW and exportable excess 30 MW at 60: 60 x 30 / 1e6 - 60 x 52 / 1e6.
  EXPECT_NEAR(e.hourarray_bottleneck_payment[2], (60.0 * 30 - 60.0 * 52) / 1e6, 1e-15);
}

TEST(ExchangePayments, NoImportGivesAverageImportPriceZero) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  Fill(e.hourarray_import, e.stat_import, [](long) { return 0.0; });
  e.stat_import_payment[13] = 99;
  RunStep(*m, CalcExchangePricesAndPayments);
  EXPECT_EQ(e.stat_import_payment[13], 0);
  EXPECT_NEAR(e.stat_export_payment[13], 60, 1e-9);
}

TEST(MarketExchangePayments, UseTheMarketPriceAndLeaveTheOtherPaymentsAlone) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  Fill(e.hourarray_inmarket_price, [](long h) { return 10.0 + h % 11; });
  e.hourarray_bottleneck_payment[5] = 3;
  e.stat_import_payment[13] = 77;
  RunStep(*m, CalcMarketExchangePayments);
  double importSum = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    EXPECT_DOUBLE_EQ(e.hourarray_import_payment[h],
                     e.hourarray_inmarket_price[h] * e.hourarray_import[h] / 1e6);
    EXPECT_DOUBLE_EQ(e.hourarray_export_payment[h],
                     e.hourarray_inmarket_price[h] * e.hourarray_export[h] / 1e6);
    importSum += e.hourarray_import_payment[h];
  }
  EXPECT_NEAR(e.stat_import_payment[16], importSum / 1e6, 1e-15);
  // The year's average prices come from these payments and the year's volumes.
  EXPECT_DOUBLE_EQ(e.stat_import_payment[13], e.stat_import_payment[16] / e.stat_import[16] * 1e6);
  EXPECT_DOUBLE_EQ(e.stat_export_payment[13], e.stat_export_payment[16] / e.stat_export[16] * 1e6);
  EXPECT_EQ(e.hourarray_bottleneck_payment[5], 3);
}

// Export exactly at the line: the balance's sum leaves a residue of one unit in the last place
// (1275.345 - (1600 + 1275.345) is -1600.0000000000002), which must not count as critical excess, so
// that the hour is settled as a power-plant export hour.
TEST(ExchangePayments, ExportAtTheLineIsNoCriticalExcess) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  const double line = 1600;  // MW
  m->input.input_max_imp_exp = line;
  m->input.input_marketmodel = 2;
  m->input.input_exp_pp_reg_fac = 9999;
  e.hourarray_el_net_demand[2] = 1275.345;
  e.hourarray_pp_el[2] = line + e.hourarray_el_net_demand[2];
  e.hourarray_el_net_demand[4] = 1000;
  e.hourarray_pp_el[4] = 2700;  // 100 MW beyond the line
  RunStep(*m, CalcExchangeFromNetDemand);
  ASSERT_GT(e.hourarray_export[2], line);
  EXPECT_EQ(e.hourarray_KEOL[2], 0);
  EXPECT_EQ(e.hourarray_EEOL[2], e.hourarray_export[2]);
  EXPECT_EQ(e.hourarray_KEOL[4], 100);
  RunStep(*m, MarkCeepHours);
  e.hourarray_pp_export_flag[2] = 1;
  e.hourarray_pp_export_flag[4] = 1;
  RunStep(*m, CalcExchangePricesAndPayments);
  EXPECT_EQ(e.hourarray_inmarket_price[2], 9999);
  EXPECT_EQ(e.hourarray_inmarket_price[4], 0);
}

// The system price's statistics record is filled in a technical run too: its monthly cells are reported.
TEST(ExchangePayments, TheSystemPriceHasItsMonthlyAverages) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  SetExchangeYear(*m);
  Fill(e.hourarray_exmarket_price, [](long h) { return h <= 744 ? 26.0 : 30.0; });
  RunStep(*m, CalcExchangePricesAndPayments);
  EXPECT_EQ(e.stat_system_price[1], 26);
  EXPECT_EQ(e.stat_system_price[2], 30);
  EXPECT_EQ(e.stat_system_price[14], 30);
  EXPECT_EQ(e.stat_system_price[15], 26);
}

TEST(HeatBalance, IsDemandMinusEveryProducerAndNotClipped) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  Fill(e.hourarray_dh_demand_gr2, [](long) { return 100.0; });
  Fill(e.hourarray_solar2_heat, [](long) { return 5.0; });
  Fill(e.hourarray_fixed_dh_supply_gr2, [](long) { return 10.0; });
  Fill(e.hourarray_chp2_heat, [](long h) { return h == 7 ? 120.0 : 40.0; });  // hour 7 overproduces
  Fill(e.hourarray_hp2_heat, [](long) { return 20.0; });
  Fill(e.hourarray_boiler2_heat, [](long) { return 10.0; });
  Fill(e.hourarray_eh2_heat, [](long) { return 4.0; });
  Fill(e.hourarray_elt2_heat, [](long) { return 1.0; });
  e.hourarray_dh_demand_gr3[3] = 50;
  e.hourarray_boiler3_heat[3] = 20;
  e.hourarray_elt3_heat[3] = 40;
  RunStep(*m, CalcHeatBalanceGr2);
  RunStep(*m, CalcHeatBalanceGr3);
  EXPECT_DOUBLE_EQ(e.hourarray_balance2_heat[1], 10);
  EXPECT_DOUBLE_EQ(e.hourarray_balance2_heat[7], -70);
  EXPECT_DOUBLE_EQ(e.stat_balance2_heat[15], -70);
  EXPECT_DOUBLE_EQ(e.hourarray_balance3_heat[3], -10);
  EXPECT_DOUBLE_EQ(e.stat_balance3_heat[15], -10);
}

}  // namespace
}  // namespace zv
