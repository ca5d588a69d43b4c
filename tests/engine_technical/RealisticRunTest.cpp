// Whole technical runs of a realistic data set (the start-up defaults with much wind, heat pumps, CHP,
// thermal storages, an electricity storage, a rock bed and vehicle-to-grid): the regulation removes
// critical excess and never adds to it, every store stays within its bounds, the balance closes.
#include <gtest/gtest.h>

#include "engine/RunDriver.h"
#include "engine_technical/RealisticSystem.h"
#include "engine_technical/TechnicalFixture.h"
#include "support/HouseholdHeatBalance.h"

namespace zv {
namespace {

TEST(RealisticRun, StoragesNeverAddCriticalExcess) {
  auto without = test::MakeRealisticModel("000000000", false);
  auto with = test::MakeRealisticModel("000000000", true);
  RunSimulation(*without);
  RunSimulation(*with);
  const auto& a = without->engine;
  const auto& b = with->engine;
  ASSERT_GT(a.stat_KEOL[16], 1);  // TWh/year of critical excess without storages
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(b.hourarray_KEOL[h], a.hourarray_KEOL[h] + 1e-6) << h;
  EXPECT_LT(b.stat_KEOL[16], 0.7 * a.stat_KEOL[16]);
  EXPECT_GT(b.stat_pump_el[16], 0);
  EXPECT_GT(b.stat_turbine_el[16], 0);
  EXPECT_GT(b.stat_v2g_charge[16], 0);
  EXPECT_GT(b.stat_rock_in_el[16], 0);
}

// Content of every store within its bounds and following its flows in every hour.
TEST(RealisticRun, EveryStoreStaysWithinItsBounds) {
  auto m = test::MakeRealisticModel("000000000", true);
  RunSimulation(*m);
  const auto& in = m->input;
  const auto& e = m->engine;
  double pumped = e.PumpedStorageStart;
  double v2g = e.V2GStorageStart;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_pumped_storage[h], -1e-6) << h;
    ASSERT_LE(e.hourarray_pumped_storage[h], 1000 * in.input_storage_pump_cap + 1e-6) << h;
    ASSERT_NEAR(
        e.hourarray_pumped_storage[h] - pumped,
        e.hourarray_pump_el[h] * in.input_eff_pump_el - e.hourarray_turbine_el[h] / in.input_eff_turbine_el,
        1e-6)
        << h;
    pumped = e.hourarray_pumped_storage[h];
    ASSERT_GE(e.hourarray_v2g_storage[h], -1e-6) << h;
    ASSERT_LE(e.hourarray_v2g_storage[h], 1000 * in.input_V2G_Battery + 1e-6) << h;
    ASSERT_NEAR(e.hourarray_v2g_storage[h] - v2g,
                e.hourarray_v2g_charge[h] * in.input_V2G_Eff_Charge -
                    e.hourarray_v2g_discharge[h] / in.input_V2G_Eff_Inv - e.hourarray_transport_v2g[h],
                1e-6)
        << h;
    v2g = e.hourarray_v2g_storage[h];
    ASSERT_GE(e.hourarray_rock_storage[h], -1e-6) << h;
    ASSERT_LE(e.hourarray_rock_storage[h], 1000 * in.input_rock_store_cap + 1e-6) << h;
    ASSERT_GE(e.hourarray_storage2_heat[h], -1e-6) << h;
    ASSERT_LE(e.hourarray_storage2_heat[h], 1000 * in.input_storage_gr2_cap + 1e-6) << h;
    ASSERT_GE(e.hourarray_storage3_heat[h], -1e-6) << h;
    ASSERT_LE(e.hourarray_storage3_heat[h], 1000 * in.input_storage_gr3_cap + 1e-6) << h;
    ASSERT_GE(e.hourarray_pp_el[h], 0) << h;
    ASSERT_GE(e.hourarray_pp2_el[h], 0) << h;
    ASSERT_NEAR(e.hourarray_import[h] - e.hourarray_export[h], test::BalanceNeed(e, h), 1e-6) << h;
  }
  // The yearly change of the electricity storage is measured from its start content.
  EXPECT_NEAR(e.hourarray_pumped_storage[kHoursPerYear], e.PumpedStorageStart,
              0.01 * in.input_storage_pump_cap);
}

