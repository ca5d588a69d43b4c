// The market-economic simulation: the transport demand of the market branch, the driver that lets flexible
// demands and producers bid in their price order over three passes, the final prices and payments, and the
// economic summary of the electricity storages.
#include <algorithm>
#include <array>
#include <string>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "dataset/ZorvaUtils.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/market/MarketBidOrder.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine/storage/MarketStorageSteps.h"

namespace zv {

namespace {

constexpr double kNotPricedYet = -33333;  // in-market price of an hour no step has set

void RecomputeHouseholdNetElectricity(Model& m) {
  auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_hh_net_el[h] = e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] +
                               e.hourarray_hh_biochp_el[h] - e.hourarray_hh_hp_el[h] -
                               e.hourarray_hh_eb_el[h] - e.hourarray_hh_hp_eb_el_result[h];
}

void RunBidRow(Model& m, const MarketBidRow& row) {
  std::string_view status = row.Status;
  if (status.empty())
    status = m.form.button("Button19").Caption == "Nuclear Power" ? "Nuclear" : "Geothermal";
  StatusTxt(m.form, status);
  if (row.RunsIf != nullptr && !row.RunsIf(m)) return;
  if (row.WholeYear != nullptr) row.WholeYear(m);
  if (row.Hourly != nullptr)
    for (int h = 1; h <= kHoursPerYear; ++h) row.Hourly(m, h);
}

// Flexible demands in falling order of their prices (the unit that can pay most consumes first),
// producers in rising order (the cheapest produces first).
template <std::size_t N>
void RunBids(Model& m, const std::array<MarketBidRow, N>& rows, MarketSide side) {
  std::array<double, N> prices{};  // working copies of the price slots, taken at the start of the pass
  for (std::size_t i = 0; i < N; ++i) prices[i] = m.engine.*rows[i].Price;
  std::array<std::size_t, N> turns{};
  const std::size_t count = MarketBidTurns(prices, side, turns);
  for (std::size_t t = 0; t < count; ++t) RunBidRow(m, rows[turns[t]]);
}

// Steps of the storage family change need terms of their own while they price hours.
void RunTransportElectrolyser(Model& m) {
  MarkNeedTermLive<&EngineSeries::hourarray_transport_h2_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_co2hydro_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_nh3hydro_el>(m);
  DispatchTransportElectrolyser(m);
}

void RunSmartCharge(Model& m) {
  MarkNeedTermLive<&EngineSeries::hourarray_v2g_charge>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_v2g_discharge>(m);
  DispatchSmartChargeV2G(m);
}

void RunCspAndHydro(Model& m) {
  MarkNeedTermLive<&EngineSeries::hourarray_csp_el>(m);
  DispatchCspStorage(m);
  MarkNeedTermLive<&EngineSeries::hourarray_hydro_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_hydro_pump>(m);
  SimulateHydroMarket(m);
}

void RunElectricityStorages(Model& m) {
  MarkNeedTermLive<&EngineSeries::hourarray_pump_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_turbine_el>(m);
  DispatchElectricityStorage1(m);
  MarkNeedTermLive<&EngineSeries::hourarray_pump2_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_turbine2_el>(m);
  DispatchElectricityStorage2(m);
}

void RunPass(Model& m, int pass) {
  auto& e = m.engine;
  e.hourarray_inmarket_price_prev = e.hourarray_inmarket_price;
  if (pass > 2) e.MarketFinalPass = true;
  e.hourarray_inmarket_price.Fill(kNotPricedYet);

  StatusTxt(m.form, "Transport H2");
  RunTransportElectrolyser(m);
  StatusTxt(m.form, "Transport SmartCharge");
  if (m.input.Input_V2GRegulation < 3) RunSmartCharge(m);
  StatusTxt(m.form, "Indv H2 CHP");
  DispatchHouseholdH2Chp(m);

  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcRemainingBoilerHeat(m, h);
    e.hourarray_rock_in_el[h] = 0;
    e.hourarray_eh2_heat[h] = 0;
    e.hourarray_eh3_heat[h] = 0;
    e.hourarray_hp2_el[h] = 0;
    e.hourarray_hp3_el[h] = 0;
    e.hourarray_elt2_el[h] = 0;
    e.hourarray_elt3_el[h] = 0;
    e.hourarray_hh_hp_el[h] = 0;
  }
  RecomputeHouseholdNetElectricity(m);
  RunBids(m, kFlexibleDemandBids, MarketSide::FlexibleDemands);

  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_hydro_el[h] = 0;
    e.hourarray_hydro_pump[h] = 0;
    e.hourarray_csp_el[h] = 0;
    e.hourarray_pp_el[h] = 0;
    e.hourarray_pp2_el[h] = 0;
    e.PowerPlantsAsked[h] = 0;
    e.hourarray_chp2_el[h] = 0;
    e.hourarray_chp3_el[h] = 0;
    e.hourarray_hh_ngaschp_el[h] = 0;
    e.hourarray_hh_biochp_el[h] = 0;
  }
  // The gas-to-liquid plants start every pass from their module-1 operation. Their electricity is part
  // of the industrial CHP electricity the need counts: where the last pass moved it, that total goes back
  // with it, as the plants' step would write it for no move.
  {
    const auto fixed = e.hourarray_cshp_el_fixed.View();
    const auto saved = e.hourarray_cshp_el_fixed_saved.View();
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      if (fixed[i] != saved[i]) e.hourarray_cshp_el[h] = e.hourarray_cshp_el_var[h] + saved[i];
    }
  }
  e.hourarray_cshp_el_fixed = e.hourarray_cshp_el_fixed_saved;
  e.hourarray_rsc_heat = e.hourarray_rsc_heat_saved;
  e.hourarray_rsc_fuel = e.hourarray_rsc_fuel_saved;
  RecomputeHouseholdNetElectricity(m);

  StatusTxt(m.form, "Hydro Power");
  RunCspAndHydro(m);
  if (m.input.Input_RESZeroOrNegativePrices == 1) CurtailResAtNegativePrice(m);
  RunBids(m, kProducerBids, MarketSide::Producers);
  // The producers bid against a price that knows nothing of the line: the units that hold it take that
  // duty in the order of their bids.
  HoldTheLineInBidOrder(m, false);

  StatusTxt(m.form, "Electric Storage");
  RunElectricityStorages(m);
  // Now that the producers and the stores have made what they make, no flexible demand buys beyond
  // the line.
  KeepFlexibleDemandWithinTheLine(m);
  // Heat a flexible demand gave up at the line is boiler heat a CHP plant may make in the plants' stead.
  HoldTheLineInBidOrder(m, false);
}

