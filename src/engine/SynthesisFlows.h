// Annual flows of the two fuel-synthesis routes (syngas hydrogenation, biogas methanation) as the data
// set gives them; the synthesis steps and the biomass plants that feed them share these rules.
#pragma once

#include "dataset/InputDataSet.h"

namespace zv {

struct SynthesisFlows {
  double Hydrogen = 0;      // TWh/year
  double CarbonSource = 0;  // TWh/year of gasification gas or biogas
  double AveGridGas = 0;    // MW
  double AveLiquid = 0;     // MW
};

SynthesisFlows SynHydroFlows(const InputDataSet& in);
SynthesisFlows SynMethanFlows(const InputDataSet& in);

}  // namespace zv
