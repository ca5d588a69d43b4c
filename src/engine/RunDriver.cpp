// The run driver: prologue, the passes with the common steps and the technical or market branch, the
// electrofuel iteration of "Reg2" runs, the split of the two condensing plants and the post steps.
#include "engine/RunDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dataset/FloatingPoint.h"
#include "dataset/KeysNotRead.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/core/CapacityRaises.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/core/ReportedSeries.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/market/MarketPassReuse.h"
#include "engine/market/MarketSteps.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine/technical/VehicleChargeCut.h"

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kIterationPasses = 25;     // passes of a "Reg2" run, restarted once when both targets iterate
constexpr double kConvergence = 0.0001;  // error allowed, as a share of the target
constexpr double kBaseFloor = 0.000181;  // TWh/year, the base that replaces a negative one
constexpr double kFloorLow = 0.00018, kFloorHigh = 0.000182;

void Run(Model& m, std::string_view words, void (*step)(Model&)) {
  RunCheckedStep(words, [&] { step(m); });
}
// A step of the run, named in its messages by its words (StepWords.h).
#define ZV_STEP(step) Run(m, StepWordsOf(#step), step)

// Restores the data set as it was before the run on every exit, so no input the run adjusts while it
// works (thresholds, capacities, electrofuel bases, the sum of both power-plant capacities) outlives it,
// and leaves the timer and the regulation button as after a run, also when a step fails.
class RunGuard {
 public:
  explicit RunGuard(Model& m) : m_(m), saved_(m.input) {}
  RunGuard(const RunGuard&) = delete;
  RunGuard& operator=(const RunGuard&) = delete;
  ~RunGuard() {
    auto& adjusted = m_.engine.InputsAtRunEnd;
    const auto& in = m_.input;
    adjusted.input_imp_reg_fac = in.input_imp_reg_fac;
    adjusted.input_exp_pp_reg_fac = in.input_exp_pp_reg_fac;
    adjusted.input_exp_chp_reg_fac = in.input_exp_chp_reg_fac;
    adjusted.input_exp_hp_reg_fac = in.input_exp_hp_reg_fac;
    adjusted.input_cap_hp2_el = in.input_cap_hp2_el;
    adjusted.input_cap_hp3_el = in.input_cap_hp3_el;
    adjusted.input_cap_eltCHPindv_el = in.input_cap_eltCHPindv_el;
    adjusted.input_cap_ELTtrans_el = in.input_cap_ELTtrans_el;
    adjusted.Input_CO2HydroLiqFuel = in.Input_CO2HydroLiqFuel;
    adjusted.Input_CO2HydroSynGridGas = in.Input_CO2HydroSynGridGas;
    m_.input = std::move(saved_);
    if (auto* timer = dynamic_cast<forms::Timer*>(m_.form.Find("Timer1"))) timer->Active = false;
    if (auto* button = dynamic_cast<forms::Button*>(m_.form.Find("Button52")))
      button->Caption = m_.input.ElectrofuelRegulation == "Reg1" ? "Reg1" : "Reg2";
  }
  const InputDataSet& Saved() const { return saved_; }

 private:
  Model& m_;
  InputDataSet saved_;
};

// The iteration state of one electrofuel (liquid fuel or grid gas) across passes.
struct Iteration {
  bool active = false;
  bool hasPrevious = false;  // an earlier pass of this iteration left its base and error
  double previousBase = 0;   // TWh/year
  double previousError = 0;  // TWh/year
};

struct PassControl {
  int counter = 0;
  int passCount = 1;
  Iteration liquid, gas;
};