void Statistics(const THourlySeries& series, TSeriesStatistics& record) {
  CalcMonthlyStatistics(series, record);
}

void ResultStatistics(Model& m) {
  auto& e = m.engine;
  Statistics(e.hourarray_rsc_fuel, e.stat_rsc_fuel);
  Statistics(e.hourarray_cshp_el_fixed, e.stat_cshp_el_fixed);
  Statistics(e.hourarray_rsc_heat, e.stat_rsc_heat);
  Statistics(e.hourarray_fixed_dh_supply_gr3, e.stat_fixed_dh_supply_gr3);
  Statistics(e.hourarray_fixed_dh_supply, e.stat_fixed_dh_supply);
  Statistics(e.hourarray_cshp_el, e.stat_cshp_el);

  for (int h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_hydro_el_net[h] = e.hourarray_hydro_el[h] - e.hourarray_hydro_pump[h];
  Statistics(e.hourarray_hydro_el, e.stat_hydro_el);
  Statistics(e.hourarray_hydro_water_supply, e.stat_hydro_water_supply);
  Statistics(e.hourarray_hydro_water_loss, e.stat_hydro_water_loss);
  Statistics(e.hourarray_hydro_pump, e.stat_hydro_pump);
  Statistics(e.hourarray_hydro_el_net, e.stat_hydro_el_net);
  Statistics(e.hourarray_hydro_storage, e.stat_hydro_storage);
  Statistics(e.hourarray_pump_el, e.stat_pump_el);
  Statistics(e.hourarray_pump2_el, e.stat_pump2_el);
  Statistics(e.hourarray_pumped_storage, e.stat_pumped_storage);
  Statistics(e.hourarray_pumped2_storage, e.stat_pumped2_storage);
  Statistics(e.hourarray_turbine_el, e.stat_turbine_el);
  Statistics(e.hourarray_turbine2_el, e.stat_turbine2_el);
  Statistics(e.hourarray_RES1, e.stat_RES1);
  Statistics(e.hourarray_RES2, e.stat_RES2);
  Statistics(e.hourarray_RES3, e.stat_RES3);
  Statistics(e.hourarray_RES4, e.stat_RES4);
  Statistics(e.hourarray_RES5, e.stat_RES5);
  Statistics(e.hourarray_RES6, e.stat_RES6);
  Statistics(e.hourarray_RES7, e.stat_RES7);
  Statistics(e.hourarray_pp_el, e.stat_pp_el);
  Statistics(e.hourarray_pp2_el, e.stat_pp2_el);
  Statistics(e.hourarray_nuclear_geo_el, e.stat_nuclear_geo_el);
  Statistics(e.hourarray_csp_el, e.stat_csp_el);
  Statistics(e.hourarray_csp_storage, e.stat_csp_storage);
  Statistics(e.hourarray_csp_loss, e.stat_csp_loss);

  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
    e.hourarray_hp_el[h] = e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h];
    e.hourarray_eh_heat[h] = e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h];
  }
  Statistics(e.hourarray_chp_el, e.stat_chp_el);
  Statistics(e.hourarray_chp2_heat, e.stat_chp2_heat);
  Statistics(e.hourarray_chp3_heat, e.stat_chp3_heat);
  Statistics(e.hourarray_hp_el, e.stat_hp_el);
  Statistics(e.hourarray_hp2_heat, e.stat_hp2_heat);
  Statistics(e.hourarray_hp3_heat, e.stat_hp3_heat);
  Statistics(e.hourarray_eh_heat, e.stat_eh_heat);
  Statistics(e.hourarray_eh2_heat, e.stat_eh2_heat);
  Statistics(e.hourarray_eh3_heat, e.stat_eh3_heat);

  const auto& in = m.input;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_elt2_fuel[h] = e.hourarray_elt2_el[h] * in.input_eff_elt2_fuel;
    e.hourarray_elt3_fuel[h] = e.hourarray_elt3_el[h] * in.input_eff_elt3_fuel;
    e.hourarray_elt_total_el[h] = e.hourarray_elt2_el[h] + e.hourarray_elt3_el[h];
  }
  Statistics(e.hourarray_elt_total_el, e.stat_elt_total_el);
  Statistics(e.hourarray_elt2_el, e.stat_elt2_el);
  Statistics(e.hourarray_elt2_heat, e.stat_elt2_heat);
  Statistics(e.hourarray_boiler2_heat, e.stat_boiler2_heat);
  Statistics(e.hourarray_storage2_heat, e.stat_storage2_heat);
  Statistics(e.hourarray_elt3_el, e.stat_elt3_el);
  Statistics(e.hourarray_elt3_heat, e.stat_elt3_heat);
  Statistics(e.hourarray_boiler3_heat, e.stat_boiler3_heat);
  Statistics(e.hourarray_storage3_heat, e.stat_storage3_heat);
}

