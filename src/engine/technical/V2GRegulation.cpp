// Vehicle-to-grid in the technical simulation: batteries charge from excess electricity and ahead of
// the driving demand, and discharge to replace power plants (and import) above the stabilisation minimum.
#include <algorithm>
#include <span>

#include "dataset/Errors.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine/technical/VehicleChargeCut.h"

namespace zv {

namespace {

constexpr int kV2GPasses = 25;        // the battery content settles over repeated years
constexpr int kMaxPreLoadHours = 24;  // longest look-ahead of the pre-load

bool AnyPositive(const THourlySeries& series) {
  return std::any_of(series.Raw().begin(), series.Raw().end(), [](double v) { return v > 0; });
}

void V2GStatistics(EngineState& e) {
  CalcMonthlyStatisticsOf({{e.hourarray_v2g_charge, e.stat_v2g_charge},
                           {e.hourarray_v2g_discharge, e.stat_v2g_discharge},
                           {e.hourarray_v2g_storage, e.stat_v2g_storage}});
}

}  // namespace

void RegulateV2G(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& work = e.TechWork;
  CalcV2GTransportDemand(m);
  e.WarnV2GConnection = false;
  const double bfull = 1000 * in.input_V2G_Battery;  // MWh
  const double effCharge = in.input_V2G_Eff_Charge;
  const double effInv = in.input_V2G_Eff_Inv;
  double content = bfull / 2;
  e.V2GPreLoadHours = 1;

  // Batteries that cannot be charged: without vehicles there is nothing to regulate; with vehicles the
  // driving demand cannot be met, which is a data error rather than a zero result.
  if (effCharge == 0) {
    if (bfull == 0 && !AnyPositive(e.hourarray_transport_v2g)) {
      e.hourarray_v2g_charge.Fill(0);
      e.hourarray_v2g_discharge.Fill(0);
      e.hourarray_v2g_storage.Fill(0);
      e.V2GStorageStart = 0;
      V2GStatistics(e);
      return;
    }
    throw ZorvaError("The V2G charging efficiency is 0: the vehicles' batteries cannot be charged");
  }

  // Values that stay the same over the passes: running sums of the driving demand and the charging
  // capacity for the look-ahead, the excess the batteries may take, the power-plant output above the
  // stabilisation minimum without V2G discharge, and the import they may replace.
  THourlySeries& drivingSum = work.Work1;
  THourlySeries& chargeCapSum = work.Work2;
  THourlySeries& excess = work.Work3;
  THourlySeries& plantMinimum = work.Work4;  // Pm without the discharge term, MW
  const bool alsoExportable = in.Input_V2G_TechnicalRegulation == 2;
  const StabilisationInputs st(m);
  double driving = 0, chargeCap = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    driving += e.hourarray_transport_v2g[h];
    chargeCap += e.hourarray_v2g_charge_cap[h];
    drivingSum[h] = driving;
    chargeCapSum[h] = chargeCap;
    excess[h] = std::max(e.hourarray_KEOL[h] + (alsoExportable ? e.hourarray_EEOL[h] : 0.0), 0.0);
    if (!st.AllStabilising()) {
      const double production = RenewableProduction(e, h) + HouseholdChpElectricity(e, h) +
                                e.hourarray_chp_el[h] + e.hourarray_cshp_el[h] + e.hourarray_hydro_el[h] +
                                e.hourarray_turbine_el[h] + e.hourarray_turbine2_el[h] +
                                e.hourarray_nuclear_geo_el[h];
      const double stabilising = PartlyStabilising(e, st, h) + e.hourarray_chp3_el[h] +
                                 e.hourarray_hydro_el[h] + e.hourarray_turbine_el[h] +
                                 e.hourarray_turbine2_el[h] + e.hourarray_nuclear_geo_el[h] +
                                 StabilisingRenewables(e, st, h);
      plantMinimum[h] = (st.s * production - stabilising) / (1 - st.s);
    }
  }

