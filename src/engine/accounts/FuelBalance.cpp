// Annual fuel balance: the fuel use of every unit, sector and conversion plant by fuel (TWh/year), the
// hydrogen stores of district-heating groups 2 and 3, and the totals with the exchange correction.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/accounts/AccountsSteps.h"
#include "engine/core/SeriesStatistics.h"

namespace zv {

namespace {

constexpr double kMillion = 1000000;

// Annual fuel (TWh/year) of a unit from its annual output and efficiency; no efficiency, no fuel.
double FuelOf(const THourlySeries& output, double efficiency) {
  return efficiency != 0 ? AnnualSumTWh(output) / efficiency : 0;
}

// Hourly fuel (MW) of a unit from its hourly output and efficiency; no efficiency, all zero.
void HourlyFuelOf(const THourlySeries& output, double efficiency, THourlySeries& fuel) {
  auto f = fuel.Raw();
  if (efficiency == 0) {
    fuel.Fill(0);
    return;
  }
  const auto o = output.View();
  for (int i = 0; i < kHoursPerYear; ++i) f[i] = o[i] / efficiency;
}

// Fuel of a CHP unit, annual and hourly.
void ChpFuel(const ChpFuelBasis& basis, TFuelVector& vector, THourlySeries& hourly) {
  vector[9] = FuelOf(basis.output, basis.efficiency);
  HourlyFuelOf(basis.output, basis.efficiency, hourly);
}

// Hourly steam from the rock-bed store replaces fuel of the unit it feeds, but never more than the unit
// burns in that hour: steam beyond it replaces nothing. A negative hourly fuel would otherwise be taken
// for a hydrogen surplus and fill the group's hydrogen store. The unit's annual fuel `total` (TWh/year)
// falls by the fuel the steam replaced, so that the year burns what its hours burn; the hydrogen column
// that follows from the difference then holds hydrogen alone.
void SubtractRockSteam(const THourlySeries& steam, double steamEff, THourlySeries& fuel, double& total) {
  auto f = fuel.Raw();
  const auto s = steam.View();
  double replacedSum = 0;  // MWh
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double replaced = RockSteamReplacedFuel(f[i], s[i], steamEff);
    f[i] -= replaced;
    replacedSum += replaced;
  }
  total -= replacedSum / kMillion;
}

// The store covers what is left of one unit's hourly fuel.
void CoverFromStore(double& store, double& fuel) {
  if (store > fuel) {
    store -= fuel;
    fuel = 0;
  } else {
    fuel -= store;
    store = 0;
  }
}

// One hour of a group's hydrogen store: the electrolysers' hydrogen `x` replaces CHP fuel first, then
// the fuel of the other units in turn (`rest`); a surplus goes into the store (the part above its
// capacity is lost), and the store covers the fuel that is left.
template <std::size_t N>
void PlaceHydrogenHour(double x, double capacity, double& chp, const std::array<double*, N>& rest,
                       double& store) {
  if (x < chp) {
    chp -= x;
  } else {
    double& boiler = *rest[0];
    boiler = boiler + chp - x;
    chp = 0;
    if (boiler < 0) {
      if constexpr (N == 2) {  // group 3: power plant 1 takes what boiler 3 cannot
        double& pp = *rest[1];
        if (-boiler < pp) {
          pp += boiler;
          boiler = 0;
        } else {
          boiler += pp;
          pp = 0;
        }
      }
      if (boiler < 0) {
        store = std::min(store - boiler, capacity);
        boiler = 0;
      }
    }
  }
  CoverFromStore(store, chp);
  for (double* fuel : rest) CoverFromStore(store, *fuel);
}

// A group's hydrogen store over two passes of the year, the second starting with the content the first
// ended with (returned). The first pass only finds that content: it works on copies of each hour's fuel,
// and the second changes the hourly fuels and records the content.
template <std::size_t N>
double PlaceHydrogen(const THourlySeries& hydrogenSeries, double capacity, THourlySeries& chpFuel,
                     const std::array<THourlySeries*, N>& restFuel, THourlySeries& contentSeries) {
  const auto hydrogen = hydrogenSeries.View();
  auto chp = chpFuel.Raw();
  std::array<double*, N> rest;
  for (std::size_t k = 0; k < N; ++k) rest[k] = restFuel[k]->Raw().data();
  double store = 0;  // MWh
  for (int i = 0; i < kHoursPerYear; ++i) {
    double chpCopy = chp[i];
    std::array<double, N> restCopy;
    std::array<double*, N> restHour;
    for (std::size_t k = 0; k < N; ++k) {
      restCopy[k] = rest[k][i];
      restHour[k] = &restCopy[k];
    }
    PlaceHydrogenHour(hydrogen[i], capacity, chpCopy, restHour, store);
  }
  const double startOfSecondPass = store;
  auto content = contentSeries.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    std::array<double*, N> restHour;
    for (std::size_t k = 0; k < N; ++k) restHour[k] = &rest[k][i];
    PlaceHydrogenHour(hydrogen[i], capacity, chp[i], restHour, store);
    content[i] = store;
  }
  return startOfSecondPass;
}

