// Market dispatch of the electric vehicles' batteries: smart charging with vehicle-to-grid discharge against
// the price (V2G strategies 1 and 2) and the flattening of the power-plant output (strategy 3).
#include <algorithm>

#include "dataset/Errors.h"
#include "engine/core/CoreSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"

namespace zv {

namespace {

constexpr int kThresholdIterations = 300;
constexpr int kLevelIterations = 1000;
constexpr int kPeakFinalSweeps = 10;

// Vehicles that drive (a V2G demand) or could discharge in some hour need an inverter efficiency: the
// battery balance divides by it. Without them the discharge is 0 in every hour and the battery only
// keeps its content.
void RequireInverterEfficiency(const Model& m) {
  const auto& in = m.input;
  if (in.input_V2G_Eff_Inv != 0) return;
  if (in.input_transport_TWh_V2G != 0 || MaxOfHours(m.engine.hourarray_v2g_discharge_cap) > 0)
    throw ZorvaError("Vehicle-to-grid: the inverter efficiency (V2G_Eff_Inv) must be above 0.");
}

// The vehicles' driving demand and connection of this pass; without a V2G demand nothing is charged.
void PrepareVehicles(Model& m) {
  if (m.input.input_transport_TWh_V2G != 0)
    CalcV2GTransportDemand(m);
  else
    m.engine.hourarray_v2g_charge.Fill(0);
  RequireInverterEfficiency(m);
}

// MWh taken from the battery by a discharge of `discharge` MW (0 when nothing is discharged, also
// without an inverter efficiency).
double BatteryDraw(double discharge, double effInv) {
  return discharge == 0 ? 0 : discharge / effInv;
}

// Net charging over the year, TWh: charged minus what the discharge took from the grid side.
double NetCharging(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  return AnnualSumTWh(e.hourarray_v2g_charge) -
         AnnualSumTWh(e.hourarray_v2g_discharge) * in.input_V2G_Eff_Charge * in.input_V2G_Eff_Inv;
}

// Two sweeps over the year from a half-full battery without limits; they only find the end content.
void SweepBatteryWithoutLimits(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  double content = in.input_V2G_Battery * 1000 / 2;
  for (int sweep = 1; sweep <= 2; ++sweep)
    for (int h = 1; h <= kHoursPerYear; ++h) {
      content = content - e.hourarray_transport_v2g[h] + e.hourarray_v2g_charge[h] * in.input_V2G_Eff_Charge -
                BatteryDraw(e.hourarray_v2g_discharge[h], in.input_V2G_Eff_Inv);
      e.hourarray_v2g_storage[h] = content;
    }
}

// Battery limits of one hour: a battery that would run empty first gives up discharge, then charges what
// driving needs (even beyond the charging capacity); one that would overfill charges less.
void ApplyBatteryLimits(const InputDataSet& in, double battery, double drive, double& content, double& charge,
                        double& discharge) {
  const double effCharge = in.input_V2G_Eff_Charge;
  const double effInv = in.input_V2G_Eff_Inv;
  double x = content - drive + charge * effCharge - BatteryDraw(discharge, effInv);
  if (x < 0 && discharge > 0) {
    discharge = discharge + x * effInv;
    x = 0;
    if (discharge < 0) {
      x = discharge / effInv;
      discharge = 0;
    }
  }
  if (x < 0 && effCharge != 0) charge = charge - x / effCharge;
  if (x > battery && effCharge != 0) charge = charge - (x - battery) / effCharge;
  content = content - drive + charge * effCharge - BatteryDraw(discharge, effInv);
}

double StartOfFinalSweep(const Model& m, double battery) {
  double content = m.engine.hourarray_v2g_storage[kHoursPerYear];
  if (content < 0) content = 0;
  if (content > battery) content = battery;
  return content;
}

// No vehicles at all: no V2G demand, no driving and no connection in any hour. The smart-charge rule
// then charges and discharges nothing and the battery keeps the half-full content it starts with, so the
// year need not be priced for it.
bool WithoutVehicles(const Model& m) {
  const auto& e = m.engine;
  return m.input.input_transport_TWh_V2G == 0 && m.input.input_V2G_Battery >= 0 &&
         MaxOfHours(e.hourarray_v2g_charge_cap) <= 0 && MaxOfHours(e.hourarray_v2g_discharge_cap) <= 0 &&
         MaxOfHours(e.hourarray_transport_v2g) == 0 && MinOfHours(e.hourarray_transport_v2g) == 0;
}

void KeepBatteriesHalfFull(Model& m) {
  auto& e = m.engine;
  const double half = m.input.input_V2G_Battery * 1000 / 2;
  e.hourarray_v2g_charge.Fill(0);
  e.hourarray_v2g_discharge.Fill(0);
  e.hourarray_v2g_storage.Fill(half);
  e.V2GStorageStart = half;
}

// Smart charging at threshold T for one hour: the charge lifts the hour's price to T and the discharge
// brings it down to the discharge price, each against the need the hour has without the vehicles.
class SmartCharge {
 public:
  explicit SmartCharge(Model& model) : m_(model), in_(model.input), e_(model.engine) {}

