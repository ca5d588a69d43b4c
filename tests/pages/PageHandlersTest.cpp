// The change and exit handlers of the page groups: what runs on a keystroke, on leaving a field and on a
// tab switch, in which order and how often; what reaches the data set.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "PagesTestSupport.h"
#include "binding/BindingTestSupport.h"
#include "binding/FormTexts.h"
#include "dataset/Errors.h"
#include "pages/CostPagesRows.h"
#include "pages/PageGroups.h"
#include "pages/PageLayout.h"
#include "pages/Validation.h"

namespace zv {
namespace {

using test::WiredPages;
using Trace = std::vector<std::string>;

TEST(ChangeHandlers, AKeystrokeRunsItsHandlerOnceAndATextOfNoNumberIsRefusedBeforeIt) {
  WiredPages p;
  p.edit("FOM_Wind").SetText("12");
  EXPECT_EQ(p.Trace, (Trace{"FUELChange", "RefreshCostPages", "RefreshHydrogenSummary",
                            "RefreshTransportFuelSummary", "ResetResultGraph"}));
  p.Trace.clear();
  // A key that would make no number is refused before the field takes it, and the status says why.
  EXPECT_FALSE(p.edit("FOM_Wind").Offer("12a"));
  EXPECT_EQ(p.edit("FOM_Wind").Text(), "12");
  EXPECT_TRUE(p.Trace.empty());
  EXPECT_EQ(p.Status(),
            "Not taken: '12a' has 'a', which is no part of a number (Wind, Fixed OM (% of investment))");
  EXPECT_TRUE(p.edit("FOM_Wind").Offer("123"));
  p.edit("FOM_Wind").SetText("123");  // beyond 100: held as typed until left
  EXPECT_EQ(p.edit("FOM_Wind").Text(), "123");
  EXPECT_EQ(p.Count("FUELChange"), 1);
  p.edit("FOM_Wind").Exit();
  EXPECT_EQ(p.edit("FOM_Wind").Text(), "100");
  EXPECT_EQ(p.model().input.input_FOM_Wind, 100);
  EXPECT_EQ(p.Status(), "Must be between 0 and 100 (Wind, Fixed OM (% of investment))");
}

TEST(ChangeHandlers, EveryGroupRunsItsRefreshersThenResetsTheGraphs) {
  WiredPages p;
  const std::map<std::string, Trace> expected = {
      {"El_demand_TWh", {"DemandChange", "RefreshElectricityDemandSummary", "ResetResultGraph"}},
      {"HH_HP_heat",
       {"IndividualChange", "RefreshIndividualHeatingSummary", "RefreshElectricityDemandSummary",
        "RefreshCostPages", "ResetResultGraph"}},
      {"Cooling_el_demand",
       {"CoolingChange", "RefreshCoolingSummary", "RefreshElectricityDemandSummary", "RefreshCostPages",
        "ResetResultGraph"}},
      {"Transport_Diesel",
       {"Transport_TWh_V2GChange", "ReadInputDataFromForm", "RefreshTransportFuelSummary",
        "RefreshHydrogenSummary", "RefreshCostPages", "ResetResultGraph"}},
      {"SynDieselInput",
       {"Transport_BiomassChange", "ReadInputDataFromForm", "RefreshElectrofuelSummary",
        "RefreshTransportFuelSummary", "RefreshBiogasSummary", "RefreshCostPages", "RefreshHydrogenSummary",
        "ResetResultGraph"}},
      {"CSP_power_cap", {"RESChange", "RefreshRenewableHeatSummary", "RefreshCostPages", "ResetResultGraph"}},
      {"cap_pp_el",
       {"eff_hp3_copChange", "RefreshCentralPowerSummary", "RefreshCostPages", "ResetResultGraph"}},
      {"BiogasProd",
       {"BiomassChange", "RefreshBiogasSummary", "RefreshTransportFuelSummary", "RefreshCostPages",
        "ResetResultGraph"}},
      {"Waste1_Waste",
       {"WasteChange", "RefreshWasteSummary", "RefreshTransportFuelSummary", "RefreshCostPages",
        "ResetResultGraph"}},
      {"CCS_Capacity", {"CCSChange", "RefreshCcsSummary", "RefreshCostPages", "ResetResultGraph"}},
      {"cap_pump_el",
       {"STORAGEChange", "RefreshHydrogenSummary", "RefreshIndividualHeatingSummary",
        "RefreshTransportFuelSummary", "RefreshCostPages", "ResetResultGraph"}},
      {"EH2", {"RegulationChange", "RefreshMarketPriceSummary", "ResetResultGraph"}},
      {"FreshWaterDemand",
       {"DesalinationChange", "RefreshDesalinationSummary", "RefreshCostPages", "ResetResultGraph"}},
  };
  for (const auto& [field, steps] : expected) {
    SCOPED_TRACE(field);
    p.Trace.clear();
    p.model().run.GraphState = GraphValidity::Current;
    p.edit(field).SetText("0.25");
    EXPECT_EQ(p.Trace, steps);
    EXPECT_EQ(p.model().run.GraphState, GraphValidity::Stale);
  }
}

TEST(ChangeHandlers, ATabSwitchRunsTheCostPagesHandlerAndKeepsTheTreeInStep) {
  int treeSyncs = 0;
  WiredPages p('.', [&](PageHooks& hooks) {
    hooks.SelectTreeNodeForPage = [&](Model&, forms::PageControl&) { ++treeSyncs; };
  });
  p.model().form.Get<forms::PageControl>("pageCtrlMain").SetActivePageIndex(3);
  p.model().form.Get<forms::PageControl>("pagectrlSubCost").SetActivePageIndex(1);
  EXPECT_EQ(treeSyncs, 2);
  EXPECT_EQ(p.Trace,
            (Trace{"FUELChange", "RefreshCostPages", "RefreshHydrogenSummary", "RefreshTransportFuelSummary",
                   "ResetResultGraph", "FUELChange", "RefreshCostPages", "RefreshHydrogenSummary",
                   "RefreshTransportFuelSummary", "ResetResultGraph"}));
}

// Switching the main page control to the Cost page shows the twenty prices of the data set as it stands
// (no form read) before the switch's handler runs; a switch to any other page does not. The refreshers
// are left out here so that only the show writes the price captions.
TEST(ChangeHandlers, ASwitchToTheCostPageShowsItsPrices) {
  WiredPages p('.', [](PageHooks& hooks) {
    for (auto& refresher : hooks.Refreshers) refresher = [](Model&) {};
  });
  auto& pages = p.model().form.Get<forms::PageControl>("pageCtrlMain");
  const auto markPrices = [&] {
    for (const PriceCaptionRow& row : kPriceCaptionRows) p.model().form.label(row.Caption).Caption = "x";
  };
  const auto rewritten = [&] {
    int count = 0;
    for (const PriceCaptionRow& row : kPriceCaptionRows) {
      const bool changed = p.model().form.label(row.Caption).Caption != "x";
      EXPECT_TRUE(!changed || row.OnCostShow) << row.Caption;
      count += changed;
    }
    return count;
  };
  const auto indexOf = [&](std::string_view page) {
    return static_cast<int>(std::find(pages.Pages.begin(), pages.Pages.end(), page) - pages.Pages.begin());
  };

  p.model().input.input_VC_hydro = 7;  // in the data set only: the form still shows the old cost
  markPrices();
  p.Trace.clear();
  pages.SetActivePageIndex(indexOf("Cost"));
  EXPECT_EQ(rewritten(), 20);
  EXPECT_EQ(p.model().form.label("HydroPower_price").Caption, "       7");
  ASSERT_FALSE(p.Trace.empty());
  EXPECT_EQ(p.TraceFrom().front(), "CostShow");
  EXPECT_EQ(p.Count("CostShow"), 1);
  EXPECT_GE(p.Count("FUELChange"), 1);

  for (std::string_view other : {"Regulation", "Hoveddata"}) {
    markPrices();
    p.Trace.clear();
    pages.SetActivePageIndex(indexOf(other));
    EXPECT_EQ(rewritten(), 0) << other;
    EXPECT_EQ(p.Count("CostShow"), 0) << other;
    EXPECT_GE(p.Count("FUELChange"), 1) << other;
  }
}

TEST(ChangeHandlers, WhileTheFormIsFilledTheyOnlyResetTheGraphs) {
  WiredPages p;
  p.model().input.input_FOM_Wind = 7;
  p.model().input.Input_el_demand_Twh = 1e-6;
  ShowInputDataOnForm(p.model());
  for (const std::string& step : p.Trace) {
    EXPECT_FALSE(step.starts_with("Refresh")) << step;
    EXPECT_NE(step, "ReadInputDataFromForm");
  }
  EXPECT_GE(p.Count("FUELChange"), 1);
  EXPECT_GE(p.Count("DemandChange"), 1);
  // The two simulation-type buttons the show sets reset the graphs too.
  EXPECT_GE(p.Count("ResetResultGraph"), p.Count("FUELChange") + p.Count("DemandChange"));
  EXPECT_EQ(p.edit("FOM_Wind").Text(), "7");
}

// A show never changes a value, and a later keystroke in the same group leaves the fields alone that
// show exactly what the data set holds: tiny and large numbers and a negative number in a field whose
// minimum is 0 all come back from the form unchanged.
TEST(ChangeHandlers, ValuesShownByTheBindingSurviveShowKeystrokeAndRead) {
  for (char separator : {'.', ','}) {
    SCOPED_TRACE(separator);
    WiredPages p(separator);
    InputDataSet& in = p.model().input;
    in.input_FOM_Wind = 1e-6;
    in.input_Inv_Wind = 2000;
    in.input_FOM_PV = -5;  // limits 0..100
    in.input_depend_fac = 2000;
    in.Input_el_demand_Twh = -3.5;
    ShowInputDataOnForm(p.model());
    p.edit("FOM_WindOffshore").SetText("3");  // a keystroke in the cost pages' group
    p.edit("nordpool_add_fac").SetText("4");  // and one in the external market's group
    p.edit("Add_el_TWh").SetText("5");        // and one on the electricity demand page
    ReadInputDataFromForm(p.model());
    EXPECT_EQ(in.input_FOM_Wind, 1e-6);
    EXPECT_EQ(in.input_Inv_Wind, 2000);
    EXPECT_EQ(in.input_FOM_PV, -5);
    EXPECT_EQ(in.input_depend_fac, 2000);
    EXPECT_EQ(in.Input_el_demand_Twh, -3.5);
  }
}

TEST(ChangeHandlers, TheWholeDataSetRoundTripsThroughShowAndReadWithTheHandlersWired) {
  WiredPages p(',');
  test::FillEveryBoundVariable(p.model());
  p.model().input.input_transport_TWh_V2G = 0;  // no V2G raise
  const test::Snapshot before = test::TakeSnapshot(p.model());
  ShowInputDataOnForm(p.model());
  ReadInputDataFromForm(p.model());
  test::ExpectSameSnapshot(before, test::TakeSnapshot(p.model()));
}

// A lone separator is a number begun, in every group: it holds no value, raises no error and lets the
// handler run to its end; the form reads that follow (the cost pages' own) keep the data set's value. A
// field of the group left out of its limits meanwhile (by a way other than typing) is still held to them.
TEST(ChangeHandlers, ALoneSeparatorHoldsNoValueAndTheHandlerRunsToItsEnd) {
  WiredPages p('.', [](PageHooks& hooks) {
    hooks.Refreshers[static_cast<size_t>(PageStep::RefreshCostPages)] = [](Model& m) {
      ReadInputDataFromForm(m);
    };
  });
  const double coal = p.model().input.input_fuel_Households[1];
  const double wind = p.model().input.input_Inv_Wind;
  for (const char* field : {"households_coal", "Inv_Wind"}) {
    SCOPED_TRACE(field);
    p.Trace.clear();
    EXPECT_NO_THROW(p.edit(field).SetText(","));
    EXPECT_EQ(p.edit(field).Text(), ",");
    EXPECT_TRUE(p.edit(field).HoldsNoValue);
    EXPECT_EQ(p.Trace.back(), "ResetResultGraph");
  }
  EXPECT_EQ(p.model().input.input_fuel_Households[1], coal);
  EXPECT_EQ(p.model().input.input_Inv_Wind, wind);
  p.edit("HH_coalboiler_eff").SetText("1.5");
  EXPECT_EQ(p.edit("HH_coalboiler_eff").Text(), "1.5");
  p.edit("HH_oilboiler_eff").SetText("0.5");  // another field's change holds the first to its limits
  EXPECT_EQ(p.edit("HH_coalboiler_eff").Text(), "1");
  EXPECT_EQ(p.edit("HH_oilboiler_eff").Text(), "0.5");
}

// The minimum an annual flexible demand gives its maximum effect takes effect when the demand is left: the
// keys typed on the way give none ("87" TWh/year taken back to "8.784" would have held the effect at 10 MW).
TEST(ChangeHandlers, TheFlexibleDemandMaximumsStayAboveTheAverageHour) {
  WiredPages p;
  p.model().input.input_flexible_day_max = 0;  // shown as held by the data set, yet checked
  ShowInputDataOnForm(p.model());
  for (const char* typed : {"8", "87", "8", "8.", "8.7", "8.78", "8.784"})
    p.edit("Flexible_day_Twh").SetText(typed);
  EXPECT_EQ(p.edit("flexible_day_max").Text(), "0");
  EXPECT_EQ(p.Status(), "");
  p.edit("Flexible_day_Twh").Exit();
  EXPECT_EQ(p.edit("flexible_day_max").Text(), "1");
  EXPECT_EQ(p.model().input.input_flexible_day_max, 1);
  EXPECT_EQ(p.Status(), "Must be between 1 and 99999 (One day, Maximum effect)");
  p.edit("Flexible_day_Twh").SetText("");
  p.edit("flexible_day_max").SetText("0");
  EXPECT_EQ(p.edit("flexible_day_max").Text(), "0");
}

// The V2G demand typed raises the capacity when it is left: a key typed and taken back raises nothing
// ("87" TWh/year on the way back to "8" would have left the capacity at 9905 MW).
TEST(TransportChange, RaisesTheV2GCapacityOneUnitAboveTheAverageDemand) {
  WiredPages p;
  p.edit("V2G_Cap_Charge").SetText("0");
  for (const char* typed : {"8", "87", "8", "8.", "8.7", "8.78", "8.784"})  // 1000 MW on average
    p.edit("Transport_TWh_V2G").SetText(typed);
  EXPECT_EQ(p.edit("V2G_Cap_Charge").Text(), "0");
  EXPECT_EQ(p.model().input.input_transport_TWh_V2G, 8.784);
  p.edit("Transport_TWh_V2G").Exit();
  EXPECT_EQ(p.edit("V2G_Cap_Charge").Text(), "1001");
  EXPECT_EQ(p.model().input.input_V2G_Cap_Charge, 1001);
  p.edit("V2G_Cap_Charge").SetText("1000");
  p.Trace.clear();
  p.edit("Transport_Diesel").SetText("2");
  EXPECT_EQ(p.edit("V2G_Cap_Charge").Text(), "1000");
  EXPECT_EQ(p.Count("Transport_TWh_V2GChange"), 1);
}

// An average above the capacity field's maximum stops the raise at the maximum: the exchange between the
// raise and the field's validation ends.
TEST(TransportChange, AnAverageAboveTheFieldsMaximumRaisesTheCapacityOnlyToTheMaximum) {
  WiredPages p;
  p.Trace.clear();
  p.edit("Transport_TWh_V2G").SetText("99999");
  p.edit("Transport_TWh_V2G").Exit();
  EXPECT_EQ(p.edit("V2G_Cap_Charge").Text(), "9999999");
  EXPECT_EQ(p.model().input.input_V2G_Cap_Charge, 9999999);
  EXPECT_LE(p.Count("Transport_TWh_V2GChange"), 3);
  p.Trace.clear();
  p.edit("Transport_Diesel").SetText("3");
  EXPECT_EQ(p.Count("Transport_TWh_V2GChange"), 1);
}

TEST(TransportChange, TheRaiseAlsoHappensWhileADataSetIsShown) {
  WiredPages p;
  p.model().input.input_transport_TWh_V2G = 8.784;
  p.model().input.input_V2G_Cap_Charge = 0;
  ShowInputDataOnForm(p.model());
  EXPECT_EQ(p.model().input.input_V2G_Cap_Charge, 1001);
  EXPECT_EQ(p.edit("V2G_Cap_Charge").Text(), "1001");
}

// The number the data set holds for a field, read through the field's binding row.
double StoredValueOf(Model& m, std::string_view field) {
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      if (row.Control != field || row.Kind != BoundKind::Edit) continue;
      if (row.Variable.Type == VarType::Int32) return row.Variable.AsInt32(m);
      // The critical-excess code is held as its digits.
      if (row.Variable.Type == VarType::Text) return StrToFloat(row.Variable.AsText(m), m.fmt);
      return row.Variable.AsDouble(m);
    }
  }
  ADD_FAILURE() << "No binding row shows " << field;
  return 0;
}

