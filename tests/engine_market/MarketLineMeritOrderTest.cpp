// The units that hold the import within the transmission line, in the order of their bids: a CHP plant
// whose bid against its boilers lies below the power plant's takes the plant's duty as far as its capacity
// and its group's boiler heat go, and the hour's price is the bid of the last unit needed.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/RunDriver.h"
#include "engine_market/MarketFixture.h"
#include "support/DefaultModel.h"
#include "support/MarketLineInvariants.h"

namespace zv {
namespace {

using test::MakeMarketModel;

constexpr int kHour = 10;

struct LineCase {
  const char* Name;
  double Demand;      // MW, the need without the plants
  double PpMinimum;   // MW
  double Chp2Bid;     // money/MWh
  double BoilerHeat;  // MW, group 2's boilers before the step
  double Chp2;        // expected MW electricity
  double Pp;          // expected MW
  double Boiler;      // expected MW heat
  double Price;       // expected in-market price
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.Name;
}

class LineMeritOrderTable : public ::testing::TestWithParam<LineCase> {};

// Line 1000 MW; PP bids 400 and runs 500 MW above it to hold the line, which set the hour's price to its
// bid; CHP2 (1000 MW, 1.25 MW heat per MW electricity) stands idle.
TEST_P(LineMeritOrderTable, TakesThePlantsDutyInBidOrder) {
  const LineCase c = GetParam();
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 2000;
  in.input_pp_cap_minimum = c.PpMinimum;
  in.input_cap_chp2_el = 1000;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  e.PP_production_price = 400;
  e.PP2_production_price = 9999;
  e.CHP2B2_price = c.Chp2Bid;
  e.CHP3B3_price = 9999;
  e.hourarray_exmarket_price.Fill(40);
  e.hourarray_eldemand[kHour] = c.Demand;
  e.hourarray_pp_el[kHour] = 500;
  e.hourarray_boiler2_heat[kHour] = c.BoilerHeat;
  e.hourarray_inmarket_price[kHour] = 400;
  HoldTheLineInBidOrder(*m, false);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[kHour], c.Chp2);
  EXPECT_DOUBLE_EQ(e.hourarray_chp2_heat[kHour], c.Chp2 * 1.25);
  EXPECT_DOUBLE_EQ(e.hourarray_pp_el[kHour], c.Pp);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[kHour], c.Boiler);
  EXPECT_EQ(e.hourarray_inmarket_price[kHour], c.Price);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMeritOrderTable,
    ::testing::Values(
        // The CHP plant takes all of the plant's 500 MW: 625 MW of heat the boilers no longer make.
        LineCase{"CheaperChpTakesAll", 1500, 0, 200, 1000, 500, 0, 375, 200},
        // The boilers' 250 MW of heat allow 200 MW; PP keeps 300 MW and its bid stays the price.
        LineCase{"BoilerHeatBoundsTheChp", 1500, 0, 200, 250, 200, 300, 0, 400},
        // A CHP plant bidding above the plant takes nothing.
        LineCase{"DearerChpStaysIdle", 1500, 0, 500, 1000, 0, 500, 1000, 400},
        // PP's minimum stays where it is; the CHP plant takes the rest.
        LineCase{"PlantKeepsItsMinimum", 1500, 100, 200, 1000, 400, 100, 500, 200},
        // Within the line the plant runs by its bid: nothing moves.
        LineCase{"WithinTheLine", 1400, 0, 200, 1000, 0, 500, 1000, 400},
        // Beyond the line with the plant at 500 MW, the CHP plant also takes the import beyond it.
        LineCase{"BeyondTheLine", 1600, 0, 200, 1000, 600, 0, 250, 200}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.Name); });

