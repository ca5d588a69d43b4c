// A whole market run whose district-heating units fill and empty their heat stores, pinned to the exact
// numbers it gives: heat pumps, electric boilers and an electrolyser bid against a 5 GWh group-2 store,
// and the backward searches of the heat-pump and CHP steps walk over many hours.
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

const FingerprintCase kCases[] = {
    {"HeatPumpsAndStores", HeatPumpsAndStores, 0x1.7366a4637cc95p+27, 0x255bc033464210c6ULL},
};

ZV_PIN_RUNS(MarketHeatStores, MarketHeatStoreFingerprint, kCases);

}  // namespace
}  // namespace zv::test