  void Run() {
    PrepareVehicles(m_);
    if (WithoutVehicles(m_)) {
      KeepBatteriesHalfFull(m_);
      return;
    }
    const StorageBids bids(m_);
    bids_ = &bids;

    // The prices of the year, and the need of each hour without the vehicles' own charge and discharge:
    // bidding against a need that already holds them would undo the last charge instead of setting it,
    // and the charge would swing between two values from one iteration to the next.
    const YearPrices range = PriceEveryHour(m_, nullptr, &e_.StorageNeedOfHour);
    {
      auto need = e_.StorageNeedOfHour.Raw();
      const auto charge = e_.hourarray_v2g_charge.View();
      const auto discharge = e_.hourarray_v2g_discharge.View();
      for (std::size_t i = 0; i < need.size(); ++i) need[i] = need[i] - charge[i] + discharge[i];
    }

    double threshold = range.Lowest;
    if (range.Average != 0) {
      const double step = (range.Average - range.Lowest) / kThresholdIterations;
      for (int iteration = 1; iteration <= kThresholdIterations; ++iteration) {
        for (int h = 1; h <= kHoursPerYear; ++h) HourRule(h, threshold);
        if (!(NetCharging(m_) < in_.input_transport_TWh_V2G)) break;
        threshold += step;
        // The connection is too small only when even the last threshold leaves the driving demand unmet.
        if (iteration == kThresholdIterations) e_.WarnV2GConnection = true;
      }
    }

    const double battery = in_.input_V2G_Battery * 1000;
    SweepBatteryWithoutLimits(m_);
    for (int sweep = 1; sweep <= 2; ++sweep) {
      double content = StartOfFinalSweep(m_, battery);
      e_.V2GStorageStart = content;
      for (int h = 1; h <= kHoursPerYear; ++h) {
        HourRule(h, threshold);
        double charge = e_.hourarray_v2g_charge[h];
        double discharge = e_.hourarray_v2g_discharge[h];
        ApplyBatteryLimits(in_, battery, e_.hourarray_transport_v2g[h], content, charge, discharge);
        e_.hourarray_v2g_charge[h] = charge;
        e_.hourarray_v2g_discharge[h] = discharge;
        e_.hourarray_v2g_storage[h] = content;
      }
    }
  }

 private:
  void HourRule(int h, double threshold) {
    const auto i = static_cast<std::size_t>(h - 1);
    const double exPrice = e_.hourarray_exmarket_price.Raw()[i];
    const bool respond = !bids_->NoPriceResponse(h);
    const double need = e_.StorageNeedOfHour.Raw()[i];  // without the vehicles' charge and discharge

    const double chargeCap = e_.hourarray_v2g_charge_cap.Raw()[i];
    double charge = exPrice < threshold ? chargeCap : 0;
    if (respond) charge = bids_->ConsumerBid(h, need, threshold, chargeCap);
    if (charge < 0) charge = 0;
    if (charge > chargeCap) charge = chargeCap;
    if (in_.Input_V2GRegulation == 2) {
      // Strategy 2: the cars charge no more than the line and both power plants can supply beside the
      // demand, and nothing where the demand takes all of it.
      const double room =
          in_.input_max_imp_exp + in_.input_cap_pp_el + in_.input_cap_pp2_el - e_.hourarray_eldemand.Raw()[i];
      if (room < charge) charge = room;
      if (charge < 0) charge = 0;
    }
    e_.hourarray_v2g_charge.Raw()[i] = charge;

    const double dischargeCap = e_.hourarray_v2g_discharge_cap.Raw()[i];
    const double dischargePrice = threshold * e_.V2G_price_mul + e_.V2G_price_add;
    double discharge = exPrice > dischargePrice ? dischargeCap : 0;
    if (respond) discharge = bids_->ProducerOffer(h, need, dischargePrice, dischargeCap);
    if (discharge < 0) discharge = 0;
    if (discharge > dischargeCap) discharge = dischargeCap;
    e_.hourarray_v2g_discharge.Raw()[i] = discharge;
  }

