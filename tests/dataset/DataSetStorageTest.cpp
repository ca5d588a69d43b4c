// Loading and saving data-set and cost data files: all-or-nothing loads, form side effects, file bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "DataSetSamples.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "support/DefaultModel.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

// Numbers are written and read with a decimal point here; only the last test also tries the comma,
// so files saved and loaded elsewhere agree with the expected lines.
const NumberFormat kPoint{'.'};

// Takes the data set by value because writing changes it: the writer tests show it resets the
// shown fuel prices to the Basic set. Callers can therefore compare a model's lines before and
// after a load without the comparison changing the model.
std::vector<std::string> LinesOf(InputDataSet ds) {
  return WriteInputDataLines(ds, kPoint).Lines();
}

// A data set that differs from the start-up one in every key, saved to `file`.
void SaveFilledDataSet(const std::filesystem::path& file) {
  auto source = MakeDefaultModel();
  test::FillEveryKey(source->input);
  // Saved with the point separator, so the tests that load this file read it with kPoint as well.
  SaveDataSetFile(source->input, source->form, file, kPoint);
}

// Checks the file's bytes, not only its lines. Each line, the last one included, ends in CR LF,
// the tail holds the xxx padding lines, and the form's Input rich edit shows the same lines that
// were written.
TEST(DataSetStorage, SaveWritesTheLinesWithCrLf) {
  test::TempFolder folder;
  auto m = MakeDefaultModel();
  const std::filesystem::path file = folder.Path() / "startdata.txt";
  SaveDataSetFile(m->input, m->form, file, kPoint);
  const std::string bytes = ReadFileBytes(file);
  EXPECT_TRUE(bytes.starts_with("Zorvanelle version\r\n698\r\nEnergyUnit=\r\nTWh/year\r\n"));
  EXPECT_TRUE(bytes.ends_with("xxx\r\nxxx\r\n"));
  EXPECT_EQ(SplitLines(bytes), LinesOf(m->input));
  EXPECT_EQ(m->form.richEdit("Input").Lines, LinesOf(m->input));
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// The first save aims at a folder that does not exist and must throw. The last save throws on a
// NaN value, and the file saved between them must keep its bytes exactly, so a value that cannot
// be written never leaves a half-written file.
TEST(DataSetStorage, AFailedSaveLeavesTheOldFile) {
  test::TempFolder folder;
  auto m = MakeDefaultModel();
  EXPECT_THROW(SaveDataSetFile(m->input, m->form, folder.Path() / "missing" / "a.txt", kPoint), ZorvaError);
  const std::filesystem::path file = folder.Path() / "a.txt";
  SaveDataSetFile(m->input, m->form, file, kPoint);
  const std::string saved = ReadFileBytes(file);
  m->input.input_cap_pp_el = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(SaveDataSetFile(m->input, m->form, file, kPoint), FloatingPointError);
  EXPECT_EQ(ReadFileBytes(file), saved);
}

// The form is set up to differ from the file: the currency box shows DKK at index 0, the price
// caption reads Alternative 2 and the capacity unit group counts its clicks. After the load, GW
// shows as item 2, EUR as item 1 and the caption as Basic, while no click is counted.
TEST(DataSetStorage, LoadTakesTheFileAndShowsItsUnitsAndPriceLevel) {
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "filled.txt";
  SaveFilledDataSet(file);

  auto m = MakeDefaultModel();
  auto& capacityUnit = m->form.radioGroup("rgCapacityUnit");
  int unitClicks = 0;
  capacityUnit.OnClick = [&](forms::RadioGroup&) { ++unitClicks; };
  auto& currency = m->form.comboBox("cbCurrency");
  currency.Items = {"DKK", "EUR", "USD"};
  currency.ItemIndex = 0;
  currency.Text = "DKK";
  m->form.button("FuelPriceChoice").Caption = "Alternative 2";

  // OlderFormat stays false because the file was just saved with the current version header.
  const ReadOutcome outcome = LoadDataSetFile(m->input, m->form, file, kPoint);
  EXPECT_FALSE(outcome.OlderFormat);
  EXPECT_EQ(LinesOf(m->input), ReadTextLines(file));
  // Only the file's own name is kept as the data set name, not its folder.
  EXPECT_EQ(m->input.DataSetName, "filled.txt");
  EXPECT_EQ(m->input.CapacityUnit, "GW");
  EXPECT_EQ(m->input.StorageUnit, "TWh");
  EXPECT_EQ(capacityUnit.ItemIndex(), 2);
  EXPECT_EQ(unitClicks, 0);  // the load does not read the half-loaded form back
  EXPECT_EQ(currency.ItemIndex, 1);
  EXPECT_EQ(currency.Text, "EUR");
  EXPECT_EQ(m->form.button("FuelPriceChoice").Caption, "Basic");
}

// A currency missing from the combo box's items is still stored in MonetaryUnit. The box keeps its
// earlier index and text; it neither adds the item nor goes blank.
TEST(DataSetStorage, AnUnknownCurrencyIsStoredWhileTheListStays) {
  test::TempFolder folder;
  auto m = MakeDefaultModel();
  auto& currency = m->form.comboBox("cbCurrency");
  currency.Items = {"DKK", "EUR"};
  currency.ItemIndex = 0;
  currency.Text = "DKK";
  const std::filesystem::path file = folder.Path() / "xyz.txt";
  WriteTextLines(file, {"Zorvanelle version", "698", "MonetaryUnit=", "XYZ"});
  LoadDataSetFile(m->input, m->form, file, kPoint);
  EXPECT_EQ(m->input.MonetaryUnit, "XYZ");
  EXPECT_EQ(currency.ItemIndex, 0);
  EXPECT_EQ(currency.Text, "DKK");
}

TEST(DataSetStorage, AFailedLoadChangesNothing) {
  test::TempFolder folder;
  const std::filesystem::path good = folder.Path() / "filled.txt";
  SaveFilledDataSet(good);
  std::vector<std::string> lines = ReadTextLines(good);
  ASSERT_EQ(lines[498], "input_CO2_price=");  // line 499 holds a key, line 500 its value
  // A value with both a comma and a point, which the point format cannot read.
  lines[499] = "12,34.5";
  const std::filesystem::path badNumber = folder.Path() / "bad_at_500.txt";
  WriteTextLines(badNumber, lines);
  lines = ReadTextLines(good);
  // The lifetime key is found by its text rather than by a fixed line number, and lifetime[1] is
  // the value line after it.
  const auto lifetime = std::find(lines.begin(), lines.end(), "input_Period_Various1=");
  ASSERT_NE(lifetime, lines.end());
  // 2147483648 is 2^31, one past the largest signed 32-bit integer.
  lifetime[1] = "2147483648";  // a lifetime beyond 32 bits
  const std::filesystem::path badLifetime = folder.Path() / "bad_lifetime.txt";
  WriteTextLines(badLifetime, lines);
  const std::filesystem::path upperCase = folder.Path() / "filled.TXT";
  // The bytes are the good file's, so only the upper-case extension can make this load fail.
  std::filesystem::copy_file(good, upperCase);
  const std::filesystem::path badVersion = folder.Path() / "bad_version.txt";
  WriteTextLines(badVersion, {"Zorvanelle version", "six", "NameRES1=", "x"});

  struct Case {
    std::filesystem::path file;
    const char* message;
    const char* key;  // the key whose value could not be taken, named with the file
  };
  // Each case gives the start of the expected message; cases with a key must also end in ': KEY in
  // PATH'. The last two cases are a path that does not exist and the temporary folder itself.
  const Case cases[] = {
      {badNumber, "'12,34.5' is not a valid floating point value", "input_CO2_price="},
      {badLifetime, "Range check error", "input_Period_Various1="},
      {upperCase, "Not a data-set file (the name must end in .txt): ", nullptr},
      {badVersion, "'six' is not a valid floating point value", "Zorvanelle version"},
      {folder.Path() / "missing.txt", "File not found: ", nullptr},
      {folder.Path(), "Not a data-set file", nullptr},
  };
  // Each case starts from a fresh model marked by a name, a price caption and the start-up
  // capacity unit index 1. A load that changed any of these before failing would show in the
  // checks after the catch.
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    m->input.DataSetName = "mine.txt";
    m->form.button("FuelPriceChoice").Caption = "Alternative 1";
    const std::vector<std::string> before = LinesOf(m->input);
    try {
      LoadDataSetFile(m->input, m->form, c.file, kPoint);
      // ADD_FAILURE rather than FAIL, so the loop goes on to check the remaining cases.
      ADD_FAILURE() << c.file << " loaded";
    } catch (const ZorvaError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.message)) << e.what();
      if (c.key != nullptr) {
        EXPECT_TRUE(std::string(e.what()).ends_with(": " + std::string(c.key) + " in " + c.file.string()))
            << e.what();
      }
    }
    EXPECT_EQ(LinesOf(m->input), before) << c.file;
    EXPECT_EQ(m->input.DataSetName, "mine.txt");
    EXPECT_EQ(m->input.InputFileVersion, 0);
    EXPECT_EQ(m->form.button("FuelPriceChoice").Caption, "Alternative 1");
    EXPECT_EQ(m->form.radioGroup("rgCapacityUnit").ItemIndex(), 1);
  }
}

