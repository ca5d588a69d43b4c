// The run commands over recording hooks: separator, target, runs, dialogs, the CHP3 check, failures.
#include <gtest/gtest.h>

#include <algorithm>

#include "ReportFixture.h"
#include "app/RunCommandsMenu.h"
#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "dataset/NumberText.h"
#include "dataset/TextFile.h"
#include "report/GraphPage.h"
#include "results/ResultsText.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

using test::MarkNotRun;
using test::Ran;
using test::ReportProgram;

std::vector<std::string> Lines(const std::string& clipboard) {
  return SplitLines(clipboard);
}

enum class Target { Preview, Clipboard, File, Printer, Page };

struct CommandCase {
  const char* Name;
  void (*Command)(Model&, const ReportHooks&);
  char Delim;  // '?': left as it was
  Target To;
  bool Runs;
};

TEST(RunCommands, EachCommandSetsItsSeparatorRunsAndHandsItsLinesOn) {
  const CommandCase cases[] = {
      {"Run (Screen)", actRunCalcExecute, ' ', Target::Preview, true},
      {"Run (Clipboard)", buCopytoClipbrdClick, '\t', Target::Clipboard, true},
      {"Export Costs to Clipboard", buCostClpBrdClick, '\t', Target::Clipboard, true},
      {"Ascii", buAsciiClick, ';', Target::File, true},
      {"Run (Print)", actRunPrintExecute, '?', Target::Printer, true},
      {"Run (Serial)", actOutputExecute, '?', Target::Page, false},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ReportProgram p;
    Model& m = p.m();
    test::TempFolder folder;
    p.Record.FileAnswer = folder.Path() / "results.txt";
    m.delim = '?';
    m.form.Get<forms::PageControl>("pagectrlOutput").SetActivePageIndex(2);
    MarkNotRun(m);
    c.Command(m, p.Hooks());
    EXPECT_EQ(m.delim, c.Delim);
    EXPECT_EQ(Ran(m), c.Runs);
    EXPECT_EQ(p.Record.Busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.Busy);
    EXPECT_EQ(p.Record.Previews.size(), c.To == Target::Preview ? 1u : 0u);
    EXPECT_EQ(p.Record.Clipboard.size(), c.To == Target::Clipboard ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(*p.Record.FileAnswer), c.To == Target::File);
    EXPECT_EQ(p.Record.Printed, c.To == Target::Printer ? 1 : 0);
    EXPECT_EQ(p.Record.PrintedPages, c.To == Target::Printer ? 2 : 0);  // the report of the run, both pages
    if (c.To == Target::Preview) {
      EXPECT_EQ(p.Record.Previews[0].Caption, "Results");
      EXPECT_GT(p.Record.Previews[0].Lines.size(), 100u);
    }
    if (c.To == Target::Clipboard) {
      EXPECT_TRUE(p.Record.Clipboard[0].ends_with("\r\n"));
      EXPECT_NE(p.Record.Clipboard[0].find('\t'), std::string::npos);
    }
    if (c.To == Target::Page) {
      const auto& main = m.form.Get<forms::PageControl>("pageCtrlMain");
      const auto& output = m.form.Get<forms::PageControl>("pagectrlOutput");
      EXPECT_EQ(main.Pages.at(static_cast<std::size_t>(main.ActivePageIndex())), "Output");
      EXPECT_EQ(output.Pages.at(static_cast<std::size_t>(output.ActivePageIndex())), "tsOutputOverview");
    }
  }
}

// The clipboard and the results file hold the same report lines, only the separator differs; a blank
// separator of an earlier Run (Screen) does not carry over.
TEST(RunCommands, ClipboardAndResultsFileHoldTheSameLines) {
  ReportProgram p;
  Model& m = p.m();
  m.form.button("Buttonhour").Click();
  m.form.edit("EditStartHour").SetText("4000");
  m.form.edit("EditEndHour").SetText("4047");
  test::TempFolder folder;
  p.Record.FileAnswer = folder.Path() / "results.txt";
  actRunCalcExecute(m, p.Hooks());
  m.form.button("buCopytoClipbrd").Click();
  m.form.button("buAscii").Click();
  ASSERT_EQ(p.Record.Clipboard.size(), 1u);
  const std::vector<std::string> file = ReadTextLines(*p.Record.FileAnswer);
  std::vector<std::string> clipboard = Lines(p.Record.Clipboard[0]);
  for (std::string& line : clipboard) std::replace(line.begin(), line.end(), '\t', ';');
  EXPECT_EQ(clipboard, file);
  EXPECT_GT(file.size(), 48u);
  EXPECT_EQ(ClipboardText(file).size(), ReadFileBytes(*p.Record.FileAnswer).size());
}

