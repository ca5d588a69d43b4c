// The batch modes inside the program: switch look-up, which command lines run headless, and what the
// modes leave in the data set, the form and the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AppTestSupport.h"
#include "app/BatchModes.h"
#include "app/OnlineFile.h"
#include "binding/FormTransfer.h"
#include "dataset/DataSetWriter.h"
#include "dataset/DistributionFiles.h"
#include "dataset/NumberText.h"
#include "engine/RunDriver.h"
#include "results/ResultsText.h"
#include "results/TestDumps.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

TEST(GetSwitchValue, TakesTheArgumentAfterTheFirstExactMatchBeforeTheLast) {
  struct Case {
    Args args;
    const char* switchText;
    const char* value;
  };
  const Case cases[] = {
      {{"p", "-i", "x.txt", "-ascii", "r.txt"}, "-ascii", "r.txt"},
      {{"p", "-i", "x.txt", "-ascii"}, "-ascii", ""},  // the last argument is never a switch
      {{"p", "-i", "x.txt", "-ascii", "a", "-ascii", "b"}, "-ascii", "a"},
      {{"p", "-i", "x.txt", "-ascii", "-online", "o"}, "-ascii", "-online"},
      {{"p", "-i", "x.txt", "-ASCII", "r.txt"}, "-ascii", ""},
      {{"p", "-pflow", "1", "-ascii", "-ascii", "y"}, "-ascii", "-ascii"},
      {{"p"}, "-ascii", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSwitchValue(c.args, c.switchText), c.value) << c.args.size();
}

TEST(HeadlessCommandLine, ListModesAndSingleDataSetsWithAnOutput) {
  const std::pair<Args, bool> cases[] = {
      {{"p"}, false},
      {{"p", "x.txt"}, false},
      {{"p", "-pflow"}, false},
      {{"p", "-pflow", "0"}, true},
      {{"p", "-opensave", "1", "a.txt"}, true},
      {{"p", "-PFLOW", "1", "a.txt"}, false},
      {{"p", "-pflow4", "1", "a.txt"}, false},
      {{"p", "-i", "x.txt"}, false},
      {{"p", "-i", "x.txt", "-m", "m.txt"}, false},
      {{"p", "-i", "x.txt", "-ascii"}, false},
      {{"p", "-i", "x.txt", "-online", "o.txt"}, true},
      {{"p", "-i", "x.txt", "-test", "t"}, true},
      {{"p", "-i", "x.txt", "-asciihoff", "r"}, true},
  };
  for (const auto& [args, headless] : cases) EXPECT_EQ(IsHeadlessCommandLine(args), headless) << args.back();
}

// The current folder for the life of a test.
class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolder() { fs::current_path(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  fs::path old_;
};

class BatchModes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* mode : {"pflow2", "pflow3", "spool"})
      fs::create_directories(folder.Path() / mode / "results");
  }
  void PutDataSet(const fs::path& target) const {
    fs::copy_file(folder.DataSets() / "Startdata.txt", target);
  }
  // The value line after a key line of a data-set file.
  static std::string ValueOf(const fs::path& file, const std::string& key) {
    const std::vector<std::string> lines = ReadTextLines(file);
    for (std::size_t i = 2; i + 1 < lines.size(); ++i)
      if (lines[i] == key) return lines[i + 1];
    return "(missing)";
  }

  test::ProgramFolder folder;
  test::TempFolder current;
  CurrentFolder inCurrent{current.Path()};
  test::StartedProgram program{folder.Path()};
  Model& m = program.m();
  TZorvaMainMenu& w = program.w();
};

TEST_F(BatchModes, SingleDataSetAloneStaysOpenWithTheDataFolderInTheCaption) {
  program.Start({"-i", "Startdata.txt"});
  EXPECT_FALSE(w.TerminateRequested);
  EXPECT_EQ(m.delim, '\t');
  EXPECT_EQ(m.input.DataSetName, "Startdata.txt");
  EXPECT_EQ(w.Caption, (folder.DataSets() / "Startdata.txt").string());
  EXPECT_EQ(w.RibbonCaption, "Zorvanelle 15.1:  Startdata.txt");
}

