// The fuel price set button, the cost data commands, the capacity-unit choice, the currency list and the
// unit and currency captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "PagesTestSupport.h"
#include "binding/FormTransfer.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "pages/FuelPrices.h"
#include "pages/PageSteps.h"
#include "pages/RefreshOrder.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

using test::WiredPages;
using Trace = std::vector<std::string>;

std::vector<std::string> FileLinesOf(const Model& m) {
  InputDataSet copy = m.input;  // the writer makes the Basic prices the working set
  return WriteInputDataLines(copy, m.fmt).Lines();
}

TEST(FuelPriceChoice, ThreeClicksShowEachSetInTurn) {
  WiredPages p;
  Model& m = p.model();
  for (int e = 1; e <= 12; ++e) {
    m.input.input_fuel_price[e] = e;
    m.input.FuelPriceBasic[e] = e;
    m.input.input_fuel_price_alt1[e] = 100 + e;
    m.input.input_fuel_price_alt2[e] = 200 + e;
  }
  ShowInputDataOnForm(m);
  forms::Button& choice = m.form.button("FuelPriceChoice");
  ASSERT_EQ(choice.Caption, "Basic");
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Alternative 1", "101"}, {"Alternative 2", "201"}, {"Basic", "1"}};
  for (const auto& [level, coal] : expected) {
    p.Trace.clear();
    choice.Click();
    EXPECT_EQ(choice.Caption, level);
    EXPECT_EQ(m.input.FuelPriceLevel, level);
    EXPECT_EQ(m.form.edit("Price_Coal").Text(), coal);
    EXPECT_EQ(p.Trace.front(), "FuelPriceChoiceClick");
    EXPECT_EQ(p.Trace[1], "ReadInputDataFromForm");
    EXPECT_EQ(p.TraceFrom("RefreshCostPages"), (Trace{"RefreshCostPages", "ResetResultGraph"}));
  }
}

// A price typed while a set is shown belongs to that set, also when the next click comes before any
// form read.
TEST(FuelPriceChoice, ATypedPriceStaysInTheSetItWasTypedInto) {
  WiredPages p;
  Model& m = p.model();
  for (int e = 1; e <= 12; ++e) {
    m.input.input_fuel_price_alt1[e] = 100 + e;
    m.input.input_fuel_price_alt2[e] = 200 + e;
  }
  const TFuelInputArray basic = m.input.FuelPriceBasic;
  forms::Button& choice = m.form.button("FuelPriceChoice");
  choice.Click();  // Alternative 1
  m.form.edit("Price_Coal").SetText("555");
  choice.Click();  // Alternative 2
  EXPECT_EQ(m.input.input_fuel_price_alt1[1], 555);
  EXPECT_EQ(m.form.edit("Price_Coal").Text(), "201");
  choice.Click();  // Basic
  EXPECT_TRUE(m.input.FuelPriceBasic == basic);
  choice.Click();  // Alternative 1 again
  EXPECT_EQ(m.form.edit("Price_Coal").Text(), "555");
}

struct CostDataPages {
  explicit CostDataPages(std::optional<std::filesystem::path> file)
      : pages('.',
              [this](PageHooks& hooks) {
                const auto choose = [this](const std::filesystem::path& folder) {
                  Folders.push_back(folder);
                  return File;
                };
                hooks.ChooseCostDataFile = choose;
                hooks.ChooseCostDataSaveFile = choose;
              }),
        File(std::move(file)) {}
  WiredPages pages;
  std::optional<std::filesystem::path> File;
  std::vector<std::filesystem::path> Folders;
};

