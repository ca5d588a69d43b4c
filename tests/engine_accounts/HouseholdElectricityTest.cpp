// The electricity of the heat-pump and electric-boiler houses in the results and their variable
// operation costs against the electricity the hourly balance counts, in every mode of their regulation.
#include <gtest/gtest.h>

#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

struct HouseholdMode {
  const char* name;
  const char* regulation;  // Input_Button_Price: "No" technical, "New" market
  double storeDays;        // the houses' heat stores
  const char* limits;      // Input_Button_IndvHPStorage
};

constexpr HouseholdMode kModes[] = {
    {"technical", "No", 0, "Not active"},
    {"technical with stores", "No", 1, "Not active"},
    {"technical with stores and their limits", "No", 1, "Active"},
    {"market", "New", 0, "Not active"},
    {"market with stores", "New", 1, "Not active"},
    {"market with stores and their limits", "New", 1, "Active"},
};

double AnnualTWh(const THourlySeries& series) {
  double sum = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) sum += series[h];
  return sum / 1e6;
}

// 3 TWh/year of heat-pump heat (COP 3) whose pumps cover 70 % of the peak, the rest by their electric
// top-up, and 1 TWh/year of electric-boiler heat; much wind, so that the stores have surplus to take.
// Every mode counts the top-up once, with the electric heating and at its cost: the heat pumps' own
// electricity is their heat over the COP, column 87 is the top-up, and the two sums with their costs hold
// exactly what the balance takes from the grid for these houses.
TEST(HouseholdElectricity, TopUpCountedOnceAsElectricHeatingInEveryMode) {
  for (const HouseholdMode& mode : kModes) {
    SCOPED_TRACE(mode.name);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = mode.regulation;
    in.input_HH_HP_heat = 3;  // TWh/year
    in.input_HH_HP_COP = 3;
    in.input_HH_HP_CapLimit = 0.7;
    in.input_HH_HP_storage = mode.storeDays;
    in.Input_Button_IndvHPStorage = mode.limits;
    in.input_HH_EB_heat = 1;  // TWh/year
    in.input_HH_EB_storage = mode.storeDays;
    in.input_RES1_capacity = 4000;  // MW
    in.input_VC_hp_indv = 20;       // money/MWh
    in.input_VC_eh_indv = 50;
    RunSimulation(*m);
    const auto& e = m->engine;

    THourlySeries taken;  // what the balance takes for the houses: their net use, no micro-CHP here
    THourlySeries pumps;  // the heat pumps' own electricity
    for (long h = 1; h <= kHoursPerYear; ++h) {
      taken[h] = -e.hourarray_hh_net_el[h];
      pumps[h] = e.hourarray_hh_hp_heat[h] / 3;
    }
    const double takenTWh = AnnualTWh(taken);
    const double pumpsTWh = AnnualTWh(pumps);
    const double topUpTWh = AnnualTWh(e.hourarray_hh_hp_eb_el_result);
    ASSERT_GT(topUpTWh, 0.01);

    EXPECT_NEAR(e.stat_hh_hp_el_result[16], pumpsTWh, 1e-9);
    EXPECT_NEAR(e.stat_hh_el_result_x[16], topUpTWh, 1e-9);  // column 87
    EXPECT_NEAR(e.stat_hh_eb_el_result[16], AnnualTWh(e.hourarray_hh_eb_el) + topUpTWh, 1e-9);
    EXPECT_NEAR(e.stat_hh_hp_el_result[16] + e.stat_hh_eb_el_result[16], takenTWh, 1e-9);

    // The households' share of the variable operation costs (millions): the same run's costs without it.
    const double withHouseholds = e.CostMarginalOperation;
    in.input_VC_hp_indv = 0;
    in.input_VC_eh_indv = 0;
    CalcFuelCosts(*m);
    EXPECT_NEAR(withHouseholds - e.CostMarginalOperation, 20 * pumpsTWh + 50 * (takenTWh - pumpsTWh), 1e-6);
  }
}

}  // namespace
}  // namespace zv