// `firstPass`: the pass right after the fresh state and the derived-value refresh. The series the
// per-pass reset clears are still 0 there; and the refresh has run CalcIndividualHeating on the same
// inputs, and no step before it in the pass writes what that step writes, so running it again would
// only rewrite the same values.
void RunCommonSteps(Model& m, bool firstPass) {
  auto& in = m.input;
  auto& e = m.engine;
  if (firstPass)
    Run(m, StepWordsOf("ResetResultSeries"), ResetResultScalars);
  else
    ZV_STEP(ResetResultSeries);
  ZV_STEP(CalcBiogasPlant);
  ZV_STEP(CalcGasificationPlant);
  ZV_STEP(CalcBioDieselPlant);
  ZV_STEP(CalcBioPetrolPlant);
  ZV_STEP(CalcBioJetFuelPlant);
  ZV_STEP(CalcCcsElectricity);
  ZV_STEP(CalcElectricityDemand);
  if (!firstPass) ZV_STEP(CalcIndividualHeating);
  if (e.WarnIndvChpElectrolyser) {
    in.input_cap_eltCHPindv_el = e.NeededCapIndvChpElectrolyser;
    ZV_STEP(CalcIndividualHeating);
  }
  ZV_STEP(CalcTransportHydrogen);
  if (e.WarnTransportElectrolyser) {
    in.input_cap_ELTtrans_el = e.NeededCapTransportElectrolyser;
    ZV_STEP(CalcTransportHydrogen);
  }
  ZV_STEP(CalcFixedExport);
  ZV_STEP(CalcWishedImportExport);
  ZV_STEP(PrepareMarketPrices);

  ZV_STEP(CalcRes1Res2Production);
  ZV_STEP(CalcRes3Production);
  ZV_STEP(CalcRes4Production);
  ZV_STEP(CalcRes5Production);
  ZV_STEP(CalcRes6Production);
  ZV_STEP(CalcRes7Production);
  ZV_STEP(SumRes4To7);
  ZV_STEP(CalcExchangeAndExcess);
  ZV_STEP(CalcCSPProduction);
  ZV_STEP(RegulateCSPStorage);
  ZV_STEP(SetCO2HydrogenationBaseLoad);
  ZV_STEP(SetAmmoniaBaseLoad);
  ZV_STEP(CalcDesalinationDemand);
  ZV_STEP(CalcFreshWaterStorage);

  StatusTxt(m.form, "Hydro power");
  ZV_STEP(CalcHydroPower);
  StatusTxt(m.form, "Nuclear");
  ZV_STEP(CalcNuclearAndGeoPower);
  StatusTxt(m.form, "District Heating");
  Run(m, StepWordsOf("CalcDistrictHeatingDemand"), CalcDistrictHeatingDemandInRun);  // cooling: the refresh's
  ZV_STEP(CalcFixedBoilerShares);
  ZV_STEP(CalcFixedDHSupply);
  StatusTxt(m.form, "Solar");
  ZV_STEP(CalcSolarThermalDH);
  ZV_STEP(CalcDHGroup1Boilers);

  ZV_STEP(RegulateWasteHeatStorage);
  ZV_STEP(CalcChp2InitialProduction);
  ZV_STEP(CalcChp3InitialProduction);
  ZV_STEP(CalcHp2InitialProduction);
  ZV_STEP(CalcHp3InitialProduction);
  ZV_STEP(CalcChpAndHeatPumpElectricity);
  StatusTxt(m.form, "Flexible demand");
  ZV_STEP(CalcFlexibleAndTransportDemand);
}

// The dispatch has just computed the net demand, and the balance uses it as it stands.
void DispatchAndBalance(Model& m) {
  ZV_STEP(DispatchPowerPlants);
  Run(m, StepWordsOf("CalcExchangeAndExcess"), CalcExchangeFromNetDemand);
}

// The dispatch and balance after a step that may have `changed` what the dispatch reads, left out when
// the last one still holds (`balanced`) and the step changed nothing. Dispatch and balance write only
// what neither reads (the net demand, PP, PP2, the dispatch flags, import, export, both excesses and
// their records), so on the same series they write the same bits again: leaving them out changes nothing.
void DispatchAndBalanceIfChanged(Model& m, bool& balanced, bool changed) {
  if (balanced && !changed) return;
  DispatchAndBalance(m);
  balanced = true;
}

// The vehicles' regulation, its dispatch and balance, and then their charge within the line: where the
// hour imports beyond it, the charge ahead of the driving gives way as far as the batteries hold it later.
void RegulateVehicles(Model& m, bool& balanced) {
  ZV_STEP(RegulateV2G);
  DispatchAndBalanceIfChanged(m, balanced, true);
  bool cut = false;
  RunCheckedStep(StepWordsOf("KeepVehicleChargeWithinTheLine"),
                 [&] { cut = KeepVehicleChargeWithinTheLine(m); });
  DispatchAndBalanceIfChanged(m, balanced, cut);
}

// One update of an electrofuel base by the secant through the last two passes (or by the error alone
// when there is no earlier pass), kept between the floor value and the target.
void UpdateBase(Iteration& it, double& base, double error, double target, int counter) {
  // Only a pass of this iteration gives a secant; an iteration that converges in its first pass (the
  // counter then jumps past the pass count) has none and must not draw one through the origin.
  const double d = counter >= 2 && it.hasPrevious ? it.previousError - error : 0;
  const double next =
      d != 0 ? it.previousBase + (base - it.previousBase) * it.previousError / d : base + error;
  it.previousBase = base;
  it.previousError = error;
  it.hasPrevious = true;
  base = next;
  if (base < 0) base = kBaseFloor;
  if (base > target) base = target;
}

