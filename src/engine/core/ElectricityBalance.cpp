// The electricity balance of the technical simulation: external market price, net demand, dispatch of
// the condensing power plants, exchange with critical and exportable excess, and the system price.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"

namespace zv {

void PrepareMarketPrices(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  LoadProfile(m, in.Filnavn_prices, e.LoadedDistribution);
  auto price = e.hourarray_exmarket_price.Raw();
  auto file = e.LoadedDistribution.Raw();
  for (int i = 0; i < kHoursPerYear; ++i)
    price[i] = file[i] * in.input_nordpool_mult_fac + in.input_nordpool_add_fac;
  e.average_price = AverageOfHours(e.hourarray_exmarket_price);
  CalcMonthlyStatistics(e.hourarray_exmarket_price, e.stat_exmarket_price);
}

namespace {

// The series that make up the net electricity demand (MW), summed hour by hour in one fixed order.
class NetDemandTerms {
 public:
  explicit NetDemandTerms(const EngineState& e)
      : eldemand_(e.hourarray_eldemand.ReadView().data()),
        cooling_(e.hourarray_eldemand_cooling.ReadView().data()),
        fixedExchange_(e.hourarray_fixed_exp_imp.ReadView().data()),
        wishExport_(e.hourarray_wish_export.ReadView().data()),
        wishImport_(e.hourarray_wish_import.ReadView().data()),
        flexible_(e.hourarray_flexible_el.ReadView().data()),
        res1_(e.hourarray_RES1.ReadView().data()),
        res2_(e.hourarray_RES2.ReadView().data()),
        res3_(e.hourarray_RES3.ReadView().data()),
        res4to7_(e.hourarray_RES4to7.ReadView().data()),
        csp_(e.hourarray_csp_el.ReadView().data()),
        household_(e.hourarray_hh_net_el.ReadView().data()),
        householdH2_(e.hourarray_hh_h2_el.ReadView().data()),
        transportH2_(e.hourarray_transport_h2_el.ReadView().data()),
        co2hydro_(e.hourarray_co2hydro_el.ReadView().data()),
        nh3hydro_(e.hourarray_nh3hydro_el.ReadView().data()),
        freshwaterPump_(e.hourarray_freshwater_pump_el.ReadView().data()),
        desalination_(e.hourarray_desal_plant_el.ReadView().data()),
        brine_(e.hourarray_brine_net_el.ReadView().data()) {}

  double At(int i) const {
    return eldemand_[i] + cooling_[i] + fixedExchange_[i] + wishExport_[i] - wishImport_[i] + flexible_[i] -
           res1_[i] - res2_[i] - res3_[i] - res4to7_[i] - csp_[i] - household_[i] + householdH2_[i] +
           transportH2_[i] + co2hydro_[i] + nh3hydro_[i] + freshwaterPump_[i] + desalination_[i] - brine_[i];
  }

