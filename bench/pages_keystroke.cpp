// Benchmark: one keystroke in the biggest page group, the cost pages: the validation of its 451 fields
// plus its refreshers and the graph reset (goal: within 5 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "pages/PageHandlers.h"
#include "pages/Units.h"
#include "pages/Validation.h"

namespace {

// The program after start-up: defaults shown, captions written, the input pages wired.
std::unique_ptr<zv::Model> StartedModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  zv::WirePageHandlers(*m);
  zv::ShowInputDataOnForm(*m);
  zv::UpdateUnitLabels(*m);
  zv::UpdateCurrencyLabels(*m);
  return m;
}

// Keystrokes in one cost field, every other field showing its data-set value.
void BM_CostPagesKeystroke(benchmark::State& state) {
  auto m = StartedModel();
  zv::forms::Edit& field = m->form.edit("Inv_Wind");
  int i = 0;
  for (auto _ : state) {
    field.SetText(std::to_string(1000 + (i++ % 2)));
    benchmark::DoNotOptimize(field.Text().data());
  }
}
BENCHMARK(BM_CostPagesKeystroke)->Unit(benchmark::kMicrosecond);

// The worst case: every field of the group holds a typed text the data set does not hold yet, so each
// keystroke cleans, converts and checks all 451 fields.
void BM_CostPagesKeystroke_EveryFieldTyped(benchmark::State& state) {
  auto m = StartedModel();
  for (const zv::FieldLimit& limit : zv::FieldLimitsOf(zv::ChangeHandler::FUELChange))
    m->form.edit(limit.Field).SetText(limit.Max >= 2 ? "1.5" : "0.25");
  zv::forms::Edit& field = m->form.edit("Inv_Wind");
  int i = 0;
  for (auto _ : state) {
    field.SetText(std::to_string(1000 + (i++ % 2)));
    benchmark::DoNotOptimize(field.Text().data());
  }
}
BENCHMARK(BM_CostPagesKeystroke_EveryFieldTyped)->Unit(benchmark::kMicrosecond);

// A keystroke the validator corrects: the handler runs twice.
void BM_CostPagesKeystroke_Corrected(benchmark::State& state) {
  auto m = StartedModel();
  zv::forms::Edit& field = m->form.edit("FOM_Wind");
  int i = 0;
  for (auto _ : state) {
    field.SetText((i++ % 2) ? "12a" : "13a");
    benchmark::DoNotOptimize(field.Text().data());
  }
}
BENCHMARK(BM_CostPagesKeystroke_Corrected)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