// The results file of a serial run as the user guide describes it: serial mode "On" writes one bare figure
// per step, "speciel" one line of the last step's 11 figures; no heading, label or step number.
TEST(RunCommands, SerialResultsFileHoldsOnlyTheFiguresOfTheSteps) {
  ReportProgram p;
  Model& m = p.m();
  test::TempFolder folder;
  p.Record.FileAnswer = folder.Path() / "serial.txt";
  m.form.button("Button_Tidsserie").Click();  // "On"
  while (m.form.button("Button_antal").Caption != "3") m.form.button("Button_antal").Click();
  m.form.button("Button_serie_input").Click();  // "RES1"
  ASSERT_EQ(m.run.SerialInput, "RES1");
  for (const auto& [step, capacity] : {std::pair{1, "1000"}, {2, "2000"}, {3, "3000"}})
    m.form.edit("TS_input_" + std::to_string(step)).SetText(capacity);
  const auto fileFor = [&](const char* output) {
    auto& outputs = m.form.comboBox("ComboBoxSerialCalc");
    const auto item = std::find(outputs.Items.begin(), outputs.Items.end(), output);
    outputs.UserSelect(static_cast<int>(item - outputs.Items.begin()));
    EXPECT_EQ(m.run.SerialOutput, output);
    m.form.button("buAscii").Click();
    const std::string bytes = ReadFileBytes(*p.Record.FileAnswer);
    EXPECT_TRUE(bytes.ends_with("\r\n")) << output;
    const auto count = [&](std::string_view what) {
      std::size_t found = 0;
      for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++found;
      return found;
    };
    EXPECT_EQ(count("\r\n"), count("\n")) << output;
    return SplitLines(bytes);
  };
  for (const auto& [output, decimals] : {std::pair{"Total Costs", 0}, {"Fuel Total", 2}, {"CEEP", 2}}) {
    const std::vector<std::string> lines = fileFor(output);
    ASSERT_EQ(lines.size(), 3u) << output;
    for (const std::string& line : lines) {
      SCOPED_TRACE(std::string(output) + ": '" + line + "'");
      EXPECT_EQ(line.size(), 8u);
      const std::size_t point = line.find('.');
      EXPECT_TRUE(decimals == 0 ? point == std::string::npos : point == line.size() - 3);
      EXPECT_NO_THROW(ParseDecimal(line, m.fmt));
    }
  }
  const std::string lastFuel = fileFor("Fuel Total").back();

  m.form.button("Button_Tidsserie").Click();  // "speciel"
  const std::vector<std::string> lines = fileFor("CEEP");
  ASSERT_EQ(lines.size(), 1u);
  std::vector<std::string> cells;
  for (std::size_t from = 0;;) {
    const std::size_t end = lines[0].find(';', from);
    cells.push_back(lines[0].substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos) break;
    from = end + 1;
  }
  ASSERT_EQ(cells.size(), 11u) << lines[0];
  for (std::size_t n = 0; n < cells.size(); ++n)
    EXPECT_EQ(cells[n].find('.') == cells[n].size() - 3, n < 8)
        << "cell " << n + 1 << " '" << cells[n] << "'";
  EXPECT_EQ(cells[5], lastFuel);  // the fuel in total of the last step
}

