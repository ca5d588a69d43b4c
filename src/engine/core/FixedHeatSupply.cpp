// Fixed district-heating supply of groups 1-3 (industrial CHP, surplus heat, geothermal heat, waste,
// gas-to-liquid plants, electrofuel and electrolyser heat), industrial CHP electricity, and solar
// thermal heat with its storage in each group.
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/AnnualAmount.h"
#include "engine/core/Chp3MinimumHeat.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StorageYear.h"

namespace zv {

namespace {

// Loads `fileName` into `buffer` when one of the amounts is not 0, else zeros; returns the divisor that
// turns an annual amount into a factor of the buffer (its annual sum, or 1 when that is 0).
double LoadBuffer(Model& m, const std::string& fileName, std::initializer_list<double> amounts,
                  THourlySeries& buffer) {
  bool any = false;
  for (double amount : amounts) any = any || amount != 0;
  if (!any) {
    buffer.Fill(0);
    return 1;  // the sum of the zeros is 0
  }
  LoadProfileForAny(m, true, fileName, buffer);
  const double sum = AnnualSumTWh(buffer);
  return sum != 0 ? sum : 1;
}

}  // namespace

void CalcFixedDHSupply(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& dv = m.derived;
  const double cshpSum = LoadBuffer(
      m, in.Filnavn_cshp, {dv.cshp_th_net_gr1, dv.cshp_th_net_gr2, dv.cshp_th_net_gr3}, e.LoadedDistribution);
  const double surplusSum =
      LoadBuffer(m, in.Filnavn_ind_surplus_heat,
                 {in.input_ind_surplus_heat1, in.input_ind_surplus_heat2, in.input_ind_surplus_heat3},
                 e.SurplusHeatDistributionBuffer);
  const double geoSum =
      LoadBuffer(m, in.Filnavn_Hour_file_geo, {in.input_geo_th_gr1, in.input_geo_th_gr2, in.input_geo_th_gr3},
                 e.GeoHeatDistributionBuffer);
  const double wasteSum = LoadBuffer(
      m, in.Filnavn_waste, {in.input_Waste1_Waste, in.input_Waste2_Waste, in.input_Waste3_Waste, dv.Sum_RSC},
      e.WasteDistributionBuffer);

  // Factors of the buffers: annual amount / annual sum of the buffer.
  const double c1 = dv.cshp_th_net_gr1 / cshpSum, c2 = dv.cshp_th_net_gr2 / cshpSum,
               c3 = dv.cshp_th_net_gr3 / cshpSum;
  const double s1 = in.input_ind_surplus_heat1 / surplusSum, s2 = in.input_ind_surplus_heat2 / surplusSum,
               s3 = in.input_ind_surplus_heat3 / surplusSum;
  const double g1 = in.input_geo_th_gr1 / geoSum, g2 = in.input_geo_th_gr2 / geoSum,
               g3 = in.input_geo_th_gr3 / geoSum;
  const double w1 = in.input_Waste1_Waste * in.input_Waste1_Eff_th / wasteSum;
  const double w2 = in.input_Waste2_Waste * in.input_Waste2_Eff_th / wasteSum;
  const double w3 = in.input_Waste3_Waste * in.input_Waste3_Eff_th / wasteSum;
  const double f2 = in.input_Waste2_Waste / wasteSum, f3 = in.input_Waste3_Waste / wasteSum;
  const double u1 = in.input_Waste1_Waste * in.input_Waste1_Eff_el / wasteSum;
  const double u2 = in.input_Waste2_Waste * in.input_Waste2_Eff_el / wasteSum;
  const double u3 = in.input_Waste3_Waste * in.input_Waste3_Eff_el / wasteSum;
  const double rscHeat = dv.Sum_RSC * in.input_RSC_eff_th_M1 / wasteSum;
  const double rscEl = dv.Sum_RSC * in.input_RSC_eff_elec_M1 / wasteSum;
  const double rscFuel = dv.Sum_RSC * in.input_RSC_eff_fuel_M1 / wasteSum;

  // Heat of electrofuel plants and electrolysers, constant over the year (MW).
  const double perHour = 1000000.0 / kHoursPerYear;
  const double x2 =
      (e.CO2HydroSequestrationElecDemandStart * in.Input_CO2Hydro_DHgr2_Share +
       e.NH3ElecDemStart * in.Input_NH3DH2Share +
       (e.SynHydroHydrogenOutput + e.SynHydroGasiGasOutput) * in.Input_SynHydro_DHgr2_Share +
       (e.SynMethanHydrogenOutput + e.SynMethanBiogasOutput) * in.Input_SynMethane_DHgr2_Share) *
      perHour;
  const double x3 =
      (e.CO2HydroSequestrationElecDemandStart * in.Input_CO2Hydro_DHgr3_Share +
       e.NH3ElecDemStart * in.Input_NH3DH3Share +
       (e.SynHydroHydrogenOutput + e.SynHydroGasiGasOutput) * in.Input_SynHydro_DHgr3_Share +
       (e.SynMethanHydrogenOutput + e.SynMethanBiogasOutput) * in.Input_SynMethane_DHgr3_Share) *
      perHour;
  const double e2 =
      (e.CO2HydroHydrogenStart * in.Input_CO2Elt_DHgr2_Share + e.NH3H2_demStart * in.Input_NH3Elt_DH2_share +
       e.SynHydroHydrogenOutput * in.Input_BiomassElt_DHgr2_Share +
       e.SynMethanHydrogenOutput * in.Input_BiogasElt_DHgr2_Share +
       in.input_fuel_CSHP[6] * in.Input_IndustryElt_DHgr2_Share +
       in.input_fuel_Transport[6] * in.Input_TransElt_DHgr2_Share) *
      perHour;
  const double e3 =
      (e.CO2HydroHydrogenStart * in.Input_CO2Elt_DHgr3_Share + e.NH3H2_demStart * in.Input_NH3Elt_DH3_share +
       e.SynHydroHydrogenOutput * in.Input_BiomassElt_DHgr3_Share +
       e.SynMethanHydrogenOutput * in.Input_BiogasElt_DHgr3_Share +
       in.input_fuel_CSHP[6] * in.Input_IndustryElt_DHgr3_Share +
       in.input_fuel_Transport[6] * in.Input_TransElt_DHgr3_Share) *
      perHour;

  auto cshp = e.LoadedDistribution.Raw();
  auto surplus = e.SurplusHeatDistributionBuffer.Raw();
  auto geo = e.GeoHeatDistributionBuffer.Raw();
  auto waste = e.WasteDistributionBuffer.Raw();
  auto gasification3 = e.hourarray_gasification_heat_gr3.View();
  auto biopetrol3 = e.hourarray_biopetrol_heat_gr3.View();
  auto biojet3 = e.hourarray_biojet_heat_gr3.View();
  // Most data sets leave some of these sources out; their series stay unwritten.
  SeriesWriter wasteEl1(e.hourarray_waste_el_gr1), wasteEl2(e.hourarray_waste_el_gr2),
      wasteEl3(e.hourarray_waste_el_gr3), wasteHeat1(e.hourarray_waste_heat_gr1),
      wasteHeat2(e.hourarray_waste_heat_gr2), wasteHeat3(e.hourarray_waste_heat_gr3),
      wasteFuel2(e.hourarray_waste_fuel_gr2), wasteFuel3(e.hourarray_waste_fuel_gr3),
      noWaste1(e.hourarray_fixed_dh_nowaste_gr1), noWaste2(e.hourarray_fixed_dh_nowaste_gr2),
      noWaste3(e.hourarray_fixed_dh_nowaste_gr3), cshpHeat1(e.hourarray_cshp_heat_gr1),
      supplyGr2(e.hourarray_fixed_dh_supply_gr2), baseGr3(e.hourarray_fixed_dh_base_gr3),
      supplyGr3(e.hourarray_fixed_dh_supply_gr3), supply(e.hourarray_fixed_dh_supply),
      rscHeatSeries(e.hourarray_rsc_heat), rscHeatSaved(e.hourarray_rsc_heat_saved),
      cshpElFixed(e.hourarray_cshp_el_fixed), cshpElFixedSaved(e.hourarray_cshp_el_fixed_saved),
      rscFuelSeries(e.hourarray_rsc_fuel), rscFuelSaved(e.hourarray_rsc_fuel_saved),
      extraHeat2(e.hourarray_dh_extra_heat_gr2), extraHeat3(e.hourarray_dh_extra_heat_gr3);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    const double W = waste[i];
    wasteEl1.Set(i, u1 * W);
    wasteEl2.Set(i, u2 * W);
    wasteEl3.Set(i, u3 * W);
    const double wasteHeatGr2 = w2 * W;
    const double wasteHeatGr3 = (w3 + rscHeat) * W;
    wasteHeat1.Set(i, w1 * W);
    wasteHeat2.Set(i, wasteHeatGr2);
    wasteHeat3.Set(i, wasteHeatGr3);
    // The plants' fuel of the hour (MW), read back from their heat; a plant of thermal efficiency 0 makes
    // no heat but burns its share of the waste all the same (its steam mode and electricity follow it).
    wasteFuel2.Set(i, in.input_Waste2_Eff_th != 0 ? wasteHeatGr2 / in.input_Waste2_Eff_th : f2 * W);
    wasteFuel3.Set(i, in.input_Waste3_Eff_th != 0 ? wasteHeatGr3 / in.input_Waste3_Eff_th : f3 * W);
    const double base1 = c1 * cshp[i] + s1 * surplus[i] + g1 * geo[i];
    const double base2 = c2 * cshp[i] + s2 * surplus[i] + g2 * geo[i];
    const double base3 = c3 * cshp[i] + s3 * surplus[i] + g3 * geo[i];
    const double noWasteGr3 = base3 + gasification3[i] + biopetrol3[i] + biojet3[i] + x3 + e3;
    noWaste1.Set(i, base1);
    noWaste2.Set(i, base2 + x2 + e2);
    noWaste3.Set(i, noWasteGr3);
    const double supply1 = base1 + w1 * W;
    const double supply2 = base2 + w2 * W + x2 + e2;
    const double supply3 = noWasteGr3 + (w3 + rscHeat) * W;
    cshpHeat1.Set(i, supply1);
    supplyGr2.Set(i, supply2);
    baseGr3.Set(i, noWasteGr3 + w3 * W);
    supplyGr3.Set(i, supply3);
    supply.Set(i, supply1 + supply2 + supply3);
    // The saved copies restore the gas-to-liquid series after a regulation changed them.
    rscHeatSeries.Set(i, rscHeat * W);
    rscHeatSaved.Set(i, rscHeat * W);
    cshpElFixed.Set(i, rscEl * W);
    cshpElFixedSaved.Set(i, rscEl * W);
    rscFuelSeries.Set(i, rscFuel * W);
    rscFuelSaved.Set(i, rscFuel * W);
    extraHeat2.Set(i, e2);
    extraHeat3.Set(i, e3);
  }

