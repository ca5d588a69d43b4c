// Market dispatch of electricity storages 1 and 2: the band around the moving average, the store's bounds,
// the shortage rule, the switched-off storage and the averaging period.
#include <gtest/gtest.h>

#include <string>

#include "MarketStorageFixture.h"
#include "dataset/Errors.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageOperation.h"

namespace zv {
namespace {

double NightDayPeak(int hour) {
  if (hour <= 6) return 10;
  if (hour == 18 || hour == 19) return 100;
  return 30;
}

class MarketElectricityStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    ZV_REQUIRE_MARKET_PRICE();
    m = test::MarketModel(NightDayPeak);
    auto& in = m->input;
    in.input_cap_pump_el = 60;
    in.input_cap_turbine_el = 60;
    in.input_storage_pump_cap = 1;  // GWh
    in.input_eff_pump_el = 0.8;
    in.input_eff_turbine_el = 0.9;
    in.input_VC_pump = 1;
    in.input_VC_turbine = 2;
    in.input_Tax_PumpCAES = 0.5;
    in.input_CAES_fuel_ratio = 0;
    in.Input_CAES_hour_time = 24;
    in.input_cap_pump_el2 = 60;
    in.input_cap_turbine_el2 = 60;
    in.input_storage_pump_cap2 = 1;
    in.input_eff_pump_el2 = 0.8;
    in.input_eff_turbine_el2 = 0.9;
  }

  void Storage1() {
    test::RunStep("DispatchElectricityStorage1", [&] { DispatchElectricityStorage1(*m); });
  }
  void Storage2() {
    test::RunStep("DispatchElectricityStorage2", [&] { DispatchElectricityStorage2(*m); });
  }
  double At(const THourlySeries& s, int day, int hourOfDay) const { return s[(day - 1) * 24 + hourOfDay]; }

  std::unique_ptr<Model> m;
};

TEST_F(MarketElectricityStorage, WithoutPriceResponseBuysBelowAndSellsAboveTheBand) {
  // Every 24-hour average is the day's average 30.83; e = 0.72, K = 1 + 0.5 + 0.72 x 2 = 2.94, so the band is
  // 30.83 -+ 6.73: the pump buys at 10 and the turbine sells at 100. A full store takes 2 x 60 / 0.9 =
  // 133.3 MWh each evening and the night refills it: 60, 60, then 46.7 MW until it is full.
  Storage1();
  const auto& e = m->engine;
  for (int hour = 1; hour <= 24; ++hour) {
    const double turbine = hour == 18 || hour == 19 ? 60 : 0;
    EXPECT_NEAR(At(e.hourarray_turbine_el, 100, hour), turbine, 1e-9) << hour;
    const double pump = hour <= 2 ? 60 : hour == 3 ? 60 - (3 * 48 - 400.0 / 3) / 0.8 : 0;
    EXPECT_NEAR(At(e.hourarray_pump_el, 100, hour), pump, 1e-9) << hour;
  }
  EXPECT_NEAR(e.CaesExtraResult3, 400.0 / 3 / 1000, 1e-9);       // the store swings by one evening's sale
  EXPECT_NEAR(e.CaesExtraResult1, 0, 1e-9);                      // and ends the year where it started
  EXPECT_NEAR(MinOfHours(e.hourarray_pumped_storage), 0, 1e-6);  // up to the rounding of the rebuild
  // The start content recorded for the report leads into hour 1, and the closed cycle ends on it.
  EXPECT_NEAR(e.hourarray_pumped_storage[1],
              e.PumpedStorageStart + e.hourarray_pump_el[1] * 0.8 - e.hourarray_turbine_el[1] / 0.9, 1e-6);
  EXPECT_NEAR(e.hourarray_pumped_storage[kHoursPerYear], e.PumpedStorageStart, 1e-6);
}

