// The orders in which start-up and loading run all refreshers: each after the refreshers whose figures
// it reads, so that no page shows a figure of the data set shown before.
#include <algorithm>
#include <exception>
#include <iterator>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "dataset/DistributionFiles.h"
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
// A distribution file that cannot be used (missing, short, a value that is no number, ...) is reported in
// a message, once per file, and the load goes on with the other refreshers: the data set itself is
// loaded, and a run reports the file again. Any other error (and in a batch the file's error too) is
// raised once all refreshers have run.
void RunAll(Model& m, std::span<const RefresherRow> order, MissingDistribution unusableFiles) {
  ReadInputDataFromForm(m);
  std::exception_ptr first;
  std::vector<std::string> reported;
  m.summaries.UnusableFiles.clear();
  auto report = [&](const std::string& path, const std::string& message, std::exception_ptr error) {
    if (unusableFiles == MissingDistribution::Raise) {
      if (!first) first = std::move(error);
    } else if (unusableFiles == MissingDistribution::PassOver) {
      return;
    } else if (std::find(reported.begin(), reported.end(), path) == reported.end()) {
      reported.push_back(path);
      m.form.ShowMessage(message);
    }
  };
  for (const RefresherRow& row : order) {
    try {
      RunCheckedStep(row.Words, [&] { row.Summary(m); });
    } catch (const DistributionFileError& unusable) {
      report(unusable.Path(), unusable.Error().what(), std::current_exception());
    } catch (...) {
      if (!first) first = std::current_exception();
    }
    // A summary goes on past a step whose file cannot be used; every such file is reported.
    std::vector<SummaryFigures::UnusableFile> unusable;
    unusable.swap(m.summaries.UnusableFiles);
    for (SummaryFigures::UnusableFile& file : unusable)
      report(file.Path, file.Message, std::move(file.Error));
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

void RefreshAllAtStartup(Model& m, MissingDistribution missing) {
  RunAll(m, kStartupOrder, missing);
}

void RefreshAllAfterLoad(Model& m, MissingDistribution missing) {
  RunAll(m, kLoadOrder, missing);
}

}  // namespace zv
