// Reuse of repeated passes in a "Reg2" run of the market-economic regulation: the market branch has no
// electrofuel iteration, so once a pass ends in exactly the state of the pass before it, every later pass
// would repeat it too and need not be computed again.
#pragma once

#include <cstdint>

#include "engine/core/Model.h"

namespace zv {

// A fingerprint of every hourly series and statistics record of the engine, bit for bit (a 0 of either
// sign counts alike). Equal fingerprints after two consecutive passes mean the later pass repeated the
// earlier one.
std::uint64_t EngineSeriesFingerprint(const Model& m);

}  // namespace zv
