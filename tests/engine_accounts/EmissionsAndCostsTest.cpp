// CO2 emissions, renewable shares and the annual fuel, operation and exchange costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/core/CapacityRaises.h"
#include "engine_accounts/AccountsFixture.h"
#include "engine_accounts/FuelYear.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using test::Fill;
using test::RunStep;

// 1 TWh is 3.6e6 GJ, so TWh × kg/GJ gives 3.6e6 kg, which is 0.0036 Mt. For example, 10 TWh at 95
// kg/GJ is 3.42 Mt.
constexpr double k = 3.6 / 1000;  // TWh x kg/GJ in Mt

TEST(CO2Emissions, AreFuelTimesContentWithLpgAtItsOwnContent) {
  auto m = test::FreshModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_fuel_CO2[1] = 95;
  in.input_fuel_CO2[2] = 74;
  in.input_fuel_CO2[3] = 56.9;
  in.input_fuel_CO2[8] = 63;
  in.input_fuel_CO2[9] = 32.5;
  // The 1.5 TWh is taken out of column 3's 30 TWh and charged at input_fuel_CO2[8] (63) instead of
  // 56.9.
  in.input_fuel_Transport[12] = 1.5;  // LPG, booked with natural gas
  in.input_CO2_CCS = 0.8;
  // The step reads the aimed capture from engine state, not input_CO2_CCS. Column 8 then carries
  // it as −0.8 Mt.
  e.CcsCaptureAimed = 0.8;  // Mt/year, as the CCS electricity step leaves it
  in.input_RSC_Biomass = 0.5;
  for (int j = 1; j <= 9; ++j) {
    e.output_fuel_sum[j] = 10.0 * j;
    // The corrected sums (9 × j) feed only the corrected record.
    e.output_fuel_sum_corrected[j] = 9.0 * j;
  }
  // Column 4 comes from the waste plants' column-4 fuel less input_RSC_Biomass: 4.5 − 0.5 = 4 TWh.
  // It does not come from output_fuel_sum[4].
  e.output_fuel_waste[4] = 4.5;
  RunStep(*m, CalcCO2Emissions);
  const auto& co2 = e.output_CO2;
  EXPECT_DOUBLE_EQ(co2[1], 10 * 95 * k);
  EXPECT_DOUBLE_EQ(co2[2], 20 * 74 * k);
  EXPECT_DOUBLE_EQ(co2[3], (30 - 1.5) * 56.9 * k + 1.5 * 63 * k);
  EXPECT_DOUBLE_EQ(co2[4], (4.5 - 0.5) * 32.5 * k);
  // Fuel sums of 50, 60 and 70 TWh still give no CO2 in these columns.
  for (int j = 5; j <= 7; ++j) EXPECT_EQ(co2[j], 0);
  EXPECT_EQ(co2[8], -0.8);
  // The total includes the negative capture in column 8.
  EXPECT_DOUBLE_EQ(co2[9], co2[1] + co2[2] + co2[3] + co2[4] + co2[8]);
  const auto& corrected = e.output_CO2_korrigeret;
  EXPECT_DOUBLE_EQ(corrected[1], 9 * 95 * k);
  EXPECT_DOUBLE_EQ(corrected[3], (27 - 1.5) * 56.9 * k + 1.5 * 63 * k);
  // Column 4 does not use the corrected fuel sums, so it matches the uncorrected record.
  EXPECT_EQ(corrected[4], co2[4]);
  EXPECT_DOUBLE_EQ(corrected[9], corrected[1] + corrected[2] + corrected[3] + corrected[4] + corrected[8]);
}

