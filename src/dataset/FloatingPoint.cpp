// Floating-point exception flags checked after each calculation step.
#include "dataset/FloatingPoint.h"

#include <cfenv>
#include <string>

#include "dataset/Errors.h"

namespace zv {

namespace {
constexpr int kCheckedFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void ClearFloatingPointFlags() {
  std::feclearexcept(kCheckedFlags);
}

bool FloatingPointFlagsRaised() {
  return std::fetestexcept(kCheckedFlags) != 0;
}

void CheckFloatingPointFlags(std::string_view step) {
  const int raised = std::fetestexcept(kCheckedFlags);
  if (raised == 0) return;
  std::feclearexcept(kCheckedFlags);
  std::string what;
  if (raised & FE_DIVBYZERO)
    what = "Floating point division by zero";
  else if (raised & FE_INVALID)
    what = "Invalid floating point operation";
  else
    what = "Floating point overflow";
  throw FloatingPointError(what + " in " + std::string(step));
}

}  // namespace zv
