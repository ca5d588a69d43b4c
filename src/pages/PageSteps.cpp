// Running the input pages' steps: the refreshers (or their replacements), the form transfers, the graph
// reset and the engine steps, each announced to the trace first.
#include "pages/PageSteps.h"

#include "binding/FormTransfer.h"
#include "engine/core/CoreSteps.h"
#include "pages/Refreshers.h"
#include "pages/ResultGraph.h"

namespace zv {

namespace {

// Ties each step's enum value to the name sent to the trace and to the function that runs it.
struct StepRow {
  PageStep Step;
  std::string_view Name;
  void (*Run)(Model&);
};

// clang-format off
constexpr StepRow kSteps[] = {
  {PageStep::RefreshCentralPowerSummary,      "RefreshCentralPowerSummary",      RefreshCentralPowerSummary},
  {PageStep::RefreshHydrogenSummary,          "RefreshHydrogenSummary",          RefreshHydrogenSummary},
  {PageStep::RefreshWasteSummary,             "RefreshWasteSummary",             RefreshWasteSummary},
  {PageStep::RefreshBiogasSummary,            "RefreshBiogasSummary",            RefreshBiogasSummary},
  {PageStep::RefreshRenewableHeatSummary,     "RefreshRenewableHeatSummary",     RefreshRenewableHeatSummary},
  {PageStep::RefreshElectricityDemandSummary, "RefreshElectricityDemandSummary", RefreshElectricityDemandSummary},
  {PageStep::RefreshIndividualHeatingSummary, "RefreshIndividualHeatingSummary", RefreshIndividualHeatingSummary},
  {PageStep::RefreshCoolingSummary,           "RefreshCoolingSummary",           RefreshCoolingSummary},
  {PageStep::RefreshTransportFuelSummary,     "RefreshTransportFuelSummary",     RefreshTransportFuelSummary},
  {PageStep::RefreshElectrofuelSummary,       "RefreshElectrofuelSummary",       RefreshElectrofuelSummary},
  {PageStep::RefreshDesalinationSummary,      "RefreshDesalinationSummary",      RefreshDesalinationSummary},
  {PageStep::RefreshMarketPriceSummary,       "RefreshMarketPriceSummary",       RefreshMarketPriceSummary},
  {PageStep::RefreshCcsSummary,               "RefreshCcsSummary",               RefreshCcsSummary},
  {PageStep::RefreshCostPages,                "RefreshCostPages",                RefreshCostPages},
  {PageStep::ReadInputDataFromForm,           "ReadInputDataFromForm",           ReadInputDataFromForm},
  {PageStep::ShowInputDataOnForm,             "ShowInputDataOnForm",             ShowInputDataOnForm},
  {PageStep::ResetResultGraph,                "ResetResultGraph",                ResetResultGraph},
  {PageStep::CalcHydroPower,                  "CalcHydroPower",                  CalcHydroPower},
  {PageStep::CalcNuclearAndGeoPower,          "CalcNuclearAndGeoPower",          CalcNuclearAndGeoPower},
  {PageStep::CalcFixedDHSupply,               "CalcFixedDHSupply",               CalcFixedDHSupply},
};

// The load order of every refresher (each after those whose figures it reads, the cost pages last), as a
// data-set load runs them.
constexpr PageStep kRefreshersAfterLoad[] = {
  PageStep::RefreshRenewableHeatSummary, PageStep::RefreshWasteSummary,
  PageStep::RefreshElectrofuelSummary,   PageStep::RefreshBiogasSummary,
  PageStep::RefreshMarketPriceSummary,   PageStep::RefreshHydrogenSummary,
  PageStep::RefreshCentralPowerSummary,  PageStep::RefreshTransportFuelSummary,
  PageStep::RefreshIndividualHeatingSummary, PageStep::RefreshCoolingSummary,
  PageStep::RefreshElectricityDemandSummary, PageStep::RefreshDesalinationSummary,
  PageStep::RefreshCcsSummary,           PageStep::RefreshCostPages,
};
// clang-format on

static_assert(std::size(kSteps) == kPageStepCount);
// This checks only the count. It does not check that each refresher appears exactly once in the
// load order.
static_assert(std::size(kRefreshersAfterLoad) == kRefresherCount);

// Checks that row i holds step i. PageStepName and Run index the table directly by the enum value,
// so reordering the enum or the table without the other stops the build.
constexpr bool StepsInEnumOrder() {
  for (size_t i = 0; i < std::size(kSteps); ++i)
    if (static_cast<size_t>(kSteps[i].Step) != i) return false;
  return true;
}
static_assert(StepsInEnumOrder());

}  // namespace

// The step must be one of the declared steps, because its value is used directly as an index into
// kSteps.
std::string_view PageStepName(PageStep step) {
  return kSteps[static_cast<size_t>(step)].Name;
}

std::span<const PageStep> RefreshersAfterLoad() {
  return kRefreshersAfterLoad;
}

// Sends the trace name before running, so the trace shows the step even when a hook replaces it.
// Only the refreshers, the first fourteen enum values, can be replaced, since the hook array is
// indexed by the step's value. An empty entry runs the built-in refresher.
void PageContext::Run(Model& m, PageStep step) const {
  const StepRow& row = kSteps[static_cast<size_t>(step)];
  Trace(row.Name);
  if (IsRefresher(step)) {
    if (const auto& replacement = hooks_.Refreshers[static_cast<size_t>(step)]) {
      replacement(m);
      return;
    }
  }
  row.Run(m);
}

// While m.FormLoading is set, skipped steps are not traced either, because Run is never called for
// them. For example, {RefreshWasteSummary, ReadInputDataFromForm, ResetResultGraph} during a load
// traces and runs only ResetResultGraph. ShowInputDataOnForm and the engine steps still run.
void PageContext::RunUnlessLoading(Model& m, std::span<const PageStep> steps) const {
  for (PageStep step : steps) {
    if (m.FormLoading && (IsRefresher(step) || step == PageStep::ReadInputDataFromForm)) continue;
    Run(m, step);
  }
}

}  // namespace zv