// Night 20, evening peak 80, else 40: a day's average of 38.33.
double ElasticDay(int hour) {
  if (hour <= 6) return 20;
  if (hour == 18 || hour == 19) return 80;
  return 40;
}

TEST_F(MarketElectricityStorage, WithPriceResponseItSellsDownToItsUpperPriceAndBuysUpToItsLowerPrice) {
  // With a price of 1 % of the external price per MW of need (and no other need), the band 38.33 -+ 7.95
  // (margin (0.28 x 38.33 + 2.94) / 1.72) gives a sale of (80 - 46.28) / 0.8 = 42.1 MW at the peak and a
  // purchase of (30.38 - 20) / 0.2 = 51.9 MW at night, both below the capacities. The storage must answer the
  // price its own operation leaves, in both of its passes over the year, not undo in the second what it
  // did in the first.
  auto& e = m->engine;
  for (int h = 1; h <= kHoursPerYear; ++h) e.hourarray_exmarket_price[h] = ElasticDay((h - 1) % 24 + 1);
  test::PriceResponse(*m, 0.01);
  Storage1();
  const double average = (6 * 20 + 2 * 80 + 16 * 40) / 24.0;
  const double margin = (0.28 * average + 2.94) / 1.72;
  const int peak = 99 * 24 + 18;  // day 100
  const int night = 99 * 24 + 1;
  EXPECT_NEAR(e.hourarray_turbine_el[peak], (80 - (average + margin)) / 0.8, 1e-9);
  EXPECT_NEAR(e.hourarray_pump_el[night], (average - margin - 20) / 0.2, 1e-9);
  // The price each hour is left with is the edge of the band.
  CalcHourPrice(*m, peak);
  EXPECT_NEAR(e.MarketHourPrice, average + margin, 1e-9);
  CalcHourPrice(*m, night);
  EXPECT_NEAR(e.MarketHourPrice, average - margin, 1e-9);
  EXPECT_GT(AnnualSumTWh(e.hourarray_turbine_el), 0.02);
}

TEST_F(MarketElectricityStorage, StoreStaysWithinItsSizeAndBuysOnlyBelowWhereItSells) {
  for (double perMW : {0.0, 1e-4}) {
    SCOPED_TRACE(perMW);
    test::PriceResponse(*m, perMW);
    Storage1();
    Storage2();
    const auto& e = m->engine;
    EXPECT_TRUE(test::WithinBounds(e.hourarray_pumped_storage, 0, 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_pumped2_storage, 0, 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_pump_el, 0, 60));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_turbine_el, 0, 60));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_pump2_el, 0, 60));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_turbine2_el, 0, 60));
    double dearestBought = -1e9;
    double cheapestSold = 1e9;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double price = e.hourarray_exmarket_price[h];
      if (e.hourarray_pump_el[h] > 0 && price > dearestBought) dearestBought = price;
      if (e.hourarray_turbine_el[h] > 0 && price < cheapestSold) cheapestSold = price;
    }
    EXPECT_LT(dearestBought, cheapestSold);
  }
}

TEST_F(MarketElectricityStorage, ShortageCutsTheTurbineOrIsCoveredByPumping) {
  // A 100 MWh store cannot give two evening hours of 66.7 MWh: the second runs 33.3 MWh short.
  m->input.input_storage_pump_cap = 0.1;
  m->input.CaesStrategyNo = 0;
  Storage1();
  EXPECT_NEAR(At(m->engine.hourarray_turbine_el, 50, 19), 60 - (200.0 / 3 - 100.0 / 3) * 0.9, 1e-9);
  EXPECT_EQ(At(m->engine.hourarray_pump_el, 50, 19), 0);

  // Price limit K / (e - 1) = 2.94 / -0.28 = -10.5: the price 100 exceeds it, so the pump covers.
  m->input.CaesStrategyNo = 1;
  Storage1();
  EXPECT_EQ(At(m->engine.hourarray_turbine_el, 50, 19), 60);
  EXPECT_NEAR(At(m->engine.hourarray_pump_el, 50, 19), (100.0 / 3) / 0.8, 1e-9);

  // The pump covers only within its capacity. A 20 MWh store runs 66.7 MWh short in the second evening
  // hour, which would take 83.3 MW of pumping: the pump's 60 MW refill 48 MWh and the turbine gives up the
  // rest.
  m->input.input_storage_pump_cap = 0.02;
  Storage1();
  EXPECT_EQ(At(m->engine.hourarray_pump_el, 50, 19), 60);
  EXPECT_NEAR(At(m->engine.hourarray_turbine_el, 50, 19), 60 - (200.0 / 3 - 48) * 0.9, 1e-9);
  EXPECT_TRUE(test::WithinBounds(m->engine.hourarray_pump_el, 0, 60));
}

