// Market dispatch of the district-heating units of groups 2 and 3: electric boilers, electrolysers and
// heat pumps as flexible demands; CHP plants alone and paired with the group's heat pumps or electrolysers
// as producers; the rock-bed steam storage and the gas-to-liquid plants. Every unit's heat is taken out of
// the group's remaining boiler heat and booked against its thermal storage.
#include <algorithm>

#include "dataset/ZorvaUtils.h"
#include "engine/MarketMoveProduction.h"
#include "engine/MarketPrice.h"
#include "engine/MarketSteps.h"

namespace zv {

namespace {

// Rejects a range reaching outside hours 1..kHoursPerYear before the storage updates index raw
// arrays with h-1; the reported value is first when it is below 1, else last. A first greater than
// last passes, and the loops then do nothing.
void CheckHours(int first, int last) {
  if (first < 1 || last > kHoursPerYear) [[unlikely]]
    ThrowIndexOutOfRange(first < 1 ? first : last, 1, kHoursPerYear);
}

// Thermal storage balance of group 2 for the hours first..last, each from the content of the hour before
// (hour 8784 before hour 1; that content is capped at the capacity for hour 8784).
void UpdateGroup2Storage(Model& m, int first, int last) {
  // The range check comes before any pointer is taken, because the loop below indexes the raw
  // arrays from zero with no checks of its own.
  CheckHours(first, last);
  auto& e = m.engine;
  // The input capacity is in GWh and the storage series in MWh: 2.5 GWh gives 2500 MWh.
  const double cap = m.input.input_storage_gr2_cap * 1000;  // MWh
  // Raw() gives zero-based pointers, so hour h is at index h-1. Only the storage series is
  // written; the other eight series are only read.
  const auto storage = e.hourarray_storage2_heat.Raw();
  const auto demand = e.hourarray_dh_demand_gr2.Raw();
  const auto solar = e.hourarray_solar2_heat.Raw();
  const auto fixed = e.hourarray_fixed_dh_supply_gr2.Raw();
  const auto hp = e.hourarray_hp2_heat.Raw();
  const auto elt = e.hourarray_elt2_heat.Raw();
  const auto eh = e.hourarray_eh2_heat.Raw();
  const auto chp = e.hourarray_chp2_heat.Raw();
  const auto boiler = e.hourarray_boiler2_heat.Raw();
  // Hours must go in order: each hour's content is built from the previous hour's value written in
  // this same loop. A range starting at hour 1 reads the last hour's slot as it stands from an
  // earlier call.
  for (int h = first; h <= last; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    // For hour 1 the previous slot is index kHoursPerYear-1, the last hour, so the year wraps
    // around; otherwise it is hour h-1.
    double previous = storage[h == 1 ? kHoursPerYear - 1 : i - 1];
    if (h == kHoursPerYear && previous > cap) previous = cap;
    // The result may be negative (a deficit) or above the capacity (a surplus); both are left for
    // the callers to resolve. Example: previous 100, demand 300, solar 50, hp 120, boiler 80 and
    // the rest 0 gives 50 MWh.
    storage[i] = previous - demand[i] + solar[i] + fixed[i] + hp[i] + elt[i] + eh[i] + chp[i] + boiler[i];
  }
}

// Same balance for group 3. In place of group 2's fixed supply it uses the fixed base supply, the
// gas-to-liquid (rsc) heat and the CHP minimum heat.
void UpdateGroup3Storage(Model& m, int first, int last) {
  CheckHours(first, last);
  auto& e = m.engine;
  const double cap = m.input.input_storage_gr3_cap * 1000;  // MWh
  const auto storage = e.hourarray_storage3_heat.Raw();
  const auto demand = e.hourarray_dh_demand_gr3.Raw();
  const auto solar = e.hourarray_solar3_heat.Raw();
  const auto base = e.hourarray_fixed_dh_base_gr3.Raw();
  const auto rsc = e.hourarray_rsc_heat.Raw();
  const auto hp = e.hourarray_hp3_heat.Raw();
  const auto eh = e.hourarray_eh3_heat.Raw();
  const auto elt = e.hourarray_elt3_heat.Raw();
  const auto chp = e.hourarray_chp3_heat.Raw();
  const auto boiler = e.hourarray_boiler3_heat.Raw();
  const auto minimum = e.hourarray_chp3_min_heat.Raw();
  for (int h = first; h <= last; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    double previous = storage[h == 1 ? kHoursPerYear - 1 : i - 1];
    if (h == kHoursPerYear && previous > cap) previous = cap;
    // The rsc heat is a separate term. DispatchGasToLiquid raises rsc_heat and lowers boiler3_heat
    // by the same amount, which leaves this sum unchanged.
    storage[i] = previous - demand[i] + solar[i] + base[i] + rsc[i] + hp[i] + eh[i] + elt[i] + chp[i] +
                 boiler[i] + minimum[i];
  }
}

// The members of one district-heating group (the twins of groups 2 and 3 differ only in these).
struct DhGroup {
  // These are pointers to members, so one dispatch routine serves either group: e.*g.HpEl selects
  // that group's series in the engine state.
  THourlySeries EngineSeries::*HpEl;
  THourlySeries EngineSeries::*HpHeat;
  THourlySeries EngineSeries::*EhHeat;
  THourlySeries EngineSeries::*EltEl;
  THourlySeries EngineSeries::*EltHeat;
  THourlySeries EngineSeries::*ChpEl;
  THourlySeries EngineSeries::*ChpHeat;
  THourlySeries EngineSeries::*Boiler;
  THourlySeries EngineSeries::*Storage;
  // These are pointers to input fields, read at each call, so a dispatch always uses the current
  // data set's values.
  double InputDataSet::*CapHp;  // MW electric
  double InputDataSet::*Cop;
  double InputDataSet::*CapEh;       // MW
  double InputDataSet::*CapElt;      // MW electric
  double InputDataSet::*EltTh;       // thermal efficiency
  double InputDataSet::*CapChp;      // MW electric
  double InputDataSet::*ChpEffEl;    // electric efficiency
  double InputDataSet::*ChpEffTh;    // thermal efficiency
  double InputDataSet::*StorageCap;  // GWh
  // These are pointers to the units' bid prices in the core state, dereferenced when each dispatch
  // runs.
  double CoreState::*BidEb;
  double CoreState::*BidElt;
  double CoreState::*BidHp;
  double CoreState::*BidChp;
  // Called with first == last to rebalance one hour, or with a range to rebalance every hour after
  // production was moved to an earlier hour.
  void (*UpdateStorage)(Model&, int, int);  // storage balance of the hours first..last, in order
  // Selects the group-3 rules in DispatchChp: the power-plant capacity limit, a cheaper-hour
  // search from hour 2 that stops at a full previous hour, the cap on the booked storage, and no
  // heat-pump give-way on a reduction.
  bool Group3;
  // Positions of the units' terms in the market need-term mask, computed at compile time by
  // MarketNeedTermIndex and passed to MarkLive.
  int TermHpEl;
  int TermEh;
  int TermEltEl;
  int TermChpEl;
};

// The initialisers bind by position to the field order of DhGroup. Two neighbouring fields of the
// same pointer type, such as CapElt and EltTh, would still compile if swapped.
constexpr DhGroup kGroup2{&EngineSeries::hourarray_hp2_el,
                          &EngineSeries::hourarray_hp2_heat,
                          &EngineSeries::hourarray_eh2_heat,
                          &EngineSeries::hourarray_elt2_el,
                          &EngineSeries::hourarray_elt2_heat,
                          &EngineSeries::hourarray_chp2_el,
                          &EngineSeries::hourarray_chp2_heat,
                          &EngineSeries::hourarray_boiler2_heat,
                          &EngineSeries::hourarray_storage2_heat,
                          &InputDataSet::input_cap_hp2_el,
                          &InputDataSet::input_eff_hp2_cop,
                          &InputDataSet::input_eh2,
                          &InputDataSet::input_cap_elt2_el,
                          &InputDataSet::input_eff_elt2_th,
                          &InputDataSet::input_cap_chp2_el,
                          &InputDataSet::input_eff_chp2_el,
                          &InputDataSet::input_eff_chp2_th,
                          &InputDataSet::input_storage_gr2_cap,
                          &CoreState::B2EP2_price,
                          &CoreState::B2ELT2_price,
                          &CoreState::B2HP2_price,
                          &CoreState::CHP2B2_price,
                          &UpdateGroup2Storage,
                          false,
                          MarketNeedTermIndex(&EngineSeries::hourarray_hp2_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_eh2_heat),
                          MarketNeedTermIndex(&EngineSeries::hourarray_elt2_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_chp2_el)};

// Group 3's twin: its own series, inputs and bids, UpdateGroup3Storage, and Group3 set to true.
constexpr DhGroup kGroup3{&EngineSeries::hourarray_hp3_el,
                          &EngineSeries::hourarray_hp3_heat,
                          &EngineSeries::hourarray_eh3_heat,
                          &EngineSeries::hourarray_elt3_el,
                          &EngineSeries::hourarray_elt3_heat,
                          &EngineSeries::hourarray_chp3_el,
                          &EngineSeries::hourarray_chp3_heat,
                          &EngineSeries::hourarray_boiler3_heat,
                          &EngineSeries::hourarray_storage3_heat,
                          &InputDataSet::input_cap_hp3_el,
                          &InputDataSet::input_eff_hp3_cop,
                          &InputDataSet::input_eh3,
                          &InputDataSet::input_cap_elt3_el,
                          &InputDataSet::input_eff_elt3_th,
                          &InputDataSet::input_cap_chp3_el,
                          &InputDataSet::input_eff_chp3_el,
                          &InputDataSet::input_eff_chp3_th,
                          &InputDataSet::input_storage_gr3_cap,
                          &CoreState::B3EP3_price,
                          &CoreState::B3ELT3_price,
                          &CoreState::B3HP3_price,
                          &CoreState::CHP3B3_price,
                          &UpdateGroup3Storage,
                          true,
                          MarketNeedTermIndex(&EngineSeries::hourarray_hp3_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_eh3_heat),
                          MarketNeedTermIndex(&EngineSeries::hourarray_elt3_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_chp3_el)};

// The term number is a bit position: term 3 tests mask value 8. The call is skipped when tracking
// is inactive or the bit is already set.
void MarkLive(Model& m, int term) {
  if (m.engine.NeedTerms.Active && (m.engine.NeedTerms.Live >> term & 1u) == 0)
    MarkMarketNeedTermLive(m, term);
}

// Electric boilers and heat pumps: in the third pass, a unit bidding below the previous pass's in-market
// price takes the transmission room left above the need without the power plants; otherwise it also
// takes the hour's critical excess.
double ApplyFinalPassAndExcessRule(const Model& m, int h, double bid, double amount) {
  const auto& e = m.engine;
  // On the final pass, a bid below the previous pass's in-market price replaces the consumer
  // amount entirely with the room below. The excess rule is then not applied.
  if (e.MarketFinalPass && bid < e.hourarray_inmarket_price_prev[h]) {
    // Room = maximum import/export minus the import need and both power-plant outputs. Example:
    // 1000 - (400 + 300 + 200) = 100 MW. A negative room gives 0.
    const double room =
        m.input.input_max_imp_exp - (e.MarketImportNeed + e.hourarray_pp_el[h] + e.hourarray_pp2_el[h]);
    return room > 0 ? room : 0;
  }
  // Otherwise the hour's critical excess is added on top of the market amount. The caller then
  // limits the sum to the unit's capacity.
  if (e.hourarray_KEOL[h] > 0) return amount + e.hourarray_KEOL[h];
  return amount;
}

// The high bound is applied last, so if low exceeds high the result is high.
double LimitTo(double value, double low, double high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

// The boiler's electricity becomes heat one for one, so the same value is booked as its heat and
// taken out of the group's boiler heat.
void DispatchElectricBoiler(Model& m, const DhGroup& g, int h) {
  auto& e = m.engine;
  MarkLive(m, g.TermEh);
  const double bid = e.*g.BidEb;
  const double cap = m.input.*g.CapEh;
  auto& boiler = e.*g.Boiler;
  // CalcHourPrice sets the hour's market values, which the amount and the rule read after it; it
  // must run first.
  CalcHourPrice(m, h);
  double el = ConsumerAmount(m, h, bid, cap);
  // Example: capacity 50, market amount 30, critical excess 40 gives 70, limited to 50. With 20 MW
  // of boiler heat left, the result is 20.
  el = ApplyFinalPassAndExcessRule(m, h, bid, el);
  el = LimitTo(el, 0, cap);
  // The boiler only replaces heat the other boilers would give: with 0 boiler heat left it runs at
  // 0, whatever the price.
  if (el > boiler[h]) el = boiler[h];
  (e.*g.EhHeat)[h] = el;
  boiler[h] -= el;
}

// Unlike boilers and heat pumps, the electrolyser gets no final-pass or excess rule.
void DispatchElectrolyser(Model& m, const DhGroup& g, int h) {
  auto& e = m.engine;
  MarkLive(m, g.TermEltEl);
  const double cap = m.input.*g.CapElt;
  const double th = m.input.*g.EltTh;
  auto& boiler = e.*g.Boiler;
  CalcHourPrice(m, h);
  double el = LimitTo(ConsumerAmount(m, h, e.*g.BidElt, cap), 0, cap);
  double heat = 0;
  // With a thermal efficiency of 0 the electrolyser runs at its market amount, gives no heat and
  // leaves the boiler heat as it is.
  if (th != 0) {
    // With heat recovery it runs only as far as its heat replaces boiler heat.
    heat = el * th;
    if (heat > boiler[h]) heat = boiler[h];
    // A negative boiler heat would give negative heat; flooring it at 0 also cuts the electricity
    // to 0 below.
    if (heat < 0) heat = 0;
    // Example: electricity 40 and efficiency 0.25 give 10 heat. With 6 of boiler heat, heat
    // becomes 6 and electricity is cut to 24.
    if (heat / th < el) el = heat / th;
  }
  (e.*g.EltEl)[h] = el;
  (e.*g.EltHeat)[h] = heat;
  boiler[h] -= heat;
}

// Dispatched over the whole year in one call: a storage surplus can move pump production into an
// earlier hour already dispatched in this loop.
void DispatchHeatPump(Model& m, const DhGroup& g) {
  auto& e = m.engine;
  const auto& in = m.input;
  MarkLive(m, g.TermHpEl);
  const double bid = e.*g.BidHp;
  const double cap = in.*g.CapHp;
  const double cop = in.*g.Cop;
  const bool hasStorage = in.*g.StorageCap != 0;
  const double storageCap = in.*g.StorageCap * 1000;  // MWh
  auto& hpEl = e.*g.HpEl;
  auto& hpHeat = e.*g.HpHeat;
  auto& boiler = e.*g.Boiler;
  auto& storage = e.*g.Storage;
  auto& price = e.hourarray_system_price;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    const double priceNow = e.MarketHourPrice;
    // Each hour's price is stored so that FindHourToMoveProductionFrom can compare earlier hours'
    // prices with this hour's.
    price[h] = priceNow;
    double el = ConsumerAmount(m, h, bid, cap);
    el = LimitTo(ApplyFinalPassAndExcessRule(m, h, bid, el), 0, cap);
    hpEl[h] = el;
    // With a COP of 0 the electricity stays recorded with no heat, the boiler heat is untouched,
    // and the divisions by the COP below are skipped.
    if (cop == 0) {
      hpHeat[h] = 0;
      continue;
    }
    double heat = el * cop;
    hpHeat[h] = heat;
    const double b = boiler[h];
    // Heat that fits under the boiler heat replaces it directly; the storage is not rebalanced in
    // this branch.
    if (heat <= b) {
      boiler[h] = b - heat;
    } else if (!hasStorage) {
      heat = b > 0 ? b : 0;
      hpHeat[h] = heat;
      boiler[h] = 0;
      storage[h] = 0;
    } else {
      // The boilers are zeroed first, so the balance shows what the pump heat alone leaves in the
      // store.
      boiler[h] = 0;
      g.UpdateStorage(m, h, h);
      // Deficit example: a content of -30 MWh sets the boiler heat to 30, and the rebalance brings
      // the content to 0.
      if (storage[h] < 0) {
        boiler[h] = -storage[h];  // the boilers cover the deficit
        g.UpdateStorage(m, h, h);
      } else if (storage[h] > storageCap) {
        // The surplus does not fit: move the pumps' production here from a dearer earlier hour.
        // Each hour of the walk is recomputed: hours whose heat fitted under the boilers' were not
        // booked in the store by this step and may still hold an earlier pass's content.
        const int from = FindHourToMoveProductionFrom(h, 1, heat, hpHeat.Raw(), price.Raw(), priceNow,
                                                      MoveFrom::DearerHour, [&](int k) {
                                                        g.UpdateStorage(m, k, k);
                                                        return storage[k] < heat;
                                                      });
        // The earlier hour loses this hour's heat, and its electricity follows through the COP.
        // Every hour from there to h is then rebalanced in order, because each depends on the one
        // before.
        if (from != 0) {
          hpHeat[from] -= heat;
          hpEl[from] = hpHeat[from] / cop;
          g.UpdateStorage(m, from, h);
        } else {
          // No hour to move from: the heat is cut by the surplus so the content ends at capacity.
          // Example: content 2600, capacity 2500, heat 300 gives heat 200.
          heat -= storage[h] - storageCap;
          hpHeat[h] = heat;
          g.UpdateStorage(m, h, h);
        }
      }
    }
    // Whatever branch ran, the heat is floored at 0. The electricity is lowered to heat/COP when
    // the heat was cut; it is never raised here.
    if (heat < 0) heat = 0;
    hpHeat[h] = heat;
    if (heat / cop < el) hpEl[h] = heat / cop;
  }
}

// The heat pump of the group gives way to CHP heat that does not fit into the storage.
void HeatPumpGivesWay(Model& m, const DhGroup& g, int h, double heat) {
  auto& e = m.engine;
  const double cop = m.input.*g.Cop;
  double hp = (e.*g.HpHeat)[h] - heat;
  if (hp < 0) hp = 0;
  (e.*g.HpHeat)[h] = hp;
  if (cop != 0) (e.*g.HpEl)[h] = hp / cop;
}

// Dispatched over the whole year in one call, like the heat pump, because an overflow can move
// production into earlier hours.
void DispatchChp(Model& m, const DhGroup& g) {
  auto& e = m.engine;
  const auto& in = m.input;
  MarkLive(m, g.TermChpEl);
  const double bid = e.*g.BidChp;
  const double cap = in.*g.CapChp;
  const double effEl = in.*g.ChpEffEl;
  const double effTh = in.*g.ChpEffTh;
  const bool hasStorage = in.*g.StorageCap != 0;
  const double storageCap = in.*g.StorageCap * 1000;  // MWh
  auto& chpEl = e.*g.ChpEl;
  auto& chpHeat = e.*g.ChpHeat;
  auto& boiler = e.*g.Boiler;
  auto& storage = e.*g.Storage;
  auto& price = e.hourarray_system_price;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    // Read before anything changes, since every limit below applies to existing + d, the hour's
    // total.
    const double existing = chpEl[h];  // left by a paired step of this pass, else 0
    CalcHourPrice(m, h);
    const double need = e.MarketImportNeed;
    const double priceNow = e.MarketHourPrice;
    price[h] = priceNow;
    double d = ProducerAmount(m, h, bid, cap);
    // Example: capacity 100, existing 30, market amount 90 gives d = 70.
    if (existing + d > cap) d = cap - existing;
    if (g.Group3) {
      // The group-3 plants are part of the power-plant capacity.
      const double room = in.input_cap_pp_el - e.hourarray_pp_el[h] - e.hourarray_chp3_min_el[h];
      if (existing + d > room) d = room - existing;
    }
    bool exportLimitBinds = false;
    // The net output over the import need must stay within the export capacity. A binding limit is
    // remembered so the in-market price can be set to the bid at the end.
    if (existing + d - need > e.MarketExportCapacity) {
      d = e.MarketExportCapacity + need - existing;
      exportLimitBinds = true;
    }
    // The change d can lower the total to 0 but not below.
    if (existing + d < 0) d = -existing;
    // Without both efficiencies the heat is 0 and the electric change is not booked: the CHP
    // electricity keeps its existing value.
    if (effTh == 0 || effEl == 0) {
      chpHeat[h] = 0;
      if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
      continue;
    }
    // Heat follows electricity in the ratio effTh/effEl. Example: effEl 0.4, effTh 0.5 and 40 MW
    // of electricity give 50 MW of heat.
    const double heatNow = existing * effTh / effEl;
    chpHeat[h] = heatNow;
    double dq = d * effTh / effEl;
    if (heatNow + dq < 0) dq = -heatNow;
    double b = boiler[h];
    // Without storage, the added heat is capped by the boiler heat, and the boiler heat is lowered
    // by it.
    if (!hasStorage) {
      if (heatNow + dq > b) dq = b - heatNow;
      b -= dq;
    } else {
      // With the boilers zeroed, the balance shows whether the current heat alone overfills the
      // store; if it does, the heat pump gives way by the excess.
      boiler[h] = 0;
      g.UpdateStorage(m, h, h);
      if (storage[h] > storageCap) {
        HeatPumpGivesWay(m, g, h, storage[h] - storageCap);
        g.UpdateStorage(m, h, h);
      }
      boiler[h] = b;
      // The change would exceed the boiler heat: the boilers drop to 0 and the store absorbs or
      // supplies the rest.
      if (heatNow + dq > b) {
        b = 0;
        boiler[h] = 0;
        g.UpdateStorage(m, h, h);
        // Reducing: the boilers cover what the storage cannot give.
        if (-dq > storage[h]) b = -dq - storage[h];
        if (storage[h] + dq > storageCap) {
          // Overflow: move CHP production here from a cheaper earlier hour.
          int from = 0;
          if (!g.Group3) {
            // Group 2 searches back from hour h. Group 3 starts at offset 2, skips hour 1, and
            // stops at an hour whose previous content equals the capacity exactly.
            from = FindHourToMoveProductionFrom(h, 1, dq, chpHeat.Raw(), price.Raw(), priceNow,
                                                MoveFrom::CheaperHour, [&](int k) {
                                                  g.UpdateStorage(m, k, k);
                                                  return storage[k] < dq;
                                                });
          } else if (h > 1) {
            from = FindHourToMoveProductionFrom(h, 2, dq, chpHeat.Raw(), price.Raw(), priceNow,
                                                MoveFrom::CheaperHour, [&](int k) {
                                                  if (storage[k - 1] == storageCap) return true;
                                                  g.UpdateStorage(m, k, k);
                                                  return storage[k] < dq;
                                                });
          }
          // The cheaper hour loses dq heat, its electricity is re-derived, and the hours from
          // there to h are rebalanced in order.
          if (from != 0) {
            chpHeat[from] -= dq;
            chpEl[from] = chpHeat[from] * effEl / effTh;
            g.UpdateStorage(m, from, h);
          } else {
            // No hour was found: dq is cut so the content reaches the capacity exactly.
            dq = storageCap - storage[h];
          }
        }
        // Group 2 only: a reduction below zero total heat is passed to the heat pump as give-way,
        // and the CHP heat stops at 0.
        if (!g.Group3 && heatNow + dq < 0) {
          HeatPumpGivesWay(m, g, h, -(heatNow + dq));
          dq = -heatNow;
        }
      } else {
        // The change fits under the boiler heat: the boilers take what is left, and the balance
        // decides how much of it the store's content covers.
        b -= dq;
        boiler[h] = b;
        g.UpdateStorage(m, h, h);
        // The storage gives its content to the boilers' part.
        if (storage[h] + dq > b) {
          b = 0;
        } else {
          b -= storage[h] + dq;
        }
      }
    }
    // Final booking: the electricity is re-derived from the settled heat change, and the heat from
    // the total electricity, so the two stay in the fixed ratio.
    boiler[h] = b;
    d = dq * effEl / effTh;
    chpEl[h] = existing + d;
    chpHeat[h] = effTh * chpEl[h] / effEl;
    g.UpdateStorage(m, h, h);
    // Group 3's booked content is capped at the capacity; group 2's is left as the balance gives
    // it.
    if (g.Group3 && storage[h] > storageCap) storage[h] = storageCap;
    // A binding export limit with output running makes the bid the hour's in-market price.
    if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
  }
}

// CHP paired with the group's heat pump or electrolyser: added CHP heat displaces the partner's heat one
// for one, so the partner consumes less electricity; a price below the bid lowers the CHP (where
// allowed) and the partner takes over its heat up to the partner's heat capacity.
struct ChpPartner {
  // The partner's fields: its heat and electricity series, its COP or thermal efficiency, its
  // electric capacity, its need term, the pair's bid, and whether the CHP may be lowered.
  const DhGroup* Group;
  THourlySeries EngineSeries::*Heat;
  THourlySeries EngineSeries::*El;
  double InputDataSet::*Conversion;  // COP or thermal efficiency
  double InputDataSet::*CapEl;       // MW electric
  int TermEl;
  double CoreState::*Bid;
  bool MayLower;
};

void DispatchChpWithPartner(Model& m, const ChpPartner& p, int h) {
  auto& e = m.engine;
  const auto& in = m.input;
  const DhGroup& g = *p.Group;
  MarkLive(m, g.TermChpEl);
  MarkLive(m, p.TermEl);
  const double bid = e.*p.Bid;
  const double cap = in.*g.CapChp;
  const double effEl = in.*g.ChpEffEl;
  const double effTh = in.*g.ChpEffTh;
  const double conversion = in.*p.Conversion;
  const double partnerCap = in.*p.CapEl * conversion;  // MW heat
  auto& chpEl = e.*g.ChpEl;
  auto& chpHeat = e.*g.ChpHeat;
  auto& partnerHeat = e.*p.Heat;
  // Single hour: the existing CHP output and the partner heat are read before the limits, which
  // work on their totals.
  const double existing = chpEl[h];
  double partner = partnerHeat[h];
  CalcHourPrice(m, h);
  const double need = e.MarketImportNeed;
  double d = ProducerAmount(m, h, bid, cap);
  if (existing + d > cap) d = cap - existing;
  bool exportLimitBinds = false;
  if (existing + d - need > e.MarketExportCapacity) {
    d = e.MarketExportCapacity + need - existing;
    exportLimitBinds = true;
  }
  if (existing + d < 0) d = -existing;
  // A pair that may not lower never reduces the CHP, even when the price is below the bid.
  if (!p.MayLower && d < 0) d = 0;
  // Without a usable efficiency or conversion, nothing is booked apart from the in-market price
  // when the export limit binds.
  if (effTh == 0 || effEl == 0 || conversion == 0) {
    if (exportLimitBinds && existing > 0) e.hourarray_inmarket_price[h] = bid;
    return;
  }
  chpHeat[h] = effTh * existing / effEl;
  double dq = effTh * d / effEl;
  // On a reduction the partner takes over the heat only up to its heat capacity. Example: partner
  // 20, capacity 50, dq -40 gives 60 > 50, so dq becomes -30.
  if (partner - dq > partnerCap) dq = partner - partnerCap;
  // Added CHP heat can displace no more than the partner produces: with partner 20 and dq 35, dq
  // becomes 20.
  if (partner - dq < 0) dq = partner;
  d = dq * effEl / effTh;
  // Repeats the no-lowering rule after the partner limits changed d, and derives dq again from the
  // floored d.
  if (!p.MayLower) {
    if (d < -existing) d = -existing;
    if (d < 0) d = 0;
    dq = d * effTh / effEl;
  }
  partner -= dq;
  if (!p.MayLower && partner < 0) partner = 0;
  partnerHeat[h] = partner;
  (e.*p.El)[h] = partner / conversion;
  chpEl[h] = existing + d;
  chpHeat[h] = effTh * (existing + d) / effEl;
  if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
}

// The only pair whose CHP may not be lowered.
constexpr ChpPartner kChp2WithHp2{&kGroup2,
                                  &EngineSeries::hourarray_hp2_heat,
                                  &EngineSeries::hourarray_hp2_el,
                                  &InputDataSet::input_eff_hp2_cop,
                                  &InputDataSet::input_cap_hp2_el,
                                  MarketNeedTermIndex(&EngineSeries::hourarray_hp2_el),
                                  &CoreState::CHP2HP2_price,
                                  false};

constexpr ChpPartner kChp3WithHp3{&kGroup3,
                                  &EngineSeries::hourarray_hp3_heat,
                                  &EngineSeries::hourarray_hp3_el,
                                  &InputDataSet::input_eff_hp3_cop,
                                  &InputDataSet::input_cap_hp3_el,
                                  MarketNeedTermIndex(&EngineSeries::hourarray_hp3_el),
                                  &CoreState::CHP3HP3_price,
                                  true};

constexpr ChpPartner kChp2WithElectrolyser2{&kGroup2,
                                            &EngineSeries::hourarray_elt2_heat,
                                            &EngineSeries::hourarray_elt2_el,
                                            &InputDataSet::input_eff_elt2_th,
                                            &InputDataSet::input_cap_elt2_el,
                                            MarketNeedTermIndex(&EngineSeries::hourarray_elt2_el),
                                            &CoreState::CHP2ELT2_price,
                                            true};

constexpr ChpPartner kChp3WithElectrolyser3{&kGroup3,
                                            &EngineSeries::hourarray_elt3_heat,
                                            &EngineSeries::hourarray_elt3_el,
                                            &InputDataSet::input_eff_elt3_th,
                                            &InputDataSet::input_cap_elt3_el,
                                            MarketNeedTermIndex(&EngineSeries::hourarray_elt3_el),
                                            &CoreState::CHP3ELT3_price,
                                            true};

}  // namespace

