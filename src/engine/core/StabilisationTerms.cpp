// Grid-stabilisation terms of one hour, shared by the technical regulation steps.
#include "engine/core/StabilisationTerms.h"

#include <algorithm>

#include "engine/core/CoreSteps.h"

namespace zv {

// Copies the stabilisation shares and the line capacity from the data set, and the CHP2 share from
// the engine state. The RES shares go into shRes in order RES1..RES7, so indices 0..6 match
// StabilisingRenewables.
StabilisationInputs::StabilisationInputs(const Model& m) {
  const auto& in = m.input;
  s = in.input_stabilisation_share_min;
  c2 = m.engine.StabilisationShareChp2;
  shW = in.input_stabilisation_share_waste;
  shV = in.input_stabilisation_share_V2G;
  shL = in.input_stabilisation_share_TransmissionLine;
  M = in.input_max_imp_exp;
  shRes = {in.input_RES1_stab_share, in.input_RES2_stab_share, in.input_RES3_stab_share,
           in.input_RES4_stab_share, in.input_RES5_stab_share, in.input_RES6_stab_share,
           in.input_RES7_stab_share};
  shCsp = in.input_CSP_stab_share;
}

// Keeps the shares and a pointer to the start of each hourly series it needs, so At reads hours
// through these pointers rather than looking each series up in the model.
CondensingStabilisationMinimum::CondensingStabilisationMinimum(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  s_ = in.input_stabilisation_share_min;
  shareChp2_ = e.StabilisationShareChp2;
  shareWaste_ = in.input_stabilisation_share_waste;
  shareV2G_ = in.input_stabilisation_share_V2G;
  // Only a share other than 1 has a minimum; these are computed only for it.
  lineStabilising_ =
      s_ != 1 ? in.input_max_imp_exp * in.input_stabilisation_share_TransmissionLine : 0;  // MW
  // This is At's divisor. With s = 0.3 it is 0.7, so if stabilising production falls 7 MW short of
  // s x production, At asks for 7 / 0.7 = 10 MW of condensing output.
  nonStabilisingShare_ = s_ != 1 ? 1 - s_ : 0;
  shareRes1_ = in.input_RES1_stab_share;
  shareRes2_ = in.input_RES2_stab_share;
  shareRes3_ = in.input_RES3_stab_share;
  shareRes4_ = in.input_RES4_stab_share;
  shareRes5_ = in.input_RES5_stab_share;
  shareRes6_ = in.input_RES6_stab_share;
  shareRes7_ = in.input_RES7_stab_share;
  shareCsp_ = in.input_CSP_stab_share;
  res1_ = e.hourarray_RES1.ReadView().data();
  res2_ = e.hourarray_RES2.ReadView().data();
  res3_ = e.hourarray_RES3.ReadView().data();
  res4_ = e.hourarray_RES4.ReadView().data();
  res5_ = e.hourarray_RES5.ReadView().data();
  res6_ = e.hourarray_RES6.ReadView().data();
  res7_ = e.hourarray_RES7.ReadView().data();
  res4to7_ = e.hourarray_RES4to7.ReadView().data();
  csp_ = e.hourarray_csp_el.ReadView().data();
  v2gDischarge_ = e.hourarray_v2g_discharge.ReadView().data();
  v2gChargeCap_ = e.hourarray_v2g_charge_cap.ReadView().data();
  hhH2Chp_ = e.hourarray_hh_h2chp_el.ReadView().data();
  hhNgasChp_ = e.hourarray_hh_ngaschp_el.ReadView().data();
  hhBioChp_ = e.hourarray_hh_biochp_el.ReadView().data();
  chp_ = e.hourarray_chp_el.ReadView().data();
  chp2_ = e.hourarray_chp2_el.ReadView().data();
  chp3_ = e.hourarray_chp3_el.ReadView().data();
  cshp_ = e.hourarray_cshp_el.ReadView().data();
  hydro_ = e.hourarray_hydro_el.ReadView().data();
  turbine_ = e.hourarray_turbine_el.ReadView().data();
  turbine2_ = e.hourarray_turbine2_el.ReadView().data();
  nuclearGeo_ = e.hourarray_nuclear_geo_el.ReadView().data();
  waste1_ = e.hourarray_waste_el_gr1.ReadView().data();
  waste2_ = e.hourarray_waste_el_gr2.ReadView().data();
  waste3_ = e.hourarray_waste_el_gr3.ReadView().data();
}

// Takes the CHP electricity from hourarray_chp_el of the same hour.
double ShareProductionWithoutCondensing(const EngineState& e, long h) {
  return ShareProductionWithoutCondensing(e, h, e.hourarray_chp_el[h]);
}

double ShareProductionWithoutCondensing(const EngineState& e, long h, double chp) {
  return e.hourarray_RES1[h] + e.hourarray_RES2[h] + e.hourarray_RES3[h] + e.hourarray_v2g_discharge[h] +
         e.hourarray_RES4to7[h] + e.hourarray_csp_el[h] + chp + e.hourarray_hydro_el[h] +
         e.hourarray_nuclear_geo_el[h] + e.hourarray_turbine_el[h] + e.hourarray_turbine2_el[h] +
         HouseholdChpElectricity(e, h) + e.hourarray_cshp_el[h];
}

// Takes the CHP3 electricity from hourarray_chp3_el of the same hour.
double ShareStabilisingWithoutCondensing(const EngineState& e, const StabilisationInputs& st, long h) {
  return ShareStabilisingWithoutCondensing(e, st, h, e.hourarray_chp3_el[h]);
}

double ShareStabilisingWithoutCondensing(const EngineState& e, const StabilisationInputs& st, long h,
                                         double chp3) {
  return StabilisingRenewables(e, st, h) + PartlyStabilising(e, st, h) + chp3 +
         e.hourarray_nuclear_geo_el[h] + e.hourarray_hydro_el[h] + e.hourarray_turbine_el[h] +
         e.hourarray_turbine2_el[h];
}

// The market simulation is the one where Input_Button_Price is "New"; otherwise input_cap_pp_el
// holds PP + PP2, so PP2's capacity is subtracted first. For example, with a technical simulation
// where cap_pp_el is 1000, cap_pp2_el is 300 and CHP3 is 200, PP gets 500 MW of room and PP2 gets
// 300.
CondensingRoom CondensingRoomBesideChp3(const Model& m, long h) {
  const auto& in = m.input;
  const bool market = in.Input_Button_Price == "New";
  const double ppCap = market ? in.input_cap_pp_el : in.input_cap_pp_el - in.input_cap_pp2_el;
  return {std::max(ppCap - m.engine.hourarray_chp3_el[h], 0.0), std::max(in.input_cap_pp2_el, 0.0)};
}

double AdjustCondensingOutput(Model& m, long h, double delta) {
  auto& pp = m.engine.hourarray_pp_el[h];
  auto& pp2 = m.engine.hourarray_pp2_el[h];
  const double before = pp + pp2;
  // The ask is recorded before any room limits apply and is never below 0, so the output made can
  // be less than the ask.
  m.engine.PowerPlantsAsked[h] = std::max(before + delta, 0.0);
  if (delta > 0) {
    const CondensingRoom room = CondensingRoomBesideChp3(m, h);
    // For example, take PP 400, PP2 0, rooms 500 and 300, and delta 200. PP gets min(200, 100) =
    // 100, and PP2 gets the other 100, which fits its 300 MW of room.
    const double toPp = std::min(delta, std::max(room.pp - pp, 0.0));
    pp += toPp;
    pp2 += std::min(delta - toPp, std::max(room.pp2 - pp2, 0.0));
  } else if (delta < 0) {
    // For example, with PP2 at 100 and delta -150, PP2 drops to 0 and PP loses the remaining 50.
    const double fromPp2 = std::min(-delta, std::max(pp2, 0.0));
    pp2 -= fromPp2;
    pp = std::max(pp - (-delta - fromPp2), 0.0);
  }
  // The result is the change actually made. It is smaller than delta when both rooms are full, or
  // when the cut exceeds PP + PP2.
  return pp + pp2 - before;
}

double CriticalExcessAfter(const Model& m, long h, double extra) {
  const auto& e = m.engine;
  // Extra production adds to the net export. For example, export 0, import 100 and extra 150 give
  // a net of 50; a negative net counts as 0 before the wished exchange is added.
  const double net = e.hourarray_export[h] - e.hourarray_import[h] + extra;
  const double flow = std::max(net, 0.0) + e.hourarray_wish_export[h] - e.hourarray_wish_import[h];
  return CriticalExcessOf(flow, m.input.input_max_imp_exp);
}

}  // namespace zv
