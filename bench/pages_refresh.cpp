// Benchmark: the full refresh of the input pages after a load, all fourteen refreshers (goal: 10 ms),
// and the refreshers a single keystroke runs.
#include <benchmark/benchmark.h>

#include <memory>

#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "pages/Refreshers.h"

namespace {

// The start-up data set with renewables, district heating, waste, electrofuels, individual heating,
// cooling and transport in use, and a cost on every investment row, shown on the form as after a load.
std::unique_ptr<zv::Model> MakeLoadedModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  auto& in = m->input;
  in.input_RES1_capacity = 9000;
  in.input_RES3_capacity = 1500;
  in.input_cap_hp2_el = 200;
  in.input_cap_hp3_el = 300;
  in.input_dh_ann_gr1 = 2;
  in.input_cshp_th_gr3 = 3;
  in.input_hydro_cap = 500;
  in.input_hydro_storage = 1000;
  in.input_hydro_watersupply = 1.2;
  in.input_Waste2_Waste = 5;
  in.input_Waste2_eff_steam = 0.1;
  in.Filnavn_waste = "Hour_distr-heat.txt";
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_NH3Output = 1;
  in.input_fuel_Households[3] = 10;
  in.input_HH_HP_heat = 6;
  in.Input_Cooling_el_demand = 1;
  in.Input_Cooling_DHgr2_Heatdemand = 0.5;
  in.input_fuel_Transport[6] = 3;
  in.input_Interest = 3;
  for (const zv::InvestmentCostRow& row : zv::kInvestmentCostRows) {
    in.*row.Investment = 1;
    in.*row.Lifetime = 20;
    in.*row.FixedShare = 2;
  }
  zv::ShowInputDataOnForm(*m);
  zv::RefreshAllAfterLoad(*m);  // the distribution files are read once, as by the load itself
  return m;
}

void BM_RefreshAllAfterLoad(benchmark::State& state) {
  auto m = MakeLoadedModel();
  for (auto _ : state) zv::RefreshAllAfterLoad(*m);
}
BENCHMARK(BM_RefreshAllAfterLoad)->Unit(benchmark::kMillisecond);

// One refresher each, as a keystroke on its page runs it.
void BM_SingleRefresher(benchmark::State& state, void (*refresh)(zv::Model&)) {
  auto m = MakeLoadedModel();
  for (auto _ : state) refresh(*m);
}
BENCHMARK_CAPTURE(BM_SingleRefresher, CentralPower, zv::RefreshCentralPowerSummary)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleRefresher, RenewableHeat, zv::RefreshRenewableHeatSummary)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleRefresher, IndividualHeating, zv::RefreshIndividualHeatingSummary)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleRefresher, Cooling, zv::RefreshCoolingSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SingleRefresher, CostPages, zv::RefreshCostPages)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
