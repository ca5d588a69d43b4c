// Marginal production prices of the dispatchable units and of the unit pairs that can replace each
// other (money/MWh; 9999 means no price), from efficiencies, fuel mixes, fuel prices, CO2 price,
// handling costs, fuel taxes and variable operation costs.
#include "engine/core/CoreSteps.h"

namespace zv {

namespace {

// Every slot in the reset loop below starts at this value. It keeps it when the guard before its
// formula finds a zero efficiency or divisor.
constexpr double kNoPrice = 9999;

// The mix with shares 1-4 scaled: share x factor / divisor (kept as two operations, as the prices are
// defined).
TFuelVector Scaled(const TFuelVector& mix, double factor, double divisor) {
  // Only entries 1-4 change: coal, oil, natural gas and biomass, in BuildFuelMix's order. The rest
  // are copied, so the 1 that BuildFuelMix writes into entry 7 survives.
  TFuelVector result = mix;
  for (long i = 1; i <= 4; ++i) result[i] = mix[i] * factor / divisor;
  return result;
}
TFuelVector Divided(const TFuelVector& mix, double divisor) {
  TFuelVector result = mix;
  for (long i = 1; i <= 4; ++i) result[i] = mix[i] / divisor;
  return result;
}
TFuelVector Multiplied(const TFuelVector& mix, double factor) {
  TFuelVector result = mix;
  for (long i = 1; i <= 4; ++i) result[i] = mix[i] * factor;
  return result;
}

}  // namespace

void BuildFuelMix(const Model& m, TFuelInputArray fuel, TFuelVector& mix) {
  const auto& in = m.input;
  // A fuel counts as variable when its input button reads "Variable". At first, only those fuels'
  // amounts are taken from the unit's mix.
  const bool variable[4] = {in.Input_Button_Coal == "Variable", in.Input_Button_oil == "Variable",
                            in.Input_Button_Ngas == "Variable", in.Input_Button_Biomass == "Variable"};
  double amount[4];
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    amount[i] = variable[i] ? fuel[i + 1] : 0;
    sum += amount[i];
  }
  // Example: 10 coal and 30 natural gas with only coal variable gives a mix of coal 1. With no
  // variable fuel in the unit, the same amounts give coal 0.25 and natural gas 0.75.
  if (sum == 0) {  // no variable fuel: the unit's whole mix
    for (int i = 0; i < 4; ++i) {
      amount[i] = fuel[i + 1];
      sum += amount[i];
    }
  }
  mix.Fill(0);
  // A unit with no fuel at all gets 0.25 of each of the four, so the four shares sum to 1 in every
  // case.
  for (int i = 0; i < 4; ++i) mix[i + 1] = sum != 0 ? amount[i] / sum : 0.25;
  mix[7] = 1;
}

// Each money/GJ term is weighted by its mix share and multiplied by 3.6 GJ per MWh. A mix already
// divided by an efficiency therefore gives the cost per MWh of output. Example: natural gas 1 at 5
// money/GJ, with no CO2 price, handling or tax, costs 18.
void CalcFuelCostPerMWh(const Model& m, const TFuelVector& mix, const TFuelInputArray& handling,
                        const TFuelInputArray& tax, double& cost) {
  const auto& in = m.input;
  const auto& P = in.input_fuel_price;  // money/GJ
  const auto& K = in.input_fuel_CO2;    // kg/GJ
  double fuel = 0, co2 = 0, handled = 0, taxed = 0;
  for (long i = 1; i <= 4; ++i) {
    fuel += mix[i] * P[i];
    handled += mix[i] * handling[i];
    taxed += mix[i] * tax[i];
  }
  co2 = mix[1] * K[1] + mix[2] * K[2] + mix[3] * K[3];  // biomass carries no CO2
  cost = 3.6 * fuel + 3.6 * co2 * in.input_CO2_price / 1000 + 3.6 * handled + 3.6 * taxed;
}