TEST(RunCommands, Chp3CapacityCheck) {
  struct Case {
    const char* Chp3;
    const char* Pp1;
    double StoredPp1;  // the data set's PP1 capacity from the last form read
    bool Message;
    const char* Field;
  };
  const Case cases[] = {
      {"2000", "3000", 3000, false, "2000"},
      {"3500", "3000", 3000, true, "3000"},
      // The field is cut to the PP1 value the comparison used, not to a stale stored one.
      {"3500", "3000", 2500, true, "3000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Chp3) + " / " + c.Pp1 + " stored " + std::to_string(c.StoredPp1));
    ReportProgram p;
    Model& m = p.m();
    m.form.edit("cap_pp_el").SetText(c.Pp1);
    m.form.edit("cap_chp3_el").SetText(c.Chp3);
    m.input.input_cap_pp_el = c.StoredPp1;
    m.run.GraphState = GraphValidity::Current;
    CheckRunRules(m);
    EXPECT_EQ(p.Messages().size(), c.Message ? 1u : 0u);
    if (c.Message) {
      EXPECT_EQ(p.Messages()[0], kChp3CapacityMessage);
    }
    EXPECT_EQ(m.form.edit("cap_chp3_el").Text(), c.Field);
    EXPECT_EQ(m.input.input_cap_chp3_el, std::stod(c.Field));
    // The clamp is an input change like any other: the graphs are stale.
    EXPECT_EQ(m.run.GraphState, c.Message ? GraphValidity::Stale : GraphValidity::Current);
    // The command goes on after the message and runs with the field as the check left it; its run leaves
    // the graphs stale in any case.
    buCopytoClipbrdClick(m, p.Hooks());
    EXPECT_EQ(p.Messages().size(), c.Message ? 1u : 0u);
    EXPECT_EQ(m.input.input_cap_chp3_el, std::stod(c.Field));
    EXPECT_EQ(p.Record.Clipboard.size(), 1u);
    EXPECT_EQ(m.run.GraphState, GraphValidity::Stale);
  }
}

TEST(RunCommands, ACapacityThatIsNoNumberEndsTheCommandBeforeAnyRun) {
  ReportProgram p;
  Model& m = p.m();
  m.form.edit("cap_pp_el").SetText("");
  MarkNotRun(m);
  EXPECT_THROW(buCopytoClipbrdClick(m, p.Hooks()), ConversionError);
  EXPECT_FALSE(Ran(m));
  EXPECT_TRUE(p.Record.Clipboard.empty());
  EXPECT_FALSE(m.Busy);
  EXPECT_EQ(p.Record.Busy, (std::vector<bool>{true, false}));
}

TEST(RunCommands, CancelledDialogsWriteRunAndPrintNothing) {
  {
    ReportProgram p;
    test::TempFolder folder;
    p.m().form.button("buAscii").Click();  // the dialog answers nothing: cancelled
    EXPECT_EQ(p.Record.FileDialogs, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  }
  {
    ReportProgram p;
    Model& m = p.m();
    p.Record.PrintAnswer = false;
    MarkNotRun(m);
    actRunPrintExecute(m, p.Hooks());
    EXPECT_EQ(p.Record.PrintDialogs, 1);
    EXPECT_FALSE(Ran(m));
    EXPECT_EQ(p.Record.Printed, 0);
    EXPECT_FALSE(m.Busy);
  }
}

// A data set loaded with a negative capacity is refused by every command that runs, the graphs' too,
// before anything runs, is copied, written or printed; serial steps likewise.
TEST(RunCommands, ANegativeCapacityOfTheDataSetIsRefusedBeforeAnyRun) {
  ReportProgram p;
  Model& m = p.m();
  test::TempFolder folder;
  p.Record.FileAnswer = folder.Path() / "results.txt";
  m.input.input_RES1_capacity = -500;
  ShowInputDataOnForm(m);
  const std::string refused =
      "input_RES1_capacity= is -500, below its limits 0 to 9999999: no run takes a negative value there";
  const auto commands = {buCopytoClipbrdClick, buAsciiClick, actRunCalcExecute, actRunPrintExecute,
                         buCostClpBrdClick};
  const auto refuses = [&](auto&& command) {
    MarkNotRun(m);
    try {
      command();
      ADD_FAILURE() << "the run went through";
    } catch (const ZorvaError& error) {
      EXPECT_EQ(error.what(), refused);
    }
    EXPECT_FALSE(Ran(m));
  };
  for (auto command : commands) refuses([&] { command(m, p.Hooks()); });
  refuses([&] { CalculateGraphs(m); });
  EXPECT_TRUE(p.Record.Clipboard.empty());
  EXPECT_TRUE(p.Record.Previews.empty());
  EXPECT_EQ(p.Record.Printed, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_FALSE(m.Busy);

  // The serial runs over the wind capacity give it their steps' values: the first step's is refused.
  m.input.input_RES1_capacity = 1000;
  m.input.TS_input[1] = -500;
  m.input.TS_input[2] = 1e12;
  ShowInputDataOnForm(m);
  m.run.SerialMode = "On";
  m.run.SerialInput = "RES1";
  m.run.SerialCount = 2;
  MarkNotRun(m);
  try {
    buCopytoClipbrdClick(m, p.Hooks());
    ADD_FAILURE() << "the serial run went through";
  } catch (const ZorvaError& error) {
    EXPECT_EQ(std::string(error.what()),
              "TS_input[1]= is -500 (serial step 1 of RES1), below its limits 0 to 9999999: no run takes a "
              "negative value there");
  }
  EXPECT_FALSE(Ran(m));
}

// A run that fails leaves no partial report anywhere and no busy state.
TEST(RunCommands, AMissingDistributionLeavesClipboardFileAndBusyStateClean) {
  ReportProgram p;
  Model& m = p.m();
  m.form.label("Hour_file_el").Caption = "no such demand.txt";
  test::TempFolder folder;
  p.Record.FileAnswer = folder.Path() / "results.txt";
  for (auto command : {buCopytoClipbrdClick, buAsciiClick, actRunCalcExecute}) {
    p.Record.Busy.clear();
    try {
      command(m, p.Hooks());
      ADD_FAILURE() << "the run went through";
    } catch (const FileNotFoundError& error) {
      EXPECT_TRUE(std::string(error.what()).ends_with("no such demand.txt"));
    }
    EXPECT_EQ(p.Record.Busy, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.Busy);
  }
  EXPECT_TRUE(p.Record.Clipboard.empty());
  EXPECT_EQ(p.Record.FileDialogs, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  EXPECT_TRUE(p.Record.Previews.empty());
}

// A nuclear profile with -1 in every fifth hour runs with nuclear 0 there, and the window's warning line
// and the report's warnings line say so after the run: the key, the file, the hours and the lowest value.
TEST(RunCommands, AProfileBelowZeroRunsAsZeroAndTheWarningLineSaysIt) {
  ReportProgram p;
  Model& m = p.m();
  test::TempFolder folder;
  std::filesystem::copy(m.distributions.Folder(), folder.Path());
  m.distributions.SetFolder(folder.Path());
  std::vector<std::string> profile{"/Comment: -1 in every fifth hour"};
  for (int h = 1; h <= kHoursPerYear; ++h) profile.push_back(h % 5 == 2 ? "-1" : "1");
  WriteTextLines(folder.Path() / "neg.txt", profile);
  m.form.label("hour_file_nuclear").Caption = "neg.txt";
  m.form.edit("Nuclear_cap").SetText("1000");
  buCopytoClipbrdClick(m, p.Hooks());
  EXPECT_EQ(m.engine.hourarray_nuclear_el[2], 0);
  EXPECT_EQ(m.engine.hourarray_nuclear_el[3], 1000);
  const std::string words =
      "Distribution file neg.txt (filnavn_nuclear) is below 0 in 1757 hours (lowest -1): read as 0";
  const std::string line = m.form.label("laWarning").Caption;
  EXPECT_TRUE(line.ends_with(words)) << line;
  const std::string warnings = Lines(p.Record.Clipboard.at(0)).at(1);
  EXPECT_TRUE(warnings.ends_with(" \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + words + " \xA7\xA7\xA7\xA7\xA7 "))
      << warnings;
}

// A click that reaches the window while a command waits in a message box starts nothing.
TEST(RunCommands, NoCommandStartsWhileAnotherWorks) {
  ReportProgram p;
  Model& m = p.m();
  m.Busy = true;
  MarkNotRun(m);
  for (auto command : {actRunCalcExecute, buCopytoClipbrdClick, buCostClpBrdClick, buAsciiClick,
                       actRunPrintExecute, actOutputExecute})
    command(m, p.Hooks());
  EXPECT_FALSE(Ran(m));
  EXPECT_TRUE(p.Record.Busy.empty());
  EXPECT_TRUE(m.Busy);
  EXPECT_TRUE(p.Record.Clipboard.empty());
}

TEST(RunCommands, PreviewKinds) {
  ReportProgram p;
  Model& m = p.m();
  ShowTextReport(m, PreviewKind::Results, p.Hooks());
  m.delim = ' ';
  std::vector<std::string> report;
  FindLines(m, report);
  actEditInputExecute(m, p.Hooks());
  ASSERT_EQ(p.Record.Previews.size(), 2u);
  EXPECT_EQ(p.Record.Previews[0].Caption, "Results");
  EXPECT_EQ(p.Record.Previews[0].Lines, report);
  EXPECT_EQ(p.Record.Previews[1].Caption, "InputData");
  ASSERT_EQ(p.Record.Previews[1].Lines.size(), 2100u);
  EXPECT_EQ(p.Record.Previews[1].Lines, m.form.richEdit("Input").Lines);
  EXPECT_EQ(m.delim, ' ');
}

TEST(RunCommands, EveryRibbonActionOfTheResultsRunsItsCommand) {
  ReportProgram p;
  const auto find = [](std::string_view action) {
    const auto actions = ReportActions();
    const auto it = std::find_if(actions.begin(), actions.end(),
                                 [&](const ReportAction& a) { return a.Action == action; });
    return it == actions.end() ? nullptr : it->Execute;
  };
  for (const char* action : {"actRunCalc", "actFilePreviewPrint", "actRunPrint", "acFilePrint", "actOutput",
                             "actClipboard", "actEditInput"})
    EXPECT_NE(find(action), nullptr) << action;
  find("actClipboard")(p.w(), p.Hooks());
  EXPECT_EQ(p.Record.Clipboard.size(), 1u);
}

}  // namespace
}  // namespace zv
