// Whole runs in the market-economic regulation on the start-up data set with the shipped profiles, as
// it stands and with a price response and every market unit of district heating and households.
#include <gtest/gtest.h>

#include <string_view>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "engine_market/MarketStartupSystem.h"
#include "support/DefaultModel.h"
#include "support/HouseholdHeatBalance.h"

namespace zv {
namespace {

using test::MakeMarketStartup;

constexpr double kTolerance = 1e-6;

void ExpectSameSeries(const THourlySeries& a, const THourlySeries& b, const char* name) {
  EXPECT_TRUE(a == b) << name;
}

class MarketRun : public ::testing::TestWithParam<bool> {};

TEST_P(MarketRun, HoldsItsBoundsAndASecondRunGivesTheSameResults) {
  auto m = MakeMarketStartup(GetParam());
  RunSimulation(*m);
  const auto& in = m->input;
  const auto& e = m->engine;
  const double heat2 = in.input_storage_gr2_cap * 1000;
  const double heat3 = in.input_storage_gr3_cap * 1000;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_pp_el[h], 0) << h;
    ASSERT_LE(e.hourarray_pp_el[h], in.input_cap_pp_el + kTolerance) << h;
    ASSERT_GE(e.hourarray_pp2_el[h], 0) << h;
    ASSERT_LE(e.hourarray_pp2_el[h], in.input_cap_pp2_el + kTolerance) << h;
    ASSERT_GE(e.hourarray_import[h], 0) << h;
    ASSERT_GE(e.hourarray_export[h], 0) << h;
    ASSERT_EQ(e.hourarray_import[h] * e.hourarray_export[h], 0) << h;
    ASSERT_GE(e.hourarray_KEOL[h], 0) << h;
    ASSERT_NEAR(e.hourarray_EEOL[h] + e.hourarray_KEOL[h], e.hourarray_export[h], kTolerance) << h;
    ASSERT_GE(e.hourarray_inmarket_price[h], 0) << h;
    ASSERT_GE(e.hourarray_storage3_heat[h], -kTolerance) << h;
    ASSERT_LE(e.hourarray_storage3_heat[h], heat3 + kTolerance) << h;
    ASSERT_GE(e.hourarray_storage2_heat[h], -kTolerance) << h;
    ASSERT_LE(e.hourarray_storage2_heat[h], heat2 + kTolerance) << h;
    ASSERT_GE(e.hourarray_rock_storage[h], -kTolerance) << h;
    ASSERT_LE(e.hourarray_rock_storage[h], in.input_rock_store_cap * 1000 + kTolerance) << h;
    ASSERT_GE(e.hourarray_boiler2_heat[h], -kTolerance) << h;
    ASSERT_GE(e.hourarray_boiler3_heat[h], -kTolerance) << h;
    ASSERT_GE(e.hourarray_hh_hp_storage[h], -kTolerance) << h;
    ASSERT_LE(e.hourarray_hh_hp_storage[h], e.HouseholdHpStorageCap + kTolerance) << h;
    ASSERT_LE(e.hourarray_hh_ngaschp_storage[h], e.HouseholdNgasChpStorageCap + kTolerance) << h;
    ASSERT_LE(e.hourarray_hh_biochp_storage[h], e.HouseholdBioChpStorageCap + kTolerance) << h;
  }

