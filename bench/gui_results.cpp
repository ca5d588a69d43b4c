// Benchmarks of the results display in the window, offscreen, each up to what the user sees: the three
// graphs redrawn and painted (goals: a week 16 ms, a year 50 ms), the first graph command with its run,
// snapshot and painting (100 ms), a cooling keystroke with both cooling charts painted (16 ms), "&Run
// (Screen)" to the shown preview (100 ms, all hours 500 ms), "Ru&n (Clipboard)" with all hours (300 ms)
// and a chart copied to the clipboard (50 ms).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "GuiBenchmarkMain.h"
#include "app/Startup.h"
#include "gui/ChartWidget.h"
#include "gui/MainWindowView.h"
#include "gui/PreviewDialog.h"
#include "gui/Ribbon.h"
#include "pages/ResultGraph.h"
#include "report/GraphPage.h"
#include "report/OutputSettings.h"

namespace {

using zv::gui::ChartWidget;
using zv::gui::MainWindowView;

const std::vector<std::string> kArguments = {ZV_PROGRAM_DIR "/zorvanelle"};

// The started window with the three graphs and the two cooling charts shown at their laid-out size.
struct ChartsWindow {
  ChartsWindow() : program(kArguments[0]), window(program.w(), kArguments) {
    window.show();
    while (!window.Activated()) QApplication::processEvents();
    window.StatusTimer().stop();
    auto* area = new QWidget;
    auto* column = new QVBoxLayout(area);
    for (const char* name : {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5"}) {
      auto* chart =
          static_cast<ChartWidget*>(window.Bindings().Create(m().form.Get<zv::forms::Chart>(name), area));
      chart->setFixedSize(zv::gui::kChartWidth, zv::gui::kChartHeight);
      column->addWidget(chart);
      Charts.push_back(chart);
    }
    // As the page builds them: the graphs share their plot's edges, and so do the cooling charts.
    zv::gui::SharePlotEdges({Charts[0], Charts[1], Charts[2]});
    zv::gui::SharePlotEdges({Charts[3], Charts[4]});
    window.SetPageArea(area);
    window.SyncFromModel();
    QApplication::processEvents();
  }
  zv::Model& m() { return program.m(); }
  // A click as the window takes it: the model's event, the sync, and the charts painted.
  void Click(const char* button) {
    window.RunUserEvent([this, button] { m().form.button(button).Click(); });
    PaintCharts(0, 3);
  }
  void PaintCharts(int first, int end) {
    for (int i = first; i < end; ++i) Charts[static_cast<std::size_t>(i)]->repaint();
  }
  void AllHours() {
    window.RunUserEvent([this] {
      zv::ShowHourlySection(m(), true);
      m().form.edit("EditStartHour").SetText("1");
      m().form.edit("EditEndHour").SetText("8784");
    });
  }

  zv::Program program;
  MainWindowView window;
  std::vector<ChartWidget*> Charts;
};

// Arg 0: a week moved forward; 1: the year, the kind of graph changed (a new drawing every time).
void BM_RedrawThreeGraphs(benchmark::State& state) {
  ChartsWindow shown;
  shown.Click("Button20");
  if (state.range(0) != 0)
    while (shown.m().run.GraphPeriodName != "Year") shown.Click("ButtonGraficHours");
  const char* command = state.range(0) == 0 ? "ButtonGraficNext" : "ButtonGraficName";
  for (auto _ : state) shown.Click(command);
}
BENCHMARK(BM_RedrawThreeGraphs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first command on a stale page: the engine's run, the snapshot, the drawing and the painting.
void BM_FirstGraphCommand(benchmark::State& state) {
  ChartsWindow shown;
  for (auto _ : state) {
    state.PauseTiming();
    zv::ResetResultGraph(shown.m());
    state.ResumeTiming();
    shown.Click("ButtonGraficNext");
  }
}
BENCHMARK(BM_FirstGraphCommand)->Unit(benchmark::kMillisecond);

// A keystroke in a cooling field: its handlers, the refresher drawing both charts, and their painting.
void BM_CoolingKeystroke(benchmark::State& state) {
  ChartsWindow shown;
  zv::forms::Edit& demand = shown.m().form.edit("Cooling_el_demand");
  int k = 0;
  for (auto _ : state) {
    const std::string text = (k++ % 2) == 0 ? "1.5" : "1.6";
    shown.window.RunUserEvent([&] { demand.SetText(text); });
    shown.PaintCharts(3, 5);
  }
}
BENCHMARK(BM_CoolingKeystroke)->Unit(benchmark::kMillisecond);

// "&Run (Screen)" from the ribbon to the preview shown with its text painted, then closed (Arg 1: the
// hourly section with all hours).
void BM_RunScreenToShownPreview(benchmark::State& state) {
  ChartsWindow shown;
  if (state.range(0) != 0) shown.AllHours();
  QAction* run = shown.window.ribbon().ActionsOf("actRunCalc").front();
  int lines = 0;
  for (auto _ : state) {
    QTimer::singleShot(0, [&lines] {
      auto* dialog = dynamic_cast<zv::gui::PreviewDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      dialog->Text()->viewport()->repaint();
      lines = dialog->Text()->blockCount();
      dialog->reject();
    });
    run->trigger();
  }
  state.counters["lines"] = lines;
}
BENCHMARK(BM_RunScreenToShownPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Ru&n (Clipboard)" with all hours, up to the text on the clipboard.
void BM_RunClipboardAllHours(benchmark::State& state) {
  ChartsWindow shown;
  shown.AllHours();
  QAction* run = shown.window.ribbon().ActionsOf("actClipboard").front();
  for (auto _ : state) run->trigger();
}
BENCHMARK(BM_RunClipboardAllHours)->Unit(benchmark::kMillisecond);

// A year chart copied to the clipboard as a picture of its widget's size.
void BM_CopyChart(benchmark::State& state) {
  ChartsWindow shown;
  shown.Click("Button20");
  while (shown.m().run.GraphPeriodName != "Year") shown.Click("ButtonGraficHours");
  zv::forms::Button& copy = shown.m().form.button("CopyChart1");
  for (auto _ : state) shown.window.RunUserEvent([&copy] { copy.Click(); });
}
BENCHMARK(BM_CopyChart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return GuiBenchmarkMain(argc, argv);
}
