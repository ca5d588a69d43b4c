// Market dispatch of the vehicle batteries: smart charging and V2G against the price, the flattening of the
// power-plant output, the battery's bounds, the connection warning and the steps without vehicles.
#include <gtest/gtest.h>

#include "MarketStorageFixture.h"
#include "dataset/Errors.h"
#include "engine/storage/MarketStorageSteps.h"

namespace zv {
namespace {

double NightDayPeak(int hour) {
  if (hour <= 6) return 10;
  if (hour == 18 || hour == 19) return 100;
  return 30;
}

class MarketVehicleBatteries : public ::testing::Test {
 protected:
  void SetUp() override {
    ZV_REQUIRE_MARKET_PRICE();
    m = test::MarketModel(NightDayPeak);
  }

  // Cars driving a constant 100 MW from the grid (90 MW from the batteries), with the connection the V2G
  // demand step gives for a constant driving profile: (1 - max share) of the capacities.
  void Vehicles(double chargeCapacity, double inverterCapacity, double batteryGWh) {
    auto& in = m->input;
    auto& e = m->engine;
    in.Filnavn_transport_V2G = "const.txt";
    in.input_transport_TWh_V2G = 100 * kHoursPerYear / 1e6;
    in.input_V2G_Eff_Charge = 0.9;
    in.input_V2G_Eff_Inv = 0.9;
    in.input_V2G_MaxShare = 0.2;
    in.input_V2G_ConnectionShare = 1;
    in.input_V2G_Cap_Charge = chargeCapacity;
    in.input_V2G_Cap_Inv = inverterCapacity;
    in.input_V2G_Battery = batteryGWh;
    e.hourarray_v2g_charge.Fill(100);
    e.hourarray_transport_v2g.Fill(90);
    e.hourarray_v2g_charge_cap.Fill(chargeCapacity * 0.8);
    e.hourarray_v2g_discharge_cap.Fill(inverterCapacity * 0.8);
    e.V2G_price_mul = 1 / (0.9 * 0.9);
    e.V2G_price_add = 1;
  }

  void SmartCharge() {
    test::RunStep("DispatchSmartChargeV2G", [&] { DispatchSmartChargeV2G(*m); });
  }
  void FlattenPeak() {
    test::RunStep("MinimisePowerPlantPeakWithV2G", [&] { MinimisePowerPlantPeakWithV2G(*m); });
  }

  void ExpectWithinBatteries() const {
    const auto& e = m->engine;
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_storage, 0, m->input.input_V2G_Battery * 1000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_charge, 0, 1e12));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_discharge, 0, m->input.input_V2G_Cap_Inv));
  }

  std::unique_ptr<Model> m;
};

TEST_F(MarketVehicleBatteries, SmartChargingChargesInCheapHoursWithinTheBattery) {
  for (double perMW : {0.0, 1e-4}) {
    SCOPED_TRACE(perMW);
    test::PriceResponse(*m, perMW);
    Vehicles(1000, 500, 5);
    SmartCharge();
    ExpectWithinBatteries();
    const auto& e = m->engine;
    EXPECT_FALSE(e.WarnV2GConnection);
    // The driving demand is met: the battery ends where the last sweep started it.
    EXPECT_NEAR(e.hourarray_v2g_storage[kHoursPerYear], e.V2GStorageStart, 1e-6 * 5000);
    EXPECT_EQ(e.hourarray_v2g_charge[18], 0);  // nothing is bought at the evening peak
  }
}

// With a price that responds to the need, the cars charge in an hour as much as lifts its price to the
// threshold. They must answer the price their own charging leaves: charging against a need that already
// holds the last charge would undo it, and the charge of an hour would swing between two values from one
// sweep to the next.
TEST_F(MarketVehicleBatteries, WithPriceResponseChargingLiftsEachHourToOneThreshold) {
  test::PriceResponse(*m, 0.01);
  Vehicles(1000, 0, 20);  // 800 MW of connection, no discharge, a battery far larger than a day's driving
  SmartCharge();
  ExpectWithinBatteries();
  const auto& e = m->engine;
  EXPECT_FALSE(e.WarnV2GConnection);
  // The price each charging hour is left with: the same threshold in every hour whose charge lies within
  // the connection and was not cut by a full battery, and above the night price, so the nights charge.
  double threshold = 0;
  int charging = 0;
  for (int h = 99 * 24 + 1; h <= 101 * 24; ++h) {
    const double charge = e.hourarray_v2g_charge[h];
    if (!(charge > 1e-6 && charge < 800 - 1e-6) || e.hourarray_v2g_storage[h] > 20000 - 1e-6) continue;
    CalcHourPrice(*m, h);
    if (charging++ == 0) threshold = e.MarketHourPrice;
    EXPECT_NEAR(e.MarketHourPrice, threshold, 1e-6) << "hour " << h;
  }
  EXPECT_GE(charging, 12);
  EXPECT_GT(threshold, 10);
  for (int hour = 1; hour <= 6; ++hour) EXPECT_GT(e.hourarray_v2g_charge[99 * 24 + hour], 0) << hour;
}

