// Whole runs of the start-up data set, technical and market, pinned to the exact numbers they give: the
// sum of every reported series and a bit-for-bit hash of all series and records. A change meant only to
// make the engine faster must leave both exactly as they are.
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

void Technical(InputDataSet&) {}

void TechnicalWithFlexibleDemand(InputDataSet& in) {
  in.input_flexible_day_TWh = 2.2;
  in.input_flexible_week_TWh = 2.2;
  in.input_flexible_4weeks_TWh = 2.2;
}

void Market(InputDataSet& in) {
  in.Input_Button_Price = "New";
}

// The market with a price response and the district-heating and household units that bid.
void MarketWithItsUnits(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.input_cap_pp2_el = 500;
  in.input_cap_hp2_el = 100;
  in.input_cap_elt2_el = 50;
  in.input_rock_store_cap = 2;
  in.input_cap_rock_el = 100;
  in.input_cap_rock_steam = 100;
  in.input_HH_HP_heat = 2;
  in.input_HH_HP_storage = 1;
  in.input_HH_NgasCHP_heat = 1;
  in.input_HH_NgasCHP_storage = 1;
}

const FingerprintCase kCases[] = {
    {"Technical", Technical, 0x1.bd88768de7dc3p+27, 0x17faaa6959637afaULL},
    {"TechnicalWithFlexibleDemand", TechnicalWithFlexibleDemand, 0x1.71b3e021bc97dp+27,
     0x4b32f898d7a8d544ULL},
    // "Market" and "MarketWithItsUnits" again when the market's group heat pumps came to keep within their
    // share of the demand and group 3's store to take the heat of the CHP3 minimum the group cannot use.
    // Pinned again with these together and the boilers bounded after the line guard: group 3's heat pumps
    // 0.52 -> 0.51 TWh/year against the start before this year's bounds.
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share (PP 24.1552 -> 24.1549 TWh/year).
    {"Market", Market, 0x1.6c8dfd2efa272p+27, 0x27449aae264443a0ULL},
    // Re-pinned when the market filled column 87's series and record with the heat pumps' top-up; again
    // when the household heat pumps came to buy as consumers and to make the heat their houses lack
    // before the electric top-up does: pumps 0.589 -> 0.667 TWh/year, top-up 0.233 -> 0 TWh/year, the
    // store's content lower (it fills only at prices at or below the bid), power plants 25.259 -> 25.096;
    // and when the rock bed's steam left the gas grid in the hours it replaces CHP3 and PP1 fuel.
    // Pinned again with all of these together and the boilers bounded after the line guard: heat pump 2
    // 0.50 -> 0.48 TWh/year (its share), boiler 2 9.30 -> 9.32, power plants 25.26 -> 25.09.
    // Re-pinned when the household heat pumps came back to their producer bid, running only where the
    // price is above it and leaving the rest to the electric top-up: pumps 0.667 -> 0.589 TWh/year,
    // top-up 0 -> 0.233, power plants 25.09 -> 25.25.
    // Pinned again with the CHP plants taking the production that holds the transmission line from the
    // power plants in the order of their bids.
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share: PP 24.90 -> 24.86 TWh/year, import 1.67 -> 1.70.
    {"MarketWithItsUnits", MarketWithItsUnits, 0x1.c6cdb22a01e55p+27, 0x9238f833337bfe5eULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"Reg2", SetElectrofuelIteration, 0x1.c78bc634cf72p+27, 0x89671171ee80634eULL},
};

ZV_PIN_RUNS(StartupDataSet, StartupRunFingerprint, kCases);

// One model runs every data set in turn, then the first ones again: each run must give the numbers of
// a run in a fresh process, whatever ran before it (series a run skips must not keep a value of the
// run before, and nothing a run caches may outlive it).
TEST(RunFingerprintInOneProcess, EveryRunGivesTheNumbersOfAFreshRun) {
  auto m = MakeDefaultModel();
  const int order[] = {3, 0, 1, 2, 3, 1, 0, 2, 0};
  for (int index : order) {
    const FingerprintCase& c = kCases[index];
    SetDefaultInputData(m->input, m->run, m->form);
    c.setUp(m->input);
    RunSimulation(*m);
    EXPECT_EQ(SumOfReportedSeries(*m), c.sum) << c.name;
    EXPECT_EQ(EngineSeriesFingerprint(*m), c.hash) << c.name;
  }
}

}  // namespace
}  // namespace zv::test