TEST(CostData, SavedFromTheFormThenMergedOnlyCostKeysChange) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "costs.txt";
  CostDataPages source(file);
  Model& a = source.pages.model();
  a.form.edit("Inv_Wind").SetText("1234");  // typed, not yet read: the save reads the form
  a.form.edit("Price_Coal").SetText("77");
  a.form.edit("El_demand_TWh").SetText("99");
  a.form.button("Button30").Click();
  EXPECT_EQ(source.Folders, std::vector<std::filesystem::path>{CostDataFolder(a)});
  EXPECT_FALSE(a.input.CostDataSaveMode);
  ASSERT_TRUE(std::filesystem::exists(file));

  CostDataPages target(file);
  Model& b = target.pages.model();
  b.input.DataSetName = "mine.txt";
  // The refreshers after the merge read the form, which writes some fields in their normal form (the
  // critical-excess code "0" as "000000000"); start from the data set as the form shows it.
  ReadInputDataFromForm(b);
  const std::vector<std::string> before = FileLinesOf(b);
  target.pages.Trace.clear();
  b.form.button("Button31").Click();
  EXPECT_EQ(b.input.input_Inv_Wind, 1234);
  EXPECT_EQ(b.input.FuelPriceBasic[1], 77);
  EXPECT_EQ(b.form.edit("Inv_Wind").Text(), "1234");
  EXPECT_NE(b.input.Input_el_demand_Twh, 99);
  EXPECT_EQ(b.input.DataSetName, "mine.txt");
  EXPECT_EQ(b.input.CostDataState, "NoCostData");
  const std::vector<std::string> after = FileLinesOf(b);
  int changed = 0;
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    ++changed;
    const int valueLine = static_cast<int>(i) + 1;
    EXPECT_TRUE(IsCostDataLine(valueLine - 1))
        << "line " << valueLine << ": " << before[i] << " -> " << after[i];
  }
  EXPECT_GE(changed, 2);
  // The merged data set is shown, its captions written and every summary refreshed in load order (the
  // show runs the handlers of the fields it rewrites in between), and the graphs are marked stale.
  Trace expected = {"ShowInputDataOnForm"};
  for (PageStep step : RefreshersAfterLoad()) expected.emplace_back(PageStepName(step));
  Trace steps;
  for (const std::string& name : target.pages.Trace)
    if (!name.ends_with("Change") && !name.ends_with("Click") && name != "ResetResultGraph")
      steps.push_back(name);
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(target.pages.Trace.back(), "ResetResultGraph");
}

// A cost data load refreshes in the order of a data-set load, so that the cost pages, which read the
// other summaries' figures, come last.
TEST(CostData, TheMergeRefreshesInTheOrderOfADataSetLoad) {
  std::vector<std::string_view> merge;
  for (PageStep step : RefreshersAfterLoad()) merge.push_back(PageStepName(step));
  std::vector<std::string_view> load;
  for (const RefresherRow& row : LoadRefreshOrder()) load.push_back(row.Name);
  EXPECT_EQ(merge, load);
}

TEST(CostData, AFailedLoadLeavesTheDataSetAndTheCostDataStateAsTheyWere) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "broken.txt";
  std::vector<std::string> lines = {"Zorvanelle version", "698", "input_Inv_Wind=", "not a number"};
  WriteTextLines(file, lines);
  CostDataPages p(file);
  Model& m = p.pages.model();
  const std::vector<std::string> before = FileLinesOf(m);
  EXPECT_THROW(m.form.button("Button31").Click(), ConversionError);
  EXPECT_EQ(m.input.CostDataState, "NoCostData");
  EXPECT_EQ(FileLinesOf(m), before);
}

// Saving and loading cost data tell their stage and then their time in the status text, as a data-set
// save and load do; a load that fails leaves its first text standing.
TEST(CostData, SaveAndLoadShowTheirStatusTexts) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "costs.txt";
  CostDataPages p(file);
  Model& m = p.pages.model();
  m.form.button("Button30").Click();
  EXPECT_EQ(p.pages.Status(), "Saving Time  =  0:00:00");
  m.form.button("Button31").Click();
  EXPECT_EQ(p.pages.Status(), "Loading Time  =  0:00:00");
  WriteTextLines(file, {"Zorvanelle version", "698", "input_Inv_Wind=", "not a number"});
  EXPECT_THROW(m.form.button("Button31").Click(), ConversionError);
  EXPECT_EQ(p.pages.Status(), "Loading InputData");
  CostDataPages nowhere(folder.Path() / "no such folder" / "costs.txt");
  EXPECT_ANY_THROW(nowhere.pages.model().form.button("Button30").Click());
  EXPECT_EQ(nowhere.pages.Status(), "Saving InputData");
}

// A cancelled dialog does nothing, nor does a load of a name without ".txt" (as Open); a save to such a
// name writes nothing and says so (as Save As).
TEST(CostData, ACancelledDialogOrANameWithoutTxtWritesNothing) {
  test::TempFolder folder;
  CostDataPages cancelled(std::nullopt);
  cancelled.pages.model().form.button("Button30").Click();
  cancelled.pages.model().form.button("Button31").Click();
  EXPECT_EQ(cancelled.Folders.size(), 2u);
  EXPECT_EQ(cancelled.pages.Trace, (Trace{"Button30Click", "Button31Click"}));

  CostDataPages csv(folder.Path() / "costs.csv");
  EXPECT_THROW(csv.pages.model().form.button("Button30").Click(), ZorvaError);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "costs.csv"));
  EXPECT_FALSE(csv.pages.model().input.CostDataSaveMode);
  EXPECT_NO_THROW(csv.pages.model().form.button("Button31").Click());
}

void ChooseCapacityUnit(Model& m, int item) {
  m.form.radioGroup("rgCapacityUnit").SetItemIndex(item);
}

