// What a batch says on stderr of the capacities it does not simulate as the data set holds them, and what
// it runs instead: a CHP3 electric capacity above PP1's is cut to it as the window's run commands cut it,
// and a capacity the run raises (the electrolysers') is said in the results and on stderr, each in the
// window's words, as a warning naming the data set. Run as a separate process in a temporary program
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;
using Values = std::vector<std::pair<std::string, std::string>>;

const std::string kChp3Warning =
    "zorvanelle: Warning: CHP3 electricity capacity is too high. Cannot exceed PP1 capacity. Reduces "
    "capacitity to equal PP1";

// PP1 1000 MW and PP2 500 MW beside the start-up data set's CHP3 of 1500 MW.
const Values kPlantsBelowChp3 = {{"input_cap_pp_el=", "1000"}, {"input_cap_pp2_el=", "500"}};

// The second line of a results file: its warnings.
std::string WarningsLine(const fs::path& results) {
  return ReadTextLines(results).at(1);
}

// Every output of "-i" runs with CHP3 cut to PP1: the results and the dump are those of the data set with
// CHP3 at PP1's capacity, the warning is said once, and the run ends with status 0.
TEST(BatchWarnings, ACapacityOfChp3AbovePp1IsCutToItWithTheWindowsMessage) {
  CliProgram program;
  Values cut = kPlantsBelowChp3;
  cut.push_back({"input_cap_chp3_el=", "1000"});
  // Both named a.txt, so that the reports name the same data set.
  program.PutDataSetWith(program.Current() / "a.txt", kPlantsBelowChp3);
  fs::create_directory(program.Current() / "cut");
  program.PutDataSetWith(program.Current() / "cut" / "a.txt", cut);

  const auto above = program.Run({"-i", "a.txt", "-ascii", "r.txt", "-test", "above.txt"});
  EXPECT_EQ(above.ExitStatus, 0);
  EXPECT_EQ(above.Stderr, kChp3Warning + " (data set a.txt)\n");
  const auto atPp1 = program.Run({"-i", "cut/a.txt", "-ascii", "cut/r.txt", "-test", "at.txt"});
  EXPECT_EQ(atPp1.ExitStatus, 0);
  EXPECT_EQ(atPp1.Stderr, "");
  EXPECT_EQ(ReadFileBytes(program.Current() / "r.txt"), ReadFileBytes(program.Current() / "cut" / "r.txt"));
  const fs::path dumps = program.Path() / "Zorvanelle Data";
  EXPECT_EQ(ReadFileBytes(dumps / "above.txt"), ReadFileBytes(dumps / "at.txt"));
}

// The raised electrolysers of a run: the results' warnings line and stderr say each in the window's words
// (an electrolyser the run keeps as entered is not said), once for a data set of two outputs. The
// CO2-hydrogenation grid gas that asks the transport electrolyser for its hydrogen also sizes CO2
// hydrogenation above its entered maximum, which is said after it.
TEST(BatchWarnings, AnElectrolyserTheRunRaisesIsSaidInTheResultsAndOnStderr) {
  struct Case {
    const char* Name;
    Values Keys;
    std::vector<std::string> Words;  // none: no raise
  };
  const std::string co2Hydrogenation = "CO2 hydrogenation is too small. Must be app.: 101 ton CO2/hour";
  const Case cases[] = {
      {"transport",
       {{"Input_CO2HydroSynGridGas=", "5"}, {"input_cap_ELTtrans_el=", "300"}},
       {"Transport Electrolyser is too small. Must be app.: 847 MW", co2Hydrogenation}},
      {"transport, market",
       {{"Input_CO2HydroSynGridGas=", "5"},
        {"input_cap_ELTtrans_el=", "300"},
        {"Input_Button_Price=", "New"}},
       {"Transport Electrolyser is too small. Must be app.: 847 MW", co2Hydrogenation}},
      {"micro CHP",
       {{"input_HH_H2CHP_heat=", "0.5"},
        {"input_cap_eltCHPindv_el=", "20"},
        {"input_H2storage_CHPindv_cap=", "0.1"}},
       {"Indv. CHP Electrolyser is too small. Must be app.: 244 MW"}},
      {"transport large enough",
       {{"Input_CO2HydroSynGridGas=", "5"}, {"input_cap_ELTtrans_el=", "900"}},
       {co2Hydrogenation}},
      // 10 TWh/year of V2G transport, 1,138.4 MW on average: the load raises the charging capacity of
      // 200 MW, and every run runs with the raised one. The end-of-run warning (5) of the connection
      // stands before the raises in the results.
      {"V2G charging",
       {{"input_transport_TWh_V2G=", "10"}, {"input_V2G_Cap_Charge=", "200"}},
       {"V2G grid to battery connection is too small. Must be app.: 1139 MW"}},
  };
  CliProgram program;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    program.PutDataSetWith(program.Current() / "x.txt", c.Keys);
    const auto run = program.Run({"-i", "x.txt", "-ascii", "r.txt", "-asciihoff", "h.txt"});
    fs::remove(program.Current() / "x.txt");
    EXPECT_EQ(run.ExitStatus, 0);
    std::string said;
    std::string line;
    for (const std::string& words : c.Words) {
      said += "zorvanelle: Warning: " + words + " (data set x.txt)\n";
      line += " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + words + " \xA7\xA7\xA7\xA7\xA7 ";
    }
    EXPECT_EQ(run.Stderr, said);
    for (const char* results : {"r.txt", "h.txt"}) {
      const std::string warnings = WarningsLine(program.Current() / results);
      EXPECT_TRUE(warnings.ends_with(line)) << results << ": " << warnings;
      if (std::string(c.Name) != "V2G charging") {
        EXPECT_EQ(warnings, line) << results;
      }
    }
  }
}

