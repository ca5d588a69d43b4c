// Grid-stabilisation terms of one hour, shared by the dispatch-side regulation steps: which production
// needs stabilisation, which units stabilise it, and the least condensing output that keeps the share.
#pragma once

#include <algorithm>
#include <array>

#include "engine/core/Model.h"

namespace zv {

// The stabilisation inputs of the data set and the run, read once per step.
struct StabilisationInputs {
  double s = 0;                   // least stabilising share of production (fraction)
  double c2 = 0;                  // share of CHP2 electricity that stabilises
  double shW = 0;                 // share of waste electricity
  double shV = 0;                 // share of the V2G charging capacity
  double shL = 0;                 // share of the transmission line capacity
  double M = 0;                   // transmission line capacity, MW
  std::array<double, 7> shRes{};  // shares of RES1..RES7
  double shCsp = 0;               // share of CSP electricity

  explicit StabilisationInputs(const Model& m);
  bool AllStabilising() const { return s == 1; }
};

// The terms below are inline: the regulation steps sum them hour by hour.

// RES1 + RES2 + RES3 + RES4..7 + CSP, MW.
inline double RenewableProduction(const EngineState& e, long h) {
  return e.hourarray_RES1[h] + e.hourarray_RES2[h] + e.hourarray_RES3[h] + e.hourarray_RES4to7[h] +
         e.hourarray_csp_el[h];
}

// Each renewable series times its own stabilisation share (the sum written ΣRS), MW.
inline double StabilisingRenewables(const EngineState& e, const StabilisationInputs& st, long h) {
  return e.hourarray_RES1[h] * st.shRes[0] + e.hourarray_RES2[h] * st.shRes[1] +
         e.hourarray_RES3[h] * st.shRes[2] + e.hourarray_RES4[h] * st.shRes[3] +
         e.hourarray_RES5[h] * st.shRes[4] + e.hourarray_RES6[h] * st.shRes[5] +
         e.hourarray_RES7[h] * st.shRes[6] + e.hourarray_csp_el[h] * st.shCsp;
}

// Waste electricity of groups 1, 2 and 3 (W), MW.
inline double WasteElectricity(const EngineState& e, long h) {
  return e.hourarray_waste_el_gr1[h] + e.hourarray_waste_el_gr2[h] + e.hourarray_waste_el_gr3[h];
}

// Household CHP electricity (hydrogen, natural gas and biomass CHP; HH), MW.
inline double HouseholdChpElectricity(const EngineState& e, long h) {
  return e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] + e.hourarray_hh_biochp_el[h];
}

// The partly stabilising units: CHP2 x c2 + W x shW + V2G charging capacity x shV + M x shL (G), MW.
inline double PartlyStabilising(const EngineState& e, const StabilisationInputs& st, long h) {
  return e.hourarray_chp2_el[h] * st.c2 + WasteElectricity(e, h) * st.shW +
         e.hourarray_v2g_charge_cap[h] * st.shV + st.M * st.shL;
}

// The production that the hourly stabilisation share is measured against, without the condensing
// power plants PP and PP2: RES1..3, V2G discharge, RES4..7, CSP, CHP, hydro, nuclear/geothermal,
// both storage turbines, household CHP and industrial CHP, MW.
double ShareProductionWithoutCondensing(const EngineState& e, long h);
// The stabilising production of the share without PP and PP2: ΣRS + G + CHP3 + nuclear/geothermal +
// hydro + both storage turbines, MW.
double ShareStabilisingWithoutCondensing(const EngineState& e, const StabilisationInputs& st, long h);
// The two with the CHP electricity given: `chp` for CHP2 + CHP3, `chp3` for CHP3 (the market's passes
// hold the CHP3 minimum apart from the plants' series), MW.
double ShareProductionWithoutCondensing(const EngineState& e, long h, double chp);
double ShareStabilisingWithoutCondensing(const EngineState& e, const StabilisationInputs& st, long h,
                                         double chp3);

// The least condensing output P with stabilising + P >= s x (production + P), that is
// (s x production - stabilising) / (1 - s); `allStabilising` when s = 1 (no finite value).
inline double CondensingMinimum(const StabilisationInputs& st, double production, double stabilising,
                                double allStabilising) {
  if (st.AllStabilising()) return allStabilising;
  return (st.s * production - stabilising) / (1 - st.s);
}