void HouseholdResults(Model& m) {
  auto& e = m.engine;
  e.HouseholdHeatStorageStart = e.HouseholdH2ChpStorageStart + e.HouseholdNgasChpStorageStart +
                                e.HouseholdBioChpStorageStart + e.HouseholdHpStorageStart;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_hh_chp_el_result[h] =
        e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] + e.hourarray_hh_biochp_el[h];
    e.hourarray_hh_hp_el_result[h] = e.hourarray_hh_hp_el[h];
    e.hourarray_hh_eb_el_result[h] = e.hourarray_hh_eb_el[h] + e.hourarray_hh_hp_eb_el_result[h];
    e.hourarray_hh_chp_hp_heat[h] = e.hourarray_hh_h2chp_heat[h] + e.hourarray_hh_ngaschp_heat[h] +
                                    e.hourarray_hh_biochp_heat[h] + e.hourarray_hh_hp_heat[h] +
                                    e.hourarray_hh_hp_eb_el_result[h];
    e.hourarray_hh_boiler_heat[h] = e.hourarray_hh_coalboiler_heat[h] + e.hourarray_hh_oilboiler_heat[h] +
                                    e.hourarray_hh_ngasboiler_heat[h] + e.hourarray_hh_bioboiler_heat[h] +
                                    e.hourarray_hh_h2chp_boiler[h] + e.hourarray_hh_ngaschp_boiler[h] +
                                    e.hourarray_hh_biochp_boiler[h];
    e.hourarray_hh_solar_heat[h] = e.hourarray_hh_coalboiler_solar[h] + e.hourarray_hh_oilboiler_solar[h] +
                                   e.hourarray_hh_ngasboiler_solar[h] + e.hourarray_hh_bioboiler_solar[h] +
                                   e.hourarray_hh_h2chp_solar[h] + e.hourarray_hh_ngaschp_solar[h] +
                                   e.hourarray_hh_biochp_solar[h] + e.hourarray_hh_hp_solar[h] +
                                   e.hourarray_hh_eb_solar[h];
    e.hourarray_hh_storage_heat[h] =
        e.hourarray_hh_coalboiler_storage[h] + e.hourarray_hh_oilboiler_storage[h] +
        e.hourarray_hh_ngasboiler_storage[h] + e.hourarray_hh_bioboiler_storage[h] +
        e.hourarray_hh_eb_storage[h] + e.hourarray_hh_h2chp_storage[h] + e.hourarray_hh_ngaschp_storage[h] +
        e.hourarray_hh_biochp_storage[h] + e.hourarray_hh_hp_storage[h];
    e.hourarray_hh_balance_heat[h] = -e.hourarray_hh_heat_demand[h] + e.hourarray_hh_eb_el_result[h] -
                                     e.hourarray_hh_hp_eb_el_result[h] + e.hourarray_hh_chp_hp_heat[h] +
                                     e.hourarray_hh_boiler_heat[h] + e.hourarray_hh_solar_heat[h];
  }
  Statistics(e.hourarray_hh_chp_el_result, e.stat_hh_chp_el_result);
  // Column 87: the heat-pump houses' electric top-up, which the electric heating above counts.
  e.hourarray_hh_el_result_x = e.hourarray_hh_hp_eb_el_result;
  Statistics(e.hourarray_hh_hp_el_result, e.stat_hh_hp_el_result);
  Statistics(e.hourarray_hh_el_result_x, e.stat_hh_el_result_x);
  Statistics(e.hourarray_hh_eb_el_result, e.stat_hh_eb_el_result);
  Statistics(e.hourarray_hh_chp_hp_heat, e.stat_hh_chp_hp_heat);
  Statistics(e.hourarray_hh_boiler_heat, e.stat_hh_boiler_heat);
  Statistics(e.hourarray_hh_solar_heat, e.stat_hh_solar_heat);
  Statistics(e.hourarray_hh_storage_heat, e.stat_hh_storage_heat);
  Statistics(e.hourarray_hh_balance_heat, e.stat_hh_balance_heat);
  Statistics(e.hourarray_hh_h2chp_storage, e.stat_hh_h2chp_storage);
  Statistics(e.hourarray_v2g_charge, e.stat_v2g_charge);
  Statistics(e.hourarray_v2g_discharge, e.stat_v2g_discharge);
  Statistics(e.hourarray_v2g_storage, e.stat_v2g_storage);
}