// Public one-hour entry points for the storage balance of each group.
void UpdateHeatStorageGr2(Model& m, int hour) {
  UpdateGroup2Storage(m, hour, hour);
}
void UpdateHeatStorageGr3(Model& m, int hour) {
  UpdateGroup3Storage(m, hour, hour);
}

// Public entry points binding each dispatch routine to its group's member table.
void DispatchElectricBoilerGr2(Model& m, int hour) {
  DispatchElectricBoiler(m, kGroup2, hour);
}
void DispatchElectricBoilerGr3(Model& m, int hour) {
  DispatchElectricBoiler(m, kGroup3, hour);
}
void DispatchElectrolyserGr2(Model& m, int hour) {
  DispatchElectrolyser(m, kGroup2, hour);
}
void DispatchElectrolyserGr3(Model& m, int hour) {
  DispatchElectrolyser(m, kGroup3, hour);
}
void DispatchHeatPumpGr2(Model& m) {
  DispatchHeatPump(m, kGroup2);
}
void DispatchHeatPumpGr3(Model& m) {
  DispatchHeatPump(m, kGroup3);
}
void DispatchChpGr2(Model& m) {
  DispatchChp(m, kGroup2);
}
void DispatchChpGr3(Model& m) {
  DispatchChp(m, kGroup3);
}

