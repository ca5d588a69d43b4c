// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;

  // Run-driver values read by the technical regulation (declared here by the technical steps; the run
  // driver owns them).
  double StabilisationShareChp2 = 0;            // working copy of input_stabilisation_share_chp2
  double Chp2RegulationPrice = 9999;            // money/MWh; 9999 = no limit
  double Chp3RegulationPrice = 9999;            // money/MWh
  double Chp2BoilerRegulationPrice = 9999;      // money/MWh
  double Chp3BoilerRegulationPrice = 9999;      // money/MWh
  double CO2HydroAveCapacity = 0;               // MW of CO2 flow, from the electrofuel targets
  double HydroStorageStart = 0;                 // MWh; written by CalcHydroPower and the pumped-hydro step
  bool WarnV2GConnection = false;               // warning (5); set by RegulateV2G
};

}  // namespace zv
