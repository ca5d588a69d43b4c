// The orders in which start-up and loading run all refreshers: each after the refreshers whose figures
// it reads, so that no page shows a figure of the data set shown before.
#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "pages/RefreshOrder.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"

namespace zv {

namespace {

// clang-format off
constexpr RefresherRow kStartupOrder[] = {
  {"RefreshCentralPowerSummary",       ShowCentralPowerSummary},
  {"RefreshMarketPriceSummary",        ShowMarketPriceSummary},
  {"RefreshRenewableHeatSummary",      ShowRenewableHeatSummary},
  {"RefreshWasteSummary",              ShowWasteSummary},
  {"RefreshElectrofuelSummary",        ShowElectrofuelSummary},
  {"RefreshBiogasSummary",             ShowBiogasSummary},
  {"RefreshHydrogenSummary",           ShowHydrogenSummary},
  {"RefreshTransportFuelSummary",      ShowTransportFuelSummary},
  {"RefreshIndividualHeatingSummary",  ShowIndividualHeatingSummary},
  {"RefreshCoolingSummary",            ShowCoolingSummary},
  {"RefreshElectricityDemandSummary",  ShowElectricityDemandSummary},
  {"RefreshDesalinationSummary",       ShowDesalinationSummary},
  {"RefreshCcsSummary",                ShowCcsSummary},
  {"RefreshCostPages",                 ShowCostPages},
};

constexpr RefresherRow kLoadOrder[] = {
  {"RefreshRenewableHeatSummary",      ShowRenewableHeatSummary},
  {"RefreshWasteSummary",              ShowWasteSummary},
  {"RefreshElectrofuelSummary",        ShowElectrofuelSummary},
  {"RefreshBiogasSummary",             ShowBiogasSummary},
  {"RefreshMarketPriceSummary",        ShowMarketPriceSummary},
  {"RefreshHydrogenSummary",           ShowHydrogenSummary},
  {"RefreshCentralPowerSummary",       ShowCentralPowerSummary},
  {"RefreshTransportFuelSummary",      ShowTransportFuelSummary},
  {"RefreshIndividualHeatingSummary",  ShowIndividualHeatingSummary},
  {"RefreshCoolingSummary",            ShowCoolingSummary},
  {"RefreshElectricityDemandSummary",  ShowElectricityDemandSummary},
  {"RefreshDesalinationSummary",       ShowDesalinationSummary},
  {"RefreshCcsSummary",                ShowCcsSummary},
  {"RefreshCostPages",                 ShowCostPages},
};
// clang-format on

static_assert(std::size(kStartupOrder) == 14 && std::size(kLoadOrder) == 14);

// The form is copied into the data set once: no summary writes a control that the copy reads, so every
// summary sees what a form read of its own would give.
// A distribution file that cannot be opened is reported in a message, once per file, and the load goes
// on with the other refreshers: the data set itself is loaded, and a run reports the file again. Any
// other error (and in a batch the missing file too) is raised once all refreshers have run.
void RunAll(Model& m, std::span<const RefresherRow> order, MissingDistribution missingFiles) {
  ReadInputDataFromForm(m);
  std::exception_ptr first;
  std::vector<std::string> reported;
  m.summaries.MissingFiles.clear();
  auto report = [&](const FileNotFoundError& missing) {
    if (missingFiles == MissingDistribution::Raise) {
      if (!first) first = std::make_exception_ptr(missing);
    } else if (std::find(reported.begin(), reported.end(), missing.Path) == reported.end()) {
      reported.push_back(missing.Path);
      m.form.ShowMessage(missing.what());
    }
  };
  for (const RefresherRow& row : order) {
    try {
      RunCheckedStep(row.Words, [&] { row.Summary(m); });
    } catch (const FileNotFoundError& missing) {
      report(missing);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
    // A summary goes on past a step whose file is missing; every such file is reported.
    std::vector<FileNotFoundError> missing;
    missing.swap(m.summaries.MissingFiles);
    for (const FileNotFoundError& file : missing) report(file);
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
  RunAll(m, kStartupOrder, MissingDistribution::Report);
}

void RefreshAllAfterLoad(Model& m, MissingDistribution missing) {
  RunAll(m, kLoadOrder, missing);
}

}  // namespace zv