// Group-2 hydrogen store: CHP2, then boiler 2.
void PlaceHydrogenGroup2(Model& m) {
  auto& e = m.engine;
  auto& w = e.AccountsWork;
  const double capacity = m.input.input_H2storage_gr2_cap * 1000;  // MWh
  e.FuelBalanceResult1 =
      PlaceHydrogen<1>(e.hourarray_elt2_fuel, capacity, w.FuelChp2, {&w.FuelBoiler2}, e.hourarray_elt2_h2);
  const auto [chpFuel, boilerFuel] = AnnualSumsTWh<2>({&w.FuelChp2, &w.FuelBoiler2});
  e.output_fuel_chp2[6] = e.output_fuel_chp2[9] - chpFuel;
  e.output_fuel_chp2[9] = chpFuel;
  e.output_fuel_boiler2[6] = e.output_fuel_boiler2[9] - boilerFuel;
  e.output_fuel_boiler2[9] = boilerFuel;
  CalcMonthlyStatistics(e.hourarray_elt2_h2, e.stat_elt2_h2);
}

// Group-3 hydrogen store: as group 2 with CHP3, boiler 3 and power plant 1.
void PlaceHydrogenGroup3(Model& m) {
  auto& e = m.engine;
  auto& w = e.AccountsWork;
  const double capacity = m.input.input_H2storage_gr3_cap * 1000;  // MWh
  e.FuelBalanceResult2 = PlaceHydrogen<2>(e.hourarray_elt3_fuel, capacity, w.FuelChp3,
                                          {&w.FuelBoiler3, &w.FuelPp1}, e.hourarray_elt3_h2);
  const auto fuels = AnnualSumsTWh<3>({&w.FuelChp3, &w.FuelBoiler3, &w.FuelPp1});
  for (auto [vector, fuel] :
       {std::pair{&e.output_fuel_chp3, fuels[0]}, std::pair{&e.output_fuel_boiler3, fuels[1]},
        std::pair{&e.output_fuel_pp1, fuels[2]}}) {
    (*vector)[6] = (*vector)[9] - fuel;
    (*vector)[9] = fuel;
  }
  CalcMonthlyStatistics(e.hourarray_elt3_h2, e.stat_elt3_h2);
}

double SumOf(const TFuelVector& v, std::initializer_list<int> elements) {
  double sum = 0;
  for (int j : elements) sum += v[j];
  return sum;
}

// Waste biofuel W replaces the fossil and biomass fuel of one unit: in proportion while there is more
// fuel than W, all of it otherwise.
void ReplaceByWasteBiofuel(double w, TFuelVector& unit) {
  if (!(w > 0)) return;
  const double s = SumOf(unit, {1, 2, 3, 4});
  if (w < s) {
    for (int j = 1; j <= 4; ++j) unit[j] = unit[j] * ((s - w) / s);
    unit[7] = w;
  } else {
    for (int j = 1; j <= 4; ++j) unit[j] = 0;
    unit[7] = s;
  }
}