void CalcMarginalProductionPrices(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const TFuelInputArray noTax{};
  const auto& Cen = in.input_Handling_Cen;
  const auto& Dec = in.input_Handling_Dec;
  const auto& TB = in.input_Tax_Boiler;
  const auto& TC = in.input_Tax_CHP;
  const double e2el = in.input_eff_chp2_el, e2th = in.input_eff_chp2_th;
  const double e3el = in.input_eff_chp3_el, e3th = in.input_eff_chp3_th;
  const double b2 = in.input_eff_boiler2_th, b3 = in.input_eff_boiler3_th;
  const double cop2 = in.input_eff_hp2_cop, cop3 = in.input_eff_hp3_cop;

  // These helpers wrap the out-parameter functions, so a mix or a cost can be built inside an
  // expression.
  auto cost = [&](const TFuelVector& mix, const TFuelInputArray& handling, const TFuelInputArray& tax) {
    double c = 0;
    CalcFuelCostPerMWh(m, mix, handling, tax, c);
    return c;
  };
  auto mixOf = [&](const TFuelInputArray& fuel) {
    TFuelVector mix;
    BuildFuelMix(m, fuel, mix);
    return mix;
  };
  const TFuelVector mixPP = mixOf(in.input_fuel_PP);
  const TFuelVector mixPP2 = mixOf(in.input_fuel_PP2);
  const TFuelVector mixChp2 = mixOf(in.input_fuel_chp2);
  const TFuelVector mixChp3 = mixOf(in.input_fuel_chp3);
  const TFuelVector mixBoiler2 = mixOf(in.input_fuel_Boiler2);
  const TFuelVector mixBoiler3 = mixOf(in.input_fuel_Boiler3);

  // Each call resets these slots first, so a slot whose guard fails below shows no price rather
  // than one from an earlier call. V2G_price_add, HydroPump_price_add, HydroPower_price and
  // Geothermal_price are always assigned and so are not listed.
  for (double* slot : {&e.PP_production_price,
                       &e.PP2_production_price,
                       &e.HH_H2CHP_price_add,
                       &e.HH_H2CHP_price_mul,
                       &e.HH_NgasCHP_price,
                       &e.HH_BioCHP_price,
                       &e.HH_HP_price,
                       &e.RSCB3_price,
                       &e.RSCCHP3_price,
                       &e.CHP2HP2_price,
                       &e.CHP3HP3_price,
                       &e.CHP2B2_price,
                       &e.V2G_price_mul,
                       &e.CAES_price_add,
                       &e.CAES_price_mul,
                       &e.Store2_price_add,
                       &e.Store2_price_mul,
                       &e.HydroPump_price_mul,
                       &e.SteamStorage_price_add,
                       &e.CHP3B3_price,
                       &e.B2HP2_price,
                       &e.B3HP3_price,
                       &e.B2EP2_price,
                       &e.B3EP3_price,
                       &e.CHP2ELT2_price,
                       &e.CHP3ELT3_price,
                       &e.B2ELT2_price,
                       &e.B3ELT3_price})
    *slot = kNoPrice;

  // Condensing power plants pay no fuel tax.
  if (in.input_eff_pp_el != 0)
    e.PP_production_price = cost(Divided(mixPP, in.input_eff_pp_el), Cen, noTax) + in.input_VC_pp;
  // This must follow the PP price. It takes PP's fuel cost per MWh of electricity (the price less
  // input_VC_pp), turns it back into cost per MWh of fuel by the PP efficiency, and spreads it
  // over the steam output efficiency. With input_eff_pp_el at 0, the fuel part is 0 and only
  // input_VC_SteamStorage remains.
  if (in.input_rock_steam_output_eff != 0)
    e.SteamStorage_price_add =
        (e.PP_production_price - in.input_VC_pp) / in.input_rock_steam_output_eff * in.input_eff_pp_el +
        in.input_VC_SteamStorage;
  if (in.input_eff_pp2_el != 0)
    e.PP2_production_price = cost(Divided(mixPP2, in.input_eff_pp2_el), Cen, noTax) + in.input_VC_pp;

  // CHP against heat pump of the same group.
  auto chpHpPrice = [&](double el, double th, double cop, const TFuelVector& mix,
                        const TFuelInputArray& handling) {
    // s is the electricity gained when one MWh of heat moves from the heat pump to the CHP: el/th
    // MWh more from the CHP and 1/cop MWh less into the heat pump. q is the CHP fuel per MWh
    // gained, q x el the CHP's share and 1 - q x el the heat pump's. Example: el 0.4, th 0.5 and
    // cop 3 give s 1.133, q 1.765, 0.706 and 0.294.
    const double s = el / th + 1 / cop;
    const double q = 1 / th / s;
    return in.input_VC_chp_dh * q * el + cost(Multiplied(mix, q), handling, TC) -
           (in.input_VC_hp_dh + in.Input_Tax_hp_dh) * (1 - q * el);
  };
  if (e2th != 0 && cop2 != 0) e.CHP2HP2_price = chpHpPrice(e2el, e2th, cop2, mixChp2, Dec);

  // CHP against electrolyser of the same group.
  auto chpEltPrice = [&](double el, double th, double eltFuel, double eltTh, const TFuelVector& mix,
                         const TFuelInputArray& handling, double& slot) {
    if (th != 0 && eltFuel != 0 && eltTh != 0) {
      // Per MWh of net electricity, f is the CHP fuel. An electrolyser would need f x th / eltTh
      // MWh of electricity to make the same heat, and f x el + f x th / eltTh equals 1. g is the
      // fuel that electrolyser would yield, so the swap costs f + g of fuel, and g / eltFuel is
      // the electrolyser electricity its costs are charged on.
      const double f = 1 / (th / eltTh + el);
      const double g = f * eltFuel * th / eltTh;
      slot = (f + g) * cost(mix, handling, TC) + f * in.input_VC_chp_dh * el -
             g * (in.input_VC_electrolyser + in.Input_Tax_elt_dh) / eltFuel;
    }
    // With no electrolyser heat, the formula above is skipped and this one applies, whatever th
    // is. One MWh of electricity yields eltFuel of fuel at the CHP mix's cost, less the
    // electrolyser's own costs.
    if (eltTh == 0)
      slot = cost(mix, handling, TC) * eltFuel - (in.input_VC_electrolyser + in.Input_Tax_elt_dh);
  };
  // Group 2 uses input_Handling_Dec and group 3 uses input_Handling_Cen; both CHP groups pay the
  // CHP fuel tax.
  chpEltPrice(e2el, e2th, in.input_eff_elt2_fuel, in.input_eff_elt2_th, mixChp2, Dec, e.CHP2ELT2_price);
  if (e3th != 0 && cop3 != 0) e.CHP3HP3_price = chpHpPrice(e3el, e3th, cop3, mixChp3, Cen);
  chpEltPrice(e3el, e3th, in.input_eff_elt3_fuel, in.input_eff_elt3_th, mixChp3, Cen, e.CHP3ELT3_price);

  // CHP against boiler.
  auto chpBoilerPrice = [&](double el, double th, double b, const TFuelVector& mixChp,
                            const TFuelVector& mixBoiler, const TFuelInputArray& handling) {
    // This is per MWh of CHP electricity. The CHP burns 1/el of fuel and displaces th/el MWh of
    // boiler heat, whose boiler fuel (at the boiler tax) and variable cost are subtracted. el must
    // be non-zero, hence the guards.
    return (cost(Divided(mixChp, th), handling, TC) - cost(Divided(mixBoiler, b), handling, TB)) / (el / th) +
           in.input_VC_chp_dh - in.input_VC_boiler_dh * th / el;
  };
  if (e2th != 0 && b2 != 0 && e2el != 0)
    e.CHP2B2_price = chpBoilerPrice(e2el, e2th, b2, mixChp2, mixBoiler2, Dec);
  if (e3th != 0 && b3 != 0 && e3el != 0)
    e.CHP3B3_price = chpBoilerPrice(e3el, e3th, b3, mixChp3, mixBoiler3, Cen);

  // Boiler against heat pump, electrolyser and electric boiler.
  auto boilerHpPrice = [&](double cop, double b, const TFuelVector& mix, const TFuelInputArray& handling) {
    // Scaled gives cop/b of boiler fuel, the fuel the boiler would burn for the cop MWh of heat
    // that one MWh of heat-pump electricity makes: 3.33 for cop 3 and b 0.9.
    return in.input_VC_boiler_dh / cop + cost(Scaled(mix, cop, b), handling, TB) -
           (in.input_VC_hp_dh + in.Input_Tax_hp_dh);
  };
  if (cop2 != 0 && b2 != 0) e.B2HP2_price = boilerHpPrice(cop2, b2, mixBoiler2, Dec);
  if (cop3 != 0 && b3 != 0) e.B3HP3_price = boilerHpPrice(cop3, b3, mixBoiler3, Cen);
  auto boilerEltPrice = [&](double eltTh, double eltFuel, double b, const TFuelVector& mix,
                            const TFuelInputArray& handling) {
    // One MWh of electrolyser electricity displaces eltTh/b of boiler fuel through its heat and
    // adds eltFuel of fuel; both are priced at the boiler mix.
    return in.input_VC_boiler_dh / eltTh + cost(Multiplied(mix, eltTh / b + eltFuel), handling, TB) -
           (in.input_VC_electrolyser + in.Input_Tax_elt_dh);
  };
  if (in.input_eff_elt2_th != 0 && b2 != 0)
    e.B2ELT2_price = boilerEltPrice(in.input_eff_elt2_th, in.input_eff_elt2_fuel, b2, mixBoiler2, Dec);
  if (in.input_eff_elt3_th != 0 && b3 != 0)
    e.B3ELT3_price = boilerEltPrice(in.input_eff_elt3_th, in.input_eff_elt3_fuel, b3, mixBoiler3, Cen);
  auto boilerEhPrice = [&](double b, const TFuelVector& mix, const TFuelInputArray& handling) {
    // No electric-boiler efficiency enters here. One MWh of its input stands against one MWh of
    // boiler heat, which costs the fuel over b plus input_VC_boiler_dh.
    return cost(Divided(mix, b), handling, TB) + in.input_VC_boiler_dh - in.Input_VC_eh_dh -
           in.Input_Tax_eh_dh;
  };
  if (b2 != 0) e.B2EP2_price = boilerEhPrice(b2, mixBoiler2, Dec);
  if (b3 != 0) e.B3EP3_price = boilerEhPrice(b3, mixBoiler3, Cen);

  e.HydroPower_price = in.input_VC_hydro;
  e.Geothermal_price = in.input_VC_geothermal;

  // Household micro CHP against the household boiler.
  const auto& P = in.input_fuel_price;
  const auto& Indv = in.input_Handling_Indv;
  const auto& TI = in.input_Tax_Indv;
  // Per MWh of household CHP electricity, a is its fuel and b is the boiler fuel its heat
  // displaces; b x boilerEff is that heat, on which the boiler's variable cost is credited. Only
  // the given fuel (3 natural gas, 4 biomass) is priced, with handling and household tax and no
  // CO2.
  auto householdChpPrice = [&](double effEl, double effTh, double boilerEff, long fuel) {
    const double a = 1 / effEl;
    const double b = effTh / effEl / boilerEff;
    return (a - b) * (P[fuel] + Indv[fuel] + TI[fuel]) * 3.6 + in.input_VC_chp_indv -
           b * in.input_VC_boiler_indv * boilerEff;
  };
  if (in.input_HH_NgasCHP_eff_el != 0 && in.input_HH_ngasboiler_eff != 0)
    e.HH_NgasCHP_price = householdChpPrice(in.input_HH_NgasCHP_eff_el, in.input_HH_NgasCHP_eff_th,
                                           in.input_HH_ngasboiler_eff, 3);
  if (in.input_HH_BioCHP_eff_el != 0 && in.input_HH_bioboiler_eff != 0)
    e.HH_BioCHP_price =
        householdChpPrice(in.input_HH_BioCHP_eff_el, in.input_HH_BioCHP_eff_th, in.input_HH_bioboiler_eff, 4);
  // Hydrogen houses use the natural-gas boiler as their alternative.
  if (in.input_HH_H2CHP_eff_el != 0 && in.input_HH_ngasboiler_eff != 0 && in.input_eff_eltCHPindv_fuel != 0) {
    // a and b are the same as for the household CHP, but the net fuel d is hydrogen bought as
    // electricity. d / eltFuel MWh per MWh of CHP electricity becomes the multiplier of the buying
    // price. The electrolyser's tax and variable cost go into the additive part.
    const double a = 1 / in.input_HH_H2CHP_eff_el;
    const double b = in.input_HH_H2CHP_eff_th / in.input_HH_H2CHP_eff_el / in.input_HH_ngasboiler_eff;
    const double d = a - b;
    e.HH_H2CHP_price_mul = d / in.input_eff_eltCHPindv_fuel;
    e.HH_H2CHP_price_add =
        d / in.input_eff_eltCHPindv_fuel * (in.Input_Tax_elt_indv + in.input_VC_electrolyser) +
        in.input_VC_chp_indv - b * in.input_HH_ngasboiler_eff * in.input_VC_boiler_indv;
  }

  // Storages: an additive part and a multiplier of the price at which they buy.
  e.V2G_price_add = in.input_VC_V2G;
  // This is the MWh bought per MWh delivered: 1 / (0.9 x 0.95) = 1.17.
  if (in.input_V2G_Eff_Charge != 0 && in.input_V2G_Eff_Inv != 0)
    e.V2G_price_mul = 1 / (in.input_V2G_Eff_Charge * in.input_V2G_Eff_Inv);
  // This is set without a guard, unlike the multiplier.
  e.HydroPump_price_add =
      in.input_VC_hydro * in.input_hydro_pump_eff * in.input_hydro_eff + in.input_VC_HydroPump;
  if (in.input_hydro_eff != 0 && in.input_hydro_pump_eff != 0)
    e.HydroPump_price_mul = 1 / (in.input_hydro_pump_eff * in.input_hydro_eff);
  if (in.input_eff_pump_el != 0 && in.input_eff_turbine_el != 0) {
    const double D = in.input_eff_pump_el * in.input_eff_turbine_el;
    e.CAES_price_mul = 1 / D;
    // Per MWh out, this adds the pump costs on the 1/D MWh pumped and the turbine cost. It also
    // prices input_CAES_fuel_ratio of natural gas (entry 3) at its price, central handling and
    // CAES tax.
    e.CAES_price_add = (in.input_VC_pump + in.input_Tax_PumpCAES) / D + in.input_VC_turbine +
                       (P[3] + Cen[3] + in.input_Tax_CAES) * in.input_CAES_fuel_ratio * 3.6;
  }
  if (in.input_eff_pump_el2 != 0 && in.input_eff_turbine_el2 != 0) {
    const double E = in.input_eff_pump_el2 * in.input_eff_turbine_el2;
    e.Store2_price_mul = 1 / E;
    e.Store2_price_add = (in.input_VC_pump + in.input_Tax_PumpCAES) / E + in.input_VC_turbine;
  }

  // Household heat pump against the household electric boiler; a COP of 1 makes them the same.
  const double cop = in.input_HH_HP_COP;
  // This is the electricity price p at which one MWh of heat costs the same both ways: (p +
  // Input_Tax_hp_indv + input_VC_hp_indv)/cop = p + Input_Tax_eh_indv + input_VC_eh_indv, solved
  // for p. A COP of 1 would make the divisor 1 - 1/cop zero.
  if (cop != 0 && cop != 1)
    e.HH_HP_price =
        ((in.Input_Tax_hp_indv + in.input_VC_hp_indv) / cop - (in.Input_Tax_eh_indv + in.input_VC_eh_indv)) /
        (1 - 1 / cop);

  // Gas-to-liquid plants: module 2 (more electricity and heat) against module 1 (more liquid fuel).
  const double deltaFuel = in.input_RSC_eff_fuel_M1 - in.input_RSC_eff_fuel_M2;
  // deltaFuel is the fuel module 2 gives up per unit of input. It is valued at entry 6's price
  // plus the CO2 of entry 2 (oil).
  const double liquidValue =
      (in.input_fuel_CO2[2] * 3.6 * in.input_CO2_price / 1000 + P[6] * 3.6) * deltaFuel;  // fuel given up
  const double deltaHeat = in.input_RSC_eff_th_M2 - in.input_RSC_eff_th_M1;
  const double deltaEl = in.input_RSC_eff_elec_M2 - in.input_RSC_eff_elec_M1;
  // This is per MWh of extra electricity from module 2. Its extra heat deltaHeat displaces
  // boiler-3 fuel and variable cost, which are credited against the variable-cost difference and
  // the fuel given up. The guard is deltaEl != 0.
  if (b3 != 0 && in.input_RSC_eff_elec_M2 != in.input_RSC_eff_elec_M1)
    e.RSCB3_price =
        (in.input_VC_RSC_M2 - in.input_VC_RSC_M1 + liquidValue -
         cost(Multiplied(Divided(mixBoiler3, b3), deltaHeat), Cen, TB) - in.input_VC_boiler_dh * deltaHeat) /
        deltaEl;
  if (e3th != 0) {
    // Against CHP 3, the extra heat displaces CHP heat, so CHP 3 loses x of electricity. Only
    // deltaEl - x is gained, and a zero gain leaves the price at 9999.
    const double x = deltaHeat * e3el / e3th;
    const double denominator = deltaEl - x;
    if (denominator != 0)
      e.RSCCHP3_price =
          (in.input_VC_RSC_M2 - in.input_VC_RSC_M1 + liquidValue -
           cost(Multiplied(Divided(mixChp3, e3th), deltaHeat), Cen, TC) - x * in.input_VC_chp_dh) /
          denominator;
  }
}

}  // namespace zv
