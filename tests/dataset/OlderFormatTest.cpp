// The older label format: label look-up, value kinds, first occurrence, and the load of an older file.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "dataset/DataSetKeys.h"
#include "dataset/DataSetReader.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "dataset/OlderFormat.h"
#include "dataset/TextFile.h"
#include "support/DefaultModel.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

const NumberFormat kPoint{'.'};
const std::filesystem::path kFixture =
    std::filesystem::path(ZV_SOURCE_DIR) / "tests/dataset/data/older_format.txt";

TEST(OlderFormat, EveryLabelHasItsOwnKeyedVariable) {
  std::set<std::string_view> labels;
  std::set<int> keyLines;
  for (const OlderFormatLabel& row : OlderFormatLabels()) {
    EXPECT_TRUE(labels.insert(row.Label).second) << row.Label;
    const DataSetKey* key = FindKeyOf(row.Member);
    ASSERT_NE(key, nullptr) << row.Label;
    EXPECT_TRUE(keyLines.insert(key->Line).second) << row.Label << " shares its variable";
    EXPECT_TRUE(row.Member.Kind == ValueKind::Double || row.Member.Kind == ValueKind::Text) << row.Label;
  }
  EXPECT_EQ(labels.size(), 320u);
}

TEST(OlderFormat, FindsTheLineAfterTheFirstExactLabelLine) {
  const std::vector<std::string> lines = {"Electricity", "Electricity =", "Electricity=", "35.2",
                                          "Electricity="};
  EXPECT_EQ(FindLegacyValueLine(lines, "Electricity"), 3);
  EXPECT_EQ(FindLegacyValueLine(lines, "electricity"), -1);
  EXPECT_EQ(FindLegacyValueLine(lines, "Elec"), -1);
  EXPECT_EQ(FindLegacyValueLine({}, "Electricity"), -1);
}

TEST(OlderFormat, ReadsTheLabelsOfAnOlderFile) {
  auto m = MakeDefaultModel();
  InputDataSet& ds = m->input;
  const InputDataSet before = ds;
  const ReadOutcome outcome =
      ReadInputDataLines(ds, ReadInputFileLines(kFixture), kPoint, {KeyScope::AllKeys, 1});
  EXPECT_TRUE(outcome.OlderFormat);
  EXPECT_EQ(ds.InputFileVersion, 500);
  EXPECT_EQ(ds.Input_el_demand_Twh, 35.2);  // the first of two label lines wins
  EXPECT_EQ(ds.input_button_add_subtract, "Yes");
  EXPECT_EQ(ds.input_button_add2, before.input_button_add2);  // its label line needs two "="
  EXPECT_EQ(ds.TS_input[1], 7);
  EXPECT_EQ(ds.input_fuel_dhp[1], 1.5);
  EXPECT_EQ(ds.input_Tax_CHP[2], 2.25);
  EXPECT_EQ(ds.input_HH_bioboiler_eff, 0.85);
  EXPECT_EQ(ds.input_hydro_eff, 3.5);
  EXPECT_EQ(ds.input_HydroPowerStorageYearBegin, 0.4);
  EXPECT_EQ(ds.input_HydroPowerStorageYearEnd, 0.6);
  EXPECT_EQ(ds.Filnavn_dh, "dh.txt");
  EXPECT_EQ(ds.Filnavn_ind_surplus_heat, "surplus.txt");
  EXPECT_EQ(ds.Filnavn_Hour_file_geo, "geo.txt");
  EXPECT_EQ(ds.NameRES1, "Wind onshore");
  EXPECT_EQ(ds.input_RES2_capacity, before.input_RES2_capacity);  // "Wind offshore =" is no label line
  EXPECT_EQ(ds.input_fuel_price[1], 0);                           // a key line is no label line
  // The unit is stored as a text; only the storage unit follows it.
  EXPECT_EQ(ds.CapacityUnit, "GW");
  EXPECT_EQ(ds.StorageUnit, "TWh");
  EXPECT_EQ(ds.EnergyUnit, "TWh/year");
  EXPECT_EQ(outcome.CapacityUnitItem, 1);
  // Nothing else changed.
  InputDataSet expected = before;
  expected.InputFileVersion = 500;
  expected.Input_el_demand_Twh = 35.2;
  expected.input_button_add_subtract = "Yes";
  expected.TS_input[1] = 7;
  expected.input_fuel_dhp[1] = 1.5;
  expected.input_Tax_CHP[2] = 2.25;
  expected.input_HH_bioboiler_eff = 0.85;
  expected.input_hydro_eff = 3.5;
  expected.input_HydroPowerStorageYearBegin = 0.4;
  expected.input_HydroPowerStorageYearEnd = 0.6;
  expected.Filnavn_dh = "dh.txt";
  expected.Filnavn_ind_surplus_heat = "surplus.txt";
  expected.Filnavn_Hour_file_geo = "geo.txt";
  expected.NameRES1 = "Wind onshore";
  expected.CapacityUnit = "GW";
  InputDataSet read = ds;
  EXPECT_EQ(WriteInputDataLines(read, kPoint).Lines(), WriteInputDataLines(expected, kPoint).Lines());
  EXPECT_EQ(ds.FuelPriceBasic, before.FuelPriceBasic);
  EXPECT_EQ(ds.StorageUnit, "TWh");
}

