// One data set file by every way to a result, the window's and the batch's: the same rules before the run in
// one order (a value no run takes refused before anything is cut; the CHP3 cut and its message), the same
// figures and the same warnings (the end-of-run warnings, every raise: the electrolysers, CO2
// hydrogenation, the V2G charging capacity raised when the data set was shown; the values run as they
// stand beyond their fields' limits), joined one way, on the warning line, the printed report and in the
// results; and a serial run whose steps are the single runs of them, each step's warnings named and the
// data set's own said once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ReportFixture.h"
#include "app/FileCommands.h"
#include "app/RunCommandsMenu.h"
#include "binding/FormTexts.h"
#include "dataset/DataSetWriter.h"
#include "dataset/TextFile.h"
#include "dataset/ZorvaUtils.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/market/MarketPassReuse.h"
#include "report/GraphPage.h"
#include "results/ResultsText.h"
#include "results/RunRules.h"
#include "results/TestDumps.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::ReportProgram;
using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kTransportRaise = "Transport Electrolyser is too small. Must be app.: 847 MW";
const std::string kV2GRaise = "V2G grid to battery connection is too small. Must be app.: 1139 MW";
const std::string kCo2HydrogenationRaise = "CO2 hydrogenation is too small. Must be app.: 101 ton CO2/hour";
const std::string kEfficiencyBeyond = "input_eff_pp_el= is 1.2, beyond its limits 0 to 1: run as it stands";

// Every rule at once: CHP3 1500 MW above PP1 1000 MW (PP2 500 MW); 5 TWh/year of CO2-hydrogenation grid
// gas beside a 300 MW transport electrolyser; 10 TWh/year of V2G transport (1,138.4 MW on average) beside
// a charging capacity of 200 MW, raised to 1139 MW when shown.
const Values kEveryRule = {{"input_cap_pp_el", "1000"},       {"input_cap_pp2_el", "500"},
                           {"Input_CO2HydroSynGridGas", "5"}, {"input_cap_ELTtrans_el", "300"},
                           {"input_transport_TWh_V2G", "10"}, {"input_V2G_Cap_Charge", "200"}};

// A data set file: the start-up data set with `Keys` in place of its own values, and what every way to a
// result must say of it.
struct DataSet {
  const char* Name;
  Values Keys;
  std::string Refused;                       // the refusal's message; empty: it runs
  bool Cut = false;                          // CHP3 is cut to PP1 with its message
  std::vector<std::string> Raises;           // in the order the run says them
  std::vector<std::string> DataSetWarnings;  // the values run as they stand beyond their fields' limits
};

// What a way to a result leaves.
struct Outcome {
  std::string Refusal;                // the message of the error that ended it
  std::vector<std::string> Messages;  // said, in order
  std::string LineBefore;             // the window's warning line before the command
  std::string WarningLine;            // and after it
  std::string WarningText;            // the run's, which the printed report prints
  std::string ResultsWarnings;        // the second line of the results text it made, if any
  std::string PrintedOutputLine;      // of the report it printed, if any
  int Dialogs = 0;                    // file and print dialogs asked
  bool Ran = false;
  std::uint64_t Figures = 0;
  std::string Chp3Field, Pp1Field;  // the two capacity fields' texts after it
  std::vector<std::string> Before;  // the data set's file lines after the load (window ways only)
  std::vector<std::string> After;   // and after the command
};

// The data set as its file would be written, named alike for every way (a modification file names it).
std::vector<std::string> FileLines(Model& m) {
  InputDataSet copy = m.input;
  copy.DataSetName = "x.txt";
  return DataSetFileLines(WriteInputDataLines(copy, m.fmt), false);
}

void Leaves(Model& m, Outcome& o) {
  o.WarningLine = m.form.label("laWarning").Caption;
  o.WarningText = m.engine.WarningText;
  o.Ran = test::Ran(m);
  o.Figures = EngineSeriesFingerprint(m);
  o.Chp3Field = m.form.edit("cap_chp3_el").Text();
  o.Pp1Field = m.form.edit("cap_pp_el").Text();
  o.After = FileLines(m);
}

struct Way {
  const char* Name;
  // Opens `file` (or `base` with the modification file `mod`) and gives the command; the results file
  // goes to `results`.
  std::function<Outcome(const fs::path& file, const fs::path& base, const fs::path& mod,
                        const fs::path& results)>
      Run;
  bool Batch = false;
  bool Single = true;   // one run of the data set as it stands (false: Run (Serial), the serial steps)
  bool Dialog = false;  // asks a dialog once its run may go on
};

