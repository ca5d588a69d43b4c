// The annual-costs page of the results report, printed between the warning lines and the column headers
// when ReportColumnFlags[13] is on.
#pragma once

#include <string>
#include <vector>

#include "engine/Model.h"

namespace zv {

// Appends the annual-costs page with the model's column separator.
void AppendAnnualCostsPage(Model& m, std::vector<std::string>& lines);

}  // namespace zv
