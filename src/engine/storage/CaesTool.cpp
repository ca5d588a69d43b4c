// The storage market tool: one compressed-air storage trading on the external electricity market with one
// of eight strategies, on the series of electricity storage 1.
#include <algorithm>
#include <string>

#include "dataset/Errors.h"
#include "engine/core/DistributionKeys.h"
#include "engine/storage/CaesToolParts.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageOperation.h"

namespace zv {

namespace caes {

// The negated comparison rejects a NaN efficiency as well as 0 and negative values.
void RequirePositiveEfficiency(double efficiency, const char* what) {
  if (!(efficiency > 0))
    throw ZorvaError(std::string("Storage market tool: the ") + what +
                     " of electricity storage 1 must be above 0.");
}

// Must run after the strategy has written its final compressor and turbine series. It fills the
// start and end content (MWh) and the store size (GWh) that CaesResultBlock reads next.
void CaesStorageContent(CaesCall& call) {
  auto& e = call.m.engine;
  const StoreContentResult r = RebuildStoreContent(e.hourarray_pump_el, e.hourarray_turbine_el, call.etaPump,
                                                   call.etaTurbine, e.hourarray_pumped_storage);
  call.startContent = r.StartContent;
  call.endContent = r.EndContent;
  call.storeSize = r.SizeGWh;
}

// Relies on CaesStorageContent having run first, because the content difference and the store size
// come from the call state.
void CaesResultBlock(CaesCall& call) {
  const auto& in = call.m.input;
  auto& e = call.m.engine;
  e.CaesIncomeElectricity = AnnualSumTWh(e.CaesIncomeHourly);
  e.CaesCostElectricity = AnnualSumTWh(e.CaesCostHourly);
  const double compressorTWh = AnnualSumTWh(e.hourarray_pump_el);
  const double turbineTWh = AnnualSumTWh(e.hourarray_turbine_el);
  e.CaesCostCompressor = compressorTWh * in.input_VC_pump;
  e.CaesExtraResult2 = compressorTWh * in.input_Tax_PumpCAES;
  e.CaesCostTurbine = turbineTWh * in.input_VC_turbine;
  e.CaesCostNaturalGas = turbineTWh * in.input_CAES_fuel_ratio * in.CaesNgasPrice;
  // Values the change in store content at the year's average price. For example, a start of 500,
  // an end of 200 and an average price of 40 give 40 × 300 / 1000000 = 0.012.
  e.CaesExtraResult1 =
      AverageOfHours(e.hourarray_exmarket_price) * (call.startContent - call.endContent) / 1000000;
  // Net income is the electricity income plus the content value, minus the bought electricity, the
  // compressor, turbine and natural-gas costs, and the compressor tax.
  e.CaesNetIncome = e.CaesIncomeElectricity + e.CaesExtraResult1 - e.CaesCostElectricity -
                    e.CaesCostCompressor - e.CaesCostTurbine - e.CaesCostNaturalGas - e.CaesExtraResult2;
  e.CaesExtraResult3 = call.storeSize;
}

namespace {

// The hourly turbine and compressor capacities the strategies may use (MW): the constant capacities, or,
// while Button26 reads "Active", the limit files' values capped at them.
void CaesPrepareCapacityLimits(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  // Any caption other than exactly "Active" uses the constant capacities.
  const bool fromFiles = m.form.button("Button26").Caption == "Active";
  struct Limit {
    const std::string& file;
    double capacity;
    THourlySeries& series;
  };
  for (const Limit& limit :
       {Limit{in.CaesTurbineCapLimitFile, in.input_cap_turbine_el, e.hourarray_caes_turbine_limit},
        Limit{in.CaesPumpCapLimitFile, in.input_cap_pump_el, e.hourarray_caes_pump_limit}}) {
    if (!fromFiles) {
      limit.series.Fill(limit.capacity);
      continue;
    }
    LoadProfile(m, limit.file, e.LoadedDistribution);
    auto file = e.LoadedDistribution.Raw();
    auto out = limit.series.Raw();
    // Each hour takes the smaller of the file value and the constant capacity, so a file value of
    // 300 against a capacity of 250 gives 250.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::min(file[i], limit.capacity);
  }
}

// A caption outside "Strategy 1" to "Strategy 8" gives 0, which skips every strategy.
int StrategyNumber(const std::string& caption) {
  for (int n = 1; n <= 8; ++n)
    if (caption == "Strategy " + std::to_string(n)) return n;
  return 0;
}

}  // namespace

}  // namespace caes

void CalculateCaesTool(Model& m) {
  using namespace caes;
  const auto& in = m.input;
  auto& e = m.engine;

  // The limit series are prepared even when no strategy runs.
  CaesPrepareCapacityLimits(m);
  const int strategy = StrategyNumber(m.form.button("Strategy").Caption);
  if (strategy != 0) {
    // The store capacity input is multiplied by 1000 to give MWh.
    CaesCall call{m, in.input_eff_pump_el, in.input_eff_turbine_el, in.input_storage_pump_cap * 1000};
    // Every strategy rebuilds the content with turbine / efficiency; the others also divide by the
    // compressor efficiency.
    RequirePositiveEfficiency(call.etaTurbine, "turbine efficiency");
    // Strategies 1 to 3 check only the turbine efficiency.
    if (strategy >= 4) RequirePositiveEfficiency(call.etaPump, "compressor efficiency");

    switch (strategy) {
      case 1:
      case 3:
        CaesOptimiseThresholds(call);
        // For strategy 3, the storage limit is applied between the threshold search and the
        // content rebuild.
        if (strategy == 3) CaesLimitStorage(call);
        CaesStorageContent(call);
        CaesResultBlock(call);
        break;
      case 2:
        // Strategy 2 calls neither CaesStorageContent nor CaesResultBlock here.
        CaesStrategy2(call);
        break;
      case 4:
      case 5:
      case 8:
        // CaesStrategyNo is set before the strategy runs: 0 when Button27 reads "No", and 1
        // otherwise.
        m.input.CaesStrategyNo = m.form.button("Button27").Caption == "No" ? 0 : 1;
        CaesStrategy458(call, strategy);
        CaesStorageContent(call);
        CaesResultBlock(call);
        break;
      case 6:
      case 7:  // strategy 7 takes exactly the steps of strategy 6
        CaesStrategy6(call);
        CaesStorageContent(call);
        CaesResultBlock(call);
        break;
      default:
        break;
    }
  }
  // The statistics are taken for every caption, including strategy 0, from whatever the three
  // series hold.
  CalcMonthlyStatistics(e.hourarray_pump_el, e.stat_pump_el);
  CalcMonthlyStatistics(e.hourarray_pumped_storage, e.stat_pumped_storage);
  CalcMonthlyStatistics(e.hourarray_turbine_el, e.stat_turbine_el);
}

}  // namespace zv