// What holds no data set, or only the start of one, is refused by name as a data set, a modification
// file and cost data alike, and changes nothing: the program would otherwise run (or save) the data set
// it was read over under the file's name.
TEST(DataSetStorage, AFileThatHoldsNoDataSetOrIsCutShortIsRefused) {
  test::TempFolder folder;
  // The program folder's shipped start-up data set and a shipped distribution file serve as real
  // inputs.
  const std::filesystem::path shipped = std::filesystem::path(ZV_PROGRAM_DIR) / "Zorvanelle Data";
  const std::string startdata = ReadFileBytes(shipped / "Data" / "Startdata.txt");
  // 30000 bytes from a fixed-seed linear congruential generator, the same on every run; each byte
  // is bits 16 to 23 of the new state.
  std::string random(30000, '\0');
  unsigned state = 12345;
  for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  // Offset just past the key line, because the key's 20 characters plus CR LF make 22. Cutting
  // there leaves the key without a value. Cutting one byte earlier, in the cutcr case, leaves a
  // lone CR and must give the same message.
  const std::size_t afterDemandKey = startdata.find("Input_el_demand_Twh=\r\n") + 22;
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;  // before ": PATH"
  };
  const std::string none = "File holds no data set (none of its lines is a key of one)";
  std::string version69 = startdata;
  version69.replace(version69.find("698"), 3, "69");
  // Lines that look like a header, plain numbers or a lower-case name with '=' still count as no
  // data set. The messages must match both loaders word for word.
  const Case cases[] = {
      {"empty.txt", "", none},
      // Keys read by the older format's labels: a version line below 670, a header forgotten.
      {"v69.txt", version69,
       "File's version (line 2: '69') is below 670, the older format read by labels, but the file holds no "
       "such label, only keys of the current format (line 9: 'Input_el_demand_Twh=')"},
      {"keys.txt", "input_RES1_capacity=\r\n3000\r\n",
       "File has no version header (lines 1 and 2: \"Zorvanelle version\" and the version), so it would be "
       "read by the labels of the older format, but it holds no such label, only keys of the current "
       "format (line 1: 'input_RES1_capacity=')"},
      {"random.txt", random, none},
      {"wind.txt", ReadFileBytes(shipped / "Distributions" / "Hour_wind_1.txt"), none},
      {"header.txt", "Zorvanelle version\r\n698\r\n", none},
      {"unlabelled.txt", "Electricity\r\n35\r\nelectricity=\r\n35\r\n", none},
      {"cut100.txt", startdata.substr(0, 100),
       "File cut short (its last line 'Input_el_dema' is the start of a key)"},
      {"cutkey.txt", startdata.substr(0, afterDemandKey),
       "File cut short (it ends at the key Input_el_demand_Twh=, before its value)"},
      {"cutcr.txt", startdata.substr(0, afterDemandKey - 1),
       "File cut short (it ends at the key Input_el_demand_Twh=, before its value)"},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = folder.Path() / c.name;
    WriteFileBytes(file, c.bytes);
    auto m = MakeDefaultModel();
    m->input.DataSetName = "mine.txt";
    const std::vector<std::string> before = LinesOf(m->input);
    const std::string expected = c.message + ": " + file.string();
    // One model serves both loaders in turn, so the first failed load must leave it fit for the
    // second and unchanged for its checks.
    for (const auto& load : {LoadDataSetFile, LoadCostDataFile}) {
      try {
        load(m->input, m->form, file, kPoint);
        ADD_FAILURE() << c.name << " loaded";
      } catch (const ZorvaError& e) {
        EXPECT_EQ(e.what(), expected);
      }
      EXPECT_EQ(LinesOf(m->input), before) << c.name;
      EXPECT_EQ(m->input.DataSetName, "mine.txt");
    }
  }
}