TEST_F(BatchModes, ModificationFileChangesOnlyItsKeysAndNamesTheDataSet) {
  WriteTextLines(folder.DataSets() / "mod.txt", {"Zorvanelle version", "698", "input_max_imp_exp=", "4321"});
  test::StartedProgram reference{folder.Path()};
  reference.Start({"-i", "Startdata.txt"});

  program.Start({"-i", "Startdata.txt", "-m", "mod.txt"});
  EXPECT_EQ(m.input.input_max_imp_exp, 4321);
  EXPECT_EQ(m.form.edit("max_imp_exp").Text(), "4321");
  m.input.input_max_imp_exp = reference.m().input.input_max_imp_exp;
  EXPECT_EQ(DataSetFileLines(WriteInputDataLines(m.input, m.fmt), false),
            DataSetFileLines(WriteInputDataLines(reference.m().input, m.fmt), false))
      << "a key the modification file lacks changed";
  EXPECT_EQ(w.FileName, (folder.DataSets() / "mod.txt").string());
  EXPECT_EQ(w.RibbonCaption, "Zorvanelle 15.1:  mod.txt");
}

// Without the version header a modification file is read all the same: its keys and the labels of the
// older format change their variables, the last line of a variable winning.
TEST_F(BatchModes, ModificationFileWithoutHeaderIsReadByItsKeysAndOlderLabels) {
  WriteTextLines(folder.DataSets() / "old.txt",
                 {"PP cap el=", "777", "input_RES1_capacity=", "555", "Wind onshore=", "556"});
  program.Start({"-i", "Startdata.txt", "-m", "old.txt"});
  EXPECT_EQ(m.input.input_cap_pp_el, 777);
  EXPECT_EQ(m.input.input_RES1_capacity, 556);
  EXPECT_EQ(m.input.DataSetName, "old.txt");
}

TEST_F(BatchModes, FixedExchangeModeSavesTheDistributionsSumIntoTheDataSet) {
  // A data set of the market-economic simulation: -pflow2 switches it to the technical one.
  std::vector<std::string> lines = ReadTextLines(folder.DataSets() / "Startdata.txt");
  const auto price = std::find(lines.begin(), lines.end(), "Input_Button_Price=");
  ASSERT_NE(price, lines.end());
  *(price + 1) = "New";
  WriteTextLines(folder.Path() / "pflow2" / "a.txt", lines);
  fs::copy_file(folder.Distributions() / "Hour_electricity.txt", folder.Distributions() / "a.txt");
  program.Start({"-pflow2", "1", "a.txt", "-ascii", "x"});
  EXPECT_TRUE(w.TerminateRequested);
  const fs::path saved = folder.Path() / "pflow2" / "a.txt";
  THourlySeries distribution;
  LoadDistributionFile(m.distributions, m.fmt, "a.txt", distribution);
  EXPECT_EQ(ValueOf(saved, "Filnavn_AddExport="), "a.txt");
  EXPECT_EQ(ValueOf(saved, "input_AddExport_TWh="), FloatToStr(AnnualSumTWh(distribution), m.fmt));
  EXPECT_EQ(ValueOf(saved, "input_max_imp_exp="), "0");
  EXPECT_EQ(ValueOf(saved, "Input_Button_Price="), "No");
  EXPECT_EQ(m.form.label("Hour_file_AddExport").Caption, "a.txt");
  EXPECT_TRUE(m.form.radioButton("radio_tech_optimisation").Checked());
  EXPECT_TRUE(fs::exists(folder.Path() / "pflow2" / "results" / "a.txt.txt"));
}

TEST_F(BatchModes, PriceLevelModeSetsItsRunMode) {
  PutDataSet(folder.Path() / "pflow3" / "a.txt");
  program.Start({"-pflow3", "1", "a.txt", "-ascii", "x"});
  EXPECT_EQ(m.run.RunMode, 3);
  EXPECT_EQ(w.Caption, (folder.Path() / "pflow3" / "a.txt").string());
}

