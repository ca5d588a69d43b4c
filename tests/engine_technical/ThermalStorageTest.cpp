// Thermal storages of groups 2 and 3: content within the storage, content following the heat moved,
// the group's heat supply unchanged, price thresholds, the weekly windows and their cut order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/technical/TechnicalSteps.h"
#include "engine/technical/ThermalStorage.h"
#include "engine_technical/TechnicalFixture.h"

namespace zv {
namespace {

using test::Alternate;

struct GroupView {
  THourlySeries &hpEl, &hpHeat, &chpEl, &chpHeat, &boil, &eh, &content;
  THourlySeries &surplus, &hpCeep, &hpEeep, &chpUp, &ehPot, &chpDownCeep, &chpDownEeep, &boilerDown, &hpDown;
  THourlySeries &dem, &sol, &fix;
};

// The group-2 weekly strategy keeps its surplus (the CHP floor's heat alone) in a scratch series.
GroupView View(Model& m, int group, bool seasonal = true) {
  auto& e = m.engine;
  if (group == 3)
    return {e.hourarray_hp3_el,
            e.hourarray_hp3_heat,
            e.hourarray_chp3_el,
            e.hourarray_chp3_heat,
            e.hourarray_boiler3_heat,
            e.hourarray_eh3_heat,
            e.hourarray_storage3_heat,
            e.hourarray_tsto_surplus,
            e.hourarray_tsto3_hp_ceep,
            e.hourarray_tsto3_hp_eeep,
            e.hourarray_tsto3_chp_up,
            e.hourarray_tsto3_eh,
            e.hourarray_tsto3_chp_down_ceep,
            e.hourarray_tsto3_chp_down_eeep,
            e.hourarray_tsto3_boiler_down,
            e.hourarray_tsto3_hp_down,
            e.hourarray_dh_demand_gr3,
            e.hourarray_solar3_heat,
            e.hourarray_fixed_dh_supply_gr3};
  return {e.hourarray_hp2_el,
          e.hourarray_hp2_heat,
          e.hourarray_chp2_el,
          e.hourarray_chp2_heat,
          e.hourarray_boiler2_heat,
          e.hourarray_eh2_heat,
          e.hourarray_storage2_heat,
          seasonal ? e.hourarray_tsto_surplus : e.TechWork.Work3,
          e.hourarray_tsto2_hp_ceep,
          e.hourarray_tsto2_hp_eeep,
          e.hourarray_tsto2_chp_up,
          e.hourarray_tsto2_eh,
          e.hourarray_tsto2_chp_down_ceep,
          e.hourarray_tsto2_chp_down_eeep,
          e.hourarray_tsto2_boiler_down,
          e.hourarray_tsto2_hp_down,
          e.hourarray_dh_demand_gr2,
          e.hourarray_solar2_heat,
          e.hourarray_fixed_dh_supply_gr2};
}

void SetGroupInputs(Model& m, int group, double capGWh) {
  auto& in = m.input;
  auto& e = m.engine;
  (group == 3 ? in.input_storage_gr3_cap : in.input_storage_gr2_cap) = capGWh;
  (group == 3 ? in.input_cap_hp3_el : in.input_cap_hp2_el) = 40;
  (group == 3 ? in.input_eff_hp3_cop : in.input_eff_hp2_cop) = 3;
  (group == 3 ? in.input_cap_chp3_el : in.input_cap_chp2_el) = 100;
  (group == 3 ? in.input_eff_chp3_el : in.input_eff_chp2_el) = 0.4;
  (group == 3 ? in.input_eff_chp3_th : in.input_eff_chp2_th) = 0.5;
  (group == 3 ? m.derived.ThermalCapChp3 : m.derived.ThermalCapChp2) = 125;
  (group == 3 ? in.input_eh3 : in.input_eh2) = 30;
  (group == 3 ? in.Input_IncludeEB3 : in.Input_IncludeEB2) = "Yes";
  (group == 3 ? e.Chp3RegulationPrice : e.Chp2RegulationPrice) = 50;
  (group == 3 ? in.Input_ThermalStorageRegulationGr3 : in.Input_ThermalStorageRegulationGr2) = "Seasonal";
}

// A group with demand 200 MW, fixed supply 100 MW and solar heat 150 MW every other day; CHP at 50 MW,
// heat pumps at 10 MW, boilers for the rest; critical excess 60 MW every other 8 hours, exportable excess
// 80 MW every other 5 hours, prices 40 / 60 around a threshold of 50, power plants at 300 MW.
std::unique_ptr<Model> ThermalFixture(int group, double capGWh) {
  auto m = test::MakeTechnicalModel();
  auto& e = m->engine;
  m->input.input_stabilisation_share_min = 0.2;
  m->input.ThermalStorageDays = 7;
  m->input.input_chpgr3_cap_minimum = 10;
  SetGroupInputs(*m, group, capGWh);
  GroupView g = View(*m, group);
  g.dem.Fill(200);
  g.fix.Fill(100);
  Alternate(g.sol, 0, 150, 24);
  g.chpEl.Fill(50);
  g.chpHeat.Fill(62.5);
  g.hpEl.Fill(10);
  g.hpHeat.Fill(30);
  for (long h = 1; h <= kHoursPerYear; ++h) g.boil[h] = std::max(0.0, 200 - 100 - g.sol[h] - 62.5 - 30);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
    e.hourarray_hp_el[h] = e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h];
  }
  Alternate(e.hourarray_KEOL, 60, 0, 8);
  Alternate(e.hourarray_EEOL, 0, 80, 5);
  Alternate(e.hourarray_exmarket_price, 40, 60, 6);
  Alternate(e.hourarray_import, 0, 20, 7);
  e.hourarray_pp_el.Fill(300);
  e.hourarray_RES1.Fill(500);
  return m;
}

