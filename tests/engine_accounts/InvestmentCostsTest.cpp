// Investment and fixed operation costs: sizes, annuities, pools, totals and the inputs that cannot be
// costed.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "dataset/Errors.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "engine_accounts/AccountsFixture.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using test::RunStep;

const InvestmentCostRow& Row(int row) {
  const InvestmentCostRow* r = FindInvestmentCostRow(row);
  if (r == nullptr) throw std::logic_error("no such row");
  return *r;
}

// The start-up data set with no investment in any row, so that a test costs only what it sets.
std::unique_ptr<Model> ModelWithoutInvestments() {
  auto m = MakeDefaultModel();
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    m->input.*row.Investment = 0;
    m->input.*row.FixedShare = 0;
  }
  return m;
}

std::string ErrorOf(Model& m) {
  try {
    ComputeInvestmentCosts(m);
  } catch (const ZorvaError& error) {
    return error.what();
  }
  return "";
}

struct AnnuityCase {
  int lifetime;
  double interest;
  double annual;  // of 100 MW at 2 millions per MW
};

class AnnualInvestment : public testing::TestWithParam<AnnuityCase> {};

TEST_P(AnnualInvestment, IsTheInvestmentOverTheAnnuityFactor) {
  const auto c = GetParam();
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  in.input_cap_chp2_el = 100;
  in.input_Inv_CHP2 = 2;
  in.input_Period_CHP2 = c.lifetime;
  in.input_FOM_CHP2 = 3;
  in.input_Interest = c.interest;
  RunStep(*m, ComputeInvestmentCosts);
  const auto& e = m->engine;
  EXPECT_EQ(e.InvestmentSize[2], 100);
  EXPECT_NEAR(e.AnnualInvestment[2], c.annual, 1e-9);
  EXPECT_DOUBLE_EQ(e.FixedOMCosts[2], 6);
  EXPECT_NEAR(e.CostAnnualInvestment, c.annual, 1e-9);
  EXPECT_DOUBLE_EQ(e.CostFixedOperation, 6);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnnualInvestment,
                         testing::Values(AnnuityCase{0, 5, 200},  // all in one year
                                         AnnuityCase{20, 0, 10},  // spread evenly without interest
                                         AnnuityCase{20, 5, 200 * 0.05 / (1 - std::pow(1.05, -20))}));

// A negative lifetime is refused at every interest rate, also at 0 %, where the annuity factor of 1 would
// have put the whole investment into one year.
TEST(InvestmentCosts, NegativeLifetimeIsReportedAtEveryInterestRateAndLosesNothing) {
  for (const double interest : {3.0, 0.0, -50.0}) {
    SCOPED_TRACE(interest);
    auto m = ModelWithoutInvestments();
    auto& in = m->input;
    in.input_Interest = interest;
    in.input_cap_chp2_el = 100;
    in.input_Inv_CHP2 = 2;
    in.input_Period_CHP2 = 20;
    RunStep(*m, ComputeInvestmentCosts);
    const double before = m->engine.CostAnnualInvestment;
    in.input_Period_CHP2 = -5;
    EXPECT_EQ(ErrorOf(*m),
              "The lifetime of \"Small CHP units\" (input_Period_CHP2 = -5 years) gives no annual cost at "
              "the interest "
              "rate of the data set. Enter a lifetime of 0 or more years.");
    EXPECT_EQ(m->engine.CostAnnualInvestment, before);
    // A row with nothing invested costs nothing, whatever its lifetime.
    in.input_Inv_CHP2 = 0;
    RunStep(*m, ComputeInvestmentCosts);
    EXPECT_EQ(m->engine.AnnualInvestment[2], 0);
  }
}