// A command of the window on the data set opened from its file; `results` names the text it made, if any.
Way InWindow(const char* name, std::function<void(ReportProgram&)> command,
             std::function<std::vector<std::string>(ReportProgram&, const fs::path&)> results = {},
             bool single = true, bool dialog = false) {
  return {name,
          [command, results](const fs::path& file, const fs::path&, const fs::path&, const fs::path& out) {
            ReportProgram p;
            Model& m = p.m();
            p.Record.FileAnswer = out;
            EXPECT_TRUE(LoadInputFile(p.w(), file));
            Outcome o;
            o.Before = FileLines(m);
            o.LineBefore = m.form.label("laWarning").Caption;
            test::MarkNotRun(m);
            try {
              command(p);
            } catch (const std::exception& error) {
              o.Refusal = error.what();
            }
            Leaves(m, o);
            o.Messages = p.Messages();
            o.Dialogs = p.Record.FileDialogs + p.Record.PrintDialogs;
            o.PrintedOutputLine = p.Record.PrintedOutputLine;
            if (results && o.Refusal.empty()) o.ResultsWarnings = results(p, out).at(1);
            return o;
          },
          false, single, dialog};
}

// The batch with these words after the program's name, in the program's process.
Way InBatch(const char* name,
            std::function<std::vector<std::string>(const fs::path& file, const fs::path& base,
                                                   const fs::path& mod, const fs::path& out)>
                words) {
  return {name,
          [words](const fs::path& file, const fs::path& base, const fs::path& mod, const fs::path& out) {
            test::StartedProgram program;
            Outcome o;
            try {
              program.Start(words(file, base, mod, out));
            } catch (const std::exception& error) {
              o.Refusal = error.what();
            }
            Leaves(program.m(), o);
            o.Ran = o.Refusal.empty();
            o.Messages = program.Messages.Shown;
            if (o.Refusal.empty()) o.ResultsWarnings = ReadTextLines(out).at(1);
            return o;
          },
          true};
}

std::vector<std::string> Preview(ReportProgram& p, const fs::path&) {
  return p.Record.Previews.at(0).Lines;
}
std::vector<std::string> Clipboard(ReportProgram& p, const fs::path&) {
  return SplitLines(p.Record.Clipboard.at(0));
}
std::vector<std::string> File(ReportProgram&, const fs::path& out) {
  return ReadTextLines(out);
}

void Ribbon(ReportProgram& p, std::string_view action) {
  for (const ReportAction& a : ReportActions())
    if (a.Action == action) return a.Execute(p.w(), p.Hooks());
  ADD_FAILURE() << "No ribbon action " << action;
}

// The serial runs of "Ascii" in two steps that vary no source: each step is the single run.
void SerialOfTwoSteps(ReportProgram& p) {
  Model& m = p.m();
  m.form.button("Button_Tidsserie").Click();  // "On"
  while (m.form.button("Button_antal").Caption != "2") m.form.button("Button_antal").Click();
  ASSERT_EQ(m.run.SerialInput, "No input");
  m.form.button("buAscii").Click();
}

std::string Joined(std::vector<std::string> texts) {
  return JoinedWarnings(texts);
}

// The results text's words of a warning.
std::string ReportWords(const std::string& words) {
  return " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + words + " \xA7\xA7\xA7\xA7\xA7 ";
}

