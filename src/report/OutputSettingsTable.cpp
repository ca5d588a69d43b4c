// The 57 report switches of the Output page (pages/ReportFlagTable.h), held to the counts "Change all"
// and "Swap" rely on.
#include <algorithm>
#include <array>

#include "report/OutputSettings.h"

namespace zv {

namespace {

static_assert(std::size(kReportFlagRows) == kReportColumnFlagCount);

constexpr bool RowsInIndexOrder() {
  for (int i = 0; i < kReportColumnFlagCount; ++i)
    if (kReportFlagRows[i].Index != i) return false;
  return true;
}
static_assert(RowsInIndexOrder());

constexpr int CountOf(FlagSet set) {
  return static_cast<int>(ReportFlagCount(set));
}
static_assert(kReportColumnFlagCount - CountOf(FlagSet::Section) == kChangeAllGroupCount);
static_assert(CountOf(FlagSet::Electricity) == kSwapElectricityCount);
static_assert(CountOf(FlagSet::Heat) == kSwapHeatCount);
static_assert(CountOf(FlagSet::Market) == kSwapMarketCount);

}  // namespace

std::span<const ReportFlagRow> ReportFlagRows() {
  return kReportFlagRows;
}

}  // namespace zv
