// Storage market tool: the eight strategies on a small daily price pattern with answers worked out by hand,
// the capacity limits, the store content rule and the bounded searches.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "binding/MainForm.h"
#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "engine/storage/MarketStorageSteps.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

// Price of each hour of every day: cheap at night, dear in the evening peak (money/MWh).
double DailyPrice(int hourOfDay) {
  if (hourOfDay <= 6) return 10;
  if (hourOfDay == 18 || hourOfDay == 19) return 100;
  return 30;
}
constexpr double kAveragePrice = (6 * 10 + 16 * 30 + 2 * 100) / 24.0;
constexpr double kDays = 366;

// The nine results of a year: compressor and turbine electricity (MWh), the compressor's cost and the
// turbine's income (money), and the start content, end content (MWh) and size (GWh) of the store.
struct Expected {
  double pumpPerYear, turbinePerYear, pumpCost, turbineIncome, start, end, size;
};

class CaesTool : public ::testing::Test {
 protected:
  void SetUp() override {
    m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    auto& in = m->input;
    in.input_cap_pump_el = 60;  // MW
    in.input_cap_turbine_el = 60;
    in.input_eff_pump_el = 0.8;
    in.input_eff_turbine_el = 0.5;
    in.input_storage_pump_cap = 100;  // GWh: never full
    in.input_VC_pump = 1;
    in.input_VC_turbine = 2;
    in.input_Tax_PumpCAES = 0.5;
    in.input_CAES_fuel_ratio = 0;
    in.CaesNgasPrice = 0;
    in.CaesMaxPrice = 100;
    in.Input_CAES_hour_time = 24;
    in.CaesHourPeriod = 24;
    for (int h = 1; h <= kHoursPerYear; ++h)
      m->engine.hourarray_exmarket_price[h] = DailyPrice((h - 1) % 24 + 1);
  }

  void Run(const std::string& strategy) {
    m->form.button("Strategy").Caption = strategy;
    RunCheckedStep("CalculateCaesTool", [&] { CalculateCaesTool(*m); });
  }

  double Pump(int day, int hourOfDay) const {
    return m->engine.hourarray_pump_el[(day - 1) * 24 + hourOfDay];
  }
  double Turbine(int day, int hourOfDay) const {
    return m->engine.hourarray_turbine_el[(day - 1) * 24 + hourOfDay];
  }

  void ExpectResults(const Expected& x) const {
    const auto& e = m->engine;
    const auto& in = m->input;
    const double tol = 1e-9;
    EXPECT_NEAR(e.CaesIncomeElectricity, x.turbineIncome / 1e6, tol);
    EXPECT_NEAR(e.CaesCostElectricity, x.pumpCost / 1e6, tol);
    EXPECT_NEAR(e.CaesCostCompressor, x.pumpPerYear / 1e6 * in.input_VC_pump, tol);
    EXPECT_NEAR(e.CaesExtraResult2, x.pumpPerYear / 1e6 * in.input_Tax_PumpCAES, tol);
    EXPECT_NEAR(e.CaesCostTurbine, x.turbinePerYear / 1e6 * in.input_VC_turbine, tol);
    EXPECT_NEAR(e.CaesCostNaturalGas, 0, tol);
    EXPECT_NEAR(e.CaesExtraResult1, kAveragePrice * (x.start - x.end) / 1e6, tol);
    EXPECT_NEAR(e.CaesExtraResult3, x.size, tol);
    EXPECT_NEAR(e.CaesNetIncome,
                e.CaesIncomeElectricity + e.CaesExtraResult1 - e.CaesCostElectricity - e.CaesCostCompressor -
                    e.CaesCostTurbine - e.CaesCostNaturalGas - e.CaesExtraResult2,
                tol);
  }

  // The content series after every strategy starts its smallest value at 0 and gives the store size.
  void ExpectContentRule() const {
    const auto& e = m->engine;
    // Rebuilt from minus its smallest content: 0 up to the rounding of a year of additions.
    EXPECT_NEAR(MinOfHours(e.hourarray_pumped_storage), 0, 1e-6);
    EXPECT_DOUBLE_EQ(e.CaesExtraResult3, MaxOfHours(e.hourarray_pumped_storage) / 1000);
  }

  std::unique_ptr<Model> m;
};

