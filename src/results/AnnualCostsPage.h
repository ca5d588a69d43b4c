// The annual-costs page of the results report, printed between the warning lines and the column headers
// when ReportColumnFlags[13] is on.
#pragma once

#include <string>
#include <vector>

#include "engine/Model.h"

namespace zv {

// Appends the annual-costs page of the run just made with the model's column separator. The investment
// figures of the data set are computed first: the run cleared them with the rest of the engine state.
// Nothing when ReportColumnFlags[13] is off.
void AppendAnnualCostsPage(Model& m, std::vector<std::string>& lines);

// Appends the page from the results and investment figures the engine holds, computing nothing.
void AppendAnnualCostsPageLines(const Model& m, std::vector<std::string>& lines);

}  // namespace zv
