// A data set's results and saved file depend only on that data set: in a list after another data set, and
// opened in the window after another one, it gives byte for byte what it gives in a program of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "AppTestSupport.h"
#include "app/FileCommands.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// A data set as changes to the shipped one: each key's value line replaced, or the key and its value
// removed when the value is nullopt.
using Changes = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct DataSetPair {
  const char* what;
  Changes a, b;
};

// Pairs in which the second data set holds a value or leaves out a key whose handling once took what the
// first one had left in the form, the derived values or the engine.
const DataSetPair kPairs[] = {
    {"a strategy out of range", {{"input_regulation=", "3"}}, {{"input_regulation=", "0"}}},
    {"a priority out of range",
     {{"Input_V2G_Hydro_Priotization=", "2"}},
     {{"Input_V2G_Hydro_Priotization=", "0"}}},
    {"a missing switch caption", {{"Button_WasteVar=", "Average"}}, {{"Button_WasteVar=", std::nullopt}}},
    {"a cooling file needed only by the other",
     {{"input_Cooling_Chillers_demand=", "2"}},
     {{"Filnavn_cooling_demand=", "badcool.txt"}}},
    {"chillers without efficiency",
     {{"input_Cooling_Chillers_demand=", "2"}},
     {{"input_CoolingChillers_eff=", "0"}}},
};

class DataSetOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(folder.Path() / "spool" / "results");
    // A cooling distribution with a line that is no number: only a data set with a cooling demand reads it.
    std::vector<std::string> cooling(8784, "1");
    cooling[1] = "abc";
    WriteTextLines(folder.Distributions() / "badcool.txt", cooling);
  }

  void Write(const fs::path& path, const Changes& changes) const {
    std::vector<std::string> lines = ReadTextLines(folder.DataSets() / "Startdata.txt");
    for (const auto& [key, value] : changes) {
      const auto at = std::find(lines.begin() + 2, lines.end(), key);
      ASSERT_NE(at, lines.end()) << key;
      if (value)
        *(at + 1) = *value;
      else
        lines.erase(at, at + 2);
    }
    WriteTextLines(path, lines);
  }
  fs::path Spool(const std::string& name) const { return folder.Path() / "spool" / name; }

  // What a batch leaves for each name: the results file of a report mode or the data set that -opensave
  // rewrote, or the error that stopped the batch.
  std::vector<std::string> Batch(const std::string& mode,
                                 const std::vector<std::pair<std::string, Changes>>& dataSets) {
    Args args = {mode, std::to_string(dataSets.size())};
    Args names;
    for (const auto& [name, changes] : dataSets) {
      Write(Spool(name), changes);
      names.push_back(name);
    }
    args.insert(args.end(), names.begin(), names.end());
    args.insert(args.end(), {"-ascii", "x"});
    test::StartedProgram program{folder.Path()};
    std::vector<std::string> outcome;
    try {
      program.Start(args);
    } catch (const std::exception& error) {
      outcome.assign(names.size(), std::string("error: ") + error.what());
      return outcome;
    }
    for (const std::string& name : names)
      outcome.push_back(
          ReadFileBytes(mode == "-opensave" ? Spool(name) : Spool("results") / (name + ".txt")));
    return outcome;
  }

  // The report and the saved file of the window after opening each file in turn, or the error.
  std::string Window(const std::vector<fs::path>& files) {
    test::StartedProgram program{folder.Path()};
    program.Start();
    try {
      for (const fs::path& file : files) FileOpen1Accept(program.w(), file);
      std::vector<std::string> lines;
      FindLines(program.m(), lines);
      actFileSaveAsExecute(program.w(), (folder.Path() / "saved.txt").string());
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      return text + ReadFileBytes(folder.Path() / "saved.txt");
    } catch (const std::exception& error) {
      return std::string("error: ") + error.what();
    }
  }

  test::ProgramFolder folder;
};

// Every pair in both orders: each list entry's report and -opensave's saved file equal those of the data
// set alone.
TEST_F(DataSetOrder, AListEntryGivesWhatTheDataSetGivesAlone) {
  for (const DataSetPair& pair : kPairs) {
    SCOPED_TRACE(pair.what);
    for (const std::string mode : {"-spoolhoff", "-opensave"}) {
      SCOPED_TRACE(mode);
      const std::string aloneA = Batch(mode, {{"a.txt", pair.a}}).front();
      const std::string aloneB = Batch(mode, {{"b.txt", pair.b}}).front();
      ASSERT_FALSE(aloneA.starts_with("error")) << aloneA;
      ASSERT_FALSE(aloneB.starts_with("error")) << aloneB;
      const std::vector<std::string> listAB = Batch(mode, {{"a.txt", pair.a}, {"b.txt", pair.b}});
      const std::vector<std::string> listBA = Batch(mode, {{"b.txt", pair.b}, {"a.txt", pair.a}});
      EXPECT_TRUE(listAB[0] == aloneA && listBA[1] == aloneA) << listAB[0].substr(0, 200);
      EXPECT_TRUE(listAB[1] == aloneB && listBA[0] == aloneB) << listAB[1].substr(0, 200);
    }
  }
}

// Opening a data set in the window after another one gives the report and the saved file that opening it
// in a fresh program gives.
TEST_F(DataSetOrder, WindowOpenGivesWhatAFreshProgramGives) {
  for (const DataSetPair& pair : kPairs) {
    SCOPED_TRACE(pair.what);
    const fs::path a = folder.DataSets() / "a.txt";
    const fs::path b = folder.DataSets() / "b.txt";
    Write(a, pair.a);
    Write(b, pair.b);
    const std::string aloneA = Window({a});
    const std::string aloneB = Window({b});
    ASSERT_FALSE(aloneA.starts_with("error")) << aloneA;
    ASSERT_FALSE(aloneB.starts_with("error")) << aloneB;
    EXPECT_TRUE(Window({a, b}) == aloneB);
    EXPECT_TRUE(Window({b, a}) == aloneA);
  }
}

}  // namespace
}  // namespace zv
