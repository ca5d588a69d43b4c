// The data-set file reader: round trips with the writer, version routing, key matching and value rules.
#include <gtest/gtest.h>

#include "DataSetSamples.h"
#include "dataset/CodePage.h"
#include "dataset/DataSetReader.h"
#include "dataset/DataSetWriter.h"
#include "dataset/Errors.h"
#include "dataset/UnitFamily.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

const NumberFormat kPoint{'.'};
const NumberFormat kComma{','};

std::vector<std::string> WrittenLines(InputDataSet ds, const NumberFormat& fmt) {
  return WriteInputDataLines(ds, fmt).Lines();
}

// Reads lines as the window does with the capacity unit "MW" chosen, unless told otherwise.
ReadOutcome Read(InputDataSet& ds, std::vector<std::string> lines, const NumberFormat& fmt = kPoint,
                 KeyScope scope = KeyScope::AllKeys, int capacityUnitItem = 1) {
  return ReadInputDataLines(ds, DataSetFileTextOf(std::move(lines)), fmt,
                            ReadOptions{scope, capacityUnitItem});
}

// The lines of the start-up data set with one key's value line replaced.
std::vector<std::string> StartupLinesWith(std::string_view key, std::string value) {
  auto m = MakeDefaultModel();
  std::vector<std::string> lines = WrittenLines(m->input, kPoint);
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == key) lines[i + 1] = std::move(value);
  return lines;
}

TEST(DataSetReader, WriteReadWriteGivesTheSameFile) {
  for (const NumberFormat* fmt : {&kPoint, &kComma}) {
    InputDataSet original;
    test::FillEveryKey(original);
    const std::vector<std::string> first = WrittenLines(original, *fmt);

    InputDataSet loaded;
    Read(loaded, first, *fmt);
    EXPECT_EQ(WrittenLines(loaded, *fmt), first) << "separator " << fmt->DecimalSeparator;

    // Every keyed variable reads back as its 15-significant-digit value.
    InputDataSet written = original;
    WriteInputDataLines(written, *fmt);
    for (const DataSetKey& k : DataSetKeys()) {
      if (k.Key == "EmissionUnit=") continue;  // follows the capacity unit, not read
      switch (k.Member.Kind) {
        case ValueKind::Double:
          EXPECT_EQ(k.Member.DoubleIn(loaded), test::RoundTo15Digits(k.Member.DoubleIn(written))) << k.Key;
          break;
        case ValueKind::Integer:
          EXPECT_EQ(k.Member.IntegerIn(loaded), k.Member.IntegerIn(written)) << k.Key;
          break;
        case ValueKind::Text:
          EXPECT_EQ(k.Member.TextIn(loaded), k.Member.TextIn(written)) << k.Key;
          break;
        case ValueKind::Boolean:
          EXPECT_TRUE(k.Member.BooleanIn(loaded)) << k.Key;
          break;
      }
    }
    EXPECT_EQ(loaded.input_fuel_price[9], -15);
    EXPECT_EQ(loaded.FuelPriceBasic, loaded.input_fuel_price);
  }
}

TEST(DataSetReader, AFileWithEitherSeparatorReadsAlike) {
  InputDataSet original;
  test::FillEveryKey(original);
  InputDataSet fromPoint;
  InputDataSet fromComma;
  Read(fromPoint, WrittenLines(original, kPoint), kComma);
  Read(fromComma, WrittenLines(original, kComma), kPoint);
  EXPECT_EQ(WrittenLines(fromPoint, kPoint), WrittenLines(fromComma, kPoint));
}

TEST(DataSetReader, LeavesVariablesWithoutKeyAlone) {
  InputDataSet original;
  test::FillEveryKey(original);
  InputDataSet loaded;
  loaded.input_fuel_dhp[5] = 42;
  loaded.input_fuel_Transport[9] = 43;
  loaded.CaesMaxPrice = 44;
  Read(loaded, WrittenLines(original, kPoint), kPoint, KeyScope::AllKeys, 2);  // "GW" shown already
  EXPECT_EQ(loaded.input_fuel_dhp[5], 42);
  EXPECT_EQ(loaded.input_fuel_Transport[9], 43);
  EXPECT_EQ(loaded.input_fuel_Transport[12], test::RoundTo15Digits(original.input_fuel_Transport[12]));
  EXPECT_EQ(loaded.input_fuel_Transport[4], test::RoundTo15Digits(original.input_fuel_Transport[4]));
  EXPECT_EQ(loaded.EmissionUnit, "Gt");  // no key: the family of the file's capacity unit
  EXPECT_EQ(loaded.CaesMaxPrice, 44);
}

