// Benchmark: the statistics record of one hourly series (the engine computes about a hundred per run).
#include <benchmark/benchmark.h>

#include <memory>

#include "dataset/ZorvaUtils.h"

namespace {

void BM_CalcMonthlyStatistics(benchmark::State& state) {
  auto series = std::make_unique<zv::THourlySeries>();
  for (long h = 1; h <= zv::kHoursPerYear; ++h) (*series)[h] = (h % 113) * 1.5;
  zv::TSeriesStatistics record;
  for (auto _ : state) {
    zv::CalcMonthlyStatistics(*series, record);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_CalcMonthlyStatistics);

}  // namespace

BENCHMARK_MAIN();
