// Benchmarks of the printed report drawn (offscreen): the two-page PDF of a run (goal: 60 ms), and
// "R&un (Print)" end to end to a PDF file: form read, summaries, run with the investment costs, document
// and PDF (goals: 100 ms for the start-up data set, 150 ms for a market-economic run).
#include <benchmark/benchmark.h>

#include <QPrinter>
#include <filesystem>
#include <string>

#include "GuiBenchmarkMain.h"
#include "gui/PrintReport.h"
#include "report/PrintedReport.h"
#include "report/ReportFixture.h"
#include "support/TempFolder.h"

namespace {

zv::PrintStamp Stamp() {
  zv::PrintStamp stamp;
  stamp.Time = zv::LocalDateTime{2026, 3, 5, 14, 7};
  return stamp;
}

// The started program with its form; `market` switches the form to the market-economic simulation.
struct StartedProgram {
  explicit StartedProgram(bool market) {
    if (market) p.m().form.radioButton("radio_market_optimisation").SetChecked(true);
  }
  zv::test::ReportProgram p;
};

void BM_TwoPagePdf(benchmark::State& state) {
  StartedProgram program(false);
  const zv::ReportDocument document = zv::RunAndBuildPrintedReport(program.p.m(), Stamp());
  zv::test::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.Path() / "report.pdf").string());
  for (auto _ : state) zv::gui::WriteReportPdf(document, pdf);
  state.counters["kB"] = static_cast<double>(std::filesystem::file_size(folder.Path() / "report.pdf")) / 1e3;
}
BENCHMARK(BM_TwoPagePdf)->Unit(benchmark::kMillisecond);

// The command with the window's hooks, the print dialog answered with "Print to File (PDF)".
void BM_RunPrintToPdf(benchmark::State& state) {
  StartedProgram program(state.range(0) != 0);
  zv::test::TempFolder folder;
  const QString pdf = QString::fromStdString((folder.Path() / "report.pdf").string());
  zv::ReportHooks hooks;
  zv::gui::InstallPrintHooks(hooks, nullptr, [&pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  for (auto _ : state) zv::actRunPrintExecute(program.p.m(), hooks);
  state.SetLabel(state.range(0) != 0 ? "market-economic" : "start-up data set");
}
BENCHMARK(BM_RunPrintToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return GuiBenchmarkMain(argc, argv);
}