// Waste biofuel W replaces the fuel of two units of a group in proportion to their fuel.
void ReplaceByWasteBiofuelAverage(double w, TFuelVector& a, TFuelVector& b) {
  if (!(w > 0)) return;
  const double sa = SumOf(a, {1, 2, 3, 4});
  const double sb = SumOf(b, {1, 2, 3, 4});
  const double s = sa + sb;
  if (s > w) {
    for (int j = 1; j <= 4; ++j) {
      a[j] = a[j] * ((s - w) / s);
      b[j] = b[j] * ((s - w) / s);
    }
    a[7] += w * sa / s;
    b[7] += w * sb / s;
  } else {
    for (int j = 1; j <= 4; ++j) {
      a[j] = 0;
      b[j] = 0;
    }
    a[7] += sa;
    b[7] += sb;
  }
}

// "1.Coal/2.Biomass": waste biofuel W takes CHP3 coal, boiler-3 coal, CHP3 biomass and boiler-3 biomass
// in that order, each down to 0 before the next; each unit's biofuel grows by exactly what it lost, and
// biofuel beyond all four amounts is booked nowhere.
void ReplaceCoalThenBiomass(double w, TFuelVector& chp, TFuelVector& boiler) {
  if (!(w > 0)) return;
  double left = w;
  for (auto [unit, fuel] :
       {std::pair{&chp, 1}, std::pair{&boiler, 1}, std::pair{&chp, 4}, std::pair{&boiler, 4}}) {
    const double taken = std::clamp((*unit)[fuel], 0.0, left);
    (*unit)[fuel] -= taken;
    (*unit)[7] += taken;
    left -= taken;
  }
}

// A unit's own biofuel input replaces its oil, at most all of it.
void ReplaceOilByBiofuel(double biofuel, TFuelVector& unit) {
  const double moved = std::min(biofuel, unit[2]);
  unit[2] -= moved;
  unit[7] += moved;
}

void SumVectors(std::initializer_list<const TFuelVector*> parts, TFuelVector& total) {
  for (int i = 1; i <= 9; ++i) {
    double sum = 0;
    for (const TFuelVector* v : parts) sum += (*v)[i];
    total[i] = sum;
  }
}

void SumFuelTotal(EngineState& e) {
  SumVectors(
      {&e.output_fuel_dhp,       &e.output_fuel_chp2,    &e.output_fuel_chp3,      &e.output_fuel_boiler2,
       &e.output_fuel_boiler3,   &e.output_fuel_pp,      &e.output_fuel_nuclear,   &e.output_fuel_hydro,
       &e.output_fuel_transport, &e.output_fuel_various, &e.output_fuel_biocon,    &e.output_fuel_efuel,
       &e.output_fuel_caes_elt,  &e.output_fuel_waste,   &e.output_fuel_household, &e.output_fuel_industry,
       &e.Output_fuel_res1,      &e.Output_fuel_res2,    &e.Output_fuel_res3,      &e.Output_fuel_res4,
       &e.Output_fuel_res5,      &e.Output_fuel_res6,    &e.Output_fuel_res7,      &e.output_fuel_misc2,
       &e.output_fuel_solar,     &e.output_fuel_caes},
      e.output_fuel_sum);
}

void SumElectrolysers(EngineState& e) {
  SumVectors(
      {&e.output_fuel_elt2, &e.output_fuel_elt3, &e.output_fuel_elt_microchp, &e.output_fuel_elt_transport},
      e.output_fuel_caes_elt);
}

// The renewable, hydrogen, biofuel and nuclear columns start empty for every unit and sector.
void ClearColumns5To8(EngineState& e) {
  for (TFuelVector* v : {&e.output_fuel_dhp,           &e.output_fuel_chp2,      &e.output_fuel_chp3,
                         &e.output_fuel_boiler2,       &e.output_fuel_boiler3,   &e.output_fuel_pp,
                         &e.output_fuel_pp1,           &e.output_fuel_pp2,       &e.output_fuel_transport,
                         &e.output_fuel_waste,         &e.output_fuel_household, &e.output_fuel_various,
                         &e.output_fuel_industry,      &e.output_fuel_biogas,    &e.output_fuel_gasification,
                         &e.output_fuel_biodiesel,     &e.output_fuel_biopetrol, &e.output_fuel_biojp,
                         &e.output_fuel_elt2,          &e.output_fuel_elt3,      &e.output_fuel_elt_microchp,
                         &e.output_fuel_elt_transport, &e.output_fuel_biocon,    &e.output_fuel_efuel}) {
    for (int j = 5; j <= 8; ++j) (*v)[j] = 0;
  }
}

