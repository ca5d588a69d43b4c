// Market dispatch of the transport electrolyser: the walk against the walk as first specified (taking hours
// up again after each raise), the store's bounds, the capacity raise and the give-up.
#include <gtest/gtest.h>

#include "MarketStorageFixture.h"
#include "engine/core/CoreSteps.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"

namespace zv {
namespace {

// The walk as the dispatch rule first states it, with its give-up after ten million hour visits.
void LiteralTransportWalk(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  CalcSynHydroFuels(m);
  CalcTransportHydrogen(m);
  const double eff = m.derived.Eff_ELTsum_fuel;
  if (1.0005 * e.NeededCapTransportElectrolyser > in.input_cap_ELTtrans_el)
    in.input_cap_ELTtrans_el = 1.0005 * e.NeededCapTransportElectrolyser;
  const double cap = in.input_cap_ELTtrans_el;
  e.hourarray_transport_h2_el.Fill(0);
  const YearPrices range = PriceEveryHour(m, nullptr, nullptr);
  const StorageBids bids(m);
  const double step = (range.Highest - range.Lowest) / 1000;
  const double store = in.input_H2storage_trans_cap * 1000;
  double start = store;
  for (int pass = 1; pass <= 2; ++pass) {
    double threshold = range.Lowest + step;
    if (pass == 2) start = e.hourarray_transport_h2_storage[kHoursPerYear];
    double content = start;
    int anchor = 0;
    long visits = 0;
    for (int h = 1; h <= kHoursPerYear;) {
      if (++visits == 10000000) {
        for (int k = 1; k <= kHoursPerYear; ++k)
          e.hourarray_transport_h2_el[k] = e.hourarray_transport_h2_demand[k] / eff;
        e.hourarray_transport_h2_storage.Fill(0);
        start = 0;
        break;
      }
      double el = in.input_depend_fac == 0 ? (threshold - e.hourarray_exmarket_price[h]) * cap
                                           : bids.ConsumerBid(h, 0, threshold, cap);
      if (el < 0) el = 0;
      if (el > cap) el = cap;
      content = content + el * eff - e.hourarray_transport_h2_demand[h];
      if (content > store && eff != 0) {
        el -= (content - store) / eff;
        content = store;
        anchor = h;
        threshold = range.Lowest + step;
      }
      e.hourarray_transport_h2_el[h] = el;
      e.hourarray_transport_h2_storage[h] = content;
      if (content < 0) {
        threshold += step;
        h = anchor + 1;
        content = h == 1 ? start : e.hourarray_transport_h2_storage[anchor];
      } else {
        ++h;
      }
    }
  }
  e.TransportH2StorageStart = start;
}

// Night 10, day 10.5, evening peak 100: a few raises of the bid reach the day hours.
double CheapNightDearPeak(int hour) {
  if (hour <= 6) return 10;
  if (hour == 18 || hour == 19) return 100;
  return 10.5;
}

class MarketTransportElectrolyser : public ::testing::Test {
 protected:
  void SetUp() override { ZV_REQUIRE_MARKET_PRICE(); }

  // A constant hydrogen demand of `demand` MW, as the transport hydrogen step spreads it.
  static std::unique_ptr<Model> Electrolyser(double demand, double storeGWh, double capacity, double perMW) {
    auto m = test::MarketModel(CheapNightDearPeak);
    auto& in = m->input;
    test::PriceResponse(*m, perMW);
    in.input_fuel_Transport[6] = demand * kHoursPerYear / 1e6;  // TWh/year
    in.Filnavn_transport_H2 = "const.txt";
    in.input_fuel_CSHP[6] = 0;
    m->derived.Eff_ELTsum_fuel = 0.6;
    m->engine.hourarray_transport_h2_demand.Fill(demand);
    m->engine.NeededCapTransportElectrolyser = demand / 0.6;
    in.input_H2storage_trans_cap = storeGWh;
    in.input_cap_ELTtrans_el = capacity;
    return m;
  }