  CalcMonthlyStatisticsOf({{e.hourarray_waste_heat_gr1, e.stat_waste_heat_gr1},
                           {e.hourarray_waste_heat_gr2, e.stat_waste_heat_gr2},
                           {e.hourarray_waste_heat_gr3, e.stat_waste_heat_gr3},
                           {e.hourarray_cshp_heat_gr1, e.stat_cshp_heat_gr1},
                           {e.hourarray_fixed_dh_supply_gr2, e.stat_fixed_dh_supply_gr2},
                           {e.hourarray_fixed_dh_supply_gr3, e.stat_fixed_dh_supply_gr3},
                           {e.hourarray_fixed_dh_nowaste_gr1, e.stat_fixed_dh_nowaste_gr1},
                           {e.hourarray_fixed_dh_nowaste_gr2, e.stat_fixed_dh_nowaste_gr2},
                           {e.hourarray_fixed_dh_nowaste_gr3, e.stat_fixed_dh_nowaste_gr3},
                           {e.hourarray_fixed_dh_supply, e.stat_fixed_dh_supply},
                           {e.hourarray_dh_extra_heat_gr2, e.stat_dh_extra_heat_gr2},
                           {e.hourarray_dh_extra_heat_gr3, e.stat_dh_extra_heat_gr3}});
}