TEST(InvestmentCosts, RenewablePoolsMatchTheTypeNameExactly) {
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  in.NameRES1 = "Wind";
  in.input_RES1_capacity = 1000;
  in.NameRES2 = "Wind";
  in.input_RES2_capacity = 500;
  in.NameRES3 = "wind";
  in.input_RES3_capacity = 70;
  in.NameRES4 = "Wind ";
  in.input_RES4_capacity = 30;
  in.NameRES5 = "CSP Solar Power";
  in.input_RES5_capacity = 40;
  in.NameRES6 = "Photo Voltaic";
  in.input_RES6_capacity = 300;
  in.NameRES7 = "Tidal";
  in.input_RES7_capacity = 20;
  in.Input_CSP_Power_cap = 60;
  RunStep(*m, ComputeInvestmentCosts);
  const auto& size = m->engine.InvestmentSize;
  EXPECT_EQ(size[10], 1500);
  EXPECT_EQ(size[11], 0);
  EXPECT_EQ(size[12], 300);
  EXPECT_EQ(size[47], 20);
  EXPECT_EQ(size[48], 100);
}

TEST(InvestmentCosts, TotalsAreTheSumsOfTheirRows) {
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  in.input_Interest = 4;
  // Give every row a size, an investment, a lifetime and a share of its own.
  int k = 0;
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    ++k;
    in.*row.Investment = 0.5 + k % 7;
    in.*row.Lifetime = 5 + k % 30;
    in.*row.FixedShare = 1 + k % 4;
  }
  in.input_cap_chp2_el = 200;
  in.input_solar_ann_gr1 = 1.5;
  in.input_Heatdemand_PerHouse = 15000;
  in.input_HH_HP_heat = 3;
  in.Input_SynPetrol = 0.4;
  in.Input_SynDiesel = 0.3;
  in.input_max_imp_exp = 2500;
  RunStep(*m, ComputeInvestmentCosts);
  const auto& e = m->engine;
  double annual = 0, fixed = 0;
  for (int slot = 1; slot <= 101; ++slot) {
    if (slot != 95 && slot != 96) annual += e.AnnualInvestment[slot];
    fixed += e.FixedOMCosts[slot];
  }
  EXPECT_NEAR(e.CostAnnualInvestment, annual, 1e-9);
  EXPECT_NEAR(e.CostFixedOperation, fixed, 1e-9);
  EXPECT_EQ(e.FixedOMCosts[105], e.CostFixedOperation);
  for (int slot = 102; slot <= 104; ++slot) EXPECT_EQ(e.FixedOMCosts[slot], 0);
  EXPECT_EQ(e.FixedOMCostsShown, e.FixedOMCosts);
  EXPECT_GT(e.AnnualInvestment[95], 0);  // petrol synthesis has an annual value of its own...
  EXPECT_GT(e.FixedOMCosts[95], 0);
  // ... but only its fixed cost counts in the totals.
  in.Input_SynPetrol = 0;
  in.Input_SynDiesel = 0;
  RunStep(*m, ComputeInvestmentCosts);
  EXPECT_EQ(m->engine.CostAnnualInvestment, annual);
  EXPECT_LT(m->engine.CostFixedOperation, fixed);
}

TEST(InvestmentCosts, AdditionalInvestmentIsTheWholeInvestment) {
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  in.input_Interest = 7;
  in.input_Inv_Various12 = 100;
  in.input_Period_Various12 = 0;
  in.input_FOM_Various12 = 2;
  RunStep(*m, ComputeInvestmentCosts);
  EXPECT_EQ(m->engine.CostAnnualInvestment, 100);
  EXPECT_EQ(m->engine.CostFixedOperation, 2);
}

