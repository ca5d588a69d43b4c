// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {
  double BiogasGridOutput = 0;            // read by the accounts steps
  double SyngasGridOutput = 0;            // read by the accounts steps
  double GasiAveCap = 0;                  // read by the accounts steps
  double SynHydroGasiGasOutput = 0;       // read by the accounts steps
  double SynMethanBiogasOutput = 0;       // read by the accounts steps
  double SynHydroHydrogenOutput = 0;      // read by the accounts steps
  double SynMethanHydrogenOutput = 0;     // read by the accounts steps
  double SynHydroAveCapOutput = 0;        // read by the accounts steps
  double LiqHydroAveCapOutput = 0;        // read by the accounts steps
  double SynMethanAveCapOutput = 0;       // read by the accounts steps
  double LiqMethanAveCapOutput = 0;       // read by the accounts steps
  double LiqFuelDemand = 0;               // read by the accounts steps
  double CO2HydroHydrogen = 0;            // read by the accounts steps
  double CO2HydroAveCapacity = 0;         // read by the accounts steps
  double NH3H2_dem = 0;                   // read by the accounts steps
  double N2HydroN2 = 0;                   // read by the accounts steps
  double NH3AveCap = 0;                   // read by the accounts steps
  double BioDieselTransportOutput = 0;    // read by the accounts steps
  double BioDieselDryBiomass_output = 0;  // read by the accounts steps
  double Output_BioPetrol_Transport = 0;  // read by the accounts steps
  double BioPetrolBiomassOutput = 0;      // read by the accounts steps
  double BioPetrolFoodOutput = 0;         // read by the accounts steps
  double BioPetrolFoodValueOutput = 0;    // read by the accounts steps
  double Output_BioJP_Transport = 0;      // read by the accounts steps
  double BioJPBiomassOutput = 0;          // read by the accounts steps
  double BioJPFoodOutput = 0;             // read by the accounts steps
  double BioJPFoodValueOutput = 0;        // read by the accounts steps
};

}  // namespace zv