// A shortage of 16 MWh (pump at 0.8, turbine of 60 MW at 0.9): the pump refills the store on top of what
// it already takes, within its capacity, and the turbine gives up the rest; without the pump's cover the
// turbine gives up the whole shortage. Either way the store gains exactly the shortage. (A pump already
// at 60 MW stayed there: a store that pumps and generates in one hour stayed 16 MWh short while taken as
// empty, and its content rebuilt from the year's pump and turbine ran above its size.)
TEST(StoreShortage, IsCoveredOnTopOfWhatThePumpTakes) {
  struct Case {
    double pumpBefore, pumpLimit;  // MW
    bool pumpCovers;
    double pumpAfter, turbineAfter;  // MW
  };
  for (const Case& c : {Case{0, 100, true, 20, 60}, Case{60, 100, true, 80, 60}, Case{60, 70, true, 70, 52.8},
                        Case{60, 100, false, 60, 45.6}}) {
    SCOPED_TRACE(std::to_string(c.pumpBefore) + " MW of " + std::to_string(c.pumpLimit));
    double pump = c.pumpBefore, turbine = 60;
    CoverStoreShortage(16, c.pumpCovers, c.pumpLimit, 0.8, 0.9, pump, turbine);
    EXPECT_NEAR(pump, c.pumpAfter, 1e-9);
    EXPECT_NEAR(turbine, c.turbineAfter, 1e-9);
    EXPECT_NEAR((pump - c.pumpBefore) * 0.8 + (60 - turbine) / 0.9, 16, 1e-9);
  }
}

// Night -40, morning -21, afternoon and evening -10: a day's average of -20.25, at which the round trip's
// loss outweighs the costs and the band turns over (margin (0.28 x -20.25 + 2.94) / 1.72 = -1.59): the
// turbine offers from -21.84, the pump bids below -18.66, so both ask for operation at -21.
double NegativeDay(int hour) {
  if (hour <= 6) return -40;
  if (hour <= 12) return -21;
  return -10;
}