TEST(InvestmentCosts, SizesFollowTheirRules) {
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 1000;
  in.input_cap_pp2_el = 200;
  in.input_cap_chp3_el = 1500;  // above both power plants: a negative size, not clamped
  in.input_Inv_PP = 1;
  in.input_Heatdemand_PerHouse = 20000;
  in.input_HH_EB_heat = 0.5;
  in.Input_CO2HydroSynGridGas = 0.8784;
  in.Input_CO2HydroLiqFuel = 0.4392;
  in.Input_CO2HydroMaxCapacity = 300;
  e.CO2HydroAveCapacity = 100;
  in.Input_GasiCapInput = 40;
  e.GasiAveCap = 55;
  e.NH3AveCap = 14.6;
  in.Input_N2NH3Eff = 0.146;
  e.hourarray_dh_demand_gr1[4000] = 1;
  RunStep(*m, ComputeInvestmentCosts);
  const auto& size = e.InvestmentSize;
  EXPECT_EQ(size[9], -300);
  EXPECT_LT(e.AnnualInvestment[9], 0);
  EXPECT_DOUBLE_EQ(size[28], 0.5 / 20000 * 1e6);
  EXPECT_DOUBLE_EQ(size[50], 100 * 3.0);  // 0.8784 TWh/year is 100 MW, raised by 300/100
  EXPECT_DOUBLE_EQ(size[90], 50 * 3.0);
  EXPECT_DOUBLE_EQ(size[49], 300 * 8784 / 1e6);
  EXPECT_EQ(size[43], 55);
  EXPECT_DOUBLE_EQ(size[101], 100);
  // The ammonia plant is sized by its average N2 flow alone: an entered N2 capacity above it sizes
  // nothing (the run warns where the flow is above the entered capacity).
  in.Input_NH3MaxCap = 29.2;  // t N2/hour
  RunStep(*m, ComputeInvestmentCosts);
  EXPECT_DOUBLE_EQ(size[101], 100);
  in.Input_NH3MaxCap = 0;
  RunStep(*m, ComputeInvestmentCosts);
  // The group-1 boilers are sized on the district-heating demand the routine rebuilds itself.
  EXPECT_DOUBLE_EQ(size[56], 1.2 * MaxOfHours(e.hourarray_dh_demand_gr1));

  e.CO2HydroAveCapacity = 0;  // no CO2 capacity: the plain average, no division
  RunStep(*m, ComputeInvestmentCosts);
  EXPECT_DOUBLE_EQ(e.InvestmentSize[50], 100);
}

TEST(InvestmentCosts, ZeroDivisorsOfSizesAreReportedByTheirInput) {
  auto m = ModelWithoutInvestments();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_Heatdemand_PerHouse = 0;
  in.Input_N2NH3Eff = 0;
  in.input_HH_H2CHP_heat = 0;
  in.input_HH_NgasCHP_heat = 0;
  in.input_HH_BioCHP_heat = 0;
  in.input_HH_HP_heat = 0;
  in.input_HH_EB_heat = 0;
  e.NH3AveCap = 0;
  RunStep(*m, ComputeInvestmentCosts);  // nothing to count: no error
  EXPECT_EQ(e.InvestmentSize[25], 0);
  EXPECT_EQ(e.InvestmentSize[101], 0);

  in.input_HH_HP_heat = 2;
  std::string message = ErrorOf(*m);
  EXPECT_NE(message.find("input_Heatdemand_PerHouse"), std::string::npos) << message;
  in.input_HH_HP_heat = 0;
  e.NH3AveCap = 10;
  message = ErrorOf(*m);
  EXPECT_NE(message.find("Input_N2NH3Eff"), std::string::npos) << message;
}

TEST(InvestmentCosts, RowTableNamesTheCostPageValues) {
  EXPECT_STREQ(Row(43).SizeName, "Size43");
  EXPECT_STREQ(Row(43).AnnualName, "Ann43");
  EXPECT_EQ(Row(29).Slot, 32);  // individual solar thermal stands in slot 32
  EXPECT_EQ(Row(30).Slot, 29);
  EXPECT_FALSE(Row(30).HasSize);
  EXPECT_STREQ(Row(71).SizeName, "");  // the interconnection capacity is its own size
  EXPECT_EQ(FindInvestmentCostRow(0), nullptr);
  EXPECT_STREQ(kInvestmentCostRows[100].AnnualName, "Annual_NH3");
  EXPECT_STREQ(kInvestmentCostRows[99].LifetimeKey, "Input_Period_N2_air");
}

TEST(InvestmentCosts, DefaultDataSetIsCostedTheSameTwice) {
  auto m = MakeDefaultModel();
  RunStep(*m, ComputeInvestmentCosts);
  const auto first = m->engine.FixedOMCosts;
  const auto firstAnnual = m->engine.AnnualInvestment;
  const double total = m->engine.CostAnnualInvestment;
  RunStep(*m, ComputeInvestmentCosts);
  EXPECT_EQ(m->engine.FixedOMCosts, first);
  EXPECT_EQ(m->engine.AnnualInvestment, firstAnnual);
  EXPECT_EQ(m->engine.CostAnnualInvestment, total);
}

}  // namespace
}  // namespace zv
