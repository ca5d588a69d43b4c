// The units that hold the import within the transmission line, in the order of their bids: a CHP plant
// whose bid against its boilers lies below the power plant's takes the plant's duty as far as its capacity
// and its group's boiler heat go, and the hour's price is the bid of the last unit needed.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/RunDriver.h"
#include "engine_market/MarketFixture.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"
#include "support/MarketLineInvariants.h"

namespace zv {
namespace {

using test::MakeMarketModel;

constexpr int kHour = 10;

// The hour kHour at a 1000 MW line: PP (2000 MW) bids 400 and runs 500 MW above it to hold the line,
// which set the hour's price to its bid, beside `demand` MW of need without the plants; CHP2 (1000 MW,
// 1.25 MW heat per MW electricity) bids 200 against its boilers; PP2 and CHP3 make no offer.
std::unique_ptr<Model> PlantHoldingTheLine(double demand) {
  auto m = MakeMarketModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 2000;
  in.input_cap_chp2_el = 1000;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  e.PP_production_price = 400;
  e.PP2_production_price = 9999;
  e.CHP2B2_price = 200;
  e.CHP3B3_price = 9999;
  e.hourarray_exmarket_price.Fill(40);
  e.hourarray_eldemand[kHour] = demand;
  e.hourarray_pp_el[kHour] = 500;
  e.hourarray_inmarket_price[kHour] = 400;
  return m;
}

// Group 2 with a 1 GWh store and 1 MW of demand in every hour.
void WithGroup2Store(Model& m) {
  m.input.input_storage_gr2_cap = 1;  // GWh
  m.engine.hourarray_dh_demand_gr2.Fill(1);
}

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

// PlantHoldingTheLine's hour; CHP2 stands idle.
TEST_P(LineMeritOrderTable, TakesThePlantsDutyInBidOrder) {
  const LineCase c = GetParam();
  auto m = PlantHoldingTheLine(c.Demand);
  auto& e = m->engine;
  m->input.input_pp_cap_minimum = c.PpMinimum;
  e.CHP2B2_price = c.Chp2Bid;
  e.hourarray_boiler2_heat[kHour] = c.BoilerHeat;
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

struct StabilisationCase {
  const char* Name;
  double Demand;            // MW, the need without the plants
  double Share;             // input_stabilisation_share_min
  double Chp2Share;         // the share of CHP2's electricity that stabilises
  double Wind;              // MW of wind power, which does not stabilise
  bool Chp3;                // CHP3 (1000 MW, bid 200, 1000 MW of boiler-3 heat) offers too
  double Chp2, Chp3El, Pp;  // expected MW
  double Price;             // expected in-market price
};

void PrintTo(const StabilisationCase& c, std::ostream* os) {
  *os << c.Name;
}

class LineMeritOrderStabilisation : public ::testing::TestWithParam<StabilisationCase> {};

// PlantHoldingTheLine's hour with the grid stabilisation: the plants stabilise the grid, CHP2 only in
// its share. CHP2 takes of PP's production no more than leaves the hour's stabilising production at the
// share of its production; a stabilising CHP3 at the same bid takes what CHP2 may not, or PP keeps it and
// its bid stays the price.
TEST_P(LineMeritOrderStabilisation, Chp2LeavesThePlantsWhatTheShareAsks) {
  const StabilisationCase c = GetParam();
  auto m = PlantHoldingTheLine(c.Demand);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_stabilisation_share_min = c.Share;
  e.StabilisationShareChp2 = c.Chp2Share;
  if (c.Chp3) {
    in.input_cap_chp3_el = 1000;
    in.input_eff_chp3_el = 0.4;
    in.input_eff_chp3_th = 0.5;
    e.CHP3B3_price = 200;
    e.hourarray_boiler3_heat[kHour] = 1000;
  }
  e.hourarray_RES1[kHour] = c.Wind;
  e.hourarray_boiler2_heat[kHour] = 1000;
  HoldTheLineInBidOrder(*m, false);
  EXPECT_NEAR(e.hourarray_chp2_el[kHour], c.Chp2, 1e-9);
  EXPECT_NEAR(e.hourarray_chp3_el[kHour], c.Chp3El, 1e-9);
  EXPECT_NEAR(e.hourarray_pp_el[kHour], c.Pp, 1e-9);
  EXPECT_EQ(e.hourarray_inmarket_price[kHour], c.Price);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMeritOrderStabilisation,
    ::testing::Values(
        // No share to keep: CHP2 takes all 500 MW.
        StabilisationCase{"NoShare", 1500, 0, 0, 0, false, 500, 0, 0, 200},
        // A share of 0.3 of the hour's 500 MW: PP keeps 150 MW, and its bid stays the price.
        StabilisationCase{"PlantKeepsTheShare", 1500, 0.3, 0, 0, false, 350, 0, 150, 400},
        // CHP2 stabilises with half its electricity: 500 MW of it keep 250 MW, above the 150 MW asked.
        StabilisationCase{"Chp2StabilisingInPart", 1500, 0.3, 0.5, 0, false, 500, 0, 0, 200},
        // CHP3 stabilises: it takes the 150 MW CHP2 may not, and PP none.
        StabilisationCase{"Chp3TakesTheShare", 1500, 0.3, 0, 0, true, 350, 150, 0, 200},
        // 2000 MW of wind leave the hour short of its share already: CHP2 takes none of PP's production.
        StabilisationCase{"ShareShortAlready", 3500, 0.3, 0, 2000, false, 0, 0, 500, 400},
        // Beyond the line (100 MW): the import held back adds production the share counts too; CHP2 takes
        // 350 + 0.7 x 100 MW, PP keeps 0.3 x 600.
        StabilisationCase{"BeyondTheLine", 1600, 0.3, 0, 0, false, 420, 0, 180, 400}),
    [](const ::testing::TestParamInfo<StabilisationCase>& info) { return std::string(info.param.Name); });

// Group 2's store (1 GWh) holds 300 MWh from hour 9 to hour 12 and fills in hour 13 from solar heat
// for the rest of the year, letting go in that hour what it cannot hold: 200 MWh of its content could have
// gone to the group earlier and the spill taken it up. The boilers make 250 MW in hour 10; the CHP plant (bid
// 200) taking PP's duty there replaces only the 50 MW of it the store could not give, or all 250 MW where
// hour 13 lets nothing go: its heat would otherwise take the place of heat that goes nowhere.
TEST(LineMeritOrder, BoilerHeatTheStoreCouldGiveIsNoRoom) {
  struct SpillCase {
    double LetGo, Chp2, Pp;
  };
  for (const SpillCase& c : {SpillCase{200, 40, 460}, SpillCase{0, 200, 300}}) {
    SCOPED_TRACE(c.LetGo);
    auto m = PlantHoldingTheLine(1500);
    WithGroup2Store(*m);
    auto& e = m->engine;
    e.hourarray_boiler2_heat[kHour] = 250;
    e.hourarray_dh_demand_gr2[kHour] = 250;
    for (int h = kHour - 1; h <= kHour + 2; ++h) e.hourarray_storage2_heat[h] = 300;
    for (int h = kHour + 3; h <= kHoursPerYear; ++h) e.hourarray_storage2_heat[h] = 1000;
    e.hourarray_solar2_heat[kHour + 3] = 1 + 700 + c.LetGo;
    HoldTheLineInBidOrder(*m, false);
    EXPECT_NEAR(e.hourarray_chp2_el[kHour], c.Chp2, 1e-9);
    EXPECT_NEAR(e.hourarray_pp_el[kHour], c.Pp, 1e-9);
    EXPECT_NEAR(e.hourarray_boiler2_heat[kHour], 250 - 1.25 * c.Chp2, 1e-9);
    EXPECT_EQ(e.hourarray_storage2_heat[kHour], 300);
  }
}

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
    auto m = PlantHoldingTheLine(1500);
    WithGroup2Store(*m);
    auto& e = m->engine;
    e.hourarray_boiler2_heat[kHour] = 250;
    e.hourarray_boiler2_heat[kHour + 1] = 400;
    e.hourarray_storage2_heat[kHour] = c.Content;
    // The group takes the boilers' heat in the hour and the store's content with it in the hour after.
    e.hourarray_dh_demand_gr2[kHour] = 250;
    e.hourarray_dh_demand_gr2[kHour + 1] = 400 + c.Content;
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

// A market hour's condensing plants make no more than PP's minimum and the grid stabilisation ask of them
// where the hour exports at an in-market price below a running plant's bid. MW.
::testing::AssertionResult NoPowerPlantAboveItsNeedBesideAnExport(const Model& m) {
  const auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (!(e.hourarray_export[h] > test::kHourTolerance)) continue;
    const double pp = e.hourarray_pp_el[h], pp2 = e.hourarray_pp2_el[h];
    const double price = e.hourarray_inmarket_price[h];
    const bool ppBelowItsBid = pp > test::kHourTolerance && e.PP_production_price > price;
    const bool pp2BelowItsBid = pp2 > test::kHourTolerance && e.PP2_production_price > price;
    if ((ppBelowItsBid || pp2BelowItsBid) && pp + pp2 > test::CondensingMustRun(m, h) + test::kHourTolerance)
      return ::testing::AssertionFailure()
             << "hour " << h << ": PP " << pp << " MW, PP2 " << pp2 << " MW beside an export of "
             << e.hourarray_export[h] << " MW at an in-market price of " << price;
  }
  return ::testing::AssertionSuccess();
}

// A gas-fired system heated mostly by district heat: 30 TWh/year of electricity, 25 TWh/year of district
// heat in each of groups 2 and 3, CHP2 1,500 and CHP3 2,500 MW, every plant and boiler on natural gas at
// 50 a GJ, CO2 at 50 a ton (PP bids 423, the CHP plants 211 against their boilers), the start-up 1,600 MW
// line: the line has room for the CHP plants to take all of PP's duty.
void GasFiredHeatDominated(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.Input_el_demand_Twh = 30;
  in.input_dh_ann_gr2 = 25;
  in.input_dh_ann_gr3 = 25;
  in.input_cap_chp2_el = 1500;
  in.input_cap_chp3_el = 2500;
  in.input_fuel_price[3] = 50;
  in.input_CO2_price = 50;
  for (auto* mix : {&in.input_fuel_PP, &in.input_fuel_chp2, &in.input_fuel_chp3, &in.input_fuel_Boiler2,
                    &in.input_fuel_Boiler3})
    for (int i = 1; i <= 4; ++i) (*mix)[i] = i == 3 ? 1 : 0;
}

// Once the CHP plants take PP's duty at the line, PP falls back to what the hour still needs of it, the
// grid stabilisation's share (0.3) included: the CHP plants take only what leaves the hour that share,
// so the stabilisation raises no plant above its bid beside a CHP plant that holds the line. The start-up
// data set at fuels of 50 a GJ on a 100 and a 300 MW line had run PP in 376 and 322 hours beside an
// export at a price below its bid (hour 29 on the 100 MW line: PP 181 MW, export 81 MW at an external
// price of -8, CHP 1,479 MW; now PP 0 and the import at the line); the gas-fired system ran PP in 5,965
// hours within the line at a price below its bid (hour 1: PP 274 MW beside an import of 1,327 MW).
TEST(LineMeritOrder, PowerPlantsFallBackBesideTheChpPlantsAtTheLine) {
  struct WholeCase {
    const char* name;
    void (*setUp)(InputDataSet&);
    int hour;  // an hour that imports at the line with PP at 0
  };
  const WholeCase cases[] = {
      {"start-up, fuels 50, line 100",
       [](InputDataSet& in) {
         in.Input_Button_Price = "New";
         in.input_max_imp_exp = 100;  // MW
         for (int i = 1; i <= 4; ++i) in.input_fuel_price[i] = 50;
       },
       29},
      {"start-up, fuels 50, line 300",
       [](InputDataSet& in) {
         in.Input_Button_Price = "New";
         in.input_max_imp_exp = 300;  // MW
         for (int i = 1; i <= 4; ++i) in.input_fuel_price[i] = 50;
       },
       29},
      {"gas-fired, heat-dominated", GasFiredHeatDominated, 1},
  };
  for (const WholeCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeDefaultModel();
    c.setUp(m->input);
    RunSimulation(*m);
    const auto& e = m->engine;
    EXPECT_TRUE(test::PowerPlantsFallBackOnceChpHoldsTheLine(*m));
    EXPECT_TRUE(NoPowerPlantAboveItsNeedBesideAnExport(*m));
    EXPECT_TRUE(test::NoCheaperChpIdleAtTheLine(*m));
    EXPECT_NEAR(e.hourarray_import[c.hour], m->input.input_max_imp_exp, 1e-6);
    EXPECT_NEAR(e.hourarray_pp_el[c.hour], 0, 1e-9);
  }
}

}  // namespace
}  // namespace zv