// Discharge at the two peak hours (60 MW), charge in the six night hours (60 MW): each day stores
// 6 x 60 x 0.8 = 288 MWh and takes 2 x 60 / 0.5 = 240 MWh, so the store gains 48 MWh a day. The content
// starts at -48 (the first hour's charge is the year's smallest content) and ends at 366 x 48 - 48.
const Expected kNightToPeak = {kDays * 6 * 60,
                               kDays * 2 * 60,
                               kDays * 6 * 60 * 10,
                               kDays * 2 * 60 * 100,
                               -48,
                               kDays * 48 - 48,
                               (365 * 48 + 288 - 48) / 1000.0};

TEST_F(CaesTool, Strategy1ChargesInTheCheapestHoursAndDischargesAtTheMaximumPrice) {
  Run("Strategy 1");
  for (int hour = 1; hour <= 24; ++hour) {
    EXPECT_EQ(Pump(100, hour), hour <= 6 ? 60 : 0) << hour;
    EXPECT_EQ(Turbine(100, hour), DailyPrice(hour) == 100 ? 60 : 0) << hour;
  }
  ExpectResults(kNightToPeak);
  ExpectContentRule();
}

TEST_F(CaesTool, Strategy1ClimbsTheThresholdWhenTheCheapHoursOnlyJustCoverTheNeed) {
  // 6 x 50 x 0.8 = 240 MWh a day equals the need: the first pass does not exceed it, so the search
  // climbs from the smallest price in thousandths of its first step until the 30-priced hours charge too.
  m->input.input_cap_pump_el = 50;
  Run("Strategy 1");
  for (int hour = 1; hour <= 24; ++hour) EXPECT_EQ(Pump(7, hour), DailyPrice(hour) <= 30 ? 50 : 0) << hour;
  EXPECT_NEAR(m->engine.CaesCostElectricity, kDays * 50 * (6 * 10 + 16 * 30) / 1e6, 1e-9);
  ExpectContentRule();
}

TEST_F(CaesTool, Strategy3KeepsTheOperationInsideTheStore) {
  // A 200 MWh store: the search's start content (all it charged) is cut to 200; from then on every day
  // charges 200 MWh (four hours of 60 MW and one of 10 MW) and discharges 60 + 40 MW.
  m->input.input_storage_pump_cap = 0.2;
  Run("Strategy 3");
  EXPECT_EQ(Pump(1, 1), 0);
  for (int hour = 1; hour <= 24; ++hour) {
    const double pump = hour <= 4 ? 60 : hour == 5 ? 10 : 0;
    EXPECT_NEAR(Pump(50, hour), pump, 1e-9) << hour;
    const double turbine = hour == 18 ? 60 : hour == 19 ? 40 : 0;
    EXPECT_NEAR(Turbine(50, hour), turbine, 1e-9) << hour;
  }
  ExpectResults({365 * 250, kDays * 100, 365 * 250 * 10, kDays * 100 * 100, 200, 0, 0.2});
  ExpectContentRule();
}

TEST_F(CaesTool, Strategy2FindsTheLowestMaximumPriceThatKeepsTheBestIncome) {
  // Discharging also at the 30-priced hours cannot be charged and loses money, so the best maximum price
  // is any price above 30 and the search ends just above it, with the operation of strategy 1.
  Run("Strategy 2");
  EXPECT_GT(m->input.CaesMaxPrice, 30);
  EXPECT_LT(m->input.CaesMaxPrice, 30.05);
  ExpectResults(kNightToPeak);
}

// Every hour's 24-hour average is the day's average price, so the band is the same in every hour:
// margin = ((1 - 0.4) x avg + C) / 1.4 with C = 1 + 0.5 + 0.4 x 2 = 2.3; the turbine sells only at 100 and
// the compressor buys only at 10 - the operation of strategy 1.
class CaesBandStrategies : public CaesTool, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaesBandStrategies, SellAboveAndBuyBelowTheBandAroundTheDailyAverage) {
  Run(GetParam());
  ExpectResults(kNightToPeak);
  ExpectContentRule();
  EXPECT_EQ(m->input.CaesStrategyNo, 1);  // Button27 reads "Yes"
}