// Every field of the input pages, typed above its maximum and below its minimum through its own change
// handler and then left, holds the data set within the limits of every handler that validates it. A
// handler that reads the form before it validates must not take a typed value for one the data set
// already held.
TEST(FieldLimitSweep, TypedValuesOutsideTheLimitsNeverReachTheDataSet) {
  WiredPages p;
  Model& m = p.model();
  std::map<std::string_view, std::pair<double, double>> limits;  // the tightest pair of each field
  for (const FieldLimit& l : FieldLimits()) {
    if (static_cast<size_t>(l.Handler) >= kInputPageChangeHandlerCount) continue;
    const auto [it, fresh] = limits.emplace(l.Field, std::pair{l.Min, l.Max});
    if (!fresh) it->second = {std::max(it->second.first, l.Min), std::min(it->second.second, l.Max)};
  }
  for (const auto& [field, range] : limits) {
    const auto [min, max] = range;
    const std::string above = FormNumberText(max * 10 + 1, m.fmt);
    // A field whose minimum lies above 0 is given a smaller positive number; the others a negative one.
    const std::string below = min > 0 ? FormNumberText(min / 2, m.fmt) : FormNumberText(min - 1, m.fmt);
    for (const std::string& typed : {above, below, std::string()}) {
      SCOPED_TRACE(std::string(field) + " typed " + typed);
      forms::Edit& edit = p.edit(field);
      edit.SetText(typed);
      edit.Exit();
      ReadInputDataFromForm(m);
      const double stored = StoredValueOf(m, field);
      EXPECT_GE(stored, min);
      EXPECT_LE(stored, max);
      if (edit.Text().empty()) edit.SetText(FormNumberText(min, m.fmt));  // left empty by design
    }
  }
}