// Every set of critical-excess measures leaves no hour with more critical excess than before them, and
// the full set and the power-plant measure remove it (wind curtailment alone leaves the excess of other
// units).
TEST(RealisticRun, CriticalExcessFallsAfterRegulation) {
  struct Case {
    const char* code;
    bool removesAll;
  };
  const Case cases[] = {{"123456789", true}, {"7", true}, {"1", false}, {"2345", false}, {"91", false}};
  for (const Case& c : cases) {
    auto m = test::MakeRealisticModel(c.code, true);
    RunSimulation(*m);
    const auto& e = m->engine;
    const double before = test::SumOf(e.hourarray_KEOL_unregulated) / 1000000;
    ASSERT_GT(before, 1) << c.code;
    for (long h = 1; h <= kHoursPerYear; ++h)
      ASSERT_LE(e.hourarray_KEOL[h], e.hourarray_KEOL_unregulated[h] + 1e-6) << c.code << " " << h;
    EXPECT_LT(e.stat_KEOL[16], before) << c.code;
    if (c.removesAll) {
      EXPECT_NEAR(e.stat_KEOL[16], 0, 1e-9) << c.code;
    }
    for (long h = 1; h <= kHoursPerYear; ++h)
      ASSERT_NEAR(e.hourarray_import[h] - e.hourarray_export[h], test::BalanceNeed(e, h), 1e-6)
          << c.code << h;
  }
}

// Household units that cannot make heat make none in the technical run either: in a system with critical
// excess, which the regulated heat stores react to, the demand is met by unit, backup and solar heat with
// the change of the store in every hour, and unit heat always has its fuel or electricity.
TEST(RealisticRun, HouseholdUnitWithoutEfficiencyMakesNoHeatFromNothing) {
  for (const test::HouseholdUnitCase& c : test::kHouseholdUnitsWithoutEfficiency) {
    auto m = test::MakeRealisticModel("000000000", false);
    c.setUp(m->input);
    RunSimulation(*m);
    const auto& e = m->engine;
    ASSERT_GT(e.stat_KEOL[16], 0) << c.name;
    ASSERT_GT(AnnualSumTWh(e.*c.kind.demand), 8) << c.name;
    EXPECT_TRUE(test::HouseholdHeatBalances(e, c.kind, 1e-6)) << c.name;
  }
}

// A micro-CHP whose backup boiler has efficiency 0 cannot cover the hours its unit leaves, also where
// the regulated store evens out the heat: the run refuses, naming the unit and the key.
TEST(RealisticRun, MicroChpWithoutBackupBoilerRefusesTheRun) {
  for (const test::BackupBoilerCase& c : test::kMicroChpsWithoutBackupBoiler) {
    auto m = test::MakeRealisticModel("000000000", false);
    c.setUp(m->input);
    test::ExpectBackupBoilerRefusal(*m, c);
  }
}

// Backup boilers of efficiency 0 that no hour needs stop nothing: without micro-CHP heat, and with a
// micro-CHP that covers its whole peak demand.
TEST(RealisticRun, BackupBoilersOfEfficiency0RunWhereNoHourNeedsThem) {
  auto m = test::MakeRealisticModel("000000000", false);
  m->input.input_HH_ngasboiler_eff = 0;
  m->input.input_HH_bioboiler_eff = 0;
  ASSERT_NO_THROW(RunSimulation(*m));
  m->input.input_HH_NgasCHP_heat = 8.784;
  m->input.input_HH_NgasCHP_CapLimit = 1;
  ASSERT_NO_THROW(RunSimulation(*m));
  const auto& e = m->engine;
  EXPECT_GT(AnnualSumTWh(e.hourarray_hh_ngaschp_heat), 8);
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_ngaschp_boiler), 0);
  EXPECT_TRUE(test::HouseholdHeatBalances(e, test::kNgasChpSeries, 1e-6));
}

}  // namespace
}  // namespace zv