void CountSwitchedGasToLiquidHeat(Model& m) {
  auto& e = m.engine;
  const auto heat = e.hourarray_rsc_heat.View();
  const auto module1 = e.hourarray_rsc_heat_saved.View();
  bool changed = false;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    if (heat[i] != module1[i]) {
      e.hourarray_waste_heat_gr3[h] += heat[i] - module1[i];
      changed = true;
    }
  }
  if (changed) CalcMonthlyStatistics(e.hourarray_waste_heat_gr3, e.stat_waste_heat_gr3);
}

void CalcCSHPElectricity(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  if (in.input_cshp_el_gr1 != 0 || in.input_cshp_el_gr2 != 0 || in.input_cshp_el_gr3 != 0)
    LoadProfileForAny(m, true, in.Filnavn_cshp, d);
  else
    d.Fill(0);
  SpreadAnnualAmount(in.input_cshp_el_gr1 + in.input_cshp_el_gr2 + in.input_cshp_el_gr3, d,
                     e.hourarray_cshp_el_base);
  const auto baseIn = e.hourarray_cshp_el_base.View();
  SeriesWriter base(e.hourarray_cshp_el_base);
  auto waste1 = e.hourarray_waste_el_gr1.View();
  auto rsc = e.hourarray_cshp_el_fixed.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) base.Set(i, baseIn[i] + (waste1[i] + rsc[i]));
  CalcMonthlyStatistics(e.hourarray_cshp_el, e.stat_cshp_el);
}

