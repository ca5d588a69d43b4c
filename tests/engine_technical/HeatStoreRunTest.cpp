// Whole technical runs of the start-up data set with the heat stores of groups 2 and 3: under the triple
// tariff the group-2 store gives no more heat than the group's units lack and CHP2 keeps within what it
// makes, a store in a group without demand changes nothing, and a store of a few MWh stays within its
// size.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

struct HeatStoreCase {
  const char* name;
  std::function<void(InputDataSet&)> setUp;  // changes the start-up data set
};

// The triple tariff (strategy 4) lays the CHP2 electricity out over the week while its heat follows the
// demand. The group-2 store took the plants' heat off as the heat of that electricity: in a peak hour
// more than the plants made (the store gave it and nobody received it), in a low hour it added heat
// beyond the plants' capacity. As the build before gave it (hours where the store gave more than group 2
// lacked, the heat that vanished, hours of CHP2 above its thermal capacity):
// - CHP2 of 1800 MW: 280 hours, 115.7 GWh (up to 1,397 MW; hours 3079-3084 made no group-2 heat while
//   the store fell from 10,000 to 0 MWh against 990 MW lacking), 59 hours above the capacity;
// - the same with the seasonal store: 375 hours, 150.1 GWh, 127 hours above the capacity;
// - CHP2 of 2500 MW, a 40 GWh store, 14 TWh/year of demand: 482 hours, 450.6 GWh, 45 hours;
// - the start-up data set alone: 2 hours, 0.08 GWh, 354 hours.
// Strategies 1-3 lost nothing.
TEST(HeatStoreRun, StoresGiveAtMostTheLackAndTakeAtMostTheSurplus) {
  auto chp2 = [](double capacity, int strategy) {
    return [=](InputDataSet& in) {
      in.input_regulation = strategy;
      in.input_cap_chp2_el = capacity;
    };
  };
  const HeatStoreCase cases[] = {
      {"triple tariff, CHP2 1800 MW", chp2(1800, 4)},
      {"triple tariff, CHP2 1800 MW, seasonal store",
       [&](InputDataSet& in) {
         chp2(1800, 4)(in);
         in.Input_ThermalStorageRegulationGr2 = "Seasonal";
       }},
      {"triple tariff, CHP2 2500 MW, 40 GWh store, 14 TWh/year",
       [&](InputDataSet& in) {
         chp2(2500, 4)(in);
         in.input_storage_gr2_cap = 40;
         in.input_dh_ann_gr2 = 14;
       }},
      {"triple tariff", [](InputDataSet& in) { in.input_regulation = 4; }},
      {"strategy 1, CHP2 1800 MW", chp2(1800, 1)},
      {"strategy 2, CHP2 1800 MW", chp2(1800, 2)},
      {"strategy 3, CHP2 1800 MW", chp2(1800, 3)},
  };
  for (const HeatStoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeDefaultModel();
    c.setUp(m->input);
    RunSimulation(*m);
    EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::ChpWithinTheirThermalCapacity(*m));
  }
}

// Hours 3079-3084 of the first case: CHP2 makes no heat (its electricity is at the week's peak and
// critical excess), and the store gives group 2 exactly the heat it lacks, from 10,000 MWh down by some
// 990 MWh an hour.
TEST(HeatStoreRun, TripleTariffStoreGivesTheHourItsLack) {
  auto m = MakeDefaultModel();
  m->input.input_regulation = 4;
  m->input.input_cap_chp2_el = 1800;
  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_NEAR(e.hourarray_storage2_heat[3078], 10000, 1e-6);
  for (int h = 3079; h <= 3084; ++h) {
    SCOPED_TRACE(h);
    EXPECT_NEAR(e.hourarray_chp2_heat[h], 0, 1e-6);
    EXPECT_GT(e.hourarray_balance2_heat[h], 900);
    EXPECT_NEAR(e.hourarray_storage2_heat[h - 1] - e.hourarray_storage2_heat[h], e.hourarray_balance2_heat[h],
                1e-6);
  }
}

// A store in a group without district-heating demand had nothing to give, but the seasonal strategy
// showed it at half its size and more all year (10,000 MWh in the start-up data set's 10 GWh store), as
// if heat had been made for it. The run is now the run without the store, bit for bit, in both groups
// and both strategies.
TEST(HeatStoreRun, StoreInAGroupWithoutDemandChangesNothing) {
  for (int group : {2, 3}) {
    for (const char* strategy : {"Weekly", "Seasonal"}) {
      SCOPED_TRACE(std::to_string(group) + " " + strategy);
      auto make = [&] {
        auto m = MakeDefaultModel();
        auto& in = m->input;
        (group == 2 ? in.input_dh_ann_gr2 : in.input_dh_ann_gr3) = 0;
        (group == 2 ? in.Input_ThermalStorageRegulationGr2 : in.Input_ThermalStorageRegulationGr3) = strategy;
        return m;
      };
      auto m = make();
      RunSimulation(*m);
      ASSERT_TRUE(test::GroupWithoutDemand(*m, group));
      EXPECT_TRUE(test::StoresWithoutDemandChangeNothing(*m, make));
    }
  }
}

// A store of 1 MWh, smaller than a step of the weekly strategy's fitting (a 2000th of the content curve's
// range), in group 2 and group 3, with the seasonal and the weekly strategy, under each technical
// regulation (strategies 1-4, and strategy 1 with price thresholds), without and with 1,000 MW of heat
// pumps in the group: 0 <= content <= size in every hour, and the group's heat balances with its store.
// The group-2 weekly walk started from the fitted curve's first hour as it stood: the store held 2.9 MWh in
// hours 1-2,049 (strategy 4: 8.7 MWh), and with the heat pumps 12.1 MWh in hour 1 (22.4 MWh with 100,000
// MW of them; strategy 2: 1.01 MWh in hours 1-2,025).
TEST(HeatStoreRun, StoreOfAFewMWhStaysWithinItsSize) {
  struct Regulation {
    int strategy;
    const char* price;  // Input_Button_Price
  };
  for (int group : {2, 3}) {
    for (const char* strategy : {"Seasonal", "Weekly"}) {
      for (const Regulation r : {Regulation{1, "No"}, Regulation{2, "No"}, Regulation{3, "No"},
                                 Regulation{4, "No"}, Regulation{1, "Yes"}}) {
        for (double heatPumps : {0.0, 1000.0}) {  // MW electricity
          SCOPED_TRACE("group " + std::to_string(group) + ", " + strategy + ", strategy " +
                       std::to_string(r.strategy) + " " + r.price + ", heat pumps " +
                       std::to_string(heatPumps));
          auto m = MakeDefaultModel();
          auto& in = m->input;
          const bool two = group == 2;
          in.input_regulation = r.strategy;
          in.Input_Button_Price = r.price;
          (two ? in.input_storage_gr2_cap : in.input_storage_gr3_cap) = 0.001;  // GWh
          (two ? in.Input_ThermalStorageRegulationGr2 : in.Input_ThermalStorageRegulationGr3) = strategy;
          if (heatPumps > 0) (two ? in.input_cap_hp2_el : in.input_cap_hp3_el) = heatPumps;
          RunSimulation(*m);
          EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
          EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
        }
      }
    }
  }
}

}  // namespace
}  // namespace zv
