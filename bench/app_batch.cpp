// Benchmarks of the headless program: the start-up sequence before the first load (goal: 20 ms),
// -spoolhoff over 100 data sets in one process (goal: 2 s on one core), and what one more small data set
// costs a -spoolhoff list (21 copies of the start-up data set against one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PageRefresh.h"
#include "app/Startup.h"
#include "app/StatusTexts.h"
#include "binding/MainForm.h"
#include "forms/Messages.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDataSets = 100;

// A program folder of its own with the shipped "Zorvanelle Data" and spool/ holding `count` copies of the
// default data set; removed at the end.
class SpoolFolder {
 public:
  explicit SpoolFolder(int count = kDataSets) {
    std::string pattern = (fs::temp_directory_path() / "zorvanelle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
    const fs::path build = ZV_PROGRAM_DIR;
    fs::copy(build / "Zorvanelle Data", path_ / "Zorvanelle Data", fs::copy_options::recursive);
    fs::create_directories(path_ / "spool" / "results");
    for (int i = 1; i <= count; ++i)
      fs::copy_file(build / "Zorvanelle Data" / "Data" / "Startdata.txt", path_ / "spool" / Name(i));
  }
  ~SpoolFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  SpoolFolder(const SpoolFolder&) = delete;
  SpoolFolder& operator=(const SpoolFolder&) = delete;

  static std::string Name(int i) { return "set" + std::to_string(i) + ".txt"; }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// The program from its entry to the end of the command line, as ProgramMain runs it headless.
void RunProgram(const fs::path& programFolder, const std::vector<std::string>& args) {
  auto model = zv::MakeModel(zv::ProgramFolders{programFolder});
  zv::forms::RecordingMessageSink messages;
  model->form.Messages = &messages;
  zv::TZorvaMainMenu w(*model, programFolder / "zorvanelle");
  zv::WireInputPages(w);
  zv::InstallStatusTimers(w);
  zv::FormActivate(w, args);
  benchmark::DoNotOptimize(w.Caption);
}

void BM_StartupBeforeFirstLoad(benchmark::State& state) {
  const std::vector<std::string> args = {"zorvanelle"};
  for (auto _ : state) RunProgram(ZV_PROGRAM_DIR, args);
}
BENCHMARK(BM_StartupBeforeFirstLoad)->Unit(benchmark::kMillisecond);

void BM_SpoolHoff100DataSets(benchmark::State& state) {
  SpoolFolder folder;
  std::vector<std::string> args = {"zorvanelle", "-spoolhoff", std::to_string(kDataSets)};
  for (int i = 1; i <= kDataSets; ++i) args.push_back(SpoolFolder::Name(i));
  args.insert(args.end(), {"-ascii", "x"});
  for (auto _ : state) RunProgram(folder.Path(), args);
  state.counters["data sets"] = kDataSets;
}
BENCHMARK(BM_SpoolHoff100DataSets)->Unit(benchmark::kMillisecond)->Iterations(3);

// A -spoolhoff list of 21 data sets and one of the first alone, in turn: the time given is what each data
// set beyond the first adds (the difference over 20), the process's start-up and the first data set's
// first touches left out.
void BM_SpoolHoffPerDataSetBeyondTheFirst(benchmark::State& state) {
  constexpr int kCopies = 21;
  SpoolFolder folder(kCopies);
  const auto argsOf = [](int count) {
    std::vector<std::string> args = {"zorvanelle", "-spoolhoff", std::to_string(count)};
    for (int i = 1; i <= count; ++i) args.push_back(SpoolFolder::Name(i));
    args.insert(args.end(), {"-ascii", "x"});
    return args;
  };
  const std::vector<std::string> one = argsOf(1);
  const std::vector<std::string> all = argsOf(kCopies);
  const auto seconds = [&](const std::vector<std::string>& args) {
    const auto start = std::chrono::steady_clock::now();
    RunProgram(folder.Path(), args);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    const double first = seconds(one);
    state.SetIterationTime((seconds(all) - first) / (kCopies - 1));
  }
}
BENCHMARK(BM_SpoolHoffPerDataSetBeyondTheFirst)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
