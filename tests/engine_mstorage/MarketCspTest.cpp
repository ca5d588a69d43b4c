// Market dispatch of the CSP plant: the walk against the walk as first specified (taking hours up again
// after each lowering), the store's bounds, and the walks that used to replay without end.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MarketStorageFixture.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"

namespace zv {
namespace {

// The walk as the dispatch rule first states it: an overflow lowers the threshold one step and the hours
// since the anchor are taken up again (each visit adds its offer to the hour's present value; without
// price elasticity, to what the driver left) from the content the anchor hour left after its loss. An
// hour overflows when its content before the loss exceeds the store; a spill fills the store and loses
// the rest with the full store's loss.
void LiteralCspWalk(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const YearPrices range = PriceEveryHour(m, nullptr, nullptr);
  const StorageBids bids(m);
  const double lowest = range.Lowest < 0 ? 0 : range.Lowest;
  const double step = (range.Highest - lowest) / 1000;
  double threshold = range.Highest - step;
  const double capacity = in.Input_CSP_Storage_cap * 1000;
  const double cap = in.Input_CSP_Power_cap;
  const double eff = in.Input_CSP_Power_eff;
  double content = 0;
  const auto driverLeft = std::make_unique<THourlySeries>(e.hourarray_csp_el);
  int anchor = 0;
  double anchorContent = 0;
  int mark = -1;  // none
  long visits = 0;
  for (int h = 1; h <= kHoursPerYear;) {
    ASSERT_LT(++visits, 20000000L) << "the literal walk does not end";
    CalcHourPrice(m, h);
    const double need = e.MarketImportNeed;
    const double room = e.MarketExportCapacity;
    double x = in.input_depend_fac == 0 ? (e.hourarray_exmarket_price[h] - threshold) * cap
                                        : bids.ProducerOffer(h, need, threshold, cap);
    if (x < need - room) x = need - room;
    if (x > need + room) x = need + room;
    double el = (in.input_depend_fac == 0 ? (*driverLeft)[h] : e.hourarray_csp_el[h]) + x;
    if (el < 0) el = 0;
    if (el > cap) el = cap;
    if (eff != 0) {
      content = content + e.hourarray_csp_solar[h] - el / eff;
      if (content < 0) {
        el = el + content * eff;
        content = 0;
      }
    }
    e.hourarray_csp_el[h] = el;
    if (h == mark + 1) threshold = range.Highest - step;
    double spilled = 0;
    if (content > capacity) {  // the content before the hour's loss does not fit
      threshold -= step;
      if (!(threshold < 0)) {
        mark = h;
        h = anchor + 1;
        content = anchorContent;
        continue;
      }
      spilled = content - capacity;
      content = capacity;
    }
    e.hourarray_csp_storage[h] = content;
    const double loss = in.Input_CSP_Storage_eff / 100 * content;
    content -= loss;
    e.hourarray_csp_loss[h] = loss + spilled;
    if (spilled > 0) {
      anchor = h;
      anchorContent = content;
      mark = -1;
    } else if (h == mark) {
      anchor = h;
      anchorContent = content;
    }
    ++h;
  }
}

// Night 0, day 99, evening peak 100: the threshold passes below the day price after a few lowerings.
double DayAndPeak(int hour) {
  if (hour <= 6) return 0;
  if (hour == 18 || hour == 19) return 100;
  return 99;
}

class MarketCsp : public ::testing::Test {
 protected:
  void SetUp() override { ZV_REQUIRE_MARKET_PRICE(); }

  static std::unique_ptr<Model> Plant(double storeGWh, double perMW) {
    auto m = test::MarketModel(DayAndPeak);
    auto& in = m->input;
    test::PriceResponse(*m, perMW);
    in.Input_CSP_Power_cap = 50;   // MW of electricity
    in.Input_CSP_Power_eff = 0.5;  // 100 MW of heat at full output
    in.Input_CSP_Storage_cap = storeGWh;
    in.Input_CSP_Storage_eff = 0.1;  // percent of the content lost per hour
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const int hourOfDay = (h - 1) % 24 + 1;
      m->engine.hourarray_csp_solar[h] = hourOfDay >= 9 && hourOfDay <= 16 ? 100 : 0;  // MW of heat
    }
    return m;
  }

  static void ExpectSameWalk(Model& ours, Model& literal) {
    EXPECT_LT(test::LargestDifference(ours.engine.hourarray_csp_el, literal.engine.hourarray_csp_el), 1e-6);
    EXPECT_LT(
        test::LargestDifference(ours.engine.hourarray_csp_storage, literal.engine.hourarray_csp_storage),
        1e-6);
    EXPECT_LT(test::LargestDifference(ours.engine.hourarray_csp_loss, literal.engine.hourarray_csp_loss),
              1e-6);
  }