// Each CHP pair dispatches one hour per call with its partner table.
void DispatchChp2WithHp2(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp2WithHp2, hour);
}

void DispatchChp3WithHp3(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp3WithHp3, hour);
}

void DispatchChp2WithElectrolyser2(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp2WithElectrolyser2, hour);
}

void DispatchChp3WithElectrolyser3(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp3WithElectrolyser3, hour);
}

// Without a store capacity no dispatch runs, but the monthly statistics below are still computed.
void DispatchRockbedStorage(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  if (in.input_rock_store_cap != 0) {
    MarkNeedTermLive<&EngineSeries::hourarray_rock_in_el>(m);
    const double size = in.input_rock_store_cap * 1000;  // MWh
    const double steamCap = in.input_cap_rock_steam;     // MW
    const double chargeCap = in.input_cap_rock_el;       // MW
    const double outEff = in.input_rock_steam_output_eff;
    // The store starts half full. Content is not reset between sweeps, so the second sweep starts
    // from the first's end of year, and its values overwrite the series.
    double content = 0.5 * size;
    for (int sweep = 1; sweep <= 2; ++sweep) {
      for (int h = 1; h <= kHoursPerYear; ++h) {
        double toPp = 0;  // steam replacing power-plant fuel
        // Steam needed = power-plant fuel (output / efficiency), divided by the output efficiency,
        // times the store's share.
        if (in.input_eff_pp_el != 0 && outEff != 0)
          toPp = e.hourarray_pp_el[h] / in.input_eff_pp_el / outEff * in.share_rock_store;
        if (toPp > content) toPp = content;
        if (toPp > steamCap) toPp = steamCap;
        content -= toPp;
        double toChp = 0;  // steam replacing group-3 CHP fuel
        if (in.input_eff_chp3_el != 0 && outEff != 0)
          toChp = e.hourarray_chp3_el[h] / in.input_eff_chp3_el / outEff * in.share_rock_store;
        if (toChp > content) toChp = content;
        // Both discharges share the steam capacity, with the power plants served first.
        if (toChp > steamCap - toPp) toChp = steamCap - toPp;
        content -= toChp;
        // Priced before this sweep's charge is written: the second sweep sees the first sweep's charge.
        CalcHourPrice(m, h);
        double charge = LimitTo(ConsumerAmount(m, h, e.SteamStorage_price_add, chargeCap), 0, chargeCap);
        // The charge is limited by the free room after this hour's discharges.
        if (charge > size - content) charge = size - content;
        content += charge;
        e.hourarray_rock_out_steam1[h] = toPp;
        e.hourarray_rock_out_steam2[h] = toChp;
        e.hourarray_rock_in_el[h] = charge;
        e.hourarray_rock_storage[h] = content;
        // The loss is a percentage of the content after charging: 1000 MWh at 0.5 loses 5 MWh.
        const double loss = content * in.input_rock_store_loss / 100;
        content -= loss;
        e.hourarray_rock_loss[h] = loss;
      }
    }
  }
  CalcMonthlyStatistics(e.hourarray_rock_in_el, e.stat_rock_in_el);
  CalcMonthlyStatistics(e.hourarray_rock_out_steam1, e.stat_rock_out_steam1);
  CalcMonthlyStatistics(e.hourarray_rock_out_steam2, e.stat_rock_out_steam2);
  CalcMonthlyStatistics(e.hourarray_rock_storage, e.stat_rock_storage);
  CalcMonthlyStatistics(e.hourarray_rock_loss, e.stat_rock_loss);
}

