// The per-pass reset of result series and the warnings of a run: end-of-pass warnings, electrolyser and
// gas-shortage messages.
#include <cmath>
#include <string>

#include "dataset/NumberText.h"
#include "engine/core/CapacityRaises.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/core/ReportedSeries.h"

namespace zv {

void ResetResultScalars(Model& m) {
  auto& e = m.engine;
  e.CO2HydroShiftTotal = 0;
  e.NH3H2_dem = 0;
  e.WarnV2GConnection = false;
}

void ResetResultSeries(Model& m) {
  auto& e = m.engine;
  ResetResultScalars(m);
  for (const ReportedSeries& row : ReportedSeriesTable()) {
    if (row.Reset & kResetSeries) (e.*row.Series).Fill(0);
    if ((row.Reset & kResetRecord) && row.Stats != nullptr) (e.*row.Stats).Fill(0);
  }
}

namespace {

// Tenths of a percent of the reservoir by which a year with fixed levels may end beside its target
// without a warning. The runs that reach their level end within 0.08 % of it, the ones that cannot (or
// whose operation does not) miss it by 4.5 % and more; 1 % lies between, with room on both sides.
constexpr double kHydroYearEndToleranceTenths = 10;

// A share of the reservoir (0.5 = 50 %) in tenths of a percent as the warning prints it: the percent with
// one decimal, rounded as the text is. The warning compares what it shows, so that "ends at 100.0 %,
// target 99.0 %" lies within the tolerance, whatever the binary digits beyond the decimal shown.
double PrintedTenthsOfPercent(double share) {
  const NumberFormat point;
  return std::nearbyint(StrToFloat(FormatFixed(share * 100, 1, point), point) * 10);
}

// Where the reservoir's content at the year's end is fixed, the reported year must end near it, however
// the plant ran (the technical operation, its pump, the market's bids).
void CheckHydroYearEndLevel(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  e.WarnHydroYearEndLevel = false;
  e.HydroYearEndReached = 0;
  e.HydroYearEndTarget = 0;
  const double size = in.input_hydro_storage * 1000;  // MWh
  if (m.form.button("HydroPowerContentButton").Caption != "On" || !(size > 0)) return;
  const double reached = e.hourarray_hydro_storage[kHoursPerYear] / size;
  const double target = in.input_HydroPowerStorageYearEnd;
  e.HydroYearEndReached = reached;
  e.HydroYearEndTarget = target;
  e.WarnHydroYearEndLevel = !(std::isfinite(reached) && std::isfinite(target) &&
                              std::fabs(PrintedTenthsOfPercent(reached) - PrintedTenthsOfPercent(target)) <=
                                  kHydroYearEndToleranceTenths);
}

}  // namespace

std::string CcsCaptureWords(const Model& m) {
  return "CO2 capture limited to " + FormatFixed(m.engine.CcsCaptured, 2, m.fmt) + " of " +
         FormatFixed(m.input.input_CO2_CCS, 2, m.fmt) + " " + m.input.EmissionUnit;
}

std::string HydroYearEndLevelWords(const Model& m) {
  const auto& e = m.engine;
  return "Hydro year-end level not reached (ends at " + FormatFixed(e.HydroYearEndReached * 100, 1, m.fmt) +
         " %, target " + FormatFixed(e.HydroYearEndTarget * 100, 1, m.fmt) + " %)";
}

void ShowCalculationWarnings(Model& m) {
  auto& e = m.engine;
  RestrictionTxt(m.form, "");
  WarningTxt(m.form, "");
  CheckHydroYearEndLevel(m);

  e.WarnCriticalExcess = false;
  e.WarnPPImport = false;
  e.WarnGridStab = false;
  const double line = m.input.input_max_imp_exp;  // MW
  for (double keol : e.hourarray_KEOL.Raw())
    if (keol > kCriticalExcessResidue) {
      e.WarnCriticalExcess = true;
      break;
    }
  for (double import : e.hourarray_import.Raw())
    if (import > 1.00001 * line && import > 0.001) {
      e.WarnPPImport = true;
      break;
    }
  for (double share : e.hourarray_stabilisation_share.Raw())
    if (share < 99.9999) {
      e.WarnGridStab = true;
      break;
    }

  std::string text;
  if (e.WarnCriticalExcess || e.WarnPPImport || e.WarnGridStab || e.WarnBiogasShortage ||
      e.WarnSyngasShortage || e.WarnV2GConnection || e.WarnNegativeElDemand || e.WarnElectrofuelTarget ||
      e.TransportH2StoreGaveUp || e.WarnHydroYearEndLevel || e.WarnCcsCapture) {
    text = "WARNING!!:";
    if (e.WarnCriticalExcess) text += " (1) Critical Excess; ";
    if (e.WarnGridStab) text += " (2) Grid Stab. problem; ";
    if (e.WarnPPImport) text += " (3) PP/Import problem";
    if (e.WarnBiogasShortage || e.WarnSyngasShortage) text += " (4) Syn/biogas shortage";
    if (e.WarnV2GConnection) text += " (5) V2G connection too small";
    if (e.WarnNegativeElDemand) text += " (6) Negative Eldemand";
    // Not among the system's original items: a Reg2 run whose iteration did not converge must not look
    // like a run that met its electrofuel targets.
    if (e.WarnElectrofuelTarget) text += " (7) Electrofuel target not reached";
    // Nor this: a market run whose transport hydrogen store could not supply the demand at any bid ran
    // the transport electrolyser without its store.
    if (e.TransportH2StoreGaveUp) text += " (8) Transport H2 storage not used";
    // Nor this: the hydro reservoir's year ended far from its fixed year-end level.
    if (e.WarnHydroYearEndLevel) text += " (9) " + HydroYearEndLevelWords(m);
    // Nor this: carbon capture captured less than entered, within the CO2 the fuels give off and what
    // the CCS capacity captures.
    if (e.WarnCcsCapture) text += " (10) " + CcsCaptureWords(m);
    WarningTxt(m.form, text);
  }
  e.WarningText = text;
}

void ShowElectrolyserWarnings(Model& m) {
  auto& e = m.engine;
  WarningTxt(m.form, "");
  std::string message;
  if (e.WarnTransportElectrolyser && e.WarnIndvChpElectrolyser) {
    message = TooSmallText("Electrolysers", e.NeededCapIndvChpElectrolyser + e.NeededCapTransportElectrolyser,
                           m.fmt);
  } else {
    if (e.WarnIndvChpElectrolyser)
      message = TooSmallText(kMicroChpElectrolyserUnit, e.NeededCapIndvChpElectrolyser, m.fmt);
    if (e.WarnTransportElectrolyser)
      message = TooSmallText(kTransportElectrolyserUnit, e.NeededCapTransportElectrolyser, m.fmt);
  }
  if (e.WarnBiogasShortage)
    message += "Biogas production too small !!!";
  else if (e.WarnSyngasShortage)
    message += "Syngas (gasification) production too small !!!";
  WarningTxt(m.form, message);
}

void SignalGasShortage(Model& m) {
  ShowElectrolyserWarnings(m);
}

}  // namespace zv