// In hours where the exchange stays inside the transmission capacity the in-market price is the system
// price; at the limit it keeps the price a unit set there (or 0); beyond the export capacity it is 0.
void FinalPrices(Model& m) {
  auto& e = m.engine;
  const double capacity = e.MarketExportCapacity;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    e.hourarray_system_price[h] = e.MarketHourPrice;
    const double need = e.MarketImportNeed;
    auto& inMarket = e.hourarray_inmarket_price[h];
    if (need > 0) {
      if (need < capacity) inMarket = e.hourarray_system_price[h];
    } else {
      e.MarketExportNeed = -need;
      if (e.MarketExportNeed < capacity) inMarket = e.hourarray_system_price[h];
      if (e.MarketExportNeed > capacity + 0.00001) inMarket = 0;
    }
    if (inMarket < 0) inMarket = 0;
  }
  const double line = m.input.input_max_imp_exp;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    double bottleneck = 0;
    if (e.hourarray_EEOL[h] >= line || e.hourarray_import[h] >= line)
      bottleneck = std::abs(e.hourarray_system_price[h] - e.hourarray_inmarket_price[h]);
    e.hourarray_bottleneck_price[h] = bottleneck;
  }
}

void Payments(Model& m) {
  auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_addexport_payment[h] = e.hourarray_inmarket_price[h] * e.hourarray_fixed_exp_imp[h] / 1000000;
    e.hourarray_bottleneck_payment[h] =
        (e.hourarray_EEOL[h] + e.hourarray_import[h]) * e.hourarray_bottleneck_price[h] / 2000000;
  }
  Statistics(e.hourarray_exmarket_prod, e.stat_exmarket_prod);
  Statistics(e.hourarray_bottleneck_price, e.stat_bottleneck_price);
  Statistics(e.hourarray_inmarket_price, e.stat_inmarket_price);
  Statistics(e.hourarray_system_price, e.stat_system_price);
  Statistics(e.hourarray_hh_h2_price, e.stat_hh_h2_price);
  CalcMonthlySums(e.hourarray_bottleneck_payment, e.stat_bottleneck_payment);
  CalcMonthlySums(e.hourarray_addexport_payment, e.stat_addexport_payment);
}

