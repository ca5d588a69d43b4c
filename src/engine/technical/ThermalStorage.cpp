// Thermal storages of district-heating groups 2 and 3 in the technical simulation: heat is stored when
// electricity is in excess or cheap, or when fixed supply exceeds demand, and later covers heat missing
// beside the boilers, replaces boilers, CHP that causes excess and heat pumps on condensing power or
// import. Two strategies: a seasonal hour-by-hour simulation and a weekly balance of potentials fitted
// into the storage.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "dataset/NumberText.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/heat/HeatMissing.h"
#include "engine/heat/HeatStoreSize.h"
#include "engine/heat/TripleTariff.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine/technical/ThermalStorage.h"

namespace zv {

namespace {

constexpr int kSeasonalPasses = 2;
constexpr int kWeeklyPassesGr3 = 2;
constexpr long kGroup2WindowHours = 336;  // two weeks

// The charge and discharge potentials of one group, MW heat per hour.
struct Potentials {
  THourlySeries& surplus;
  THourlySeries& hpCeep;
  THourlySeries& hpEeep;
  THourlySeries& chpUp;
  THourlySeries& eh;
  THourlySeries& chpDownCeep;
  THourlySeries& chpDownEeep;
  THourlySeries& boilerDown;
  THourlySeries& hpDown;
};

// The writers of a group's potentials for the sweeps of HourPotentials over the year: the potentials of
// units a group lacks stay +0, and their series unwritten.
struct PotentialWriters {
  explicit PotentialWriters(const Potentials& p)
      : surplus(p.surplus),
        hpCeep(p.hpCeep),
        hpEeep(p.hpEeep),
        chpUp(p.chpUp),
        eh(p.eh),
        chpDownCeep(p.chpDownCeep),
        chpDownEeep(p.chpDownEeep),
        boilerDown(p.boilerDown),
        hpDown(p.hpDown) {}
  SeriesWriter surplus, hpCeep, hpEeep, chpUp, eh, chpDownCeep, chpDownEeep, boilerDown, hpDown;
};

struct ThermalGroup {
  int group;
  double cap;  // MWh
  double hpCap, cop, chpCap, effEl, effTh, thCap, ehCap;
  bool includeEB;
  double T;  // price threshold, money/MWh
  const THourlySeries& dem;
  const THourlySeries& sol;
  const THourlySeries& fix;
  const THourlySeries& elt;
  THourlySeries& hpEl;
  THourlySeries& hpHeat;
  THourlySeries& chpEl;
  THourlySeries& chpHeat;
  THourlySeries& boil;
  THourlySeries& heatMissing;  // MW no unit covers; the storage covers it before it replaces boilers
  THourlySeries& eh;
  THourlySeries& content;
  Potentials pot;
  TSeriesStatistics& boilStat;
  TSeriesStatistics& chpHeatStat;
  TSeriesStatistics& hpHeatStat;
  TSeriesStatistics& contentStat;
  TSeriesStatistics& ehStat;
  // Whether CHP electricity comes with heat: fixed for the run, asked for three times an hour.
  bool chpGivesHeat = chpCap * thCap != 0;
  // Whether the CHP electricity series is laid out over the week (the triple tariff) rather than made
  // from the hour's heat: the potentials then take the electricity of the heat the plants make.
  bool chpElectricityLaidOut = false;
  // Whether heat is missing in some hour; a group whose boilers never fall short skips it in every hour.
  bool someHeatMissing = !heatMissing.HoldsItsInitialZeros();
};

ThermalGroup Group3(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return {3,
          HeatStoreSize(in.input_storage_gr3_cap, e.hourarray_dh_demand_gr3),
          in.input_cap_hp3_el,
          in.input_eff_hp3_cop,
          in.input_cap_chp3_el,
          in.input_eff_chp3_el,
          in.input_eff_chp3_th,
          m.derived.ThermalCapChp3,
          in.input_eh3,
          in.Input_IncludeEB3 == "Yes",
          e.Chp3RegulationPrice,
          e.hourarray_dh_demand_gr3,
          e.hourarray_solar3_heat,
          e.hourarray_fixed_dh_supply_gr3,
          e.hourarray_elt3_heat,
          e.hourarray_hp3_el,
          e.hourarray_hp3_heat,
          e.hourarray_chp3_el,
          e.hourarray_chp3_heat,
          e.hourarray_boiler3_heat,
          e.HeatMissingGr3,
          e.hourarray_eh3_heat,
          e.hourarray_storage3_heat,
          {e.hourarray_tsto_surplus, e.hourarray_tsto3_hp_ceep, e.hourarray_tsto3_hp_eeep,
           e.hourarray_tsto3_chp_up, e.hourarray_tsto3_eh, e.hourarray_tsto3_chp_down_ceep,
           e.hourarray_tsto3_chp_down_eeep, e.hourarray_tsto3_boiler_down, e.hourarray_tsto3_hp_down},
          e.stat_boiler3_heat,
          e.stat_chp3_heat,
          e.stat_hp3_heat,
          e.stat_storage3_heat,
          e.stat_eh3_heat};
}

// The group-2 weekly strategy counts no supply beyond the demand in its surplus potential, only the CHP
// floor's heat, and leaves the shared surplus series alone: it passes a scratch series instead.
ThermalGroup Group2(Model& m, THourlySeries& surplus) {
  auto& in = m.input;
  auto& e = m.engine;
  ThermalGroup g{2,
                 HeatStoreSize(in.input_storage_gr2_cap, e.hourarray_dh_demand_gr2),
                 in.input_cap_hp2_el,
                 in.input_eff_hp2_cop,
                 in.input_cap_chp2_el,
                 in.input_eff_chp2_el,
                 in.input_eff_chp2_th,
                 m.derived.ThermalCapChp2,
                 in.input_eh2,
                 in.Input_IncludeEB2 == "Yes",
                 e.Chp2RegulationPrice,
                 e.hourarray_dh_demand_gr2,
                 e.hourarray_solar2_heat,
                 e.hourarray_fixed_dh_supply_gr2,
                 e.hourarray_elt2_heat,
                 e.hourarray_hp2_el,
                 e.hourarray_hp2_heat,
                 e.hourarray_chp2_el,
                 e.hourarray_chp2_heat,
                 e.hourarray_boiler2_heat,
                 e.HeatMissingGr2,
                 e.hourarray_eh2_heat,
                 e.hourarray_storage2_heat,
                 {surplus, e.hourarray_tsto2_hp_ceep, e.hourarray_tsto2_hp_eeep, e.hourarray_tsto2_chp_up,
                  e.hourarray_tsto2_eh, e.hourarray_tsto2_chp_down_ceep, e.hourarray_tsto2_chp_down_eeep,
                  e.hourarray_tsto2_boiler_down, e.hourarray_tsto2_hp_down},
                 e.stat_boiler2_heat,
                 e.stat_chp2_heat,
                 e.stat_hp2_heat,
                 e.stat_storage2_heat,
                 e.stat_eh2_heat};
  g.chpElectricityLaidOut = Chp2ElectricityLaidOutOverTheWeek(in);
  return g;
}

// The stabilisation limits of hour h: the least condensing output that keeps the share, and the
// group's CHP floor. With all production stabilising (share 1) the power plants keep their output.
struct StabilisationLimits {
  double ppMin;
  double chpFloor;
};

// Inline, as ForwardHour: both run for every hour of the year, and a call costs as much as the work.
inline StabilisationLimits Limits(const Model& m, const StabilisationInputs& st, const ThermalGroup& g,
                                  long h) {
  const auto& e = m.engine;
  const double prod = RenewableProduction(e, h) + e.hourarray_chp_el[h] + e.hourarray_cshp_el[h] +
                      e.hourarray_hydro_el[h] + e.hourarray_nuclear_geo_el[h];
  const double stab = PartlyStabilising(e, st, h) + e.hourarray_hydro_el[h] + e.hourarray_nuclear_geo_el[h] +
                      StabilisingRenewables(e, st, h);
  const double pp = e.hourarray_pp_el[h];
  const double mm = st.s;
  StabilisationLimits limits{};
  limits.ppMin =
      st.AllStabilising() ? pp : std::max(0.0, (mm * prod - stab - e.hourarray_chp3_el[h]) / (1 - mm));
  if (g.group == 3) {
    limits.chpFloor = std::max(mm * prod - (1 - mm) * pp - stab, m.input.input_chpgr3_cap_minimum);
  } else if (st.c2 == 0) {
    limits.chpFloor = 0;
  } else {
    limits.chpFloor = std::max(
        0.0, (mm * prod - (1 - mm) * pp - (stab - st.c2 * e.hourarray_chp2_el[h]) - e.hourarray_chp3_el[h]) /
                 st.c2);
  }
  return limits;
}

// Potentials 1..9 of hour h. With `limited` (seasonal) each charge is held to the room left and each
// discharge to the content, S changes as it goes and the working excess falls with what the heat pumps
// and electric boilers take; without (weekly) the potentials stand alone.
void HourPotentials(Model& m, const StabilisationInputs& st, const ThermalGroup& g, long h, bool limited,
                    bool withSupplySurplus, double& S, PotentialWriters& w) {
  auto& e = m.engine;
  const auto i = static_cast<std::size_t>(h - 1);
  // The hour's inputs and the group's sizes as local values: every store into a potential series
  // could otherwise alias them and make each use a fresh load. The excesses are written back at the end.
  double keol = e.hourarray_KEOL[h];
  double eeol = e.hourarray_EEOL[h];
  const double hpEl = g.hpEl[h], boil = g.boil[h], pp = e.hourarray_pp_el[h];
  const double missing = g.someHeatMissing ? std::as_const(g.heatMissing)[h] : 0.0;
  const double cap = g.cap, hpCap = g.hpCap, cop = g.cop;
  const bool cheap = e.hourarray_exmarket_price[h] < g.T;
  const StabilisationLimits lim = Limits(m, st, g, h);
  auto charge = [&](double heat) {
    if (!limited) return heat;
    heat = std::min(heat, cap - S);
    S += heat;
    return heat;
  };
  auto discharge = [&](double heat) {
    if (!limited) return heat;
    heat = std::min(heat, S);
    S -= heat;
    return heat;
  };
  const bool chpGivesHeat = g.chpGivesHeat;
  const double chpCap = g.chpCap, thCap = g.thCap;
  // Heat of a CHP electricity amount, MW heat.
  auto chpHeatOf = [&](double el) { return chpGivesHeat ? el / chpCap * thCap : 0.0; };
  // The CHP electricity whose heat the plants make in the hour, MW. Laid out over the week, the series
  // holds up to the plants' capacity in a peak hour whose heat is small and little in a low hour of
  // large heat: the plants could neither give up nor add the heat of that electricity.
  const double chpEl = !g.chpElectricityLaidOut ? g.chpEl[h]
                       : chpGivesHeat           ? std::as_const(g.chpHeat)[h] / thCap * chpCap
                                                : 0.0;

  // 1. Solar heat, fixed supply, electrolyser heat and the heat of the CHP floor above the demand. The
  // floor's heat (the CHP3 minimum, the stabilisation floors) is heat the plants make whatever the demand:
  // beyond it, the store takes it as it takes the supply. The group-2 weekly strategy counts the floor's
  // heat alone.
  {
    const double floorHeat = std::min(std::as_const(g.chpHeat)[h], chpHeatOf(std::max(0.0, lim.chpFloor)));
    const double supply = g.sol[h] + g.fix[h] + g.elt[h];
    const double beyond = std::max(0.0, supply + floorHeat - g.dem[h]);
    const double surplus = withSupplySurplus ? beyond : beyond - std::max(0.0, supply - g.dem[h]);
    if (withSupplySurplus || surplus > 0) w.surplus.Set(i, charge(surplus));
  }
  // 2. Heat pumps on critical excess.
  const double e1 = std::min(keol, hpCap - hpEl);
  const double hpCeep = charge(e1 * cop);
  w.hpCeep.Set(i, hpCeep);
  if (limited && cop != 0) keol -= hpCeep / cop;
  // 3. Heat pumps on exportable excess in cheap hours.
  const double e2 = std::min(cheap ? eeol : 0.0, hpCap - hpEl - e1);
  const double hpEeep = charge(e2 * cop);
  w.hpEeep.Set(i, hpEeep);
  if (limited && cop != 0) eeol -= hpEeep / cop;
  // 4. CHP up in place of condensing power plants.
  const double e3 = std::max(0.0, std::min(pp - lim.ppMin, chpCap - chpEl));
  w.chpUp.Set(i, charge(chpHeatOf(e3)));
  // 5. Electric boilers on critical excess.
  if (g.includeEB) {
    const double eh = charge(std::min(keol, g.ehCap - std::as_const(g.eh)[h]));
    w.eh.Set(i, eh);
    if (limited) keol -= eh;
  } else {
    w.eh.Set(i, 0);
  }
  // 6. CHP down on critical excess, to its floor.
  const double e4 = std::max(0.0, std::min(keol, chpEl - lim.chpFloor));
  w.chpDownCeep.Set(i, discharge(chpHeatOf(e4)));
  // 7. CHP down on exportable excess in cheap hours.
  const double e5 = std::max(0.0, std::min(cheap ? eeol : 0.0, chpEl - lim.chpFloor - e4));
  w.chpDownEeep.Set(i, discharge(chpHeatOf(e5)));
  // 8. Boilers, and the heat missing beside them, which the storage gives first (FinalUpdate). With
  // `limited` the content holds the hour's charges by now, so where heat is missing they cover it.
  w.boilerDown.Set(i, discharge(BoilerHeatToTakeOver(boil, missing)));
  // 9. Heat pumps on condensing power or import.
  const double e6 = std::max(0.0, std::min(pp - lim.ppMin + std::as_const(e.hourarray_import)[h], hpEl));
  w.hpDown.Set(i, discharge(e6 * cop));
  if (limited) {
    e.hourarray_KEOL[h] = keol;
    e.hourarray_EEOL[h] = eeol;
  }
}

// Inline: it runs for every hour in up to three sweeps of the weekly strategy.
inline double Net(const Potentials& p, long h) {
  auto at = [h](const THourlySeries& s) { return s[h]; };  // reads leave the series' marks alone
  return at(p.surplus) + at(p.hpCeep) + at(p.hpEeep) + at(p.chpUp) + at(p.eh) - at(p.chpDownCeep) -
         at(p.chpDownEeep) - at(p.boilerDown) - at(p.hpDown);
}

// The heat (MW) of hour h that the units make for the store and that goes to the demand instead. Where
// the group still misses heat after the store's heat in place of boilers (which covers the heat missing
// first, TakeOverBoilerHeat), the hour's charges beyond its discharges cover the rest of it, and the
// store takes only what is left: a store takes no heat while its group lacks some. (The seasonal
// strategy draws its discharges from a content that holds the hour's charges, so there the charges
// beyond the discharges never meet heat missing.)
inline double HeatForTheMissing(const ThermalGroup& g, long h) {
  if (!g.someHeatMissing) return 0;
  const double net = Net(g.pot, h);
  const double left = std::as_const(g.heatMissing)[h] - std::as_const(g.pot.boilerDown)[h];  // MW missing
  return net > 0 && left > 0 ? std::min(net, left) : 0.0;
}

// Applies the potentials to the group's units. The surplus changes no unit: it only enters the content.
// The heat given in place of boilers covers the heat missing first, and the heat the units make for the
// store covers what is still missing. CHP heat never goes below 0. The group-2 weekly strategy keeps the
// CHP2 electricity of a plant without heat efficiency.
void FinalUpdate(Model& m, const ThermalGroup& g, bool keepElectricityWithoutHeatEfficiency = false) {
  auto& e = m.engine;
  const Potentials& p = g.pot;
  // Local copies: the stores into the hourly series below could otherwise alias them.
  const double cop = g.cop, effEl = g.effEl, effTh = g.effTh;
  const EnteredChpRatio chpRatio = EnteredChpRatioOf(m, g.group);
  // The units a group lacks keep +0, and their series stay unwritten.
  SeriesWriter hpHeatOut(g.hpHeat), hpElOut(g.hpEl), chpHeatOut(g.chpHeat), chpElOut(g.chpEl),
      boilOut(g.boil), ehOut(g.eh), ehHeat(e.hourarray_eh_heat);
  const auto hpHeatIn = g.hpHeat.View(), chpHeatIn = g.chpHeat.View(), boilIn = g.boil.View(),
             missingIn = g.heatMissing.View(), ehIn = g.eh.View(), eh2 = e.hourarray_eh2_heat.View(),
             eh3 = e.hourarray_eh3_heat.View();
  const auto hpCeep = p.hpCeep.View(), hpEeep = p.hpEeep.View(), hpDown = p.hpDown.View(),
             chpUp = p.chpUp.View(), chpDownCeep = p.chpDownCeep.View(), chpDownEeep = p.chpDownEeep.View(),
             boilerDown = p.boilerDown.View(), eh = p.eh.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    const double hpHeat = hpHeatIn[i] + (hpCeep[i] + hpEeep[i] - hpDown[i]);
    hpHeatOut.Set(i, hpHeat);
    if (cop != 0) hpElOut.Set(i, hpHeat / cop);
    const double chpHeat = std::max(0.0, chpHeatIn[i] + chpUp[i] - chpDownCeep[i] - chpDownEeep[i]);
    chpHeatOut.Set(i, chpHeat);
    if (chpRatio.entered) {
      chpElOut.Set(i, chpHeat * chpRatio.elPerHeat);
    } else if (effTh != 0) {
      chpElOut.Set(i, chpHeat * effEl / effTh);
    } else if (!keepElectricityWithoutHeatEfficiency) {
      chpElOut.Set(i, 0);
    }
    if (g.someHeatMissing) {
      double boil = boilIn[i], missing = missingIn[i];
      TakeOverBoilerHeat(boilerDown[i], boil, missing);
      missing -= HeatForTheMissing(g, static_cast<long>(i) + 1);
      boilOut.Set(i, boil);
      if (missing != missingIn[i]) g.heatMissing[static_cast<long>(i) + 1] = missing;
    } else {
      boilOut.Set(i, boilIn[i] - boilerDown[i]);
    }
    ehOut.Set(i, ehIn[i] + eh[i]);
    ehHeat.Set(i, eh2[i] + eh3[i]);
  }
}

// The statistics records of the units the storage regulation changes, in one sweep.
void GroupStatistics(Model& m, const ThermalGroup& g) {
  auto& e = m.engine;
  CalcMonthlyStatisticsOf<6>(
      {&g.boil, &g.chpHeat, &g.hpHeat, &g.content, &g.eh, &e.hourarray_eh_heat},
      {&g.boilStat, &g.chpHeatStat, &g.hpHeatStat, &g.contentStat, &g.ehStat, &e.stat_eh_heat});
}

void RegulateSeasonal(Model& m, const ThermalGroup& g) {
  auto& e = m.engine;
  if (!(g.cap > 0)) {
    GroupStatistics(m, g);
    return;
  }
  const StabilisationInputs st(m);
  THourlySeries& keolCopy = e.TechWork.Work1;
  THourlySeries& eeolCopy = e.TechWork.Work2;
  keolCopy = e.hourarray_KEOL;
  eeolCopy = e.hourarray_EEOL;
  double S = g.cap / 2;
  {
    PotentialWriters potentials(g.pot);
    for (int pass = 1; pass <= kSeasonalPasses; ++pass) {
      e.hourarray_KEOL = keolCopy;
      e.hourarray_EEOL = eeolCopy;
      g.content.Fill(0);
      for (long h = 1; h <= kHoursPerYear; ++h) {
        if (h == 1 && g.group == 3) e.ThermalStorageStartGr3 = S;
        HourPotentials(m, st, g, h, true, true, S, potentials);
        S = std::max(0.0, S);
        g.content[h] = S;
      }
    }
  }
  FinalUpdate(m, g);
  GroupStatistics(m, g);
}

// Fills `budget` into the series of `sums` in order: each keeps its sum while the running total stays
// within the budget, the next gets what is left, the rest 0.
void FillTargets(const double* sums, double* targets, int count, double budget) {
  double left = budget;
  for (int i = 0; i < count; ++i) {
    targets[i] = std::min(sums[i], std::max(left, 0.0));
    left -= sums[i];
  }
}

// The sums of the nine potentials over hours first..last, each from +0 in hour order as SumOfHourRange
// adds them, the five charges first. One sweep over the hours keeps nine independent chains of
// additions going at once, instead of waiting for each addition of one series after another.
std::array<double, 9> PotentialSums(const std::array<const double*, 9>& series, long first, long last) {
  std::array<double, 9> sums{};
  for (auto i = static_cast<std::size_t>(first - 1); i < static_cast<std::size_t>(last); ++i)
    for (std::size_t k = 0; k < sums.size(); ++k) sums[k] += series[k][i];
  return sums;
}

void BalanceWindows(const ThermalGroup& g, long period) {
  const Potentials& p = g.pot;
  THourlySeries* charges[5] = {&p.surplus, &p.hpCeep, &p.hpEeep, &p.chpUp, &p.eh};
  THourlySeries* discharges[4] = {&p.chpDownCeep, &p.chpDownEeep, &p.boilerDown, &p.hpDown};
  // Taken once, the charges first: the scaling below writes through the series' own indexing, which these
  // pointers see.
  std::array<const double*, 9> values{};
  for (std::size_t k = 0; k < values.size(); ++k)
    values[k] = (k < 5 ? charges[k] : discharges[k - 5])->View().data();
  for (long s = 1; s <= kHoursPerYear; s += period) {
    const long last = std::min(s + period, static_cast<long>(kHoursPerYear));
    double cs[5], ds[4], ct[5], dt[4];
    double c = 0, d = 0;
    const std::array<double, 9> sums = PotentialSums(values, s, last);
    for (int i = 0; i < 5; ++i) c += cs[i] = sums[static_cast<std::size_t>(i)];
    for (int i = 0; i < 4; ++i) d += ds[i] = sums[static_cast<std::size_t>(5 + i)];
    if (c > d) {
      FillTargets(cs, ct, 5, d);
      std::copy(ds, ds + 4, dt);
    } else {
      std::copy(cs, cs + 5, ct);
      FillTargets(ds, dt, 4, c);
    }
    auto scale = [&](THourlySeries& series, double sum, double target) {
      if (sum == target || sum == 0) return;
      const double f = target / sum;
      for (long h = s; h <= last; ++h) series[h] *= f;
    };
    for (int i = 0; i < 5; ++i) scale(*charges[i], cs[i], ct[i]);
    for (int i = 0; i < 4; ++i) scale(*discharges[i], ds[i], dt[i]);
  }
}

// Content of hour h from the previous content and the hour's potentials: a deficit is taken off the
// discharges, an excess above the size off the charges, and the heat the charges give to the heat
// missing leaves the content.
inline double ForwardHour(const ThermalGroup& g, long h, double previous) {
  const Potentials& p = g.pot;
  double c = previous + Net(p, h);
  if (c < 0) {
    double deficit = -c;
    for (THourlySeries* s : {&p.hpDown, &p.boilerDown, &p.chpDownEeep, &p.chpDownCeep}) {
      const double potential = std::as_const(*s)[h];
      const double cut = std::min(deficit, potential);
      if (std::bit_cast<std::uint64_t>(cut) != 0) (*s)[h] = potential - cut;  // x - (+0) is x
      deficit -= cut;
    }
    c = 0;
  }
  if (c > g.cap) {
    double excess = c - g.cap;
    for (THourlySeries* s : {&p.surplus, &p.chpUp, &p.hpEeep, &p.hpCeep, &p.eh}) {
      const double potential = std::as_const(*s)[h];
      const double cut = std::min(excess, potential);
      if (std::bit_cast<std::uint64_t>(cut) != 0) (*s)[h] = potential - cut;  // x - (+0) is x
      excess -= cut;
    }
    c = g.cap + excess;
  }
  return c - HeatForTheMissing(g, h);
}

void RegulateWeekly(Model& m, const ThermalGroup& g, long period) {
  auto& e = m.engine;
  if (!(g.cap > 0)) {
    GroupStatistics(m, g);
    return;
  }
  const StabilisationInputs st(m);
  double unusedContent = 0;
  const bool withSupplySurplus = g.group == 3;
  if (!withSupplySurplus) g.pot.surplus.Fill(0);
  {
    PotentialWriters potentials(g.pot);
    for (long h = 1; h <= kHoursPerYear; ++h)
      HourPotentials(m, st, g, h, false, withSupplySurplus, unusedContent, potentials);
  }
  BalanceWindows(g, period);

  THourlySeries& c = g.content;
  double running = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    running += Net(g.pot, h) - HeatForTheMissing(g, h);
    c[h] = running;
  }
  FitContentRange(c, g.cap);
  const double lowest = MinOfHours(c);
  for (double& v : c.Raw()) v -= lowest;

