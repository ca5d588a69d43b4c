// Vehicle-to-grid in the technical simulation: batteries charge from excess electricity and ahead of
// the driving demand, and discharge to replace power plants (and import) above the stabilisation minimum.
#include <algorithm>

#include "dataset/Errors.h"
#include "engine/CoreSteps.h"
#include "engine/StabilisationTerms.h"
#include "engine/TechnicalSteps.h"

namespace zv {

namespace {

constexpr int kV2GPasses = 25;        // the battery content settles over repeated years
constexpr int kMaxPreLoadHours = 24;  // longest look-ahead of the pre-load

bool AnyPositive(const THourlySeries& series) {
  return std::any_of(series.Raw().begin(), series.Raw().end(), [](double v) { return v > 0; });
}

// Sum of hours first..last of a series from its running sums (running[h] = sum of hours 1..h).
double RangeSum(const THourlySeries& running, long first, long last) {
  return running[last] - (first > 1 ? running[first - 1] : 0.0);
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
      CalcMonthlyStatistics(e.hourarray_v2g_charge, e.stat_v2g_charge);
      CalcMonthlyStatistics(e.hourarray_v2g_discharge, e.stat_v2g_discharge);
      CalcMonthlyStatistics(e.hourarray_v2g_storage, e.stat_v2g_storage);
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

  for (int pass = 1; pass <= kV2GPasses; ++pass) {
    e.V2GStorageStart = content;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double capH = e.hourarray_v2g_charge_cap[h];
      double charge = std::max(std::min({excess[h], (bfull - content) / effCharge, capH}), 0.0);

      // Pre-load for the driving of this hour and the next n hours.
      const int n = e.V2GPreLoadHours;
      const long last = std::min<long>(h + n, kHoursPerYear);
      const double demand = std::min(RangeSum(drivingSum, h, last), bfull);
      const double capSum = RangeSum(chargeCapSum, h, last);
      double pre = capSum != 0 ? (demand - content) / effCharge * capH / capSum : 0.0;
      pre = std::max(pre, (e.hourarray_transport_v2g[h] - content) / effCharge);
      if (pre > capH) e.V2GPreLoadHours = std::min(n + 1, kMaxPreLoadHours);
      charge = std::max(charge, pre);

      // Discharge replaces power-plant output above the stabilisation minimum (and import).
      const double pm = st.AllStabilising()
                            ? in.input_cap_pp_el
                            : std::max(plantMinimum[h] + st.s * e.hourarray_v2g_discharge[h] / (1 - st.s),
                                       in.input_pp_cap_minimum);
      const double avail = std::max(e.hourarray_pp_el[h] + e.hourarray_pp2_el[h] - pm, 0.0) +
                           (alsoExportable ? e.hourarray_import[h] : 0.0);
      double discharge = 0;
      if (effInv != 0) {  // an inverter of efficiency 0 delivers nothing
        discharge = std::min(std::max(std::min(effInv * (content - demand), avail), 0.0),
                             e.hourarray_v2g_discharge_cap[h]);
      }
      content = content - e.hourarray_transport_v2g[h] - (effInv != 0 ? discharge / effInv : 0.0) +
                charge * effCharge;
      e.hourarray_v2g_charge[h] = charge;
      e.hourarray_v2g_discharge[h] = discharge;
      e.hourarray_v2g_storage[h] = content;
    }
  }

  for (long h = 1; h <= kHoursPerYear; ++h) {
    if (e.hourarray_v2g_charge[h] > e.hourarray_v2g_charge_cap[h]) {
      e.WarnV2GConnection = true;
      break;
    }
  }
  CalcMonthlyStatistics(e.hourarray_v2g_charge, e.stat_v2g_charge);
  CalcMonthlyStatistics(e.hourarray_v2g_discharge, e.stat_v2g_discharge);
  CalcMonthlyStatistics(e.hourarray_v2g_storage, e.stat_v2g_storage);
}

}  // namespace zv
