// Market dispatch of the hydro plant: the search against the search as first specified (every year of
// every stage simulated), the reservoir's bounds, the result texts and the bounded start-content search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "MarketStorageFixture.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"
#include "support/EngineSeriesDifference.h"

namespace zv {
namespace {

struct LiteralResult {
  double threshold;
  double startContent;
};

// The search as the dispatch rule states it: every year of every stage simulated, each hour priced with
// the turbine at its technical operation and without the pump's own output, the plant running the
// difference where the turbine's offer and the pump's bid both ask for operation.
LiteralResult LiteralHydroSearch(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const YearPrices range = PriceEveryHour(m, nullptr, nullptr);
  const StorageBids bids(m);
  CalcHydroPower(m);
  const auto technical = std::make_unique<THourlySeries>(e.hourarray_hydro_el);
  double start = e.HydroStorageStart;
  const double capacity = in.input_hydro_storage * 1000;
  const bool pumping = in.input_hydro_pump_cap != 0 && in.input_hydro_pump_eff != 0;
  const bool fixedLevels = m.form.button("HydroPowerContentButton").Caption == "On";
  double threshold = 0;
  for (int search = 1; search <= 100; ++search) {
    double step = (range.Highest - range.Lowest) / 10;
    threshold = range.Highest - step;
    double lo = 0;
    double hi = 0;
    for (int stage = 1, year = 1; stage < 10;) {
      double content = start;
      e.hourarray_hydro_el = *technical;
      lo = capacity;
      hi = 0;
      for (int h = 1; h <= kHoursPerYear; ++h) {
        if (pumping) e.hourarray_hydro_pump[h] = 0;  // the need without the pump's own output
        CalcHourPrice(m, h);
        const double need = e.MarketImportNeed;
        const double room = e.MarketExportCapacity;
        const double exPrice = e.hourarray_exmarket_price[h];
        double x = in.input_depend_fac == 0 ? (exPrice - threshold) * in.input_hydro_cap
                                            : bids.ProducerOffer(h, need, threshold, in.input_hydro_cap);
        if (x < need - room) x = need - room;
        if (x > need + room) x = need + room;
        double el = e.hourarray_hydro_el[h] + x;
        if (el < 0) el = 0;
        if (el > in.input_hydro_cap) el = in.input_hydro_cap;
        if (pumping) {
          const double bid =
              e.HydroPump_price_mul != 0 ? (threshold + e.HydroPump_price_add) / e.HydroPump_price_mul : 0;
          double pump = in.input_depend_fac == 0 ? (bid - exPrice) * in.input_hydro_pump_cap
                                                 : bids.ConsumerBid(h, need, bid, in.input_hydro_pump_cap);
          if (pump > in.input_hydro_pump_cap) pump = in.input_hydro_pump_cap;
          const double left =
              (capacity - content - e.hourarray_hydro_water_supply[h]) / in.input_hydro_pump_eff;
          if (pump > left) pump = left;
          if (pump < 0) pump = 0;
          // Never both in one hour: the plant runs the difference of generation and pumping.
          const double net = el - pump;
          el = std::max(net, 0.0);
          pump = std::max(-net, 0.0);
          e.hourarray_hydro_pump[h] = pump;
        }
        if (in.input_hydro_eff != 0)
          content = content + e.hourarray_hydro_water_supply[h] - el / in.input_hydro_eff +
                    e.hourarray_hydro_pump[h] * in.input_hydro_pump_eff;
        if (content < 0) {
          el += content * in.input_hydro_eff;
          content = 0;
        }
        if (content < lo) lo = content;
        if (content > hi) hi = content;
        e.hourarray_hydro_water_loss[h] = content > capacity ? content - capacity : 0;
        if (content > capacity) content = capacity;
        e.hourarray_hydro_storage[h] = content;
        e.hourarray_hydro_el[h] = el;
      }
      ++year;
      const double target =
          fixedLevels ? in.input_hydro_storage * in.input_HydroPowerStorageYearEnd * 1000 : start;
      if (e.hourarray_hydro_storage[kHoursPerYear] > target && year < 200) {
        threshold -= step;
      } else {
        threshold += step;
        step /= 10;
        threshold -= step;
        ++stage;
        year = 1;
      }
    }
    if (fixedLevels || start == 0 || hi <= capacity || lo <= 0) break;
    start = start - lo / 10;
    if (start < 0) start = 0;
  }
  return {threshold, start};
}

double NightDayPeak(int hour) {
  if (hour <= 6) return 10;
  if (hour == 18 || hour == 19) return 100;
  return 30;
}

class MarketHydro : public ::testing::Test {
 protected:
  void SetUp() override { ZV_REQUIRE_MARKET_PRICE(); }

