// The warning literals and row labels of the report.
#include "results/ReportTexts.h"

#include "engine/core/CoreSteps.h"

namespace zv {

namespace {

// clang-format off
constexpr WarningLiteral kWarnings[] = {
    {&CoreState::WarnCriticalExcess, " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Critical Excess Electricity Production \xA7\xA7\xA7\xA7\xA7 "},
    {&CoreState::WarnGridStab,       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Grid Stabilisation requierments are NOT fullfilled \xA7\xA7\xA7\xA7\xA7 "},
    {&CoreState::WarnPPImport,       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: PP too small. Critical import is needed \xA7\xA7\xA7\xA7\xA7 "},
    {&CoreState::WarnBiogasShortage, " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Too little Biogas to provide for Methanation \xA7\xA7\xA7\xA7\xA7 "},
    {&CoreState::WarnSyngasShortage, " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Too little Gasification Syngas to provide for Hydrogenation \xA7\xA7\xA7\xA7\xA7 "},
    {&CoreState::WarnV2GConnection,  " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: V2G Grid connection too Small \xA7\xA7\xA7\xA7\xA7 "},
    // Not among the system's original warnings: a market run whose transport hydrogen store could not
    // supply the demand at any bid ran the electrolyser without its store, which the report must show
    // as the warning line of the window does.
    {&MarketStorageState::TransportH2StoreGaveUp, " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Transport H2 storage not used \xA7\xA7\xA7\xA7\xA7 "},
    // Nor this: a hydro year that ended far from its fixed year-end level, which the report must say as
    // the window does, with the level reached and the target.
    {&CoreState::WarnHydroYearEndLevel, "", HydroYearEndLevelWords},
    // Nor this: carbon capture that captured less than entered.
    {&CoreState::WarnCcsCapture, "", CcsCaptureWords},
};

constexpr std::array<std::string_view, 15> kStorageAnalysisRowLabels = {
    "January  ", "February ", "March    ", "April    ", "May      ",
    "June     ", "July     ", "August   ", "September", "October  ",
    "November ", "December ", "Average  ", "Maximum  ", "Minimum  ",
};

constexpr std::array<std::string_view, 15> kMonthlySectionRowLabels = {
    "January       ", "February      ", "March         ", "April         ", "May           ",
    "June          ", "July          ", "August        ", "September     ", "October       ",
    "November      ", "December      ", "Annual Average", "Annual Maximum", "Annual Minimum",
};
// clang-format on

constexpr bool AllOfLength(const std::array<std::string_view, 15>& labels, std::size_t length) {
  for (std::string_view label : labels)
    if (label.size() != length) return false;
  return true;
}
static_assert(AllOfLength(kStorageAnalysisRowLabels, 9));
static_assert(AllOfLength(kMonthlySectionRowLabels, 14));

}  // namespace

std::string ReportWarningText(const Model& m, const WarningLiteral& warning) {
  if (warning.Words == nullptr) return std::string(warning.Text);
  return ReportWarningOfWords(warning.Words(m));
}

std::string ReportWarningOfWords(std::string_view words) {
  return " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + std::string(words) + " \xA7\xA7\xA7\xA7\xA7 ";
}

std::span<const WarningLiteral> ReportWarningLiterals() {
  return kWarnings;
}
const std::array<std::string_view, 15>& StorageAnalysisRowLabels() {
  return kStorageAnalysisRowLabels;
}
const std::array<std::string_view, 15>& MonthlySectionRowLabels() {
  return kMonthlySectionRowLabels;
}

}  // namespace zv
