// What a batch says on stderr of the capacities it does not simulate as the data set holds them, and what
// it runs instead: a CHP3 electric capacity above PP1's is cut to it as the window's run commands cut it,
// and a capacity the run raises (the electrolysers') is said in the results and on stderr, each in the
// window's words, as a warning naming the data set. Run as a separate process in a temporary program
// folder.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace zv