// Fuel totals by efficiency, with the hourly fuel of the units the hydrogen stores serve.
void CalcUnitFuels(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& w = e.AccountsWork;
  e.output_fuel_dhp[9] = FuelOf(e.hourarray_boiler1_heat, in.input_eff_dhp_th);
  ChpFuel(ChpFuelBasisOf(m, 2), e.output_fuel_chp2, w.FuelChp2);
  ChpFuel(ChpFuelBasisOf(m, 3), e.output_fuel_chp3, w.FuelChp3);
  if (in.input_eff_chp3_th != 0 || in.input_eff_chp3_el != 0)
    SubtractRockSteam(e.hourarray_rock_out_steam2, in.input_rock_steam_output_eff, w.FuelChp3,
                      e.output_fuel_chp3[9]);
  e.output_fuel_boiler2[9] = FuelOf(e.hourarray_boiler2_heat, in.input_eff_boiler2_th);
  HourlyFuelOf(e.hourarray_boiler2_heat, in.input_eff_boiler2_th, w.FuelBoiler2);
  e.output_fuel_boiler3[9] = FuelOf(e.hourarray_boiler3_heat, in.input_eff_boiler3_th);
  HourlyFuelOf(e.hourarray_boiler3_heat, in.input_eff_boiler3_th, w.FuelBoiler3);
  e.output_fuel_pp1[9] = FuelOf(e.hourarray_pp_el, in.input_eff_pp_el);
  HourlyFuelOf(e.hourarray_pp_el, in.input_eff_pp_el, w.FuelPp1);
  if (in.input_eff_pp_el != 0)
    SubtractRockSteam(e.hourarray_rock_out_steam1, in.input_rock_steam_output_eff, w.FuelPp1,
                      e.output_fuel_pp1[9]);
  e.output_fuel_pp2[9] = FuelOf(e.hourarray_pp2_el, in.input_eff_pp2_el);
}

// Waste incineration, gas-to-liquid plants and geothermal heat.
void CalcWasteFuel(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& waste = e.output_fuel_waste;
  waste[4] = in.input_Waste1_Waste + in.input_Waste2_Waste + in.input_Waste3_Waste + in.input_RSC_Waste +
             in.input_RSC_Biomass;
  waste[1] = in.input_RSC_Coal;
  e.Waste1_biofueltrans_prod = in.input_Waste1_Waste * in.input_Waste1_Eff_biofueltrans;
  e.Waste2_biofueltrans_prod = in.input_Waste2_Waste * in.input_Waste2_Eff_biofueltrans;
  e.Waste3_biofueltrans_prod = in.input_Waste3_Waste * in.input_Waste3_Eff_biofueltrans;
  e.Waste1_biofuelCHP_prod = in.input_Waste1_Waste * in.input_Waste1_Eff_biofuelCHP;
  e.Waste2_biofuelCHP_prod = in.input_Waste2_Waste * in.input_Waste2_Eff_biofuelCHP;
  e.Waste3_biofuelCHP_prod = in.input_Waste3_Waste * in.input_Waste3_Eff_biofuelCHP;
  e.Sum_Waste_Biofueltrans_prod =
      e.Waste1_biofueltrans_prod + e.Waste2_biofueltrans_prod + e.Waste3_biofueltrans_prod;
  e.Sum_Waste_biofuelCHP_prod =
      e.Waste1_biofuelCHP_prod + e.Waste2_biofuelCHP_prod + e.Waste3_biofuelCHP_prod;
  waste[7] = -(e.Sum_Waste_biofuelCHP_prod + e.Sum_Waste_Biofueltrans_prod + e.stat_rsc_fuel[16]);
  waste[5] = e.stat_geoth_heat_gr3[16] + e.stat_geoth_heat_gr2[16];
}