// When the base sits at its floor and the extra production alone exceeds the target, the extra is cut
// so that base plus extra meet the target: the extra fuel, the plant electricity of the shift that made
// it (not the base's) and the electrolyser's hydrogen for it, and for the liquid fuel its hourly series
// and the copies the grid-gas passes put back, so that every hour's fuel is what its electricity makes.
void CutExtraToTarget(Model& m, THourlySeries& extraSeries, double hydrogenRatio, double error) {
  auto& in = m.input;
  auto& e = m.engine;
  const bool liquidFuel = &extraSeries == &e.hourarray_co2hydro_liqfuel_extra;
  const double sum = AnnualSumTWh(extraSeries);
  if (sum != 0) {  // an extra of 0 cannot exceed a target
    const double f = (sum + error) / sum;
    const double eff = in.input_eff_ELTCO2_fuel;
    auto extra = extraSeries.Raw();
    auto plant = e.hourarray_co2hydro_el.Raw();
    auto shiftPlant = e.hourarray_co2hydro_shift_plant_el.Raw();  // the shift of this fuel, MW
    auto liquid = e.hourarray_co2hydro_liqfuel.Raw();
    auto liquidShiftPlant = e.hourarray_co2hydro_liqshift_plant_el.Raw();
    auto liquidShiftFuel = e.hourarray_co2hydro_liqshift_liqfuel.Raw();
    auto liquidShiftElectrolyser = e.hourarray_co2hydro_liqfuel_shift.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      const double before = extra[i];
      const double plantBefore = shiftPlant[i];
      extra[i] *= f;
      shiftPlant[i] *= f;
      plant[i] += shiftPlant[i] - plantBefore;
      const double electrolyser = eff != 0 ? (extra[i] - before) * hydrogenRatio / eff : 0;  // MW
      if (eff != 0) AddTransportElectrolyserLoad(m, i + 1, electrolyser);
      if (liquidFuel) {
        liquid[i] += extra[i] - before;
        liquidShiftPlant[i] = shiftPlant[i];
        liquidShiftFuel[i] = liquid[i];
        liquidShiftElectrolyser[i] += electrolyser;
      }
    }
  }
  CalcMonthlyStatistics(e.hourarray_co2hydro_liqfuel, e.stat_co2hydro_liqfuel);
  e.CO2HydroShiftTotal = AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift) * in.Input_CO2HydroHydrogenRatio +
                         AnnualSumTWh(e.hourarray_co2hydro_liqfuel_extra) * in.Input_LiqCO2HydroHydrogenRatio;
  CalcMonthlyStatistics(e.hourarray_co2hydro_el, e.stat_co2hydro_el);
  CalcMonthlyStatistics(e.hourarray_co2hydro_gridgas, e.stat_co2hydro_gridgas);
  CalcMonthlyStatistics(e.hourarray_co2hydro_gridgas_shift, e.stat_co2hydro_gridgas_shift);
  CalcMonthlyStatistics(e.hourarray_transport_h2_el, e.stat_transport_h2_el);
}

// One electrofuel's step of the iteration after its shift: the error against the target, convergence,
// the new base and the floor case. Returns the error (TWh/year).
double UpdateIteration(PassControl& pc, Iteration& it, double& base, double target, double extraTWh,
                       int counterWhenDone) {
  const double error = target - base - extraTWh;
  if (kConvergence * target > std::fabs(error)) {
    it.active = false;
    pc.counter = counterWhenDone;
  }
  UpdateBase(it, base, error, target, pc.counter);
  return error;
}

// Whether the CO2 hydrogenation made less grid gas or liquid fuel over the year than its target, beyond
// the error the iteration allows.
bool ElectrofuelTargetMissed(const Model& m) {
  const auto& e = m.engine;
  const auto made = AnnualSumsTWh<3>({&e.hourarray_co2hydro_gridgas, &e.hourarray_co2hydro_gridgas_shift,
                                      &e.hourarray_co2hydro_liqfuel});
  auto short_ = [](double made, double target) { return target - made > kConvergence * target; };
  return short_(made[0] + made[1], e.CO2HydroGridGasTarget) || short_(made[2], e.CO2HydroLiqFuelTarget);
}

bool AtFloor(const Iteration& it, double error) {
  return it.previousBase > kFloorLow && it.previousBase < kFloorHigh && error < 0;
}

