// The electric boilers of groups 2 and 3 never run on import beyond the transmission line in the
// technical regulation: what the hour asks of them, group 2 first, and where the heat they give up comes
// from (heat nobody needed, the store's take, the boilers, heat missing).
#include <gtest/gtest.h>

#include "engine/accounts/AccountsSteps.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

using test::MakeTechnicalModel;

// Hour 2: electric boiler 2 at 60 MW and 3 at 50 MW beside an electricity demand, no heat stores, ample
// boilers that make the rest of each group's demand (40 MW). Import = demand + 110 MW.
TEST(ElectricBoilersWithinTheLine, GiveBackWhatTheImportBeyondTheLineAsksGroup2First) {
  struct Case {
    const char* name;
    double line, demand;          // MW
    double eh2, eh3, importAfter;  // MW after the step
  };
  const Case cases[] = {
      {"within the line", 200, 0, 60, 50, 110},
      {"at the line", 110, 0, 60, 50, 110},
      {"10 MW beyond: group 2 gives it", 100, 0, 50, 50, 100},
      {"60 MW beyond: group 2 stops", 100, 50, 0, 50, 100},
      {"beyond the boilers: both stop, the rest stays import", 100, 150, 0, 0, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeTechnicalModel();
    auto& in = m->input;
    auto& e = m->engine;
    in.input_max_imp_exp = c.line;
    in.input_storage_gr2_cap = 0;
    in.input_storage_gr3_cap = 0;
    in.input_cap_boiler2_th = 1000;
    in.input_cap_boiler3_th = 1000;
    e.hourarray_eldemand[2] = c.demand;
    e.hourarray_eh2_heat[2] = 60;
    e.hourarray_eh3_heat[2] = 50;
    e.hourarray_eh_heat[2] = 110;
    e.hourarray_boiler2_heat[2] = 40;
    e.hourarray_boiler3_heat[2] = 40;
    e.hourarray_dh_demand_gr2[2] = 100;
    e.hourarray_dh_demand_gr3[2] = 90;
    CalcExchangeAndExcess(*m);
    KeepElectricBoilersWithinTheLine(*m);
    EXPECT_DOUBLE_EQ(e.hourarray_eh2_heat[2], c.eh2);
    EXPECT_DOUBLE_EQ(e.hourarray_eh3_heat[2], c.eh3);
    EXPECT_DOUBLE_EQ(e.hourarray_eh_heat[2], c.eh2 + c.eh3);
    EXPECT_DOUBLE_EQ(e.hourarray_import[2], c.importAfter);
    // The boilers make the heat given up: the groups' heat stays covered.
    EXPECT_DOUBLE_EQ(e.hourarray_boiler2_heat[2], 100 - c.eh2);
    EXPECT_DOUBLE_EQ(e.hourarray_boiler3_heat[2], 90 - c.eh3);
    if (c.eh2 + c.eh3 < 110) {  // the records of what changed, TWh/year
      EXPECT_NEAR(e.stat_eh_heat[16], (c.eh2 + c.eh3) / 1e6, 1e-12);
    }
  }
}

// Hour 2 of one group: the electric boiler at 40 MW on a line of 0 beside boilers of 90 MW and solar heat
// against a demand of 100 MW, the store taking 30 MWh (100 -> 130); hour 3 the store gives 120 MWh to a
// demand of 120 MW (-> 10 MWh, kept to the year's end). The boiler gives up its 40 MW: heat nobody needed
// first, then the store takes less (and so gives less in hour 3, where the boilers make up for it), then
// the boilers within their capacity; what they cannot make is missing.
TEST(ElectricBoilersWithinTheLine, HeatGivenUpComesOutOfSurplusThenTheStoreThenTheBoilers) {
  struct Case {
    const char* name;
    double solar, boilerCap;                  // MW
    double boiler2, content2, missing2;       // hour 2 after: MW, MWh, MW (< 0: a surplus)
    double boiler3, content3, contentAtEnd;   // hour 3 after, and hour 8784
  };
  const Case cases[] = {
      {"the store took the boiler's heat", 0, 1000, 100, 100, 0, 20, 0, 0},
      {"a surplus of 50 MW nobody needed", 50, 1000, 90, 130, -10, 0, 10, 10},
      {"a surplus of 20 MW nobody needed", 20, 1000, 90, 110, 0, 10, 0, 0},
      {"boilers with 5 MW of room", 0, 95, 95, 100, 5, 20, 0, 0},
      {"boilers at their capacity", 0, 90, 90, 100, 10, 20, 0, 0},
  };
  for (const int group : {2, 3}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "group " << group << ", " << c.name);
      auto m = MakeTechnicalModel();
      auto& in = m->input;
      auto& e = m->engine;
      const bool two = group == 2;
      in.input_max_imp_exp = 0;
      in.input_storage_gr2_cap = two ? 1 : 0;  // GWh
      in.input_storage_gr3_cap = two ? 0 : 1;
      (two ? in.input_cap_boiler2_th : in.input_cap_boiler3_th) = c.boilerCap;
      auto& eh = two ? e.hourarray_eh2_heat : e.hourarray_eh3_heat;
      auto& boiler = two ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
      auto& demand = two ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3;
      auto& store = two ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
      eh[2] = 40;
      e.hourarray_eh_heat[2] = 40;
      boiler[2] = 90;
      (two ? e.hourarray_solar2_heat : e.hourarray_solar3_heat)[2] = c.solar;
      demand[2] = 100;
      demand[3] = 120;
      store[1] = 100;
      store[2] = 130;
      for (long h = 3; h <= kHoursPerYear; ++h) store[h] = 10;
      if (!two) e.ThermalStorageStartGr3 = 100;
      CalcExchangeAndExcess(*m);
      ASSERT_DOUBLE_EQ(e.hourarray_import[2], 40);
      KeepElectricBoilersWithinTheLine(*m);
      CalcHeatBalanceGr2(*m);
      CalcHeatBalanceGr3(*m);
      EXPECT_DOUBLE_EQ(eh[2], 0);
      EXPECT_DOUBLE_EQ(e.hourarray_import[2], 0);
      EXPECT_DOUBLE_EQ(boiler[2], c.boiler2);
      EXPECT_DOUBLE_EQ(store[2], c.content2);
      EXPECT_DOUBLE_EQ(test::HeatOfGroup(*m, group, 2).missing, c.missing2);
      EXPECT_DOUBLE_EQ(boiler[3], c.boiler3);
      EXPECT_DOUBLE_EQ(store[3], c.content3);
      EXPECT_DOUBLE_EQ(store[kHoursPerYear], c.contentAtEnd);
      EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
      EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    }
  }
}

}  // namespace
}  // namespace zv
