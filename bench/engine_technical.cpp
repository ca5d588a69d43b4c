// Benchmark: whole technical runs ("Reg1" and "Reg2") of a realistic data set with much wind, heat
// pumps, CHP, thermal storages, an electricity storage, a rock bed and vehicle-to-grid, and the
// technical regulation steps one by one on the state such a run leaves.
#include <benchmark/benchmark.h>

#include <memory>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/CeepMeasures.h"
#include "engine/RunDriver.h"
#include "engine/TechnicalSteps.h"

namespace {

std::unique_ptr<zv::Model> RealisticModel(const char* electrofuelRegulation) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  auto& in = m->input;
  in.Input_Button_Price = "No";
  in.input_RES1_capacity = 9000;
  in.input_RES3_capacity = 1500;
  in.input_cap_hp2_el = 200;
  in.input_cap_hp3_el = 300;
  in.input_regulation = 2;
  in.input_keol_reg = "123456789";
  in.input_stabilisation_share_min = 0.3;
  in.input_eh2 = 100;
  in.input_eh3 = 200;
  in.input_cap_pump_el = 1000;
  in.input_cap_turbine_el = 1000;
  in.input_storage_pump_cap = 20;
  in.input_eff_turbine_el = 0.9;
  in.input_transport_TWh_V2G = 2;
  in.input_V2G_Cap_Charge = 2000;
  in.input_V2G_Cap_Inv = 1500;
  in.input_V2G_Battery = 10;
  in.input_rock_store_cap = 5;
  in.input_cap_rock_el = 300;
  in.input_cap_rock_steam = 300;
  in.input_rock_steam_output_eff = 0.9;
  in.share_rock_store = 0.5;
  in.input_rock_store_loss = 0.5;
  in.input_rockbed_reg = 1;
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