// Each data set by every way: the refusal, the messages in order, the warning line (with the raises and the
// data set's warnings after the run's own, "; " between every two), the printed report's Output line, the
// results text's warnings, the figures, the fields and the data set after the command.
TEST(RunRules, EveryWayRunsTheSameSystemAndSaysTheSameInTheSameOrder) {
  // clang-format off
  const Way ways[] = {
      InWindow("Run (Screen)",    [](ReportProgram& p) { Ribbon(p, "actRunCalc"); },   Preview),
      InWindow("Run (Clipboard)", [](ReportProgram& p) { Ribbon(p, "actClipboard"); }, Clipboard),
      InWindow("Run (Print)",     [](ReportProgram& p) { Ribbon(p, "actRunPrint"); },  {}, true, true),
      InWindow("Run (Serial)",    [](ReportProgram& p) { Ribbon(p, "actOutput"); },    {}, false),
      InWindow("Ascii",           [](ReportProgram& p) { p.m().form.button("buAscii").Click(); },
               File, true, true),
      InWindow("Graphics, Calculate",       [](ReportProgram& p) { GraphicsEnter(p.m(), p.Hooks()); }),
      InWindow("Export Costs to Clipboard", [](ReportProgram& p) { buCostClpBrdClick(p.m(), p.Hooks()); }),
      InWindow("test dump", [](ReportProgram& p) { std::vector<std::string> l; FindLinesTest(p.m(), l); }),
      InWindow("serial, Ascii",   SerialOfTwoSteps, {}, false, true),
      InBatch("-i -asciihoff",
              [](const fs::path& file, const fs::path&, const fs::path&, const fs::path& out) {
                return std::vector<std::string>{"-i", file.string(), "-asciihoff", out.string()};
              }),
      InBatch("-i -m -asciihoff",
              [](const fs::path&, const fs::path& base, const fs::path& mod, const fs::path& out) {
                return std::vector<std::string>{"-i", base.string(), "-m", mod.string(),
                                                "-asciihoff", out.string()};
              }),
  };
  // clang-format on
  const DataSet dataSets[] = {
      {"start-up", {}, "", false, {}, {}},
      {"every rule", kEveryRule, "", true, {kTransportRaise, kV2GRaise, kCo2HydrogenationRaise}, {}},
      // PP1 below 0 beside CHP3's 1500 MW: refused before the cut would give CHP3 the negative capacity.
      {"PP1 below 0",
       {{"input_cap_pp_el", "-500"}},
       "input_cap_pp_el= is -500, below its limits 0 to 999999: no run takes a negative value there",
       false,
       {},
       {}},
      {"values beyond their limits",
       {{"input_eff_pp_el", "1.2"}, {"input_RES1_capacity", "1e12"}},
       "",
       false,
       {},
       {"input_RES1_capacity= is 1000000000000, beyond its limits 0 to 9999999: run as it stands",
        kEfficiencyBeyond}},
  };
  for (const DataSet& dataSet : dataSets) {
    test::TempFolder folder;
    const fs::path file = folder.Path() / "x.txt", base = folder.Path() / "base.txt",
                   mod = folder.Path() / "mod.txt", out = folder.Path() / "results.txt";
    test::WriteStartdataWith(file, dataSet.Keys);
    test::WriteStartdataWith(base, {});
    // A modification file holds one key at least: the start-up data set's first with its own value.
    const std::vector<std::string> baseLines = ReadTextLines(base);
    std::vector<std::string> modLines(baseLines.begin() + 2, baseLines.begin() + 4);
    for (const auto& [key, value] : dataSet.Keys) modLines.insert(modLines.end(), {key + "=", value});
    WriteTextLines(mod, modLines);
    const std::string tail = Joined([&] {
      std::vector<std::string> said = dataSet.Raises;
      said.insert(said.end(), dataSet.DataSetWarnings.begin(), dataSet.DataSetWarnings.end());
      return said;
    }());
    std::string reportTail;
    for (const std::vector<std::string>* texts : {&dataSet.Raises, &dataSet.DataSetWarnings})
      for (const std::string& text : *texts) reportTail += ReportWords(text);

    std::vector<Outcome> outcomes;
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(dataSet.Name) + ", " + way.Name);
      fs::remove(out);
      const Outcome o = way.Run(file, base, mod, out);
      const bool refused = !dataSet.Refused.empty();
      EXPECT_EQ(o.Refusal, dataSet.Refused);
      EXPECT_EQ(o.Ran, !refused && std::string(way.Name) != "Run (Serial)");
      EXPECT_EQ(o.Dialogs, way.Dialog && !refused ? 1 : 0) << "a refused data set asks no dialog";

      // The messages: in the window the cut's box; a batch says the cut, then the data set's warnings,
      // then the raises, each naming the data set.
      std::vector<std::string> messages;
      if (dataSet.Cut) messages.emplace_back(kChp3CapacityMessage);
      if (way.Batch && !refused) {
        const std::string of =
            std::string(way.Name) == "-i -m -asciihoff"
                ? " (data set " + base.string() + ", modification file " + mod.string() + ")"
                : " (data set " + file.string() + ")";
        messages.insert(messages.end(), dataSet.DataSetWarnings.begin(), dataSet.DataSetWarnings.end());
        messages.insert(messages.end(), dataSet.Raises.begin(), dataSet.Raises.end());
        for (std::string& message : messages) message = "Warning: " + message + of;
      }
      EXPECT_EQ(o.Messages, messages);

      // The warning line after a run: the run's own warnings, then the raises and the data set's
      // warnings, "; " between every two; the same on every way, and the printed report prints it.
      if (refused || std::string(way.Name) == "Run (Serial)") {
        EXPECT_EQ(o.WarningLine, o.LineBefore);
      } else if (way.Single) {
        EXPECT_EQ(o.WarningLine, o.WarningText);
        EXPECT_TRUE(o.WarningLine.ends_with(tail)) << o.WarningLine;
        if (o.WarningLine.size() > tail.size() && !tail.empty()) {
          const std::string head = o.WarningLine.substr(0, o.WarningLine.size() - tail.size());
          EXPECT_TRUE(head.ends_with("; ") && !head.ends_with(";; ") && !head.ends_with(" ; "))
              << o.WarningLine;
        }
      }
      if (std::string(way.Name) == "Run (Print)" && !refused) {
        EXPECT_EQ(o.PrintedOutputLine, "Output          " + o.WarningText);
      }
      if (!o.ResultsWarnings.empty() || (way.Batch && !refused)) {
        EXPECT_TRUE(o.ResultsWarnings.ends_with(reportTail)) << o.ResultsWarnings;
      }

      // The fields and the data set: as opened, CHP3 cut to PP1 where the rules cut it, nothing else.
      const Outcome& first = outcomes.empty() ? o : outcomes.front();
      std::vector<std::string> expected = first.Before;
      if (dataSet.Cut) {
        const auto chp3 = std::find(expected.begin(), expected.end(), "input_cap_chp3_el=");
        const auto pp1 = std::find(expected.begin(), expected.end(), "input_cap_pp_el=");
        *(chp3 + 1) = *(pp1 + 1);
      }
      EXPECT_EQ(o.After, expected);
      EXPECT_EQ(o.Pp1Field, *(std::find(expected.begin(), expected.end(), "input_cap_pp_el=") + 1));
      EXPECT_EQ(o.Chp3Field, *(std::find(expected.begin(), expected.end(), "input_cap_chp3_el=") + 1));

      if (!outcomes.empty() && way.Single && !refused) {
        EXPECT_EQ(o.Figures, first.Figures) << "against " << ways[0].Name;
        EXPECT_EQ(o.WarningLine, first.WarningLine) << "against " << ways[0].Name;
      }
      // Serial steps that are the single run: the data set's warnings once, before the steps, and each
      // step with the single run's own warnings and raises.
      if (std::string(way.Name) == "serial, Ascii" && !refused) {
        EXPECT_EQ(o.WarningLine, o.WarningText);
        const std::string& single = first.WarningLine;
        const std::string own =
            dataSet.DataSetWarnings.empty()
                ? single
                : single.substr(0, single.size() - Joined(dataSet.DataSetWarnings).size());
        std::vector<std::string> said = dataSet.DataSetWarnings;
        if (!Joined({own}).empty())
          for (const char* step : {"Step 1: ", "Step 2: "}) said.push_back(step + own);
        EXPECT_EQ(o.WarningLine, Joined(said));
      }
      outcomes.push_back(o);
    }
  }
}

