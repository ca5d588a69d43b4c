// The bids of the flexible demands of district heating in a whole market run: a fossil system whose
// electric boilers bid below the price of most hours buys electricity only at or below its bids, and an
// hour the line does not bind runs the same on any line.
#include <gtest/gtest.h>

#include <memory>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/MarketBidInvariants.h"

namespace zv {
namespace {

// The start-up data set in the market as a fossil system: coal 2.5, oil 10, natural gas 6 and biomass 5 a
// GJ, CO2 at 25 a ton, variable costs; PP on coal (3,000 MW at 0.40), PP2 on natural gas (1,500 MW at
// 0.55), CHP2 and boiler 2 on natural gas, CHP3 on coal, boiler 3 on oil; the price profile at the given
// factor (the start-up data set's is 2). The electric boilers bid 30.17 (group 2) and 47.90 (group 3), CHP2
// 31.42, PP 46.88.
std::unique_ptr<Model> FossilMarket(double line, double priceFactor) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_fuel_price[1] = 2.5;
  in.input_fuel_price[2] = 10;
  in.input_fuel_price[3] = 6;
  in.input_fuel_price[4] = 5;
  in.input_CO2_price = 25;
  in.input_VC_pp = 3;
  in.input_VC_chp_dh = 3;
  in.input_VC_boiler_dh = 1;
  in.input_VC_hp_dh = 1;
  in.Input_VC_eh_dh = 0.5;
  in.input_cap_pp_el = 3000;
  in.input_eff_pp_el = 0.40;
  in.input_cap_pp2_el = 1500;
  in.input_eff_pp2_el = 0.55;
  auto only = [](TFuelInputArray& mix, int fuel) {
    for (int i = 1; i <= 4; ++i) mix[i] = i == fuel ? 1 : 0;
  };
  only(in.input_fuel_PP, 1);
  only(in.input_fuel_PP2, 3);
  only(in.input_fuel_chp2, 3);
  only(in.input_fuel_Boiler2, 3);
  only(in.input_fuel_chp3, 1);
  only(in.input_fuel_Boiler3, 2);
  in.input_nordpool_mult_fac = priceFactor;
  in.input_max_imp_exp = line;  // MW
  return m;
}

// With the price profile at a factor of 3, on the 1,600 MW line the second pass priced hour 35 at a CHP
// plant's bid at the export limit (32.79); the third pass then ran electric boiler 2 on the line's room,
// 100 MW at the hour's final price of 37.08 while the hour exported 711 MW, where the 5,000 MW line left it
// off at the same price. Over the year electric boiler 2 ran above its bid in 3,281 hours (321.7 GWh: at
// the export limit 2,572, at the import limit 613, within the line 96) and electric boiler 3 in 577 (57.3
// GWh); on the 5,000 MW line in none. With the start-up factor of 2, electric boiler 2 ran above its bid
// in 2,605 hours (254.8 GWh) and electric boiler 3 in 335 (33.2 GWh) on the 1,600 MW line.
// Counting only the power plants as the units that held the line, 612 hours (59.3 GWh) stayed at the
// import limit beside CHP2 holding it at its bid of 31.42. Now no unit runs above its bid on either line,
// the line's hours included.
TEST(MarketFlexibleDemandBids, FossilSystemBuysOnlyAtOrBelowItsBids) {
  constexpr int kHour = 35;
  auto narrow = FossilMarket(1600, 3);
  auto wide = FossilMarket(5000, 3);
  auto narrowStartUpPrices = FossilMarket(1600, 2);
  auto wideStartUpPrices = FossilMarket(5000, 2);
  for (Model* m : {narrow.get(), wide.get(), narrowStartUpPrices.get(), wideStartUpPrices.get()}) {
    RunSimulation(*m);
    SCOPED_TRACE(::testing::Message() << "line " << m->input.input_max_imp_exp << " MW, price factor "
                                      << m->input.input_nordpool_mult_fac);
    const auto& e = m->engine;
    struct Unit {
      const THourlySeries& el;
      double bid;
    };
    for (const Unit& u :
         {Unit{e.hourarray_eh2_heat, e.B2EP2_price}, Unit{e.hourarray_eh3_heat, e.B3EP3_price},
          Unit{e.hourarray_hp2_el, e.B2HP2_price}, Unit{e.hourarray_hp3_el, e.B3HP3_price}}) {
      for (int h = 1; h <= kHoursPerYear; ++h)
        ASSERT_FALSE(u.el[h] > 1e-3 && e.hourarray_inmarket_price[h] > u.bid + 1e-6)
            << "hour " << h << ": " << u.el[h] << " MW at " << e.hourarray_inmarket_price[h] << ", bid "
            << u.bid;
    }
    EXPECT_TRUE(test::FlexibleDemandsRunOnlyAtOrBelowTheirBids(*m));
  }
  // The hour the line does not bind runs alike on both lines (price factor 3).
  const auto& a = narrow->engine;
  const auto& b = wide->engine;
  EXPECT_NEAR(a.hourarray_inmarket_price[kHour], 37.08, 1e-9);
  EXPECT_EQ(a.hourarray_eh2_heat[kHour], 0);
  EXPECT_EQ(a.hourarray_eh2_heat[kHour], b.hourarray_eh2_heat[kHour]);
  EXPECT_EQ(a.hourarray_export[kHour], b.hourarray_export[kHour]);
}

}  // namespace
}  // namespace zv