// Carbon capture stores at most the CO2 the fuels give off (biomass none); its electricity follows what it
// captures, and a capture below the entered amount is warned. The CCS capacity bounds nothing: where the
// capture's electricity is above it, the run says the capacity it needs, as every raised capacity.
TEST(CO2Emissions, CaptureStaysWithinTheCO2GivenOffAndItsElectricityFollows) {
  // One full run per case. limited says whether the capture is cut to the CO2 given off and
  // warned. raise is the expected prefix of the capacity text, or nullptr when none may appear.
  struct Case {
    const char* what;
    const char* price;
    double entered;   // Mt/year
    double capacity;  // MW of CCS electricity
    bool limited;
    const char* raise;  // the capacity text, or none
  } cases[] = {
      {"within the CO2 given off", "No", 2, 1000, false, nullptr},
      {"beyond the CO2 given off, technical", "No", 20, 0, true, "CCS is too small. Must be app.: "},
      {"beyond the CO2 given off, market", "New", 20, 0, true, "CCS is too small. Must be app.: "},
      // 5 Mt x 0.37 TWh/Mt over the year: 211 MW.
      {"beyond the entered capacity", "No", 5, 100, false, "CCS is too small. Must be app.: 211 MW"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = c.price;
    in.input_CO2_CCS = c.entered;
    in.Input_CCS_Capacity = c.capacity;
    RunSimulation(*m);
    const auto& e = m->engine;
    const auto& co2 = e.output_CO2;
    // Columns 1 to 4 are the emitting fuels; column 8 holds minus the captured amount, so capture
    // is bounded by their sum.
    const double givenOff = co2[1] + co2[2] + co2[3] + co2[4];
    EXPECT_EQ(co2[8], -e.CcsCaptured) << c.what;
    EXPECT_LE(e.CcsCaptured, givenOff) << c.what;
    EXPECT_GE(co2[9], 0) << c.what;
    EXPECT_GE(e.output_CO2_korrigeret[9], 0) << c.what;
    // 5 Mt × 0.37 TWh/Mt = 1.85 TWh over 8784 hours averages 210.6 MW. That is the 211 MW the last
    // case expects when only 100 MW was entered.
    EXPECT_NEAR(AnnualSumTWh(e.hourarray_ccs_el), e.CcsCaptured * in.input_CCS_El_PerUnit, 1e-6) << c.what;
    EXPECT_EQ(e.WarnCcsCapture, c.limited) << c.what;
    EXPECT_EQ(e.WarningText.find("(10) CO2 capture limited to ") != std::string::npos, c.limited) << c.what;
    if (!c.limited) {
      EXPECT_EQ(e.CcsCaptured, c.entered) << c.what;
    } else {
      // The cut capture lands just below the CO2 given off, within 0.1 %.
      EXPECT_NEAR(e.CcsCaptured, givenOff, 1e-3 * givenOff) << c.what;  // the CO2 given off, but a hair
    }
    const std::vector<std::string> raises = CapacityRaiseTexts(*m);
    // Only the first text starting with "CCS " is checked.
    const auto said = std::find_if(raises.begin(), raises.end(),
                                   [](const std::string& t) { return t.starts_with("CCS "); });
    if (c.raise == nullptr) {
      EXPECT_TRUE(said == raises.end()) << c.what << ": " << (said == raises.end() ? "" : *said);
    } else {
      ASSERT_NE(said, raises.end()) << c.what;
      EXPECT_TRUE(said->starts_with(c.raise)) << c.what << ": " << *said;
    }
  }
}

// A fresh model has no fuel and no electricity use. The fuel share falls back to 0 % and the
// electricity share to 100 %.
TEST(ResShares, WithoutFuelOrElectricityUseTakeTheirFallbacks) {
  auto m = test::FreshModel();
  RunStep(*m, CalcResShares);
  EXPECT_EQ(m->engine.ResSharePercent, 0);
  EXPECT_EQ(m->engine.ResShareElecPercent, 100);
}

TEST(ResShares, CountRenewablesAndTheBiomassShareOfFuelledElectricity) {
  auto m = test::FreshModel();
  auto& e = m->engine;
  e.Output_fuel_res1[9] = 2;
  e.output_fuel_hydro[9] = 1;
  // The geothermal series also gets its statistics record, which the step may read instead of the
  // hours.
  Fill(e.hourarray_geothermal_el, e.stat_geothermal_el, [](long) { return 10.0; });
  Fill(e.hourarray_waste_el_gr2, [](long) { return 20.0; });
  Fill(e.hourarray_chp2_el, [](long) { return 100.0; });
  // One of the CHP's 4 TWh of fuel is in column 4, so a quarter of its 100 MW counts as renewable:
  // 100 × 8784 / 1e6 × 0.25 = 0.2196 TWh.
  e.output_fuel_chp2[4] = 1;
  e.output_fuel_chp2[9] = 4;
  Fill(e.hourarray_pp_el, [](long) { return 300.0; });  // the power plants burn no biomass
  e.output_fuel_pp[9] = 5;
  Fill(e.hourarray_eldemand, e.stat_eldemand, [](long) { return 1000.0; });
  Fill(e.hourarray_hp2_el, [](long) { return 10.0; });
  Fill(e.hourarray_hh_hp_el_result, [](long) { return 5.0; });
  Fill(e.hourarray_eh_heat, [](long) { return 2.0; });
  Fill(e.hourarray_hh_eb_el_result, [](long) { return 3.0; });
  e.output_fuel_sum[4] = 3;
  e.output_fuel_sum[5] = 5;
  e.output_fuel_sum[9] = 40;
  RunStep(*m, CalcResShares);
  // 20 matches fuel columns 4 and 5, (3 + 5) / 40.
  EXPECT_DOUBLE_EQ(e.ResSharePercent, 20);
  // 2 + 1 + 0.08784 + 0.17568 + 0.2196 = 3.48312 TWh.
  const double production = 2 + 1 + 10 * 8784 / 1e6 + 20 * 8784 / 1e6 + 100 * 8784 / 1e6 * 0.25;
  EXPECT_NEAR(e.ResProduction, production, 1e-12);
  // Hour 9 of the combined series: heat pumps 10 + 5 = 15 MW, electric heating 2 + 3 = 5 MW.
  EXPECT_DOUBLE_EQ(e.hourarray_hp_el[9], 15);
  EXPECT_DOUBLE_EQ(e.hourarray_eh_incl_household[9], 5);
  // (1000 + 15 + 5) × 8784 / 1e6 = 8.95968 TWh, giving a share of about 38.9 %.
  const double use = (1000 + 15 + 5) * 8784 / 1e6;
  EXPECT_NEAR(e.ResShareElecPercent, production / use * 100, 1e-9);
}

// The whole post-processing on one year: fuel balance, gas grid, emissions, costs and shares.
void RunAccounts(Model& m) {
  // Order matters: emissions and costs read output_fuel_sum, which the fuel balance fills.
  // CostCO2Emission prices output_CO2[9] and CostNgasExchange prices NgasExchangeNet, so both
  // costs come after the steps that fill them.
  RunStep(m, CalcFuelBalance);
  RunStep(m, CalcGasGridBalance);
  RunStep(m, CalcCO2Emissions);
  RunStep(m, CalcFuelCosts);
  RunStep(m, CalcResShares);
}

void SetPricesAndYear(Model& m) {
  test::SetFuelYear(m);
  auto& in = m.input;
  auto& e = m.engine;
  for (int j = 1; j <= 12; ++j) {
    // Price of fuel j is 2 + j. Coal (index 1) costs 3, the gas exchange uses index 3 (5) and
    // nuclear index 12 (14). Handling is 0.1, 0.2 and 0.3 per unit of j for central, decentral and
    // individual plants.
    in.input_fuel_price[j] = 2.0 + j;
    in.input_Handling_Cen[j] = 0.1 * j;
    in.input_Handling_Dec[j] = 0.2 * j;
    in.input_Handling_Indv[j] = 0.3 * j;
    in.input_Handling_Transp[j] = 0.15 * j;
    in.input_Handling_BioCon[j] = 0.05 * j;
    in.input_fuel_CO2[j] = 50 + j;
  }
  in.input_CO2_price = 25;
  in.input_VC_chp_dh = 3;
  in.input_VC_pp = 2;
  in.input_VC_electrolyser = 1.5;
  in.input_VC_boiler_dh = 1;
  Fill(e.hourarray_chp_el, e.stat_chp_el, [](long h) { return 300.0 + h % 7; });
  Fill(e.hourarray_pp_el, e.stat_pp_el, [](long h) { return 500.0 + h % 100; });
  // The electrolysers draw 2000 MW in 3 of every 12 hours and 30 MW otherwise. A peaked series
  // makes a wrong way of summing them show.
  Fill(e.hourarray_elt2_el, [](long h) { return h % 12 < 3 ? 2000.0 : 30.0; });
  Fill(e.hourarray_transport_h2_el, [](long) { return 25.0; });
  Fill(e.hourarray_eldemand, e.stat_eldemand, [](long h) { return 4000.0 + h % 24 * 50; });
  // Hours with h % 3 equal to 1, and likewise those equal to 0, number 8784 / 3 = 2928. Import is
  // paid in the first set and export in the second.
  Fill(e.hourarray_import_payment, e.stat_import_payment, [](long h) { return h % 3 == 1 ? 0.004 : 0.0; });
  Fill(e.hourarray_export_payment, e.stat_export_payment, [](long h) { return h % 3 == 0 ? 0.006 : 0.0; });
  // Bottleneck payments count as income and added-export payments as cost. So these positive and
  // negative hourly values flip sign in the costs.
  Fill(e.hourarray_bottleneck_payment, e.stat_bottleneck_payment, [](long) { return 0.0001; });
  Fill(e.hourarray_addexport_payment, e.stat_addexport_payment, [](long) { return -0.0002; });
  // Names of distribution files that ship with the program; the fresh model reads them from its
  // program folder.
  in.Filnavn_Transport_Ngas = "const.txt";
  in.Filnavn_Industry_Ngas = "Hour_electricity.txt";
}

TEST(FuelCosts, TotalsAreTheSumsOfTheirParts) {
  auto m = test::FreshModel();
  SetPricesAndYear(*m);
  RunAccounts(*m);
  const auto& e = m->engine;
  EXPECT_DOUBLE_EQ(e.CostFuelExNgasExchange, e.CostNuclear + e.CostCoal + e.CostFuelOil + e.CostGasoilDiesel +
                                                 e.CostPetrolJP + e.CostFoodIncome + e.CostGasHandling +
                                                 e.CostBiomass + e.CostWaste);
  EXPECT_DOUBLE_EQ(e.CostElectricityExchange,
                   e.CostImport + e.CostExport + e.CostBottleneck + e.CostFixedImpExp);
  EXPECT_DOUBLE_EQ(e.CostVariableTotal, e.CostFuelExNgasExchange + e.CostMarginalOperation +
                                            e.CostElectricityExchange + e.CostCO2Emission +
                                            e.CostNgasExchange);
  EXPECT_GT(e.CostCoal, 0);
  EXPECT_GT(e.CostBiomass, 0);
  // Exchange costs are the annual payments in millions; income counts negative.
  EXPECT_NEAR(e.CostImport, 0.004 * 2928, 1e-9);
  EXPECT_NEAR(e.CostExport, -0.006 * 2928, 1e-9);
  EXPECT_NEAR(e.CostBottleneck, -0.0001 * 8784, 1e-9);
  EXPECT_NEAR(e.CostFixedImpExp, 0.0002 * 8784, 1e-9);
  // Price × 3.6 turns TWh of fuel at a price per GJ into millions.
  EXPECT_DOUBLE_EQ(e.CostNuclear, e.output_fuel_sum[8] * 14 * 3.6);
  EXPECT_DOUBLE_EQ(e.CostNgasExchange, e.NgasExchangeNet * 5 * 3.6);
  EXPECT_DOUBLE_EQ(e.CostCO2Emission, e.output_CO2[9] * 25);
  // Variable operation: the electrolysers' electricity is summed hour by hour first.
  const double electrolysers = AnnualSumTWh(e.hourarray_elt2_el) + AnnualSumTWh(e.hourarray_transport_h2_el);
  EXPECT_NEAR(e.stat_elt_total_el[16], electrolysers, 1e-12);
  const double boilers = AnnualSumTWh(e.hourarray_boiler2_heat) + AnnualSumTWh(e.hourarray_boiler3_heat);
  // Variable costs per unit: boilers at 1, CHP electricity at 3, power plants at 2, electrolysers
  // at 1.5.
  EXPECT_NEAR(e.CostMarginalOperation,
              boilers * 1 + e.stat_chp_el[16] * 3 + e.stat_pp_el[16] * 2 + electrolysers * 1.5, 1e-9);
}

TEST(FuelCosts, CoalCostIsFuelPriceAndHandlingByPlantKind) {
  auto m = test::FreshModel();
  SetPricesAndYear(*m);
  RunAccounts(*m);
  const auto& e = m->engine;
  const double central =
      e.output_fuel_pp[1] + e.output_fuel_waste[1] + e.output_fuel_chp3[1] + e.output_fuel_boiler3[1];
  const double decentral =
      e.output_fuel_dhp[1] + e.output_fuel_chp2[1] + e.output_fuel_boiler2[1] + e.output_fuel_various[1];
  // Coal is priced at 3 per GJ plus handling by where it burns: central 0.1, decentral 0.2,
  // households 0.3.
  EXPECT_NEAR(e.CostCoal,
              e.output_fuel_sum[1] * 3 * 3.6 + 3.6 * 0.1 * central + 3.6 * 0.2 * decentral +
                  3.6 * 0.3 * e.output_fuel_household[1],
              1e-9);
}

TEST(ResShares, StayBetweenNothingAndEverythingInAFullYear) {
  auto m = test::FreshModel();
  SetPricesAndYear(*m);
  RunAccounts(*m);
  const auto& e = m->engine;
  // With every series filled the shares lie strictly between the fallbacks, so an unfilled input
  // would push one to 0 or 100.
  EXPECT_GT(e.ResSharePercent, 0);
  EXPECT_LT(e.ResSharePercent, 100);
  EXPECT_GT(e.ResShareElecPercent, 0);
  EXPECT_LT(e.ResShareElecPercent, 100);
}

// The start-up data set before any other step has run: every account step runs through without a
// division by zero, reads only distribution files that ship with the program, and balances.
TEST(Accounts, StartUpDataSetRunsCleanly) {
  auto m = MakeDefaultModel();
  // Payments and heat balances run first because the fuel balance and costs read the series they
  // fill; no RunSimulation precedes them.
  RunStep(*m, CalcExchangePricesAndPayments);
  RunStep(*m, CalcHeatBalanceGr2);
  RunStep(*m, CalcHeatBalanceGr3);
  RunAccounts(*m);
  RunStep(*m, ComputeInvestmentCosts);
  const auto& e = m->engine;
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(std::isfinite(e.output_fuel_sum[i])) << i;
  // Column 9 must stay the sum of columns 1 to 8 even on unsimulated data.
  EXPECT_NEAR(e.output_fuel_sum[9],
              e.output_fuel_sum[1] + e.output_fuel_sum[2] + e.output_fuel_sum[3] + e.output_fuel_sum[4] +
                  e.output_fuel_sum[5] + e.output_fuel_sum[6] + e.output_fuel_sum[7] + e.output_fuel_sum[8],
              1e-9);
  EXPECT_TRUE(std::isfinite(e.CostVariableTotal));
  EXPECT_GE(e.ResSharePercent, 0);
  EXPECT_LE(e.ResSharePercent, 100);
}

}  // namespace
}  // namespace zv
