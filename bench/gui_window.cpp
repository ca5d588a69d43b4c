// Benchmarks of the window on the offscreen platform: start-up to a usable window (goal: 600 ms), one
// sync pass over a shown page of bound controls (goal: 1 ms), one blink tick of the warning line (goal:
// 1 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QGridLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuiBenchmarkMain.h"
#include "app/Startup.h"
#include "engine/core/MainWindowTexts.h"
#include "gui/MainWindowView.h"

namespace {

using zv::gui::MainWindowView;

const std::vector<std::string> kArguments = {ZV_PROGRAM_DIR "/zorvanelle"};

void WaitUntilActivated(MainWindowView& window) {
  while (!window.Activated()) QApplication::processEvents();
}

// From the program's state to a shown window that has run its first activation and painted.
void BM_StartupToUsableWindow(benchmark::State& state) {
  for (auto _ : state) {
    zv::Program program(kArguments[0]);
    MainWindowView window(program.w(), kArguments);
    window.show();
    WaitUntilActivated(window);
    benchmark::DoNotOptimize(window.grab());
  }
}
BENCHMARK(BM_StartupToUsableWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The shown page: every control of the model's page with the most controls that have a widget of
// their own, bound and laid out in a grid in the page area.
struct WindowWithPage {
  WindowWithPage() : program(kArguments[0]), window(program.w(), kArguments) {
    window.show();
    WaitUntilActivated(window);
    std::map<std::string, std::vector<zv::forms::Control*>> pages;
    for (const auto& control : program.m().form.Controls()) {
      switch (control->Kind()) {
        case zv::forms::ControlKind::Edit:
        case zv::forms::ControlKind::Label:
        case zv::forms::ControlKind::Button:
        case zv::forms::ControlKind::RadioGroup:
        case zv::forms::ControlKind::ComboBox:
          pages[control->Page()].push_back(control.get());
          break;
        default:
          break;
      }
    }
    const auto largest = std::max_element(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
      return a.second.size() < b.second.size();
    });
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    int i = 0;
    for (zv::forms::Control* control : largest->second) {
      grid->addWidget(window.Bindings().Create(*control, area), i / 4, i % 4);
      ++i;
    }
    Controls = i;
    window.SetPageArea(area);
    window.StatusTimer().stop();
    QApplication::processEvents();
  }
  zv::Program program;
  MainWindowView window;
  int Controls = 0;
};

void BM_SyncPassOfAPage(benchmark::State& state) {
  WindowWithPage shown;
  for (auto _ : state) shown.window.SyncFromModel();
  state.counters["controls"] = shown.Controls;
}
BENCHMARK(BM_SyncPassOfAPage)->Unit(benchmark::kMicrosecond);

void BM_BlinkTick(benchmark::State& state) {
  WindowWithPage shown;
  zv::WarningTxt(shown.program.m().form, "Critical excess electricity production");
  for (auto _ : state) {
    shown.window.BlinkTick();
    QApplication::processEvents();  // the repaint of the warning line
  }
}
BENCHMARK(BM_BlinkTick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return GuiBenchmarkMain(argc, argv);
}