TEST(DataSetReader, VersionDecidesTheFormat) {
  struct Case {
    std::vector<std::string> head;
    double version;
    bool older;
  };
  const Case cases[] = {
      {{"Zorvanelle version", "698"}, 698, false},
      {{"Zorvanelle version", "670"}, 670, false},
      {{"Zorvanelle version", "669.99"}, 669.99, true},
      {{"Zorvanelle version", "669,99"}, 669.99, true},
      {{"Electricity=", "35.2"}, 500, true},
      {{"zorvanelle version", "698"}, 500, true},
  };
  for (const Case& c : cases) {
    InputDataSet ds;
    std::vector<std::string> lines = c.head;
    lines.insert(lines.end(), {"Electricity=", "35.2", "Input_el_demand_Twh=", "12"});
    const ReadOutcome outcome = Read(ds, lines);
    EXPECT_EQ(outcome.Version, c.version) << c.head[1];
    EXPECT_EQ(ds.InputFileVersion, c.version);
    EXPECT_EQ(outcome.OlderFormat, c.older);
    EXPECT_EQ(ds.Input_el_demand_Twh, c.older ? 35.2 : 12) << c.head[1];
  }
  InputDataSet ds;
  EXPECT_THROW(Read(ds, {"Zorvanelle version", "abc", "Input_el_demand_Twh=", "12"}), ConversionError);
  EXPECT_EQ(ds.Input_el_demand_Twh, 0);
}

TEST(DataSetReader, KeysMatchWholeLinesExactly) {
  struct Case {
    const char* keyLine;
    bool read;
  };
  const Case cases[] = {
      {" input_FOM_CHP2=", true},   {"input_FOM_CHP2=", false},   {" input_fom_CHP2=", false},
      {" input_FOM_CHP2= ", false}, {"  input_FOM_CHP2=", false}, {" input_FOM_CHP2", false},
  };
  for (const Case& c : cases) {
    InputDataSet ds;
    ds.input_FOM_CHP2 = 1;
    Read(ds, {"Zorvanelle version", "698", c.keyLine, "2"});
    EXPECT_EQ(ds.input_FOM_CHP2, c.read ? 2 : 1) << '"' << c.keyLine << '"';
  }
}

TEST(DataSetReader, LineEndsAndByteOrderMarks) {
  const std::string lines[] = {"Zorvanelle version",   "698", "NameRES1=", "Wind",
                               "input_RES1_capacity=", "1200"};
  auto join = [&](std::string_view end) {
    std::string text;
    for (const std::string& line : lines) text += line + std::string(end);
    return text;
  };
  auto utf16 = [](std::string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : text) {
      if (bigEndian) bytes += '\0';
      bytes += c;
      if (!bigEndian) bytes += '\0';
    }
    return bytes;
  };
  const std::string crlf = join("\r\n");
  const std::string texts[] = {crlf,
                               join("\n"),
                               join("\r"),
                               crlf.substr(0, crlf.size() - 2),  // no line break after the last line
                               "\xEF\xBB\xBF" + crlf,
                               utf16(crlf, false),
                               utf16(crlf, true)};
  for (const std::string& bytes : texts) {
    InputDataSet ds;
    ReadInputDataLines(ds, DataSetFileTextOf(DecodeDataSetFileLines(bytes)), kPoint);
    EXPECT_EQ(ds.NameRES1, "Wind");
    EXPECT_EQ(ds.input_RES1_capacity, 1200);
  }
}

// Every character of the data sets' code page comes out of a UTF-16 text as its byte (the five bytes the
// code page leaves undefined as the controls of the same number); a line with a character the code page
// lacks comes out in UTF-8, whole.
TEST(DataSetReader, AUtf16TextBecomesTheCodePageLineByLine) {
  std::u16string held;
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) {
    if (byte == '\r' || byte == '\n') continue;
    held += static_cast<char16_t>(Windows1252CodePoint(static_cast<unsigned char>(byte)));
    bytes += static_cast<char>(byte);
  }
  const std::u16string text = held + u"\r\n\u20AC \u0080 \U0001F32C\r\n\u20AC";
  for (const bool bigEndian : {false, true}) {
    std::string utf16 = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
      const char high = static_cast<char>(unit >> 8U), low = static_cast<char>(unit & 0xFFU);
      utf16 += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    EXPECT_EQ(DecodeDataSetFileLines(utf16),
              (std::vector<std::string>{bytes, "\xE2\x82\xAC \xC2\x80 \xF0\x9F\x8C\xAC", "\x80"}));
  }
}

