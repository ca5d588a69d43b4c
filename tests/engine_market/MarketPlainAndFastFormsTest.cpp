// The market simulation's fast forms together (the heat-store searches' book, the hydro search's one
// year of an idle turbine) against the plain rule, on generated data sets with district heating and with
// or without a hydro plant: every hourly value, record, hydro text and start content bit for bit alike.
// And the hydro search of an idle turbine as a step, where the operands of its offers are far from overflow
// and where they are not: the same bits, or the same error.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/RunDriver.h"
#include "engine/market/MarketSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "engine_market/MarketFixture.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

constexpr int kDataSetsPerCase = 8;
constexpr int kCases = 30;  // 240 data sets

// The market forms a run uses: the plain rule, or the program's.
class Forms {
 public:
  explicit Forms(bool plain)
      : search_(plain ? StoreSearch::RecomputeEveryHour : StoreSearch::RecomputeChangedHours),
        years_(plain ? HydroYears::SimulateEach : HydroYears::IdleTurbineOnce) {}

 private:
  StoreSearchChoice search_;
  HydroYearsChoice years_;
};

// A hydro plant beside the district heating, or none: no plant, a reservoir with inflow and an idle
// turbine (capacity 0, so the reservoir spills), or a working turbine; some with the reservoir's levels
// fixed at the year's ends. (A pump beside a working turbine makes the search simulate its years one by
// one, in both forms; a pump beside an idle turbine never runs, as the step's own test below shows.)
void GenerateHydro(Model& m, test::Draw& draw) {
  auto& in = m.input;
  const double kind = draw.Unit();
  if (kind < 0.25) return;
  in.input_hydro_watersupply = draw.Between(0.5, 8);  // TWh/year
  in.input_hydro_storage = draw.Store();              // GWh
  in.input_hydro_eff = draw.Between(0.6, 0.95);
  in.input_hydro_cap = kind < 0.6 ? 0 : draw.Between(100, 1500);  // MW
  if (draw.Chance(0.25)) {
    m.form.button("HydroPowerContentButton").Caption = "On";
    in.input_HydroPowerStorageYearBegin = draw.Between(0.2, 0.8);
    in.input_HydroPowerStorageYearEnd = draw.Between(0.2, 0.8);
  }
}

std::unique_ptr<Model> RunWith(bool plain, std::uint64_t seed) {
  const Forms forms(plain);
  auto m = MakeDefaultModel();
  test::Draw draw(seed);
  test::Generate(m->input, draw);
  GenerateHydro(*m, draw);
  RunSimulation(*m);
  return m;
}

// The hydro search's results beside its series: the texts and the start content.
std::string HydroDifference(const EngineState& a, const EngineState& b) {
  for (long i = 1; i <= 5; ++i)
    if (a.HydroMarketMessages[i] != b.HydroMarketMessages[i]) return "hydro text " + std::to_string(i);
  if (std::bit_cast<std::uint64_t>(a.HydroStorageStart) != std::bit_cast<std::uint64_t>(b.HydroStorageStart))
    return "HydroStorageStart";
  return "";
}

class PlainAndFastForms : public ::testing::TestWithParam<int> {};