// The district-heating units' fuel split over their fuel mixes, with the waste biofuel and their own
// biofuel inputs.
void SplitUnitFuels(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  SplitFuelMix(in, in.input_fuel_dhp, e.output_fuel_dhp);
  ReplaceByWasteBiofuel(e.Waste1_biofuelCHP_prod + in.input_fuel_dhp[7], e.output_fuel_dhp);

  SplitFuelMix(in, in.input_fuel_chp2, e.output_fuel_chp2);
  SplitFuelMix(in, in.input_fuel_Boiler2, e.output_fuel_boiler2);
  ReplaceByWasteBiofuelAverage(e.Waste2_biofuelCHP_prod, e.output_fuel_chp2, e.output_fuel_boiler2);
  ReplaceOilByBiofuel(in.input_fuel_chp2[7], e.output_fuel_chp2);
  ReplaceOilByBiofuel(in.input_fuel_Boiler2[7], e.output_fuel_boiler2);

  SplitFuelMix(in, in.input_fuel_chp3, e.output_fuel_chp3);
  SplitFuelMix(in, in.input_fuel_Boiler3, e.output_fuel_boiler3);
  if (in.Button_WasteVar == "Average")
    ReplaceByWasteBiofuelAverage(e.Waste3_biofuelCHP_prod, e.output_fuel_chp3, e.output_fuel_boiler3);
  else
    ReplaceCoalThenBiomass(e.Waste3_biofuelCHP_prod, e.output_fuel_chp3, e.output_fuel_boiler3);
  ReplaceOilByBiofuel(in.input_fuel_chp3[7], e.output_fuel_chp3);
  ReplaceOilByBiofuel(in.input_fuel_Boiler3[7], e.output_fuel_boiler3);
}

// Households, industry and various.
void CalcSectorFuels(Model& m) {
  const auto& in = m.input;
  const auto& d = m.derived;
  auto& e = m.engine;
  auto& hh = e.output_fuel_household;
  hh[1] = d.HH_coalboiler_fuel;
  hh[2] = d.HH_oilboiler_fuel;
  const auto chp = AnnualSumsTWh<6>({&e.hourarray_hh_ngaschp_fuel_a, &e.hourarray_hh_ngaschp_fuel_b,
                                     &e.hourarray_hh_biochp_fuel_a, &e.hourarray_hh_biochp_fuel_b,
                                     &e.hourarray_hh_h2chp_fuel_a, &e.hourarray_hh_h2chp_fuel_b});
  hh[3] = chp[0] + d.HH_Ngasboiler_fuel + chp[1];
  hh[4] = chp[2] + d.HH_Bioboiler_fuel + chp[3];
  hh[6] = chp[4] + chp[5];
  hh[9] = hh[1] + hh[2] + hh[3] + hh[4] + hh[6];

  // The industry's input array fills the vector reported as "various" and the other way round; the
  // reports and the costs read them so.
  e.output_fuel_various = in.input_fuel_CSHP;
  auto& various = e.output_fuel_various;
  various[9] = various[1] + various[2] + various[3] + various[4] + various[6];
  e.output_fuel_industry = in.input_fuel_Various;
  auto& industry = e.output_fuel_industry;
  industry[9] = industry[1] + industry[2] + industry[3] + industry[4];
}

