// Vehicle-to-grid: battery content within bounds and following charge, discharge and driving; the
// pre-load ahead of driving; efficiencies of 0.
#include <gtest/gtest.h>

#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

using test::Alternate;
using test::Rebalance;

// Wind system (demand 1000 MW, wind 3000 / 0 MW every 12 hours, 500 MW line, 2000 MW of power plants)
// with 2 GWh of vehicle batteries: driving 100 MW for 10 hours a day, charging up to 500 MW while parked
// and 100 MW while driving, discharging up to 400 MW.
std::unique_ptr<Model> V2GSystem(int regulation) {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_max_imp_exp = 500;
  in.input_cap_pp_el = 2000;
  in.input_V2G_Battery = 2;
  in.input_V2G_Eff_Charge = 0.9;
  in.input_V2G_Eff_Inv = 0.9;
  in.Input_V2G_TechnicalRegulation = regulation;
  e.hourarray_eldemand.Fill(1000);
  Alternate(e.hourarray_RES1, 3000, 0, 12);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const bool driving = (h - 1) % 24 >= 7 && (h - 1) % 24 < 17;
    e.hourarray_transport_v2g[h] = driving ? 100 : 0;
    e.hourarray_v2g_charge_cap[h] = driving ? 100 : 500;
    e.hourarray_v2g_discharge_cap[h] = 400;
  }
  Rebalance(*m);
  return m;
}

void ExpectBatteryFollowsFlows(const Model& m) {
  const auto& e = m.engine;
  const double bfull = 1000 * m.input.input_V2G_Battery;
  double previous = e.V2GStorageStart;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_GE(e.hourarray_v2g_storage[h], -1e-9) << h;
    ASSERT_LE(e.hourarray_v2g_storage[h], bfull + 1e-9) << h;
    ASSERT_GE(e.hourarray_v2g_charge[h], 0) << h;
    ASSERT_GE(e.hourarray_v2g_discharge[h], 0) << h;
    ASSERT_LE(e.hourarray_v2g_discharge[h], e.hourarray_v2g_discharge_cap[h]) << h;
    ASSERT_NEAR(e.hourarray_v2g_storage[h] - previous,
                e.hourarray_v2g_charge[h] * m.input.input_V2G_Eff_Charge -
                    e.hourarray_v2g_discharge[h] / m.input.input_V2G_Eff_Inv - e.hourarray_transport_v2g[h],
                1e-7)
        << h;
    previous = e.hourarray_v2g_storage[h];
  }
}

TEST(V2GRegulation, BatteryStaysWithinBoundsAndAbsorbsExcess) {
  for (int regulation : {1, 2}) {
    auto m = V2GSystem(regulation);
    auto& e = m->engine;
    const THourlySeries keolWithout = e.hourarray_KEOL;
    RegulateV2G(*m);
    ExpectBatteryFollowsFlows(*m);
    EXPECT_FALSE(e.WarnV2GConnection);
    EXPECT_GT(test::SumOf(e.hourarray_v2g_discharge), 0);
    Rebalance(*m);
    test::ExpectBalanceClosed(*m, "V2G");
    for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(e.hourarray_KEOL[h], keolWithout[h] + 1e-9) << h;
    EXPECT_LT(test::SumOf(e.hourarray_KEOL), test::SumOf(keolWithout));
  }
}

// Exportable excess in an hour is taken only with regulation 2.
TEST(V2GRegulation, Regulation2AlsoChargesFromExportableExcess) {
  for (int regulation : {1, 2}) {
    auto m = V2GSystem(regulation);
    auto& e = m->engine;
    e.hourarray_KEOL.Fill(0);
    e.hourarray_EEOL.Fill(0);
    e.hourarray_EEOL[3] = 300;
    RegulateV2G(*m);
    ExpectBatteryFollowsFlows(*m);
    if (regulation == 2) {
      EXPECT_GE(e.hourarray_v2g_charge[3], 300 - 1e-9);
    } else {
      EXPECT_LT(e.hourarray_v2g_charge[3], 300);
    }
  }
}

// Driving of 3000 MW in one hour with 100 MW of charging capacity: the look-ahead grows hour by hour
// up to 24, and the battery is charged above the connection capacity (warning 5).
TEST(V2GRegulation, PreLoadLooksFurtherAheadAndWarnsOfTheConnection) {
  auto m = V2GSystem(1);
  auto& e = m->engine;
  m->input.input_V2G_Battery = 5;
  e.hourarray_transport_v2g.Fill(0);
  e.hourarray_v2g_charge_cap.Fill(100);
  e.hourarray_transport_v2g[4000] = 3000;
  RegulateV2G(*m);
  EXPECT_EQ(e.V2GPreLoadHours, 24);
  EXPECT_TRUE(e.WarnV2GConnection);
  ExpectBatteryFollowsFlows(*m);
}

TEST(V2GRegulation, ZeroEfficienciesWithoutVehiclesDoNothing) {
  auto m = test::MakeTechnicalModel();
  m->input.Input_V2G_TechnicalRegulation = 1;
  EXPECT_NO_THROW(RunCheckedStep("RegulateV2G", [&] { RegulateV2G(*m); }));
  EXPECT_EQ(test::SumOf(m->engine.hourarray_v2g_storage), 0);
  EXPECT_EQ(test::SumOf(m->engine.hourarray_v2g_charge), 0);
}

TEST(V2GRegulation, BatteriesThatCannotChargeAreADataError) {
  auto m = V2GSystem(1);
  m->input.input_V2G_Eff_Charge = 0;
  EXPECT_THROW(RegulateV2G(*m), ZorvaError);
}

TEST(V2GRegulation, InverterOfEfficiency0DeliversNothing) {
  auto m = V2GSystem(2);
  m->input.input_V2G_Eff_Inv = 0;
  EXPECT_NO_THROW(RunCheckedStep("RegulateV2G", [&] { RegulateV2G(*m); }));
  EXPECT_EQ(test::SumOf(m->engine.hourarray_v2g_discharge), 0);
  EXPECT_GT(test::SumOf(m->engine.hourarray_v2g_charge), 0);
}

}  // namespace
}  // namespace zv