TEST_F(BatchModes, HourSwitchFollowsTheLastOutput) {
  PutDataSet(current.Path() / "x.txt");
  program.Start({"-i", "x.txt", "-ascii", "r1.txt", "-asciihoff", "r2.txt"});
  EXPECT_EQ(m.form.button("Buttonhour").Caption, "No");
  EXPECT_FALSE(m.run.ReportColumnFlags[2]);
  EXPECT_FALSE(m.form.edit("EditStartHour").Visible);
  SetHourlySection(w, true);
  EXPECT_EQ(m.form.button("Buttonhour").Caption, "Yes");
  EXPECT_TRUE(m.run.ReportColumnFlags[2]);
  EXPECT_TRUE(m.form.edit("EditEndHour").Visible);
  EXPECT_EQ(m.form.edit("EditEndHour").Text(), "8784");
}

TEST_F(BatchModes, DataSetsOfAListDoNotInheritFromEachOther) {
  // a.txt sets three inputs that b.txt does not hold at all: b's run must be the same after a's as alone.
  const std::vector<std::string> keys = {"input_cap_pp_el=", "input_RES1_capacity=", "Input_el_demand_Twh="};
  std::vector<std::string> a = ReadTextLines(folder.DataSets() / "Startdata.txt");
  std::vector<std::string> b;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const bool key = i >= 2 && std::find(keys.begin(), keys.end(), a[i]) != keys.end();
    if (key) a[i + 1] = "1234";
    if (key || (i > 0 && std::find(keys.begin(), keys.end(), a[i - 1]) != keys.end())) continue;
    b.push_back(a[i]);
  }
  ASSERT_EQ(b.size(), a.size() - 6);
  WriteTextLines(folder.Path() / "spool" / "a.txt", a);
  WriteTextLines(folder.Path() / "spool" / "b.txt", b);
  program.Start({"-spoolhoff", "2", "a.txt", "b.txt", "-ascii", "x"});

  test::StartedProgram alone{folder.Path()};
  alone.Start({"-spoolhoff", "1", "b.txt", "-ascii", "x"});
  EXPECT_EQ(m.input.input_cap_pp_el, alone.m().input.input_cap_pp_el);
  EXPECT_NE(m.input.input_cap_pp_el, 1234);
  EXPECT_EQ(OnlineFileText(m.engine), OnlineFileText(alone.m().engine));
}

// Each data set of a list gives the same results file, byte for byte, as it gives alone with -i in a new
// program: nothing a list keeps between its data sets may change a later one's report, and a list's load
// (which leaves the page summaries to the report run) prints what a full load would.
TEST_F(BatchModes, ListResultsEqualThoseOfEachDataSetAlone) {
  const std::vector<std::string> base = ReadTextLines(folder.DataSets() / "Startdata.txt");
  const std::vector<std::pair<std::string, std::string>> changes = {
      {"input_cap_pp_el=", "2345"}, {"input_RES1_capacity=", "777"}, {"Input_el_demand_Twh=", "41.5"}};
  const Args names = {"a.txt", "b.txt", "c.txt"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    std::vector<std::string> lines = base;
    const auto key = std::find(lines.begin() + 2, lines.end(), changes[k].first);
    ASSERT_NE(key, lines.end());
    *(key + 1) = changes[k].second;
    WriteTextLines(folder.Path() / "spool" / names[k], lines);
  }
  program.Start({"-spoolhoff", "3", "a.txt", "b.txt", "c.txt", "-ascii", "x"});
  const fs::path results = folder.Path() / "spool" / "results";
  std::vector<std::string> fromList;
  for (const std::string& name : names) fromList.push_back(ReadFileBytes(results / (name + ".txt")));

  for (std::size_t k = 0; k < names.size(); ++k) {
    test::StartedProgram alone{folder.Path()};
    alone.Start({"-i", (folder.Path() / "spool" / names[k]).string(), "-asciihoff", names[k]});
    EXPECT_TRUE(ReadFileBytes(current.Path() / names[k]) == fromList[k]) << names[k];
  }
  EXPECT_NE(fromList[0], fromList[1]);
}

// The hourly test dump, written as one text, holds exactly the dump's lines, each with CR LF.
TEST_F(BatchModes, HourlyTestDumpFileHoldsTheDumpsLines) {
  PutDataSet(current.Path() / "x.txt");
  program.Start({"-i", "x.txt", "-test", "BrennixDataTransport"});
  test::StartedProgram reference{folder.Path()};
  reference.Start({"-i", "x.txt"});
  SetHourlySection(reference.w(), true);
  std::vector<std::string> lines;
  FindLinesTest2(reference.m(), lines);
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_TRUE(ReadFileBytes(folder.Path() / "Zorvanelle Data" / "BrennixDataTransport") == expected);
}