struct StorageSummary {
  double IncomeElectricity;
  double CostElectricity;
  double CostPump;
  double CostTurbine;
  double CostNaturalGas;
  double PumpTax;
  double NetIncome;
};

// Income and costs of an electricity storage over the year, million money units, from its hourly pump and
// turbine electricity at the in-market price.
StorageSummary SummariseStorage(Model& m, const THourlySeries& pump, const THourlySeries& turbine,
                                double naturalGasPerTurbineTWh, double extraIncome) {
  auto& e = m.engine;
  const auto& in = m.input;
  auto& product = e.MarketSeriesCopy;
  StorageSummary s{};
  for (int h = 1; h <= kHoursPerYear; ++h) product[h] = turbine[h] * e.hourarray_inmarket_price[h];
  s.IncomeElectricity = AnnualSumTWh(product);
  for (int h = 1; h <= kHoursPerYear; ++h) product[h] = pump[h] * e.hourarray_inmarket_price[h];
  s.CostElectricity = AnnualSumTWh(product);
  const double pumped = AnnualSumTWh(pump);
  const double produced = AnnualSumTWh(turbine);
  s.CostPump = pumped * in.input_VC_pump;
  s.PumpTax = pumped * in.input_Tax_PumpCAES;
  s.CostTurbine = produced * in.input_VC_turbine;
  s.CostNaturalGas = produced * naturalGasPerTurbineTWh;
  s.NetIncome = s.IncomeElectricity + extraIncome - s.CostElectricity - s.CostPump - s.CostTurbine -
                s.CostNaturalGas - s.PumpTax;
  return s;
}

