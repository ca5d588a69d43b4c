// Hourly gas grid: unit gas demands, syngas placement, the gas storage and the import/export balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine_accounts/AccountsFixture.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

using test::Fill;
using test::RunStep;

// Gas units: boiler 2 and CHP3 burn gas only, power plant 1 half gas; household, biogas and the
// electrofuel gases vary over the day.
void SetGasYear(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  in.input_eff_boiler2_th = 0.9;
  in.input_eff_chp3_th = 0.5;
  in.input_eff_pp_el = 0.4;
  in.input_CAES_fuel_ratio = 1.5;
  e.output_fuel_boiler2[3] = 2;
  e.output_fuel_boiler2[9] = 2;
  e.output_fuel_chp3[3] = 3;
  e.output_fuel_chp3[9] = 3;
  e.output_fuel_pp1[1] = 1;
  e.output_fuel_pp1[3] = 1;
  e.output_fuel_pp1[9] = 2;
  Fill(e.hourarray_boiler2_heat, [](long h) { return h % 24 < 6 ? 90.0 : 0.0; });
  Fill(e.hourarray_chp3_heat, [](long h) { return 200.0 + 100 * std::sin(h * 0.26); });
  Fill(e.hourarray_pp_el, [](long h) { return h % 168 < 40 ? 400.0 : 40.0; });
  Fill(e.hourarray_turbine_el, [](long h) { return h % 24 == 18 ? 20.0 : 0.0; });
  Fill(e.hourarray_hh_ngasboiler_fuel, [](long h) { return 50.0 + h % 24; });
  Fill(e.hourarray_hh_ngaschp_fuel_a, [](long) { return 5.0; });
  Fill(e.hourarray_gasgrid_biogas, [](long) { return 120.0; });
  Fill(e.hourarray_synhydro_gasigas, [](long) { return 10.0; });
  Fill(e.hourarray_co2hydro_gridgas, [](long) { return 30.0; });
  Fill(e.hourarray_co2hydro_gridgas_shift, [](long h) { return h % 100 == 0 ? 50.0 : 0.0; });
  Fill(e.hourarray_gasgrid_synthesis_a, [](long) { return 3.0; });
  Fill(e.hourarray_gasgrid_synfuel, [](long) { return 1.0; });
  in.input_fuel_Transport[3] = 0.5;
  in.Filnavn_Transport_Ngas = "const.txt";
  in.input_fuel_CSHP[3] = 0.7;
  in.Filnavn_Industry_Ngas = "Hour_electricity.txt";
  e.GasiAveCap = 60;
  e.SyngasGridOutput = 0.4;
  in.Input_GasiCapInput = 150;
  in.Input_GasiUpgradeEff = 0.9;
}

// Provisional import before syngas, as the step defines it.
double ImportBeforeSyngas(const EngineState& e, long h) {
  return e.hourarray_gasgrid_demand_sum[h] - e.hourarray_gasgrid_biogas[h] - e.hourarray_synhydro_gasigas[h];
}

TEST(GasGrid, BalanceClosesEveryHourAndTheStoreStaysWithinItsCapacity) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  m->input.Input_GasNetStorage = 2;  // GWh
  RunStep(*m, CalcGasGridBalance);
  const auto& e = m->engine;
  bool discharged = false, charged = false;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double supplies = e.hourarray_gasgrid_biogas[h] + e.hourarray_gasgrid_syngas[h] +
                            e.hourarray_co2hydro_gridgas[h] + e.hourarray_co2hydro_gridgas_shift[h] +
                            e.hourarray_gasgrid_synthesis_a[h] + e.hourarray_gasgrid_synthesis_b[h] +
                            e.hourarray_gasgrid_synfuel[h];
    // Demand = supplies + storage discharge + import - export.
    ASSERT_NEAR(e.hourarray_gasgrid_demand_sum[h],
                supplies + e.hourarray_gasgrid_storage[h] + e.hourarray_gasgrid_import[h] -
                    e.hourarray_gasgrid_export[h],
                1e-9)
        << h;
    ASSERT_GE(e.hourarray_gasgrid_import[h], 0);
    ASSERT_GE(e.hourarray_gasgrid_export[h], 0);
    ASSERT_TRUE(e.hourarray_gasgrid_import[h] == 0 || e.hourarray_gasgrid_export[h] == 0);
    ASSERT_GE(e.hourarray_gasgrid_storage_content[h], 0) << h;
    ASSERT_LE(e.hourarray_gasgrid_storage_content[h], 2000) << h;
    if (h > 1) {
      ASSERT_NEAR(e.hourarray_gasgrid_storage_content[h] - e.hourarray_gasgrid_storage_content[h - 1],
                  -e.hourarray_gasgrid_storage[h], 1e-9);
    }
    discharged = discharged || e.hourarray_gasgrid_storage[h] > 0;
    charged = charged || e.hourarray_gasgrid_storage[h] < 0;
  }
  EXPECT_TRUE(discharged);
  EXPECT_TRUE(charged);
  EXPECT_NEAR(e.NgasExchangeNet,
              AnnualSumTWh(e.hourarray_gasgrid_import) - AnnualSumTWh(e.hourarray_gasgrid_export), 1e-12);
  // The demand sum is the sum of the groups it is made of.
  for (long h : {1L, 17L, 4000L})
    EXPECT_NEAR(e.hourarray_gasgrid_demand_sum[h],
                e.hourarray_gasgrid_boilers[h] + e.hourarray_gasgrid_chp[h] + e.hourarray_gasgrid_pp_caes[h] +
                    e.hourarray_gasgrid_individual[h] + e.hourarray_gasgrid_transport[h] +
                    e.hourarray_gasgrid_industry_various[h],
                1e-9);
}

