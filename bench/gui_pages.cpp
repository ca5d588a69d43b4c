// Benchmarks of the window's pages on the offscreen platform, each to the page laid out and painted: the
// first visit of a sheet, its widgets built from the layout table (goal: 80 ms, the largest sheets
// included); a later switch between visited sheets (goal: 30 ms); a keystroke in a field to its page's
// refreshed summary (goal: 16 ms; on the cost pages 33 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "GuiBenchmarkMain.h"
#include "app/Startup.h"
#include "gui/MainWindowView.h"
#include "gui/PagesViewSupport.h"

namespace {

using zv::gui::MainWindowView;

// The program with its window shown at its design size and activated (Home shown), its blink stopped.
struct Window {
  Window() : program(ZV_PROGRAM_DIR "/zorvanelle"), window(program.w(), {ZV_PROGRAM_DIR "/zorvanelle"}) {
    window.resize(zv::gui::kStartWidth, zv::gui::kStartHeight);
    window.show();
    while (!window.Activated()) QApplication::processEvents();
    window.StatusTimer().stop();
    QApplication::processEvents();
  }
  // Laid out and painted as the user sees it.
  void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.repaint();
  }
  void Show(std::string_view sheet) {
    zv::test::ShowSheet(program.m().form, sheet);
    window.SyncFromModel();
    Settle();
  }
  zv::Program program;
  MainWindowView window;
};

void BM_FirstVisitOfASheet(benchmark::State& state, const char* sheet) {
  for (auto _ : state) {
    state.PauseTiming();
    auto shown = std::make_unique<Window>();
    state.ResumeTiming();
    shown->Show(sheet);
    state.PauseTiming();
    shown.reset();
    state.ResumeTiming();
  }
}
// The sheets with the most widgets of each page, and those with charts or radio groups.
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, DemandHeating, "tsDemandHeating")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, DemandCooling, "tsDemandCooling")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, SupplyWaste, "tsSupplyWaste")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, SupplyRenewable, "tsSupplyVariableRes")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, Electrofuels, "tsElectrofuels")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, BalancingElectricity, "tsBalElectricity")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, Simulation, "Regulation")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, CostFuel, "tsCostFuel")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, CostVariableOM, "tsCostVariableOM")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, InvestmentLiquidGasFuels, "tsInvLiquidGasFuels")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, InvestmentAdditional, "tsInvAdditional")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, OutputColumns, "TabScreen")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstVisitOfASheet, OutputGraphs, "tsGraphics")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Back and forth between two visited sheets of different pages.
void BM_SwitchBetweenVisitedSheets(benchmark::State& state) {
  Window shown;
  const char* sheets[] = {"tsDemandHeating", "tsInvAdditional"};
  for (const char* sheet : sheets) shown.Show(sheet);
  int i = 0;
  for (auto _ : state) shown.Show(sheets[i++ % 2]);
}
BENCHMARK(BM_SwitchBetweenVisitedSheets)->Unit(benchmark::kMillisecond);

// A digit typed and taken back in turn: each key validates the field's group, runs its refreshers and
// brings the page up to date.
void Keystrokes(benchmark::State& state, const char* sheet, const char* field) {
  Window shown;
  shown.Show(sheet);
  auto* edit = shown.window.findChild<QLineEdit*>(QString::fromUtf8(field));
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  int i = 0;
  for (auto _ : state) {
    if (i++ % 2 == 0)
      zv::test::PressKey(*edit, Qt::Key_1, QStringLiteral("1"));
    else
      zv::test::PressKey(*edit, Qt::Key_Backspace);
    shown.Settle();
  }
}

void BM_KeystrokeToSummaryPainted(benchmark::State& state) {
  Keystrokes(state, "tsDemandElectricity", "El_demand_TWh");
}
BENCHMARK(BM_KeystrokeToSummaryPainted)->Unit(benchmark::kMillisecond);

void BM_KeystrokeToSummaryPainted_CostPage(benchmark::State& state) {
  Keystrokes(state, "tsInvRenewable", "Inv_Wind");
}
BENCHMARK(BM_KeystrokeToSummaryPainted_CostPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return GuiBenchmarkMain(argc, argv);
}