void StorageSummaries(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  const StorageSummary s2 =
      SummariseStorage(m, e.hourarray_pump2_el, e.hourarray_turbine2_el, 0, e.Storage2ExtraIncome);
  e.Storage2IncomeElectricity = s2.IncomeElectricity;
  e.Storage2CostElectricity = s2.CostElectricity;
  e.Storage2CostPump = s2.CostPump;
  e.Storage2CostTurbine = s2.CostTurbine;
  e.Storage2CostNaturalGas = s2.CostNaturalGas;
  e.Storage2PumpTax = s2.PumpTax;
  e.Storage2NetIncome = s2.NetIncome;

  // Storage 1 burns natural gas in its turbine (compressed-air storage).
  const double gasPerTWh = in.input_CAES_fuel_ratio *
                           (in.input_fuel_price[3] + in.input_Handling_Cen[3] + in.input_Tax_CAES) * 3.6;
  const StorageSummary s1 =
      SummariseStorage(m, e.hourarray_pump_el, e.hourarray_turbine_el, gasPerTWh, e.CaesExtraResult1);
  e.CaesIncomeElectricity = s1.IncomeElectricity;
  e.CaesCostElectricity = s1.CostElectricity;
  e.CaesCostCompressor = s1.CostPump;
  e.CaesCostTurbine = s1.CostTurbine;
  e.CaesCostNaturalGas = s1.CostNaturalGas;
  e.CaesExtraResult2 = s1.PumpTax;
  e.CaesNetIncome = s1.NetIncome;

  auto show = [&](std::string_view name, int decimals, double value) {
    m.form.label(name).Caption = FormatFixedWidth(decimals, value, m.fmt);
  };
  show("StaticText16", 2, e.CaesIncomeElectricity);
  show("StaticText17", 2, e.CaesCostElectricity);
  show("StaticText18", 2, e.CaesCostCompressor);
  show("StaticText28", 2, e.CaesExtraResult2);
  show("StaticText19", 2, e.CaesCostTurbine);
  show("StaticText20", 2, e.CaesCostNaturalGas);
  show("StaticText21", 5, e.CaesNetIncome);
  show("StaticText22", 2, e.CaesExtraResult1);
  show("StaticText23", 2, m.input.CaesMaxPrice);
  show("StaticText24", 2, e.CaesExtraResult3);
}

void RunMarket(Model& m) {
  auto& e = m.engine;
  auto& in = m.input;
  e.MarketImportCapacity = in.input_max_imp_exp;
  e.MarketExportCapacity = in.input_max_imp_exp;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    e.hourarray_exmarket_prod[h] = e.MarketHourPrice;
  }
  // Household storages start from values of this run: natural gas half full, the others empty. The market
  // run does not regulate the hydrogen store of the micro-CHP houses, so their bid sees it as a fresh run
  // leaves it, never as an earlier technical run left it.
  e.HouseholdNgasChpStorageStart =
      AverageOfHours(e.hourarray_hh_ngaschp_demand) * in.input_HH_NgasCHP_storage * 24 / 2;
  e.HouseholdHpStorageStart = 0;
  e.HouseholdBioChpStorageStart = 0;
  e.HouseholdH2ChpStorageStart = 0;
  e.hourarray_hh_h2_storage.Fill(0);

  // The CHP3 minimum becomes a fixed production taken out of the CHP3 capacity; it is booked only as far
  // as there are CHP3 plants to make it. An electric efficiency of 0 means no CHP in the group: no plant
  // to make a minimum, which would otherwise be electricity from no fuel.
  e.Chp3CapacityBeforeMinimum = in.input_cap_chp3_el;
  e.Chp3MinimumInput = in.input_chpgr3_cap_minimum;
  e.Chp3MinimumTaken = true;
  const double plants = in.input_eff_chp3_el != 0 && MarketChpConversion(m, 3).runs
                            ? std::max(in.input_cap_chp3_el, 0.0)
                            : 0.0;  // MW
  if (in.input_chpgr3_cap_minimum > plants) in.input_chpgr3_cap_minimum = plants;
  SetChp3MinimumProduction(m);
  in.input_chpgr3_cap_minimum = e.Chp3MinimumInput;
  MarkNeedTermLive<&EngineSeries::hourarray_chp3_min_el>(m);
  e.MarketFinalPass = false;
  // No pass recomputes the critical excess: the flexible demands take it as it stood before the market
  // dispatched anything.
  e.MarketCriticalExcess = e.hourarray_KEOL;

  for (int pass = 1; pass <= 3; ++pass) RunPass(m, pass);
  // The passes' steps take every unit's heat out of what the boilers still have to make, whatever it is;
  // the boilers themselves make at most their capacity.
  KeepBoilersWithinTheirCapacity(m, BoilerBound::AfterThePasses);

  if (in.Input_V2GRegulation == 3) {
    CalcExchangeAndExcess(m);
    MarkNeedTermLive<&EngineSeries::hourarray_v2g_charge>(m);
    MarkNeedTermLive<&EngineSeries::hourarray_v2g_discharge>(m);
    MarkNeedTermLive<&EngineSeries::hourarray_pp_el>(m);
    MarkNeedTermLive<&EngineSeries::hourarray_pp2_el>(m);
    MinimisePowerPlantPeakWithV2G(m);
    // Its charge beyond what the power plants can follow comes from the line.
    if (KeepFlexibleDemandWithinTheLine(m)) KeepBoilersWithinTheirCapacity(m, BoilerBound::AfterTheLine);
  }
  // The vehicles' final charge against their connection, as the technical regulation warns.
  WarnWhereChargingExceedsConnection(m);
  MarkNeedTermLive<&EngineSeries::hourarray_chp3_el>(m);
  RestoreChp3Minimum(m);
  CountSwitchedGasToLiquidHeat(m);
  ResultStatistics(m);
  HouseholdResults(m);
  CalcExchangeAndExcess(m);
  FinalPrices(m);
  CalcMarketExchangePayments(m);
  Payments(m);
  StorageSummaries(m);
}

}  // namespace

