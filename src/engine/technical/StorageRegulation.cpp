// Electricity storages 1 and 2 and the rock-bed steam storage in the technical simulation: they charge
// from excess electricity and replace import and power-plant production.
#include <algorithm>
#include <cmath>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

constexpr int kMaxStoragePasses = 100;  // years simulated at most until the storage cycle closes
constexpr double kLeastPumping = 0.5;   // MW; smaller pumping is not worth starting the pump

struct ElectricityStorage {
  double pumpCap, turbineCap, storageCap;  // MW, MW, GWh
  double effPump, effTurbine;
  THourlySeries& turbine;
  const THourlySeries& otherTurbine;
  THourlySeries& pump;
  THourlySeries& content;
  TSeriesStatistics& turbineStat;
  TSeriesStatistics& pumpStat;
  TSeriesStatistics& contentStat;
  double& startContent;
};

// One storage: pumping from critical excess, a turbine for import and a turbine that replaces
// condensing power plants. The turbine replaces only plant output that the dispatch can give up: the
// output above the plants' minimum load, and nothing in an hour in which the plants already run below
// the stabilisation minimum. There the dispatch cannot lower them, so the turbine's output would only
// add to the excess. `balance`: end with the plants' records and the electricity balance; a caller that
// dispatches the plants and balances right after leaves them out, since it rewrites all of them.
void RegulateElectricityStorage(Model& m, ElectricityStorage s, bool balance) {
  auto& in = m.input;
  auto& e = m.engine;
  THourlySeries& reduction = e.TechWork.Work1;  // R: plant output replaced, MW
  THourlySeries& minimum = e.TechWork.Work2;    // the dispatch's stabilisation minimum of the plants, MW
  THourlySeries& turbines = e.TechWork.Work3;   // both turbines as the dispatch saw them, MW
  reduction.Fill(0);
  s.startContent = 0;
  if (s.pumpCap > 0) {
    const bool simultaneous = m.form.button("Button28").Caption == "Yes";
    const bool replaceImport = m.form.button("Button29").Caption == "Yes";
    const bool allStabilising = m.input.input_stabilisation_share_min == 1;
    // The minimum as the dispatch computed it for the plants it set; the turbines then move it by what
    // they make beyond what they made for the dispatch.
    if (!allStabilising) {
      const CondensingStabilisationMinimum dispatchMinimum(m);
      for (long h = 1; h <= kHoursPerYear; ++h) {
        minimum[h] = dispatchMinimum.At(static_cast<int>(h - 1));
        turbines[h] = e.hourarray_turbine_el[h] + e.hourarray_turbine2_el[h];
      }
    }
    const double cmax = 1000 * s.storageCap;  // MWh
    const double tolerance = 0.01 * s.storageCap;
    double c = 0.5 * cmax;
    for (int pass = 1; pass <= kMaxStoragePasses; ++pass) {
      const double start = c;
      s.startContent = start;
      for (long h = 1; h <= kHoursPerYear; ++h) {
        const double room = s.effPump != 0 ? (cmax - c) / s.effPump : 0.0;
        const double k = e.hourarray_KEOL[h];
        double pump = 0;
        if (k > 0) {
          pump = std::min({k, s.pumpCap, room});
          if (pump < kLeastPumping) pump = 0;
        }
        c += pump * s.effPump;
        const bool turbineMayRun = simultaneous || pump < 0.00001;
        double turbine = 0;
        const double imp = e.hourarray_import[h];
        if (replaceImport && turbineMayRun && imp > 0 && s.effTurbine > 0) {
          turbine = std::min({imp, s.turbineCap, c * s.effTurbine});
          c -= turbine / s.effTurbine;
        }
        double r = 0;
        if (turbineMayRun && !allStabilising && s.effTurbine > 0) {
          const double plants = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
          const double stabilisationMinimum = minimum[h] + (turbines[h] - (turbine + s.otherTurbine[h]));
          if (plants >= stabilisationMinimum) {
            r = std::min(plants - in.input_pp_cap_minimum, s.turbineCap - turbine);
            r = std::min(std::max(r, 0.0), c * s.effTurbine);
          }
          turbine += r;
          c -= r / s.effTurbine;
        }
        reduction[h] = r;
        s.pump[h] = pump;
        s.turbine[h] = turbine;
        s.content[h] = c;
      }
      const double change = c - start;
      if (std::fabs(change) < tolerance || change == 0) break;  // a repeated year would be the same
    }
    for (long h = 1; h <= kHoursPerYear; ++h) AdjustCondensingOutput(m, h, -reduction[h]);
  }
  if (!balance) {
    CalcMonthlyStatisticsOf<3>({&s.turbine, &s.pump, &s.content},
                               {&s.turbineStat, &s.pumpStat, &s.contentStat});
    return;
  }
  CalcMonthlyStatisticsOf<5>({&e.hourarray_pp_el, &e.hourarray_pp2_el, &s.turbine, &s.pump, &s.content},
                             {&e.stat_pp_el, &e.stat_pp2_el, &s.turbineStat, &s.pumpStat, &s.contentStat});
  CalcExchangeAndExcess(m);
}