TEST(DataSetReader, AValueLineIsNeverTakenForAKey) {
  // A name that spells a key: the line after it is that name's value's neighbour, not a value of the key.
  auto m = MakeDefaultModel();
  m->input.NameRES1 = "input_Interest=";
  m->input.input_Interest = 3;
  const std::vector<std::string> lines = WrittenLines(m->input, kPoint);
  InputDataSet loaded;
  ASSERT_NO_THROW(Read(loaded, lines));
  EXPECT_EQ(loaded.NameRES1, "input_Interest=");
  EXPECT_EQ(loaded.input_Interest, 3);
  EXPECT_EQ(loaded.NameRES2, "Photo Voltaic");
}

// Line 2101 of a longer file is not read, so a key on line 2100 is not read either: its variable keeps its
// value, of any kind, and the key is recorded as passed over for that cause (not as a cut, nor as an
// empty value that is no number). A key after it is passed over as after the last line; its value on line
// 2101 is no key, even where it ends in "=".
TEST(DataSetReader, AKeyOnLine2100OfALongerFileIsNotRead) {
  std::vector<std::string> lines(2101, "xxx");
  lines[0] = "Zorvanelle version";
  lines[1] = "698";
  lines.insert(lines.end(), {"input_RES2_capacity=", "2000"});
  for (const char* key : {"NameRES1=", "input_RES1_capacity="}) {
    lines[2099] = key;
    lines[2100] = "3000=";
    InputDataSet ds;
    ds.NameRES1 = "Wind";
    ds.input_RES1_capacity = 1000;
    const ReadOutcome outcome = Read(ds, lines);
    EXPECT_FALSE(outcome.CutShortAt);
    EXPECT_EQ(ds.NameRES1, "Wind");
    EXPECT_EQ(ds.input_RES1_capacity, 1000);
    ASSERT_EQ(outcome.SkippedLines.size(), 2u) << key;
    EXPECT_EQ(outcome.SkippedLines[0].Line, 2100);
    EXPECT_EQ(outcome.SkippedLines[0].Text, key);
    EXPECT_EQ(outcome.SkippedLines[0].Reason, SkippedLine::Why::ValueAfterLastLine);
    EXPECT_EQ(outcome.SkippedLines[1].Line, 2102);
    EXPECT_EQ(outcome.SkippedLines[1].Reason, SkippedLine::Why::AfterLastLine);
  }
}

// A file that ends where a key's value should follow was cut: after its key line, or inside it. The read
// stops there and says where; the value of a key that spells the start of another is no cut.
TEST(DataSetReader, AFileEndingAtAKeyOrInsideOneIsCutShort) {
  const std::vector<std::string> head = {"Zorvanelle version", "698", "NameRES1=", "Wind"};
  std::vector<std::string> full(2100, "xxx");
  full[0] = "Zorvanelle version";
  full[1] = "698";
  full[2] = "NameRES1=";
  full[3] = "Wind";
  full[2099] = "input_RES1_capacity=";
  struct Case {
    std::vector<std::string> lines;
    std::optional<std::string> cutAt;
    int keys;
  };
  const auto with = [&](std::vector<std::string> tail) {
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), tail.begin(), tail.end());
    return lines;
  };
  const Case cases[] = {
      {with({"input_RES1_capacity="}), "input_RES1_capacity=", 2},
      {with({"NameRES2="}), "NameRES2=", 2},
      {with({"input_RES1_capa"}), "input_RES1_capa", 1},
      {with({" Input_GasiSteam"}), " Input_GasiSteam", 1},
      {full, "input_RES1_capacity=", 2},
      {with({"NameRES2=", "Input_el_dem"}), std::nullopt, 2},  // a value line, whatever it spells
      {with({"notes of the planner"}), std::nullopt, 1},
      {with({""}), std::nullopt, 1},
      {with({"xxx"}), std::nullopt, 1},
      {head, std::nullopt, 1},
  };
  for (const Case& c : cases) {
    InputDataSet ds;
    ds.input_RES1_capacity = 42;
    ds.NameRES2 = "Photo Voltaic";
    const ReadOutcome outcome = Read(ds, c.lines);
    EXPECT_EQ(outcome.CutShortAt, c.cutAt) << c.lines.back();
    EXPECT_EQ(outcome.KeysFound, c.keys) << c.lines.back();
    EXPECT_EQ(ds.input_RES1_capacity, 42) << c.lines.back();
    EXPECT_EQ(ds.NameRES1, "Wind") << c.lines.back();
  }
}