void LoadTransportDemandMarket(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  auto& buffer = e.LoadedDistribution;
  if (in.input_transport_TWh != 0) {
    LoadProfile(m, in.Filnavn_transport, buffer);
  } else {
    buffer.Fill(0);
  }
  double factor = in.input_transport_TWh;
  const double sum = AnnualSumTWh(buffer);
  if (sum != 0) factor = in.input_transport_TWh / sum;
  for (int h = 1; h <= kHoursPerYear; ++h) e.hourarray_transport[h] = buffer[h] * factor;
  CalcMonthlyStatistics(e.hourarray_transport, e.stat_transport);
  CalcMonthlyStatistics(e.hourarray_flexible_el, e.stat_flexible_el);
}

void RestoreChp3Minimum(Model& m) {
  auto& e = m.engine;
  auto& in = m.input;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_chp3_el[h] += e.hourarray_chp3_min_el[h];
    e.hourarray_chp3_min_el[h] = 0;
  }
  // The plants' whole heat, the heat of their electricity that their fuel follows. The minimum's heat the
  // group does not take went into its store while the store had room; the heat balance shows the rest as
  // a surplus.
  if (in.input_eff_chp3_el != 0) {
    const ChpConversion conversion = MarketChpConversion(m, 3);
    for (int h = 1; h <= kHoursPerYear; ++h)
      e.hourarray_chp3_heat[h] = conversion.HeatOf(e.hourarray_chp3_el[h]);
  }
  if (e.Chp3MinimumTaken) {
    in.input_cap_chp3_el = e.Chp3CapacityBeforeMinimum;  // exactly the value before, not a sum of two steps
    e.Chp3MinimumTaken = false;
  } else {
    in.input_cap_chp3_el += in.input_chpgr3_cap_minimum;
  }
}

void KeepMarketWithinTheLine(Model& m) {
  const bool cut = KeepFlexibleDemandWithinTheLine(m);
  if (cut) KeepBoilersWithinTheirCapacity(m, BoilerBound::AfterTheLineWithTheFixedShare);
  // The heat the cut units gave the boilers, and the plants the steps after the market moved.
  const bool moved = HoldTheLineInBidOrder(m, true);
  if (!cut && !moved) return;
  // The sums, records and storage summaries of the units the line took back.
  ResultStatistics(m);
  HouseholdResults(m);
  StorageSummaries(m);
}

void SimulateMarketEconomic(Model& m) {
  CheckTransmissionOption(m);
  CalcMarginalProductionPrices(m);  // the bids of the data set being run
  MarketNeedTermScope needTerms(m);
  try {
    RunMarket(m);
  } catch (...) {
    // An error ends the run: the CHP3 capacity and minimum go back to their input values.
    if (m.engine.Chp3MinimumTaken) {
      m.input.input_cap_chp3_el = m.engine.Chp3CapacityBeforeMinimum;
      m.input.input_chpgr3_cap_minimum = m.engine.Chp3MinimumInput;
      m.engine.Chp3MinimumTaken = false;
    }
    throw;
  }
}

}  // namespace zv