// The fault the sweep found: the transport handler's form read made a typed value look like the stored one.
TEST(TransportChange, FieldsAfterTheFormReadAreHeldToTheirLimits) {
  WiredPages p;
  const double battery = p.model().input.input_V2G_Battery;
  p.edit("V2G_Battery").SetText("-5");  // a negative number, which its limits refuse: never 5
  EXPECT_EQ(p.edit("V2G_Battery").Text(), "-5");
  EXPECT_EQ(p.model().input.input_V2G_Battery, battery);
  p.edit("V2G_Battery").Exit();
  EXPECT_EQ(p.edit("V2G_Battery").Text(), "0");
  EXPECT_EQ(p.model().input.input_V2G_Battery, 0);
  p.edit("V2G_Eff_Inv").SetText("");
  p.edit("V2G_Eff_Inv").Exit();
  EXPECT_EQ(p.edit("V2G_Eff_Inv").Text(), "0.1");
  EXPECT_EQ(p.model().input.input_V2G_Eff_Inv, 0.1);
  EXPECT_EQ(p.Status(), "Must be between 0.1 and 1 (Efficiency battery to grid)");
}

TEST(ExitHandlers, LeavingAFieldWritesDefaultsAndReadsTheForm) {
  WiredPages p;
  p.edit("ThermalStorageDays").SetText("");
  p.edit("EH2").SetText("");
  p.Trace.clear();
  p.SetStatus("old");
  p.edit("EH2").Exit();
  EXPECT_EQ(p.edit("ThermalStorageDays").Text(), "7");
  EXPECT_EQ(p.edit("EH2").Text(), "0");
  // What leaving the field itself gives is what the status says.
  EXPECT_EQ(p.Status(),
            "Left without a number: its default 0 taken (" + FieldCaption(p.model().form, "EH2") + ")");
  EXPECT_EQ(p.model().input.ThermalStorageDays, 7);
  const Trace tail(p.Trace.end() - 2, p.Trace.end());
  EXPECT_EQ(tail, (Trace{"RefreshCostPages", "ReadInputDataFromForm"}));
  EXPECT_EQ(p.Trace.front(), "RegulationExit");
  EXPECT_EQ(p.Count("RefreshMarketPriceSummary"), 2);  // one per default written
}