TEST_P(PlainAndFastForms, GiveTheSameHourlyValues) {
  for (int k = 0; k < kDataSetsPerCase; ++k) {
    const auto seed = static_cast<std::uint64_t>(GetParam() * kDataSetsPerCase + k);
    const auto plain = RunWith(true, seed);
    const auto fast = RunWith(false, seed);
    EXPECT_EQ(test::FirstDifference(plain->engine, fast->engine), "") << "data set " << seed;
    EXPECT_EQ(HydroDifference(plain->engine, fast->engine), "") << "data set " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedDataSets, PlainAndFastForms, ::testing::Range(0, kCases));

// The generated hydro plants cover the search's kinds: idle turbines whose reservoir spills, with and
// without fixed levels, and working turbines.
TEST(PlainAndFastForms, TheGeneratedDataSetsHaveEveryKindOfHydroPlant) {
  int spilling = 0;
  int spillingWithFixedLevels = 0;
  int working = 0;
  for (std::uint64_t seed = 0; seed < 24; ++seed) {
    const auto m = RunWith(false, seed);
    const auto& in = m->input;
    const auto& e = m->engine;
    if (in.input_hydro_cap == 0 && e.stat_hydro_water_loss[16] > 0) {
      ++spilling;
      if (m->form.button("HydroPowerContentButton").Caption == "On") ++spillingWithFixedLevels;
    }
    if (e.stat_hydro_el[16] > 0) ++working;
  }
  EXPECT_GE(spilling, 4);
  EXPECT_GE(spillingWithFixedLevels, 1);
  EXPECT_GE(working, 4);
}

// An idle turbine on a reservoir (capacity 0, or `turbine` MW of efficiency 0), alone in a market whose
// external price follows `price`, searched in one form: the error the step ends with, or "".
std::string SearchIdleTurbine(bool plain, const std::function<double(int)>& price, double perMW, double pump,
                              double turbine, std::unique_ptr<Model>& m) {
  const Forms forms(plain);
  m = test::MakeMarketModel();
  auto& in = m->input;
  in.input_depend_fac = perMW;
  if (pump != 0 || turbine != 0) {
    // One search, to the fixed level at the year's end, so that the plain form's years stay few.
    m->form.button("HydroPowerContentButton").Caption = "On";
    in.input_HydroPowerStorageYearEnd = 0.5;
  }
  if (pump != 0) {
    in.input_hydro_pump_cap = pump;
    in.input_hydro_pump_eff = 0.8;
    m->engine.HydroPump_price_add = 0.5;
    m->engine.HydroPump_price_mul = 1.25;
  }
  in.input_hydro_watersupply = 3;
  in.input_hydro_storage = 50;
  in.input_hydro_cap = turbine;
  in.input_hydro_eff = turbine != 0 ? 0 : 0.9;
  for (int h = 1; h <= kHoursPerYear; ++h) m->engine.hourarray_exmarket_price[h] = price(h);
  try {
    RunCheckedStep("SimulateHydroMarket", [&] { SimulateHydroMarket(*m); });
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

TEST(PlainAndFastForms, IdleTurbineSearchGivesTheSameBitsOrTheSameError) {
  struct Case {
    const char* name;
    std::function<double(int)> price;
    double perMW;
    double pump;     // MW
    double turbine;  // MW of efficiency 0
    const char* error;
  };
  const auto daily = [](int h) { return 20 + (h - 1) % 24; };
  const Case cases[] = {
      {"modest prices, elastic", daily, 0.1, 0, 0, ""},
      {"modest prices, without elasticity", daily, 0, 0, 0, ""},
      {"modest prices, a pump that never runs", daily, 0.1, 100, 0, ""},
      {"modest prices, a turbine of efficiency 0 and a pump", daily, 0.1, 100, 300, ""},
      // One hour whose price, and so its slope, is tiny: its offers before the limits are some 1e204 MW,
      // and the search tries every year.
      {"an hour of a tiny slope", [](int h) { return h == 5 ? 1e-200 : 20 + (h - 1) % 24; }, 0.1, 0, 0, ""},
      // Prices above 2^500: the search tries every year, and the bid found is told as "1.2E160".
      {"prices beyond the modest", [](int h) { return 1e160 * (1 + (h % 24) / 24.0); }, 0.1, 0, 0, ""},
      {"prices beyond the modest, a turbine of efficiency 0",
       [](int h) { return 1e160 * (1 + (h % 24) / 24.0); }, 0.1, 0, 300, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Model> plain;
    std::unique_ptr<Model> fast;
    const std::string plainError = SearchIdleTurbine(true, c.price, c.perMW, c.pump, c.turbine, plain);
    const std::string fastError = SearchIdleTurbine(false, c.price, c.perMW, c.pump, c.turbine, fast);
    EXPECT_EQ(plainError, c.error);
    EXPECT_EQ(fastError, plainError);
    if (plainError.empty()) {
      EXPECT_EQ(test::FirstDifference(plain->engine, fast->engine), "");
      EXPECT_EQ(HydroDifference(plain->engine, fast->engine), "");
      EXPECT_GT(plain->engine.stat_hydro_water_loss[16], 0);  // the reservoir spills what nothing turbines
      EXPECT_EQ(MaxOfHours(plain->engine.hourarray_hydro_el), 0);
      EXPECT_EQ(MaxOfHours(plain->engine.hourarray_hydro_pump), 0);
    }
  }
}

}  // namespace
}  // namespace zv