// Renewable electricity and heat, geothermal and nuclear in primary energy.
void CalcRenewableFuels(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const std::array<std::pair<TFuelVector*, const TSeriesStatistics*>, 9> renewables = {{
      {&e.Output_fuel_res1, &e.stat_RES1},
      {&e.Output_fuel_res2, &e.stat_RES2},
      {&e.Output_fuel_res3, &e.stat_RES3},
      {&e.Output_fuel_res4, &e.stat_RES4},
      {&e.Output_fuel_res5, &e.stat_RES5},
      {&e.Output_fuel_res6, &e.stat_RES6},
      {&e.Output_fuel_res7, &e.stat_RES7},
      {&e.output_fuel_misc2, &e.stat_csp_el},
      {&e.output_fuel_hydro, &e.stat_hydro_el_net},
  }};
  for (auto [vector, record] : renewables) {
    for (int j = 1; j <= 9; ++j) (*vector)[j] = 0;
    (*vector)[5] = (*record)[16];
    (*vector)[9] = (*vector)[5];
  }
  auto& solar = e.output_fuel_solar;
  for (int j = 1; j <= 9; ++j) solar[j] = 0;
  solar[5] = e.stat_solar_heat[16] + m.derived.HH_Total_solar;
  solar[9] = solar[5];
  auto& nuclear = e.output_fuel_nuclear;
  for (int j = 1; j <= 9; ++j) nuclear[j] = 0;
  nuclear[8] =
      in.input_nuclear_eff != 0 ? e.stat_nuclear_el[16] / in.input_nuclear_eff : e.stat_nuclear_el[16];
  nuclear[5] = in.input_GeoPower_eff != 0 ? e.stat_geothermal_el[16] / in.input_GeoPower_eff
                                          : e.stat_geothermal_el[16];
  nuclear[9] = nuclear[5] + nuclear[8];
}

// The electrolysers' hydrogen as negative fuel.
void CalcElectrolyserFuels(EngineState& e) {
  const auto h2 =
      AnnualSumsTWh<5>({&e.hourarray_elt2_fuel, &e.hourarray_elt3_fuel, &e.hourarray_hh_h2chp_fuel_a,
                        &e.hourarray_hh_h2chp_fuel_b, &e.hourarray_transport_h2_demand});
  const std::array<std::pair<TFuelVector*, double>, 4> electrolysers = {{
      {&e.output_fuel_elt2, h2[0]},
      {&e.output_fuel_elt3, h2[1]},
      {&e.output_fuel_elt_microchp, h2[2] + h2[3]},
      {&e.output_fuel_elt_transport, h2[4]},
  }};
  for (auto [vector, hydrogen] : electrolysers) {
    (*vector)[6] = -hydrogen;
    (*vector)[9] = (*vector)[6];
  }
  SumElectrolysers(e);
}

// Electrofuels: the hydrogen they take, the gas and liquid fuel they give.
void CalcElectrofuel(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& efuel = e.output_fuel_efuel;
  efuel[6] = e.CO2HydroHydrogen + e.SynHydroHydrogenOutput + e.SynMethanHydrogenOutput +
             e.SynMethanBiogasOutput + e.SynHydroGasiGasOutput;
  const auto co2hydro = AnnualSumsTWh<3>({&e.hourarray_co2hydro_gridgas, &e.hourarray_co2hydro_gridgas_shift,
                                          &e.hourarray_co2hydro_liqfuel_extra});
  efuel[3] = -(co2hydro[0] + in.Input_SynHydroSynGridGas + in.Input_SynMethanSynGridGas + co2hydro[1]);
  const double unitElectrofuels = in.input_fuel_dhp[7] + in.input_fuel_chp2[7] + in.input_fuel_chp3[7] +
                                  in.input_fuel_Boiler2[7] + in.input_fuel_Boiler3[7] + in.input_fuel_PP[7] +
                                  in.input_fuel_PP2[7];
  efuel[7] = e.LiqFuelDemand - (in.Input_SynDiesel + in.Input_SynJP + in.Input_SynPetrol + unitElectrofuels) -
             co2hydro[2] - (in.Input_LiqMethanLiqFuel + in.Input_LiqHydroLiqFuel + in.Input_CO2HydroLiqFuel);
  efuel[9] = efuel[3] + efuel[6] + efuel[7];
}