TEST(ExitHandlers, ADefaultBelowTheMinimumIsPulledUpAfterTheStatusWasCleared) {
  WiredPages p;
  p.edit("HH_HP_COP").SetText("");
  p.edit("Heatdemand_PerHouse").SetText("");
  p.edit("HH_HP_COP").Exit();
  EXPECT_EQ(p.edit("HH_HP_COP").Text(), "1");
  EXPECT_EQ(p.edit("Heatdemand_PerHouse").Text(), "1");
  EXPECT_EQ(p.Status(), "Must be between 1 and 10 (Heat pump (COP), Thermal efficiency)");
  EXPECT_EQ(p.model().input.input_HH_HP_COP, 1);
}

TEST(ExitHandlers, AHeatDemandPerHouseOfZeroNeverReachesTheDataSet) {
  WiredPages p(',');
  const double before = p.model().input.input_Heatdemand_PerHouse;
  p.edit("Heatdemand_PerHouse").SetText("0,");
  EXPECT_EQ(p.edit("Heatdemand_PerHouse").Text(), "0,");  // on the way to "0,5": no value yet
  ReadInputDataFromForm(p.model());
  EXPECT_EQ(p.model().input.input_Heatdemand_PerHouse, before);
  p.edit("Heatdemand_PerHouse").Exit();
  EXPECT_EQ(p.edit("Heatdemand_PerHouse").Text(), "1");
  EXPECT_EQ(p.model().input.input_Heatdemand_PerHouse, 1);
}

