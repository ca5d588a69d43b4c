// A step named by its procedure, which the check of the steps' words must find.
#pragma once

inline void RunHydroPower() {
  RunCheckedStep("CalcHydroPower", [] {});
}
