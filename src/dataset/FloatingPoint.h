// Floating-point exception flags as errors: a step that divides by zero, makes an invalid operation or
// overflows ends the run with an error naming the step, so no NaN or infinity reaches a result.
#pragma once

#include <string>
#include <string_view>

#include "dataset/Errors.h"

namespace zv {

// Clears the invalid, divide-by-zero and overflow flags.
void ClearFloatingPointFlags();

// True when one of the three flags is set.
bool FloatingPointFlagsRaised();

// Raises FloatingPointError naming `step` when one of the three flags is set, and clears them. `step` is
// what a planner calls the quantity or part of the system ("the power plant dispatch"), never the name of
// a procedure: the message is "Floating point overflow in " and the step.
void CheckFloatingPointFlags(std::string_view step);

// Runs fn and checks the flags after it (flags already raised before are cleared first). A step that fails
// on a NaN or an infinity it made (turning it into text, say) fails with the flags' error, which names the
// step, rather than with the symptom. A bare "Range check error" (a figure beyond the integers, an index
// out of its range) is named by the step too: "Range check error in " and the step. `step` is a planner's
// words, as for CheckFloatingPointFlags.
template <class Fn>
void RunCheckedStep(std::string_view step, Fn&& fn) {
  ClearFloatingPointFlags();
  try {
    fn();
  } catch (const FloatingPointError&) {
    CheckFloatingPointFlags(step);
    throw;
  } catch (const RangeCheckError& error) {
    CheckFloatingPointFlags(step);
    if (std::string_view(error.what()) == "Range check error")
      throw RangeCheckError("Range check error in " + std::string(step));
    throw;
  }
  CheckFloatingPointFlags(step);
}

}  // namespace zv