  auto again = MakeMarketStartup(GetParam());
  again->input.Input_Button_Price = "No";  // a technical run first leaves its own state behind
  RunSimulation(*again);
  again->input.Input_Button_Price = "New";
  RunSimulation(*again);
  const auto& f = again->engine;
  ExpectSameSeries(e.hourarray_pp_el, f.hourarray_pp_el, "pp_el");
  ExpectSameSeries(e.hourarray_pp2_el, f.hourarray_pp2_el, "pp2_el");
  ExpectSameSeries(e.hourarray_chp2_el, f.hourarray_chp2_el, "chp2_el");
  ExpectSameSeries(e.hourarray_chp3_el, f.hourarray_chp3_el, "chp3_el");
  ExpectSameSeries(e.hourarray_hp3_el, f.hourarray_hp3_el, "hp3_el");
  ExpectSameSeries(e.hourarray_eh2_heat, f.hourarray_eh2_heat, "eh2_heat");
  ExpectSameSeries(e.hourarray_storage3_heat, f.hourarray_storage3_heat, "storage3_heat");
  ExpectSameSeries(e.hourarray_hh_hp_heat, f.hourarray_hh_hp_heat, "hh_hp_heat");
  ExpectSameSeries(e.hourarray_hh_biochp_heat, f.hourarray_hh_biochp_heat, "hh_biochp_heat");
  ExpectSameSeries(e.hourarray_hh_h2_price, f.hourarray_hh_h2_price, "hh_h2_price");
  ExpectSameSeries(e.hourarray_system_price, f.hourarray_system_price, "system_price");
  ExpectSameSeries(e.hourarray_inmarket_price, f.hourarray_inmarket_price, "inmarket_price");
  ExpectSameSeries(e.hourarray_import, f.hourarray_import, "import");
  EXPECT_EQ(e.CaesNetIncome, f.CaesNetIncome);
  EXPECT_EQ(m->form.label("StaticText21").Caption, again->form.label("StaticText21").Caption);
  EXPECT_EQ(m->input.input_cap_chp3_el, again->input.input_cap_chp3_el);
}

// The year's average exchange prices are the final payments over the final volumes, after the steps that
// follow the market simulation (stabilisation, critical-excess measures) have changed the exchange.
TEST_P(MarketRun, TheAveragePricesAreThoseOfTheYearsFinalExchange) {
  auto m = MakeMarketStartup(GetParam());
  RunSimulation(*m);
  const auto& e = m->engine;
  ASSERT_NE(e.stat_import[16], 0);
  ASSERT_NE(e.stat_export[16], 0);
  EXPECT_DOUBLE_EQ(e.stat_import_payment[13], e.stat_import_payment[16] / e.stat_import[16] * 1e6);
  EXPECT_DOUBLE_EQ(e.stat_export_payment[13], e.stat_export_payment[16] / e.stat_export[16] * 1e6);
}

// A "Reg2" run makes its 25 passes, but the market branch has no iteration: once a pass repeats the one
// before it, the later passes keep its results instead of computing them again.
TEST_P(MarketRun, Reg2KeepsItsPassesWithoutComputingRepeatedOnes) {
  auto once = MakeMarketStartup(GetParam());
  RunSimulation(*once);
  auto reg2 = MakeMarketStartup(GetParam());
  reg2->input.ElectrofuelRegulation = "Reg2";
  RunSimulation(*reg2);
  EXPECT_EQ(reg2->engine.ElectrofuelPasses, 25);
  EXPECT_EQ(reg2->engine.MarketRepeatedPasses, 23);
  EXPECT_EQ(reg2->form.button("Button52").Caption, "Reg2");
  const auto& e = once->engine;
  const auto& f = reg2->engine;
  ExpectSameSeries(e.hourarray_pp_el, f.hourarray_pp_el, "pp_el");
  ExpectSameSeries(e.hourarray_chp3_el, f.hourarray_chp3_el, "chp3_el");
  ExpectSameSeries(e.hourarray_inmarket_price, f.hourarray_inmarket_price, "inmarket_price");
  ExpectSameSeries(e.hourarray_import, f.hourarray_import, "import");
  EXPECT_EQ(e.WarningText, f.WarningText);
}

// A group-2 heat pump entered with COP 1 stays a heat pump in the market: the market steps have no
// electric boilers made of heat pumps, so moving its capacity would take the unit out of the system.
TEST(MarketRunCopOne, HeatPumpOfCopOneKeepsRunning) {
  auto m = MakeMarketStartup(true);
  auto& in = m->input;
  in.input_eff_hp2_cop = 1;
  in.input_cap_hp2_el = 100;
  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_EQ(e.ElBoilerCapGr2, 0);
  EXPECT_EQ(e.InputsAtRunEnd.input_cap_hp2_el, 100);
  EXPECT_GT(AnnualSumTWh(e.hourarray_hp2_heat), 0);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_LE(e.hourarray_hp2_el[h], 100 + kTolerance) << h;
    ASSERT_NEAR(e.hourarray_hp2_heat[h], e.hourarray_hp2_el[h], kTolerance) << h;
  }
}