void RunStorageStep(Model& m, int group, bool seasonal) {
  if (group == 3) (seasonal ? RegulateThermalStorageGr3Seasonal : RegulateThermalStorageGr3Weekly)(m);
  if (group == 2) (seasonal ? RegulateThermalStorageGr2Seasonal : RegulateThermalStorageGr2Weekly)(m);
}

double Net(const GroupView& g, long h) {
  return g.surplus[h] + g.hpCeep[h] + g.hpEeep[h] + g.chpUp[h] + g.ehPot[h] - g.chpDownCeep[h] -
         g.chpDownEeep[h] - g.boilerDown[h] - g.hpDown[h];
}

// Every variant: the content within 0..size, the content change of every hour equal to the heat moved,
// the units changed by exactly the heat moved (solar surplus aside), and the units' electricity following
// their heat.
TEST(ThermalStorage, ContentFollowsTheHeatMovedAndStaysInTheStorage) {
  for (int group : {2, 3}) {
    for (bool seasonal : {true, false}) {
      auto m = ThermalFixture(group, 0.5);
      GroupView g = View(*m, group, seasonal);
      const THourlySeries supplyBefore = [&] {
        THourlySeries s;
        for (long h = 1; h <= kHoursPerYear; ++h) s[h] = g.hpHeat[h] + g.chpHeat[h] + g.boil[h] + g.eh[h];
        return s;
      }();
      RunStorageStep(*m, group, seasonal);
      const char* name = seasonal ? "seasonal" : "weekly";
      double previous = group == 3 ? m->engine.ThermalStorageStartGr3 : g.content[1] - Net(g, 1);
      for (long h = 1; h <= kHoursPerYear; ++h) {
        ASSERT_GE(g.content[h], -1e-9) << group << name << h;
        ASSERT_LE(g.content[h], 500 + 1e-6) << group << name << h;
        if (seasonal || h > 1) {
          ASSERT_NEAR(g.content[h] - previous, Net(g, h), 1e-7) << group << name << h;
        }
        const double supply = g.hpHeat[h] + g.chpHeat[h] + g.boil[h] + g.eh[h];
        ASSERT_NEAR(supply - supplyBefore[h], Net(g, h) - g.surplus[h], 1e-7) << group << name << h;
        ASSERT_NEAR(g.hpEl[h], g.hpHeat[h] / 3, 1e-9) << h;
        ASSERT_NEAR(g.chpEl[h], g.chpHeat[h] * 0.4 / 0.5, 1e-9) << h;
        ASSERT_GE(g.boil[h], -1e-9) << h;
        ASSERT_GE(g.chpHeat[h], 0) << h;
        ASSERT_NEAR(m->engine.hourarray_eh_heat[h],
                    m->engine.hourarray_eh2_heat[h] + m->engine.hourarray_eh3_heat[h], 1e-9);
        previous = g.content[h];
      }
      EXPECT_GT(test::SumOf(g.boilerDown), 0) << group << name;
      EXPECT_GT(test::SumOf(g.hpCeep), 0) << group << name;
    }
  }
}