  static void ExpectWithinPlant(const Model& m) {
    const auto& in = m.input;
    const auto& e = m.engine;
    // The content is recorded before the hour's loss, and never above the store's size.
    EXPECT_TRUE(test::WithinBounds(e.hourarray_csp_storage, 0, in.Input_CSP_Storage_cap * 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_csp_el, 0, in.Input_CSP_Power_cap));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_csp_loss, 0, 1e9));
  }
};

TEST_F(MarketCsp, WalkEqualsTheWalkThatTakesHoursUpAgain) {
  struct Case {
    const char* name;
    double storeGWh;
    double perMW;
    double turbineMW;  // MW of electricity
    bool spills;
  };
  for (const Case& c :
       {Case{"no price response, small store", 0.5, 0, 50, false},
        Case{"no price response, large store", 20, 0, 50, false},
        Case{"price response", 0.5, 1e-4, 50, false},
        // The turbine takes less heat than the sun gives; a store of 52 MWh (not a size the day's
        // offers fill exactly, where the two walks' thresholds could differ in the last bit).
        Case{"store that must spill", 0.052, 0, 40, true}}) {
    SCOPED_TRACE(c.name);
    auto ours = Plant(c.storeGWh, c.perMW);
    auto literal = Plant(c.storeGWh, c.perMW);
    ours->input.Input_CSP_Power_cap = c.turbineMW;
    literal->input.Input_CSP_Power_cap = c.turbineMW;
    test::RunStep("DispatchCspStorage", [&] { DispatchCspStorage(*ours); });
    LiteralCspWalk(*literal);
    ExpectSameWalk(*ours, *literal);
    ExpectWithinPlant(*ours);
    EXPECT_EQ(ours->engine.CspStorageStart, 0);
    // A spill loses more than the full store's loss of the hour.
    const auto& e = ours->engine;
    int spills = 0;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (e.hourarray_csp_loss[h] >
          e.hourarray_csp_storage[h] * ours->input.Input_CSP_Storage_eff / 100 + 1e-9)
        ++spills;
    EXPECT_EQ(spills > 0, c.spills) << spills;
  }
}

TEST_F(MarketCsp, HeatIsProducedStoredOrLost) {
  auto m = Plant(0.5, 0);
  test::RunStep("DispatchCspStorage", [&] { DispatchCspStorage(*m); });
  const auto& e = m->engine;
  // Heat in = electricity / efficiency + losses (spill included) + what is left after the last hour.
  const double left = e.hourarray_csp_storage[kHoursPerYear] - e.hourarray_csp_loss[kHoursPerYear];
  const double in = AnnualSumTWh(e.hourarray_csp_solar) * 1e6;
  const double out = AnnualSumTWh(e.hourarray_csp_el) * 1e6 / 0.5 + AnnualSumTWh(e.hourarray_csp_loss) * 1e6;
  EXPECT_NEAR(in, out + left, 1e-9 * in);
}

TEST_F(MarketCsp, WalksThatCouldNotLowerTheThresholdEnd) {
  struct Case {
    const char* name;
    double price;
  };
  // A flat price gives a step of 0; prices all at or below 0 give a highest price of 0 or a negative step.
  for (const Case& c : {Case{"flat price", 40}, Case{"all prices 0", 0}, Case{"all prices negative", -5}}) {
    SCOPED_TRACE(c.name);
    auto m = Plant(0.5, 0);
    m->engine.hourarray_exmarket_price.Fill(c.price);
    test::RunStep("DispatchCspStorage", [&] { DispatchCspStorage(*m); });
    ExpectWithinPlant(*m);
    EXPECT_GT(AnnualSumTWh(m->engine.hourarray_csp_loss), 0);  // the surplus heat is spilled
  }
}

TEST_F(MarketCsp, NarrowPriceBandEndsWithoutMillionsOfReplays) {
  // 100 against 99.99: ten million lowerings lie between the top and 0.
  auto m = Plant(0.5, 0);
  for (int h = 1; h <= kHoursPerYear; ++h) m->engine.hourarray_exmarket_price[h] = h % 24 < 12 ? 99.99 : 100;
  test::RunStep("DispatchCspStorage", [&] { DispatchCspStorage(*m); });
  ExpectWithinPlant(*m);
}

TEST_F(MarketCsp, WithoutEfficiencyTheStoreIsNeverUsed) {
  auto m = Plant(0.5, 0);
  m->input.Input_CSP_Power_eff = 0;
  test::RunStep("DispatchCspStorage", [&] { DispatchCspStorage(*m); });
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_csp_storage), 0);
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_csp_loss), 0);
  // The electricity follows the price alone. Without price elasticity the plant offers its capacity times
  // the price's lead over the threshold, which stays one step (100 / 1000) below the highest price.
  EXPECT_DOUBLE_EQ(m->engine.hourarray_csp_el[18], (100 - (100 - 0.1)) * 50);
  EXPECT_EQ(m->engine.hourarray_csp_el[10], 0);
}

}  // namespace
}  // namespace zv