// A distribution file of a profile that cannot be below 0 runs with its values below 0 as 0, which stderr
// and the results' warnings line say with the key, the file, the hours and the lowest value; the
// electricity demand keeps its negative values and sets the hours of the demand below 0 to 0, which stderr
// says with their count as the window's warning line says "(6)"; a profile of only zeros under an annual
// amount is said on stderr and in the results.
TEST(BatchWarnings, ProfilesBelowZeroAreReadAsZeroOrKeptAndZerosAreSaid) {
  CliProgram program;
  std::vector<std::string> negative{"/Comment: -1 in every fifth hour"}, zeros;
  for (int h = 1; h <= 8784; ++h) {
    negative.push_back(h % 5 == 2 ? "-1" : "1");
    zeros.push_back("0");
  }
  WriteTextLines(program.Distributions() / "neg.txt", negative);
  WriteTextLines(program.Distributions() / "zeros.txt", zeros);
  const std::string ofX = " (data set x.txt)\n";
  const auto saidInTheResults = [&](const std::string& words) {
    const std::string line = WarningsLine(program.Current() / "r.txt");
    const std::string said = " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + words + " \xA7\xA7\xA7\xA7\xA7 ";
    EXPECT_EQ(line.substr(line.size() - std::min(line.size(), said.size())), said);
  };

  program.PutDataSetWith(program.Current() / "x.txt",
                         {{"filnavn_nuclear=", "neg.txt"}, {"input_nuclear_cap=", "1000"}});
  const auto nuclear = program.Run({"-i", "x.txt", "-ascii", "r.txt"});
  EXPECT_EQ(nuclear.ExitStatus, 0);
  const std::string readAsZero =
      "Distribution file neg.txt (filnavn_nuclear) is below 0 in 1757 hours (lowest -1): read as 0";
  EXPECT_EQ(nuclear.Stderr, "zorvanelle: Warning: " + readAsZero + ofX);
  saidInTheResults(readAsZero);
  fs::remove(program.Current() / "x.txt");

  program.PutDataSetWith(program.Current() / "x.txt", {{"Filnavn_elbehov=", "neg.txt"}});
  const auto negativeDemand = program.Run({"-i", "x.txt", "-ascii", "r.txt"});
  EXPECT_EQ(negativeDemand.ExitStatus, 0);
  EXPECT_EQ(
      negativeDemand.Stderr,
      "zorvanelle: Warning: Negative Eldemand: the electricity demand was below 0 in 1757 hours, set to 0" +
          ofX);
  fs::remove(program.Current() / "x.txt");

  program.PutDataSetWith(program.Current() / "x.txt", {{"Filnavn_elbehov=", "zeros.txt"}});
  const auto zero = program.Run({"-i", "x.txt", "-ascii", "r.txt"});
  EXPECT_EQ(zero.ExitStatus, 0);
  const std::string words =
      "Distribution file zeros.txt (Filnavn_elbehov) holds only zeros: its annual amount comes to 0";
  EXPECT_EQ(zero.Stderr, "zorvanelle: Warning: " + words + ofX);
  saidInTheResults(words);  // after the critical excess of a year without demand
}

