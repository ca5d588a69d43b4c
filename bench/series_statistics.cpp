// Benchmark: statistics records of hourly series, one per sweep and several in one sweep (the engine
// computes about 250 records per run).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "dataset/ZorvaUtils.h"
#include "engine/core/SeriesStatistics.h"

namespace {

// Fills hours 1 to kHoursPerYear of each series with ((h + k) % 113) * 1.5, so values run from 0
// to 168. For example, series 0 at hour 1 holds 1.5 and at hour 113 holds 0. Each further series
// is shifted by one hour, so series 1 holds 0 at hour 112.
std::vector<std::unique_ptr<zv::THourlySeries>> MakeSeries(std::size_t count) {
  std::vector<std::unique_ptr<zv::THourlySeries>> all;
  for (std::size_t k = 0; k < count; ++k) {
    all.push_back(std::make_unique<zv::THourlySeries>());
    for (long h = 1; h <= zv::kHoursPerYear; ++h) (*all.back())[h] = static_cast<double>((h + k) % 113) * 1.5;
  }
  return all;
}

void BM_CalcMonthlyStatistics(benchmark::State& state) {
  const auto series = MakeSeries(1);
  zv::TSeriesStatistics record;
  for (auto _ : state) {
    // The same record is overwritten on each iteration.
    zv::CalcMonthlyStatistics(*series[0], record);
    benchmark::DoNotOptimize(record);
  }
}
BENCHMARK(BM_CalcMonthlyStatistics);

// Time per sweep of N records.
template <std::size_t N>
void BM_CalcMonthlyStatisticsOf(benchmark::State& state) {
  const auto all = MakeSeries(N);
  std::array<const zv::THourlySeries*, N> series;
  std::array<zv::TSeriesStatistics, N> records;
  // The pointers aim into records, so the sweep's results land where DoNotOptimize observes them.
  std::array<zv::TSeriesStatistics*, N> recordPointers;
  for (std::size_t k = 0; k < N; ++k) {
    series[k] = all[k].get();
    recordPointers[k] = &records[k];
  }
  for (auto _ : state) {
    // All N series are handed over in one call, which fills N records.
    zv::CalcMonthlyStatisticsOf<N>(series, recordPointers);
    benchmark::DoNotOptimize(records);
  }
}
// Each count below is registered as its own benchmark.
BENCHMARK(BM_CalcMonthlyStatisticsOf<2>);
BENCHMARK(BM_CalcMonthlyStatisticsOf<3>);
BENCHMARK(BM_CalcMonthlyStatisticsOf<4>);
BENCHMARK(BM_CalcMonthlyStatisticsOf<6>);
BENCHMARK(BM_CalcMonthlyStatisticsOf<8>);

void BM_AnnualSumTWh(benchmark::State& state) {
  const auto series = MakeSeries(1);
  for (auto _ : state) benchmark::DoNotOptimize(zv::AnnualSumTWh(*series[0]));
}
BENCHMARK(BM_AnnualSumTWh);

// Time per sweep of N sums.
template <std::size_t N>
void BM_AnnualSumsTWh(benchmark::State& state) {
  const auto all = MakeSeries(N);
  std::array<const zv::THourlySeries*, N> series;
  for (std::size_t k = 0; k < N; ++k) series[k] = all[k].get();
  // The sums of all N series come from one call, whose result DoNotOptimize keeps.
  for (auto _ : state) benchmark::DoNotOptimize(zv::AnnualSumsTWh(series));
}
BENCHMARK(BM_AnnualSumsTWh<2>);
BENCHMARK(BM_AnnualSumsTWh<4>);
BENCHMARK(BM_AnnualSumsTWh<6>);

}  // namespace

BENCHMARK_MAIN();