// The five biomass conversion plants.
void CalcConversionPlantFuels(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& biogas = e.output_fuel_biogas;
  // The plant's primary energy is its biogas or its biomass input, as the switch says. Any other text
  // counts neither, rather than a value left over from an earlier pass or run.
  if (in.input_button_BiogasBiomassOutput == "Biogas")
    biogas[4] = in.input_Biogas_prod;
  else if (in.input_button_BiogasBiomassOutput == "Biomass")
    biogas[4] = in.Input_BiogasSolidBiomassInput + in.Input_BiogasWetBiomassInput;
  else
    biogas[4] = 0;
  biogas[3] = -e.BiogasGridOutput;
  biogas[6] = -e.SynMethanBiogasOutput;
  biogas[9] = biogas[4] + biogas[3] + biogas[6];

  auto& gasification = e.output_fuel_gasification;
  gasification[4] = in.Input_GasiBiomassInput;
  gasification[3] = -e.SyngasGridOutput;
  gasification[6] = -e.SynHydroGasiGasOutput;
  gasification[9] = gasification[4] + gasification[3] + gasification[6];

  auto& biodiesel = e.output_fuel_biodiesel;
  biodiesel[7] = -e.BioDieselTransportOutput;
  biodiesel[4] = e.BioDieselDryBiomass_output;
  biodiesel[9] = biodiesel[4] + biodiesel[7];

  auto& biopetrol = e.output_fuel_biopetrol;
  biopetrol[7] = -e.Output_BioPetrol_Transport;
  biopetrol[4] = e.BioPetrolBiomassOutput - e.BioPetrolFoodOutput;
  biopetrol[9] = biopetrol[4] + biopetrol[7];

  auto& biojp = e.output_fuel_biojp;
  biojp[7] = -e.Output_BioJP_Transport;
  biojp[4] = e.BioJPBiomassOutput - e.BioJPFoodOutput;
  biojp[9] = biojp[4] + biojp[7];
}

// Transport fuels.
void CalcTransportFuel(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const auto& fuel = in.input_fuel_Transport;  // 1 jet fuel, 2 diesel, 3 gas, 5 petrol, 6 hydrogen, 12 LPG
  auto& transport = e.output_fuel_transport;
  transport = fuel;
  transport[2] = fuel[1] + fuel[2] + fuel[5];
  transport[3] = fuel[3] + fuel[12];
  transport[7] = e.Sum_Waste_Biofueltrans_prod + e.stat_rsc_fuel[16] - e.output_fuel_biocon[7] +
                 in.Input_SynDiesel + in.Input_SynJP + in.Input_SynPetrol;
  transport[5] = 0;
  transport[1] = 0;
  transport[9] = transport[2] + transport[3] + transport[4] + transport[6] + transport[7];
}

// Fuel losses, oil products and the correction for the net electricity export.
void CalcTotalsAndCorrection(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& industry = e.output_fuel_industry;
  const std::array<double, 4> losses = {in.input_coal_ann_losses, in.input_oil_ann_losses,
                                        in.input_gas_ann_losses, in.input_bio_ann_losses};
  for (int j = 1; j <= 4; ++j) industry[j] += e.output_fuel_sum[j] * losses[static_cast<std::size_t>(j - 1)];
  industry[9] = industry[1] + industry[2] + industry[3] + industry[4];
  SumFuelTotal(e);

  const auto& transport = in.input_fuel_Transport;
  e.GasoilDieselTotal = transport[2] + e.output_fuel_household[2];
  e.PetrolTotal = transport[5];
  e.JetFuelTotal = transport[1];
  e.FuelOilTotal = e.output_fuel_sum[2] - e.GasoilDieselTotal - e.PetrolTotal - e.JetFuelTotal;

  auto& misc1 = e.output_fuel_misc1;
  misc1[9] = in.input_eff_pp_el != 0 ? (e.stat_export[16] - e.stat_import[16]) / in.input_eff_pp_el : 0;
  double mixSum = in.input_fuel_PP[1] + in.input_fuel_PP[2] + in.input_fuel_PP[3] + in.input_fuel_PP[4];
  if (mixSum == 0) mixSum = 1;
  for (int j = 1; j <= 4; ++j) misc1[j] = in.input_fuel_PP[j] / mixSum * misc1[9];
  for (int i = 1; i <= 9; ++i) e.output_fuel_sum_corrected[i] = e.output_fuel_sum[i] - misc1[i];
}

}  // namespace

ChpFuelBasis ChpFuelBasisOf(const Model& m, int group) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const bool two = group == 2;
  const double effTh = two ? in.input_eff_chp2_th : in.input_eff_chp3_th;
  const double effEl = two ? in.input_eff_chp2_el : in.input_eff_chp3_el;
  if (effTh == 0 && effEl != 0) return {two ? e.hourarray_chp2_el : e.hourarray_chp3_el, effEl};
  return {two ? e.hourarray_chp2_heat : e.hourarray_chp3_heat, effTh};
}