void IterateElectrofuels(Model& m, PassControl& pc) {
  auto& in = m.input;
  auto& e = m.engine;
  if (pc.liquid.active) {
    ZV_STEP(ShiftCO2HydroLiquidFuelToExcess);
    double error = 0;
    RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
      error = UpdateIteration(pc, pc.liquid, in.Input_CO2HydroLiqFuel, e.CO2HydroLiqFuelTarget,
                              AnnualSumTWh(e.hourarray_co2hydro_liqfuel_extra),
                              pc.gas.active ? 1 : pc.passCount + 1);
    });
    if (AtFloor(pc.liquid, error)) {
      RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
        CutExtraToTarget(m, e.hourarray_co2hydro_liqfuel_extra, in.Input_LiqCO2HydroHydrogenRatio, error);
        // This pass stands as the liquid fuel's result: its base is the floor it ran with, not the
        // update drawn after it, so that later passes make the base this pass made.
        in.Input_CO2HydroLiqFuel = pc.liquid.previousBase;
      });
      ZV_STEP(CalcExchangeAndExcess);
      pc.liquid.active = false;
      pc.counter = pc.gas.active ? 1 : pc.passCount + 1;
    }
    // Kept for the grid-gas passes, which put the last liquid shift back.
    e.LiquidFuelExtraSaved = e.hourarray_co2hydro_liqfuel_extra;
  }
  if (!pc.liquid.active && pc.gas.active) {
    if (e.CO2HydroLiqFuelTarget != 0 && pc.counter >= 2) {
      // The per-pass reset removed the converged liquid shift: put it back, its extra fuel included, so
      // that the fuel balance of the final pass sees the liquid fuel it produced.
      RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
        auto plant = e.hourarray_co2hydro_el.Raw();
        auto plantShift = e.hourarray_co2hydro_liqshift_plant_el.View();
        auto electrolyserShift = e.hourarray_co2hydro_liqfuel_shift.View();
        // The liquid fuel of this pass's base, as its plant runs now, and the shift's extra on top.
        auto liquid = e.hourarray_co2hydro_liqfuel.Raw();
        auto extraSaved = e.LiquidFuelExtraSaved.View();
        for (int i = 0; i < kHoursPerYear; ++i) {
          plant[i] += plantShift[i];
          AddTransportElectrolyserLoad(m, i + 1, electrolyserShift[i]);
          liquid[i] += extraSaved[i];
        }
        CalcMonthlyStatistics(e.hourarray_co2hydro_liqfuel, e.stat_co2hydro_liqfuel);
        e.hourarray_co2hydro_liqfuel_extra = e.LiquidFuelExtraSaved;
      });
    }
    ZV_STEP(ShiftCO2HydroGridGasToExcess);
    double error = 0;
    RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
      error = UpdateIteration(pc, pc.gas, in.Input_CO2HydroSynGridGas, e.CO2HydroGridGasTarget,
                              AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift), pc.passCount + 1);
    });
    if (AtFloor(pc.gas, error)) {
      RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
        CutExtraToTarget(m, e.hourarray_co2hydro_gridgas_shift, in.Input_CO2HydroHydrogenRatio, error);
        in.Input_CO2HydroSynGridGas = pc.gas.previousBase;  // the base this standing pass ran with
      });
      ZV_STEP(CalcExchangeAndExcess);
      pc.gas.active = false;
      pc.counter = pc.passCount + 1;
    }
  }
}