// The dispatch's stabilisation minimum of the condensing plants (Pmin), hour by hour: the least PP output
// that keeps the stabilising share of production at s, for s other than 1. One expression in one order,
// for the dispatch that raises the plants to it and for the storages that compare the plants with it:
// plants the dispatch set on the minimum are on it to the last bit for the storages too.
class CondensingStabilisationMinimum {
 public:
  explicit CondensingStabilisationMinimum(const Model& m);
  // Hour i + 1 (0-based index), MW.
  double At(int i) const {
    const double production = res1_[i] + res2_[i] + res3_[i] + res4to7_[i] + csp_[i] + v2gDischarge_[i] +
                              hhH2Chp_[i] + hhNgasChp_[i] + hhBioChp_[i] + chp_[i] + cshp_[i] + hydro_[i] +
                              turbine_[i] + turbine2_[i] + nuclearGeo_[i];
    return (s_ * production - chp2_[i] * shareChp2_ - (waste1_[i] + waste2_[i] + waste3_[i]) * shareWaste_ -
            v2gChargeCap_[i] * shareV2G_ - lineStabilising_ - chp3_[i] - hydro_[i] - turbine_[i] -
            turbine2_[i] - nuclearGeo_[i] - res1_[i] * shareRes1_ - res2_[i] * shareRes2_ -
            res3_[i] * shareRes3_ - res4_[i] * shareRes4_ - res5_[i] * shareRes5_ - res6_[i] * shareRes6_ -
            res7_[i] * shareRes7_ - csp_[i] * shareCsp_) /
           nonStabilisingShare_;
  }

 private:
  double s_, shareChp2_, shareWaste_, shareV2G_, lineStabilising_, nonStabilisingShare_;
  double shareRes1_, shareRes2_, shareRes3_, shareRes4_, shareRes5_, shareRes6_, shareRes7_, shareCsp_;
  const double *res1_, *res2_, *res3_, *res4_, *res5_, *res6_, *res7_, *res4to7_, *csp_;
  const double *v2gDischarge_, *v2gChargeCap_, *hhH2Chp_, *hhNgasChp_, *hhBioChp_;
  const double *chp_, *chp2_, *chp3_, *cshp_, *hydro_, *turbine_, *turbine2_, *nuclearGeo_;
  const double *waste1_, *waste2_, *waste3_;
};

// The condensing power-plant capacity available in hour h beside the group-3 CHP plants, split into
// what PP can take (its capacity less CHP3, never negative) and the PP2 capacity. In the technical
// simulation the run driver holds PP + PP2 in input_cap_pp_el; in the market simulation it holds PP
// alone.
struct CondensingRoom {
  double pp = 0;   // MW
  double pp2 = 0;  // MW
  double Total() const { return pp + pp2; }
};
CondensingRoom CondensingRoomBesideChp3(const Model& m, long h);

// What PP and PP2 make when PP is asked for `ppAsked` MW while PP2 makes `pp2Before`: PP makes the ask
// within its room beside CHP3 (room.pp, never below 0), and what it has no room for goes to PP2 on top of
// what PP2 makes, within PP2's room. Together they never make more than PP was asked and PP2 made: where
// CHP3 leaves PP no room, PP2 takes only the ask, never the room below 0 beside it as well. The dispatch
// and the market's stabilisation rise split by it.
struct CondensingOutput {
  double pp = 0;   // MW
  double pp2 = 0;  // MW
};
inline CondensingOutput SplitCondensingOutput(double ppAsked, double pp2Before, CondensingRoom room) {
  if (!(ppAsked > room.pp)) return {ppAsked, pp2Before};
  return {room.pp, std::min(pp2Before + (ppAsked - room.pp), room.pp2)};
}

// PowerPlantsAsked: what PP and PP2 were asked to make together in each hour (MW). The technical
// dispatch writes its ask, the market's bids what they make (each plant bids for itself), and every later
// step that moves both writes its own ask (AdjustCondensingOutput, the market's stabilisation rise, the
// vehicles' peak shaving); a cut beyond the output asks for nothing, not for less. The plants make what
// they were asked, less only where PP2 is full beside what PP has room for: the rest is left to import.
// The technical steps that move PP alone (the gas-to-liquid switch, desalination) are each followed by a
// dispatch, which writes the ask anew.
//
// Changes the condensing output PP + PP2 of hour h by `delta` MW: a rise fills PP up to its room, then
// PP2; a cut takes PP2 first (the upper part of the dispatch), then PP; neither goes below 0. Returns
// the change made.
double AdjustCondensingOutput(Model& m, long h, double delta);

// The critical excess of hour h if production rose by `extra` MW (or fell, when negative), from the
// import, export and wished exchange that the last balance left.
double CriticalExcessAfter(const Model& m, long h, double extra);

}  // namespace zv