  // A 100 MW plant on a 5 GWh reservoir with a constant inflow of 60 MWh an hour; its technical operation
  // releases the inflow (54 MW) and keeps the reservoir half full.
  static std::unique_ptr<Model> Plant(double perMW, double pumpCapacity) {
    auto m = test::MarketModel(NightDayPeak);
    auto& in = m->input;
    auto& e = m->engine;
    test::PriceResponse(*m, perMW);
    in.input_hydro_cap = 100;
    in.input_hydro_eff = 0.9;
    in.input_hydro_storage = 5;
    in.filnavn_hydro_water = "const.txt";
    in.input_hydro_watersupply = 60 * kHoursPerYear / 1e6;
    in.input_hydro_pump_cap = pumpCapacity;
    in.input_hydro_pump_eff = 0.8;
    e.HydroPump_price_add = 0.5;
    e.HydroPump_price_mul = 1 / (0.8 * 0.9);
    e.hourarray_hydro_water_supply.Fill(60);
    e.hourarray_hydro_el.Fill(54);
    e.hourarray_hydro_storage.Fill(2500);
    e.HydroStorageStart = 2500;
    return m;
  }

  // The pumped plant in an elastic market (0.5 % of the external price per MW of need) whose prices also
  // drift over the year, so that the pump's bid falls inside the price range of many hours and the pump
  // runs below its capacity there.
  static std::unique_ptr<Model> PumpedPlantInAnElasticMarket() {
    auto m = Plant(5e-3, 50);
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double season = 0.6 + 0.8 * ((h - 1) / 24) / 366.0;
      m->engine.hourarray_exmarket_price[h] = NightDayPeak((h - 1) % 24 + 1) * season;
    }
    return m;
  }

  static void Dispatch(Model& m) {
    test::RunStep("SimulateHydroMarket", [&] { SimulateHydroMarket(m); });
  }
  static void ExpectWithinPlant(const Model& m) {
    const auto& in = m.input;
    const auto& e = m.engine;
    EXPECT_TRUE(test::WithinBounds(e.hourarray_hydro_storage, 0, in.input_hydro_storage * 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_hydro_el, 0, in.input_hydro_cap));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_hydro_pump, 0, in.input_hydro_pump_cap));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_hydro_water_loss, 0, 1e12));
  }
};

TEST_F(MarketHydro, SearchEqualsTheSearchThatSimulatesEveryYear) {
  struct Case {
    const char* name;
    double perMW;
    double pump;
  };
  for (const Case& c :
       {Case{"no price response", 0, 0}, Case{"price response", 1e-3, 0}, Case{"with pumping", 1e-3, 50}}) {
    SCOPED_TRACE(c.name);
    auto ours = Plant(c.perMW, c.pump);
    auto literal = Plant(c.perMW, c.pump);
    Dispatch(*ours);
    const LiteralResult expected = LiteralHydroSearch(*literal);
    const auto& e = ours->engine;
    EXPECT_LT(test::LargestDifference(e.hourarray_hydro_el, literal->engine.hourarray_hydro_el), 1e-6);
    EXPECT_LT(test::LargestDifference(e.hourarray_hydro_storage, literal->engine.hourarray_hydro_storage),
              1e-6);
    EXPECT_LT(test::LargestDifference(e.hourarray_hydro_pump, literal->engine.hourarray_hydro_pump), 1e-6);
    EXPECT_EQ(e.HydroMarketMessages[3], "Optimal Hydro Power bidding price identified to " +
                                            IntToStr(RoundToInt64(expected.threshold)));
    EXPECT_EQ(e.HydroStorageStart, expected.startContent);
    EXPECT_EQ(MaxOfHours(e.hourarray_hydro_pump) > 0, c.pump > 0);
    ExpectWithinPlant(*ours);
  }
}

