// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {
  // Declared here for the run driver and the fixed DH supply until the HeatFuel family adds its own state.
  double NH3H2_dem = 0, NH3ElecDem = 0;  // TWh/year, ammonia hydrogen and electricity demand
  double SynHydroHydrogenOutput = 0, SynHydroGasiGasOutput = 0;    // TWh/year
  double SynMethanHydrogenOutput = 0, SynMethanBiogasOutput = 0;  // TWh/year
  TFuelVector output_fuel_household;                               // TWh/year by fuel
};

}  // namespace zv
