// Whole runs with the thermal storages of district-heating groups 2 and 3 at work beyond what the
// start-up data set asks of them (excess electricity, heat pumps and electric boilers in both groups,
// stores that fill up and empty, the seasonal strategy), pinned to the exact numbers they give.
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

// Wind far above the export line gives critical and exportable excess for the stores to take, and solar
// heat above the summer demand a surplus.
void WithExcessAndHeatUnits(InputDataSet& in) {
  in.input_RES1_capacity = 9000;
  in.input_solar_ann_gr2 = 1;  // TWh/year
  in.input_solar_ann_gr3 = 3;  // TWh/year
  in.input_cap_hp2_el = 200;
  in.input_cap_hp3_el = 300;
  in.Input_IncludeEB2 = "Yes";
  in.Input_IncludeEB3 = "Yes";
  in.input_stabilisation_share_chp2 = 0.5;
}

void WeeklyWithExcessHeatPumpsAndBoilers(InputDataSet& in) {
  WithExcessAndHeatUnits(in);
}

// Stores far smaller than a week's heat moves, fitted over short windows.
void WeeklySmallStoresShortWindows(InputDataSet& in) {
  WithExcessAndHeatUnits(in);
  in.input_storage_gr2_cap = 0.5;
  in.input_storage_gr3_cap = 0.3;
  in.ThermalStorageDays = 3;
}

// Stores of a few MWh: the content curve's range is thousands of times their size.
void WeeklyTinyStores(InputDataSet& in) {
  in.input_storage_gr2_cap = 0.002;
  in.input_storage_gr3_cap = 0.001;
}

// The hour-by-hour strategy in both groups, the group-2 store small enough to fill up and run empty.
void SeasonalWithExcess(InputDataSet& in) {
  WithExcessAndHeatUnits(in);
  in.Input_ThermalStorageRegulationGr2 = "Seasonal";
  in.Input_ThermalStorageRegulationGr3 = "Seasonal";
  in.input_storage_gr2_cap = 0.2;
}

// The electrofuel iteration repeats the storage steps in every pass.
void Reg2WithExcess(InputDataSet& in) {
  WithExcessAndHeatUnits(in);
  SetElectrofuelIteration(in);
}

const FingerprintCase kCases[] = {
    {"WeeklyWithExcessHeatPumpsAndBoilers", WeeklyWithExcessHeatPumpsAndBoilers, 0x1.26bb85cdd9a2fp+28,
     0xfc51eb232d7aaecdULL},
    {"WeeklySmallStoresShortWindows", WeeklySmallStoresShortWindows, 0x1.8603be499fd06p+27,
     0x0580182273dcda1bULL},
    // Re-pinned when the weekly walk came to start within the store: the group-2 store of 2 MWh held up to
    // 5.5 MWh, above its size in 2,018 hours.
    {"WeeklyTinyStores", WeeklyTinyStores, 0x1.0a8998478f714p+27, 0x5f5b4ab4ece36184ULL},
    {"SeasonalWithExcess", SeasonalWithExcess, 0x1.10b1e1ab3a812p+28, 0x89ed0030a2df20e9ULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"Reg2WithExcess", Reg2WithExcess, 0x1.2f056ddcf48f6p+28, 0x0d6714ef0828c990ULL},
};

ZV_PIN_RUNS(WithItsUnits, ThermalStorageRunFingerprint, kCases);

}  // namespace
}  // namespace zv::test