// Every data set, cost data file and fixture that ships or that the tests read still loads.
TEST(DataSetStorage, EveryShippedAndTestDataSetLoads) {
  namespace fs = std::filesystem;
  // Collects every .txt file in the shipped data and cost folders, in the pflow and spool folders,
  // and in any folder named data or fixtures under tests.
  std::vector<fs::path> files;
  for (const char* folder : {"data/Zorvanelle Data/Data", "data/Zorvanelle Data/Cost", "data/pflow",
                             "data/pflow2", "data/pflow3", "data/spool"})
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZV_SOURCE_DIR) / folder))
      if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(ZV_SOURCE_DIR) / "tests")) {
    const std::string parent = entry.path().parent_path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() == ".txt" &&
        (parent == "data" || parent == "fixtures"))
      files.push_back(entry.path());
  }
  // At least four files must be found, so a wrong source path cannot pass by loading nothing.
  ASSERT_GE(files.size(), 4u);
  for (const fs::path& file : files) {
    auto m = MakeDefaultModel();
    EXPECT_NO_THROW(LoadDataSetFile(m->input, m->form, file, kPoint)) << file;
    // Every line of them where a key stands is a key this version reads: a run of them says nothing of it.
    EXPECT_EQ(KeysNotReadTexts(m->input.UnreadKeys), std::vector<std::string>()) << file;
    // Each file is also loaded as cost data, into the model it has just been loaded into.
    EXPECT_NO_THROW(LoadCostDataFile(m->input, m->form, file, kPoint)) << file;
  }
}

