// One data set by every way the window offers to a result: the same rules before the run (the CHP3 cut and
// its message), the same figures and the same warnings (the end-of-run warnings and every raise: the
// electrolysers, CO2 hydrogenation, the V2G charging capacity raised when the data set was shown), and a
// serial run whose steps are the single runs of them, each step's warnings named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ReportFixture.h"
#include "binding/FormTransfer.h"
#include "dataset/TextFile.h"
#include "dataset/ZorvaUtils.h"
#include "engine/market/MarketPassReuse.h"
#include "report/GraphPage.h"
#include "results/ResultsText.h"
#include "results/RunRules.h"
#include "results/TestDumps.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

using test::ReportProgram;

const std::string kTransportRaise = "Transport Electrolyser is too small. Must be app.: 847 MW";
const std::string kV2GRaise = "V2G grid to battery connection is too small. Must be app.: 1139 MW";

// A data set as a load leaves it: the start-up data set with `change`, shown on the form.
void ShowDataSet(Model& m, const std::function<void(InputDataSet&)>& change) {
  change(m.input);
  m.run.V2GChargeRaisedOnShow.reset();
  ShowInputDataOnForm(m);
}

// Every rule at once: CHP3 1500 MW above PP1 1000 MW (PP2 500 MW); 5 TWh/year of CO2-hydrogenation grid
// gas beside a 300 MW transport electrolyser; 10 TWh/year of V2G transport (1,138.4 MW on average) beside
// a charging capacity of 200 MW, raised to 1139 MW when shown.
void EveryRule(InputDataSet& in) {
  in.input_cap_pp_el = 1000;
  in.input_cap_pp2_el = 500;
  in.Input_CO2HydroSynGridGas = 5;
  in.input_cap_ELTtrans_el = 300;
  in.input_transport_TWh_V2G = 10;
  in.input_V2G_Cap_Charge = 200;
}

struct Path {
  const char* Name;
  std::function<void(ReportProgram&)> Run;
  bool ReportText;  // the results text's lines, whose second line holds the warnings
};

std::vector<std::string> ReportLines(ReportProgram& p, const char* path, const std::filesystem::path& file) {
  const std::string name = path;
  if (name == "Run (Screen)") return p.Record.Previews.at(0).Lines;
  if (name == "Run (Clipboard)") return SplitLines(p.Record.Clipboard.at(0));
  return ReadTextLines(file);
}

// What a path leaves: the messages said, the window's warning line, the warning text the printed report
// prints and the run's figures (every series and record, bit for bit).
struct Outcome {
  std::vector<std::string> Messages;
  std::string WarningLine;
  std::string WarningText;
  std::uint64_t Figures = 0;
  double Chp3Capacity = 0;  // MW, as the data set holds it after the command
};

TEST(RunRules, EveryPathRunsTheSameSystemAndSaysTheSameWarnings) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "results.txt";
  const Path paths[] = {
      {"Run (Screen)", [](ReportProgram& p) { actRunCalcExecute(p.m(), p.Hooks()); }, true},
      {"Run (Clipboard)", [](ReportProgram& p) { buCopytoClipbrdClick(p.m(), p.Hooks()); }, true},
      {"Ascii", [](ReportProgram& p) { p.m().form.button("buAscii").Click(); }, true},
      {"Run (Print)", [](ReportProgram& p) { actRunPrintExecute(p.m(), p.Hooks()); }, false},
      {"Graphics, Calculate", [](ReportProgram& p) { GraphicsEnter(p.m(), p.Hooks()); }, false},
      {"Export Costs to Clipboard", [](ReportProgram& p) { buCostClpBrdClick(p.m(), p.Hooks()); }, false},
      {"test dump",
       [](ReportProgram& p) {
         std::vector<std::string> lines;
         FindLinesTest(p.m(), lines);
       },
       false},
  };
  struct DataSet {
    const char* Name;
    std::function<void(InputDataSet&)> Change;
    std::vector<std::string> Messages;
    std::vector<std::string> Raises;  // in the warning line and the report's warnings, in this order
  };
  const DataSet dataSets[] = {
      {"start-up", [](InputDataSet&) {}, {}, {}},
      {"every rule",
       EveryRule,
       {std::string(kChp3CapacityMessage)},
       {kTransportRaise, kV2GRaise, "CO2 hydrogenation is too small. Must be app.: 101 ton CO2/hour"}},
  };
  for (const DataSet& dataSet : dataSets) {
    std::vector<Outcome> outcomes;
    for (const Path& path : paths) {
      SCOPED_TRACE(std::string(dataSet.Name) + ", " + path.Name);
      ReportProgram p;
      Model& m = p.m();
      p.Record.FileAnswer = file;
      ShowDataSet(m, dataSet.Change);
      path.Run(p);
      Outcome outcome{p.Messages(), m.form.label("laWarning").Caption, m.engine.WarningText,
                      EngineSeriesFingerprint(m), m.input.input_cap_chp3_el};
      EXPECT_EQ(outcome.Messages, dataSet.Messages);
      EXPECT_EQ(outcome.WarningLine, outcome.WarningText);
      std::string said;
      for (const std::string& raise : dataSet.Raises) {
        EXPECT_NE(outcome.WarningText.find(raise), std::string::npos) << raise;
        said += " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + raise + " \xA7\xA7\xA7\xA7\xA7 ";
      }
      if (path.ReportText) {
        const std::string warnings = ReportLines(p, path.Name, file).at(1);
        EXPECT_TRUE(warnings.ends_with(said)) << warnings;
      }
      if (!outcomes.empty()) {
        EXPECT_EQ(outcome.Figures, outcomes.front().Figures) << "against " << paths[0].Name;
        EXPECT_EQ(outcome.WarningText, outcomes.front().WarningText) << "against " << paths[0].Name;
        EXPECT_EQ(outcome.Chp3Capacity, outcomes.front().Chp3Capacity);
      }
      outcomes.push_back(std::move(outcome));
    }
  }
}