void RunTechnicalBranch(Model& m, PassControl& pc, double ppCapacity) {
  auto& in = m.input;
  auto& e = m.engine;
  RunCheckedStep(StepWordsOf("AddPowerPlantCapacities"),
                 [&] { in.input_cap_pp_el = ppCapacity + in.input_cap_pp2_el; });  // both as one
  StatusTxt(m.form, "calculate technical strategy");
  // Only the balance regulation reads the net demand before the dispatch below computes it afresh.
  if (in.input_regulation == 2 || in.input_regulation == 3) {
    ZV_STEP(CalcNetElectricityDemand);
    ZV_STEP(RegulateChpHpForBalance);
    ZV_STEP(DeriveChpHpHeatFromElectricity);
  }
  DispatchAndBalance(m);
  ZV_STEP(RegulateIndividualHeatPumps);
  // Each of these starts from a balanced state and leaves one: its own dispatch and balance are left
  // out when it changed nothing the dispatch reads.
  Run(m, StepWordsOf("RegulateMicroChpElectrolyser"), RegulateMicroChpElectrolyserAfterBalance);
  Run(m, StepWordsOf("RegulateTransportElectrolyser"), RegulateTransportElectrolyserAfterBalance);
  Run(m, StepWordsOf("RegulateCO2HydrogenationElectrolyser"),
      RegulateCO2HydrogenationElectrolyserAfterBalance);
  Run(m, StepWordsOf("RegulateDesalination"), RegulateDesalinationAfterBalance);
  ZV_STEP(CalcBoilerGroup2);
  ZV_STEP(CalcBoilerGroup3);

  ZV_STEP(RegulateGasToLiquidPlants);
  ZV_STEP(RegulateElectrolyserGroup3);
  if (in.Input_ThermalStorageRegulationGr3 == "Seasonal")
    ZV_STEP(RegulateThermalStorageGr3Seasonal);
  else
    ZV_STEP(RegulateThermalStorageGr3Weekly);
  ZV_STEP(CalcChpAndHeatPumpElectricity);
  DispatchAndBalance(m);

  Run(m, StepWordsOf("RegulateElectrolyserGroup2"), RegulateElectrolyserGroup2AfterBalance);
  if (in.Input_ThermalStorageRegulationGr2 == "Seasonal")
    ZV_STEP(RegulateThermalStorageGr2Seasonal);
  else
    ZV_STEP(RegulateThermalStorageGr2Weekly);
  ZV_STEP(CalcChpAndHeatPumpElectricity);
  DispatchAndBalance(m);

  // With price thresholds the heat pumps change the exchange only; the plants keep their dispatch.
  ZV_STEP(DispatchHeatPumpsByPrice);
  bool balanced = false;  // the last dispatch and balance are those of the series as they stand
  if (in.Input_Button_Price == "No")
    DispatchAndBalanceIfChanged(m, balanced, true);
  else
    ZV_STEP(CalcExchangeAndExcess);
  // Electric boilers (heat pumps of COP 1) take heat with price thresholds or capacity; else the step
  // returns at once.
  ZV_STEP(DispatchElectricBoilersByPrice);
  if (in.Input_Button_Price == "Yes" || e.ElBoilerCapGr2 != 0 || e.ElBoilerCapGr3 != 0) balanced = false;
  if (!balanced) ZV_STEP(CalcExchangeAndExcess);

  // Pumped hydro and vehicle-to-grid in the order of the balancing priority.
  if (in.Input_V2G_Hydro_Priotization == 1) {
    if (AnnualSumTWh(e.hourarray_hydro_el) > 0 || in.input_hydro_pump_cap > 0) {
      ZV_STEP(RegulateHydroPumpStorage);
      DispatchAndBalanceIfChanged(m, balanced, true);
    }
    if (in.input_transport_TWh_V2G > 0) RegulateVehicles(m, balanced);
  } else {
    RegulateVehicles(m, balanced);
    ZV_STEP(RegulateHydroPumpStorage);
    DispatchAndBalanceIfChanged(m, balanced, true);
  }
  // The dispatch and balance after each storage rewrite all the balance the storage step would leave.
  // A storage without pump capacity (a rock bed without store) writes only its records and start
  // content, nothing the dispatch reads.
  Run(m, StepWordsOf("RegulateElectricityStorage1"), RegulateElectricityStorage1BeforeDispatch);
  DispatchAndBalanceIfChanged(m, balanced, in.input_cap_pump_el > 0);
  Run(m, StepWordsOf("RegulateElectricityStorage2"), RegulateElectricityStorage2BeforeDispatch);
  DispatchAndBalanceIfChanged(m, balanced, in.input_cap_pump_el2 > 0);
  ZV_STEP(RegulateRockbedStorage);
  DispatchAndBalanceIfChanged(m, balanced, in.input_rock_store_cap != 0);

  if (pc.passCount > 1) IterateElectrofuels(m, pc);

  ZV_STEP(MarkCeepHours);
  const bool lastPass = pc.counter >= pc.passCount;
  if (!pc.liquid.active && !pc.gas.active) {
    ZV_STEP(ApplyCeepRegulation);
  } else if (lastPass) {
    // The iteration ran out of passes: this pass stands as the result, so the critical-excess measures
    // the user chose apply to it too, and the run says that the targets were not met.
    ZV_STEP(ApplyCeepRegulation);
    e.WarnElectrofuelTarget = true;
  }
  // Whatever the steps above left of the excess the electric boilers took, they never run on import
  // beyond the line.
  ZV_STEP(KeepElectricBoilersWithinTheLine);

  e.hourarray_wish_export.Fill(0);
  e.hourarray_wish_import.Fill(0);
  ZV_STEP(CalcExchangeAndExcess);
  ZV_STEP(CalcExchangePricesAndPayments);

  // The capacity returns to its exact input value rather than the sum less PP2, which could differ in
  // the last digit.
  in.input_cap_pp_el = ppCapacity;
  RunCheckedStep(StepWordsOf("SplitPowerPlants"), [&] { SplitPowerPlants(m, ppCapacity); });
}

void RunMarketBranch(Model& m) {
  auto& e = m.engine;
  e.hourarray_wish_export.Fill(0);
  e.hourarray_wish_import.Fill(0);
  ZV_STEP(LoadTransportDemandMarket);
  ZV_STEP(SimulateMarketEconomic);
  ZV_STEP(MergeFixedBoilerHeat);
  ZV_STEP(EnforceGridStabilisationMarket);
  ZV_STEP(ApplyCeepRegulation);
  // The two steps above may move the power plants after the market: the line holds still.
  ZV_STEP(KeepMarketWithinTheLine);
  ZV_STEP(CalcExchangeAndExcess);
  ZV_STEP(CalcMarketExchangePayments);
  RunCheckedStep(StepWordsOf("CalcMarketPayments"), [&] {
    auto addExport = e.hourarray_addexport_payment.Raw();
    auto bottleneck = e.hourarray_bottleneck_payment.Raw();
    auto price = e.hourarray_inmarket_price.View();
    auto fixedExchange = e.hourarray_fixed_exp_imp.View();
    auto eeol = e.hourarray_EEOL.View();
    auto import = e.hourarray_import.View();
    auto bottleneckPrice = e.hourarray_bottleneck_price.View();
    for (int i = 0; i < kHoursPerYear; ++i) {
      addExport[i] = price[i] * fixedExchange[i] / 1000000;  // million money units
      bottleneck[i] = (eeol[i] + import[i]) * bottleneckPrice[i] / 2000000;
    }
    CalcMonthlySums(e.hourarray_bottleneck_payment, e.stat_bottleneck_payment);
    CalcMonthlySums(e.hourarray_addexport_payment, e.stat_addexport_payment);
  });
}