  Model& m_;
  const InputDataSet& in_;
  EngineState& e_;
  const StorageBids* bids_ = nullptr;  // the bids of the running step
};

}  // namespace

void DispatchSmartChargeV2G(Model& m) {
  SmartCharge(m).Run();
}

void MinimisePowerPlantPeakWithV2G(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  PrepareVehicles(m);

  auto pp = e.hourarray_pp_el.Raw();
  auto pp2 = e.hourarray_pp2_el.Raw();
  auto drive = e.hourarray_transport_v2g.View();
  auto excess = e.hourarray_KEOL.View();
  auto chargeCap = e.hourarray_v2g_charge_cap.View();
  auto dischargeCap = e.hourarray_v2g_discharge_cap.View();
  auto charge = e.hourarray_v2g_charge.Raw();
  auto discharge = e.hourarray_v2g_discharge.Raw();

  double top = 0;
  double bottom = 0;
  for (std::size_t i = 0; i < pp.size(); ++i) {
    const double w1 = pp[i] + pp2[i] + drive[i];
    const double w1Net = w1 - excess[i];
    if (i == 0 || w1 > top) top = w1;
    if (i == 0 || w1Net < bottom) bottom = w1Net;
  }

  // Rule of an hour at level L: charge from critical excess and from power-plant output below L,
  // discharge where the power plants run above L.
  auto rule = [&](std::size_t i, double level, double& c, double& d) {
    const double plants = pp[i] + pp2[i];
    c = excess[i] + level - plants;
    if (c < 0) c = 0;
    if (c > chargeCap[i]) c = chargeCap[i];
    d = plants - level;
    if (d < 0) d = 0;
    if (d > plants) d = plants;
    if (d > dischargeCap[i]) d = dischargeCap[i];
  };

  double level = top;
  int refinements = 1;
  for (int iteration = 1; iteration <= kLevelIterations; ++iteration) {
    for (std::size_t i = 0; i < pp.size(); ++i) rule(i, level, charge[i], discharge[i]);
    if (NetCharging(m) > in.input_transport_TWh_V2G) {
      level = level - (top - bottom) / 100;
    } else if (refinements < 3) {
      const double newTop = level + (top - bottom) / 100;
      bottom = level;
      top = newTop;
      level = top;
      ++refinements;
    } else {
      break;
    }
  }

  const double battery = in.input_V2G_Battery * 1000;
  SweepBatteryWithoutLimits(m);
  for (int sweep = 1; sweep <= kPeakFinalSweeps; ++sweep) {
    double content = StartOfFinalSweep(m, battery);
    e.V2GStorageStart = content;
    for (std::size_t i = 0; i < pp.size(); ++i) {
      double c;
      double d;
      rule(i, level, c, d);
      ApplyBatteryLimits(in, battery, drive[i], content, c, d);
      charge[i] = c;
      discharge[i] = d;
      e.hourarray_v2g_storage.Raw()[i] = content;
    }
  }

  // The power plants take over the change hour by hour.
  auto asked = e.PowerPlantsAsked.Raw();
  for (std::size_t i = 0; i < pp.size(); ++i) {
    asked[i] = std::max(pp[i] + pp2[i] - discharge[i], 0.0) + std::max(charge[i] - excess[i], 0.0);
    pp[i] = pp[i] - discharge[i];
    if (pp[i] < 0) {
      pp2[i] = pp2[i] + pp[i];
      if (pp2[i] < 0) pp2[i] = 0;
      pp[i] = 0;
    }
    if (charge[i] > excess[i]) pp[i] = pp[i] + charge[i] - excess[i];
    if (pp[i] > in.input_cap_pp_el) {
      pp2[i] = pp2[i] + (pp[i] - in.input_cap_pp_el);
      if (pp2[i] > in.input_cap_pp2_el) pp2[i] = in.input_cap_pp2_el;
      pp[i] = in.input_cap_pp_el;
    }
  }
}

}  // namespace zv
