// The annual-costs page is not written yet: until its real definition replaces this one, it adds no line.
#include "results/AnnualCostsPage.h"

namespace zv {

void AppendAnnualCostsPage(Model&, std::vector<std::string>&) {}

}  // namespace zv