// The CHP floor makes heat beyond the demand: demand 60 and 200 MW in turns of 12 hours, CHP at its floor
// of 80 MW electricity (100 MW heat) in the low hours and at its thermal capacity (125 MW) in the high
// ones, boilers for the rest. Group 3's floor is its minimum production; group 2's the stabilisation
// floor (half of all production must stabilise, and only CHP2 does, beside 200 MW of wind). In every strategy
// the store takes the 40 MW beyond the demand (nothing else charges it) but where it is full, and gives it
// back in place of the boilers: no hour lets heat go beside a store with room.
TEST(ThermalStorage, TheChpFloorsHeatBeyondTheDemandGoesIntoTheStore) {
  for (int group : {2, 3}) {
    for (bool seasonal : {true, false}) {
      auto m = test::MakeTechnicalModel();
      auto& in = m->input;
      auto& e = m->engine;
      SetGroupInputs(*m, group, 0.5);
      (group == 3 ? in.Input_ThermalStorageRegulationGr3 : in.Input_ThermalStorageRegulationGr2) =
          seasonal ? "Seasonal" : "Weekly";
      in.ThermalStorageDays = 7;
      in.Input_IncludeEB3 = in.Input_IncludeEB2 = "No";
      if (group == 3) {
        in.input_chpgr3_cap_minimum = 80;
      } else {
        in.input_stabilisation_share_min = 0.5;
        e.StabilisationShareChp2 = 1;
        e.hourarray_RES1.Fill(200);  // not stabilising: the floor of CHP2 is 100 MW + half its own
      }
      GroupView g = View(*m, group, seasonal);
      Alternate(g.dem, 60, 200, 12);
      for (long h = 1; h <= kHoursPerYear; ++h) {
        g.chpHeat[h] = g.dem[h] < 100 ? 100 : 125;
        g.chpEl[h] = g.chpHeat[h] * 0.8;
        g.boil[h] = std::max(0.0, g.dem[h] - g.chpHeat[h]);
        e.hourarray_chp_el[h] = g.chpEl[h];
      }
      const double boilersBefore = test::SumOf(g.boil);
      RunStorageStep(*m, group, seasonal);
      const std::string name =
          std::string(seasonal ? "seasonal" : "weekly") + " group " + std::to_string(group);
      const double floorsSurplus = 40.0 * kHoursPerYear / 2, size = 500;  // MWh
      EXPECT_GT(test::SumOf(g.surplus), floorsSurplus - 2 * size) << name;
      long letGo = 0;  // hours that let heat go beside a store with room
      for (long h = 2; h <= kHoursPerYear; ++h) {
        const double beyond = std::max(0.0, g.chpHeat[h] + g.boil[h] - g.dem[h]);
        const double taken = std::max(0.0, g.content[h] - g.content[h - 1]);
        if (beyond > taken + 1e-7 && g.content[h] < size - 1e-7) ++letGo;
      }
      EXPECT_EQ(letGo, 0) << name;
      // The store's heat replaces the boilers' (less what it holds at the end of the year).
      EXPECT_NEAR(boilersBefore - test::SumOf(g.boil), test::SumOf(g.surplus), size + 1e-6) << name;
    }
  }
}