namespace {

// Solar thermal heat and store of one district-heating group.
struct SolarGroup {
  THourlySeries& fixedSupply;
  THourlySeries& solar;
  const THourlySeries& demand;
  THourlySeries& storage;
  TSeriesStatistics& solarStat;
  TSeriesStatistics& storageStat;
  double storeGWh, share, lossPercent;
  // The parts of the fixed supply the excess-heat switch books its heat against: the group's waste heat,
  // the fixed supply without it, and in group 3 the fixed supply without the gas-to-liquid heat (the only
  // part the store may take there; nullptr in groups 1 and 2).
  THourlySeries& wasteHeat;
  TSeriesStatistics& wasteStat;
  const THourlySeries& noWaste;
  THourlySeries* base;
  // MW of heat the group gets in every hour whatever it lacks (group 3's CHP minimum): it covers the
  // hour as the fixed supply does.
  double mustRunHeat = 0;
};

// Without solar heat and with the fixed supply kept out of the stores, a group whose room (demand x
// share) is nowhere negative keeps its store empty and gets +0 solar heat in every hour; a finite loss
// keeps the empty store at +0.
bool SolarThermalIsZero(const Model& m, const SolarGroup (&groups)[3]) {
  const auto& in = m.input;
  if (in.input_solar_ann_gr1 != 0 || in.input_solar_ann_gr2 != 0 || in.input_solar_ann_gr3 != 0 ||
      in.ExcessHeatToSolarStorage)
    return false;
  for (const SolarGroup& g : groups) {
    if (!std::isfinite(g.share) || !std::isfinite(g.lossPercent)) return false;
    auto demand = g.demand.Raw();
    bool roomNeverNegative = true;
    for (int i = 0; i < kHoursPerYear; ++i) roomNeverNegative &= demand[i] * g.share >= 0;
    if (!roomNeverNegative) return false;
  }
  return true;
}

// The excess-heat switch changed the group's fixed supply from `F0`: group 3's fixed supply without the
// gas-to-liquid heat changes with it, and heat the store took is taken from the fixed supply's other
// sources first, then from the waste heat, so that no source's heat (and no column that subtracts the
// waste heat from the fixed supply) falls below 0. Heat the store gives back counts to the other
// sources.
void BookSwitchedFixedHeat(SolarGroup& g, std::span<const double> F0) {
  auto fixed = g.fixedSupply.Raw();
  const auto noWaste = g.noWaste.View();
  bool wasteChanged = false;
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double change = fixed[i] - F0[i];  // MW
    if (change == 0) continue;
    if (g.base) (*g.base)[i + 1] += change;
    const double fromWaste = std::min(-change - noWaste[i], g.wasteHeat.View()[i]);
    if (fromWaste > 0) {
      g.wasteHeat[i + 1] -= fromWaste;
      wasteChanged = true;
    }
  }
  if (wasteChanged) CalcMonthlyStatistics(g.wasteHeat, g.wasteStat);
}

