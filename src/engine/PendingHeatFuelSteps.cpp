// Steps of individual heating, fuel conversion plants, electrofuels and district-heating production that are not written yet: each does nothing until its real definition replaces it here.
#include "engine/HeatFuelSteps.h"

namespace zv {

void CalcIndividualHeating(Model&) {}
void RegulateIndividualHeatPumps(Model&) {}

}  // namespace zv
