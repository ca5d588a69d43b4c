// The fuel price set button and the cost data commands.
#include "pages/FuelPrices.h"

#include <array>
#include <chrono>
#include <string>

#include "dataset/DataSetStorage.h"
#include "dataset/FuelPriceSets.h"
#include "engine/RunDriver.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/Units.h"

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;

bool IsDataSetFileName(const std::filesystem::path& file) {
  return file.extension() == ".txt";
}

std::string ElapsedSince(Clock::time_point start) {
  return FormatElapsedTime(std::chrono::duration<double>(Clock::now() - start).count());
}

}  // namespace

std::filesystem::path CostDataFolder(const Model& m) {
  return m.folders.Cost();
}

void FuelPriceChoiceClick(Model& m, const PageContext& context) {
  context.Trace("FuelPriceChoiceClick");
  // The form read stores the prices typed on the page into the set the caption names, so that an edit made
  // since the last read is not lost when another set is shown.
  context.Run(m, PageStep::ReadInputDataFromForm);
  forms::Button& choice = m.form.button("FuelPriceChoice");
  const std::string level = NextFuelPriceLevel(choice.Caption);
  ChooseFuelPriceLevel(m.input, level);
  choice.Caption = level;
  context.Run(m, PageStep::ShowInputDataOnForm);
  context.RunUnlessLoading(m, std::array{PageStep::RefreshCostPages, PageStep::ResetResultGraph});
}

void SaveCostData(Model& m, const PageContext& context, const std::filesystem::path& file) {
  // A save that writes nothing says so, as Save As does: the user must not take the costs for saved.
  CheckDataSetFileName(file);
  const Clock::time_point start = Clock::now();
  StatusTxt(m.form, "Saving InputData");
  context.Run(m, PageStep::ReadInputDataFromForm);
  SaveCostDataFile(m.input, m.form, file, m.fmt);
  StatusTxt(m.form, "Saving Time  =  " + ElapsedSince(start));
}

void LoadCostData(Model& m, const PageContext& context, const std::filesystem::path& file) {
  if (!IsDataSetFileName(file)) return;
  const Clock::time_point start = Clock::now();
  StatusTxt(m.form, "Loading InputData");
  LoadCostDataFile(m.input, m.form, file, m.fmt);
  context.Run(m, PageStep::ShowInputDataOnForm);
  UpdateUnitLabels(m);
  UpdateCurrencyLabels(m);
  context.Run(m, RefreshersAfterLoad());
  context.Run(m, PageStep::ResetResultGraph);
  StatusTxt(m.form, "Loading Time  =  " + ElapsedSince(start));
}

void WireFuelPriceCommands(Model& m, std::shared_ptr<const PageContext> context) {
  Model* model = &m;
  m.form.button("FuelPriceChoice").OnClick = [model, context](forms::Button&) {
    FuelPriceChoiceClick(*model, *context);
  };
  m.form.button("Button30").OnClick = [model, context](forms::Button&) {
    context->Trace("Button30Click");
    const FileChooser& choose = context->Hooks().ChooseCostDataSaveFile;
    if (!choose) return;
    if (const auto file = choose(CostDataFolder(*model))) SaveCostData(*model, *context, *file);
  };
  m.form.button("Button31").OnClick = [model, context](forms::Button&) {
    context->Trace("Button31Click");
    const FileChooser& choose = context->Hooks().ChooseCostDataFile;
    if (!choose) return;
    if (const auto file = choose(CostDataFolder(*model))) LoadCostData(*model, *context, *file);
  };
}

}  // namespace zv