void DispatchGasToLiquid(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  // The plants run at their average fuel input and may move from module-1 to module-2 operation.
  const double input = m.derived.Sum_RSC / kHoursPerYear * 1000000;  // MW of fuel input
  // These are the changes from module-1 to module-2 operation at the same fuel input. A zero
  // electric change dispatches nothing.
  const double dEl = (in.input_RSC_eff_elec_M2 - in.input_RSC_eff_elec_M1) * input;
  const double dTh = (in.input_RSC_eff_th_M2 - in.input_RSC_eff_th_M1) * input;
  const double dFuel = (in.input_RSC_eff_fuel_M2 - in.input_RSC_eff_fuel_M1) * input;
  if (dEl != 0) {
    MarkNeedTermLive<&EngineSeries::hourarray_cshp_el_fixed>(m);
    MarkNeedTermLive<&EngineSeries::hourarray_cshp_el>(m);
    const double bid = e.RSCB3_price;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      CalcHourPrice(m, h);
      e.hourarray_system_price[h] = e.MarketHourPrice;
      const double need = e.MarketImportNeed;
      double x = ProducerAmount(m, h, bid, dEl);
      if (x > dEl) x = dEl;
      bool exportLimitBinds = false;
      // The export limit is checked on the total fixed electricity as it stands before this hour
      // is rebuilt.
      if (x + e.hourarray_cshp_el_fixed[h] - need > e.MarketExportCapacity) {
        x = e.MarketExportCapacity + need - e.hourarray_cshp_el_fixed[h];
        exportLimitBinds = true;
      }
      if (x < 0) x = 0;
      // The heat is proportional to the added electricity and capped by group 3's boiler heat.
      // Electricity and fuel are then re-derived from the capped heat.
      double heat = x * dTh / dEl;
      if (heat > e.hourarray_boiler3_heat[h]) heat = e.hourarray_boiler3_heat[h];
      double fuel = 0;
      if (dTh != 0) {
        x = heat / dTh * dEl;
        fuel = heat / dTh * dFuel;
      }
      // The fixed electricity is rebuilt from the saved base, so a repeat call replaces x instead
      // of adding to it. The rsc heat and fuel are added to.
      e.hourarray_cshp_el_fixed[h] = e.hourarray_cshp_el_fixed_saved[h] + x;
      e.hourarray_rsc_heat[h] += heat;
      e.hourarray_rsc_fuel[h] += fuel;
      e.hourarray_boiler3_heat[h] -= heat;
      e.hourarray_cshp_el[h] = e.hourarray_cshp_el_var[h] + e.hourarray_cshp_el_fixed[h];
      // The group-3 and total fixed district-heating supplies are re-derived from the updated rsc
      // heat.
      e.hourarray_fixed_dh_supply_gr3[h] = e.hourarray_fixed_dh_base_gr3[h] + e.hourarray_rsc_heat[h];
      e.hourarray_fixed_dh_supply[h] = e.hourarray_cshp_heat_gr1[h] + e.hourarray_fixed_dh_supply_gr2[h] +
                                       e.hourarray_fixed_dh_supply_gr3[h];
      if (exportLimitBinds && x > 0) e.hourarray_inmarket_price[h] = bid;
    }
  }
  // Computed whether or not any hour was dispatched.
  CalcMonthlyStatistics(e.hourarray_cshp_el, e.stat_cshp_el);
}

}  // namespace zv