TEST(ExitHandlers, TheWastePageOnlyWritesItsDefaults) {
  WiredPages p;
  p.edit("Waste1_Waste").SetText("");
  p.Trace.clear();
  p.SetStatus("kept");
  p.edit("Waste1_Waste").Exit();
  EXPECT_EQ(p.edit("Waste1_Waste").Text(), "0");
  EXPECT_EQ(p.Status(), "Left without a number: its default 0 taken (Waste input, Group 1)");
  EXPECT_EQ(p.Count("ReadInputDataFromForm"), 0);
  EXPECT_EQ(p.Count("RefreshWasteSummary"), 1);
}

// A field its exit handler gives no default, left without a number (emptied, a lone minus or separator),
// shows again what the data set holds: the heat losses, and the ammonia and air-separation costs, which
// take any number (their lifetime 20 stays 20).
TEST(ExitHandlers, AFieldWithoutDefaultLeftWithoutNumberShowsWhatTheDataSetHolds) {
  WiredPages p;
  Model& m = p.model();
  m.input.Input_Period_NH3 = 20;
  ShowInputDataOnForm(m);
  const double loss = m.input.input_dh_ann_loss_gr1;
  for (const char* typed : {"", ".", "-"}) {
    SCOPED_TRACE(std::string("left with \"") + typed + "\"");
    if (typed != std::string("-")) {  // the losses take no negative number: their minus is dropped
      p.edit("dh_ann_loss_gr1").SetText(typed);
      p.Trace.clear();
      p.edit("dh_ann_loss_gr1").Exit();
      EXPECT_EQ(p.Trace.back(), "ReadInputDataFromForm");
      EXPECT_EQ(p.edit("dh_ann_loss_gr1").Text(), FormNumberText(loss, m.fmt));
      EXPECT_EQ(m.input.input_dh_ann_loss_gr1, loss);
    }
    p.edit("Period_NH3").SetText(typed);
    p.edit("Period_NH3").Exit();
    EXPECT_EQ(p.edit("Period_NH3").Text(), "20");
    EXPECT_EQ(m.input.Input_Period_NH3, 20);
  }
}

