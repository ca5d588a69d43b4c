// What the program says on its error output about the text it was handed and about runs that fail: a
// short piece of any outside text, escaped, with the reason whole; a failed calculation named in the
// planner's words. Run as a separate process in a temporary program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

// Stderr without the warnings of values beyond their fields' limits, which the extreme values of these
// cases give before the run's failure.
std::string WithoutLimitWarnings(const std::string& text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
    const std::string line = text.substr(at, end - at);
    if (!(line.starts_with("zorvanelle: Warning: ") && line.find(": run as it stands (data set ") != std::string::npos))
      kept += line;
    at = end;
  }
  return kept;
}

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::CliProgram;
using test::HoldsControlBytes;
using Values = std::vector<std::pair<std::string, std::string>>;

struct MessageCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Message;  // the whole first line on the error output, after "zorvanelle: "
};

TEST(BatchMessages, OutsideTextIsQuotedShortAndEscapedAndTheReasonStays) {
  CliProgram program;
  program.PutDataSetWith(program.Current() / "long.txt",
                         {{"Input_el_demand_Twh=", std::string(10u << 20, '9') + "x"}});
  program.PutDataSetWith(program.Current() / "nul.txt", {{"Input_el_demand_Twh=",
                                                          "2\0"
                                                          "0 TWh"s}});
  program.PutDataSetWith(program.Current() / "escape.txt", {{"Filnavn_elbehov=", "escape.txt"}});
  WriteFileBytes(program.Distributions() / "escape.txt", "\x1B]0;owned\x07\x1B[2J\x1B[31mred\r\n1\r\n");
  program.PutDataSet(program.Mode("spool") / "a.txt");

  const MessageCase cases[] = {
      {"a value of 10 MB",
       {"-i", "long.txt", "-asciihoff", "r.txt"},
       "'" + std::string(40, '9') +
           "...' is not a valid floating point value: Input_el_demand_Twh= in long.txt"},
      {"a value with a NUL",
       {"-i", "nul.txt", "-asciihoff", "r.txt"},
       "'2\\x000 TWh' is not a valid floating point value: Input_el_demand_Twh= in nul.txt"},
      {"a distribution whose first line sets the terminal's title and colours",
       {"-i", "escape.txt", "-asciihoff", "r.txt"},
       "'\\x1B]0;owned\\x07\\x1B[2J\\x1B[31mred' is not a valid floating point value: line 1 of " +
           (program.Distributions() / "escape.txt").string()},
      {"a file name of the command line with escape sequences",
       {"-i", "\x1B[2J\x1B[31mgone.txt", "-asciihoff", "r.txt"},
       "File not found: \\x1B[2J\\x1B[31mgone.txt (nor in Zorvanelle Data/Data)"},
      {"a count of 100 KB",
       {"-spoolhoff", std::string(100'000, '7') + "x", "a.txt"},
       "'" + std::string(40, '7') + "...' is not a valid integer value"},
  };
  for (const MessageCase& c : cases) {
    const auto run = program.Run(c.Args);
    EXPECT_EQ(run.ExitStatus, 1) << c.Name;
    EXPECT_EQ(run.Stderr.substr(0, run.Stderr.find('\n')), "zorvanelle: " + c.Message) << c.Name;
    EXPECT_LT(run.Stderr.size(), 1000u) << c.Name;
    EXPECT_FALSE(HoldsControlBytes(run.Stderr)) << c.Name;
  }
}

// A modification file is read as a planner writes it: each key, and each label of the older format, is
// applied wherever it stands, with or without the header; each line where a key should stand and none
// does (a misspelt key, two in a row, a key after the lines a data set is read from, an emission unit the
// capacity unit does not give) is told in a warning of its own, with its line and file, and the run goes
// on with the other keys and ends with status 0. Value lines, empty lines and fill lines are no such line.
TEST(BatchMessages, ALineOfAModificationFileThatIsNoKeyIsWarnedAboutAndTheRunGoesOn) {
  struct WarnCase {
    const char* Modification;
    std::vector<std::string> Lines;
    std::string Warnings;
    Values Changed;  // what the keys of the file change
  };
  const std::string warning = "zorvanelle: Warning: '";
  std::vector<WarnCase> cases = {
      {"mod.txt",
       {"Zorvanelle version", "698", "input_RES1_capacty=", "3000", "input_RES3_capacity=", "500", "", "xxx",
        "EmissionUnit=", "kt", "\x1B[31minput_Period_Wind=", "20", "NameRES1=", "input_nothing="},
       warning + "input_RES1_capacty=' is no key of a data set and was skipped: line 3 of mod.txt\n" +
           warning +
           "EmissionUnit=' is not read (the emission unit follows the capacity unit) and was skipped: line 9 "
           "of mod.txt\n" +
           warning +
           "\\x1B[31minput_Period_Wind=' is no key of a data set and was skipped: line 11 of mod.txt\n",
       {{"input_RES3_capacity=", "500"}, {"NameRES1=", "input_nothing="}}},
      // The header forgotten: keys and labels are read all the same.
      {"no header.txt",
       {"input_RES1_capacity=", "3000", "Electricity=", "35", "input_RES3_capacity=", "500",
        "EmissionUnit=", "Mt"},
       "",
       {{"input_RES1_capacity=", "3000"}, {"Input_el_demand_Twh=", "35"}, {"input_RES3_capacity=", "500"}}},
      // A label of the older format under the header, and two misspelt keys in a row: the second is no
      // value of the first.
      {"label.txt",
       {"Zorvanelle version", "698", "Wind onshore=", "3000", "input_RES2_capacty=", "input_RES3_capacty=",
        "600", "input_RES4_capacity", "70", "input_RES5_capacity=", "80"},
       warning + "input_RES2_capacty=' is no key of a data set and was skipped: line 5 of label.txt\n" +
           warning + "input_RES3_capacty=' is no key of a data set and was skipped: line 6 of label.txt\n" +
           warning + "input_RES4_capacity' is no key of a data set and was skipped: line 8 of label.txt\n",
       {{"input_RES1_capacity=", "3000"}, {"input_RES5_capacity=", "80"}}},
  };
  // A key after the 2,100 lines a data set is read from is never read, whatever it is.
  std::vector<std::string> longer(2100, "xxx");
  longer[0] = "Zorvanelle version";
  longer[1] = "698";
  longer[2] = "input_RES3_capacity=";
  longer[3] = "400";
  longer.insert(longer.end(), {"input_RES3_capacity=", "500", "", "input_RES1_capacty=", "3000"});
  cases.push_back({"long.txt",
                   longer,
                   warning +
                       "input_RES3_capacity=' stands after line 2100, the last a data set is read from, "
                       "and was skipped: line 2101 of long.txt\n" +
                       warning +
                       "input_RES1_capacty=' stands after line 2100, the last a data set is read "
                       "from, and was skipped: line 2104 of long.txt\n",
                   {{"input_RES3_capacity=", "400"}}});
  // A key on line 2,100 of a longer file: its value, on line 2,101, is not read, so neither is the key.
  std::vector<std::string> edge(2099, "xxx");
  edge[0] = "Zorvanelle version";
  edge[1] = "698";
  edge.insert(edge.end(), {"input_RES1_capacity=", "3000"});
  cases.push_back({"edge.txt",
                   edge,
                   warning +
                       "input_RES1_capacity=' stands on line 2100, the last a data set is read from, so its "
                       "value line is not read, and was skipped: line 2100 of edge.txt\n",
                   {}});
  CliProgram program;
  const fs::path current = program.Current();
  program.PutDataSet(current / "base.txt");
  fs::create_directory(current / "direct");
  for (const WarnCase& c : cases) {
    WriteTextLines(current / c.Modification, c.Lines);
    const auto run = program.Run({"-i", "base.txt", "-m", c.Modification, "-asciihoff", "r.txt"});
    EXPECT_EQ(run.ExitStatus, 0) << c.Modification;
    EXPECT_EQ(run.Stderr, c.Warnings);
    // The keys took effect: the report is that of the data set changed by hand, which has the name the
    // report gives the data set after a modification file, the file's.
    const fs::path direct = current / "direct" / c.Modification;
    program.PutDataSetWith(direct, c.Changed);
    ASSERT_EQ(program.Run({"-i", direct.string(), "-asciihoff", "direct.txt"}).ExitStatus, 0);
    EXPECT_EQ(ReadFileBytes(current / "r.txt"), ReadFileBytes(current / "direct.txt")) << c.Modification;
  }
}

// The user guide's modification file does what the guide says: as shown, it changes the onshore wind
// capacity without a word; with the key misspelt as the guide tells, it gives the guide's warning (the one
// README shows too), and the run ends with status 0.
TEST(BatchMessages, TheUserGuidesModificationFileDoesWhatTheGuideSays) {
  std::vector<std::string> example;
  std::string warningShown;
  const std::string guide = ReadFileBytes(fs::path(ZV_SOURCE_DIR) / "docs" / "user-guide.md");
  for (std::size_t from = guide.find("\n      Zorvanelle version\n"); from != std::string::npos;) {
    const std::size_t end = guide.find('\n', from + 1);
    const std::string line = guide.substr(from + 1, end - from - 1);
    if (!line.starts_with("      ")) break;
    example.push_back(line.substr(6));
    from = end;
  }
  ASSERT_EQ(example, (std::vector<std::string>{"Zorvanelle version", "698", "input_RES1_capacity=", "3000"}));
  const std::size_t warningAt = guide.find("      zorvanelle: Warning: 'input_RES1_capacty='");
  ASSERT_NE(warningAt, std::string::npos);
  warningShown = guide.substr(warningAt + 6, guide.find('\n', warningAt) - warningAt - 6);
  // README's lines are wrapped where they are long: compared with every run of blanks as one blank.
  const auto oneBlank = [](const std::string& text) {
    std::string collapsed;
    for (const char c : text)
      if (!std::isspace(static_cast<unsigned char>(c)) || (!collapsed.empty() && collapsed.back() != ' '))
        collapsed += std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
    return collapsed;
  };
  const std::string readme = oneBlank(ReadFileBytes(fs::path(ZV_SOURCE_DIR) / "README.md"));
  EXPECT_NE(readme.find("(\"" + oneBlank(warningShown) + "\")"), std::string::npos) << warningShown;

  CliProgram program;
  const fs::path current = program.Current();
  program.PutDataSet(current / "base.txt");
  WriteTextLines(current / "mod.txt", example);
  auto run = program.Run({"-i", "base.txt", "-m", "mod.txt", "-asciihoff", "r.txt"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Stderr, "");
  // The data set changed by hand, under the name the report gives the data set after a modification file.
  fs::create_directory(current / "direct");
  program.PutDataSetWith(current / "direct" / "mod.txt", {{"input_RES1_capacity=", "3000"}});
  ASSERT_EQ(program.Run({"-i", "direct/mod.txt", "-asciihoff", "direct.txt"}).ExitStatus, 0);
  EXPECT_EQ(ReadFileBytes(current / "r.txt"), ReadFileBytes(current / "direct.txt"));

  example[2] = "input_RES1_capacty=";
  WriteTextLines(current / "mod.txt", example);
  run = program.Run({"-i", "base.txt", "-m", "mod.txt", "-asciihoff", "r.txt"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Stderr, warningShown + "\n");
}

// Plants the run sizes above the data set's capacity (or runs beyond it: carbon capture) are said on the
// error output, once for all the outputs of one data set and once per data set of a list, as the report's
// warning line holds them; a plant of enough capacity (ammonia here) is not.
TEST(BatchMessages, PlantsTheRunRaisedAboveTheirCapacityAreSaidAndTheRunGoesOn) {
  CliProgram program;
  const Values raised = {{"FreshWaterDemand=", "0.5"},
                         {"input_DesalinationPlantCapacity=", "20"},
                         {"input_FreshWaterPumpCapacity=", "10"},
                         {"Input_GasiBiomassInput=", "5"},
                         {"Input_GasiCapInput=", "400"},
                         {"Input_CO2HydroSynGridGas=", "1"},
                         {"Input_CO2HydroMaxCapacity=", "10"},
                         {"Input_NH3Output=", "1"},
                         {"Input_NH3MaxCap=", "50"},
                         {"input_CO2_CCS=", "5"},
                         {"Input_CCS_Capacity=", "100"}};
  program.PutDataSetWith(program.Current() / "raised.txt", raised);
  program.PutDataSetWith(program.Mode("spool") / "raised.txt", raised);
  // The CO2 hydrogenation's grid gas asks the transport electrolyser for more hydrogen than it makes too.
  const std::string says =
      "Transport Electrolyser is too small. Must be app.: 317 MW|"
      "Desalination plant is too small. Must be app.: 57 1000 m3 fresh water/hour|"
      "Fresh water pump is too small. Must be app.: 48 MW|"
      "Gasification plant is too small. Must be app.: 474 MW|"
      "CO2 hydrogenation is too small. Must be app.: 20 ton CO2/hour|"
      "CCS is too small. Must be app.: 211 MW|";
  auto lines = [&](const std::string& dataSet) {
    std::string text;
    for (std::size_t from = 0, bar; (bar = says.find('|', from)) != std::string::npos; from = bar + 1)
      text += "zorvanelle: Warning: " + says.substr(from, bar - from) + " (data set " + dataSet + ")\n";
    return text;
  };
  const auto single = program.Run({"-i", "raised.txt", "-asciihoff", "r.txt", "-ascii", "h.txt"});
  EXPECT_EQ(single.ExitStatus, 0);
  EXPECT_EQ(single.Stderr, lines("raised.txt"));
  const std::string report = ReadFileBytes(program.Current() / "r.txt");
  EXPECT_NE(report.find(" \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Gasification plant is too small. Must be app.: 474 MW "
                        "\xA7\xA7\xA7\xA7\xA7 "),
            std::string::npos);
  EXPECT_EQ(report.find("Ammonia production is too small"), std::string::npos);
  const auto list = program.Run({"-spoolhoff", "1", "raised.txt", "-ascii", "x"});
  EXPECT_EQ(list.ExitStatus, 0);
  EXPECT_EQ(list.Stderr, lines((program.Mode("spool") / "raised.txt").string()));
}

// A run that cannot be finished names the quantity as the planner knows it: the keys of the cost row, the
// interest rate that leaves no annuity, the row of the report that cannot hold a figure.
TEST(BatchMessages, RunFailuresNameTheQuantityInThePlannersWords) {
  struct RunCase {
    const char* Name;
    Values Changed;
    std::string Message;
  };
  const RunCase cases[] = {
      {"an overflow in the investment costs",
       {{"input_Inv_Various1=", "1E308"}, {"input_FOM_Various1=", "1000"}},
       "Floating point overflow in the investment costs of \"Additional investment 1\" (input_Inv_Various1, "
       "input_Period_Various1, input_FOM_Various1)"},
      {"an interest rate of -200 %",
       {{"input_Interest=", "-200"}, {"input_Inv_Various1=", "100"}, {"input_Period_Various1=", "20"}},
       "input_Interest= is -200, below its limits 0 to 50: no run takes an interest rate of -100 % or below: "
       "the annual cost of an investment would be infinite or negative"},
      // A rate above -100 % runs (said as beyond its field's limits), and its annuity names it.
      {"an interest rate just above -100 %, whose annuity overflows",
       {{"input_Interest=", "-99.99999"}, {"input_Inv_Various1=", "100"}, {"input_Period_Various1=", "100"}},
       "Floating point overflow in the annuity factor of \"Additional investment 1\" (input_Period_Various1 = "
       "100 years, input_Interest = -99.99999 %)"},
      {"a cost too large for the annual-costs page",
       {{"input_fuel_price[1]=", "1E30"}},
       "Results report, annual costs page, \"Fuel ex. Ngas exchange\": Range check error"},
      // The row without a name of its own (all 20 in the start-up data set) by its row on the cost pages.
      {"an investment too large for the annual-costs page",
       {{"input_Inv_Various8=", "1E19"}},
       "Results report, annual costs page, overview of investment costs, \"Additional investment 8\", Total "
       "Inv.: Range check error"},
      {"an investment too large for the annual-costs page, of a row the data set names",
       {{"input_Inv_Various8=", "1E19"}, {"Various8Text=", "Tunnel \x80"}},
       "Results report, annual costs page, overview of investment costs, \"Tunnel \xE2\x82\xAC\", Total "
       "Inv.: "
       "Range check error"},
      // At 0 % the annuity factor of a negative lifetime is 1: once the whole investment in one year.
      {"a negative lifetime at an interest rate of 0 %",
       {{"input_Interest=", "0"}, {"input_Inv_Various1=", "100"}, {"input_Period_Various1=", "-3"}},
       "input_Period_Various1= is -3, below its limits 0 to 100: no run takes a negative value there"},
      {"an electricity demand far too large",
       {{"Input_el_demand_Twh=", "1E30"}},
       "Results report, annual costs page, \"Electricity exchange\": Range check error"},
  };
  CliProgram program;
  for (const RunCase& c : cases) {
    program.PutDataSetWith(program.Current() / "plan.txt", c.Changed);
    const auto run = program.Run({"-i", "plan.txt", "-asciihoff", "r.txt"});
    EXPECT_EQ(run.ExitStatus, 1) << c.Name;
    EXPECT_EQ(WithoutLimitWarnings(run.Stderr), "zorvanelle: " + c.Message + "\n") << c.Name;
    EXPECT_FALSE(fs::exists(program.Current() / "r.txt")) << c.Name;
  }
}

// A hydrogen or electrofuel demand far too large needs an electrolyser beyond the 64-bit integers: its
// warning tells the capacity ("1.2E19 MW"), and the run ends at the first figure of the report that
// cannot be written, named by its row, never with a bare "Range check error".
TEST(BatchMessages, ADemandOfHydrogenFarTooLargeIsNamedByTheReportRowItOverflows) {
  CliProgram program;
  for (const char* key :
       {"input_fuel_Transport[6]=", "input_fuel_CSHP[6]=", "input_HH_H2CHP_heat=",
        "Input_SynHydroSynGridGas=", "Input_CO2HydroSynGridGas=", "Input_SynMethanSynGridGas=",
        "Input_LiqHydroLiqFuel=", "Input_CO2HydroLiqFuel=", "Input_NH3Output="}) {
    program.PutDataSetWith(program.Current() / "plan.txt", {{key, "1E19"}});
    const auto run = program.Run({"-i", "plan.txt", "-asciihoff", "r.txt"});
    EXPECT_EQ(run.ExitStatus, 1) << key;
    EXPECT_EQ(WithoutLimitWarnings(run.Stderr),
              "zorvanelle: Results report, annual costs page, \"Electricity exchange\": Range check "
              "error\n")
        << key;
    EXPECT_FALSE(fs::exists(program.Current() / "r.txt")) << key;
  }
}

// -pflow2 sums the distribution of the data set's name into the annual fixed import/export: hourly values
// whose sum lies beyond the range of numbers are named by that input and the file, and the data set is
// not saved.
TEST(BatchMessages, AFixedExchangeDistributionBeyondTheRangeOfNumbersIsNamed) {
  CliProgram program;
  const fs::path dataSet = program.Mode("pflow2") / "inf.txt";
  program.PutDataSet(dataSet);
  const std::string before = ReadFileBytes(dataSet);
  std::string values;
  for (int h = 0; h < 8784; ++h) values += "1e308\n";
  WriteFileBytes(program.Distributions() / "inf.txt", values);
  const auto run = program.Run({"-pflow2", "1", "inf.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 1);
  std::string expected =
      "zorvanelle: Floating point overflow in the annual fixed import/export (input_AddExport_TWh), the sum "
      "of "
      "the distribution file ";
  expected += (program.Distributions() / "inf.txt").string();
  expected += "\nzorvanelle: the batch stopped at the data set ";
  expected += dataSet.string();
  expected += '\n';
  EXPECT_EQ(run.Stderr, expected);
  EXPECT_EQ(ReadFileBytes(dataSet), before);
  EXPECT_TRUE(test::FileNames(program.Mode("pflow2") / "results").empty());
}

// A run refused because a unit would make energy from no fuel ends with exit status 1 and the message
// that names the unit and its key, and writes nothing: a results file of an earlier run stays as it was.
TEST(BatchMessages, ARunWithAUnitOfEfficiency0IsRefusedAndWritesNothing) {
  struct RefusalCase {
    Values Changed;
    std::string Message;
  };
  const RefusalCase cases[] = {
      {{{"input_eff_pp_el=", "0"}}, "Power plant PP1 makes electricity, but input_eff_pp_el= is 0"},
      {{{"input_eff_boiler2_th=", "0"}},
       "District heating group 2 boiler makes heat, but input_eff_boiler2_th= is 0"},
  };
  CliProgram program;
  for (const RefusalCase& c : cases) {
    program.PutDataSetWith(program.Current() / "plan.txt", c.Changed);
    for (const char* mode : {"-asciihoff", "-ascii"}) {
      WriteFileBytes(program.Current() / "r.txt", "an earlier run\r\n");
      const auto run = program.Run({"-i", "plan.txt", mode, "r.txt"});
      EXPECT_EQ(run.ExitStatus, 1) << c.Message;
      EXPECT_EQ(WithoutLimitWarnings(run.Stderr), "zorvanelle: " + c.Message + "\n");
      EXPECT_EQ(ReadFileBytes(program.Current() / "r.txt"), "an earlier run\r\n") << c.Message;
    }
  }
}

}  // namespace
}  // namespace zv