TEST(OlderFormat, VersionBelow670WithHeaderReadsLabels) {
  InputDataSet ds;
  const ReadOutcome outcome = ReadInputDataLines(
      ds,
      DataSetFileTextOf({"Zorvanelle version", "669.99", "Electricity=", "3,5", "Input_el_demand_Twh=", "4"}),
      kPoint);
  EXPECT_EQ(ds.InputFileVersion, 669.99);
  EXPECT_EQ(ds.Input_el_demand_Twh, 3.5);
  // A label of the format's own: a file of the older format, whatever keys of the current one it holds.
  EXPECT_FALSE(outcome.CurrentFormatKey);
}

// A file read by labels that holds none of the older format's own but keys of the current format is a data
// set of keys with a header missing or a version wrong: its first such key is marked (the load refuses
// it). Labels that are keys too ("CapacityUnit=") are read as labels and mark nothing.
TEST(OlderFormat, KeysOfTheCurrentFormatWithoutALabelOfItsOwnAreMarked) {
  const struct {
    std::vector<std::string> Lines;
    std::optional<int> MarkedLine;
  } cases[] = {
      {{"Zorvanelle version", "69", "CapacityUnit=", "GW", "input_RES1_capacity=", "3000"}, 5},
      {{"Zorvanelle version", "0", "input_RES1_capacity=", "3000"}, 3},
      {{"input_cap_pp_el=", "1234"}, 1},
      {{"CapacityUnit=", "GW"}, std::nullopt},
      {{"Wind onshore=", "2000", "input_RES1_capacity=", "3000"}, std::nullopt},
  };
  for (const auto& c : cases) {
    InputDataSet ds;
    const ReadOutcome outcome = ReadInputDataLines(ds, DataSetFileTextOf(c.Lines), kPoint);
    EXPECT_TRUE(outcome.OlderFormat);
    EXPECT_EQ(outcome.CurrentFormatKey ? std::optional<int>(outcome.CurrentFormatKey->Line) : std::nullopt,
              c.MarkedLine)
        << c.Lines.back();
  }
}

TEST(OlderFormat, ALabelWithoutValueLineOrNumber) {
  InputDataSet ds;
  EXPECT_THROW(ReadInputDataLines(ds, DataSetFileTextOf({"Electricity="}), kPoint), ConversionError);
  EXPECT_THROW(ReadInputDataLines(ds, DataSetFileTextOf({"Electricity=", "much"}), kPoint), ConversionError);
  ReadInputDataLines(ds, DataSetFileTextOf({"NameRES1="}), kPoint);
  EXPECT_EQ(ds.NameRES1, "");
}

TEST(OlderFormat, LoadReadsTheNewFileOnlyAndKeepsWhatItLacks) {
  // The label look-up reads the file being loaded, never the text of the data set saved before it.
  test::TempFolder folder;
  auto m = MakeDefaultModel();
  m->input.input_RES2_capacity = 777;  // a label ("Wind offshore") the older file lacks
  SaveDataSetFile(m->input, m->form, folder.Path() / "current.txt", kPoint);
  ASSERT_EQ(m->form.richEdit("Input").Lines.size(), 2100u);
  m->input.input_RES2_capacity = 888;  // edited since the save
  const std::filesystem::path older = folder.Path() / "older.txt";
  std::filesystem::copy_file(kFixture, older);

  LoadDataSetFile(m->input, m->form, older, kPoint);
  EXPECT_EQ(m->input.input_RES2_capacity, 888);
  EXPECT_EQ(m->input.Input_el_demand_Twh, 35.2);
  EXPECT_EQ(m->input.DataSetName, "older.txt");
  EXPECT_EQ(m->form.richEdit("Input").Lines, ReadTextLines(older));
  EXPECT_EQ(m->form.radioGroup("rgCapacityUnit").ItemIndex(), 1);  // the unit text only
}

}  // namespace
}  // namespace zv
