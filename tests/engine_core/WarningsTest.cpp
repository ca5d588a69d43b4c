// End-of-pass warnings, electrolyser and gas-shortage messages, and the per-pass reset.
#include <gtest/gtest.h>

#include <functional>

#include "binding/MainForm.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/ReportedSeries.h"

namespace zv {
namespace {

// Builds a model from the program folder and puts 100 in every hour's stabilisation share, so the
// grid-stabilisation warning stays off unless a case lowers an hour below 99.9999; each test then
// changes only the fields it checks.
std::unique_ptr<Model> QuietModel() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->engine.hourarray_stabilisation_share.Fill(100);  // no stabilisation problem
  return m;
}

// The caption of the label "laWarning" is the line the user sees; the tests compare it with
// WarningText to show that the text also reaches the form.
std::string WarningLine(const Model& m) {
  return m.form.label("laWarning").Caption;
}

// Each pair of cases puts a value exactly on a threshold and then just past it, and only the
// second one warns. For example, with a line of 1000 the import limit is 1.00001 × 1000 = 1000.01,
// so an import of 1000.01 passes and 1000.02 warns. With a line of 0, an import of 0.0005 passes
// and 0.002 warns.
TEST(Warnings, ThresholdsAreStrict) {
  struct Case {
    const char* what;
    double keol, import, line, share;
    bool critical, ppImport, gridStab;
  } cases[] = {
      {"nothing", 0, 0, 100, 100, false, false, false},
      {"critical excess of exactly 0.00001", 0.00001, 0, 100, 100, false, false, false},
      {"critical excess just above", 0.0000101, 0, 100, 100, true, false, false},
      {"import of 0.0005 over a line of 0", 0, 0.0005, 0, 100, false, false, false},
      {"import of 0.002 over a line of 0", 0, 0.002, 0, 100, false, true, false},
      {"import of exactly 1.00001 x line", 0, 1.00001 * 1000, 1000, 100, false, false, false},
      {"import above 1.00001 x line", 0, 1000.02, 1000, 100, false, true, false},
      {"share of exactly 99.9999", 0, 0, 100, 99.9999, false, false, false},
      {"share below 99.9999", 0, 0, 100, 99.99989, false, false, true},
  };
  // Each case gets a fresh model, so no flag set by an earlier case carries over; one hour, 4000,
  // is enough to raise each warning.
  for (const auto& c : cases) {
    auto m = QuietModel();
    auto& e = m->engine;
    m->input.input_max_imp_exp = c.line;
    e.hourarray_KEOL[4000] = c.keol;
    e.hourarray_import[4000] = c.import;
    e.hourarray_stabilisation_share[4000] = c.share;
    ShowCalculationWarnings(*m);
    EXPECT_EQ(e.WarnCriticalExcess, c.critical) << c.what;
    EXPECT_EQ(e.WarnPPImport, c.ppImport) << c.what;
    EXPECT_EQ(e.WarnGridStab, c.gridStab) << c.what;
  }
}

// The warning text lists its items in a fixed order, (1) to (6). Biogas and syngas shortages share
// item (4), which is printed once. The electrolyser flags never enter this text. Items (1) and (2)
// end in "; " and later items do not, which gives the uneven spacing in the "all" case.
TEST(Warnings, TextOfTheEndOfAPass) {
  struct Case {
    const char* what;
    std::function<void(EngineState&)> set;
    std::string text;
  } cases[] = {
      {"none", [](EngineState&) {}, ""},
      {"critical excess", [](EngineState& e) { e.hourarray_KEOL[1] = 1; },
       "WARNING!!: (1) Critical Excess; "},
      {"grid stabilisation", [](EngineState& e) { e.hourarray_stabilisation_share[1] = 50; },
       "WARNING!!: (2) Grid Stab. problem; "},
      {"import", [](EngineState& e) { e.hourarray_import[1] = 2000; }, "WARNING!!: (3) PP/Import problem"},
      {"biogas and syngas once",
       [](EngineState& e) {
         e.WarnBiogasShortage = true;
         e.WarnSyngasShortage = true;
       },
       "WARNING!!: (4) Syn/biogas shortage"},
      {"syngas", [](EngineState& e) { e.WarnSyngasShortage = true; }, "WARNING!!: (4) Syn/biogas shortage"},
      {"V2G", [](EngineState& e) { e.WarnV2GConnection = true; }, "WARNING!!: (5) V2G connection too small"},
      {"negative demand", [](EngineState& e) { e.WarnNegativeElDemand = true; },
       "WARNING!!: (6) Negative Eldemand"},
      {"electrolysers are not in the text",
       [](EngineState& e) {
         e.WarnIndvChpElectrolyser = true;
         e.WarnTransportElectrolyser = true;
       },
       ""},
      {"all",
       [](EngineState& e) {
         e.hourarray_KEOL[1] = 1;
         e.hourarray_stabilisation_share[1] = 50;
         e.hourarray_import[1] = 2000;
         e.WarnBiogasShortage = true;
         e.WarnV2GConnection = true;
         e.WarnNegativeElDemand = true;
       },
       "WARNING!!: (1) Critical Excess;  (2) Grid Stab. problem;  (3) PP/Import problem (4) Syn/biogas "
       "shortage (5) "
       "V2G connection too small (6) Negative Eldemand"},
  };
  // Panel 1 of the status bar and the label start with stale text, so every case, including those
  // with no warning, shows that both are overwritten. The label gets the warning text or "", and
  // panel 1 is cleared.
  for (const auto& c : cases) {
    auto m = QuietModel();
    // With a line of 1000, an import of 2000 in the "import" and "all" cases is above 1.00001 ×
    // 1000.
    m->input.input_max_imp_exp = 1000;
    m->form.Get<forms::StatusBar>("StatusBar1").Panels.at(1) = "restricted";
    m->form.label("laWarning").Caption = "old text";
    c.set(m->engine);
    ShowCalculationWarnings(*m);
    EXPECT_EQ(m->engine.WarningText, c.text) << c.what;
    EXPECT_EQ(WarningLine(*m), c.text) << c.what;
    EXPECT_EQ(m->form.Get<forms::StatusBar>("StatusBar1").Panels.at(1), "") << c.what;
  }
}

// With the reservoir's content fixed at the year's end, the year may end up to 1 % of the reservoir beside
// its target without a warning, the two compared as the warning prints them (in tenths of a percent);
// beyond that, above or below, the warning says where the year ended and the target. No fixed levels, or
// no reservoir, no warning.
TEST(Warnings, HydroYearEndFurtherThanOnePercentOfTheReservoirFromItsTarget) {
  struct Case {
    const char* what;
    const char* levels;  // caption of the switch of fixed levels
    double size;         // GWh
    double ends;         // MWh in the last hour
    double target;       // share of the reservoir
    std::string text;
  };
  const Case cases[] = {
      {"on target", "On", 100, 60000, 0.6, ""},
      {"0.99 % above", "On", 100, 60990, 0.6, ""},
      {"0.99 % below", "On", 100, 59010, 0.6, ""},
      // 1.0 - 0.99 is 0.010000000000000009 in binary: the edge as printed stays within.
      {"full, 1 % above", "On", 100, 100000, 0.99, ""},
      {"1.04 % above, printed 1.0", "On", 100, 61040, 0.6, ""},
      {"1.04 % below, printed 1.0", "On", 100, 58960, 0.6, ""},
      {"target printed 1.0 below", "On", 100, 100000, 0.9896, ""},
      {"1.06 % above, printed 1.1", "On", 100, 61060, 0.6,
       "WARNING!!: (9) Hydro year-end level not reached (ends at 61.1 %, target 60.0 %)"},
      {"1.06 % below, printed 1.1", "On", 100, 58940, 0.6,
       "WARNING!!: (9) Hydro year-end level not reached (ends at 58.9 %, target 60.0 %)"},
      {"target printed 1.1 below", "On", 100, 100000, 0.9894,
       "WARNING!!: (9) Hydro year-end level not reached (ends at 100.0 %, target 98.9 %)"},
      {"full", "On", 100, 100000, 0.6,
       "WARNING!!: (9) Hydro year-end level not reached (ends at 100.0 %, target 60.0 %)"},
      {"empty", "On", 100, 0, 0.6,
       "WARNING!!: (9) Hydro year-end level not reached (ends at 0.0 %, target 60.0 %)"},
      {"levels not fixed", "Off", 100, 0, 0.6, ""},
      {"no reservoir", "On", 0, 0, 0.6, ""},
  };
  // For example, a reservoir of 100 GWh is 100000 MWh. Ending at 61060 MWh prints 61.1 % against a
  // target of 60.0 %, a gap of 1.1, so it warns. Ending at 61040 MWh prints 61.0 %, a gap of 1.0,
  // so it stays quiet.
  for (const Case& c : cases) {
    auto m = QuietModel();
    // The caption "Off" means the levels are not fixed, and no hydro warning is given whatever the
    // year-end level.
    m->form.button("HydroPowerContentButton").Caption = c.levels;
    m->input.input_hydro_storage = c.size;
    m->input.input_HydroPowerStorageYearEnd = c.target;
    // Hour kHoursPerYear is the last hour of the year, whose content is compared with the target.
    m->engine.hourarray_hydro_storage[kHoursPerYear] = c.ends;
    ShowCalculationWarnings(*m);
    EXPECT_EQ(m->engine.WarnHydroYearEndLevel, !c.text.empty()) << c.what;
    EXPECT_EQ(m->engine.WarningText, c.text) << c.what;
    EXPECT_EQ(WarningLine(*m), c.text) << c.what;
  }
}

// When both electrolyser flags are set, SignalGasShortage asks for their summed capacity, rounded
// half to even: 120.4 + 30.3 = 150.7 gives 151, while 120.25 + 30.25 = 150.5 gives 150. One flag
// uses its own capacity, so 80.5 gives 80. Biogas wins over syngas, the electrolyser and biogas
// texts are joined with no separator, and no flag clears the stale caption.
TEST(Warnings, ElectrolyserAndGasShortageMessages) {
  struct Case {
    bool indv, transport, biogas, syngas;
    double indvCap, transportCap;
    std::string text;
  } cases[] = {
      {true, true, false, false, 120.4, 30.3, "Electrolysers is too small. Must be app.: 151 MW"},
      {true, true, false, false, 120.25, 30.25,
       "Electrolysers is too small. Must be app.: 150 MW"},  // half to even
      {true, false, false, false, 80.5, 0, "Indv. CHP Electrolyser is too small. Must be app.: 80 MW"},
      {false, true, false, false, 0, 7.6, "Transport Electrolyser is too small. Must be app.: 8 MW"},
      {false, false, true, true, 0, 0, "Biogas production too small !!!"},
      {false, false, false, true, 0, 0, "Syngas (gasification) production too small !!!"},
      {false, true, true, false, 0, 12,
       "Transport Electrolyser is too small. Must be app.: 12 MWBiogas production too small !!!"},
      {false, false, false, false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    auto m = QuietModel();
    auto& e = m->engine;
    e.WarnIndvChpElectrolyser = c.indv;
    e.WarnTransportElectrolyser = c.transport;
    e.WarnBiogasShortage = c.biogas;
    e.WarnSyngasShortage = c.syngas;
    e.NeededCapIndvChpElectrolyser = c.indvCap;
    e.NeededCapTransportElectrolyser = c.transportCap;
    m->form.label("laWarning").Caption = "old text";
    SignalGasShortage(*m);
    EXPECT_EQ(WarningLine(*m), c.text);
  }
}

// Every series in the registry and its record are filled with 1. After the reset, each row's Reset
// bits decide what is back at 0: kResetSeries governs the hourly series and kResetRecord the
// 16-value record.
TEST(Warnings, ResetClearsTheListedSeriesAndRecordsOnly) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& e = m->engine;
  for (const auto& row : ReportedSeriesTable()) {
    (e.*row.Series).Fill(1);
    // A row may have no record; then only its series is filled and checked.
    if (row.Stats) (e.*row.Stats).Fill(1);
  }
  // Scalar totals and warning flags are set as well, because the reset also clears them.
  e.CO2HydroShiftTotal = 1;
  e.NH3H2_dem = 1;
  e.WarnV2GConnection = true;
  ResetResultSeries(*m);
  EXPECT_EQ(e.CO2HydroShiftTotal, 0);
  EXPECT_EQ(e.NH3H2_dem, 0);
  EXPECT_FALSE(e.WarnV2GConnection);
  for (const auto& row : ReportedSeriesTable()) {
    EXPECT_EQ(MaxOfHours(e.*row.Series), (row.Reset & kResetSeries) ? 0 : 1) << row.Name;
    if (row.Stats) {
      EXPECT_EQ(MaxOf16(e.*row.Stats), (row.Reset & kResetRecord) ? 0 : 1) << row.Name;
    }
  }
  // A few that must and must not be cleared.
  EXPECT_EQ(MaxOfHours(e.hourarray_pp_el), 0);
  EXPECT_EQ(MaxOfHours(e.hourarray_el_net_surplus), 0);
  EXPECT_EQ(MaxOf16(e.stat_eh_heat), 0);
  // stat_pp_el keeps its 1 while hourarray_pp_el is cleared, so a row can reset its series and
  // keep its record.
  EXPECT_EQ(MaxOf16(e.stat_pp_el), 1);
  // The chiller and electricity-demand series are kept, so a reset pass does not clear them.
  EXPECT_EQ(MaxOfHours(e.hourarray_cooling_chillers_el), 1);
  EXPECT_EQ(MaxOf16(e.stat_cooling_chillers_el), 1);
  EXPECT_EQ(MaxOfHours(e.hourarray_eldemand), 1);
}

TEST(Warnings, RegistryFindsSeriesByStem) {
  // The stem "KEOL" finds the row whose member pointers name hourarray_KEOL and stat_KEOL; a stem
  // that is not in the registry gives nullptr.
  const ReportedSeries* row = FindReportedSeries("KEOL");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->Series, &EngineSeries::hourarray_KEOL);
  EXPECT_EQ(row->Stats, &EngineSeries::stat_KEOL);
  EXPECT_EQ(FindReportedSeries("no such series"), nullptr);
}

}  // namespace
}  // namespace zv
