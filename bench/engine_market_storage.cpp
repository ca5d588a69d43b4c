// Speed of the market steps of storages, CSP, hydro, the transport electrolyser and the vehicle batteries on
// a real price year, and of their worst cases: a narrow price band, a price without spread, a reservoir that
// overflows without running empty, a store no bid can keep from running empty, the longest averaging window.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/storage/MarketStorageSteps.h"

namespace zv {
namespace {

// Each benchmark builds its own model here, so nothing one benchmark sets carries into another:
// start-up defaults, a new price, transmission on, a real hourly price year read into
// hourarray_exmarket_price and a flat electricity demand of 800.
std::unique_ptr<Model> MarketYear() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  SetDefaultInputData(m->input, m->run, m->form);
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_Button_Price = "New";
  in.Input_transys = 1;
  in.input_max_imp_exp = 1000;
  in.input_import_bottleneck_addprice_factor = 150;
  in.input_depend_fac = 0.01;
  // Both market capacities follow the 1000 MW import/export limit set just above.
  e.MarketImportCapacity = e.MarketExportCapacity = in.input_max_imp_exp;
  LoadDistributionFile(m->distributions, m->fmt, "Hour_nordpool.txt", e.hourarray_exmarket_price);
  e.hourarray_eldemand.Fill(800);
  return m;
}

void Csp(Model& m) {
  auto& in = m.input;
  in.Input_CSP_Power_cap = 200;
  in.Input_CSP_Power_eff = 0.4;
  in.Input_CSP_Storage_cap = 2;
  in.Input_CSP_Storage_eff = 0.1;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    // Maps hours 1 to 24 of each day to 1 to 24, e.g. h = 25 gives 1 and h = 33 gives 9, so the
    // sun shines 400 in hours 9 to 16, eight hours a day.
    const int hourOfDay = (h - 1) % 24 + 1;
    m.engine.hourarray_csp_solar[h] = hourOfDay >= 9 && hourOfDay <= 16 ? 400 : 0;
  }
}

void Hydro(Model& m, double inflow, double pump) {
  auto& in = m.input;
  in.input_hydro_cap = 300;
  in.input_hydro_eff = 0.9;
  in.input_hydro_storage = 50;
  in.filnavn_hydro_water = "const.txt";
  // The inflow is given as an average in MW and turned into TWh/year by hours of the year over
  // 1e6, the unit input_hydro_watersupply takes.
  in.input_hydro_watersupply = inflow * kHoursPerYear / 1e6;
  in.input_hydro_pump_cap = pump;
  in.input_hydro_pump_eff = 0.8;
  m.engine.HydroPump_price_add = 0.5;
  // The price factor is the inverse of the round trip, pump 0.8 times turbine 0.9, which is 0.72.
  m.engine.HydroPump_price_mul = 1 / 0.72;
}

void Storages(Model& m, double window) {
  auto& in = m.input;
  // All four pump and turbine capacities of both storages are set to 200 MW in one chained
  // assignment.
  in.input_cap_pump_el = in.input_cap_turbine_el = in.input_cap_pump_el2 = in.input_cap_turbine_el2 = 200;
  in.input_storage_pump_cap = in.input_storage_pump_cap2 = 2;
  // The window is in hours: 24 in the full pass, the whole year in BM_StorageLongestWindow.
  in.Input_CAES_hour_time = window;
}

void Transport(Model& m) {
  auto& in = m.input;
  // Fuel entry 6 becomes 200 MW on average, converted to TWh/year as in Hydro.
  in.input_fuel_Transport[6] = 200 * kHoursPerYear / 1e6;
  in.Filnavn_transport_H2 = "const.txt";
  in.input_H2storage_trans_cap = 5;
  in.input_cap_ELTtrans_el = 1000;
  // The electrolyser efficiency is set on the derived values directly.
  m.derived.Eff_ELTsum_fuel = 0.6;
}

void Vehicles(Model& m) {
  auto& in = m.input;
  in.input_transport_TWh_V2G = 2;
  in.input_V2G_Cap_Charge = 2000;
  in.input_V2G_Cap_Inv = 1000;
  in.input_V2G_Battery = 10;
  m.engine.V2G_price_mul = 1 / 0.81;
  m.engine.hourarray_pp_el.Fill(500);
}

// Only the step is timed; setUp runs once, so each iteration works on the state the previous one
// left, not on a fresh model.
void Measure(benchmark::State& state, const std::function<void(Model&)>& setUp,
             const std::function<void(Model&)>& step) {
  auto m = MarketYear();
  setUp(*m);
  for (auto _ : state) step(*m);
}

// One market pass of every step on a real price year.
void BM_MarketStoragePass(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Csp(m);
        Hydro(m, 150, 100);
        Storages(m, 24);
        Transport(m);
        Vehicles(m);
      },
      [](Model& m) {
        // The steps run in this fixed order on one model within each iteration.
        DispatchTransportElectrolyser(m);
        DispatchSmartChargeV2G(m);
        DispatchCspStorage(m);
        SimulateHydroMarket(m);
        DispatchElectricityStorage1(m);
        DispatchElectricityStorage2(m);
      });
}
BENCHMARK(BM_MarketStoragePass)->Unit(benchmark::kMillisecond);

void BM_CspNarrowPriceBand(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Csp(m);
        // The spread is only 0.01 between the first and last 12 hours of each day.
        for (int h = 1; h <= kHoursPerYear; ++h)
          m.engine.hourarray_exmarket_price[h] = h % 24 < 12 ? 99.99 : 100;
      },
      DispatchCspStorage);
}
BENCHMARK(BM_CspNarrowPriceBand)->Unit(benchmark::kMillisecond);

void BM_CspFlatPrice(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Csp(m);
        // A flat price leaves no spread between hours.
        m.engine.hourarray_exmarket_price.Fill(40);
      },
      DispatchCspStorage);
}
BENCHMARK(BM_CspFlatPrice)->Unit(benchmark::kMillisecond);

void BM_HydroReservoirThatOnlyOverflows(benchmark::State& state) {
  Measure(
      state, [](Model& m) { Hydro(m, 2000, 0); }, SimulateHydroMarket);
}
BENCHMARK(BM_HydroReservoirThatOnlyOverflows)->Unit(benchmark::kMillisecond);

void BM_HydroWithPumping(benchmark::State& state) {
  Measure(
      state, [](Model& m) { Hydro(m, 150, 100); }, SimulateHydroMarket);
}
BENCHMARK(BM_HydroWithPumping)->Unit(benchmark::kMillisecond);

void BM_TransportStoreNoBidKeepsFull(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Transport(m);
        // A flat price of 40 gives the electrolyser no cheaper hour.
        m.engine.hourarray_exmarket_price.Fill(40);
      },
      DispatchTransportElectrolyser);
}
BENCHMARK(BM_TransportStoreNoBidKeepsFull)->Unit(benchmark::kMillisecond);

void BM_SmartChargeFullSearch(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Vehicles(m);
        m.input.input_V2G_Cap_Charge = 100;  // never enough: all 300 iterations
      },
      DispatchSmartChargeV2G);
}
BENCHMARK(BM_SmartChargeFullSearch)->Unit(benchmark::kMillisecond);

void BM_StorageLongestWindow(benchmark::State& state) {
  Measure(
      state,
      [](Model& m) {
        Storages(m, kHoursPerYear);
        m.input.input_cap_pump_el = 0;  // storage 1 off, so storage 2 keeps the year-long window
      },
      DispatchElectricityStorage2);
}
BENCHMARK(BM_StorageLongestWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