TEST_F(MarketHydro, PumpLiftsEachHoursPriceToItsBidAgainstTheNeedWithoutItsOwnPumping) {
  auto m = PumpedPlantInAnElasticMarket();
  Dispatch(*m);
  ExpectWithinPlant(*m);
  const auto& in = m->input;
  const auto& e = m->engine;

  // The need of each hour without the plant's pumping, its turbine at the technical operation, priced on
  // a model of its own.
  auto technical = PumpedPlantInAnElasticMarket();
  CalcHydroPower(*technical);
  technical->engine.hourarray_hydro_pump.Fill(0);
  const auto need = std::make_unique<THourlySeries>();
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(*technical, h);
    (*need)[h] = technical->engine.MarketImportNeed;
  }
  auto slope = [&](int h) { return e.hourarray_exmarket_price[h] * in.input_depend_fac; };
  const double capacity = in.input_hydro_storage * 1000;
  auto room = [&](int h) {  // what the reservoir takes after the hour's inflow, in MW of pumping
    const double before = h == 1 ? e.HydroStorageStart : e.hourarray_hydro_storage[h - 1];
    return (capacity - before - e.hourarray_hydro_water_supply[h]) / in.input_hydro_pump_eff;
  };

  // The pump's bid, read from the hours where the pump ran below its capacity and the reservoir's room:
  // the price its pumping lifted the hour to. Where the turbine's offer was netted against the pump the
  // price differs, so the bid is the price most of those hours agree on.
  std::vector<double> lifted;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double pump = e.hourarray_hydro_pump[h];
    if (pump > 1e-6 && pump < in.input_hydro_pump_cap - 1e-6 && std::fabs(pump - room(h)) > 1e-6)
      lifted.push_back(e.hourarray_exmarket_price[h] + slope(h) * ((*need)[h] + pump));
  }
  ASSERT_GT(lifted.size(), 100u);
  double bid = 0;
  std::size_t agreeing = 0;
  for (double candidate : lifted) {
    const auto n = static_cast<std::size_t>(std::count_if(
        lifted.begin(), lifted.end(), [&](double price) { return std::fabs(price - candidate) < 1e-6; }));
    if (n > agreeing) {
      agreeing = n;
      bid = candidate;
    }
  }
  ASSERT_GT(agreeing, lifted.size() / 2);
  EXPECT_EQ(e.HydroMarketMessages[4],
            "Optimal Pump Hydro bidding price identified to " + IntToStr(RoundToInt64(bid)));

  // The rule in every hour where the reservoir did not run empty: the pump takes what lifts the price to
  // its bid, within its capacity and the reservoir's room; the turbine offers, from its technical
  // operation, what brings the price down to the threshold the pump's bid was derived from; where both
  // ask for operation the plant runs the difference.
  const double threshold = bid * e.HydroPump_price_mul - e.HydroPump_price_add;
  const auto& technicalEl = technical->engine.hourarray_hydro_el;
  int netted = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (!(e.hourarray_hydro_storage[h] > 0)) continue;
    double pump = (bid - e.hourarray_exmarket_price[h]) / slope(h) - (*need)[h];
    pump = std::min(pump, in.input_hydro_pump_cap);
    pump = std::min(pump, room(h));
    pump = std::max(pump, 0.0);
    const double offer = (*need)[h] - (threshold - e.hourarray_exmarket_price[h]) / slope(h);
    double el = std::clamp(technicalEl[h] + offer, 0.0, in.input_hydro_cap);
    if (el > 0 && pump > 0) ++netted;
    const double net = el - pump;
    el = std::max(net, 0.0);
    pump = std::max(-net, 0.0);
    ASSERT_NEAR(e.hourarray_hydro_pump[h], pump, 1e-6) << "hour " << h;
    ASSERT_NEAR(e.hourarray_hydro_el[h], el, 1e-6) << "hour " << h;
  }
  EXPECT_GT(netted, 0);
  EXPECT_GT(AnnualSumTWh(e.hourarray_hydro_pump), 0.03);
}