void FinishPass(Model& m, Clock::time_point start);

void RunPostSteps(Model& m, Clock::time_point start) {
  auto& e = m.engine;
  ZV_STEP(CheckMicroChpBackupBoilers);  // the branch, technical or market, has set the backup heat
  ZV_STEP(CheckFuelledUnitEfficiencies);
  ZV_STEP(CalcGridStabilisationShare);
  ZV_STEP(CalcHeatBalanceGr2);
  ZV_STEP(CalcHeatBalanceGr3);
  ZV_STEP(SumRes4To7);
  ZV_STEP(SumRenewableProduction);
  ZV_STEP(CalcFuelBalance);
  ZV_STEP(CalcGasGridBalance);
  ZV_STEP(CalcCO2Emissions);
  RunCheckedStep(StepWordsOf("CalcTotals"), [&] {
    auto total = e.hourarray_pp_total_el.Raw();
    auto pp = e.hourarray_pp_el.View();
    auto pp2 = e.hourarray_pp2_el.View();
    for (int i = 0; i < kHoursPerYear; ++i) total[i] = pp[i] + pp2[i];
    CalcMonthlyStatistics(e.hourarray_pp_total_el, e.stat_pp_total_el);
    auto transportTotal = e.hourarray_transport_el_total.Raw();
    auto transport = e.hourarray_transport.View();
    auto charge = e.hourarray_v2g_charge.View();
    auto discharge = e.hourarray_v2g_discharge.View();
    auto day = e.hourarray_flexible_day.View();
    auto week = e.hourarray_flexible_week.View();
    auto fourWeeks = e.hourarray_flexible_4weeks.View();
    auto desalination = e.hourarray_desal_plant_el.View();
    for (int i = 0; i < kHoursPerYear; ++i)
      transportTotal[i] =
          transport[i] + charge[i] - discharge[i] + day[i] + week[i] + fourWeeks[i] + desalination[i];
    CalcMonthlyStatistics(e.hourarray_transport_el_total, e.stat_transport_el_total);
  });
  ZV_STEP(CalcFuelCosts);
  ZV_STEP(CalcResShares);
  FinishPass(m, start);
}

// The end of every pass, also of one that repeats the pass before: elapsed time, status and warnings.
void FinishPass(Model& m, Clock::time_point start) {
  auto& e = m.engine;
  e.LoadSaveTime = std::chrono::duration<double>(Clock::now() - start).count();
  m.form.Get<forms::Timer>("Timer1").Active = false;
  StatusTxt(m.form, "Calculation Time  =  " + FormatElapsedTime(e.LoadSaveTime));
  ZV_STEP(ShowCalculationWarnings);
}

}  // namespace

// PP keeps up to its own capacity; what it makes above it moves to PP2, on top of what PP2 already
// makes (the dispatch has split the plants hour by hour), so no production leaves the balance.
void SplitPowerPlants(Model& m, double ppCapacity) {
  auto& e = m.engine;
  auto pp = e.hourarray_pp_el.Raw();
  auto pp2 = e.hourarray_pp2_el.Raw();
  for (int i = 0; i < kHoursPerYear; ++i)
    if (pp[i] > ppCapacity) {
      pp2[i] += pp[i] - ppCapacity;
      pp[i] = ppCapacity;
    }
  CalcMonthlyStatisticsOf<2>({&e.hourarray_pp_el, &e.hourarray_pp2_el}, {&e.stat_pp_el, &e.stat_pp2_el});
}

RunCapacitiesInForce::RunCapacitiesInForce(Model& m)
    : m_(m), transport_(m.input.input_cap_ELTtrans_el), microChp_(m.input.input_cap_eltCHPindv_el) {
  const RunAdjustedInputs& used = m.engine.InputsAtRunEnd;
  m.input.input_cap_ELTtrans_el = used.input_cap_ELTtrans_el;
  m.input.input_cap_eltCHPindv_el = used.input_cap_eltCHPindv_el;
}

RunCapacitiesInForce::~RunCapacitiesInForce() {
  m_.input.input_cap_ELTtrans_el = transport_;
  m_.input.input_cap_eltCHPindv_el = microChp_;
}

std::string FormatElapsedTime(double seconds) {
  const std::int64_t total = seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
  std::string text = IntToStr(total / 3600);
  for (std::int64_t part : {total / 60 % 60, total % 60}) {
    text += part < 10 ? ":0" : ":";
    text += IntToStr(part);
  }
  return text;
}

