// Benchmark: the individual-heating, fuel-conversion, electrofuel and district-heating steps as one
// technical run pass calls them, on a data set with every kind of unit in use.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/RunDriver.h"
#include "engine/heat/HeatFuelSteps.h"

namespace {

// Start-up values of the heating and fuel inputs with every unit of these steps switched on.
void SetHeatFuelDataSet(zv::Model& m) {
  // Writes the data set straight into the model: first the inputs, then CalcThermalCapacities on
  // them, then the engine's hour arrays, which are filled here in code rather than from
  // distribution files.
  auto& in = m.input;
  // Hour distributions are named by file; they are read on the first pass, which MakeBenchModel
  // runs outside the timing.
  in.Filnavn_individual_heatdemand = "Hour_distr-heat.txt";
  in.Filnavn_individual_solar = "Hour_solar1_prod.txt";
  in.Filnavn_cshp = "Hour_cshpel.txt";
  in.Filnavn_transport_H2 = "Hour_US2001_transportation_BEV_H2.txt";
  in.Filnavn_Industry_Hydrogen = "const.txt";
  // The loop goes through pointers to the seven file-name fields, so each field itself is set to
  // the constant distribution.
  for (auto* name :
       {&in.Filnavn_Biogas_elec, &in.Filnavn_Biogas_dh, &in.Filnavn_Biogas_prod, &in.Filnavn_Gasi_dh,
        &in.Filnavn_BioPetrol_dh, &in.Filnavn_BioJP_dh, &in.Filnavn_BioDiesel_Elec})
    *name = "const.txt";
  // Fuel indices 1 to 4 are used, counted from 1 like the hour arrays below.
  for (long i = 1; i <= 4; ++i) in.input_fuel_Households[i] = 2;
  in.input_HH_coalboiler_eff = 0.7;
  in.input_HH_oilboiler_eff = 0.8;
  in.input_HH_ngasboiler_eff = 0.9;
  in.input_HH_bioboiler_eff = 0.7;
  // Each chained assignment gives every named field the same value, here three unit kinds at once.
  in.input_HH_H2CHP_heat = in.input_HH_NgasCHP_heat = in.input_HH_BioCHP_heat = 1;
  in.input_HH_HP_heat = 3;
  in.input_HH_EB_heat = 1;
  in.input_HH_H2CHP_eff_th = in.input_HH_NgasCHP_eff_th = in.input_HH_BioCHP_eff_th = 0.5;
  in.input_HH_H2CHP_eff_el = in.input_HH_NgasCHP_eff_el = in.input_HH_BioCHP_eff_el = 0.3;
  in.input_HH_HP_COP = 3;
  in.input_HH_H2CHP_CapLimit = in.input_HH_NgasCHP_CapLimit = in.input_HH_BioCHP_CapLimit = 0.8;
  in.input_HH_HP_CapLimit = in.input_HH_EB_CapLimit = 0.8;
  in.input_HH_coalboiler_Solar = in.input_HH_oilboiler_Solar = in.input_HH_HP_solar = in.input_HH_EB_solar =
      0.2;
  in.input_HH_coalboiler_SolarShare = in.input_HH_oilboiler_SolarShare = in.input_HH_HP_SolarShare = 1;
  in.input_HH_EB_SolarShare = 1;
  in.Input_HH_coalboiler_Storage = in.Input_HH_oilboiler_Storage = 1;
  in.input_HH_H2CHP_storage = in.input_HH_NgasCHP_storage = in.input_HH_BioCHP_storage = 0.5;
  in.input_HH_HP_storage = in.input_HH_EB_storage = 0.5;
  in.Input_Button_IndvHPStorage = "Active";
  in.input_HH_HP_StorageMaxCapLimit = 1;
  in.input_HH_HP_StorageMinCapLimit = 0.33;
  in.input_eff_eltCHPindv_fuel = 0.73;
  in.input_H2storage_CHPindv_cap = 2;
  in.input_cap_eltCHPindv_el = 1000;

  in.input_Biogas_prod = 2;
  in.input_Biogas_elec = 0.1;
  in.input_Biogas_dh2 = 0.2;
  in.Input_BiogasUpgradeEff = 1;
  in.Input_GasiBiomassInput = 3;
  in.Input_GasiElecShare = 0.01;
  in.Input_GasiDH3Share = 0.1;
  in.Input_GasiSteamShare = 0.13;
  in.Input_GasiSteamEff = 1.25;
  in.Input_GasiColdgasEff = 0.93;
  in.Input_GasiUpgradeEff = 1;
  in.Input_BioPetrolInput = in.Input_BioJPInput = 1;
  in.Input_BioPetrolEff = in.Input_BioJPEff = 0.4;
  in.Input_BioDieselInput = 1;
  in.Input_BioDieselShare = 0.96;
  in.Input_SynHydroSynGridGas = 1;
  in.Input_SynHydro_eff = 1.018;
  in.Input_SynHydro_HydrogenShare = 0.552;
  in.Input_SynMethanSynGridGas = 0.5;
  in.Input_SynMethan_eff = 0.82;
  in.Input_SynMethan_HydrogenShare = 0.37;
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_CO2HydroLiqFuel = 1;
  in.Input_CO2HydroSequestrationElecEff = 0.289;
  in.Input_CO2HydroSequestrationCO2Eff = 0.177;
  in.Input_LiqCO2HydroSequestrationCO2Eff = 0.252;
  in.Input_CO2HydroHydrogenRatio = 1.086;
  in.Input_LiqCO2HydroHydrogenRatio = 1.153;
  in.Input_CO2HydroMaxCapacity = 100;
  in.input_eff_ELTCO2_fuel = 0.73;
  in.Input_NH3Output = 0.5;
  in.Input_N2NH3Eff = 0.146;
  in.Input_H2NH3Eff = 0.948;
  in.Input_ElecN2Eff = 0.107;
  in.input_fuel_Transport[6] = 1;
  in.input_fuel_CSHP[6] = 0.5;
  in.input_H2storage_trans_cap = 5;
  in.input_cap_ELTtrans_el = 3000;
  // This efficiency is set on the derived values, not on the inputs.
  m.derived.Eff_ELTsum_fuel = 0.73;

  in.Input_chp_thermal_cap_button = "Auto";
  in.input_cap_chp2_el = 1000;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_cap_chp3_el = 1500;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_chp3_th = 0.5;
  in.input_chpgr3_cap_minimum = 300;
  in.input_cap_hp2_el = 100;
  in.input_cap_hp3_el = 100;
  in.input_eff_hp2_cop = 1;  // runs as an electric boiler
  in.input_eff_hp3_cop = 3;
  in.input_hp_maxload = in.input_hp_maxload2 = 0.5;
  in.input_cap_boiler2_th = in.input_cap_boiler3_th = 5000;
  in.input_cshp_el_gr2 = 0.5;
  in.input_regulation = 4;
  in.Input_Button_Price = "No";
  // Called only once the CHP, heat-pump, boiler and regulation inputs above are set, and before
  // the engine values below are written.
  CalcThermalCapacities(m);

  auto& e = m.engine;
  // Set on the engine directly, like the hour arrays that follow.
  e.ElBoilerCapGr2 = 100;
  // Fills every hour from 1 to kHoursPerYear. The season factor runs from 0.5 at mid-year to 1.5
  // at the year's ends, so group 2 and 3 demand swings between 600 and 1800. KEOL is 300 in the
  // five hours 10 to 14 of each day, power-plant electricity is 200 in hours 17 to 23, and the
  // price moves between 100 and 300.
  for (long h = 1; h <= zv::kHoursPerYear; ++h) {
    const double season = 1 + 0.5 * std::cos(2 * 3.14159265358979 * h / zv::kHoursPerYear);
    e.hourarray_dh_demand_gr1[h] = 500 * season;
    e.hourarray_dh_demand_gr2[h] = 1200 * season;
    e.hourarray_dh_demand_gr3[h] = 1200 * season;
    e.hourarray_fixed_boiler2_heat[h] = 50;
    e.hourarray_KEOL[h] = (h % 24) >= 10 && (h % 24) < 15 ? 300.0 : 0.0;
    e.hourarray_pp_el[h] = (h % 24) >= 17 ? 200.0 : 0.0;
    e.hourarray_exmarket_price[h] = 200 + 100 * std::sin(h * 0.3);
  }
}

// Each step works on the engine state the earlier ones leave, so the order of calls matters.
// Repeated on one model, every pass also starts from what the previous pass left.
void RunHeatFuelPass(zv::Model& m) {
  using namespace zv;
  CalcBiogasPlant(m);
  CalcGasificationPlant(m);
  CalcBioDieselPlant(m);
  CalcBioPetrolPlant(m);
  CalcBioJetFuelPlant(m);
  CalcCcsElectricity(m);
  CalcIndividualHeating(m);
  CalcTransportHydrogen(m);
  SetCO2HydrogenationBaseLoad(m);
  SetAmmoniaBaseLoad(m);
  CalcDHGroup1Boilers(m);
  CalcChp2InitialProduction(m);
  CalcChp3InitialProduction(m);
  CalcHp2InitialProduction(m);
  CalcHp3InitialProduction(m);
  CalcChpAndHeatPumpElectricity(m);
  RegulateIndividualHeatPumps(m);
  RegulateMicroChpElectrolyser(m);
  RegulateTransportElectrolyser(m);
  RegulateCO2HydrogenationElectrolyser(m);
  CalcBoilerGroup2(m);
  CalcBoilerGroup3(m);
  CalcChpAndHeatPumpElectricity(m);
  CalcChpAndHeatPumpElectricity(m);
  DispatchHeatPumpsByPrice(m);
  DispatchElectricBoilersByPrice(m);
}

// The first pass runs here so that reading the distribution files is not part of any timed
// iteration.
std::unique_ptr<zv::Model> MakeBenchModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  SetHeatFuelDataSet(*m);
  RunHeatFuelPass(*m);  // distribution files read once, into the cache
  return m;
}