// Each group's store over the year, run twice when the first year does not end where it started.
void RunSolarStores(Model& m, SolarGroup (&groups)[3]) {
  auto& e = m.engine;
  const bool excessToStore = m.input.ExcessHeatToSolarStorage;
  auto& rawSolar = e.Scratch.SolarRaw;
  auto& rawFixed = e.Scratch.FixedSupplyRaw;
  for (SolarGroup& g : groups) {
    rawSolar = g.solar;
    rawFixed = g.fixedSupply;
    const auto [solarSum, fixedSum] = AnnualSumsTWh<2>({&rawSolar, &rawFixed});
    const double total = solarSum + fixedSum;
    const double solarShare = total != 0 ? solarSum / total : 1;  // of what the store gives back
    const double storeMax = g.storeGWh * 1000;
    auto P0 = rawSolar.Raw();
    auto F0 = rawFixed.Raw();
    auto fixed = g.fixedSupply.Raw();
    auto solar = g.solar.Raw();
    auto demand = g.demand.Raw();
    auto storage = g.storage.Raw();
    double content = 0;
    double startOfPass = 0;
    for (int pass = 0; pass < 2; ++pass) {
      startOfPass = content;
      for (int i = 0; i < kHoursPerYear; ++i) {
        const double room = demand[i] * g.share;
        double s = P0[i];
        double f = F0[i];
        // Solar heat beyond its share of the demand goes into the store first.
        if (s > room) {
          content += std::min(s - room, storeMax - content);
          s = room;
        }
        if (excessToStore) {
          // Then the fixed supply beyond what the demand leaves it beside the solar heat and the heat that
          // must run (a real surplus, which would otherwise be lost); what the store has no room for stays
          // in the fixed supply as the group's surplus.
          const double movable = g.base ? std::min((*g.base)[i + 1], f) : f;  // MW
          const double fixedSurplus =
              std::min(std::max(f - std::max(demand[i] - s - g.mustRunHeat, 0.0), 0.0), movable);
          if (fixedSurplus > 0) {
            const double stored = std::min(fixedSurplus, storeMax - content);
            content += stored;
            f -= stored;
          }
        }
        // An hour short of heat gets back no more than it lacks beside the whole fixed supply and the heat
        // that must run, and no more than the solar share leaves; heat the hour does not lack stays in the
        // store (given back into a surplus it would be lost).
        const double lacks = demand[i] - s - f - g.mustRunHeat;                // MW
        const double y = std::max(std::min({room - s, lacks, content}), 0.0);  // MWh
        content -= y;
        if (excessToStore) {
          s += y * solarShare;
          f += y * (1 - solarShare);
          fixed[i] = f;
        } else {
          s += y;
        }
        solar[i] = s;
        storage[i] = content;
        content -= content * g.lossPercent / 100;
      }
      if (EndsWhereItStarted(content, startOfPass)) break;
    }
    e.Solarstorage_result_gr1 += (content - startOfPass) / 1000000;
    if (excessToStore) BookSwitchedFixedHeat(g, F0);
  }
}

}  // namespace