INSTANTIATE_TEST_SUITE_P(Strategies, CaesBandStrategies,
                         ::testing::Values("Strategy 4", "Strategy 5", "Strategy 8"));

TEST_F(CaesTool, Strategy4CoversAShortageByPumpingOnlyWhenAllowedAndWithinTheCompressor) {
  // A store of 100 MWh cannot hold a peak's 240 MWh: from the full store the first peak hour runs 20 MWh
  // short and the second 120 MWh. With Button27 "No" the turbine is cut by the missing energy; with "Yes"
  // the compressor covers it in the same hour (the price 100 is above the limit C / (e - 1) = -3.83), but
  // only up to its 60 MW: the second hour's 150 MW would be beyond it, so the compressor covers 48 MWh
  // and the turbine gives up the other 72 MWh.
  m->input.input_storage_pump_cap = 0.1;
  m->form.button("Button27").Caption = "No";
  Run("Strategy 4");
  EXPECT_EQ(m->input.CaesStrategyNo, 0);
  EXPECT_NEAR(Turbine(10, 18), 60 - 20 * 0.5, 1e-9);
  EXPECT_NEAR(Turbine(10, 19), 0, 1e-9);
  EXPECT_EQ(Pump(10, 18), 0);
  EXPECT_EQ(Pump(10, 19), 0);

  m->form.button("Button27").Caption = "Yes";
  Run("Strategy 4");
  EXPECT_EQ(m->input.CaesStrategyNo, 1);
  EXPECT_EQ(Turbine(10, 18), 60);
  EXPECT_NEAR(Turbine(10, 19), 60 - 72 * 0.5, 1e-9);
  EXPECT_NEAR(Pump(10, 18), 20 / 0.8, 1e-9);
  EXPECT_EQ(Pump(10, 19), 60);
  EXPECT_LE(MaxOfHours(m->engine.hourarray_pump_el), 60);
  ExpectContentRule();
}

TEST_F(CaesTool, Strategy5WithAnOddPeriodAveragesOneHourLessThanItDividesBy) {
  // Period 5: m = 2 (2.5 rounds to even), so hours h-1 .. h+2 are summed and divided by 5. For hour 17
  // that is (30 + 30 + 100 + 100) / 5 = 52, a margin of (0.6 x 52 + 2.3) / 1.4 = 23.9 and a lower price of
  // 28.1: the compressor does not buy at 30. Divided by 4 (average 65, lower price 35.5) it would.
  m->input.Input_CAES_hour_time = 5;
  Run("Strategy 5");
  EXPECT_EQ(Pump(3, 17), 0);
  // (30 + 100 + 100 + 30) / 5 = 52: the upper price 75.9 sells at 100. Nothing was bought before (the
  // night's averages keep the lower price below 10), so the compressor covers the empty store in the same
  // hour: at its 60 MW it refills 48 MWh, which the turbine sells as 24 MW.
  EXPECT_EQ(Pump(3, 18), 60);
  EXPECT_NEAR(Turbine(3, 18), 24, 1e-9);
  ExpectContentRule();
}

TEST_F(CaesTool, AveragingPeriodsAboveAThousandHoursAreResetToADay) {
  m->input.Input_CAES_hour_time = 1000;
  m->input.CaesHourPeriod = 1001;
  Run("Strategy 8");
  EXPECT_EQ(m->input.Input_CAES_hour_time, 1000);
  EXPECT_EQ(m->input.CaesHourPeriod, 24);
  EXPECT_EQ(m->form.edit("CAES_hour_period").Text(), "24");

  m->input.Input_CAES_hour_time = 1001;
  Run("Strategy 4");
  EXPECT_EQ(m->input.Input_CAES_hour_time, 24);
  EXPECT_EQ(m->form.edit("CAES_hour_time").Text(), "24");
}

TEST_F(CaesTool, LongWindowsReadTheRepeatedYearAtBothEnds) {
  // Periods of 41 days reach far beyond the hours -100 .. 9000 at both ends; the year repeats, so with
  // daily prices every hour's window averages whole days and the operation is that of the 24-hour band.
  m->input.Input_CAES_hour_time = 41 * 24;
  m->input.CaesHourPeriod = 41 * 24;
  for (const char* strategy : {"Strategy 4", "Strategy 5", "Strategy 8"}) {
    SCOPED_TRACE(strategy);
    Run(strategy);
    ExpectResults(kNightToPeak);
  }
  m->input.Input_CAES_hour_time = -5000;  // strategy 8: the period starts 5000 hours after the hour
  Run("Strategy 8");
  ExpectResults(kNightToPeak);
}

