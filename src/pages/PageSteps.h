// The steps that the input pages' handlers run after their own work (refreshers, form transfers, engine
// steps, the graph reset), the hooks through which the window (and a test) takes part, and the context
// every wired handler shares.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Model.h"
#include "forms/Controls.h"

namespace zv {

enum class PageStep : std::uint8_t {
  // The fourteen refreshers, in this order.
  RefreshCentralPowerSummary,
  RefreshHydrogenSummary,
  RefreshWasteSummary,
  RefreshBiogasSummary,
  RefreshRenewableHeatSummary,
  RefreshElectricityDemandSummary,
  RefreshIndividualHeatingSummary,
  RefreshCoolingSummary,
  RefreshTransportFuelSummary,
  RefreshElectrofuelSummary,
  RefreshDesalinationSummary,
  RefreshMarketPriceSummary,
  RefreshCcsSummary,
  RefreshCostPages,
  // Form transfers, the graph reset and the engine steps some handlers run themselves.
  ReadInputDataFromForm,
  ShowInputDataOnForm,
  ResetResultGraph,
  CalcHydroPower,
  CalcNuclearAndGeoPower,
  CalcFixedDHSupply,
};
inline constexpr size_t kRefresherCount = 14;
inline constexpr size_t kPageStepCount = 20;

constexpr bool IsRefresher(PageStep step) {
  return static_cast<size_t>(step) < kRefresherCount;
}
std::string_view PageStepName(PageStep step);

// The refreshers after a data set (or cost data) was loaded, in the order a load runs them.
std::span<const PageStep> RefreshersAfterLoad();

// A file dialog: shown with its initial folder, it gives the chosen path or nothing when cancelled.
using FileChooser = std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)>;

// What the window (or a test) lends the input pages. Every member may stay empty.
struct PageHooks {
  // A replacement for a refresher, by its PageStep; an empty entry runs the refresher itself.
  std::array<std::function<void(Model&)>, kRefresherCount> Refreshers;
  // Told the name of every handler as it starts and of every step as it starts (tests follow the order).
  std::function<void(std::string_view)> Trace;
  // OpenDialog1 (distribution files) and OpenDialog3 (cost data); empty: every dialog is cancelled.
  FileChooser ChooseDistributionFile;
  FileChooser ChooseCostDataFile;
  // SaveDialog3 (cost data); empty: cancelled.
  FileChooser ChooseCostDataSaveFile;
  // Keeps the navigation tree on the page a page control shows (the window's tree).
  std::function<void(Model&, forms::PageControl&)> SelectTreeNodeForPage;
};

// The hooks and the steps as the wired handlers run them.
class PageContext {
 public:
  explicit PageContext(PageHooks hooks) : hooks_(std::move(hooks)) {}

  const PageHooks& Hooks() const { return hooks_; }
  void Trace(std::string_view name) const {
    if (hooks_.Trace) hooks_.Trace(name);
  }
  void Run(Model& m, PageStep step) const;
  void Run(Model& m, std::span<const PageStep> steps) const {
    for (PageStep step : steps) Run(m, step);
  }
  // The refreshers and form reads among `steps` are skipped while the form is being filled: a read then
  // would take the half-shown form for the data set.
  void RunUnlessLoading(Model& m, std::span<const PageStep> steps) const;

 private:
  PageHooks hooks_;
};

}  // namespace zv
