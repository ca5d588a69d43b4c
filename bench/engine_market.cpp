// Benchmark: a market-economic run of the start-up data set (goal: <= 50 ms on one core), the market
// run of a data set rich in district heating with its results report (goal: <= 25 ms), the market
// simulation alone on a system with every market unit, the hourly price of a whole year with every need
// term summed and with the terms that can be non-zero only (the incremental form the market simulation
// uses), the worst case of the heat pumps' backward search, the start-up data set with a hydro pump
// beside no turbine (goal: as the start-up data set's run; it took some 7 s while its pump searched), and
// the scenario-sized whole systems.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "engine/RunDriver.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine_market/MarketStartupSystem.h"
#include "results/ResultsText.h"
#include "support/ScenarioDataSets.h"

namespace {

std::unique_ptr<zv::Model> MakeMarketDefaultModel() {
  return zv::test::MakeMarketStartup(false);
}

std::unique_ptr<zv::Model> MakeMarketFullModel() {
  return zv::test::MakeMarketStartup(true);
}

void BM_MarketRunStartupDataSet(benchmark::State& state) {
  auto m = MakeMarketDefaultModel();
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunStartupDataSet)->Unit(benchmark::kMillisecond);

void BM_MarketRunEveryUnit(benchmark::State& state) {
  auto m = MakeMarketFullModel();
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunEveryUnit)->Unit(benchmark::kMillisecond);

// A 500 MW pump on a 100 GWh reservoir with 2 TWh/year of inflow and no turbine: the reservoir overflows
// without ever running empty, so the hydro search lowers its start content again and again. Argument 1
// with the year-end level fixed at the start level.
void BM_MarketRunHydroPumpWithoutTurbine(benchmark::State& state) {
  auto m = MakeMarketDefaultModel();
  auto& in = m->input;
  in.input_hydro_pump_cap = 500;  // MW
  in.input_hydro_pump_eff = 0.9;
  in.input_hydro_cap = 0;
  in.input_hydro_eff = 0.9;
  in.input_hydro_storage = 100;    // GWh
  in.input_hydro_watersupply = 2;  // TWh/year
  in.input_HydroPowerContentButton = state.range(0) == 1 ? 1 : 0;
  zv::ShowInputDataOnForm(*m);
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunHydroPumpWithoutTurbine)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// District heating in all three groups; in groups 2 and 3 heat pumps and electric boilers bid beside the
// CHP plants (group 3 with its minimum production) against the 10 GWh stores, which industrial surplus
// heat keeps full for long spells, at a price that responds to the need. The report is the results text
// without hourly values, as -asciihoff writes it. Argument 1 runs the backward searches over the heat
// stores hour by hour as the rule reads (StoreSearch::RecomputeEveryHour), 0 as the program runs them.
std::unique_ptr<zv::Model> MakeDistrictHeatingModel() {
  auto m = MakeMarketDefaultModel();
  auto& in = m->input;
  in.input_depend_fac = 0.02;
  in.input_dh_ann_gr1 = 5;
  in.input_dh_ann_gr3 = 5;
  in.input_cap_hp2_el = 300;
  in.input_cap_hp3_el = 400;
  in.input_eh2 = 200;
  in.input_eh3 = 300;
  in.input_cshp_th_gr2 = 4;
  in.input_cshp_th_gr3 = 4;
  zv::ShowInputDataOnForm(*m);
  return m;
}

void BM_MarketRunDistrictHeatingWithReport(benchmark::State& state) {
  const bool plain = state.range(0) == 1;
  const zv::StoreSearchChoice search(plain ? zv::StoreSearch::RecomputeEveryHour
                                           : zv::StoreSearch::RecomputeChangedHours);
  const zv::HydroYearsChoice years(plain ? zv::HydroYears::SimulateEach : zv::HydroYears::IdleTurbineOnce);
  auto m = MakeDistrictHeatingModel();
  std::vector<std::string> lines;
  for (auto _ : state) {
    lines.clear();
    zv::FindLines(*m, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_MarketRunDistrictHeatingWithReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The market simulation alone, on the series a run's common steps leave.
void BM_SimulateMarketEconomic(benchmark::State& state) {
  auto m = state.range(0) == 0 ? MakeMarketDefaultModel() : MakeMarketFullModel();
  zv::RunSimulation(*m);
  for (auto _ : state) zv::SimulateMarketEconomic(*m);
}
BENCHMARK(BM_SimulateMarketEconomic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pricing every hour of the year once, after a run: every need term summed, or only the live ones.
void BM_PriceEveryHour(benchmark::State& state) {
  auto m = MakeMarketDefaultModel();
  zv::RunSimulation(*m);
  const bool incremental = state.range(0) != 0;
  if (incremental) zv::StartMarketNeedTerms(*m);
  for (auto _ : state) {
    for (int h = 1; h <= zv::kHoursPerYear; ++h) zv::CalcHourPrice(*m, h);
    benchmark::DoNotOptimize(m->engine.MarketHourPrice);
  }
  state.counters["terms"] = incremental ? m->engine.NeedTerms.Count : 40;
  zv::StopMarketNeedTerms(*m);
}
BENCHMARK(BM_PriceEveryHour)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The worst case of the backward search: a group-2 heat storage kept full all year by a fixed supply
// above the demand, so that every hour's search walks back towards hour 1.
void BM_HeatPumpSearchWorstCase(benchmark::State& state) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_transys = 1;
  in.input_max_imp_exp = 1000;
  in.input_cap_hp2_el = 100;
  in.input_eff_hp2_cop = 3;
  in.input_storage_gr2_cap = 1;
  e.B2HP2_price = 1000;  // the pumps always run
  for (int h = 1; h <= zv::kHoursPerYear; ++h) e.hourarray_exmarket_price[h] = 20 + (h * 37 % 23);
  e.hourarray_dh_demand_gr2.Fill(100);
  e.hourarray_fixed_dh_supply_gr2.Fill(150);
  for (auto _ : state) {
    e.hourarray_storage2_heat.Fill(0);
    e.hourarray_boiler2_heat.Fill(0);
    zv::DispatchHeatPumpGr2(*m);
  }
}
BENCHMARK(BM_HeatPumpSearchWorstCase)->Unit(benchmark::kMillisecond);

// The scenario-sized whole systems (tests/support/ScenarioDataSets.h), each a market run: the vehicles on a
// narrow line (its large reservoir keeps the hydro search long), the wind-and-solar-heavy system with its
// stores, and the heat-led system whose line guard gives up the vehicles' charge in hundreds of hours.
void BM_MarketRunScenario(benchmark::State& state) {
  const auto& system = zv::test::kScenarioSystems[static_cast<std::size_t>(state.range(0))];
  auto m = zv::test::MakeScenario(system.fill);
  state.SetLabel(system.name);
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunScenario)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
