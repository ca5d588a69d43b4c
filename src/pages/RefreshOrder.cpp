// The orders in which start-up and loading run all refreshers: each after the refreshers whose figures
// it reads, so that no page shows a figure of the data set shown before.
#include <exception>
#include <iterator>

#include "pages/RefreshOrder.h"
#include "pages/Refreshers.h"

namespace zv {

namespace {

// clang-format off
constexpr RefresherRow kStartupOrder[] = {
  {"RefreshCentralPowerSummary",      RefreshCentralPowerSummary},
  {"RefreshMarketPriceSummary",       RefreshMarketPriceSummary},
  {"RefreshRenewableHeatSummary",     RefreshRenewableHeatSummary},
  {"RefreshWasteSummary",             RefreshWasteSummary},
  {"RefreshElectrofuelSummary",       RefreshElectrofuelSummary},
  {"RefreshBiogasSummary",            RefreshBiogasSummary},
  {"RefreshHydrogenSummary",          RefreshHydrogenSummary},
  {"RefreshTransportFuelSummary",     RefreshTransportFuelSummary},
  {"RefreshIndividualHeatingSummary", RefreshIndividualHeatingSummary},
  {"RefreshCoolingSummary",           RefreshCoolingSummary},
  {"RefreshElectricityDemandSummary", RefreshElectricityDemandSummary},
  {"RefreshDesalinationSummary",      RefreshDesalinationSummary},
  {"RefreshCcsSummary",               RefreshCcsSummary},
  {"RefreshCostPages",                RefreshCostPages},
};

constexpr RefresherRow kLoadOrder[] = {
  {"RefreshRenewableHeatSummary",     RefreshRenewableHeatSummary},
  {"RefreshWasteSummary",             RefreshWasteSummary},
  {"RefreshElectrofuelSummary",       RefreshElectrofuelSummary},
  {"RefreshBiogasSummary",            RefreshBiogasSummary},
  {"RefreshHydrogenSummary",          RefreshHydrogenSummary},
  {"RefreshCentralPowerSummary",      RefreshCentralPowerSummary},
  {"RefreshMarketPriceSummary",       RefreshMarketPriceSummary},
  {"RefreshTransportFuelSummary",     RefreshTransportFuelSummary},
  {"RefreshIndividualHeatingSummary", RefreshIndividualHeatingSummary},
  {"RefreshCoolingSummary",           RefreshCoolingSummary},
  {"RefreshElectricityDemandSummary", RefreshElectricityDemandSummary},
  {"RefreshDesalinationSummary",      RefreshDesalinationSummary},
  {"RefreshCcsSummary",               RefreshCcsSummary},
  {"RefreshCostPages",                RefreshCostPages},
};
// clang-format on

static_assert(std::size(kStartupOrder) == 14 && std::size(kLoadOrder) == 14);

void RunAll(Model& m, std::span<const RefresherRow> order) {
  std::exception_ptr first;
  for (const RefresherRow& row : order) {
    try {
      row.Refresh(m);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace

std::span<const RefresherRow> StartupRefreshOrder() {
  return kStartupOrder;
}

std::span<const RefresherRow> LoadRefreshOrder() {
  return kLoadOrder;
}

void RefreshAllAtStartup(Model& m) {
  RunAll(m, kStartupOrder);
}

void RefreshAllAfterLoad(Model& m) {
  RunAll(m, kLoadOrder);
}

}  // namespace zv