namespace {

constexpr int kCcsRuns = 8;          // runs of the year at most, the first included
constexpr double kCcsBelow = 1e-4;   // share of the capture the sought one keeps below the meeting point

// One simulated year. `ccsCeiling`: the capture (Mt/year) the CCS electricity is for at most, or none.
void RunYear(Model& m, std::optional<double> ccsCeiling) {
  // A run starts from a fresh engine state and the derived values of its own data set.
  ResetEngine(m);
  RunGuard guard(m);
  auto& in = m.input;
  auto& e = m.engine;
  e.CcsCaptureCeilingSet = ccsCeiling.has_value();
  e.CcsCaptureCeiling = ccsCeiling.value_or(0);
  const Clock::time_point start = Clock::now();
  e.LoadSaveTime = 0;
  StatusTxt(m.form, "Read Data");
  m.form.Get<forms::Timer>("Timer1").Active = true;
  RefreshDerivedValues(m);

  // Heat pumps with a COP of exactly 1 are electric boilers in the technical regulation. The market
  // steps have no use for that capacity (their electric boilers are the units of input_eh2/3), so there
  // such a heat pump stays a heat pump with its own bid; moved, it would vanish from the system.
  const bool market = in.Input_Button_Price == "New";
  auto copOne = [&](double cop, double& capacity, double& thermalCapacity, double& boilerCapacity) {
    if (cop == 1 && !market) {
      boilerCapacity = capacity;
      capacity = 0;
      thermalCapacity = 0;
    } else {
      boilerCapacity = 0;
    }
  };
  copOne(in.input_eff_hp2_cop, in.input_cap_hp2_el, m.derived.ThermalCapHp2, e.ElBoilerCapGr2);
  copOne(in.input_eff_hp3_cop, in.input_cap_hp3_el, m.derived.ThermalCapHp3, e.ElBoilerCapGr3);

  // Regulation thresholds: open unless mode "Yes" takes them from the marginal production prices.
  in.input_imp_reg_fac = 0;
  in.input_exp_pp_reg_fac = 9999;
  in.input_exp_chp_reg_fac = 9999;
  in.input_exp_hp_reg_fac = 9999;
  e.Chp2RegulationPrice = e.Chp3RegulationPrice = 9999;
  e.Chp2BoilerRegulationPrice = e.Chp3BoilerRegulationPrice = 9999;
  e.Hp2RegulationPrice = e.Hp3RegulationPrice = 9999;
  e.StabilisationShareChp2 = in.input_stabilisation_share_chp2;
  if (in.Input_Button_Price == "Yes") {
    ZV_STEP(CalcMarginalProductionPrices);
    in.input_imp_reg_fac = e.PP_production_price;
    in.input_exp_pp_reg_fac = e.PP_production_price;
    e.Chp2RegulationPrice = e.CHP2HP2_price;
    e.Chp3RegulationPrice = e.CHP3HP3_price;
    e.Chp2BoilerRegulationPrice = e.CHP2B2_price;
    e.Chp3BoilerRegulationPrice = e.CHP3B3_price;
    e.Hp2RegulationPrice = e.B2HP2_price;
    e.Hp3RegulationPrice = e.B3HP3_price;
  }
  StatusTxt(m.form, "Read Data");

  // Electrofuel targets and figures, and the start copies the fixed DH supply reads.
  e.CO2HydroLiqFuelTarget = in.Input_CO2HydroLiqFuel;
  e.CO2HydroGridGasTarget = in.Input_CO2HydroSynGridGas;
  RunCheckedStep(StepWordsOf("CalcCO2HydrogenationFigures"), [&] {
    CalcCO2HydrogenationFigures(m, in.Input_CO2HydroSynGridGas, in.Input_CO2HydroLiqFuel);
  });
  e.CO2HydroHydrogenStart = e.CO2HydroHydrogen;
  e.CO2HydroSequestrationElecDemandStart = e.CO2HydroSequestrationElecDemand;
  e.NH3H2_demStart = e.NH3H2_dem;
  e.NH3ElecDemStart = e.NH3ElecDem;

  PassControl pc;
  if (in.ElectrofuelRegulation == "Reg1") {
    pc.passCount = 1;
  } else {
    pc.passCount = kIterationPasses;
    // The iteration lowers the base so that the base and the extra made from critical excess meet the
    // target. The market shifts no fuel to excess and has no iteration to raise the base again: its base
    // stays at the target.
    if (!market) RunCheckedStep(StepWordsOf("ElectrofuelIteration"), [&] {
      const double factor =
          in.Input_CO2HydroMaxCapacity != 0 && in.Input_CO2HydroMaxCapacity > e.CO2HydroAveCapacity
              ? e.CO2HydroAveCapacity / in.Input_CO2HydroMaxCapacity
              : 1;
      in.Input_CO2HydroLiqFuel = in.Input_CO2HydroLiqFuel * factor;
      if (in.Input_CO2HydroLiqFuel == 0) in.Input_CO2HydroSynGridGas = in.Input_CO2HydroSynGridGas * factor;
    });
  }
  pc.liquid.active = pc.passCount > 1 && e.CO2HydroLiqFuelTarget != 0;
  pc.gas.active = pc.passCount > 1 && e.CO2HydroGridGasTarget != 0;
  // The liquid-fuel shift series and their saved copy start at 0 from the fresh state; only the
  // iteration writes them.

  const double ppCapacity = in.input_cap_pp_el;  // MW, PP alone
  // The market branch has no iteration: a pass that ends in the state of the pass before it is repeated
  // by every later pass, which then keeps its results instead of computing them again.
  std::uint64_t lastPass = 0;
  bool repeating = false;
  // The counter restarts once at most (when the liquid fuel converges with the grid gas still to go),
  // so a run makes at most 2 x 25 - 1 passes.
  while (pc.counter < pc.passCount) {
    pc.counter += 1;
    e.ElectrofuelPasses += 1;
    m.form.button("Button52").Caption = IntToStr(pc.counter);
    if (repeating) {
      e.MarketRepeatedPasses += 1;
      FinishPass(m, start);
      continue;
    }
    RunCommonSteps(m, e.ElectrofuelPasses == 1);
    if (market)
      RunMarketBranch(m);
    else
      RunTechnicalBranch(m, pc, ppCapacity);
    RunPostSteps(m, start);
    if (market && pc.passCount > 1) {
      const std::uint64_t pass = EngineSeriesFingerprint(m);
      repeating = pc.counter > 1 && pass == lastPass;
      lastPass = pass;
    }
  }
  // A "Reg2" run that made less than a target says so, however its passes ended.
  if (pc.passCount > 1 && !e.WarnElectrofuelTarget && ElectrofuelTargetMissed(m)) {
    e.WarnElectrofuelTarget = true;
    ZV_STEP(ShowCalculationWarnings);
  }
}

// What the run says besides its end-of-run warnings, known once its inputs are back: the capacities it
// raised above the data set's, the profiles it read otherwise than their files hold (values below 0 read
// as 0, an annual amount spread by zeros), then the data set's own warnings that the rules found before it
// (RunOptions::DataSetWarnings) and the key lines of its file that this version does not read, whose inputs
// ran with their start-up values. They follow the end-of-run warnings in the warning text, joined one way,
// in the order of the results text's warnings line; the window's warning line shows the text (its tooltip
// holds what the line has no room for) and the printed report prints it.
void ShowRunWarnings(Model& m) {
  auto& e = m.engine;
  std::vector<std::string> texts = CapacityRaiseTexts(m);
  texts.insert(texts.begin(), e.WarningText);
  for (std::string& profile : ProfileWarningTexts(m)) texts.push_back(std::move(profile));
  texts.insert(texts.end(), m.run.DataSetWarnings.begin(), m.run.DataSetWarnings.end());
  for (std::string& key : KeysNotReadTexts(m.input.UnreadKeys)) texts.push_back(std::move(key));
  if (texts.size() == 1) return;  // the end-of-run warnings as the last pass set them
  e.WarningText = JoinedWarnings(texts);
  WarningTxt(m.form, e.WarningText);
}

}  // namespace