 private:
  const double *eldemand_, *cooling_, *fixedExchange_, *wishExport_, *wishImport_, *flexible_;
  const double *res1_, *res2_, *res3_, *res4to7_, *csp_, *household_, *householdH2_, *transportH2_;
  const double *co2hydro_, *nh3hydro_, *freshwaterPump_, *desalination_, *brine_;
};

}  // namespace

void CalcNetElectricityDemand(Model& m) {
  auto& e = m.engine;
  const NetDemandTerms terms(e);
  auto net = e.hourarray_el_net_demand.Raw();
  // The net demand is none of the series it is made of: told so, the compiler takes two hours at once.
#pragma GCC ivdep
  for (int i = 0; i < kHoursPerYear; ++i) net[i] = terms.At(i);
}

// Hours the dispatch takes at a time (six days): the block's sums stay in the first-level cache.
constexpr int kDispatchBlockHours = 144;
static_assert(kHoursPerYear % kDispatchBlockHours == 0);

void DispatchPowerPlants(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  // Inputs read once: the compiler cannot keep them in registers across the stores of the hour loop.
  const double line = in.input_max_imp_exp;            // MW
  const double minimum = in.input_pp_cap_minimum;      // MW
  const double importBelow = in.input_imp_reg_fac;     // money/MWh
  const double exportAbove = in.input_exp_pp_reg_fac;  // money/MWh
  const double priceFactor = in.input_import_bottleneck_addprice_factor;
  const double dependFactor = in.input_depend_fac;
  const double s = in.input_stabilisation_share_min;
  const double capPP = in.input_cap_pp_el;       // MW
  const double capPP2 = in.input_cap_pp2_el;     // MW
  const double roomPP2 = std::max(capPP2, 0.0);  // MW
  const CondensingStabilisationMinimum stabilisationMinimum(m);

  const NetDemandTerms netTerms(e);
  auto price = e.hourarray_exmarket_price.View();
  auto pp = e.hourarray_pp_el.Raw();
  auto asked = e.PowerPlantsAsked.Raw();
  // Many data sets have no second plant, and many hours neither flag.
  SeriesWriter pp2(e.hourarray_pp2_el), exportFlag(e.hourarray_pp_export_flag),
      importFlag(e.hourarray_pp_import_flag);
  auto net = e.hourarray_el_net_demand.Raw();
  auto hp = e.hourarray_hp_el.ReadView();
  auto pump = e.hourarray_pump_el.ReadView();
  auto pump2 = e.hourarray_pump2_el.ReadView();
  auto rockIn = e.hourarray_rock_in_el.ReadView();
  auto elt2 = e.hourarray_elt2_el.ReadView();
  auto elt3 = e.hourarray_elt3_el.ReadView();
  auto hydroNet = e.hourarray_hydro_el_net.ReadView();
  auto nuclearGeo = e.hourarray_nuclear_geo_el.ReadView();
  auto v2gCharge = e.hourarray_v2g_charge.ReadView();
  auto v2gDischarge = e.hourarray_v2g_discharge.ReadView();
  auto cshp = e.hourarray_cshp_el.ReadView();
  auto chp = e.hourarray_chp_el.ReadView();
  auto chp3 = e.hourarray_chp3_el.ReadView();
  auto turbine = e.hourarray_turbine_el.ReadView();
  auto turbine2 = e.hourarray_turbine2_el.ReadView();

  // One sweep computes the net demand and the dispatch from it, so the series are read once per hour
  // instead of once per pass. Within a block of hours the long sums come first, in loops without
  // branches whose hours overlap in the processor, then the decisions hour by hour.
  for (int first = 0; first < kHoursPerYear; first += kDispatchBlockHours) {
    double load[kDispatchBlockHours];   // N, MW
    double least[kDispatchBlockHours];  // the stabilisation minimum Pmin, MW
    // The net demand is none of the series it is made of: told so, the compiler takes two hours at once.
#pragma GCC ivdep
    for (int j = 0; j < kDispatchBlockHours; ++j) {
      const int i = first + j;
      const double netDemand = netTerms.At(i);
      net[i] = netDemand;
      load[j] = hp[i] + netDemand + pump[i] + pump2[i] + rockIn[i] + elt2[i] + elt3[i] - hydroNet[i] -
                nuclearGeo[i] + v2gCharge[i] - v2gDischarge[i] - cshp[i] - chp[i] - turbine[i] - turbine2[i];
    }
    // Grid stabilisation: the least output that keeps the stabilising share of production at s.
    if (s != 1) {
      for (int j = 0; j < kDispatchBlockHours; ++j) least[j] = stabilisationMinimum.At(first + j);
    } else {
      std::fill(least, least + kDispatchBlockHours, capPP);
    }

    for (int j = 0; j < kDispatchBlockHours; ++j) {
      const int i = first + j;
      const double P = price[i];
      // Change of the price per MW of net import; 0 switches the price response off.
      const double k = priceFactor != 0 ? P / priceFactor * dependFactor : 0;
      const double N = load[j];
      double PP = N > minimum ? N : minimum;
      double importing = 0, exporting = 0;  // the flags of the hour

      if (P < importBelow) {  // cheap import
        if (PP > line) {
          PP = PP - line;
          importing = 1;
        } else {
          PP = 0;
        }
        // With k = 0 the price cannot rise above the threshold, so k is never 0 here.
        if (P + k * (N - PP) > importBelow) {
          PP = N - (importBelow - P) / k;
          importing = 0;
          if (PP < minimum) PP = minimum;
        }
      }
      if (P > exportAbove) {  // dear export
        if (-N > line) {
          PP = 0;
        } else {
          PP = line + N;
          exporting = 1;
        }
        if (P + k * (N - PP) < exportAbove) {
          if (P != 0) PP = N + (P - exportAbove) / k;
          if (PP < N) PP = N;
          if (PP < minimum) PP = minimum;
          if (PP - N < line) exporting = 0;
        }
      }
      if (least[j] > PP) PP = least[j];
      asked[i] = PP;

      // PP2 takes what the PP capacity left beside CHP3 cannot; CHP3 above that capacity leaves PP none.
      const CondensingOutput split =
          SplitCondensingOutput(PP, 0, {std::max(capPP - chp3[i] - capPP2, 0.0), roomPP2});
      pp[i] = split.pp;
      pp2.Set(static_cast<std::size_t>(i), split.pp2);
      importFlag.Set(static_cast<std::size_t>(i), importing);
      exportFlag.Set(static_cast<std::size_t>(i), exporting);
    }
  }
  CalcMonthlyStatisticsOf<2>({&e.hourarray_pp_el, &e.hourarray_pp2_el}, {&e.stat_pp_el, &e.stat_pp2_el});
}

void CalcExchangeAndExcess(Model& m) {
  CalcNetElectricityDemand(m);
  CalcExchangeFromNetDemand(m);
}

void CalcExchangeFromNetDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double line = in.input_max_imp_exp;  // MW
  auto import = e.hourarray_import.Raw();
  auto exportSeries = e.hourarray_export.Raw();
  auto keol = e.hourarray_KEOL.Raw();
  auto eeol = e.hourarray_EEOL.Raw();
  auto net = e.hourarray_el_net_demand.ReadView();
  auto hp = e.hourarray_hp_el.ReadView();
  auto eh2 = e.hourarray_eh2_heat.ReadView();
  auto eh3 = e.hourarray_eh3_heat.ReadView();
  auto pump = e.hourarray_pump_el.ReadView();
  auto pump2 = e.hourarray_pump2_el.ReadView();
  auto rockIn = e.hourarray_rock_in_el.ReadView();
  auto hydroPump = e.hourarray_hydro_pump.ReadView();
  auto elt2 = e.hourarray_elt2_el.ReadView();
  auto elt3 = e.hourarray_elt3_el.ReadView();
  auto v2gCharge = e.hourarray_v2g_charge.ReadView();
  auto v2gDischarge = e.hourarray_v2g_discharge.ReadView();
  auto cshp = e.hourarray_cshp_el.ReadView();
  auto chp = e.hourarray_chp_el.ReadView();
  auto pp = e.hourarray_pp_el.ReadView();
  auto pp2 = e.hourarray_pp2_el.ReadView();
  auto hydro = e.hourarray_hydro_el.ReadView();
  auto nuclearGeo = e.hourarray_nuclear_geo_el.ReadView();
  auto turbine = e.hourarray_turbine_el.ReadView();
  auto turbine2 = e.hourarray_turbine2_el.ReadView();
  auto wishExport = e.hourarray_wish_export.ReadView();
  auto wishImport = e.hourarray_wish_import.ReadView();
  // The results are none of the series they are made of: told so, the compiler takes two hours at once.
#pragma GCC ivdep
  for (int i = 0; i < kHoursPerYear; ++i) {
    // Electric boilers turn electricity into heat one to one, so their heat counts as electricity.
    const double B = hp[i] + net[i] + eh2[i] + eh3[i] + pump[i] + pump2[i] + rockIn[i] + hydroPump[i] +
                     elt2[i] + elt3[i] + v2gCharge[i] - v2gDischarge[i] - cshp[i] - chp[i] - pp[i] - pp2[i] -
                     hydro[i] - nuclearGeo[i] - turbine[i] - turbine2[i];
    import[i] = B > 0 ? B : 0;
    const double exported = B < 0 ? -B : 0;
    const double flow = exported + wishExport[i] - wishImport[i];
    const double critical = CriticalExcessOf(flow, line);
    exportSeries[i] = exported;
    keol[i] = critical;
    eeol[i] = exported - critical;
  }
  CalcMonthlyStatisticsOf<4>({&e.hourarray_import, &e.hourarray_export, &e.hourarray_KEOL, &e.hourarray_EEOL},
                             {&e.stat_import, &e.stat_export, &e.stat_KEOL, &e.stat_EEOL});
}

void AdjustPriceForExchange(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double factor = in.input_import_bottleneck_addprice_factor;
  auto systemPrice = e.hourarray_system_price.Raw();
  auto price = e.hourarray_exmarket_price.View();
  auto import = e.hourarray_import.View();
  auto exportSeries = e.hourarray_export.View();
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double P = price[i];
    double value = P;
    if (factor != 0) value = P + P / factor * in.input_depend_fac * (import[i] - exportSeries[i]);
    systemPrice[i] = value < 0 ? 0 : value;
  }
}

}  // namespace zv
