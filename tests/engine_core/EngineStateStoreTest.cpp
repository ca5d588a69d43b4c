// The engine state in pages of its own: a fresh store, and a store reset after any writes, hold exactly
// what a state built the plain way (each array cleared by its constructor, each member initialised) holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// Every series and record of the state bit for bit, and members of the other parts that have initial
// values of their own, their own arrays, or memory of their own.
void ExpectAsBuiltPlainly(const EngineState& e) {
  const auto plain = std::make_unique<EngineState>();
  EXPECT_EQ(std::memcmp(static_cast<const EngineSeries*>(&e), static_cast<const EngineSeries*>(plain.get()),
                        sizeof(EngineSeries)),
            0);
  EXPECT_EQ(e.V2GPreLoadHours, plain->V2GPreLoadHours);
  EXPECT_EQ(e.WarningText, plain->WarningText);
  EXPECT_EQ(std::memcmp(&e.LoadedDistribution, &plain->LoadedDistribution, sizeof(THourlySeries)), 0);
  EXPECT_EQ(std::memcmp(&e.Scratch, &plain->Scratch, sizeof(CoreScratch)), 0);
  EXPECT_EQ(std::memcmp(&e.NeedTerms.Slope, &plain->NeedTerms.Slope, sizeof(THourlySeries)), 0);
  EXPECT_EQ(std::memcmp(&e.CaesCostHourly, &plain->CaesCostHourly, sizeof(THourlySeries)), 0);
  EXPECT_EQ(e.HydroMarketMessages.Values, plain->HydroMarketMessages.Values);
}

TEST(EngineStateStore, AFreshStoreHoldsTheStateAsBuiltPlainly) {
  EngineStateStore store;
  ExpectAsBuiltPlainly(store.State());
}

TEST(EngineStateStore, AResetClearsEveryWriteIncludingNegativeZeros) {
  EngineStateStore store;
  EngineState& e = store.State();
  e.hourarray_EEOL[1] = 5;  // the first series
  e.hourarray_storage3_heat.Fill(-0.0);
  e.stat_storage3_heat[16] = 2;
  e.hourarray_wish_import_raw.Fill(1e300);  // the last series
  e.stat_waste_heat_gr3[1] = 6;             // the last record
  e.V2GPreLoadHours = 7;
  e.WarningText = std::string(200, 'w');  // held in memory of its own
  e.LoadedDistribution[kHoursPerYear] = 3;
  e.Scratch.TreeHour[5] = 9;
  e.NeedTerms.Slope[1] = 4;
  e.CaesCostHourly[kHoursPerYear] = -1;
  e.HydroMarketMessages.Values[19] = std::string(100, 'h');
  store.Reset();
  ExpectAsBuiltPlainly(store.State());
  // The state is built again on the same pages: references to it stay valid.
  EXPECT_EQ(&store.State(), &e);
}

// A step may still hold a span it took before its series was assigned from an unwritten array: the
// assignment keeps the series' mark, so what the span writes afterwards is seen and cleared.
TEST(EngineStateStore, AResetClearsWritesThroughASpanTakenBeforeAnAssignment) {
  EngineStateStore store;
  EngineState& e = store.State();
  const auto values = e.hourarray_brine_pump_el.Raw();
  const THourlySeries zeros;
  e.hourarray_brine_pump_el = zeros;
  values[7] = 3;
  EXPECT_FALSE(HasOnlyZeroHours(e.hourarray_brine_pump_el));
  e.hourarray_desal_plant_el.Fill(0);  // +0 over its zeros: stays unwritten
  EXPECT_FALSE(e.hourarray_desal_plant_el.Written);
  store.Reset();
  ExpectAsBuiltPlainly(store.State());
}

TEST(EngineStateStore, AResetAfterARunClearsWhatTheRunWrote) {
  for (const char* regulation : {"No", "New"}) {
    auto m = MakeDefaultModel();
    m->input.Input_Button_Price = regulation;
    RunSimulation(*m);
    ASSERT_NE(m->engine.stat_eldemand[16], 0) << regulation;
    ResetEngine(*m);
    ExpectAsBuiltPlainly(m->engine);
  }
}

}  // namespace
}  // namespace zv