// Keys and older labels are counted in any scope; a file with none holds no data set.
TEST(DataSetReader, CountsTheKeysOrLabelsTheFileHolds) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{}, 0},
      {{"Zorvanelle version", "698"}, 0},
      {{"Zorvanelle version", "698", "EnergyUnit", "TWh/year", "nothing="}, 0},
      {{"Zorvanelle version", "698", "EnergyUnit=", "TWh/year", "Input_el_demand_Twh=", "20"}, 2},
      {{"Electricity=", "35.2", "Wind onshore=", "1000", "Electricity=", "1"}, 2},
      {{"/ Unit: MW", "0.5", "0.25"}, 0},
  };
  for (const auto& [lines, keys] : cases)
    for (const KeyScope scope : {KeyScope::AllKeys, KeyScope::CostDataKeys}) {
      InputDataSet ds;
      EXPECT_EQ(Read(ds, lines, kPoint, scope).KeysFound, keys) << lines.size();
    }
}

TEST(DataSetReader, LinesAfterLine2100AreIgnored) {
  std::vector<std::string> lines = StartupLinesWith("NameRES1=", "Wind");
  lines.resize(2500, "xxx");
  lines[2199] = "NameRES1=";
  lines[2200] = "late";
  lines[2300] = "input_RES1_capacity=";
  lines[2301] = "not a number";
  InputDataSet ds;
  ASSERT_NO_THROW(Read(ds, lines));
  EXPECT_EQ(ds.NameRES1, "Wind");
}

TEST(DataSetReader, LifetimesRoundHalfToEvenWithinThirtyTwoBits) {
  struct Case {
    const char* text;
    int value;
    bool fits;
  };
  const Case cases[] = {{"2.5", 2, true},
                        {"3.5", 4, true},
                        {"25", 25, true},
                        {"-7,5", -8, true},
                        {"1e10", 0, false},
                        {"2147483647.5", 0, false},
                        {"2147483647", 2147483647, true},
                        {"-2147483648", -2147483647 - 1, true}};
  for (const Case& c : cases) {
    InputDataSet ds;
    std::vector<std::string> lines = {"Zorvanelle version", "698", "input_Period_Various1=", c.text};
    if (c.fits) {
      Read(ds, lines);
      EXPECT_EQ(ds.input_Period_Various1, c.value) << c.text;
    } else {
      EXPECT_THROW(Read(ds, lines), RangeCheckError) << c.text;
    }
  }
}

TEST(DataSetReader, DecimalCommaOrPointInAnyLocale) {
  for (const NumberFormat* fmt : {&kPoint, &kComma}) {
    for (const char* text : {"0,25", "0.25"}) {
      InputDataSet ds;
      Read(ds, {"Zorvanelle version", "698", "input_eff_pp_el=", text}, *fmt);
      EXPECT_EQ(ds.input_eff_pp_el, 0.25) << text;
    }
    InputDataSet ds;
    EXPECT_THROW(Read(ds, {"Zorvanelle version", "698", "input_eff_pp_el=", "1,000.5"}, *fmt),
                 ConversionError);
  }
}

TEST(DataSetReader, ANewCapacityUnitBringsItsFamily) {
  auto m = MakeDefaultModel();
  InputDataSet& ds = m->input;
  ds.input_depend_fac = 5;
  const ReadOutcome outcome =
      Read(ds, {"Zorvanelle version", "698", "EnergyUnit=", "PWh/year", "CapacityUnit=", "GW"});
  EXPECT_EQ(outcome.CapacityUnitItem, 2);
  EXPECT_EQ(ds.CapacityUnit, "GW");
  EXPECT_EQ(ds.EnergyUnit, "PWh/year");
  EXPECT_EQ(ds.EmissionUnit, "Gt");
  EXPECT_EQ(ds.StorageUnit, "TWh");
  EXPECT_EQ(ds.VehicleUnit, "Mio-Units");
  EXPECT_EQ(ds.input_depend_fac, 5);  // the file's value is in the file's unit

  // The same unit as shown keeps the file's other units; an unknown unit is stored as it stands.
  InputDataSet same;
  Read(same, {"Zorvanelle version", "698", "EnergyUnit=", "GWh/year", "CapacityUnit=", "MW"});
  EXPECT_EQ(same.EnergyUnit, "GWh/year");
  EXPECT_EQ(same.StorageUnit, "GWh");
  InputDataSet odd = m->input;
  const ReadOutcome oddOutcome =
      Read(odd, {"Zorvanelle version", "698", "CapacityUnit=", "mW"}, kPoint, KeyScope::AllKeys, 2);
  EXPECT_EQ(odd.CapacityUnit, "mW");
  EXPECT_EQ(odd.StorageUnit, "TWh");
  EXPECT_EQ(oddOutcome.CapacityUnitItem, 2);
}