TEST_F(MarketHydro, SecondDispatchRepeatsTheFirstInsteadOfUndoingIt) {
  // The second dispatch finds the pumping and generation the first left, which moves the year's price
  // range and so the thresholds the search tries a little; it ends, within the search's precision, at the
  // same operation. A pump that bid against a need holding its own last pumping would move by tens of MW.
  auto m = PumpedPlantInAnElasticMarket();
  Dispatch(*m);
  const auto pump = std::make_unique<THourlySeries>(m->engine.hourarray_hydro_pump);
  const auto el = std::make_unique<THourlySeries>(m->engine.hourarray_hydro_el);
  Dispatch(*m);
  const auto& e = m->engine;
  EXPECT_LT(test::LargestDifference(e.hourarray_hydro_pump, *pump), 1e-3);
  EXPECT_LT(test::LargestDifference(e.hourarray_hydro_el, *el), 1e-3);
}

TEST_F(MarketHydro, ResultTextsOfAPlantThatUsesAllItsWater) {
  // The plant bids just below the day price 30 and draws the reservoir down; nothing is spilled.
  auto m = Plant(0, 0);
  Dispatch(*m);
  const auto& texts = m->engine.HydroMarketMessages;
  EXPECT_EQ(texts[1], "Result of Hydro market simulation:");
  EXPECT_EQ(texts[2], "Technically possible to use all water to produce electricity");
  EXPECT_EQ(texts[3], "Optimal Hydro Power bidding price identified to 30");
  EXPECT_EQ(texts[4], "Optimal Pump Hydro bidding price identified to 0");  // no pumping
  EXPECT_EQ(texts[5], "Possible to use all water to sell electricity on market");
  ExpectWithinPlant(*m);
}

TEST_F(MarketHydro, FixedYearEndLevelRunsOneSearchWithItsTarget) {
  auto m = Plant(0, 0);
  m->form.button("HydroPowerContentButton").Caption = "On";
  m->input.input_HydroPowerStorageYearEnd = 0.2;
  Dispatch(*m);
  EXPECT_LE(m->engine.hourarray_hydro_storage[kHoursPerYear], 5 * 0.2 * 1000 + 1e-6);
  ExpectWithinPlant(*m);
}

TEST_F(MarketHydro, ReservoirThatOverflowsWithoutRunningEmptyEndsItsStartContentSearch) {
  // Inflow far above what the plant can release: the reservoir spills in every year and never runs empty,
  // so each search lowers the start content by a tenth of its lowest content, which only approaches 0.
  auto m = Plant(0, 0);
  m->input.input_hydro_watersupply = 200 * kHoursPerYear / 1e6;
  m->engine.hourarray_hydro_water_supply.Fill(200);
  m->engine.hourarray_hydro_el.Fill(100);
  m->engine.HydroStorageStart = 5000;
  m->engine.stat_hydro_water_loss[16] = (200 - 100 / 0.9) * kHoursPerYear / 1e6;  // 0.78 TWh spilled
  Dispatch(*m);
  ExpectWithinPlant(*m);
  const auto& texts = m->engine.HydroMarketMessages;
  EXPECT_EQ(texts[2], "NOT Technically possible to use all water to produce electricity. Loss equal to: 1");
  EXPECT_EQ(
      texts[5].rfind("NOT possible to use all water to sell electricity on market. Loss equal to : ", 0), 0u);
  EXPECT_LT(m->engine.HydroStorageStart, 5000);  // the start content the market year used
  EXPECT_GE(m->engine.HydroStorageStart, 0);
}