  // The walk starts from a content within the store: the fitting moves the curve in steps of a 2000th of
  // its range, so a store smaller than one step keeps a curve up to a step above its size, and the walk
  // would carry that excess on until a discharge took it out (a 1 MWh store held 2.9 MWh for 2,049 hours).
  // From a start within the store every hour stays within it, as the walk cuts each hour's charges and
  // discharges to the room and the content.
  if (g.group == 3) {
    for (int pass = 1; pass <= kWeeklyPassesGr3; ++pass) {
      const double start = std::min(c[kHoursPerYear], g.cap);  // MWh before hour 1
      e.ThermalStorageStartGr3 = start;
      for (long h = 1; h <= kHoursPerYear; ++h) c[h] = ForwardHour(g, h, h == 1 ? start : c[h - 1]);
    }
  } else {
    c[1] = std::min(c[1], g.cap);
    for (long h = 2; h <= kHoursPerYear; ++h) c[h] = ForwardHour(g, h, c[h - 1]);
  }
  FinalUpdate(m, g, g.group == 2);
  GroupStatistics(m, g);
}

}  // namespace

long ThermalStorageWindowHours(double days) {
  if (!(days < 366)) return 366 * 24;
  const long whole = RoundToInt32(std::max(days, 0.0));
  return std::max(whole, 1L) * 24;
}

void RegulateThermalStorageGr3Seasonal(Model& m) {
  RegulateSeasonal(m, Group3(m));
}

void RegulateThermalStorageGr2Seasonal(Model& m) {
  RegulateSeasonal(m, Group2(m, m.engine.hourarray_tsto_surplus));
}

void RegulateThermalStorageGr3Weekly(Model& m) {
  RegulateWeekly(m, Group3(m), ThermalStorageWindowHours(m.input.ThermalStorageDays));
}

void RegulateThermalStorageGr2Weekly(Model& m) {
  RegulateWeekly(m, Group2(m, m.engine.TechWork.Work3), kGroup2WindowHours);
}

}  // namespace zv
