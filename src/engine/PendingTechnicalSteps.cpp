// Steps of technical regulation: critical excess, grid stabilisation, storages, thermal stores, waste and CHP
// regulation that are not written yet: each does nothing until its real definition replaces it here.
#include "engine/TechnicalSteps.h"

namespace zv {

void RegulateChpHpForBalance(Model&) {}

}  // namespace zv