// A field left with a number only begun ("1e") shows again what it showed before, as the status says it
// is kept: every number field of the limit table, and the regulation code, whose digits are places
// ("000000000" is no 0). Another field of its group changing leaves the code as it stands too.
TEST(ExitHandlers, AFieldLeftWithoutNumberShowsTheTextItKeeps) {
  WiredPages p;
  Model& m = p.model();
  m.input.input_keol_reg = "000000000";
  ShowInputDataOnForm(m);
  std::map<std::string_view, std::pair<double, double>> fields = {{"keol_reg", {0, 987654321}}};
  for (const FieldLimit& l : FieldLimits()) {
    const auto [it, added] = fields.try_emplace(l.Field.View(), l.Min, l.Max);
    if (!added) it->second = {std::max(it->second.first, l.Min), std::min(it->second.second, l.Max)};
  }
  for (const auto& [field, limits] : fields) {
    SCOPED_TRACE(std::string(field));
    forms::Edit& edit = p.edit(field);
    if (!edit.OnExit) continue;  // the hour range of the output page: no exit handler
    const std::string kept = edit.Text();
    ASSERT_TRUE(edit.Offer("1e"));
    edit.SetText("1e");
    edit.Exit();
    double value = 0;
    ASSERT_TRUE(TryReadEnteredNumber(kept, value));
    if (value < limits.first || value > limits.second) {
      // The start-up syngas hydrogenation efficiency of 1.018, beyond 0 to 1: held to the limit, and said.
      EXPECT_TRUE(p.Status().starts_with("Must be between ")) << p.Status();
      continue;
    }
    EXPECT_EQ(edit.Text(), kept);
    EXPECT_EQ(p.Status(), LeftWithoutNumberMessage(m.form, field, kept, false));
  }
  EXPECT_EQ(m.input.input_keol_reg, "000000000");
  m.input.input_keol_reg = "012000000";
  ShowInputDataOnForm(m);
  p.edit("EH2").SetText("1");
  p.edit("EH2").Exit();
  EXPECT_EQ(p.edit("keol_reg").Text(), "012000000");
  EXPECT_EQ(m.input.input_keol_reg, "012000000");
}

