// Concentrated solar power: the solar field feeding a turbine and a thermal store, and the regulation
// that sells the stored heat in the hours of highest import need.
#include <algorithm>

#include "dataset/Errors.h"
#include "engine/core/AnnualAmount.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StorageYear.h"

namespace zv {

void CalcCSPProduction(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  if (in.Input_CSP_Solar != 0)
    LoadProfileForAny(m, true, in.Filnavn_CSP, d);
  else
    d.Fill(0);
  SpreadAnnualAmount(in.Input_CSP_Solar, d, e.hourarray_csp_solar);

  e.Solarstorage_result_gr1 = 0;
  const double ep = in.Input_CSP_Power_eff;
  const double turbineHeat = ep != 0 ? in.Input_CSP_Power_cap / ep : 0;  // MW of heat
  const double storeMax = in.Input_CSP_Storage_cap * 1000;               // MWh
  auto solar = e.hourarray_csp_solar.View();
  SeriesWriter el(e.hourarray_csp_el), storage(e.hourarray_csp_storage), loss(e.hourarray_csp_loss);
  double content = 0;
  double startOfPass = 0;
  for (int pass = 0; pass < 2; ++pass) {
    startOfPass = content;
    for (std::size_t i = 0; i < kHoursPerYear; ++i) {
      const double q = solar[i];
      double overflow = 0;
      double heat;
      if (q > turbineHeat) {
        heat = turbineHeat;
        const double toStore = q - turbineHeat;
        if (content + toStore > storeMax) {
          overflow = content + toStore - storeMax;
          content = storeMax;
        } else {
          content += toStore;
        }
      } else {
        const double fromStore = std::min(turbineHeat - q, content);
        heat = q + fromStore;
        content -= fromStore;
      }
      el.Set(i, heat * ep);
      const double storeLoss =
          content * in.Input_CSP_Storage_eff / 100;  // the efficiency is a loss in % per hour
      loss.Set(i, storeLoss + overflow);
      storage.Set(i, content);
      content -= storeLoss;
    }
    if (EndsWhereItStarted(content, startOfPass)) break;
  }
  e.CspStorageStart = startOfPass;
  CalcMonthlyStatisticsOf({{e.hourarray_csp_el, e.stat_csp_el},
                           {e.hourarray_csp_storage, e.stat_csp_storage},
                           {e.hourarray_csp_loss, e.stat_csp_loss}});
}

void RegulateCSPStorage(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double ep = in.Input_CSP_Power_eff;
  // Without a turbine there is nothing to sell: the store fills and overflows as CalcCSPProduction left
  // it, and no electricity is made from heat that was never stored.
  if (ep == 0) return;

  auto need = e.Scratch.CspNeed.Raw();
  auto import = e.hourarray_import.View();
  auto exportSeries = e.hourarray_export.View();
  const double maxExport = MaxOfHours(e.hourarray_export);
  for (int i = 0; i < kHoursPerYear; ++i) need[i] = maxExport + import[i] - exportSeries[i];
  const double needMax = MaxOfHours(e.Scratch.CspNeed);
  const double needMin = std::max(MinOfHours(e.Scratch.CspNeed), 0.0);
  const double step = (needMax - needMin) / 1000;
  const double storeMax = in.Input_CSP_Storage_cap * 1000;
  const double lossShare = in.Input_CSP_Storage_eff / 100;
  auto solar = e.hourarray_csp_solar.View();
  auto el = e.hourarray_csp_el.Raw();
  auto storage = e.hourarray_csp_storage.Raw();
  auto loss = e.hourarray_csp_loss.Raw();

  // Hours are 1-based below, as the stretches and restarts are counted. As in CalcCSPProduction, the
  // store series holds each hour's content after its solar heat and sale and before its loss, and each
  // hour's loss (spill included) is booked in that hour; a stretch taken up again starts from what the
  // last settled hour left after its loss. So the heat balances in every hour: solar = electricity /
  // efficiency + loss + the change of the content left after the loss.
  double threshold = needMax - step;
  double content = 0;      // MWh at the start of hour h
  int last = 0;            // the last settled hour
  double lastContent = 0;  // MWh the last settled hour left after its loss
  int limit = 0;
  int h = 1;
  // Every overflow lowers the threshold by one step, so a stretch restarts at most about 1000 times;
  // the bound guards against a need range that makes no progress.
  const long maxVisits = 2100L * kHoursPerYear;
  long visits = 0;
  while (h <= kHoursPerYear) {
    if (++visits > maxVisits) throw ZorvaError("CSP storage regulation does not settle");
    const int i = h - 1;
    el[i] = std::max(std::min(need[i] - threshold, in.Input_CSP_Power_cap), 0.0);
    content = content + solar[i] - el[i] / ep;
    if (content < 0) {
      el[i] += content * ep;
      content = 0;
    }
    if (h == limit + 1) threshold = needMax - step;  // past the stretch: start again from the top
    double spilled = 0;
    if (content > storeMax) {
      threshold -= step;
      // A need that never varies gives no threshold to lower (step 0): spill as when the threshold is
      // exhausted, instead of restarting the stretch forever.
      if (!(threshold < 0 || step <= 0)) {
        // The stretch since the last settled hour is taken up again at the lower threshold.
        limit = h;
        h = last + 1;
        content = lastContent;
        continue;
      }
      spilled = content - storeMax;
      content = storeMax;
      limit = 10000;  // never reached: the threshold keeps falling from here on
    }
    storage[i] = content;
    const double storeLoss = content * lossShare;
    content -= storeLoss;
    loss[i] = storeLoss + spilled;
    if (h == limit || spilled > 0) {
      last = h;
      lastContent = content;
    }
    h += 1;
  }
  e.CspStorageStart = 0;
  CalcMonthlyStatisticsOf({{e.hourarray_csp_el, e.stat_csp_el},
                           {e.hourarray_csp_storage, e.stat_csp_storage},
                           {e.hourarray_csp_loss, e.stat_csp_loss}});
}

}  // namespace zv