// Pump and turbine run in one hour only where the electricity storage page allows it (Button28 "Yes");
// otherwise the storage runs the difference of its two bids, in every hour and for either shortage rule.
TEST_F(MarketElectricityStorage, PumpAndTurbineRunTogetherOnlyWhereTheSwitchAllowsIt) {
  auto& e = m->engine;
  for (int h = 1; h <= kHoursPerYear; ++h) e.hourarray_exmarket_price[h] = NegativeDay((h - 1) % 24 + 1);
  const int morning = 99 * 24 + 9;  // day 100, at -21
  for (const char* allowed : {"Yes", "No"}) {
    for (int shortageRule : {0, 1}) {
      SCOPED_TRACE(std::string(allowed) + ", shortage rule " + std::to_string(shortageRule));
      m->form.button("Button28").Caption = allowed;
      m->input.CaesStrategyNo = shortageRule;
      Storage1();
      Storage2();
      const bool both = std::string(allowed) == "Yes";
      struct Storage {
        const THourlySeries& pump;
        const THourlySeries& turbine;
        const THourlySeries& content;
      };
      for (const Storage& s :
           {Storage{e.hourarray_pump_el, e.hourarray_turbine_el, e.hourarray_pumped_storage},
            Storage{e.hourarray_pump2_el, e.hourarray_turbine2_el, e.hourarray_pumped2_storage}}) {
        const auto& pump = s.pump;
        const auto& turbine = s.turbine;
        EXPECT_TRUE(test::WithinBounds(s.content, 0, 1000));
        EXPECT_TRUE(test::WithinBounds(pump, 0, 60));
        EXPECT_TRUE(test::WithinBounds(turbine, 0, 60));
        const int hoursWithBoth = test::HoursPumpingAndGenerating(pump, turbine);
        if (both) {
          EXPECT_GT(hoursWithBoth, 300);
          EXPECT_GT(pump[morning], 0);
          EXPECT_GT(turbine[morning], 0);
        } else {
          EXPECT_EQ(hoursWithBoth, 0);
          // Equal bids of 60 MW each leave nothing to run.
          EXPECT_EQ(pump[morning], 0);
          EXPECT_EQ(turbine[morning], 0);
        }
      }
    }
  }
}

TEST_F(MarketElectricityStorage, SwitchedOffStorageReportsNothingFromAnEarlierRun) {
  auto& e = m->engine;
  e.CaesExtraResult1 = 5;
  e.CaesExtraResult3 = 7;
  e.Storage2ExtraIncome = 3;
  e.hourarray_pump_el.Fill(1);
  e.hourarray_turbine2_el.Fill(1);
  m->input.input_storage_pump_cap = 0;
  m->input.input_eff_turbine_el2 = 0;
  Storage1();
  Storage2();
  EXPECT_EQ(e.CaesExtraResult1, 0);
  EXPECT_EQ(e.CaesExtraResult3, 0);
  EXPECT_EQ(e.Storage2ExtraIncome, 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_pump_el), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_turbine2_el), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_pumped2_storage), 0);
}

TEST_F(MarketElectricityStorage, AveragingPeriodIsLoweredToEachStoragesLongestWindow) {
  m->input.Input_CAES_hour_time = 150;
  Storage1();
  EXPECT_EQ(m->input.Input_CAES_hour_time, 100);

  m->input.input_cap_pump_el = 0;  // storage 1 off: it leaves the period alone
  m->input.Input_CAES_hour_time = 9000;
  Storage1();
  EXPECT_EQ(m->input.Input_CAES_hour_time, 9000);
  Storage2();
  EXPECT_EQ(m->input.Input_CAES_hour_time, kHoursPerYear);
}

TEST_F(MarketElectricityStorage, LongWindowsAverageLikeShortOnesOnRepeatingDays) {
  // 42 days of hours are averaged with the running sum, 24 hours hour by hour; both see whole days.
  Storage2();
  const auto pump = std::make_unique<THourlySeries>(m->engine.hourarray_pump2_el);
  m->input.Input_CAES_hour_time = 42 * 24;
  Storage2();
  EXPECT_LT(test::LargestDifference(m->engine.hourarray_pump2_el, *pump), 1e-9);
  EXPECT_GT(MaxOfHours(*pump), 0);
}

TEST_F(MarketElectricityStorage, PeriodBelowOneHourIsRefusedAndARoundTripOfOneIsHandled) {
  m->input.Input_CAES_hour_time = 0.4;
  EXPECT_THROW(DispatchElectricityStorage1(*m), ZorvaError);
  m->input.Input_CAES_hour_time = 24;
  m->input.input_eff_pump_el = 1;
  m->input.input_eff_turbine_el = 1;
  m->input.CaesStrategyNo = 1;
  Storage1();
  EXPECT_TRUE(test::WithinBounds(m->engine.hourarray_pumped_storage, 0, 1000));
}

}  // namespace
}  // namespace zv