// A negative number is typed minus first: "-", "-0" and "-0." on the way hold no value, so they stay as
// typed, no error or range message comes, and a form read keeps what the data set held; a digit gives the
// value, checked at once; a field left with the minus alone gives back what the data set holds. Every field
// that takes a negative number, in both separator locales.
TEST(ExitHandlers, ANegativeNumberBegunHoldsNoValueUntilADigitOrTheExit) {
  for (const char separator : {'.', ','}) {
    WiredPages p(separator);
    Model& m = p.model();
    std::map<std::string_view, double> negative;  // field, its minimum
    for (const FieldLimit& l : FieldLimits())
      if (l.Min < 0) negative.emplace(l.Field, l.Min);
    ASSERT_EQ(negative.size(), 8u);  // the seven renewable correction factors and the CAES gas tax
    const std::string sep(1, separator);
    for (const auto& [field, min] : negative) {
      SCOPED_TRACE(std::string(field) + " with " + sep);
      forms::Edit& edit = p.edit(field);
      edit.SetText("0" + sep + "5");
      ReadInputDataFromForm(m);
      p.SetStatus("kept");
      for (const std::string& typed : {std::string("-"), std::string("-0"), "-0" + sep}) {
        edit.SetText(typed);
        EXPECT_EQ(edit.Text(), typed);
        EXPECT_NO_THROW(ReadInputDataFromForm(m));
        EXPECT_EQ(StoredValueOf(m, field), 0.5);
      }
      edit.SetText("-0" + sep + "25");
      ReadInputDataFromForm(m);
      EXPECT_EQ(StoredValueOf(m, field), -0.25);
      EXPECT_EQ(p.Status(), "kept");
      edit.SetText("-9999");  // below the minimum whatever follows: told at once, clamped when left
      EXPECT_EQ(edit.Text(), "-9999");
      const std::string range = "Must be between " + FormNumberText(min, m.fmt) + " and " +
                                (min == -500 ? "99999" : "0" + sep + "99999");
      EXPECT_TRUE(p.Status().starts_with(range)) << p.Status();
      edit.Exit();
      EXPECT_EQ(edit.Text(), FormNumberText(min, m.fmt));
      EXPECT_TRUE(p.Status().starts_with(range)) << p.Status();
      // A minus begun and left is no number typed: the field gives back the data set's value, never the
      // default 0 of its exit handler.
      for (const std::string& begun : {std::string("-"), "-" + sep}) {
        edit.SetText(begun);
        edit.Exit();
        EXPECT_EQ(edit.Text(), FormNumberText(min, m.fmt));
        ReadInputDataFromForm(m);
        EXPECT_EQ(StoredValueOf(m, field), min);
        EXPECT_TRUE(p.Status().starts_with("Left without a number: " + FormNumberText(min, m.fmt) +
                                           " kept from the data set ("))
            << p.Status();
      }
    }
  }
}