// The report's numbers take the user's decimal separator; nothing else in it changes with it.
TEST_F(BatchModes, ReportNumbersUseTheUsersDecimalSeparator) {
  PutDataSet(current.Path() / "x.txt");
  program.Start({"-i", "x.txt", "-asciihoff", "dot.txt"});
  test::StartedProgram comma{folder.Path()};
  comma.m().fmt.DecimalSeparator = ',';
  comma.Start({"-i", "x.txt", "-asciihoff", "comma.txt"});

  test::ExpectSameReportWithCommas(ReadFileBytes(current.Path() / "dot.txt"),
                                   ReadFileBytes(current.Path() / "comma.txt"));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A data set holding the market model 2 or 3 gives the results of 1 in every batch mode and in the
// window: the form does not show the model, and every read of it sets the model to 1. The batch modes
// read the form as the window's run commands do: the report runs (-ascii, -asciihoff, -online, the list
// modes) before their runs, -test through the load's refresh. The data set exchanges much (wind 8,000 MW
// and a 500 MW limit), where the model 2 prices the export otherwise.
TEST_F(BatchModes, AMarketModelOf2Or3GivesTheResultsOf1) {
  const std::vector<std::string> base = ReadTextLines(folder.DataSets() / "Startdata.txt");
  auto write = [&base](const fs::path& file, const std::string& model) {
    std::vector<std::string> lines = base;
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"input_RES1_capacity=", "8000"},
                                     {"input_max_imp_exp=", "500"},
                                     {"input_marketmodel=", model}}) {
      const auto at = std::find(lines.begin() + 2, lines.end(), key);
      ASSERT_NE(at, lines.end()) << key;
      *(at + 1) = value;
    }
    WriteTextLines(file, lines);
  };
  const fs::path data = folder.Path() / "Zorvanelle Data";
  // Every output of one data set, the window's report among them.
  auto outputs = [&](const std::string& model) {
    write(current.Path() / "x.txt", model);
    write(folder.Path() / "spool" / "x.txt", model);
    test::StartedProgram single{folder.Path()};
    single.Start(
        {"-i", "x.txt", "-ascii", "a.txt", "-asciihoff", "h.txt", "-test", "annual", "-online", "o.txt"});
    test::StartedProgram list{folder.Path()};
    list.Start({"-spool", "1", "x.txt", "-ascii", "x"});
    std::vector<std::string> files;
    for (const fs::path& file : {current.Path() / "a.txt", current.Path() / "h.txt", data / "annual",
                                 data / "o.txt", folder.Path() / "spool" / "results" / "x.txt.txt"})
      files.push_back(ReadFileBytes(file));
    // The window: the data set opened, then the report run, which reads the form first.
    test::StartedProgram window{folder.Path()};
    window.Start({"-i", "x.txt"});
    std::vector<std::string> lines;
    FindLines(window.m(), lines);
    for (const std::string& line : lines) files.back() += line + "\n";
    EXPECT_EQ(window.m().input.input_marketmodel, 1) << model;
    return files;
  };
  const std::vector<std::string> one = outputs("1");
  for (const char* model : {"2", "3"}) {
    const std::vector<std::string> other = outputs(model);
    ASSERT_EQ(other.size(), one.size());
    for (std::size_t k = 0; k < one.size(); ++k) EXPECT_TRUE(other[k] == one[k]) << model << ", output " << k;
  }

  // The model 2 itself would change the export payment of this data set (392 against 11 million).
  test::StartedProgram direct{folder.Path()};
  direct.Start({"-i", "x.txt"});
  ReadInputDataFromForm(direct.m());
  RunSimulation(direct.m());
  const double payment1 = direct.m().engine.stat_export_payment[16];
  direct.m().input.input_marketmodel = 2;
  RunSimulation(direct.m());
  EXPECT_GT(std::abs(direct.m().engine.stat_export_payment[16] - payment1), 0.1 * std::abs(payment1))
      << payment1 << " and " << direct.m().engine.stat_export_payment[16];
}

}  // namespace
}  // namespace zv
