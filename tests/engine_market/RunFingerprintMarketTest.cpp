// Whole market runs pinned to the exact numbers they give: district-heating units that fill and empty their
// heat stores (heat pumps, electric boilers and an electrolyser bid against a 5 GWh group-2 store, and the
// backward searches of the heat-pump and CHP steps walk over many hours), and a pumped hydro plant.
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

void HeatPumpsAndStores(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.input_cap_hp2_el = 200;     // MW
  in.input_cap_hp3_el = 300;     // MW
  in.input_cap_elt2_el = 100;    // MW
  in.input_storage_gr2_cap = 5;  // GWh
}

// A hydro plant with a reservoir and a pump in a market whose price responds to the need: the search for
// the plant's bid simulates many years, each pumping against the need without its own pumping. The plant
// pumps or generates in an hour, never both (before that rule it did both in 1,588 hours).
void PumpedHydro(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.input_hydro_watersupply = 4;  // TWh/year
  in.input_hydro_storage = 800;    // GWh
  in.input_hydro_cap = 900;        // MW
  in.input_hydro_eff = 0.9;
  in.input_hydro_pump_cap = 400;  // MW
  in.input_hydro_pump_eff = 0.8;
}

const FingerprintCase kCases[] = {
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share (PP 24.39 -> 24.36 TWh/year).
    {"HeatPumpsAndStores", HeatPumpsAndStores, 0x1.6edded1df1284p+27, 0x28c3de821794d00eULL},
    // Pinned again with a CHP plant holding the line putting heat beyond its group's boiler heat into the
    // group's store for the boiler heat of the hours after.
    // Pinned again with the CHP plants taking the line's duty only as far as the hour keeps its stabilising
    // share (PP 20.857 -> 20.847 TWh/year).
    {"PumpedHydro", PumpedHydro, 0x1.c3cd3fc27b0e2p+31, 0x4d43c6a28813c801ULL},
};

ZV_PIN_RUNS(MarketRuns, MarketRunFingerprint, kCases);

}  // namespace
}  // namespace zv::test