// The units a file gives do not depend on the data set shown before it: the energy unit is the file's own
// text (a file from elsewhere may hold one outside the family), the units without key are the family's.
TEST(DataSetReader, AFileGivesTheSameUnitsAfterAnyOtherDataSet) {
  const std::vector<std::string> lines = {
      "Zorvanelle version", "698", "EnergyUnit=", "GWh/year (net)", "CapacityUnit=", "kW"};
  for (int shownBefore : {-1, 0, 1, 2}) {
    auto m = MakeDefaultModel();
    InputDataSet& ds = m->input;
    if (shownBefore >= 0) SetCapacityUnitFamily(ds, shownBefore);
    const ReadOutcome outcome = Read(ds, lines, kPoint, KeyScope::AllKeys, shownBefore);
    EXPECT_EQ(outcome.CapacityUnitItem, 0) << shownBefore;
    EXPECT_EQ(ds.EnergyUnit, "GWh/year (net)") << shownBefore;
    EXPECT_EQ(ds.EmissionUnit, "kt") << shownBefore;
    EXPECT_EQ(ds.StorageUnit, "MWh") << shownBefore;
    EXPECT_EQ(ds.VehicleUnit, "Units") << shownBefore;
  }
}

TEST(DataSetReader, AnOlderFileGivesTheSecondHeatPumpLoadTheFirstOnesValue) {
  // A file written before the second key existed has fill lines there; the key may stand elsewhere.
  std::vector<std::string> lines = StartupLinesWith("input_hp_maxload=", "0.6");
  lines[1962] = "xxx";
  lines[1963] = "xxx";
  lines[2046] = "input_hp_maxload2=";
  lines[2047] = "0.9";
  InputDataSet ds;
  Read(ds, lines);
  EXPECT_EQ(ds.input_hp_maxload2, 0.6);

  std::vector<std::string> current = StartupLinesWith("input_hp_maxload=", "0.6");
  InputDataSet ds2;
  Read(ds2, current);
  EXPECT_EQ(ds2.input_hp_maxload2, 0.5);
}

TEST(DataSetReader, AFileWithoutTheSolarStorageSwitchKeepsIt) {
  InputDataSet ds;
  Read(ds, {"Zorvanelle version", "698", "ExcessHeatToSolarStorage=", "True"});
  EXPECT_TRUE(ds.ExcessHeatToSolarStorage);
  Read(ds, {"Zorvanelle version", "698", "NameRES1=", "Wind"});
  EXPECT_TRUE(ds.ExcessHeatToSolarStorage);
  Read(ds, {"Zorvanelle version", "698", "ExcessHeatToSolarStorage=", "true"});
  EXPECT_FALSE(ds.ExcessHeatToSolarStorage);
}

TEST(DataSetReader, CostScopeMergesOnlyTheCostKeys) {
  InputDataSet source;
  test::FillEveryKey(source);
  const std::vector<std::string> full = WrittenLines(source, kPoint);
  auto m = MakeDefaultModel();
  InputDataSet merged = m->input;
  Read(merged, full, kPoint, KeyScope::CostDataKeys);
  InputDataSet sourceWritten = source;
  WriteInputDataLines(sourceWritten, kPoint);
  InputDataSet before = m->input;
  for (const DataSetKey& k : DataSetKeys()) {
    if (k.Member.Kind != ValueKind::Double) continue;
    const double expected = IsCostDataLine(k.Line) ? test::RoundTo15Digits(k.Member.DoubleIn(sourceWritten))
                                                   : k.Member.DoubleIn(before);
    EXPECT_EQ(k.Member.DoubleIn(merged), expected) << k.Key;
  }
  EXPECT_EQ(merged.CapacityUnit, "MW");
  EXPECT_EQ(merged.NameRES1, "Wind");
  EXPECT_EQ(merged.Various1Text, source.Various1Text);
}

// A price level chosen for the previous data set would name the wrong prices: every read leaves the file's
// prices as the working set, the Basic set.
TEST(DataSetReader, EveryReadSetsThePriceLevelBackToBasic) {
  const std::vector<std::string> current = {"Zorvanelle version", "698", "NameRES1=", "Wind"};
  const std::vector<std::string> older = {"Electricity=", "35.2"};
  for (KeyScope scope : {KeyScope::AllKeys, KeyScope::CostDataKeys})
    for (const auto* lines : {&current, &older}) {
      InputDataSet ds;
      ds.FuelPriceLevel = "Alternative 1";
      Read(ds, *lines, kPoint, scope);
      EXPECT_EQ(ds.FuelPriceLevel, "Basic") << lines->front();
    }
}

}  // namespace
}  // namespace zv