TEST_F(CaesTool, AveragingPeriodBelowOneHourIsRefused) {
  m->input.Input_CAES_hour_time = 0.5;  // rounds to 0
  m->form.button("Strategy").Caption = "Strategy 4";
  EXPECT_THROW(CalculateCaesTool(*m), ZorvaError);
  m->form.button("Strategy").Caption = "Strategy 8";
  m->input.CaesHourPeriod = 0;
  EXPECT_THROW(CalculateCaesTool(*m), ZorvaError);
}

TEST_F(CaesTool, Strategy6MovesEnergyFromTheCheapestReachableHourToTheDearest) {
  // Three iterations: hour 18 of day 1 is served by hours 1, 2 and half of 3 (48 + 48 + 24 MWh stored).
  m->input.Input_CAES_hour_time = 2;
  Run("Strategy 6");
  const auto& e = m->engine;
  EXPECT_EQ(Pump(1, 1), 60);
  EXPECT_EQ(Pump(1, 2), 60);
  EXPECT_NEAR(Pump(1, 3), 30, 1e-9);
  EXPECT_NEAR(Turbine(1, 18), 60, 1e-9);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_pump_el), 150e-6, 1e-12);
  EXPECT_NEAR(AnnualSumTWh(e.hourarray_turbine_el), 60e-6, 1e-12);
  ExpectResults({150, 60, 150 * 10, 60 * 100, 0, 0, 0.12});
  ExpectContentRule();
  EXPECT_EQ(m->form.button("wait").Caption, "3");
  EXPECT_EQ(m->form.label("StaticText24").Caption, "    0.12");
}

TEST_F(CaesTool, Strategy7GivesExactlyTheResultsOfStrategy6) {
  m->input.Input_CAES_hour_time = 40;
  Run("Strategy 6");
  const auto pump = std::make_unique<THourlySeries>(m->engine.hourarray_pump_el);
  const auto turbine = std::make_unique<THourlySeries>(m->engine.hourarray_turbine_el);
  const double net = m->engine.CaesNetIncome;
  EXPECT_GT(net, 0);
  Run("Strategy 7");
  EXPECT_EQ(m->engine.hourarray_pump_el, *pump);
  EXPECT_EQ(m->engine.hourarray_turbine_el, *turbine);
  EXPECT_EQ(m->engine.CaesNetIncome, net);
}

TEST_F(CaesTool, Strategy6WithANegativeIterationCountReportsTheEmptyYear) {
  m->input.Input_CAES_hour_time = -1;
  Run("Strategy 6");
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_pump_el), 0);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_turbine_el), 0);
  ExpectResults({0, 0, 0, 0, 0, 0, 0});
}

TEST_F(CaesTool, Strategy6RunsAtMostAYearOfIterations) {
  m->input.Input_CAES_hour_time = 8785;
  m->form.button("Strategy").Caption = "Strategy 6";
  EXPECT_THROW(CalculateCaesTool(*m), ZorvaError);
}

TEST_F(CaesTool, ZeroEfficienciesAreRefusedWithAMessage) {
  m->input.input_eff_turbine_el = 0;
  m->form.button("Strategy").Caption = "Strategy 1";
  EXPECT_THROW(CalculateCaesTool(*m), ZorvaError);
  m->input.input_eff_turbine_el = 0.5;
  m->input.input_eff_pump_el = 0;
  m->form.button("Strategy").Caption = "Strategy 6";
  EXPECT_THROW(CalculateCaesTool(*m), ZorvaError);
}

TEST_F(CaesTool, ARoundTripOfExactlyOneHasAPriceLimitBelowEveryPrice) {
  // e = 1 leaves C / (e - 1) undefined; with a positive cost margin the limit is the one approached
  // from below (below every price), so a shortage is covered by pumping.
  m->input.input_eff_pump_el = 1;
  m->input.input_eff_turbine_el = 1;
  m->input.input_storage_pump_cap = 0.1;
  Run("Strategy 4");
  EXPECT_EQ(Turbine(10, 19), 60);
  EXPECT_GT(Pump(10, 19), 0);
}

