// The storage market analysis panel: open and close, strategy cycle, the tool's run and its results,
// and the example storage.
#include "pages/StoragePage.h"

#include <chrono>
#include <string>

#include "binding/FormTransfer.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/StepWords.h"
#include "engine/storage/MarketStorageSteps.h"
#include "pages/Refreshers.h"
#include "pages/StoragePageResults.h"
#include "pages/StoragePageTables.h"
#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

// Keep leaves Visible as it is, so a step can change some fields and not others; Hide and Show set
// it to false and true.
void Apply(forms::Control& control, Visibility visibility) {
  if (visibility != Visibility::Keep) control.Visible = visibility == Visibility::Show;
}

// Exact, case-sensitive match on the button's caption. The last row's empty Before is never
// compared usefully, so any unmatched caption, such as "Strategy 8", falls through to it and
// becomes "Strategy 4".
const StrategyStep& StepFrom(const std::string& caption) {
  for (const StrategyStep& step : kStrategySteps)
    if (step.Before == caption) return step;
  return kStrategySteps.back();  // any other caption starts the cycle again at strategy 4
}

// Puts back the caption of `wait` unless the run reached its end.
class WaitCaptionGuard {
 public:
  // Saves the caption at construction, so it must be built before the caption is overwritten.
  // Because it is not copyable, only one restore can happen.
  explicit WaitCaptionGuard(forms::Button& wait) : wait_(wait), before_(wait.Caption) {}
  ~WaitCaptionGuard() {
    if (!done_) wait_.Caption = before_;
  }
  WaitCaptionGuard(const WaitCaptionGuard&) = delete;
  WaitCaptionGuard& operator=(const WaitCaptionGuard&) = delete;
  void Done() { done_ = true; }

 private:
  forms::Button& wait_;
  std::string before_;
  bool done_ = false;
};

}  // namespace

// The visibility of Ngas_price stands for whether the panel is open. Opening shows all 50
// controls, then hides the three that the strategy decides about.
void CAESClick(Model& m) {
  auto& form = m.form;
  const bool open = form.Find("Ngas_price")->Visible;
  for (std::string_view name : kStoragePanelControls) form.Find(name)->Visible = !open;
  if (!open)
    for (std::string_view name : kStrategyDecidesVisibility) form.Find(name)->Visible = false;
}

// Example: with caption "Strategy 7", the button becomes "Strategy 8". Max_price is hidden;
// CAES_hour_time, CAES_hour_period and wait are shown. Label376 reads "Starthour(prior to x)& no.
// of hours" and Label560 reads "Define your own hours".
void StrategyClick(Model& m) {
  auto& form = m.form;
  form.label("Label376").Caption = "Average period (hours)";
  auto& strategy = form.button("Strategy");
  const StrategyStep& step = StepFrom(strategy.Caption);
  strategy.Caption = step.After;
  Apply(form.edit("Max_price"), step.MaxPrice);
  Apply(form.edit("CAES_hour_time"), step.HourTime);
  Apply(form.edit("CAES_hour_period"), step.HourPeriod);
  form.label("Label376").Caption = step.Label376;
  if (!step.Label560.empty()) form.label("Label560").Caption = step.Label560;
  auto& wait = form.button("wait");
  Apply(wait, step.Wait);
  if (!step.WaitCaption.empty()) wait.Caption = step.WaitCaption;
}

// The results are cleared before anything can fail, so a failed run leaves the texts empty, and
// the guard restores wait's caption. The prices are prepared before the tool runs, which reads
// them.
void CAEScalculateClick(Model& m) {
  const auto start = std::chrono::steady_clock::now();
  ResetCaesStrategyNumber(m);
  ClearCaesResults(m);
  auto& wait = m.form.button("wait");
  WaitCaptionGuard guard(wait);
  wait.Caption = "Please Wait!!!";
  ReadInputDataFromForm(m);
  RunSummaryStep(m, StepWordsOf("PrepareMarketPrices"), PrepareMarketPrices);
  RunSummaryStep(m, StepWordsOf("CalculateCaesTool"), CalculateCaesTool);
  ShowCaesResults(m);
  // duration<double> counts seconds, so a run of 2.5 s passes 2.5.
  wait.Caption =
      FormatElapsedTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // Marked done only after the elapsed time is written, so a successful run keeps that text.
  guard.Done();
}

// The caption only toggles; every click loads the example storage. The data set is written to the
// form before the two refreshers run.
void Show_CAESClick(Model& m) {
  auto& button = m.form.button("Show_CAES");
  button.Caption = button.Caption == "Off" ? "On" : "Off";
  auto& in = m.input;
  for (const ExampleStorageValue& value : kExampleStorage) in.*value.Variable = value.Value;
  in.Filnavn_prices = kExampleStoragePrices;
  ShowInputDataOnForm(m);
  RefreshMarketPriceSummary(m);
  RefreshHydrogenSummary(m);
}

// Each lambda copies the function pointer out of h, because h is an element of a temporary list
// that ends with the loop. The lambdas keep a plain pointer to m, so the Model must outlive the
// form's handlers.
void WireStoragePanel(Model& m) {
  Model* model = &m;
  struct Handler {
    const char* button;
    void (*click)(Model&);
  };
  for (const Handler& h :
       {Handler{"CAES", CAESClick}, Handler{"Strategy", StrategyClick},
        Handler{"CAEScalculate", CAEScalculateClick}, Handler{"Show_CAES", Show_CAESClick}}) {
    void (*click)(Model&) = h.click;
    m.form.button(h.button).OnClick = [model, click](forms::Button&) { click(*model); };
  }
}

}  // namespace zv
