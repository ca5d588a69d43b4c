// The transmission line in the market: flexible demands never buy beyond what the line brings. They bid
// before the producers, against a price that knows nothing of the line (unless the transmission option is
// 2) and of what the power plants will make; once the producers and the stores have had their turn, an
// hour that imports beyond the line with a flexible demand running takes that demand back (the vehicles'
// charge and the store pumps first, then the bid table's units from the cheapest bid) until the import
// fits the line or nothing flexible runs. The heat a unit gave goes to its group's boilers, but for what
// the group made beyond its need, so every heat store keeps its content; a store that gives to the grid
// (batteries, electricity stores, the hydro reservoir) keeps only what its own later use needs and gives
// the grid as much less after, the household heat store gives up only what it holds in every later hour,
// and the rock bed runs its year again with its lower charge.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <utility>

#include "dataset/ZorvaUtils.h"
#include "engine/core/LineTolerance.h"
#include "engine/core/StoreMargin.h"
#include "engine/market/MarketBidOrder.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"
#include "engine/technical/VehicleChargeCut.h"

namespace zv {

namespace {

class LineGuard {
 public:
  explicit LineGuard(Model& m)
      : m_(m),
        in_(m.input),
        e_(m.engine),
        vehicles_(VehicleChargeCut(m, {}, [this](int t, double) { MakeWhatTheLineCannotBring(t); })) {
    // The electricity stores' turbines and the hydro plant give to the grid what the pumps put away. A
    // later sale falls whatever the line of its hour: a charge bought beside an import beyond the line is
    // no electricity the line brings, and the sale it would have made the grid makes without it.
    const auto perMw = [](double efficiency) { return efficiency > 0 ? 1 / efficiency : 0.0; };  // MWh/MW
    const GridTakesOver takeOver = [this](int t, double) { MakeWhatTheLineCannotBring(t); };
    stores_[0].GivesToTheGrid(e_.hourarray_turbine_el, perMw(in_.input_eff_turbine_el), {}, takeOver);
    stores_[1].GivesToTheGrid(e_.hourarray_turbine2_el, perMw(in_.input_eff_turbine_el2), {}, takeOver);
    stores_[2].GivesToTheGrid(e_.hourarray_hydro_el, perMw(in_.input_hydro_eff), {}, takeOver);
  }

  bool Run() {
    const double line = e_.MarketImportCapacity;
    const auto order = CheapestFirst();
    bool anyCut = false;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      CalcHourPrice(m_, h);
      double over = e_.MarketImportNeed - line;
      if (!(over > kLineTolerance)) continue;
      // The vehicles' batteries charge at the smart-charge threshold, the lowest bid of them all: they
      // give way first and keep only what their later driving needs; what they no longer hold they give
      // the grid less in the hours after.
      over -= vehicles_.Cut(h, over);
      // The electricity stores and the hydro pump bid against the hour's need at their turn; where the
      // line fills after it, they give up pumping, and their turbines give the grid as much less after it
      // (what later hours cannot take from elsewhere within the line, their content holds less).
      for (StoreChargeCut& store : stores_)
        if (over > kLineTolerance) over -= store.Cut(h, over);
      const double* marginal = nullptr;
      for (std::size_t k : order) {
        if (!(over > kLineTolerance)) break;
        const double cut = Cut(k, h, over);
        if (cut > 0) {
          over -= cut;
          marginal = &(e_.*kFlexibleDemandBids[k].Price);
        }
      }
      // The hour's price at the line is the bid of the demand that had to stop there, as a producer's
      // at the export limit: the import the hour still takes is what that bid pays for (at least 0, as
      // every final in-market price).
      if (marginal != nullptr) {
        e_.hourarray_inmarket_price[h] = std::max(*marginal, 0.0);
        anyCut = true;
      }
    }
    if (anyCut || vehicles_.Any() || PumpsCut()) FinishStores();
    return anyCut || vehicles_.Any() || PumpsCut();
  }