// Demand 100 MW from boilers; critical excess of 50 MW in hours 1-10 runs the heat pumps (40 MW, COP 3)
// into the storage, which replaces the boilers in the same and later hours until it is empty.
TEST(ThermalStorage, SeasonalChargesFromExcessAndReplacesBoilers) {
  auto m = test::MakeTechnicalModel();
  auto& e = m->engine;
  SetGroupInputs(*m, 3, 0.5);
  m->input.input_cap_chp3_el = 0;
  m->input.Input_IncludeEB3 = "No";
  e.hourarray_dh_demand_gr3.Fill(100);
  e.hourarray_boiler3_heat.Fill(100);
  for (long h = 1; h <= 10; ++h) e.hourarray_KEOL[h] = 50;
  RegulateThermalStorageGr3Seasonal(*m);
  // The first pass ends empty, so the reported year starts empty: +120 - 100 MWh in each of hours 1-10.
  EXPECT_EQ(e.ThermalStorageStartGr3, 0);
  EXPECT_DOUBLE_EQ(e.hourarray_hp3_heat[1], 120);
  EXPECT_DOUBLE_EQ(e.hourarray_hp3_el[1], 40);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler3_heat[1], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_storage3_heat[4], 80);
  EXPECT_DOUBLE_EQ(e.hourarray_storage3_heat[10], 200);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler3_heat[11], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler3_heat[12], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_storage3_heat[12], 0);
  EXPECT_DOUBLE_EQ(e.hourarray_boiler3_heat[13], 100);
  EXPECT_DOUBLE_EQ(e.hourarray_hp3_heat[13], 0);
}

TEST(ThermalStorage, ExportableExcessOnlyBelowThePriceThreshold) {
  struct Case {
    double price;
    bool used;
  };
  const Case cases[] = {{50, false}, {49.999, true}, {60, false}};
  for (const Case& c : cases) {
    auto m = ThermalFixture(3, 0.5);
    auto& e = m->engine;
    e.hourarray_exmarket_price.Fill(c.price);
    e.hourarray_KEOL.Fill(0);
    e.hourarray_EEOL.Fill(0);
    e.hourarray_EEOL[100] = 30;
    RegulateThermalStorageGr3Seasonal(*m);
    EXPECT_EQ(e.hourarray_tsto3_hp_eeep[100] > 0, c.used) << c.price;
  }
}

TEST(ThermalStorage, NoStorageChangesNoUnit) {
  for (int group : {2, 3}) {
    for (bool seasonal : {true, false}) {
      auto m = ThermalFixture(group, 0);
      GroupView g = View(*m, group);
      const THourlySeries boil = g.boil, hp = g.hpHeat, chp = g.chpHeat;
      RunStorageStep(*m, group, seasonal);
      EXPECT_EQ(g.boil, boil);
      EXPECT_EQ(g.hpHeat, hp);
      EXPECT_EQ(g.chpHeat, chp);
    }
  }
}

TEST(ThermalStorage, WindowLengthInWholeDaysOfAtLeastOne) {
  struct Case {
    double days;
    long hours;
  };
  const Case cases[] = {{0.4, 24}, {0, 24}, {-3, 24}, {1, 24}, {2.5, 48}, {3.5, 96}, {7, 168}, {1000, 8784}};
  for (const Case& c : cases) EXPECT_EQ(ThermalStorageWindowHours(c.days), c.hours) << c.days;
}