// A key line of a whole data set that this version does not read (misspelt, a NUL in it, a newer version's
// keys) leaves its input at the start-up value, as if the line were not there, and is said with its line
// on stderr and in the results' warnings line; the run goes on. -opensave says them, and which of them the
// file it writes no longer holds; the file written is this version's, of which nothing more is said.
TEST(BatchWarnings, KeyLinesADataSetHoldsThatThisVersionDoesNotReadAreSaid) {
  CliProgram program;
  const std::vector<std::string> startdata = ReadTextLines(program.DataSets() / "Startdata.txt");
  // The start-up data set with lines replaced (counted from 1).
  const auto put = [&](const fs::path& target, const std::vector<std::pair<int, std::string>>& edits) {
    std::vector<std::string> lines = startdata;
    for (const auto& [line, text] : edits) lines.at(static_cast<std::size_t>(line - 1)) = text;
    WriteTextLines(target, lines);
  };
  ASSERT_EQ(startdata.at(16), "input_RES1_capacity=");
  ASSERT_EQ(startdata.at(18), "input_RES2_capacity=");
  const std::string nulKey("input_RES2_\0capacity=", 21);
  const std::vector<std::pair<int, std::string>> misspelt = {
      {17, "input_RES1_capacty="}, {18, "3000"}, {19, nulKey}, {20, "2000"}};
  // Both named two.txt, so that the reports name the same data set.
  put(program.Current() / "two.txt", misspelt);
  fs::create_directory(program.Current() / "without");
  put(program.Current() / "without" / "two.txt", {{17, "xxx"}, {18, "xxx"}, {19, "xxx"}, {20, "xxx"}});

  const std::vector<std::string> words = {
      "'input_RES1_capacty=' is no key of a data set and was skipped: line 17 of two.txt",
      "'input_RES2_\\x00capacity=' is no key of a data set and was skipped: line 19 of two.txt"};
  const auto run = program.Run({"-i", "two.txt", "-asciihoff", "r.txt"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Stderr, "zorvanelle: Warning: " + words[0] + "\nzorvanelle: Warning: " + words[1] + "\n");
  const auto without = program.Run({"-i", "without/two.txt", "-asciihoff", "without/r.txt"});
  EXPECT_EQ(without.Stderr, "");
  std::vector<std::string> report = ReadTextLines(program.Current() / "r.txt");
  std::vector<std::string> reportWithout = ReadTextLines(program.Current() / "without" / "r.txt");
  ASSERT_GT(report.size(), 1u);
  ASSERT_EQ(report.size(), reportWithout.size());
  const std::string said = " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: ";
  const std::string end = " \xA7\xA7\xA7\xA7\xA7 ";
  EXPECT_EQ(report[1], reportWithout[1] + said + words[0] + end + said + words[1] + end);
  report[1] = reportWithout[1];
  EXPECT_EQ(report, reportWithout);

  const fs::path spool = program.Mode("spool");
  put(spool / "two.txt", misspelt);
  put(spool / "newer.txt", {{2, "720"},
                            {2047, "input_New1="},
                            {2048, "1"},
                            {2049, "input_New2="},
                            {2050, "2"},
                            {2051, "input_New3="},
                            {2052, "3"},
                            {2053, "input_New4="},
                            {2054, "4"}});
  const std::string newKeys =
      "('input_New1=' on line 2047, 'input_New2=' on line 2049, 'input_New3=' on line 2051 and 1 more)";
  const auto saved = program.Run({"-opensave", "2", "two.txt", "newer.txt", "-ascii", "x"});
  EXPECT_EQ(saved.ExitStatus, 0);
  const std::string two = (spool / "two.txt").string();
  const std::string newer = (spool / "newer.txt").string();
  EXPECT_EQ(
      saved.Stderr,
      "zorvanelle: Warning: 'input_RES1_capacty=' is no key of a data set and was skipped: line 17 of " +
          two +
          "\nzorvanelle: Warning: 'input_RES2_\\x00capacity=' is no key of a data set and was "
          "skipped: line 19 of " +
          two +
          "\nzorvanelle: Warning: The file written no longer holds the 2 key lines of two.txt that this "
          "version does not read ('input_RES1_capacty=' on line 17, 'input_RES2_\\x00capacity=' on line "
          "19): " +
          two + "\nzorvanelle: Warning: " + newer +
          " is a data set of version 720, newer than this program's 698: 4 key lines that this version "
          "does not read were skipped " +
          newKeys +
          "\nzorvanelle: Warning: The file written no longer holds the 4 key lines of newer.txt that "
          "this version does not read " +
          newKeys + ": " + newer + "\n");
  const std::vector<std::string> written = ReadTextLines(spool / "newer.txt");
  EXPECT_EQ(written.at(1), "698");
  EXPECT_TRUE(std::find(written.begin(), written.end(), "input_New1=") == written.end());
  EXPECT_EQ(ReadTextLines(spool / "two.txt"), startdata);  // the inputs at their start-up values
  const auto again = program.Run({"-opensave", "2", "two.txt", "newer.txt", "-ascii", "x"});
  EXPECT_EQ(again.ExitStatus, 0);
  EXPECT_EQ(again.Stderr, "");
}

// A loop over modification files on one base: each warning names the modification file beside the base,
// so that it can be traced to its scenario.
TEST(BatchWarnings, TheWarningsOfARunWithAModificationFileNameIt) {
  CliProgram program;
  program.PutDataSet(program.Current() / "base.txt");
  WriteTextLines(program.Current() / "mod.txt",
                 {"input_cap_pp_el=", "1000", "input_cap_pp2_el=", "500", "input_transport_TWh_V2G=", "10",
                  "input_V2G_Cap_Charge=", "200"});
  const auto run = program.Run({"-i", "base.txt", "-m", "mod.txt", "-asciihoff", "r.txt", "-test", "d.txt"});
  EXPECT_EQ(run.ExitStatus, 0);
  const std::string ofTheRun = " (data set base.txt, modification file mod.txt)\n";
  EXPECT_EQ(run.Stderr,
            kChp3Warning + ofTheRun +
                "zorvanelle: Warning: V2G grid to battery connection is too small. Must be app.: 1139 MW" +
                ofTheRun);
}

// A list says each data set's warnings with the data set, and runs each as "-i" would.
TEST(BatchWarnings, AListSaysTheWarningsOfEachDataSet) {
  CliProgram program;
  const fs::path spool = program.Mode("spool");
  program.PutDataSetWith(spool / "a.txt", kPlantsBelowChp3);
  program.PutDataSetWith(spool / "b.txt",
                         {{"Input_CO2HydroSynGridGas=", "5"}, {"input_cap_ELTtrans_el=", "300"}});
  program.PutDataSet(spool / "c.txt");
  const auto run = program.Run({"-spoolhoff", "3", "a.txt", "b.txt", "c.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.Stderr,
            kChp3Warning + " (data set " + (spool / "a.txt").string() +
                ")\nzorvanelle: Warning: Transport Electrolyser is too small. Must be app.: 847 MW "
                "(data set " +
                (spool / "b.txt").string() +
                ")\nzorvanelle: Warning: CO2 hydrogenation is too small. Must be app.: 101 ton CO2/hour "
                "(data set " +
                (spool / "b.txt").string() + ")\n");
}

// A value of the data set beyond its field's limits: below 0 where its key stands for a quantity that
// cannot be negative (a capacity, an efficiency, a share, a store size, a lifetime), or an interest rate of
// -100 % or below, the batch is refused before any output is written; else (an efficiency above 1, a
// negative price, addition to the external price or interest rate) it runs as it stands, said in the
// results' warning line and on stderr.
TEST(BatchWarnings, AValueBeyondItsFieldsLimitsIsRefusedOrSaid) {
  struct Case {
    const char* Name;
    Values Keys;
    std::string Stderr;
    int ExitStatus;
    std::string WarningLine;  // of the results, where they are written
  };
  const Case cases[] = {
      {"negative wind capacity",
       {{"input_RES1_capacity=", "-500"}},
       "zorvanelle: input_RES1_capacity= is -500, below its limits 0 to 9999999: no run takes a negative value "
       "there\n",
       1,
       ""},
      {"an efficiency above 1",
       {{"input_eff_pp2_el=", "1.2"}},
       "zorvanelle: Warning: input_eff_pp2_el= is 1.2, beyond its limits 0 to 1: run as it stands (data set "
       "x.txt)\n",
       0,
       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: input_eff_pp2_el= is 1.2, beyond its limits 0 to 1: run as it stands "
       "\xA7\xA7\xA7\xA7\xA7 "},
      {"negative efficiency",
       {{"input_eff_pp2_el=", "-0.4"}},
       "zorvanelle: input_eff_pp2_el= is -0.4, below its limits 0 to 1: no run takes a negative value there\n",
       1,
       ""},
      {"negative share",
       {{"input_V2G_MaxShare=", "-0.2"}},
       "zorvanelle: input_V2G_MaxShare= is -0.2, below its limits 0 to 1: no run takes a negative value there\n",
       1,
       ""},
      {"negative store size",
       {{"input_hydro_storage=", "-100"}},
       "zorvanelle: input_hydro_storage= is -100, below its limits 0 to 999999: no run takes a negative value "
       "there\n",
       1,
       ""},
      {"negative lifetime",
       {{"input_Period_Wind=", "-5"}},
       "zorvanelle: input_Period_Wind= is -5, below its limits 0 to 100: no run takes a negative value there\n",
       1,
       ""},
      {"interest rate of -100 %",
       {{"input_Interest=", "-100"}},
       "zorvanelle: input_Interest= is -100, below its limits 0 to 50: no run takes an interest rate of -100 % or "
       "below: the annual cost of an investment would be infinite or negative\n",
       1,
       ""},
      {"negative price",
       {{"input_fuel_price[1]=", "-5"}},
       "zorvanelle: Warning: input_fuel_price[1]= is -5, beyond its limits 0 to 99999: run as it stands (data set "
       "x.txt)\n",
       0,
       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: input_fuel_price[1]= is -5, beyond its limits 0 to 99999: run as it "
       "stands \xA7\xA7\xA7\xA7\xA7 "},
      {"negative addition to the external price, market",
       {{"input_nordpool_add_fac=", "-10"}, {"Input_Button_Price=", "New"}},
       "zorvanelle: Warning: input_nordpool_add_fac= is -10, beyond its limits 0 to 99999: run as it stands (data "
       "set x.txt)\n",
       0,
       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: input_nordpool_add_fac= is -10, beyond its limits 0 to 99999: run as "
       "it stands \xA7\xA7\xA7\xA7\xA7 "},
      {"negative interest rate",
       {{"input_Interest=", "-1"}},
       "zorvanelle: Warning: input_Interest= is -1, beyond its limits 0 to 50: run as it stands (data set "
       "x.txt)\n",
       0,
       " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: input_Interest= is -1, beyond its limits 0 to 50: run as it stands "
       "\xA7\xA7\xA7\xA7\xA7 "},
  };
  CliProgram program;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    program.PutDataSetWith(program.Current() / "x.txt", c.Keys);
    const auto run = program.Run({"-i", "x.txt", "-ascii", "r.txt", "-test", "t.txt"});
    EXPECT_EQ(run.ExitStatus, c.ExitStatus);
    EXPECT_EQ(run.Stderr, c.Stderr);
    const bool written = c.ExitStatus == 0;
    EXPECT_EQ(fs::exists(program.Current() / "r.txt"), written);
    EXPECT_EQ(fs::exists(program.Path() / "Zorvanelle Data" / "t.txt"), written);
    if (written) {
      EXPECT_EQ(WarningsLine(program.Current() / "r.txt"), c.WarningLine);
    }
    fs::remove(program.Current() / "r.txt");
    fs::remove(program.Path() / "Zorvanelle Data" / "t.txt");
  }
}

}  // namespace
}  // namespace zv