TEST_F(MarketVehicleBatteries, ConnectionWarningOnlyWhenTheDrivingDemandIsNotMet) {
  // The threshold climbs at most to the average price: the 22 hours priced at or below it can charge.
  // 0.8 x 150 = 120 MW in 22 hours covers the 2400 MWh a day of driving.
  Vehicles(150, 0, 5);
  SmartCharge();
  EXPECT_FALSE(m->engine.WarnV2GConnection);
  // 0.8 x 110 = 88 MW in 22 hours cannot.
  Vehicles(110, 0, 5);
  SmartCharge();
  EXPECT_TRUE(m->engine.WarnV2GConnection);
  ExpectWithinBatteries();
  // A later market pass that meets the demand does not take the warning back: only the start of a run
  // pass clears it.
  Vehicles(150, 0, 5);
  SmartCharge();
  EXPECT_TRUE(m->engine.WarnV2GConnection);
}

TEST_F(MarketVehicleBatteries, Strategy2NeverChargesBelowZero) {
  // The demand exceeds the line and both power plants in every hour: no room to charge at all.
  m->input.Input_V2GRegulation = 2;
  m->input.input_cap_pp_el = 100;
  m->input.input_cap_pp2_el = 50;
  m->engine.hourarray_eldemand.Fill(m->input.input_max_imp_exp + 200);
  Vehicles(1000, 500, 5);
  SmartCharge();
  ExpectWithinBatteries();
}

TEST_F(MarketVehicleBatteries, WithoutVehiclesTheBatteryKeepsItsContentEvenWithoutAnInverterEfficiency) {
  auto& in = m->input;
  in.input_transport_TWh_V2G = 0;
  in.input_V2G_Eff_Inv = 0;
  in.input_V2G_Battery = 4;
  in.input_cap_pp_el = 400;
  m->engine.hourarray_pp_el.Fill(300);
  m->engine.hourarray_v2g_charge.Fill(7);  // left by an earlier pass: no V2G demand charges nothing
  for (auto step : {&DispatchSmartChargeV2G, &MinimisePowerPlantPeakWithV2G}) {
    test::RunStep("V2G", [&] { step(*m); });
    const auto& e = m->engine;
    EXPECT_EQ(MaxOfHours(e.hourarray_v2g_charge), 0);
    EXPECT_EQ(MaxOfHours(e.hourarray_v2g_discharge), 0);
    // The battery stays half full, as the technical regulation leaves it.
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_storage, 2000, 2000));
    EXPECT_EQ(e.V2GStorageStart, 2000);
    EXPECT_FALSE(e.WarnV2GConnection);
    EXPECT_TRUE(test::WithinBounds(e.hourarray_pp_el, 300, 300));
  }
}

TEST_F(MarketVehicleBatteries, VehiclesWithoutAnInverterEfficiencyAreRefused) {
  Vehicles(1000, 500, 5);
  m->input.input_V2G_Eff_Inv = 0;
  EXPECT_THROW(DispatchSmartChargeV2G(*m), ZorvaError);
  EXPECT_THROW(MinimisePowerPlantPeakWithV2G(*m), ZorvaError);
}

TEST_F(MarketVehicleBatteries, PeakFlatteningKeepsBothPowerPlantsWithinTheirCapacities) {
  auto& in = m->input;
  auto& e = m->engine;
  in.input_cap_pp_el = 400;
  in.input_cap_pp2_el = 100;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const int hourOfDay = (h - 1) % 24 + 1;
    e.hourarray_pp_el[h] = hourOfDay >= 17 && hourOfDay <= 20 ? 400 : 150;
    e.hourarray_pp2_el[h] = hourOfDay >= 17 && hourOfDay <= 20 ? 80 : 0;
    e.hourarray_KEOL[h] = hourOfDay <= 3 ? 50 : 0;
  }
  Vehicles(1000, 500, 5);
  FlattenPeak();
  ExpectWithinBatteries();
  EXPECT_TRUE(test::WithinBounds(e.hourarray_pp_el, 0, 400));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_pp2_el, 0, 100));
  // The evening peak is lower than before.
  EXPECT_LT(e.hourarray_pp_el[18] + e.hourarray_pp2_el[18], 480);
}

}  // namespace
}  // namespace zv