TEST(ThermalStorage, WeeklyWithAWindowBelowOneDayEnds) {
  auto m = ThermalFixture(3, 0.5);
  m->input.ThermalStorageDays = 0.4;
  RegulateThermalStorageGr3Weekly(*m);
  for (long h = 1; h <= kHoursPerYear; ++h) ASSERT_LE(m->engine.hourarray_storage3_heat[h], 500 + 1e-6);
}

// One-day windows with potentials only in hours 1 and 2. Charges above discharges: the charges are
// filled in the order surplus, heat pumps on critical and on exportable excess, CHP up, electric
// boilers, so the electric boilers are cut first. Discharges above charges: they are filled in the order
// CHP down on critical and exportable excess, boilers, heat pumps, so the heat pumps are cut first.
TEST(ThermalStorage, WeeklyWindowsCutChargesAndDischargesInOrder) {
  auto m = test::MakeTechnicalModel();
  auto& e = m->engine;
  SetGroupInputs(*m, 3, 1);
  m->input.ThermalStorageDays = 1;
  m->input.input_cap_hp3_el = 100;
  e.Chp3RegulationPrice = 9999;
  e.hourarray_solar3_heat[1] = 10;   // surplus 10
  e.hourarray_KEOL[1] = 10.0 / 3;    // heat pumps 10, electric boilers 3.33
  e.hourarray_EEOL[1] = 10.0 / 3;    // heat pumps 10
  e.hourarray_pp_el[1] = 8;          // CHP up 8 MW el = 10 MW heat
  e.hourarray_boiler3_heat[2] = 15;  // boilers 15
  e.hourarray_dh_demand_gr3[2] = 15;
  RegulateThermalStorageGr3Weekly(*m);
  EXPECT_NEAR(e.hourarray_tsto_surplus[1], 10, 1e-9);
  EXPECT_NEAR(e.hourarray_tsto3_hp_ceep[1], 5, 1e-9);
  EXPECT_NEAR(e.hourarray_tsto3_hp_eeep[1], 0, 1e-9);
  EXPECT_NEAR(e.hourarray_tsto3_chp_up[1], 0, 1e-9);
  EXPECT_NEAR(e.hourarray_tsto3_eh[1], 0, 1e-9);
  EXPECT_NEAR(e.hourarray_tsto3_boiler_down[2], 15, 1e-9);
  EXPECT_NEAR(e.hourarray_storage3_heat[1], 15, 1e-9);
  EXPECT_NEAR(e.hourarray_storage3_heat[2], 0, 1e-9);

  auto d = test::MakeTechnicalModel();
  auto& f = d->engine;
  SetGroupInputs(*d, 3, 1);
  d->input.ThermalStorageDays = 1;
  d->input.input_cap_hp3_el = 10;
  d->input.Input_IncludeEB3 = "No";
  f.Chp3RegulationPrice = 9999;
  f.hourarray_solar3_heat[1] = 5;  // surplus 5
  f.hourarray_chp3_el[2] = 100;    // CHP at full load: no CHP up
  f.hourarray_chp3_heat[2] = 125;
  f.hourarray_hp3_el[2] = 10;  // heat pumps at full load: no heat pumps up
  f.hourarray_hp3_heat[2] = 30;
  f.hourarray_KEOL[2] = 4;          // CHP down 4 MW el = 5 MW heat
  f.hourarray_EEOL[2] = 4;          // CHP down 5 MW heat
  f.hourarray_boiler3_heat[2] = 5;  // boilers 5
  f.hourarray_import[2] = 5.0 / 3;  // heat pumps down 5 MW heat
  f.hourarray_dh_demand_gr3[2] = 160;
  RegulateThermalStorageGr3Weekly(*d);
  EXPECT_NEAR(f.hourarray_tsto3_chp_down_ceep[2], 5, 1e-9);
  EXPECT_NEAR(f.hourarray_tsto3_chp_down_eeep[2], 0, 1e-9);
  EXPECT_NEAR(f.hourarray_tsto3_boiler_down[2], 0, 1e-9);
  EXPECT_NEAR(f.hourarray_tsto3_hp_down[2], 0, 1e-9);
  EXPECT_NEAR(f.hourarray_chp3_heat[2], 120, 1e-9);
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// The range fitting from band counts gives the curve of the step-by-step walk: on a random walk, on a
// curve with a few spikes and on a nearly flat one, for storages from far too small to almost large
// enough.
TEST(ThermalStorage, RangeFittingFromBandCountsMatchesTheStepwiseWalk) {
  std::uint64_t seed = 12345;
  auto random = [&seed] {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5;
  };
  auto walk = std::make_unique<THourlySeries>();
  auto spikes = std::make_unique<THourlySeries>();
  auto flat = std::make_unique<THourlySeries>();
  double level = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    level += 100 * random();
    (*walk)[h] = level;
    (*spikes)[h] = h % 997 == 0 ? 5000 : (h % 1511 == 0 ? -3000 : 10 * random());
    (*flat)[h] = 1e-3 * random();
  }
  for (const THourlySeries* curve : {walk.get(), spikes.get(), flat.get()}) {
    const double range = MaxOfHours(*curve) - MinOfHours(*curve);
    for (double share : {0.0, 0.0005, 0.3, 0.999, 1.5}) {
      auto stepwise = std::make_unique<THourlySeries>(*curve);
      auto banded = std::make_unique<THourlySeries>(*curve);
      FitContentRangeStepByStep(*stepwise, share * range);
      FitContentRange(*banded, share * range);
      for (long h = 1; h <= kHoursPerYear; ++h)
        ASSERT_NEAR((*banded)[h], (*stepwise)[h], 1e-9 * std::max(range, 1.0)) << share << " " << h;
    }
  }
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// Under the triple tariff the CHP2 electricity of an hour is laid out over the week apart from its heat:
// 100 MW of electricity with 10 MW of heat in hour 1, none with 120 MW of heat (of 125) in hour 2. The
// store takes off no more CHP heat than the plants make in the hour (10 MW, where the heat of the
// electricity on critical excess is 125) and adds no more than their thermal capacity leaves (5 MW, where
// the electricity leaves 125 MW of heat to the condensing plants' 300 MW). The weekly strategy's window
// holds no other charge, so it gives up only the 5 MW it takes in.
TEST(ThermalStorage, TripleTariffChpHeatStaysWithinWhatThePlantsMake) {
  for (bool seasonal : {true, false}) {
    SCOPED_TRACE(seasonal ? "seasonal" : "weekly");
    auto m = test::MakeTechnicalModel();
    auto& e = m->engine;
    SetGroupInputs(*m, 2, 1);
    m->input.input_regulation = 4;
    m->input.input_cap_hp2_el = 0;
    m->input.Input_IncludeEB2 = "No";
    e.Chp2RegulationPrice = 9999;
    e.hourarray_chp2_el[1] = 100;
    e.hourarray_chp2_heat[1] = 10;
    e.hourarray_boiler2_heat[1] = 50;
    e.hourarray_dh_demand_gr2[1] = 60;
    e.hourarray_KEOL[1] = 150;
    e.hourarray_chp2_heat[2] = 120;
    e.hourarray_dh_demand_gr2[2] = 120;
    e.hourarray_pp_el[2] = 300;
    e.hourarray_chp_el = e.hourarray_chp2_el;
    RunStorageStep(*m, 2, seasonal);
    const double down = seasonal ? 10 : 5;
    EXPECT_NEAR(e.hourarray_tsto2_chp_down_ceep[1], down, 1e-9);
    EXPECT_NEAR(e.hourarray_chp2_heat[1], 10 - down, 1e-9);
    EXPECT_NEAR(e.hourarray_tsto2_chp_up[2], 5, 1e-9);
    EXPECT_NEAR(e.hourarray_chp2_heat[2], 125, 1e-9);
  }
}

}  // namespace
}  // namespace zv