// The start-up data set's lines with edits: each line given (counted from 1) replaced.
std::vector<std::string> StartupLinesWith(const std::vector<std::pair<int, std::string>>& edits) {
  std::vector<std::string> lines = LinesOf(MakeDefaultModel()->input);
  for (const auto& [line, text] : edits) {
    // An edit past the 2100 start-up lines first grows the list with empty lines, so {2101, key}
    // and then {2102, value} add two lines after the last one.
    if (static_cast<std::size_t>(line) > lines.size()) lines.resize(static_cast<std::size_t>(line));
    lines[static_cast<std::size_t>(line - 1)] = text;
  }
  return lines;
}

// A key line of a whole data set that this version does not read (misspelt, with a NUL in it, a label of
// the older format, after the 2,100 lines, a newer version's key) leaves its input at the value it had
// before the load and stays with the data set, told by the file's name: one warning a line, or, for a
// newer version's file, one for all with their count and the first of them. A modification file and cost
// data belong to no data set: their lines leave the data set's as they were.
TEST(DataSetStorage, KeyLinesThisVersionDoesNotReadStayWithTheDataSet) {
  const std::string misspelt =
      "'input_RES1_capacty=' is no key of a data set and was skipped: line 17 of x.txt";
  struct Case {
    const char* Name;
    std::vector<std::pair<int, std::string>> Edits;
    std::vector<std::string> Texts;
  };
  const Case cases[] = {
      {"misspelt", {{17, "input_RES1_capacty="}, {18, "3000"}}, {misspelt}},
      {"NUL",
       {{17, std::string("input_RES1_capa\0city=", 21)}, {18, "3000"}},
       {"'input_RES1_capa\\x00city=' is no key of a data set and was skipped: line 17 of x.txt"}},
      {"older label and a key after the last line",
       {{17, "Wind onshore="}, {18, "3000"}, {2101, "input_RES1_capacity="}, {2102, "3000"}},
       {"'Wind onshore=' is no key of a data set and was skipped: line 17 of x.txt",
        "'input_RES1_capacity=' stands after line 2100, the last a data set is read from, and was skipped: "
        "line 2101 of x.txt"}},
      {"newer version",
       {{2, "720"},
        {17, "input_RES1_capacty="},
        {18, "3000"},
        {2047, "input_New1="},
        {2048, "1"},
        {2049, "input_New2="},
        {2050, "2"},
        {2051, "input_New3="},
        {2052, "3"}},
       {"x.txt is a data set of version 720, newer than this program's 698: 4 key lines that this version "
        "does not read were skipped ('input_RES1_capacty=' on line 17, 'input_New1=' on line 2047, "
        "'input_New2=' on line 2049 and 1 more)"}},
  };
  // In the newer version case the version is 720, above 698, so the four skipped lines are told in
  // one warning: the count, the first three lines by name, then '1 more'.
  test::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "x.txt";
  for (const Case& c : cases) {
    WriteTextLines(file, StartupLinesWith(c.Edits));
    auto m = MakeDefaultModel();
    m->input.input_RES1_capacity = 5000;  // MW, the data set shown before
    LoadDataSetFile(m->input, m->form, file, kPoint);
    EXPECT_EQ(m->input.input_RES1_capacity, 5000) << c.Name;
    EXPECT_EQ(KeysNotReadTexts(m->input.UnreadKeys), c.Texts) << c.Name;
  }

  // The misspelt file again. Its unread keys are kept to check that the later modification and
  // cost data loads leave them alone.
  WriteTextLines(file, StartupLinesWith(cases[0].Edits));
  auto m = MakeDefaultModel();
  LoadDataSetFile(m->input, m->form, file, kPoint);
  const KeysNotRead loaded = m->input.UnreadKeys;
  const std::filesystem::path mod = folder.Path() / "mod.txt";
  WriteTextLines(mod, {"Zorvanelle version", "698", "input_RES2_capacty=", "1", "input_RES2_capacity=", "2"});
  // The modification file's misspelt key shows in its own outcome as one skipped line but is not
  // added to the data set's unread keys.
  const ReadOutcome modOutcome = LoadModificationFile(m->input, m->form, mod, kPoint);
  EXPECT_EQ(modOutcome.SkippedLines.size(), 1u);
  EXPECT_EQ(m->input.UnreadKeys, loaded);
  LoadCostDataFile(m->input, m->form, file, kPoint);
  EXPECT_EQ(m->input.UnreadKeys, loaded);
  // Saving to another path is warned to lose the unread key line, naming both the file it came
  // from and the path written.
  EXPECT_EQ(KeysNotWrittenText(m->input.UnreadKeys, "/d/y.txt"),
            "The file written no longer holds the key line of x.txt that this version does not read "
            "('input_RES1_capacty=' on line 17): /d/y.txt");
  // A file of this version's keys alone has none.
  SaveDataSetFile(m->input, m->form, file, kPoint);
  LoadDataSetFile(m->input, m->form, file, kPoint);
  EXPECT_TRUE(m->input.UnreadKeys.Lines.empty());
  EXPECT_EQ(KeysNotWrittenText(m->input.UnreadKeys, "/d/y.txt"), "");
}