 private:
  // The table rows in rising order of their bids (the table order between equal bids).
  std::array<std::size_t, kFlexibleDemandBids.size()> CheapestFirst() const {
    std::array<std::size_t, kFlexibleDemandBids.size()> order{};
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      return e_.*kFlexibleDemandBids[a].Price < e_.*kFlexibleDemandBids[b].Price;
    });
    return order;
  }

  // Takes back up to `over` MW of the unit of row k in hour h; returns what it took.
  double Cut(std::size_t k, int h, double over) {
    const auto price = kFlexibleDemandBids[k].Price;
    if (price == &CoreState::HH_HP_price) return CutHouseholdHeatPumps(h, over);
    if (price == &CoreState::SteamStorage_price_add) return CutRockBed(h, over);
    if (price == &CoreState::B2EP2_price)
      return CutHeatUnit(e_.hourarray_eh2_heat, e_.hourarray_eh2_heat, 1, 2, h, over);
    if (price == &CoreState::B3EP3_price)
      return CutHeatUnit(e_.hourarray_eh3_heat, e_.hourarray_eh3_heat, 1, 3, h, over);
    if (price == &CoreState::B2HP2_price)
      return CutHeatUnit(e_.hourarray_hp2_el, e_.hourarray_hp2_heat, in_.input_eff_hp2_cop, 2, h, over);
    if (price == &CoreState::B3HP3_price)
      return CutHeatUnit(e_.hourarray_hp3_el, e_.hourarray_hp3_heat, in_.input_eff_hp3_cop, 3, h, over);
    if (price == &CoreState::B2ELT2_price)
      return CutHeatUnit(e_.hourarray_elt2_el, e_.hourarray_elt2_heat, in_.input_eff_elt2_th, 2, h, over);
    if (price == &CoreState::B3ELT3_price)
      return CutHeatUnit(e_.hourarray_elt3_el, e_.hourarray_elt3_heat, in_.input_eff_elt3_th, 3, h, over);
    return 0;
  }

  // A unit of district-heating group 2 or 3 with electricity `el` and heat `heat` = el x `factor` (COP,
  // thermal efficiency; 1 for an electric boiler, whose heat series is its electricity; an electrolyser's
  // heat may be less where the group took less). The group's boilers make the heat it gives up, but for
  // what the group made beyond its demand and its store's room in the hour: that heat was not needed.
  double CutHeatUnit(THourlySeries& el, THourlySeries& heat, double factor, int group, int h, double over) {
    const double cut = std::min(over, el[h]);
    if (!(cut > 0)) return 0;
    // The group's surplus of the hour, taken once: the heat given up comes out of it first.
    double& surplus = surplusLeft_[static_cast<std::size_t>(group - 2)];
    if (surplusHour_[static_cast<std::size_t>(group - 2)] != h) {
      surplus = MarketGroupHeatSurplus(m_, group, h);
      surplusHour_[static_cast<std::size_t>(group - 2)] = h;
    }
    const double heatCut = std::min(cut * factor, heat[h]);
    if (&el != &heat) el[h] -= cut;
    if (heatCut > 0) {
      heat[h] -= heatCut;
      const double fromSurplus = std::min(heatCut, surplus);
      surplus -= fromSurplus;
      auto& boiler = group == 2 ? e_.hourarray_boiler2_heat : e_.hourarray_boiler3_heat;
      boiler[h] += heatCut - fromSurplus;
    }
    return cut;
  }

  // The rock bed gives up its whole charge where the line asks: the steam it would have given later
  // from it replaces less fuel (FinishStores).
  double CutRockBed(int h, double over) {
    double& charge = e_.hourarray_rock_in_el[h];
    const double cut = std::min(over, charge);
    if (!(cut > 0)) return 0;
    charge -= cut;
    rockCut_ = true;
    if (h == 1) rockCutOfHour1_ = cut;
    return cut;
  }

  // The household heat pumps give up only what they put into their store beyond the houses' need, as
  // far as the store holds it in every later hour; a store with limits on its hourly change ("Active")
  // keeps its operation.
  double CutHouseholdHeatPumps(int h, double over) {
    const double cop = in_.input_HH_HP_COP;
    if (cop <= 0 || in_.Input_Button_IndvHPStorage == "Active" || e_.HouseholdHpStorageCap <= 0) return 0;
    const double heatCut = households_.Cut(h, over * cop);
    if (!(heatCut > 0)) return 0;
    e_.hourarray_hh_hp_el[h] = e_.hourarray_hh_hp_heat[h] / cop;
    const double cut = heatCut / cop;
    e_.hourarray_hh_net_el[h] += cut;
    return cut;
  }

  // The stores' contents follow what their hours gave up.
  void FinishStores() {
    if (rockCut_) RunRockBedAgain();
    if (vehicles_.Any()) vehicles_.LowerLaterContent();
    if (households_.Any()) {
      households_.LowerLaterContent();
      e_.HouseholdHpStorageStart = e_.hourarray_hh_hp_storage[kHoursPerYear];
    }
    if (PumpsCut()) {
      for (StoreChargeCut& store : stores_) store.LowerLaterContent();
      // The electricity stores' year: the same start, a lower end, and the size the content spans.
      const double average = AverageOfHours(e_.hourarray_exmarket_price);
      e_.CaesExtraResult1 =
          average * (e_.PumpedStorageStart - e_.hourarray_pumped_storage[kHoursPerYear]) / 1000000;
      e_.CaesExtraResult3 = (std::max(MaxOfHours(e_.hourarray_pumped_storage), 0.0) -
                             std::min(MinOfHours(e_.hourarray_pumped_storage), 0.0)) /
                            1000;
      e_.Storage2ExtraIncome =
          average * (e_.Pumped2StorageStart - e_.hourarray_pumped2_storage[kHoursPerYear]) / 1000000;
    }
  }

  // The rock bed's year once more from the content its step started the year with, with the charges
  // as they now stand: each hour's steam is what its step gave, as far as the lower content holds it.
  void RunRockBedAgain() {
    auto& in = m_.input;
    double content = e_.hourarray_rock_storage[1] - e_.hourarray_rock_in_el[1] - rockCutOfHour1_ +
                     e_.hourarray_rock_out_steam1[1] + e_.hourarray_rock_out_steam2[1];
    for (int h = 1; h <= kHoursPerYear; ++h) {
      double& toPp = e_.hourarray_rock_out_steam1[h];
      double& toChp = e_.hourarray_rock_out_steam2[h];
      toPp = std::min(toPp, std::max(content, 0.0));
      content -= toPp;
      toChp = std::min(toChp, std::max(content, 0.0));
      content -= toChp;
      content += e_.hourarray_rock_in_el[h];
      e_.hourarray_rock_storage[h] = content;
      const double loss = content * in.input_rock_store_loss / 100;
      content -= loss;
      e_.hourarray_rock_loss[h] = loss;
    }
    RockbedRecords(m_);
  }

  // A store gave the grid less in hour t: what the line cannot bring beside the hour's need as it now
  // stands, the power plants make within their capacity (PP's shared with the group-3 CHP plants), the
  // cheaper bid first, as the market's dispatch holds the line; the bid of the last one raised is then the
  // hour's price. What they cannot make stays beyond the line for the hour's own turn, where the flexible
  // demands give way. The pricing of hour t leaves the last priced hour's need and price as they were.
  void MakeWhatTheLineCannotBring(int t) {
    const double need = e_.MarketImportNeed;
    const double price = e_.MarketHourPrice;
    CalcHourPrice(m_, t);
    double over = e_.MarketImportNeed - e_.MarketImportCapacity;  // MW
    e_.MarketImportNeed = need;
    e_.MarketHourPrice = price;
    if (!(over > kLineTolerance)) return;
    struct Plant {
      double* output;  // MW
      double cap;      // MW
      double bid;
    };
    std::array<Plant, 2> plants{{
        {&e_.hourarray_pp_el[t], in_.input_cap_pp_el - e_.hourarray_chp3_el[t] - e_.hourarray_chp3_min_el[t],
         e_.PP_production_price},
        {&e_.hourarray_pp2_el[t], in_.input_cap_pp2_el, e_.PP2_production_price},
    }};
    if (plants[1].bid < plants[0].bid) std::swap(plants[0], plants[1]);
    const Plant* last = nullptr;
    for (const Plant& p : plants) {
      const double raise = std::min(over, p.cap - *p.output);
      if (!(raise > 0)) continue;
      *p.output += raise;
      over -= raise;
      last = &p;
    }
    if (last == nullptr) return;
    e_.PowerPlantsAsked[t] = e_.hourarray_pp_el[t] + e_.hourarray_pp2_el[t];
    e_.hourarray_inmarket_price[t] = last->bid;
  }

  // Whether an electricity store or the hydro pump gave up some of its pumping.
  bool PumpsCut() const {
    return std::any_of(stores_.begin(), stores_.end(), [](const StoreChargeCut& s) { return s.Any(); });
  }

  Model& m_;
  const InputDataSet& in_;
  EngineState& e_;
  // The household heat pumps' heat into their store (content in MWh of heat).
  StoreChargeCut households_{e_.hourarray_hh_hp_heat, e_.hourarray_hh_hp_storage, 1, false};
  StoreChargeCut vehicles_;
  std::array<StoreChargeCut, 3> stores_{{
      {e_.hourarray_pump_el, e_.hourarray_pumped_storage, in_.input_eff_pump_el, false},
      {e_.hourarray_pump2_el, e_.hourarray_pumped2_storage, in_.input_eff_pump_el2, false},
      {e_.hourarray_hydro_pump, e_.hourarray_hydro_storage, in_.input_hydro_pump_eff, false},
  }};
  std::array<int, 2> surplusHour_{0, 0};     // groups 2 and 3: the hour whose surplus surplusLeft_ holds
  std::array<double, 2> surplusLeft_{0, 0};  // MW
  bool rockCut_ = false;
  double rockCutOfHour1_ = 0;  // MW of hour 1's charge given up (the year's start content is before it)
};

}  // namespace

bool KeepFlexibleDemandWithinTheLine(Model& m) {
  auto guard = std::make_unique<LineGuard>(m);
  return guard->Run();
}

}  // namespace zv