void RegulateElectricityStorage1(Model& m, bool balance) {
  auto& in = m.input;
  auto& e = m.engine;
  RegulateElectricityStorage(m,
                             {in.input_cap_pump_el, in.input_cap_turbine_el, in.input_storage_pump_cap,
                              in.input_eff_pump_el, in.input_eff_turbine_el, e.hourarray_turbine_el,
                              e.hourarray_turbine2_el, e.hourarray_pump_el, e.hourarray_pumped_storage,
                              e.stat_turbine_el, e.stat_pump_el, e.stat_pumped_storage, e.PumpedStorageStart},
                             balance);
}

void RegulateElectricityStorage2(Model& m, bool balance) {
  auto& in = m.input;
  auto& e = m.engine;
  RegulateElectricityStorage(
      m,
      {in.input_cap_pump_el2, in.input_cap_turbine_el2, in.input_storage_pump_cap2, in.input_eff_pump_el2,
       in.input_eff_turbine_el2, e.hourarray_turbine2_el, e.hourarray_turbine_el, e.hourarray_pump2_el,
       e.hourarray_pumped2_storage, e.stat_turbine2_el, e.stat_pump2_el, e.stat_pumped2_storage,
       e.Pumped2StorageStart},
      balance);
}

}  // namespace

void RegulateElectricityStorage1(Model& m) {
  RegulateElectricityStorage1(m, true);
}
void RegulateElectricityStorage2(Model& m) {
  RegulateElectricityStorage2(m, true);
}
void RegulateElectricityStorage1BeforeDispatch(Model& m) {
  RegulateElectricityStorage1(m, false);
}
void RegulateElectricityStorage2BeforeDispatch(Model& m) {
  RegulateElectricityStorage2(m, false);
}

void RegulateRockbedStorage(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  if (in.input_rock_store_cap != 0) {
    const double cmax = 1000 * in.input_rock_store_cap;  // MWh
    const double effSteam = in.input_rock_steam_output_eff;
    const bool steamForPp = in.input_eff_pp_el != 0 && effSteam != 0;
    const bool steamForChp3 = in.input_eff_chp3_el != 0 && effSteam != 0;
    const bool alsoExportable = in.input_rockbed_reg == 2;
    double c = 0.5 * cmax;
    for (int pass = 1; pass <= 2; ++pass) {
      for (long h = 1; h <= kHoursPerYear; ++h) {
        const double ppSteam =
            steamForPp ? e.hourarray_pp_el[h] / in.input_eff_pp_el / effSteam * in.share_rock_store : 0.0;
        const double chp3Steam =
            steamForChp3 ? in.share_rock_store * e.hourarray_chp3_el[h] / in.input_eff_chp3_el / effSteam
                         : 0.0;
        const double g = std::min({ppSteam, c, in.input_cap_rock_steam});
        const double o = std::min({chp3Steam, c - g, in.input_cap_rock_steam - g});
        const double t = c - g - o;
        const double charge = std::min({e.hourarray_KEOL[h], in.input_cap_rock_el, cmax - t});
        double f = t + charge;
        double chargeExportable = 0;
        if (alsoExportable) {
          chargeExportable = std::min({in.input_cap_rock_el - charge, e.hourarray_EEOL[h], cmax - f});
          f += chargeExportable;
        }
        const double loss = f * in.input_rock_store_loss / 100;
        e.hourarray_rock_out_steam1[h] = g;
        e.hourarray_rock_out_steam2[h] = o;
        e.hourarray_rock_in_el[h] = charge + chargeExportable;
        e.hourarray_rock_storage[h] = f;
        e.hourarray_rock_loss[h] = loss;
        c = f - loss;
      }
    }
  }
  CalcMonthlyStatisticsOf<5>(
      {&e.hourarray_rock_in_el, &e.hourarray_rock_out_steam1, &e.hourarray_rock_out_steam2,
       &e.hourarray_rock_storage, &e.hourarray_rock_loss},
      {&e.stat_rock_in_el, &e.stat_rock_out_steam1, &e.stat_rock_out_steam2, &e.stat_rock_storage,
       &e.stat_rock_loss});
}

}  // namespace zv
