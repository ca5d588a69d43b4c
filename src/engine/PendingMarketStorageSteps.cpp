// Steps of the storage market tool that are not written yet: each does nothing until its real definition
// replaces it here.
#include "engine/MarketStorageSteps.h"

namespace zv {}  // namespace zv