// Times the whole sequence of steps; DoNotOptimize on the household electricity array keeps its
// results from being discarded.
void BM_HeatFuelStepsOfOnePass(benchmark::State& state) {
  auto m = MakeBenchModel();
  for (auto _ : state) {
    RunHeatFuelPass(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_hh_net_el);
  }
}
BENCHMARK(BM_HeatFuelStepsOfOnePass)->Unit(benchmark::kMicrosecond);

// Times this one step alone, each time on the state the set-up pass and earlier iterations leave.
void BM_CalcIndividualHeating(benchmark::State& state) {
  auto m = MakeBenchModel();
  for (auto _ : state) {
    zv::CalcIndividualHeating(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_hh_net_el);
  }
}
BENCHMARK(BM_CalcIndividualHeating)->Unit(benchmark::kMicrosecond);

// Only the heat-pump regulation is timed, without the steps that run before it in a pass.
void BM_RegulateIndividualHeatPumps(benchmark::State& state) {
  auto m = MakeBenchModel();
  for (auto _ : state) {
    zv::RegulateIndividualHeatPumps(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_hh_net_el);
  }
}
BENCHMARK(BM_RegulateIndividualHeatPumps)->Unit(benchmark::kMicrosecond);

// Only this step is timed, though a pass calls it three times.
void BM_CalcChpAndHeatPumpElectricity(benchmark::State& state) {
  auto m = MakeBenchModel();
  for (auto _ : state) {
    zv::CalcChpAndHeatPumpElectricity(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_chp_el);
  }
}
BENCHMARK(BM_CalcChpAndHeatPumpElectricity)->Unit(benchmark::kMicrosecond);

// A whole technical run of the start-up data set, and of the start-up data set with every unit of
// these steps in use (the electricity balance then has excess and power-plant hours to regulate).
void BM_TechnicalRunOfStartUpDataSet(benchmark::State& state) {
  // One untimed run before the loop, as in MakeBenchModel, so each timed run starts from the state
  // a finished run leaves.
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  zv::RunSimulation(*m);
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_pp_el);
  }
}
BENCHMARK(BM_TechnicalRunOfStartUpDataSet)->Unit(benchmark::kMicrosecond);

// SetHeatFuelDataSet runs after the defaults, so its values replace the start-up ones.
void BM_TechnicalRunWithHeatFuelUnits(benchmark::State& state) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  SetHeatFuelDataSet(*m);
  m->input.input_RES1_capacity = 6000;  // wind enough for critical excess
  zv::RunSimulation(*m);
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.hourarray_pp_el);
  }
}
BENCHMARK(BM_TechnicalRunWithHeatFuelUnits)->Unit(benchmark::kMicrosecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