double RockSteamReplacedFuel(double fuel, double steam, double steamEff) {
  const double replaced = steam * steamEff;
  if (replaced < fuel) return replaced;
  return fuel > 0 ? fuel : 0;
}

void SplitFuelMix(const InputDataSet& in, TFuelVector mix, TFuelVector& out) {
  const double total = out[9];
  const std::array<const std::string*, 4> switches = {&in.Input_Button_Coal, &in.Input_Button_oil,
                                                      &in.Input_Button_Ngas, &in.Input_Button_Biomass};
  std::array<double, 4> fixed{}, variable{};
  double sumFixed = 0, sumVariable = 0;
  for (std::size_t j = 0; j < 4; ++j) {
    const double share = mix[static_cast<long>(j) + 1];
    if (*switches[j] == "Variable")
      variable[j] = share;
    else
      fixed[j] = share;
    sumFixed += fixed[j];
    sumVariable += variable[j];
  }
  if (total < sumFixed) {
    for (std::size_t j = 0; j < 4; ++j)
      out[static_cast<long>(j) + 1] = sumFixed != 0 ? fixed[j] / sumFixed * total : 0;
  } else {
    const double rest = total - sumFixed;
    for (std::size_t j = 0; j < 4; ++j) {
      out[static_cast<long>(j) + 1] = fixed[j];
      if (sumVariable != 0 && variable[j] != 0)
        out[static_cast<long>(j) + 1] = variable[j] / sumVariable * rest;
    }
  }
  const double placed = out[1] + out[2] + out[3] + out[4];
  // What no share claims is spread evenly over the four fuels.
  if (total > placed)
    for (int j = 1; j <= 4; ++j) out[j] += (total - placed) / 4;
}

void CalcFuelBalance(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  ClearColumns5To8(e);
  CalcUnitFuels(m);
  PlaceHydrogenGroup2(m);
  PlaceHydrogenGroup3(m);
  CalcWasteFuel(m);
  SplitUnitFuels(m);
  CalcSectorFuels(m);

  SplitFuelMix(in, in.input_fuel_PP, e.output_fuel_pp1);
  e.output_fuel_pp1[9] += e.output_fuel_pp1[6];
  ReplaceOilByBiofuel(in.input_fuel_PP[7], e.output_fuel_pp1);
  SplitFuelMix(in, in.input_fuel_PP2, e.output_fuel_pp2);
  ReplaceOilByBiofuel(in.input_fuel_PP2[7], e.output_fuel_pp2);
  for (int i = 1; i <= 9; ++i) e.output_fuel_pp[i] = e.output_fuel_pp1[i] + e.output_fuel_pp2[i];

  for (TFuelVector* v : {&e.output_fuel_chp2, &e.output_fuel_chp3, &e.output_fuel_boiler2,
                         &e.output_fuel_boiler3, &e.output_fuel_waste})
    (*v)[9] = SumOf(*v, {1, 2, 3, 4, 5, 6, 7});

  CalcRenewableFuels(m);
  CalcElectrolyserFuels(e);
  CalcElectrofuel(m);
  CalcConversionPlantFuels(m);

  SumElectrolysers(e);
  e.output_fuel_efuel[6] += e.CO2HydroShiftTotal + e.NH3H2_dem;
  e.output_fuel_efuel[9] += e.CO2HydroShiftTotal + e.NH3H2_dem;
  SumVectors({&e.output_fuel_gasification, &e.output_fuel_biogas, &e.output_fuel_biodiesel,
              &e.output_fuel_biopetrol, &e.output_fuel_biojp},
             e.output_fuel_biocon);

  CalcTransportFuel(m);
  auto& caes = e.output_fuel_caes;
  for (int j = 1; j <= 9; ++j) caes[j] = 0;
  caes[3] = AnnualSumTWh(e.hourarray_turbine_el) * in.input_CAES_fuel_ratio;
  caes[9] = caes[3];

  SumFuelTotal(e);
  CalcTotalsAndCorrection(m);
}

}  // namespace zv
