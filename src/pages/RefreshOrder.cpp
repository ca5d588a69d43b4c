// The orders in which start-up and loading run all refreshers: each after the refreshers whose figures
// it reads, so that no page shows a figure of the data set shown before.
#include <algorithm>
#include <exception>
#include <functional>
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

// Where a refresher tells a distribution file it could not use: its path, its message and the error.
using UnusableFileReport = std::function<void(const std::string&, const std::string&, std::exception_ptr)>;

// The form is copied into the data set once: no summary writes a control that the copy reads, so every
// summary sees what a form read of its own would give.
// A distribution file that cannot be used (missing, short, a value that is no number, ...) goes to
// `report`, and the other refreshers run: the data set itself is loaded, and a run reports the file
// again. Any other error is kept in `first` unless it holds one already.
void RunAll(Model& m, std::span<const RefresherRow> order, const UnusableFileReport& report,
            std::exception_ptr& first) {
  ReadInputDataFromForm(m);
  m.summaries.UnusableFiles.clear();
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
}

void AddOnce(UnusableFileList& files, const std::string& path, const std::string& message) {
  if (std::none_of(files.begin(), files.end(), [&](const auto& file) { return file.first == path; }))
    files.emplace_back(path, message);
}

// A file that cannot be used is told in a message, once per file, once all refreshers have run; a batch
// (Raise) has no user to read a message, and its first error met, such a file's or another, is raised
// then; a batch whose data set is loaded next (PassOver) leaves the file to that load.
void RunAll(Model& m, std::span<const RefresherRow> order, MissingDistribution unusableFiles) {
  std::exception_ptr first;
  UnusableFileList unusable;
  const auto report = [&](const std::string& path, const std::string& message, std::exception_ptr error) {
    if (unusableFiles == MissingDistribution::Raise) {
      if (!first) first = std::move(error);
    } else if (unusableFiles == MissingDistribution::Report) {
      AddOnce(unusable, path, message);
    }
  };
  RunAll(m, order, report, first);
  TellUnusableFiles(m, unusable);
  if (first) std::rethrow_exception(first);
}

}  // namespace

void TellUnusableFiles(Model& m, const UnusableFileList& files) {
  std::vector<std::string>& told = m.summaries.ToldFiles;
  told.clear();
  for (const auto& [path, message] : files) {
    told.push_back(path);
    m.form.ShowError(message);
  }
}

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

void RefreshAllAfterPick(Model& m, UnusableFileList& unusable) {
  std::exception_ptr first;
  const auto report = [&](const std::string& path, const std::string& message, std::exception_ptr) {
    AddOnce(unusable, path, message);
  };
  RunAll(m, kLoadOrder, report, first);
  if (first) std::rethrow_exception(first);
}

}  // namespace zv