TEST(GasGrid, UnitGasFollowsOutputEfficiencyAndGasShare) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  RunStep(*m, CalcGasGridBalance);
  const auto& e = m->engine;
  EXPECT_DOUBLE_EQ(e.hourarray_gasgrid_boilers[1], 90 / 0.9);
  EXPECT_DOUBLE_EQ(e.hourarray_gasgrid_chp[1], e.hourarray_chp3_heat[1] / 0.5);
  EXPECT_DOUBLE_EQ(e.hourarray_gasgrid_pp_caes[18], 400 / 0.4 * 0.5 + 20 * 1.5);
  EXPECT_DOUBLE_EQ(e.hourarray_gasgrid_individual[1], 51 + 5);
  EXPECT_NEAR(e.hourarray_gasgrid_transport[1], 0.5 * 1e6 / 8784, 1e-9);  // constant distribution
  EXPECT_NEAR(e.stat_gasgrid_industry_various[16], 0.7, 1e-12);
}

TEST(GasGrid, UnitsWithoutEfficiencyOrFuelAndTransportWithoutGasGiveNoGas) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  auto& in = m->input;
  in.input_eff_boiler2_th = 0;
  m->engine.output_fuel_chp3[9] = 0;
  in.input_fuel_Transport[3] = 0;
  in.Filnavn_Transport_Ngas = "no such file.txt";  // not read without gas
  in.input_fuel_CSHP[3] = 0.5;
  in.Filnavn_Industry_Ngas = "zero.txt";  // sums to 0: the factor is the amount itself
  RunStep(*m, CalcGasGridBalance);
  const auto& e = m->engine;
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_boilers), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_chp), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_transport), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_gasgrid_industry_various), 0);
}

TEST(GasGrid, MissingDistributionFileEndsTheStep) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  m->input.Filnavn_Transport_Ngas = "no such file.txt";
  EXPECT_THROW(CalcGasGridBalance(*m), FileNotFoundError);
}

TEST(GasGrid, SyngasIsFlatWhenThePlantHasNoSpareCapacity) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  m->input.Input_GasiCapInput = 60;  // not above the average
  RunStep(*m, CalcGasGridBalance);
  for (long h : {1L, 500L, 8784L}) EXPECT_DOUBLE_EQ(m->engine.hourarray_gasgrid_syngas[h], (60.0 - 10) * 0.9);
}

// The step-by-step level descent the placement stands for: coarse steps of a thousandth of the peak,
// one step back, then fine steps of a thousandth of that.
double LevelByDescent(const EngineState& e, double cap, double target) {
  double peak = ImportBeforeSyngas(e, 1);
  for (long h = 2; h <= kHoursPerYear; ++h) peak = std::max(peak, ImportBeforeSyngas(e, h));
  auto total = [&](double level) {
    double sum = 0;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double i = ImportBeforeSyngas(e, h);
      if (level < i) sum += std::min(i - level, cap);
    }
    return sum / 1e6;
  };
  double level = peak, step = peak / 1000, sum = 0;
  while (sum < target) sum = total(level -= step);
  level += step;
  step /= 1000;
  sum = 0;
  while (sum < target) sum = total(level -= step);
  return level;
}

