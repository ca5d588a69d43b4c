// Exchange settlement: the in-market price of the technical simulation and the hourly import, export,
// fixed-exchange and bottleneck payments (millions per hour) with their monthly sums and average prices.
#include "engine/accounts/AccountsSteps.h"
#include "engine/core/CoreSteps.h"

namespace zv {

namespace {

// Element 13 of a payment record: the year's average price (money/MWh) of the energy it pays for;
// payments are in millions and energies in TWh, hence the factor 1e6. No energy, no price.
double AveragePrice(const TSeriesStatistics& payment, const TSeriesStatistics& energy) {
  return energy[16] != 0 ? payment[16] / energy[16] * 1000000 : 0;
}

// The year's average import and export prices, from the payments and volumes as they stand.
void SetAveragePrices(EngineState& e) {
  e.stat_import_payment[13] = AveragePrice(e.stat_import_payment, e.stat_import);
  e.stat_export_payment[13] = AveragePrice(e.stat_export_payment, e.stat_export);
}

}  // namespace

void CalcExchangePricesAndPayments(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  AdjustPriceForExchange(m);

  const auto system = e.hourarray_system_price.View();
  const auto exportFlag = e.hourarray_pp_export_flag.View();
  const auto importFlag = e.hourarray_pp_import_flag.View();
  const auto ceep = e.hourarray_KEOL_unregulated.View();
  auto price = e.hourarray_inmarket_price.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    double p = system[i];
    // Model 2: power plants producing for export sell at their regulation price; hours of critical
    // excess sell at nothing.
    if (in.input_marketmodel > 1) {
      if (exportFlag[i] != 0) p = in.input_exp_pp_reg_fac;
      if (ceep[i] > 0) p = 0;
    }
    // Model 3: hours in which the transmission line limits the import pay the bottleneck add-on.
    if (in.input_marketmodel > 2 && importFlag[i] != 0)
      p = system[i] + in.input_import_bottleneck_addprice_factor;
    price[i] = p;
  }

  const auto imports = e.hourarray_import.View();
  const auto exports = e.hourarray_export.View();
  const auto exportable = e.hourarray_EEOL.View();
  const auto fixedExchange = e.hourarray_fixed_exp_imp.View();
  SeriesWriter importPayment(e.hourarray_import_payment), exportPayment(e.hourarray_export_payment),
      fixedPayment(e.hourarray_addexport_payment), bottleneck(e.hourarray_bottleneck_payment);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    const double p = price[i];
    const double mid = (system[i] + p) * 0.5;  // money/MWh, shared by both sides of the line
    const double importValue = p * imports[i] / 1000000;
    importPayment.Set(i, importValue);
    const double importPart = importValue - mid * imports[i] / 1000000;
    const double exportValue = p * exports[i] / 1000000;
    exportPayment.Set(i, exportValue);
    const double exportPart = mid * exportable[i] / 1000000 - exportValue;
    fixedPayment.Set(i, p * fixedExchange[i] / 1000000);
    bottleneck.Set(i, importPart + exportPart);
  }

  // The system price is reported by month in every run mode; a market run's simulation keeps its own.
  CalcMonthlyStatistics(e.hourarray_system_price, e.stat_system_price);
  CalcMonthlyStatistics(e.hourarray_inmarket_price, e.stat_inmarket_price);
  CalcMonthlySums(e.hourarray_import_payment, e.stat_import_payment);
  CalcMonthlySums(e.hourarray_export_payment, e.stat_export_payment);
  CalcMonthlySums(e.hourarray_bottleneck_payment, e.stat_bottleneck_payment);
  CalcMonthlySums(e.hourarray_addexport_payment, e.stat_addexport_payment);
  SetAveragePrices(e);
}

void CalcMarketExchangePayments(Model& m) {
  auto& e = m.engine;
  const auto price = e.hourarray_inmarket_price.View();
  const auto imports = e.hourarray_import.View();
  const auto exports = e.hourarray_export.View();
  auto importPayment = e.hourarray_import_payment.Raw();
  auto exportPayment = e.hourarray_export_payment.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    importPayment[i] = price[i] * imports[i] / 1000000;
    exportPayment[i] = price[i] * exports[i] / 1000000;
  }
  CalcMonthlySums(e.hourarray_import_payment, e.stat_import_payment);
  CalcMonthlySums(e.hourarray_export_payment, e.stat_export_payment);
  // The run settles the market year again after the steps that follow the market simulation have
  // changed its exchange; the year's average prices are those of the final payments and volumes.
  SetAveragePrices(e);
}

}  // namespace zv
