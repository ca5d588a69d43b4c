// Benchmarks of the test dumps on the default data set: the hourly dump's 2,196,000 lines formatted and
// written to a file (goal: under 0.5 s), with and without its run, and the annual dump.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "dataset/TextFile.h"
#include "results/TestDumps.h"

namespace {

// The program as it starts: main form built, start-up defaults set.
std::unique_ptr<zv::Model> MakeDefaultModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  return m;
}

// A file in a temporary folder of its own, removed with the folder at the end.
class DumpFile {
 public:
  DumpFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvanelle-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern;
  }
  ~DumpFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::filesystem::path Path() const { return folder_ / "BrennixDataTransport"; }

 private:
  std::filesystem::path folder_;
};

// The hourly dump of the results of a run written to its file, as the batch switch writes it.
void BM_HourlyDumpWritten(benchmark::State& state) {
  auto m = MakeDefaultModel();
  std::vector<std::string> warmup;
  zv::FindLinesTest2(*m, warmup);
  const DumpFile file;
  for (auto _ : state) {
    std::string text;
    zv::AppendHourlyDumpText(*m, text);
    zv::WriteFileBytes(file.Path(), text);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_HourlyDumpWritten)->Unit(benchmark::kMillisecond);

// The dump as a list of 2,196,000 lines, without the file.
void BM_HourlyDumpLines(benchmark::State& state) {
  auto m = MakeDefaultModel();
  std::vector<std::string> warmup;
  zv::FindLinesTest2(*m, warmup);
  for (auto _ : state) {
    std::vector<std::string> lines;
    zv::AppendHourlyDumpLines(*m, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_HourlyDumpLines)->Unit(benchmark::kMillisecond);

// The whole "-test BrennixDataTransport" work after loading: the run, the investment costs, the lines and
// the file.
void BM_HourlyDumpWithRun(benchmark::State& state) {
  auto m = MakeDefaultModel();
  std::vector<std::string> warmup;
  zv::FindLinesTest2(*m, warmup);  // fills the distribution cache
  const DumpFile file;
  for (auto _ : state) zv::WriteTestDump("BrennixDataTransport", *m, file.Path());
}
BENCHMARK(BM_HourlyDumpWithRun)->Unit(benchmark::kMillisecond);

void BM_AnnualDumpWithRun(benchmark::State& state) {
  auto m = MakeDefaultModel();
  std::vector<std::string> warmup;
  zv::FindLinesTest(*m, warmup);
  for (auto _ : state) {
    std::vector<std::string> lines;
    zv::FindLinesTest(*m, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_AnnualDumpWithRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
