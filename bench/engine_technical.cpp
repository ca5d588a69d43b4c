// Benchmark: whole technical runs ("Reg1" and "Reg2") of a realistic data set with much wind, heat
// pumps, CHP, thermal storages, an electricity storage, a rock bed and vehicle-to-grid, and the
// technical regulation steps one by one on the state such a run leaves.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/RunDriver.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/RealisticSystem.h"

namespace {

std::unique_ptr<zv::Model> RealisticModel(const char* electrofuelRegulation) {
  auto m = zv::test::MakeRealisticModel("123456789", true);
  auto& in = m->input;
  in.ElectrofuelRegulation = electrofuelRegulation;
  if (std::string(electrofuelRegulation) == "Reg2") {
    in.Input_CO2HydroLiqFuel = 2;  // TWh/year
    in.Input_CO2HydroSynGridGas = 1;
    in.Input_CO2HydroMaxCapacity = 1500;
    in.input_cap_ELTtrans_el = 3000;
  }
  return m;
}

void BM_TechnicalRun(benchmark::State& state, const char* regulation) {
  auto m = RealisticModel(regulation);
  zv::RunSimulation(*m);  // warm the distribution cache
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.stat_KEOL[16]);
  }
  // Passes per run, and passes per second (its inverse is the time of one pass).
  state.counters["passes"] = m->engine.ElectrofuelPasses;
  state.SetItemsProcessed(state.iterations() * m->engine.ElectrofuelPasses);
}
BENCHMARK_CAPTURE(BM_TechnicalRun, Reg1, "Reg1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TechnicalRun, Reg2, "Reg2")->Unit(benchmark::kMillisecond);

// One step on the state a whole run left; the technical branch holds PP + PP2 in input_cap_pp_el.
void BM_Step(benchmark::State& state, void (*step)(zv::Model&), const char* thermalStrategy) {
  auto m = RealisticModel("Reg1");
  m->input.Input_ThermalStorageRegulationGr2 = thermalStrategy;
  m->input.Input_ThermalStorageRegulationGr3 = thermalStrategy;
  zv::RunSimulation(*m);
  for (auto _ : state) {
    step(*m);
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Step, RegulateV2G, zv::RegulateV2G, "Seasonal")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, RegulateElectricityStorage1, zv::RegulateElectricityStorage1, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, RegulateRockbedStorage, zv::RegulateRockbedStorage, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, RegulateElectrolyserGroup3, zv::RegulateElectrolyserGroup3, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, ThermalStorageGr3Seasonal, zv::RegulateThermalStorageGr3Seasonal, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, ThermalStorageGr3Weekly, zv::RegulateThermalStorageGr3Weekly, "Weekly")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, ThermalStorageGr2Weekly, zv::RegulateThermalStorageGr2Weekly, "Weekly")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, RegulateChpHpForBalance, zv::RegulateChpHpForBalance, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, RegulateWasteHeatStorage, zv::RegulateWasteHeatStorage, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, ReducePowerPlantAndResOnCeep, zv::ReducePowerPlantAndResOnCeep, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, ApplyCeepRegulation, zv::ApplyCeepRegulation, "Seasonal")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Step, CalcGridStabilisationShare, zv::CalcGridStabilisationShare, "Seasonal")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