TEST(GasGrid, SyngasGoesToTheHoursOfHighestImportAtTheLevelOfAStepwiseDescent) {
  for (double target : {0.05, 0.4, 1.2}) {
    auto m = test::FreshModel();
    SetGasYear(*m);
    m->engine.SyngasGridOutput = target;
    RunStep(*m, CalcGasGridBalance);
    const auto& e = m->engine;
    const double cap = m->input.Input_GasiCapInput;
    const double level = LevelByDescent(e, cap, target);
    const double syngas = AnnualSumTWh(e.hourarray_gasgrid_syngas);
    EXPECT_GE(syngas, target);
    EXPECT_LT(syngas - target, kHoursPerYear * (MaxOfHours(e.hourarray_gasgrid_demand_sum) / 1e6) / 1e6);
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double i = ImportBeforeSyngas(e, h);
      const double expected = level < i ? std::min(i - level, cap) : 0;
      ASSERT_NEAR(e.hourarray_gasgrid_syngas[h], expected, 1e-6) << target << " hour " << h;
    }
  }
}

TEST(GasGrid, NoSyngasTargetPlacesNoSyngas) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  m->engine.SyngasGridOutput = -0.1;  // a syngas shortage
  RunStep(*m, CalcGasGridBalance);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_gasgrid_syngas), 0);
  EXPECT_EQ(MinOfHours(m->engine.hourarray_gasgrid_syngas), 0);
}

TEST(GasGrid, UnreachableSyngasTargetIsReportedNotSearchedForever) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  // More syngas than the plant gives running at capacity in every hour (an upgrade efficiency above 1).
  m->engine.SyngasGridOutput = 150 * 8784 / 1e6 * 1.01;
  try {
    CalcGasGridBalance(*m);
    FAIL() << "no error";
  } catch (const ZorvaError& error) {
    EXPECT_NE(std::string(error.what()).find("Input_GasiCapInput"), std::string::npos) << error.what();
  }
}

TEST(GasGrid, TinyPeakImportWithALargePlantStillEnds) {
  auto m = test::FreshModel();
  SetGasYear(*m);
  auto& e = m->engine;
  m->input.input_fuel_Transport[3] = 0;
  m->input.input_fuel_CSHP[3] = 0;
  RunStep(*m, CalcGasGridBalance);  // the demand sums of the year
  // Biogas covers the demand but for a trace in one hour: a level search in steps of a thousandth of
  // the peak import would take about 10^12 sweeps to reach the plant's capacity.
  for (long h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_gasgrid_biogas[h] = e.hourarray_gasgrid_demand_sum[h] - e.hourarray_synhydro_gasigas[h] + 1;
  e.hourarray_gasgrid_biogas[77] -= 1.000001;  // a provisional import of 1e-6 MW in hour 77
  e.SyngasGridOutput = 1;
  m->input.Input_GasiCapInput = 1000;
  RunStep(*m, CalcGasGridBalance);
  EXPECT_GE(AnnualSumTWh(e.hourarray_gasgrid_syngas), 1);
  EXPECT_LT(AnnualSumTWh(e.hourarray_gasgrid_syngas), 1 + 1e-6);
}

// Whole runs of the start-up data set with the CHP plants' fuel half natural gas: the gas grid's CHP gas
// over the year is the natural gas of the fuel balance's CHP fuel, for plants of thermal efficiency 0
// (electricity only, whose fuel is counted from their electricity) as for plants that make heat. Before,
// the gas grid took a CHP plant's gas from its heat by its thermal efficiency: the market's CHP3 minimum
// of thermal efficiency 0 (2.64 TWh/year of electricity, 6.59 TWh/year of fuel, 3.29 of it gas in the
// fuel balance) burnt no gas in the gas grid. The technical regulation gives such plants nothing to make.
TEST(GasGrid, AWholeRunsChpGasIsTheNaturalGasOfTheFuelBalancesChpFuel) {
  for (const char* price : {"No", "New"}) {
    for (double effTh : {0.0, 0.5}) {
      SCOPED_TRACE(testing::Message() << price << ", thermal efficiency " << effTh);
      auto m = MakeDefaultModel();
      auto& in = m->input;
      in.Input_Button_Price = price;
      in.input_eff_chp2_th = effTh;
      in.input_eff_chp3_th = effTh;
      for (TFuelVector* mix : {&in.input_fuel_chp2, &in.input_fuel_chp3}) {
        (*mix)[1] = 1;  // coal
        (*mix)[3] = 1;  // natural gas
      }
      RunSimulation(*m);
      const auto& e = m->engine;
      const double gas = e.output_fuel_chp2[3] + e.output_fuel_chp3[3];  // TWh/year
      EXPECT_NEAR(AnnualSumTWh(e.hourarray_gasgrid_chp), gas, 1e-9 * gas);
      EXPECT_NEAR(gas, (e.output_fuel_chp2[9] + e.output_fuel_chp3[9]) / 2, 1e-9 * gas);
      if (std::string(price) == "New" || effTh != 0) {
        EXPECT_GT(gas, 1);  // the plants run
      }
    }
  }
}

}  // namespace
}  // namespace zv