// The start-up CHP3 minimum makes 375 MW of heat, more than the summer group-3 demand. The CHP3 heat is
// the plants' whole heat (the heat of their electricity, which their fuel follows), and hour by hour the
// group's heat closes: demand less every producer equals what the store gave less the heat the group
// could not take. In the market that heat went into the store while it had room, so the group lets heat
// go only beside a full store (the store took 55 GWh/year less and let it go beside room, in 382 hours,
// before). The technical regulation books only the minimum's heat the group takes in the store, and
// shows the rest as a surplus.
TEST_P(MarketRun, Group3HeatClosesWithTheStoreAndTheMinimumsSurplus) {
  for (const char* regulation : {"New", "No"}) {
    auto m = MakeMarketStartup(GetParam());
    m->input.Input_Button_Price = regulation;
    const bool market = std::string_view(regulation) == "New";
    RunSimulation(*m);
    const auto& in = m->input;
    const auto& e = m->engine;
    const double size = in.input_storage_gr3_cap * 1000;  // MWh
    const double minimumHeat = in.input_eff_chp3_th * in.input_chpgr3_cap_minimum / in.input_eff_chp3_el;
    int surplusHours = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double before = e.hourarray_storage3_heat[h == 1 ? kHoursPerYear : h - 1];
      const double after = e.hourarray_storage3_heat[h];
      // MW the group could not take: beyond a full store in the market, not booked in the store in the
      // technical regulation.
      const double surplus =
          market ? before - after - e.hourarray_balance3_heat[h] : minimumHeat - e.hourarray_chp3_min_heat[h];
      if (surplus > kTolerance) ++surplusHours;
      if (market) {
        ASSERT_GE(surplus, -kTolerance) << "hour " << h;
        if (surplus > kTolerance) {
          ASSERT_NEAR(after, size, kTolerance) << "hour " << h;
        }
      } else {
        ASSERT_NEAR(e.hourarray_balance3_heat[h], before - after - surplus, kTolerance)
            << regulation << " hour " << h;
      }
      ASSERT_NEAR(e.hourarray_chp3_heat[h],
                  e.hourarray_chp3_el[h] * in.input_eff_chp3_th / in.input_eff_chp3_el, kTolerance)
          << regulation << " hour " << h;
    }
    EXPECT_GT(surplusHours, 0) << regulation;
  }
}

// Household units that cannot make heat (a micro-CHP of thermal efficiency 0, heat pumps of COP 0; the
// page accepts both) make none: in every hour the demand is met by unit, backup and solar heat with the
// change of the store, and unit heat always has its fuel or electricity.
TEST(MarketRunHouseholds, AUnitWithoutEfficiencyMakesNoHeatFromNothing) {
  for (const test::HouseholdUnitCase& c : test::kHouseholdUnitsWithoutEfficiency) {
    auto m = MakeDefaultModel();
    m->input.Input_Button_Price = "New";
    c.setUp(m->input);
    RunSimulation(*m);
    ASSERT_GT(AnnualSumTWh(m->engine.*c.kind.demand), 8) << c.name;
    EXPECT_TRUE(test::HouseholdHeatBalances(m->engine, c.kind, kTolerance)) << c.name;
  }
}

// A micro-CHP whose backup boiler has efficiency 0 cannot cover the hours its unit leaves: the run
// refuses, naming the unit and the key. Boilers of efficiency 0 without micro-CHP heat stop nothing.
TEST(MarketRunHouseholds, AMicroChpWithoutBackupBoilerRefusesTheRun) {
  for (const test::BackupBoilerCase& c : test::kMicroChpsWithoutBackupBoiler) {
    auto m = MakeDefaultModel();
    m->input.Input_Button_Price = "New";
    c.setUp(m->input);
    test::ExpectBackupBoilerRefusal(*m, c);
  }
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = "New";
  m->input.input_HH_ngasboiler_eff = 0;
  m->input.input_HH_bioboiler_eff = 0;
  EXPECT_NO_THROW(RunSimulation(*m));
}

INSTANTIATE_TEST_SUITE_P(StartupDataSet, MarketRun, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "WithEveryMarketUnit" : "AsItStands";
                         });

}  // namespace
}  // namespace zv