// Group 2's boilers make 250 MW of heat in the hour and 400 MW in the hour after; its store (1 GWh) takes
// the CHP plant's heat beyond 250 MW for the boiler heat of the hour after, as far as it has room. With
// room (content 0) the plant takes all 500 MW: 625 MW of heat, 250 replacing boiler heat, 375 into the
// store, which the next hour's boilers no longer make. With 100 MWh of room it makes 350 MW of heat
// (280 MW), PP keeps 220 MW and its bid stays the price.
TEST(LineMeritOrder, HeatGoesIntoTheStoreForTheBoilerHeatAfter) {
  struct StoreCase {
    double Content, Chp2, Pp, Price;
  };
  for (const StoreCase& c : {StoreCase{0, 500, 0, 200}, StoreCase{900, 280, 220, 400}}) {
    SCOPED_TRACE(c.Content);
    auto m = MakeMarketModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_cap_pp_el = 2000;
    in.input_cap_chp2_el = 1000;
    in.input_eff_chp2_el = 0.4;
    in.input_eff_chp2_th = 0.5;
    in.input_storage_gr2_cap = 1;  // GWh
    e.hourarray_dh_demand_gr2.Fill(1);
    e.PP_production_price = 400;
    e.PP2_production_price = 9999;
    e.CHP2B2_price = 200;
    e.CHP3B3_price = 9999;
    e.hourarray_exmarket_price.Fill(40);
    e.hourarray_eldemand[kHour] = 1500;
    e.hourarray_pp_el[kHour] = 500;
    e.hourarray_boiler2_heat[kHour] = 250;
    e.hourarray_boiler2_heat[kHour + 1] = 400;
    e.hourarray_storage2_heat[kHour] = c.Content;
    e.hourarray_inmarket_price[kHour] = 400;
    HoldTheLineInBidOrder(*m, false);
    const double stored = c.Chp2 * 1.25 - 250;  // MWh
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[kHour], c.Chp2);
    EXPECT_DOUBLE_EQ(e.hourarray_pp_el[kHour], c.Pp);
    EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[kHour], 0);
    EXPECT_DOUBLE_EQ(e.hourarray_storage2_heat[kHour], c.Content + stored);
    EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[kHour + 1], 400 - stored);
    EXPECT_DOUBLE_EQ(e.hourarray_storage2_heat[kHour + 1], 0);
    EXPECT_EQ(e.hourarray_inmarket_price[kHour], c.Price);
  }
}

// The start-up data set in the market with every fuel at 50 a GJ (PP bids 400, the CHP plants 200 against
// their boilers) on a 100 MW line, fired by its own fuels, by natural gas and by biomass: no hour at the
// line leaves a CHP plant idle with room below the hour's price while its boilers heat. The CHP plants
// made 2.75 TWh/year of electricity (the technical run 14.32) while PP made 14.52, and hour 1 ran PP at
// 1,430 MW beside CHP2 at 0 and 1,709 MW of boiler-2 heat.
TEST(LineMeritOrder, WholeSystemsRunTheirCheaperChpBeforeThePowerPlant) {
  enum class Fuel { Own, NaturalGas, Biomass };
  for (Fuel fuel : {Fuel::Own, Fuel::NaturalGas, Fuel::Biomass}) {
    SCOPED_TRACE(static_cast<int>(fuel));
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = "New";
    in.input_max_imp_exp = 100;  // MW
    for (int i = 1; i <= 4; ++i) in.input_fuel_price[i] = 50;
    if (fuel != Fuel::Own) {
      const int only = fuel == Fuel::NaturalGas ? 3 : 4;
      for (auto* mix : {&in.input_fuel_PP, &in.input_fuel_chp2, &in.input_fuel_chp3, &in.input_fuel_Boiler2,
                        &in.input_fuel_Boiler3})
        for (int i = 1; i <= 4; ++i) (*mix)[i] = i == only ? 1 : 0;
    }
    RunSimulation(*m);
    const auto& e = m->engine;
    EXPECT_TRUE(test::NoCheaperChpIdleAtTheLine(*m));
    EXPECT_DOUBLE_EQ(e.hourarray_chp2_el[1], 1000);  // MW, its capacity
    EXPECT_NEAR(e.hourarray_pp_el[1], 0, 1e-9);
    EXPECT_EQ(e.hourarray_inmarket_price[1], e.CHP2B2_price);
    EXPECT_GT(e.stat_chp_el[16], 12.5);  // TWh/year
    EXPECT_LT(e.stat_pp_el[16], 5);      // TWh/year
  }
}

}  // namespace
}  // namespace zv
