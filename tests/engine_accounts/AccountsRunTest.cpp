// The account steps inside whole runs of the start-up data set: the balances close and the annual
// figures stay in their ranges on what the other steps really produce.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// Checks the books of a finished run. Each fuel column 1 to 9 of output_fuel_sum must equal the
// sum of the 26 listed fuel vectors. Each hour's payments must be price times amount in millions.
// The variable cost total must equal its five parts.
void ExpectBalancedAccounts(const EngineState& e) {
  for (int i = 1; i <= 9; ++i) {
    double sum = 0;
    for (const TFuelVector* v :
         {&e.output_fuel_dhp,       &e.output_fuel_chp2,    &e.output_fuel_chp3,      &e.output_fuel_boiler2,
          &e.output_fuel_boiler3,   &e.output_fuel_pp,      &e.output_fuel_nuclear,   &e.output_fuel_hydro,
          &e.output_fuel_transport, &e.output_fuel_various, &e.output_fuel_biocon,    &e.output_fuel_efuel,
          &e.output_fuel_caes_elt,  &e.output_fuel_waste,   &e.output_fuel_household, &e.output_fuel_industry,
          &e.Output_fuel_res1,      &e.Output_fuel_res2,    &e.Output_fuel_res3,      &e.Output_fuel_res4,
          &e.Output_fuel_res5,      &e.Output_fuel_res6,    &e.Output_fuel_res7,      &e.output_fuel_misc2,
          &e.output_fuel_solar,     &e.output_fuel_caes})
      sum += (*v)[i];
    EXPECT_NEAR(e.output_fuel_sum[i], sum, 1e-9) << i;
    EXPECT_TRUE(std::isfinite(e.output_fuel_sum[i])) << i;
  }
  // For these six plant vectors, element 9 must be the total of elements 1 to 8. The other vectors
  // are not checked this way.
  for (const TFuelVector* v : {&e.output_fuel_chp2, &e.output_fuel_chp3, &e.output_fuel_boiler2,
                               &e.output_fuel_boiler3, &e.output_fuel_pp, &e.output_fuel_waste}) {
    double sum = 0;
    for (int j = 1; j <= 8; ++j) sum += (*v)[j];
    EXPECT_NEAR((*v)[9], sum, 1e-9);
  }
  // ASSERT rather than EXPECT: the first bad hour returns from the helper, so a systematic error
  // reports one hour, not 8784.
  for (long h = 1; h <= kHoursPerYear; ++h) {
    // Price 40 with 100 MW of import gives a payment of 40 × 100 / 1e6 = 0.004.
    ASSERT_NEAR(e.hourarray_import_payment[h], e.hourarray_inmarket_price[h] * e.hourarray_import[h] / 1e6,
                1e-12);
    ASSERT_NEAR(e.hourarray_export_payment[h], e.hourarray_inmarket_price[h] * e.hourarray_export[h] / 1e6,
                1e-12);
    ASSERT_NEAR(e.hourarray_gasgrid_supply_sum[h],
                e.hourarray_gasgrid_import[h] - e.hourarray_gasgrid_export[h], 1e-9);
    ASSERT_GE(e.hourarray_gasgrid_storage_content[h], 0);
  }
  EXPECT_GE(e.ResSharePercent, 0);
  EXPECT_LE(e.ResSharePercent, 100);
  EXPECT_GE(e.ResShareElecPercent, 0);
  EXPECT_TRUE(std::isfinite(e.CostVariableTotal));
  EXPECT_DOUBLE_EQ(e.CostVariableTotal, e.CostFuelExNgasExchange + e.CostMarginalOperation +
                                            e.CostElectricityExchange + e.CostCO2Emission +
                                            e.CostNgasExchange);
}

TEST(AccountsRun, TechnicalRunOfTheStartUpDataSetBalances) {
  auto m = MakeDefaultModel();
  RunSimulation(*m);
  ExpectBalancedAccounts(m->engine);
  // A run that books no fuel or no CO2 would leave these totals at 0.
  EXPECT_GT(m->engine.output_fuel_sum[9], 0);
  EXPECT_GT(m->engine.output_CO2[9], 0);
}

TEST(AccountsRun, MarketRunOfTheStartUpDataSetBalances) {
  auto m = MakeDefaultModel();
  // "New" selects the market-economic run; the balances must close there too.
  m->input.Input_Button_Price = "New";
  RunSimulation(*m);
  ExpectBalancedAccounts(m->engine);
}

TEST(AccountsRun, InvestmentCostsOfTheStartUpDataSetAfterARun) {
  auto m = MakeDefaultModel();
  // 2 TWh spread over 8784 hours averages about 227.7 MW. So 1.2 times the peak is above 1.2 ×
  // 227.7 = 273.2 MW unless the demand is flat.
  m->input.input_dh_ann_gr1 = 2;  // TWh/year
  RunSimulation(*m);
  // Called after the run because the sizing reads the hourly district-heating demand the run
  // filled.
  ComputeInvestmentCosts(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(std::isfinite(e.CostAnnualInvestment));
  EXPECT_EQ(e.FixedOMCosts[105], e.CostFixedOperation);
  // The group-1 boilers follow the district-heating peak.
  EXPECT_GT(e.InvestmentSize[56], 1.2 * 2e6 / kHoursPerYear);
  EXPECT_DOUBLE_EQ(e.InvestmentSize[56], 1.2 * MaxOfHours(e.hourarray_dh_demand_gr1));
}

}  // namespace
}  // namespace zv