// The serial run of the Output page's "Ascii": each step's figure is the one a single run of the data set
// with the step's capacity gives, and the warning line names each step with its warnings and raises.
TEST(RunRules, ASerialRunsStepsAreTheSingleRunsOfThemWithTheirWarningsNamed) {
  ReportProgram p;
  Model& m = p.m();
  test::TempFolder folder;
  p.Record.FileAnswer = folder.Path() / "serial.txt";
  ShowDataSet(m, EveryRule);
  m.form.button("Button_Tidsserie").Click();  // "On"
  while (m.form.button("Button_antal").Caption != "2") m.form.button("Button_antal").Click();
  m.form.button("Button_serie_input").Click();  // "RES1"
  ASSERT_EQ(m.run.SerialInput, "RES1");
  const char* capacities[] = {"1000", "3000"};
  for (int step = 1; step <= 2; ++step)
    m.form.edit("TS_input_" + std::to_string(step)).SetText(capacities[step - 1]);
  auto& outputs = m.form.comboBox("ComboBoxSerialCalc");
  const auto item = std::find(outputs.Items.begin(), outputs.Items.end(), "Fuel Total");
  outputs.UserSelect(static_cast<int>(item - outputs.Items.begin()));
  m.form.button("buAscii").Click();
  EXPECT_EQ(p.Messages(), std::vector<std::string>{std::string(kChp3CapacityMessage)});
  const std::vector<std::string> serial = ReadTextLines(*p.Record.FileAnswer);
  ASSERT_EQ(serial.size(), 2u);
  const std::string line = m.form.label("laWarning").Caption;
  for (int step = 1; step <= 2; ++step) {
    const std::string name = "Step " + std::to_string(step) + " (RES1 " + capacities[step - 1] + "): ";
    const std::size_t at = line.find(name);
    ASSERT_NE(at, std::string::npos) << line;
    const std::size_t next = line.find("Step ", at + name.size());
    const std::string words =
        line.substr(at + name.size(), next == std::string::npos ? next : next - at - name.size());
    EXPECT_NE(words.find(kTransportRaise), std::string::npos) << words;
    EXPECT_NE(words.find(kV2GRaise), std::string::npos) << words;
  }

  // The single runs of the steps, as Run (Clipboard) makes them.
  m.form.button("Button_Tidsserie").Click();  // "speciel"
  m.form.button("Button_Tidsserie").Click();  // "Off"
  ASSERT_EQ(m.run.SerialMode, "Off");
  for (int step = 1; step <= 2; ++step) {
    SCOPED_TRACE(capacities[step - 1]);
    m.form.edit("RES1_capacity").SetText(capacities[step - 1]);
    std::vector<std::string> lines;
    m.delim = ';';
    FindLines(m, lines);
    EXPECT_EQ(FormatFixedWidth(2, m.engine.output_fuel_sum[9], m.fmt),
              serial[static_cast<std::size_t>(step - 1)]);
  }
}

}  // namespace
}  // namespace zv