TEST(ExitHandlers, ButtonsCarryTheExitHandlersOfTheirPages) {
  WiredPages p;
  p.model().form.button("Button_Coal").Exit();
  p.model().form.button("Button5").Exit();
  p.model().form.button("ButtonExcessHeatToSolarStorage").Exit();
  EXPECT_EQ(p.Count("FUELexit"), 1);
  EXPECT_EQ(p.Count("RESExit"), 2);
}

// Every exit group as the tables define it: the handler each control's exit runs, and the fields each
// exit handler defaults when empty (spot checks of every rule).
TEST(ExitHandlers, EachControlLeavesThroughItsGroupsExitHandler) {
  WiredPages p;
  const std::map<std::string, std::string> exitOf = {
      {"Inv_Wind", "FUELexit"},
      {"Various3", "FUELexit"},
      {"Transport_h2", "TransportExit"},
      {"dh_ann_gr2", "DemandExit"},
      {"max_imp_exp", "RegulationExit"},
      {"cap_pp_el", "eff_hp2_copExit"},
      {"NH3_input", "Transport_BiomassExit"},
      {"RES1_capacity", "RESExit"},
      {"Cooling_el_eff", "CoolingExit"},
      {"BiogasProd", "BiomassExit"},
      {"CCS_Capacity", "CCSexit"},
      {"cap_pump_el", "STORAGEExit"},
      {"FreshWaterDemand", "DesalinationExit"},
      {"HH_HP_heat", "IndividualExit"},
  };
  for (const auto& [field, handler] : exitOf) {
    p.Trace.clear();
    p.edit(field).Exit();
    ASSERT_FALSE(p.Trace.empty()) << field;
    EXPECT_EQ(p.Trace.front(), handler) << field;
  }
  for (const char* unbound : {"coal_ann_losses", "CSP_power_cap", "Transport_JP"}) {
    if (std::string(unbound) == "Transport_JP") continue;  // served by the transport group
    p.Trace.clear();
    p.edit(unbound).Exit();
    EXPECT_TRUE(p.Trace.empty()) << unbound;
  }
  // Defaults: the losses belong to no exit group but the cost pages' exit fills them; the cost item names
  // are texts and stay empty; the CSP fields are filled by the renewable page's exit.
  for (const char* name : {"coal_ann_losses", "Various3", "CSP_power_cap", "KM_NH3", "Inv_NH3"})
    p.edit(name).SetText("");
  p.edit("Inv_Wind").Exit();
  EXPECT_EQ(p.edit("coal_ann_losses").Text(), "0");
  EXPECT_EQ(p.edit("Various3").Text(), "");
  EXPECT_EQ(p.edit("Inv_NH3").Text(), "");
  p.edit("RES1_capacity").Exit();
  EXPECT_EQ(p.edit("CSP_power_cap").Text(), "0");
  p.edit("Transport_TWh").Exit();
  EXPECT_EQ(p.edit("KM_NH3").Text(), "");
  p.edit("NH3_input").Exit();
  EXPECT_EQ(p.edit("KM_NH3").Text(), "0");
  EXPECT_EQ(p.edit("Inv_NH3").Text(), "0");
}

TEST(PageGroups, TheTablesHaveFourteenHandlersEachWay) {
  EXPECT_EQ(ChangeHandlerRows().size(), 14u);
  EXPECT_EQ(ExitHandlerRows().size(), 14u);
  EXPECT_EQ(DefaultTextOf("ThermalStorageDays"), "7");
  EXPECT_EQ(DefaultTextOf("Inv_Wind"), "0");
}

}  // namespace
}  // namespace zv