// A pumped hydro plant in whole market runs of the start-up data set: 900 MW of turbine on a small or a
// large reservoir with 4 TWh/year of inflow shaped by a flat, a windy or a sunny profile, 400 MW of pump,
// without price response and with a weak and a strong one, and with a pump whose running cost lifts its
// bid above the turbine's in cheap years. In every hour the plant pumps or generates, never both; the
// reservoir stays within 0 and its size, and its water balances hour by hour.
TEST(MarketHydroRun, ThePlantPumpsOrGeneratesNeverBoth) {
  int pumpingRuns = 0;
  for (double dependency : {0.0, 0.1, 1.0}) {
    for (double reservoir : {2.0, 800.0}) {  // GWh
      for (const char* inflow : {"const.txt", "Hour_wind_1.txt", "Hour_SolarThermal_CenDK.txt"}) {
        SCOPED_TRACE(std::string("dependency ") + std::to_string(dependency) + ", reservoir " +
                     std::to_string(reservoir) + " GWh, inflow " + inflow);
        auto m = MakeDefaultModel();
        auto& in = m->input;
        in.Input_Button_Price = "New";
        in.input_depend_fac = dependency;
        in.filnavn_hydro_water = inflow;
        in.input_hydro_watersupply = 4;  // TWh/year
        in.input_hydro_storage = reservoir;
        in.input_hydro_cap = 900;  // MW
        in.input_hydro_eff = 0.9;
        in.input_hydro_pump_cap = 400;  // MW
        in.input_hydro_pump_eff = 0.8;
        in.input_VC_HydroPump = 20;  // money/MWh
        RunSimulation(*m);
        const auto& e = m->engine;
        const double size = reservoir * 1000;  // MWh
        constexpr double kTolerance = 1e-6;
        double before = e.HydroStorageStart;
        for (int h = 1; h <= kHoursPerYear; ++h) {
          const double el = e.hourarray_hydro_el[h];
          const double pump = e.hourarray_hydro_pump[h];
          ASSERT_FALSE(el > 0 && pump > 0)
              << "hour " << h << ": " << el << " MW generated, " << pump << " MW pumped";
          ASSERT_GE(el, -kTolerance) << "hour " << h;
          ASSERT_LE(el, in.input_hydro_cap + kTolerance) << "hour " << h;
          ASSERT_GE(pump, 0) << "hour " << h;
          ASSERT_LE(pump, in.input_hydro_pump_cap + kTolerance) << "hour " << h;
          const double content = e.hourarray_hydro_storage[h];
          ASSERT_GE(content, -kTolerance) << "hour " << h;
          ASSERT_LE(content, size + kTolerance) << "hour " << h;
          const double balance = before + e.hourarray_hydro_water_supply[h] - el / in.input_hydro_eff +
                                 pump * in.input_hydro_pump_eff - e.hourarray_hydro_water_loss[h];
          ASSERT_NEAR(content, balance, 1e-6 * std::max(size, 1.0)) << "hour " << h;
          before = content;
        }
        if (e.stat_hydro_pump[16] > 0 && e.stat_hydro_el[16] > 0) ++pumpingRuns;
      }
    }
  }
  EXPECT_GE(pumpingRuns, 9);  // of 18: the rule is met by plants that do both over the year
}

