// The input pages' captions and refreshers as start-up and loading run them.
#include "app/PageRefresh.h"

#include <optional>
#include <string>

#include "app/Commands.h"
#include "pages/PageControls.h"
#include "pages/PageHandlers.h"
#include "pages/PageTree.h"
#include "pages/Refreshers.h"
#include "pages/Units.h"
#include "report/RunCommands.h"

namespace zv {

namespace {

constexpr std::string_view kTextSuffix = "txt";
constexpr std::string_view kDistributionFilter = "Distribution files (*.txt);;All files (*)";
constexpr std::string_view kCostDataFilter = "Cost data (*.txt);;All files (*)";

FileDialogRequest Request(std::string_view title, const std::filesystem::path& folder,
                          std::string_view filter) {
  return FileDialogRequest{std::string(title), folder, std::string(kTextSuffix), std::string(filter)};
}

std::optional<std::filesystem::path> ChooseFileToOpen(TZorvaMainMenu& w, const FileDialogRequest& request) {
  if (!w.ChooseFileToOpen) return std::nullopt;
  return w.ChooseFileToOpen(request);
}

}  // namespace

void WireInputPages(TZorvaMainMenu& w) {
  // The navigation tree is part of the model (empty in a batch run). The pickers and the cost data
  // commands open the window's file dialogs, looked up when they open: the window installs its dialogs
  // after the pages are wired, and without a window (a batch) every dialog counts as cancelled.
  TZorvaMainMenu* window = &w;
  PageHooks hooks;
  hooks.SelectTreeNodeForPage = [](Model& model, forms::PageControl&) {
    SelectTreeNodeForShownSheet(model.form);
  };
  hooks.ChooseDistributionFile = [window](const std::filesystem::path& folder) {
    return ChooseFileToOpen(*window, Request(kDistributionDialogTitle, folder, kDistributionFilter));
  };
  hooks.ChooseCostDataFile = [window](const std::filesystem::path& folder) {
    return ChooseFileToOpen(*window, Request(kLoadCostDataTitle, folder, kCostDataFilter));
  };
  // The save dialog of Save As: a name typed without extension gets ".txt", a file a run reads other than
  // a cost data file is refused, and a file is replaced only when the user agrees.
  hooks.ChooseCostDataSaveFile = [window](const std::filesystem::path& folder) {
    return ChooseSavePath(*window, Request(kSaveCostDataTitle, folder, kCostDataFilter),
                          WindowOutput::CostData);
  };
  Model& m = w.m;
  WirePageHandlers(m, std::move(hooks));
  // The results display the same way: no clipboard, no dialogs, no viewer, no printer until the window
  // wires it again with its own.
  WireResultsDisplay(m, std::make_shared<const ReportHooks>());
}

void UpdateUnitAndCurrencyCaptions(Model& m) {
  // The caption labels and the currency list are the input pages' own controls; the first call adds them.
  AddInputPageControls(m.form);
  UpdateUnitLabels(m);
  UpdateCurrencyLabels(m);
}

// The window and the batch modes run the same fourteen refreshers, so a batch report shows the pages'
// figures of the loaded data set exactly as the window would.
void RefreshDerivedDisplaysAtStartup(Model& m, MissingDistribution missing) {
  RefreshAllAtStartup(m, missing);
}

void RefreshDerivedDisplaysAfterLoad(Model& m, MissingDistribution missing) {
  RefreshAllAfterLoad(m, missing);
}

}  // namespace zv
