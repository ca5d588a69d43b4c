// Benchmark: the printed report's document (both pages) built from the results of one run of the
// start-up data set; the run itself is outside the measured loop. Goal: at most 1 ms.
#include <benchmark/benchmark.h>

#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "report/PrintedReport.h"
#include "report/PrintedReportLayout.h"
#include "results/CostPageTexts.h"

namespace {

std::unique_ptr<zv::Model> RunStartupModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  zv::ShowInputDataOnForm(*m);
  zv::RunSimulationWithInvestmentCosts(*m);
  return m;
}

zv::PrintStamp Stamp() {
  zv::PrintStamp stamp;
  stamp.Time = zv::LocalDateTime{2026, 3, 5, 14, 7};
  return stamp;
}

void BM_BuildPrintedReport(benchmark::State& state) {
  const auto m = RunStartupModel();
  const zv::PrintStamp stamp = Stamp();
  std::size_t items = 0;
  for (auto _ : state) {
    const zv::ReportDocument doc = zv::BuildPrintedReport(*m, stamp);
    items = doc.Pages[0].Items.size() + doc.Pages[1].Items.size();
    benchmark::DoNotOptimize(doc.Pages.data());
  }
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_BuildPrintedReport)->Unit(benchmark::kMicrosecond);

// Laying out both pages for an A4 page at 1200 dpi, with a stand-in for the font's widths (the painter's
// own measuring comes on top).
void BM_LayOutPrintedReport(benchmark::State& state) {
  const auto m = RunStartupModel();
  const zv::ReportDocument doc = zv::BuildPrintedReport(*m, Stamp());
  const zv::ReportGrid grid = zv::MakeReportGrid(13795, 9685);
  const auto width = [](std::string_view text, int cell) { return static_cast<int>(text.size()) * cell / 2; };
  for (auto _ : state)
    for (const zv::ReportPage& page : doc.Pages) {
      auto placed = zv::LayOutReportPage(page, grid, 1200, width);
      benchmark::DoNotOptimize(placed.data());
    }
}
BENCHMARK(BM_LayOutPrintedReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