  // The hour loop runs 25 times: plain spans, 0-based (index i is hour i + 1).
  const auto capCharge = e.hourarray_v2g_charge_cap.View();
  const auto capDischarge = e.hourarray_v2g_discharge_cap.View();
  const auto drivingNow = e.hourarray_transport_v2g.View();
  const auto pp = e.hourarray_pp_el.View();
  const auto pp2 = e.hourarray_pp2_el.View();
  const auto imports = e.hourarray_import.View();
  const auto excessNow = excess.View();
  const auto minimum = plantMinimum.View();
  const auto drivingRunning = drivingSum.View();
  const auto capRunning = chargeCapSum.View();
  auto charges = e.hourarray_v2g_charge.Raw();
  auto discharges = e.hourarray_v2g_discharge.Raw();
  auto contents = e.hourarray_v2g_storage.Raw();
  auto rangeSum = [](std::span<const double, kHoursPerYear> running, int first, int last) {
    return running[static_cast<std::size_t>(last)] -
           (first > 0 ? running[static_cast<std::size_t>(first - 1)] : 0.0);
  };
  // The content runs through every hour of every pass, so its chain of operations sets the pace:
  // efficiencies enter as factors, and what does not depend on the content is worked out beside it.
  const double perCharge = 1 / effCharge;
  const double perInverter = effInv != 0 ? 1 / effInv : 0.0;
  const double dischargeWeight = st.AllStabilising() ? 0.0 : st.s / (1 - st.s);
  int preLoadHours = 1;  // carries over to later hours and passes
  for (int pass = 1; pass <= kV2GPasses; ++pass) {
    e.V2GStorageStart = content;
    const double startContent = content;
    const int startPreLoadHours = preLoadHours;
    bool dischargeChanged = false;
    for (int i = 0; i < kHoursPerYear; ++i) {
      const auto u = static_cast<std::size_t>(i);
      const double capH = capCharge[u];
      double charge = std::max(std::min({excessNow[u], (bfull - content) * perCharge, capH}), 0.0);

      // Pre-load for the driving of this hour and the next n hours.
      const int n = preLoadHours;
      const int last = std::min(i + n, kHoursPerYear - 1);
      const double demand = std::min(rangeSum(drivingRunning, i, last), bfull);
      const double capSum = rangeSum(capRunning, i, last);
      const double share = capSum != 0 ? perCharge * capH / capSum : 0.0;  // of the look-ahead charging
      double pre = (demand - content) * share;
      pre = std::max(pre, (drivingNow[u] - content) * perCharge);
      if (pre > capH) preLoadHours = std::min(n + 1, kMaxPreLoadHours);
      charge = std::max(charge, pre);

      // Discharge replaces power-plant output above the stabilisation minimum (and import).
      const double pm = st.AllStabilising()
                            ? in.input_cap_pp_el
                            : std::max(minimum[u] + dischargeWeight * discharges[u], in.input_pp_cap_minimum);
      const double avail = std::max(pp[u] + pp2[u] - pm, 0.0) + (alsoExportable ? imports[u] : 0.0);
      double discharge = 0;
      if (effInv != 0) {  // an inverter of efficiency 0 delivers nothing
        discharge = std::min(std::max(std::min(effInv * (content - demand), avail), 0.0), capDischarge[u]);
      }
      content = content - drivingNow[u] - discharge * perInverter + charge * effCharge;
      charges[u] = charge;
      dischargeChanged = dischargeChanged || discharges[u] != discharge;
      discharges[u] = discharge;
      contents[u] = content;
    }
    // A pass that starts where this one started, with the same look-ahead and the same discharge in
    // every hour, repeats it exactly: the remaining passes would change nothing.
    if (content == startContent && preLoadHours == startPreLoadHours && !dischargeChanged) break;
  }
  e.V2GPreLoadHours = preLoadHours;

  WarnWhereChargingExceedsConnection(m);
  V2GStatistics(e);
}

bool KeepVehicleChargeWithinTheLine(Model& m) {
  auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;  // MW
  // A discharge the batteries give up goes only where the line could bring it, whatever the dispatch then
  // makes of it: the import as the last balance left it, with what the batteries already gave up there.
  StoreChargeCut vehicles = VehicleChargeCut(
      m, [&e, line](int t, double released) { return line - e.hourarray_import[t] - released; });
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double over = e.hourarray_import[h] - line;
    if (over > kLineTolerance) vehicles.Cut(h, over);
  }
  if (!vehicles.Any()) return false;
  vehicles.LowerLaterContent();
  V2GStatistics(e);
  return true;
}

}  // namespace zv