TEST(CapacityUnit, MWToGWAndBackRescalesTheDependencyFactorAndEveryCaption) {
  WiredPages p;
  Model& m = p.model();
  m.form.edit("depend_fac").SetText("0.5");
  ReadInputDataFromForm(m);
  std::map<std::string_view, std::string> atMW;
  for (const CaptionRow& row : UnitCaptionRows()) atMW[row.Label] = m.form.label(row.Label).Caption;
  const std::vector<std::string> fileAtMW = FileLinesOf(m);

  p.Trace.clear();
  ChooseCapacityUnit(m, 2);
  // The show in between runs the handlers of the fields it rewrites.
  ASSERT_GE(p.Trace.size(), 5u);
  EXPECT_EQ(Trace(p.Trace.begin(), p.Trace.begin() + 3),
            (Trace{"rgCapacityUnitClick", "ReadInputDataFromForm", "ShowInputDataOnForm"}));
  EXPECT_EQ(Trace(p.Trace.end() - 2, p.Trace.end()), (Trace{"RefreshCostPages", "ResetResultGraph"}));
  EXPECT_EQ(p.Count("RefreshCostPages"), 1);
  EXPECT_EQ(m.input.input_depend_fac, 500);
  EXPECT_EQ(m.form.edit("depend_fac").Text(), "500.0000000");
  const std::map<std::string_view, std::string> atGW = {
      {"Label20", "PWh/year"},
      {"Label138", "(PWh/year)"},
      {"Label73", "GW"},
      {"Label45", "GW-e"},
      {"Label737", "GW-Gas"},
      {"Label945", "GW-elec."},
      {"Label989", "Gt"},
      {"Label952", "Mm3 fresh water/hour"},
      {"Label941", "Gm3"},
      {"Label747", "1000t/hour"},
      {"Label233", "TWh"},
      {"Label46", "GJ/s"},
      {"Label858", "Mton CO2/hour"},
      {"Label1280", "Mton N2/hour"},
      {"Label867", "Gton/PWh"},
      {"Label850", "PWh/Gton"},
      {"Label1302", "PWh/PWh"},
      {"Label259", "1000 Billion km/year"},
      {"Label939", "Tm3/year"},
      {"Label61", "DKK/MWh pr. GW"},
      {"Label552", "MDKK/PWh"},
      {"Label497", "GDKK pr. Unit"},
      {"Label518", "GDKK"},
      {"Label512", "Annual Costs (GDKK/year)"},
      {"Label660", "(GDKK/year)"},
      {"Label_serie_output", "PWh/year"},
  };
  for (const auto& [label, caption] : atGW) EXPECT_EQ(m.form.label(label).Caption, caption) << label;
  EXPECT_EQ(m.input.StorageUnit, "TWh");
  EXPECT_EQ(m.input.VehicleUnit, "Mio-Units");

  ChooseCapacityUnit(m, 1);
  EXPECT_EQ(m.input.input_depend_fac, 0.5);
  for (const CaptionRow& row : UnitCaptionRows()) EXPECT_EQ(m.form.label(row.Label).Caption, atMW[row.Label]);
  EXPECT_EQ(FileLinesOf(m), fileAtMW);  // every value as it was
}

TEST(CapacityUnit, TheDependencyFactorFollowsEachStep) {
  WiredPages p;
  Model& m = p.model();
  m.input.input_depend_fac = 0.5;
  ShowInputDataOnForm(m);
  ChooseCapacityUnit(m, 2);
  EXPECT_EQ(m.input.input_depend_fac, 500);
  ChooseCapacityUnit(m, 0);
  EXPECT_EQ(m.input.input_depend_fac, 0.0005);
  ChooseCapacityUnit(m, 1);
  EXPECT_EQ(m.input.input_depend_fac, 0.5);
  m.form.edit("depend_fac").SetText("0");
  ChooseCapacityUnit(m, 2);
  EXPECT_EQ(m.input.input_depend_fac, 0);
}

// A unit chosen while the form is being filled belongs to the data set being shown: the old form is not
// read over it, nothing is rescaled and the cost pages are not refreshed.
TEST(CapacityUnit, WhileTheFormIsFilledTheChoiceOnlySetsTheFamily) {
  WiredPages p;
  Model& m = p.model();
  m.input.input_depend_fac = 7;
  m.input.Input_el_demand_Twh = 123;  // loaded, not yet shown
  {
    FormLoadingFrame loading(m);
    ChooseCapacityUnit(m, 0);
  }
  EXPECT_EQ(p.Trace, Trace{"rgCapacityUnitClick"});
  EXPECT_EQ(m.input.input_depend_fac, 7);
  EXPECT_EQ(m.input.Input_el_demand_Twh, 123);
  EXPECT_EQ(m.input.EnergyUnit, "GWh/year");
  EXPECT_EQ(m.form.label("Label20").Caption, "GWh/year");
}