void RunSimulation(Model& m) {
  RunYear(m, std::nullopt);
  // The capture electricity is spent for the CO2 the run aims at; where the fuels give off less, the run
  // captures only that, and the year runs again with the capture lowered, so that the electricity follows
  // what is captured. Less capture electricity burns less fuel, which gives off less CO2 again: the
  // capture C is sought a little below where the CO2 given off G(C) meets it (the secant through the
  // last two runs, the first step towards G), so that the last run's fuels give off at least C and the
  // run captures all it spent electricity for. A run that still aims above its CO2 steps further below.
  auto& e = m.engine;
  double aimed = e.CcsCaptureAimed;
  double gap = e.CcsCO2GivenOff - aimed;  // Mt/year
  double below = kCcsBelow;
  double previousAimed = aimed, previousGap = gap;
  for (int run = 2; run <= kCcsRuns && gap < 0 && aimed > 0; ++run) {
    const double slope = gap - previousGap;
    double root = run > 2 && slope != 0 ? aimed - gap * (aimed - previousAimed) / slope : e.CcsCO2GivenOff;
    if (!(root < e.CcsCO2GivenOff)) root = e.CcsCO2GivenOff;
    if (run > 3) below *= 2;  // noise of the dispatch beyond the step: a wider step
    previousAimed = aimed;
    previousGap = gap;
    RunYear(m, std::max(root * (1 - below), 0.0));
    aimed = e.CcsCaptureAimed;
    gap = e.CcsCO2GivenOff - aimed;
  }
  ShowRunWarnings(m);
}

}  // namespace zv