// The message carries the full path, folder included.
TEST(DataSetStorage, FileNotFoundNamesTheFile) {
  auto m = MakeDefaultModel();
  const std::filesystem::path file = "/nonexistent/folder/data.txt";
  try {
    LoadDataSetFile(m->input, m->form, file, kPoint);
    FAIL();
  } catch (const FileNotFoundError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: /nonexistent/folder/data.txt");
  }
}

TEST(DataSetStorage, CostDataFileMergesTheCostKeysOnly) {
  test::TempFolder folder;
  auto source = MakeDefaultModel();
  test::FillEveryKey(source->input);
  const std::filesystem::path costFile = folder.Path() / "cost.txt";
  SaveCostDataFile(source->input, source->form, costFile, kPoint);
  // Saving cost data leaves the save mode false afterwards.
  EXPECT_FALSE(source->input.CostDataSaveMode);
  const std::vector<std::string> cost = ReadTextLines(costFile);
  // 920 lines are 2 header lines, 425 key-value pairs (850 lines) and 68 xxx padding lines, as the
  // writer test checks.
  ASSERT_EQ(cost.size(), 920u);
  EXPECT_EQ(source->form.richEdit("Input").Lines, cost);

  auto m = MakeDefaultModel();
  m->input.DataSetName = "mine.txt";
  m->input.ExcessHeatToSolarStorage = true;
  // Full copy taken before the load, so the values of the non-cost keys can be compared
  // afterwards.
  const InputDataSet before = m->input;
  LoadCostDataFile(m->input, m->form, costFile, kPoint);
  // CostDataState reads NoCostData after a successful load, as it does after a failed one.
  EXPECT_EQ(m->input.CostDataState, "NoCostData");
  EXPECT_EQ(m->input.DataSetName, "mine.txt");
  EXPECT_TRUE(m->input.ExcessHeatToSolarStorage);

  const InputLines merged = WriteInputDataLines(m->input, kPoint);
  // Copies are written instead of the models, since writing changes a data set's fuel prices and
  // the source model is saved again below.
  InputDataSet sourceCopy = source->input;
  const InputLines sourceLines = WriteInputDataLines(sourceCopy, kPoint);
  InputDataSet beforeCopy = before;
  const InputLines beforeLines = WriteInputDataLines(beforeCopy, kPoint);
  int costPairs = 0;
  // InputLines is indexed by 1-based line, so k.Line is the key's line and k.Line + 1 its value.
  // Cost keys must carry the saved file's value, and every other key the value from before the
  // load.
  for (const DataSetKey& k : DataSetKeys()) {
    const bool isCost = IsCostDataLine(k.Line);
    costPairs += isCost;
    EXPECT_EQ(merged[k.Line + 1], isCost ? sourceLines[k.Line + 1] : beforeLines[k.Line + 1]) << k.Key;
  }
  EXPECT_EQ(costPairs, 425);

  // A complete data set chosen as cost data gives its cost keys only, too.
  const std::filesystem::path full = folder.Path() / "full.txt";
  SaveDataSetFile(source->input, source->form, full, kPoint);
  auto other = MakeDefaultModel();
  other->input.ExcessHeatToSolarStorage = true;
  LoadCostDataFile(other->input, other->form, full, kPoint);
  // Both models started from the start-up set with the same flag, so loading the full file as cost
  // data must give exactly the merged lines above.
  EXPECT_EQ(WriteInputDataLines(other->input, kPoint).Lines(), merged.Lines());
}

