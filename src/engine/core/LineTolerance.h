// How far beyond the transmission line an hour's import may lie and still count as within it.
#pragma once

namespace zv {

// MW: an import this far beyond the line is rounding, not a purchase.
inline constexpr double kLineTolerance = 1e-6;

}  // namespace zv