TEST(CapacityUnit, LoadingAFileInAnotherUnitKeepsEveryLoadedValue) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "kw.txt";
  WiredPages source;
  Model& a = source.model();
  ChooseCapacityUnit(a, 0);
  a.form.edit("El_demand_TWh").SetText("42");
  a.form.edit("depend_fac").SetText("3");
  ReadInputDataFromForm(a);
  SaveDataSetFile(a.input, a.form, file, a.fmt);

  WiredPages target;  // shows MW, with other values on its form
  Model& b = target.model();
  b.form.edit("El_demand_TWh").SetText("7");
  LoadDataSetFile(b.input, b.form, file, b.fmt);
  ShowInputDataOnForm(b);
  UpdateUnitLabels(b);
  UpdateCurrencyLabels(b);
  EXPECT_EQ(b.form.radioGroup("rgCapacityUnit").ItemIndex(), 0);
  EXPECT_EQ(b.input.Input_el_demand_Twh, 42);
  EXPECT_EQ(b.input.input_depend_fac, 3);
  EXPECT_EQ(b.form.label("Label20").Caption, "GWh/year");
  EXPECT_EQ(target.Count("ReadInputDataFromForm"), 0);
}

TEST(UnitCaptions, ThreeWayCaptionsKeepTheirTextForAnUnknownUnit) {
  WiredPages p;
  Model& m = p.model();
  m.input.CapacityUnit = "mw";  // compared exactly: not "MW"
  m.input.EnergyUnit = "TWh";
  UpdateUnitLabels(m);
  EXPECT_EQ(m.form.label("Label233").Caption, "GWh");       // kept
  EXPECT_EQ(m.form.label("Label867").Caption, "Mton/TWh");  // kept
  EXPECT_EQ(m.form.label("Label73").Caption, "mw");         // copies the setting
  EXPECT_EQ(m.form.label("Label61").Caption, "DKK/MWh pr. mw");
}

TEST(UnitCaptions, TheSerialRunLabelsFollowTheChosenInputAndOutput) {
  WiredPages p;
  Model& m = p.model();
  m.run.SerialInput = "RES6";
  m.run.SerialOutput = "Total Costs";
  ChooseCapacityUnit(m, 0);
  EXPECT_EQ(m.form.label("Label_input_unit").Caption, "kW");
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "kDKK");
  m.run.SerialInput = "No input";
  m.run.SerialOutput = "CO2";
  UpdateUnitLabels(m);
  EXPECT_EQ(m.form.label("Label_input_unit").Caption, "");
  EXPECT_EQ(m.form.label("Label_serie_output").Caption, "kt");
}

TEST(Currency, ChoosingACurrencyRewritesTheCurrencyCaptionsOnly) {
  WiredPages p;
  Model& m = p.model();
  ChooseCapacityUnit(m, 0);
  forms::ComboBox& list = m.form.comboBox("cbCurrency");
  const auto eur = std::find(list.Items.begin(), list.Items.end(), "EUR");
  ASSERT_NE(eur, list.Items.end());
  p.Trace.clear();
  list.UserSelect(static_cast<int>(eur - list.Items.begin()));
  EXPECT_EQ(m.input.MonetaryUnit, "EUR");
  EXPECT_EQ(p.Trace, Trace{"cbCurrencyClick"});
  EXPECT_EQ(m.form.label("Label61").Caption, "EUR/MWh pr. kW");
  EXPECT_EQ(m.form.label("Label148").Caption, "(EUR/GJ)");
  EXPECT_EQ(m.form.label("Label458").Caption, "EUR/MWh-e");
  EXPECT_EQ(m.form.label("Label497").Caption, "kEUR pr. Unit");
  EXPECT_EQ(m.form.label("Label552").Caption, "MEUR/GWh");
  m.input.MonetaryUnit = "USD";
  m.input.EnergyUnit = "PWh/year";
  UpdateCurrencyLabels(m);
  EXPECT_EQ(m.form.label("Label552").Caption, "MUSD/PWh");
}

TEST(Currency, TheListOffersTheSortedCodesWithDKKChosen) {
  WiredPages p;
  const forms::ComboBox& list = p.model().form.comboBox("cbCurrency");
  ASSERT_EQ(list.Items.size(), 179u);
  EXPECT_TRUE(std::is_sorted(list.Items.begin(), list.Items.end()));
  EXPECT_EQ(std::adjacent_find(list.Items.begin(), list.Items.end()), list.Items.end());
  EXPECT_EQ(list.Items.front(), "AED");
  EXPECT_EQ(list.Items.back(), "ZWD");
  EXPECT_EQ(list.Text, "DKK");
  for (const char* code : {"EUR", "USD", "NIO", "JPY", "HRK", "XXX", "BOV", "XDR"})
    EXPECT_NE(std::find(list.Items.begin(), list.Items.end(), code), list.Items.end()) << code;
}

}  // namespace
}  // namespace zv