TEST_F(CaesTool, SearchesEndOnAPriceSeriesWithoutSpreadAndWithoutCapacities) {
  m->engine.hourarray_exmarket_price.Fill(40);
  for (const char* strategy : {"Strategy 1", "Strategy 2", "Strategy 3"}) {
    SCOPED_TRACE(strategy);
    Run(strategy);
    EXPECT_EQ(MaxOfHours(m->engine.hourarray_pump_el), 0);
  }
  for (int h = 1; h <= kHoursPerYear; ++h)
    m->engine.hourarray_exmarket_price[h] = DailyPrice((h - 1) % 24 + 1);
  m->input.input_cap_pump_el = 0;
  m->input.input_cap_turbine_el = 0;
  Run("Strategy 2");
  EXPECT_EQ(m->engine.CaesNetIncome, 0);
}

TEST_F(CaesTool, AStrategyCaptionOfNoStrategyOnlyRefreshesTheLimitsAndStatistics) {
  m->engine.CaesNetIncome = 123;
  m->engine.hourarray_pump_el.Fill(7);
  Run("Strategy 9");
  EXPECT_EQ(m->engine.CaesNetIncome, 123);
  EXPECT_EQ(m->engine.stat_pump_el[13], 7);
  EXPECT_EQ(m->engine.hourarray_caes_pump_limit[5], 60);
}

TEST_F(CaesTool, ActiveLimitFilesCapEachHourAtTheCapacity) {
  test::TempFolder folder;
  auto write = [&](const std::string& name, double first, double rest) {
    std::ofstream file(folder.Path() / name);
    file << first << "\r\n";
    for (int h = 2; h <= kHoursPerYear; ++h) file << rest << "\r\n";
  };
  write("turbine.txt", 500, 20);
  write("pump.txt", 5, 100);
  m->distributions.SetFolder(folder.Path());
  m->input.CaesTurbineCapLimitFile = "turbine.txt";
  m->input.CaesPumpCapLimitFile = "pump.txt";
  m->form.button("Button26").Caption = "Active";
  Run("Strategy 1");
  const auto& e = m->engine;
  EXPECT_EQ(e.hourarray_caes_turbine_limit[1], 60);
  EXPECT_EQ(e.hourarray_caes_turbine_limit[2], 20);
  EXPECT_EQ(e.hourarray_caes_pump_limit[1], 5);
  EXPECT_EQ(e.hourarray_caes_pump_limit[2], 60);
  EXPECT_EQ(Turbine(1, 18), 20);

  m->form.button("Button26").Caption = "NonActive";
  Run("Strategy 1");
  EXPECT_EQ(e.hourarray_caes_turbine_limit[2], 60);

  m->form.button("Button26").Caption = "Active";
  m->input.CaesPumpCapLimitFile = "missing.txt";
  EXPECT_THROW(Run("Strategy 1"), FileNotFoundError);
}

TEST_F(CaesTool, RealPriceSeriesKeepsEveryStrategyWithinTheRules) {
  LoadDistributionFile(m->distributions, m->fmt, "Price_DKV_2003.txt", m->engine.hourarray_exmarket_price);
  m->input.input_storage_pump_cap = 2;
  m->form.button("Button27").Caption = "No";  // a shortage cuts the turbine, so no hour runs above its limit
  for (int s = 1; s <= 8; ++s) {
    const std::string strategy = "Strategy " + std::to_string(s);
    SCOPED_TRACE(strategy);
    m->input.Input_CAES_hour_time = 24;
    m->input.CaesMaxPrice = 150;
    Run(strategy);
    ExpectContentRule();
    for (int h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_GE(m->engine.hourarray_pump_el[h], -1e-9);
      ASSERT_LE(m->engine.hourarray_pump_el[h], 60 + 1e-9);
      ASSERT_GE(m->engine.hourarray_turbine_el[h], -1e-9);
      ASSERT_LE(m->engine.hourarray_turbine_el[h], 60 + 1e-9);
    }
    // The pairwise optimum only makes moves that pay.
    if (s == 6 || s == 7) {
      EXPECT_GT(m->engine.CaesNetIncome, 0);
    }
  }
}

}  // namespace
}  // namespace zv
