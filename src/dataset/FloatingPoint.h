// Floating-point exception flags as errors: a step that divides by zero, makes an invalid operation or
// overflows ends the run with an error naming the step, so no NaN or infinity reaches a result.
#pragma once

#include <string_view>

namespace zv {

// Clears the invalid, divide-by-zero and overflow flags.
void ClearFloatingPointFlags();

// Raises FloatingPointError naming `step` when one of the three flags is set, and clears them.
void CheckFloatingPointFlags(std::string_view step);

// Runs fn and checks the flags after it (flags already raised before are cleared first).
template <class Fn>
void RunCheckedStep(std::string_view step, Fn&& fn) {
  ClearFloatingPointFlags();
  fn();
  CheckFloatingPointFlags(step);
}

}  // namespace zv