// The serial run of the Output page's "Ascii": each step's figure is the one a single run of the data set
// with the step's capacity gives; the warning line says the data set's own warning once, before the steps,
// and names each step with its warnings and raises, "; " between every two.
TEST(RunRules, ASerialRunsStepsAreTheSingleRunsOfThemWithTheirWarningsNamed) {
  ReportProgram p;
  Model& m = p.m();
  test::TempFolder folder;
  Values keys = kEveryRule;
  keys.emplace_back("input_eff_pp_el", "1.2");
  test::WriteStartdataWith(folder.Path() / "x.txt", keys);
  ASSERT_TRUE(LoadInputFile(p.w(), folder.Path() / "x.txt"));
  p.Record.FileAnswer = folder.Path() / "serial.txt";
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
  EXPECT_TRUE(line.starts_with(kEfficiencyBeyond + "; Step 1 (RES1 1000): WARNING!!: ")) << line;
  EXPECT_EQ(line.find("  Step"), std::string::npos) << line;
  for (int step = 1; step <= 2; ++step) {
    const std::string name = "Step " + std::to_string(step) + " (RES1 " + capacities[step - 1] + "): ";
    const std::size_t at = line.find(name);
    ASSERT_NE(at, std::string::npos) << line;
    const std::size_t next = line.find("; Step ", at + name.size());
    const std::string words =
        line.substr(at + name.size(), next == std::string::npos ? next : next - at - name.size());
    EXPECT_NE(words.find(kTransportRaise), std::string::npos) << words;
    EXPECT_NE(words.find(kV2GRaise), std::string::npos) << words;
    EXPECT_EQ(words.find(kEfficiencyBeyond), std::string::npos) << words;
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