// A hydro pump beside no turbine that turns water into electricity (a turbine of capacity 0 or of
// efficiency 0) never runs, technical and market alike: the water it would lift never comes back. Whole
// runs of the start-up data set with a 500 MW pump on a 100 GWh reservoir: the market run equals the run
// without the pump in every series, the plant makes no electricity and the reservoir keeps its inflow or
// spills it. Before, the market's search tried every year for every start content (7 s a run) and, with
// the levels fixed at 10 % and 50 % and no inflow, pumped 0.04 TWh/year up to the target; a turbine of
// efficiency 0 made 1.65 TWh/year from water it never took.
TEST(MarketHydroRun, APumpBesideNoTurbineNeverRuns) {
  struct Case {
    const char* name;
    const char* regulation;
    double turbine;     // MW
    double turbineEff;  // of the turbine
    double inflow;      // TWh/year
    bool fixedLevels;   // 10 % at the year's start, 50 % at its end
  };
  const Case cases[] = {
      {"no turbine, a reservoir that overflows", "New", 0, 0.9, 2, false},
      {"no turbine, levels above the inflow's reach", "New", 0, 0.9, 0, true},
      {"a turbine of efficiency 0", "New", 500, 0, 2, false},
      {"a turbine of efficiency 0, fixed levels", "New", 500, 0, 0.5, true},
      {"a turbine of efficiency 0, technical", "No", 500, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto run = [&](double pump) {
      auto m = MakeDefaultModel();
      auto& in = m->input;
      in.Input_Button_Price = c.regulation;
      in.input_RES1_capacity = 6000;  // MW of wind: hours of critical excess for the technical pump
      in.input_hydro_cap = c.turbine;
      in.input_hydro_eff = c.turbineEff;
      in.input_hydro_storage = 100;  // GWh
      in.input_hydro_watersupply = c.inflow;
      in.input_hydro_pump_cap = pump;  // MW
      in.input_hydro_pump_eff = 0.9;
      if (c.fixedLevels) {
        in.input_HydroPowerContentButton = 1;
        m->form.button("HydroPowerContentButton").Caption = "On";
        in.input_HydroPowerStorageYearBegin = 0.1;
        in.input_HydroPowerStorageYearEnd = 0.5;
      }
      RunSimulation(*m);
      return m;
    };
    const auto pumped = run(500);
    const auto unpumped = run(0);
    const auto& e = pumped->engine;
    EXPECT_EQ(MaxOfHours(e.hourarray_hydro_pump), 0);
    EXPECT_EQ(MaxOfHours(e.hourarray_hydro_el), 0);
    EXPECT_EQ(test::FirstDifference(e, unpumped->engine), "");
    if (std::string_view(c.regulation) == "New") {
      EXPECT_EQ(e.HydroMarketMessages[4], "Optimal Pump Hydro bidding price identified to 0");
    }
    // The reservoir keeps what flows in, but for what it spills.
    double before = e.HydroStorageStart;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_NEAR(e.hourarray_hydro_storage[h],
                  before + e.hourarray_hydro_water_supply[h] - e.hourarray_hydro_water_loss[h], 1e-6)
          << "hour " << h;
      before = e.hourarray_hydro_storage[h];
    }
  }
}

// The technical pump of efficiency 0 beside a working turbine lifts no water: it pumps nothing. Before, it
// took the hours' critical excess all the same (the year's water balance gives it no part): with 15,000 MW
// of wind up to 203 MW, 0.34 GWh/year of electricity for no water.
TEST(MarketHydroRun, ATechnicalPumpOfEfficiency0PumpsNothing) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.input_RES1_capacity = 15000;  // MW
  in.input_hydro_cap = 500;        // MW
  in.input_hydro_eff = 0.9;
  in.input_hydro_storage = 100;  // GWh
  in.input_hydro_watersupply = 2;
  in.input_hydro_pump_cap = 500;
  in.input_hydro_pump_eff = 0;
  RunSimulation(*m);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_hydro_pump), 0);
  EXPECT_GT(AnnualSumTWh(m->engine.hourarray_hydro_el), 1);
}

}  // namespace
}  // namespace zv
