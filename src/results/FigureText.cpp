// Figures as caption texts: the fixed width of the derived displays, shown in full when long.
#include "results/FigureText.h"

#include <cmath>

#include "dataset/Errors.h"
#include "dataset/ZorvaUtils.h"

namespace zv {

namespace {
constexpr double kLargestRoundable =
    9223372036854775808.0;  // 2^63: whole numbers from here on print as they are
}

std::string FigureText(int decimals, double value, const NumberFormat& format, std::string_view caption) {
  if (!std::isfinite(value))
    throw FloatingPointError("Invalid floating point operation in the figure of " + std::string(caption));
  if (decimals == 0 && !(std::fabs(value) < kLargestRoundable)) {
    // Beyond the 64-bit range every double is a whole number: its fixed text is the rounded value.
    return FormatFixed(value, 0, format);
  }
  return FormatFixedWidth(decimals, value, format);
}

}  // namespace zv
