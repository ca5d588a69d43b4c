// The derived values the engine reads: the pages' refreshers and the engine's own refresh before a run
// compute the same values from the same data set.
#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "SummariesFixture.h"
#include "engine/RunDriver.h"
#include "pages/Refreshers.h"

namespace zv {
namespace {

constexpr std::size_t kDerivedCount = sizeof(DerivedValues) / sizeof(double);
static_assert(sizeof(DerivedValues) == kDerivedCount * sizeof(double), "the derived values are doubles only");

using DerivedArray = std::array<double, kDerivedCount>;

// Every derived value compared exactly; the named ones first, so that a difference names its value.
void ExpectSameDerivedValues(const DerivedValues& pages, const DerivedValues& engine) {
#define ZV_EXPECT_SAME(field) EXPECT_EQ(pages.field, engine.field) << #field
  ZV_EXPECT_SAME(ThermalCapChp2);
  ZV_EXPECT_SAME(ThermalCapChp3);
  ZV_EXPECT_SAME(ThermalCapHp2);
  ZV_EXPECT_SAME(ThermalCapHp3);
  ZV_EXPECT_SAME(ThermalCapElt2);
  ZV_EXPECT_SAME(ThermalCapElt3);
  ZV_EXPECT_SAME(Sum_RSC);
  ZV_EXPECT_SAME(Waste2_cap_GeoHP);
  ZV_EXPECT_SAME(Waste3_cap_GeoHP);
  ZV_EXPECT_SAME(Sum_Waste_Various_cost);
  ZV_EXPECT_SAME(Eff_ELTsum_fuel);
  ZV_EXPECT_SAME(Coolingdemand_el);
  ZV_EXPECT_SAME(Cooling_gr1_NetDemand);
  ZV_EXPECT_SAME(Cooling_gr2_NetDemand);
  ZV_EXPECT_SAME(Cooling_gr3_NetDemand);
  ZV_EXPECT_SAME(Cooling_Chiller_NetDemand);
  ZV_EXPECT_SAME(cshp_th_net_gr3);
  ZV_EXPECT_SAME(sum_cshp_th);
  ZV_EXPECT_SAME(HH_Ngasboiler_heat);
  ZV_EXPECT_SAME(HH_Ngasboiler_fuel);
  ZV_EXPECT_SAME(HH_Total_solar);
  ZV_EXPECT_SAME(Output_SynDiesel_Transport);
#undef ZV_EXPECT_SAME
  const auto a = std::bit_cast<DerivedArray>(pages);
  const auto b = std::bit_cast<DerivedArray>(engine);
  for (std::size_t i = 0; i < kDerivedCount; ++i) EXPECT_EQ(a[i], b[i]) << "derived value " << i;
}

TEST(DerivedValues, PagesAfterALoadComputeWhatTheEngineComputes) {
  test::SummariesFixture pages;
  RefreshAllAfterLoad(pages.m());
  test::SummariesFixture engine;
  RefreshDerivedValues(engine.m());
  ExpectSameDerivedValues(pages.m().derived, engine.m().derived);
  // The busy data set makes every value of the table count.
  EXPECT_GT(pages.m().derived.Sum_RSC, 0);
  EXPECT_GT(pages.m().derived.Waste2_cap_GeoHP, 0);
  EXPECT_GT(pages.m().derived.Cooling_gr2_NetDemand, 0);
  EXPECT_GT(pages.m().derived.ThermalCapHp3, 0);
}

TEST(DerivedValues, PagesAtStartupComputeWhatTheEngineComputes) {
  test::SummariesFixture pages;
  RefreshAllAtStartup(pages.m());
  test::SummariesFixture engine;
  RefreshDerivedValues(engine.m());
  ExpectSameDerivedValues(pages.m().derived, engine.m().derived);
}

// A run recomputes the derived values from its data set: what the pages showed is what the run used.
TEST(DerivedValues, ARunKeepsWhatThePagesShowed) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const DerivedValues shown = f.m().derived;
  RunSimulation(f.m());
  ExpectSameDerivedValues(shown, f.m().derived);
}

}  // namespace
}  // namespace zv