  static void Dispatch(Model& m) {
    test::RunStep("DispatchTransportElectrolyser", [&] { DispatchTransportElectrolyser(m); });
  }
};

TEST_F(MarketTransportElectrolyser, WalkEqualsTheWalkThatTakesHoursUpAgain) {
  struct Case {
    const char* name;
    double storeGWh;
    double perMW;
  };
  for (const Case& c :
       {Case{"no price response", 2, 0}, Case{"price response", 2, 1e-3}, Case{"small store", 0.4, 0}}) {
    SCOPED_TRACE(c.name);
    auto ours = Electrolyser(100, c.storeGWh, 500, c.perMW);
    auto literal = Electrolyser(100, c.storeGWh, 500, c.perMW);
    Dispatch(*ours);
    LiteralTransportWalk(*literal);
    const auto& e = ours->engine;
    EXPECT_LT(test::LargestDifference(e.hourarray_transport_h2_el, literal->engine.hourarray_transport_h2_el),
              1e-6);
    EXPECT_LT(test::LargestDifference(e.hourarray_transport_h2_storage,
                                      literal->engine.hourarray_transport_h2_storage),
              1e-6);
    EXPECT_NEAR(e.TransportH2StorageStart, literal->engine.TransportH2StorageStart, 1e-6);
    EXPECT_FALSE(e.TransportH2StoreGaveUp);
    EXPECT_TRUE(test::WithinBounds(e.hourarray_transport_h2_storage, 0, c.storeGWh * 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_transport_h2_el, 0, 500));
    // The electrolyser buys in the cheap hours before the dear ones.
    EXPECT_EQ(e.hourarray_transport_h2_el[18], 0);
  }
}

TEST_F(MarketTransportElectrolyser, WithoutAStoreTheElectrolyserFollowsTheDemand) {
  auto m = Electrolyser(100, 0, 500, 0);
  Dispatch(*m);
  EXPECT_TRUE(test::WithinBounds(m->engine.hourarray_transport_h2_el, 100 / 0.6, 100 / 0.6));
  EXPECT_EQ(MaxOfHours(m->engine.hourarray_transport_h2_storage), 0);
  EXPECT_EQ(m->engine.TransportH2StorageStart, 0);
  EXPECT_EQ(m->input.input_cap_ELTtrans_el, 500);
}

TEST_F(MarketTransportElectrolyser, CapacityIsRaisedToWhatTheDemandNeeds) {
  auto m = Electrolyser(100, 2, 100, 0);
  Dispatch(*m);
  EXPECT_DOUBLE_EQ(m->input.input_cap_ELTtrans_el, 1.0005 * 100 / 0.6);
  m = Electrolyser(100, 2, 500, 0);
  Dispatch(*m);
  EXPECT_EQ(m->input.input_cap_ELTtrans_el, 500);
}

TEST_F(MarketTransportElectrolyser, GivesUpWhenNoBidKeepsTheStoreFromRunningEmpty) {
  // A flat price: the bid never moves above the price, the electrolyser never runs and the store empties;
  // the pass falls back to producing the demand hour by hour and says so.
  auto m = Electrolyser(100, 2, 500, 0);
  m->engine.hourarray_exmarket_price.Fill(40);
  Dispatch(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(e.TransportH2StoreGaveUp);
  EXPECT_TRUE(test::WithinBounds(e.hourarray_transport_h2_el, 100 / 0.6, 100 / 0.6));
  EXPECT_EQ(MaxOfHours(e.hourarray_transport_h2_storage), 0);
  EXPECT_EQ(e.TransportH2StorageStart, 0);
  // The warnings at the end of the run say so.
  ShowCalculationWarnings(*m);
  EXPECT_NE(e.WarningText.find("(8) Transport H2 storage not used"), std::string::npos);
  EXPECT_EQ(m->form.label("laWarning").Caption, e.WarningText);
}

}  // namespace
}  // namespace zv