void CalcSolarThermalDH(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  if (in.input_solar_ann_gr1 != 0 || in.input_solar_ann_gr2 != 0 || in.input_solar_ann_gr3 != 0)
    LoadProfileForAny(m, true, in.Filnavn_solar, d);
  else
    d.Fill(0);

  SolarGroup groups[] = {
      {e.hourarray_cshp_heat_gr1, e.hourarray_solar1_heat, e.hourarray_dh_demand_gr1,
       e.hourarray_sol1_storage, e.stat_solar1_heat, e.stat_sol1_storage, in.input_solar_storage_gr1,
       in.input_solar_share_gr1, in.input_solar_loss_gr1, e.hourarray_waste_heat_gr1, e.stat_waste_heat_gr1,
       e.hourarray_fixed_dh_nowaste_gr1, nullptr},
      {e.hourarray_fixed_dh_supply_gr2, e.hourarray_solar2_heat, e.hourarray_dh_demand_gr2,
       e.hourarray_sol2_storage, e.stat_solar2_heat, e.stat_sol2_storage, in.input_solar_storage_gr2,
       in.input_solar_share_gr2, in.input_solar_loss_gr2, e.hourarray_waste_heat_gr2, e.stat_waste_heat_gr2,
       e.hourarray_fixed_dh_nowaste_gr2, nullptr},
      {e.hourarray_fixed_dh_supply_gr3, e.hourarray_solar3_heat, e.hourarray_dh_demand_gr3,
       e.hourarray_sol3_storage, e.stat_solar3_heat, e.stat_sol3_storage, in.input_solar_storage_gr3,
       in.input_solar_share_gr3, in.input_solar_loss_gr3, e.hourarray_waste_heat_gr3, e.stat_waste_heat_gr3,
       e.hourarray_fixed_dh_nowaste_gr3, &e.hourarray_fixed_dh_base_gr3,
       std::max(Chp3MinimumHeat(m, in.Input_Button_Price == "New"), 0.0)},
  };
  e.Solarstorage_result_gr1 = 0;
  if (SolarThermalIsZero(m, groups)) {
    // The series and records the stores would fill with +0, without the copies and sweeps.
    for (SolarGroup& g : groups) {
      g.solar.Fill(0);
      g.storage.Fill(0);
      g.solarStat.Fill(0);
      g.storageStat.Fill(0);
    }
    e.hourarray_solar_heat.Fill(0);
    e.stat_solar_heat.Fill(0);
  } else {
    const double distributionSum = AnnualSumTWh(d);  // one distribution for the three groups
    SpreadAnnualAmount(in.input_solar_ann_gr1, d, distributionSum, e.hourarray_solar1_heat);
    SpreadAnnualAmount(in.input_solar_ann_gr2, d, distributionSum, e.hourarray_solar2_heat);
    SpreadAnnualAmount(in.input_solar_ann_gr3, d, distributionSum, e.hourarray_solar3_heat);
    RunSolarStores(m, groups);
    SeriesWriter total(e.hourarray_solar_heat);
    const auto solar1 = e.hourarray_solar1_heat.View(), solar2 = e.hourarray_solar2_heat.View(),
               solar3 = e.hourarray_solar3_heat.View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i) total.Set(i, solar1[i] + solar2[i] + solar3[i]);
    CalcMonthlyStatisticsOf({{e.hourarray_solar1_heat, e.stat_solar1_heat},
                             {e.hourarray_solar2_heat, e.stat_solar2_heat},
                             {e.hourarray_solar3_heat, e.stat_solar3_heat},
                             {e.hourarray_solar_heat, e.stat_solar_heat},
                             {e.hourarray_sol1_storage, e.stat_sol1_storage},
                             {e.hourarray_sol2_storage, e.stat_sol2_storage},
                             {e.hourarray_sol3_storage, e.stat_sol3_storage}});
  }

  auto fixedTotal = e.hourarray_fixed_dh_supply.Raw();
  for (int i = 0; i < kHoursPerYear; ++i)
    fixedTotal[i] = e.hourarray_cshp_heat_gr1.Raw()[i] + e.hourarray_fixed_dh_supply_gr2.Raw()[i] +
                    e.hourarray_fixed_dh_supply_gr3.Raw()[i];
  CalcMonthlyStatisticsOf({{e.hourarray_cshp_heat_gr1, e.stat_cshp_heat_gr1},
                           {e.hourarray_fixed_dh_supply_gr2, e.stat_fixed_dh_supply_gr2},
                           {e.hourarray_fixed_dh_supply_gr3, e.stat_fixed_dh_supply_gr3},
                           {e.hourarray_fixed_dh_supply, e.stat_fixed_dh_supply}});
}

}  // namespace zv
