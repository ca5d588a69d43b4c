// Whole technical runs pinned to the exact numbers they give, for the data sets on which the run driver
// decides whether the plants' dispatch and the electricity balance after a storage or price step must be
// repeated: every electricity storage present, only some of them, and the steps
// that change the heat-pump electricity after the last dispatch (price thresholds, heat pumps of COP 1).
// The start-up data set with "Reg2" and no storage is pinned with the other start-up runs.
#include "support/RunFingerprint.h"

namespace zv::test {
namespace {

// Much wind, so that the storages meet critical excess.
void Wind(InputDataSet& in) {
  in.input_RES1_capacity = 6000;  // MW
}

void ElectricityStorage2AndRockBed(InputDataSet& in) {
  in.input_cap_pump_el2 = 300;  // MW
  in.input_cap_turbine_el2 = 300;
  in.input_storage_pump_cap2 = 5;  // GWh
  in.input_rock_store_cap = 5;     // GWh
  in.input_cap_rock_el = 300;      // MW
  in.input_cap_rock_steam = 300;
}

void EveryStorage(InputDataSet& in) {
  Wind(in);
  in.input_cap_pump_el = 500;  // MW
  in.input_cap_turbine_el = 500;
  in.input_storage_pump_cap = 10;  // GWh
  ElectricityStorage2AndRockBed(in);
  in.input_transport_TWh_V2G = 2;
  in.input_V2G_Cap_Charge = 2000;  // MW
  in.input_V2G_Cap_Inv = 1500;
  in.input_V2G_Battery = 10;       // GWh
  in.input_hydro_watersupply = 2;  // TWh/year
  in.input_hydro_cap = 500;        // MW
  in.input_hydro_storage = 1000;   // GWh
  in.input_hydro_pump_cap = 300;   // MW
}

void EveryStorageReg2(InputDataSet& in) {
  EveryStorage(in);
  SetElectrofuelIteration(in);
}

// Storage 1 absent, so its dispatch may be left out; storage 2 and the rock bed operate after it.
// V2G and pumped hydro in the other order run even without vehicles or reservoir.
void SomeStoragesOtherPriority(InputDataSet& in) {
  Wind(in);
  ElectricityStorage2AndRockBed(in);
  in.Input_V2G_Hydro_Priotization = 2;
}

// Group-2 heat pumps of COP 1 become electric boilers that take boiler heat after the last dispatch.
void HeatPumpsOfCop1(InputDataSet& in) {
  in.input_cap_hp2_el = 100;  // MW
  in.input_eff_hp2_cop = 1;
}

// The heat pumps and electric boilers react to the system price after the last dispatch.
void PriceThresholds(InputDataSet& in) {
  in.Input_Button_Price = "Yes";
}

const FingerprintCase kCases[] = {
    // Both re-pinned when pumped hydro stopped pumping while it generated (2,526 and 2,120 hours before).
    // These three re-pinned (hash alone) when the gas grid took the rock bed's steam off CHP3 and PP1 in
    // the hours the steam replaces their fuel, and the fuel balance off their annual fuel.
    {"EveryStorage", EveryStorage, 0x1.8a7b08db41197p+31, 0x09ac08b3c1073171ULL},
    // Re-pinned when the liquid fuel of "Reg2" came to follow its plant's electricity hour by hour.
    {"EveryStorageReg2", EveryStorageReg2, 0x1.19605bd051dd3p+31, 0x6f076a3e802c5910ULL},
    {"SomeStoragesOtherPriority", SomeStoragesOtherPriority, 0x1.0ab0805a29309p+28, 0x86398fa79e664c3dULL},
    {"HeatPumpsOfCop1", HeatPumpsOfCop1, 0x1.bf9d8c638b3ep+27, 0x3115cc2d1eea5d8bULL},
    {"PriceThresholds", PriceThresholds, 0x1.120aed2bcba63p+28, 0xa89167b1a238b42dULL},
};

ZV_PIN_RUNS(Dispatch, DispatchRunFingerprint, kCases);

}  // namespace
}  // namespace zv::test
