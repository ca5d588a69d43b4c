// The annual-costs page of the results report, printed between the warning lines and the column headers
// when ReportColumnFlags[13] is on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

// Appends the annual-costs page of the run just made with the model's column separator, from the results
// and investment figures the engine holds (a report's run computes the investment figures after the run,
// which clears them with the rest of the engine state). Nothing when ReportColumnFlags[13] is off.
void AppendAnnualCostsPage(const Model& m, std::vector<std::string>& lines);

}  // namespace zv