// A failed cost load leaves the state at NoCostData, and a failed cost save leaves the save mode
// false.
TEST(DataSetStorage, CostDataStateReturnsAfterAFailedLoad) {
  auto m = MakeDefaultModel();
  EXPECT_THROW(LoadCostDataFile(m->input, m->form, "/nonexistent/cost.txt", kPoint), FileNotFoundError);
  EXPECT_EQ(m->input.CostDataState, "NoCostData");
  test::TempFolder folder;
  m->input.input_cap_pp_el = std::numeric_limits<double>::infinity();
  EXPECT_THROW(SaveCostDataFile(m->input, m->form, folder.Path() / "c.txt", kPoint), FloatingPointError);
  EXPECT_FALSE(m->input.CostDataSaveMode);
}

// For each separator, a note holding the line-break marker, an integer period and a negative price
// at index 9 must survive save, load and a second save with identical bytes.
TEST(DataSetStorage, SaveAndLoadKeepEveryKindOfValue) {
  for (char separator : {'.', ','}) {
    const NumberFormat fmt{separator};
    test::TempFolder folder;
    auto source = MakeDefaultModel();
    test::FillEveryKey(source->input);
    source->input.general_notesText = "first lineqQzZxXsecond line";
    source->input.input_Period_Various3 = 40;
    source->input.input_fuel_price[9] = -15;
    // The Basic set equals the shown prices because the writer writes the Basic set.
    source->input.FuelPriceBasic = source->input.input_fuel_price;
    const std::filesystem::path first = folder.Path() / "first.txt";
    const std::filesystem::path second = folder.Path() / "second.txt";
    SaveDataSetFile(source->input, source->form, first, fmt);

    auto m = MakeDefaultModel();
    LoadDataSetFile(m->input, m->form, first, fmt);
    SaveDataSetFile(m->input, m->form, second, fmt);
    EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first)) << separator;
    EXPECT_EQ(m->input.general_notesText, "first lineqQzZxXsecond line");
    EXPECT_TRUE(m->input.ExcessHeatToSolarStorage);
    EXPECT_EQ(m->input.input_fuel_price[9], -15);
  }
}

}  // namespace
}  // namespace zv
