// Reading a data-set file into the data set.
#include "dataset/DataSetReader.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dataset/CodePage.h"
#include "dataset/DataSetKeys.h"
#include "dataset/Errors.h"
#include "dataset/FuelPriceSets.h"
#include "dataset/OlderFormat.h"
#include "dataset/TextFile.h"
#include "dataset/UnitFamily.h"

namespace zv {

namespace {

// A UTF-16 text (after its byte-order mark) as UTF-8, the line ends as they are.
std::string Utf16AsUtf8(std::string_view bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0)
    throw ZorvaError("File is no valid UTF-16 text (its last byte is half of a character)");
  const auto unitAt = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8U) | second : (second << 8U) | first;
  };
  std::string text;
  text.reserve(bytes.size() / 2);
  int lineNumber = 1;
  char32_t previous = 0;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t c = unitAt(i);
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const char32_t low = high && i + 3 < bytes.size() ? unitAt(i + 2) : 0;
    if (high && low >= 0xDC00 && low <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10U) + (low - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      char unit[8];
      std::snprintf(unit, sizeof unit, "%04X", static_cast<unsigned>(c));
      throw ZorvaError("File is no valid UTF-16 text (line " + std::to_string(lineNumber) + " holds U+" +
                       unit + ", half of a character without its other half)");
    }
    if (c == '\n' && previous != '\r') ++lineNumber;
    if (c == '\r') ++lineNumber;
    AppendUtf8(text, c);
    previous = c;
  }
  return text;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// True for a key the writer writes and the reader leaves on purpose ("EmissionUnit=").
bool IsWrittenKeyNotRead(std::string_view text) {
  return FindReaderKey(text) == nullptr && IsKeyOfTheCurrentFormat(text);
}

// The first line of a file's first 2100 that holds a key of the current format and no label of the
// older format (some labels, such as "EnergyUnit=" and the file names, are keys too).
std::optional<SkippedLine> FirstKeyOfTheCurrentFormat(const std::vector<std::string>& lines) {
  const std::size_t read = std::min(lines.size(), static_cast<std::size_t>(kInputLineCount));
  for (std::size_t i = 0; i < read; ++i)
    if (FindReaderKey(lines[i]) != nullptr && !IsOlderFormatLabelLine(lines[i]))
      return SkippedLine{static_cast<int>(i + 1), lines[i]};
  return std::nullopt;
}

const std::string kCapacityUnitKey = "CapacityUnit=";
const std::string kEnergyUnitKey = "EnergyUnit=";
const std::string kMonetaryUnitKey = "MonetaryUnit=";
const std::string kExcessHeatKey = "ExcessHeatToSolarStorage=";

}  // namespace

// A file with a byte-order mark is text of characters: its texts are held as the program holds a text it
// makes (ModelTextOf), in the code page where it holds them, so that a save writes what the data sets of
// every version read. A file without one is the data sets' 8-bit text, kept byte for byte.
std::vector<std::string> DecodeDataSetFileLines(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return SplitLines(ModelTextOf(bytes.substr(kUtf8Bom.size())));
  if (bytes.starts_with(kUtf16LeBom)) return SplitLines(ModelTextOf(Utf16AsUtf8(bytes.substr(2), false)));
  if (bytes.starts_with(kUtf16BeBom)) return SplitLines(ModelTextOf(Utf16AsUtf8(bytes.substr(2), true)));
  return SplitLines(bytes);
}

DataSetFileText DataSetFileTextOf(std::vector<std::string> lines) {
  DataSetFileText file{std::move(lines), InputLines()};
  file.Image = InputLines(file.Lines);
  return file;
}

DataSetFileText ReadInputFileLines(const std::filesystem::path& file) {
  const std::string bytes = ReadFileBytes(file, kDataSetFileLimit);
  try {
    return DataSetFileTextOf(DecodeDataSetFileLines(bytes));
  } catch (const ZorvaError& error) {
    throw ZorvaError(error.what() + (": " + QuotedName(file.string())));
  }
}

void StoreValueLine(InputDataSet& ds, const DataSetMember& member, const std::string& value,
                    const NumberFormat& fmt) {
  switch (member.Kind) {
    case ValueKind::Double:
      member.DoubleIn(ds) = ParseDecimal(value, fmt);
      break;
    case ValueKind::Integer:
      member.IntegerIn(ds) = RoundToInt32(ParseDecimal(value, fmt));
      break;
    case ValueKind::Text:
      member.TextIn(ds) = value;
      break;
    case ValueKind::Boolean:
      member.BooleanIn(ds) = value == "True";
      break;
  }
}

ReadOutcome ReadInputDataLines(InputDataSet& ds, const DataSetFileText& file, const NumberFormat& fmt,
                               const ReadOptions& options) {
  const InputLines& image = file.Image;
  ReadOutcome outcome;
  outcome.CapacityUnitItem = options.CapacityUnitItem;
  // Every read leaves the file's prices as the working set, which is the Basic set, so the level names
  // it again: a level chosen for the previous data set would otherwise name the wrong prices.
  ds.FuelPriceLevel = kFuelPriceBasic;
  outcome.HasHeader = image[1] == kFileHeader;
  try {
    outcome.Version = outcome.HasHeader ? ParseDecimal(image[2], fmt) : kVersionWithoutHeader;
  } catch (const ZorvaError&) {
    RethrowWithPlace(": " + std::string(kFileHeader));
  }
  ds.InputFileVersion = outcome.Version;
  if (outcome.HasHeader) outcome.VersionLine = image[2];

  // A modification file is written by hand from the keys a planner knows: its keys count with or without
  // the header, and so do the labels of the older format.
  if (outcome.Version < kFirstKeyValueVersion && !options.Modification) {
    outcome.OlderFormat = true;
    const OlderFormatLabelsFound labels = ReadOlderFormatLines(ds, file.Lines, fmt, options.Scope);
    outcome.KeysFound = labels.All;
    if (labels.OwnLabels == 0) outcome.CurrentFormatKey = FirstKeyOfTheCurrentFormat(file.Lines);
    SetStorageUnitFromCapacityUnit(ds);
    return outcome;
  }

  const bool allKeys = options.Scope == KeyScope::AllKeys;
  // The file's last line, when the image holds all of the file: a key there has no value line in the
  // file (it was cut after the key), and the start of a key where a key should stand was cut in its key.
  // A longer file's line 2100 is followed by lines that are not read, so its value is no cut.
  const int lastLine = file.Lines.size() <= static_cast<std::size_t>(kInputLineCount)
                           ? static_cast<int>(file.Lines.size())
                           : 0;
  // The first line where a key should stand: the one after the header, or line 1 of a modification file
  // without it.
  const int firstKeyLine = outcome.HasHeader ? 3 : 1;
  // Set on a line passed over where a key should stand: the line below it is its value.
  bool valueBelow = false;
  // Set when line 2100 is a key whose value, line 2101, is not read.
  bool valueAfterLastLine = false;
  bool energyUnitRead = false;
  // A modification file's "EmissionUnit=": told once the units are known, when they leave another unit.
  std::optional<std::pair<SkippedLine, std::string>> emissionUnit;
  for (int line = 1; line <= kInputLineCount; ++line) {
    const std::string& text = image[line];
    const ReaderKey* key = FindReaderKeyAt(text, line);
    const OlderFormatLabel* label = nullptr;
    if (key == nullptr) {
      if (line == lastLine && StartsAReaderKey(text)) {
        outcome.CutShortAt = text;
        return outcome;
      }
      // A line below one passed over is its value, unless it ends in "=" as a key does: then the line
      // above was a key without its value, or a misspelt key, and this one stands where a key should.
      const bool valueOfTheLineAbove = std::exchange(valueBelow, false) && !text.ends_with('=');
      if (line < firstKeyLine || valueOfTheLineAbove || text.empty() || text == kFillLine) continue;
      const bool writtenNotRead = IsWrittenKeyNotRead(text);
      if (options.Modification && !writtenNotRead) label = FindOlderFormatLabel(text);
      if (label == nullptr) {
        if (writtenNotRead && options.Modification)
          emissionUnit.emplace(SkippedLine{line, text, SkippedLine::Why::NotRead}, image[line + 1]);
        else if (!writtenNotRead)  // a label of the older format too: a whole data set reads keys only
          outcome.SkippedLines.push_back({line, text});
        valueBelow = true;
        continue;
      }
    }
    valueBelow = false;
    ++outcome.KeysFound;
    if (line == lastLine) {
      outcome.CutShortAt = text;
      return outcome;
    }
    // A key on the last line read of a longer file: its value stands on the line after it, which is not
    // read (an empty text in its place would be a false value, or a number that is no number).
    if (line == kInputLineCount) {
      outcome.SkippedLines.push_back({line, text, SkippedLine::Why::ValueAfterLastLine});
      valueAfterLastLine = true;
      break;
    }
    // Labels are read only from a modification file, which is read whole.
    if (!allKeys && (key == nullptr || !IsCostDataLine(key->Line))) {
      valueBelow = true;
      continue;
    }
    const std::string& value = image[line + 1];
    try {
      StoreValueLine(ds, key != nullptr ? key->Member : label->Member, value, fmt);
    } catch (const ZorvaError&) {
      RethrowWithPlace(": " + text);
    }
    if (key != nullptr && key->Key == kCapacityUnitKey) {
      // A known capacity unit brings the units of its family that have no key of their own, whatever the
      // data set shown before held: the same file gives the same units after any other. The energy unit
      // has a key, and the text the file holds there stands. The stored value of input_depend_fac is not
      // rescaled: the file's value is already in the file's unit.
      const int item = CapacityUnitItem(value);
      if (item >= 0) {
        std::string energyUnit = ds.EnergyUnit;
        SetCapacityUnitFamily(ds, item);
        if (energyUnitRead) ds.EnergyUnit = std::move(energyUnit);
        outcome.CapacityUnitItem = item;
      }
    } else if (key != nullptr && key->Key == kEnergyUnitKey) {
      energyUnitRead = true;
    } else if (key != nullptr && key->Key == kMonetaryUnitKey) {
      outcome.MonetaryUnit = value;
    }
    ++line;  // the value line is a value, whatever its text spells
  }

  // A file holds its keys within its first lines; a key added after them is never read.
  for (std::size_t i = kInputLineCount + (valueAfterLastLine ? 1 : 0); i < file.Lines.size(); ++i) {
    const std::string& text = file.Lines[i];
    if (text.empty() || text.back() != '=') continue;
    outcome.SkippedLines.push_back({static_cast<int>(i + 1), text, SkippedLine::Why::AfterLastLine});
    ++i;  // its value
  }

  ds.FuelPriceBasic = ds.input_fuel_price;
  if (allKeys && image[kHpMaxload2ValueLine] == kFillLine) ds.input_hp_maxload2 = ds.input_hp_maxload;
  SetStorageUnitFromCapacityUnit(ds);
  // The emission unit follows the capacity unit: a modification file that asks for another is told so.
  if (emissionUnit && emissionUnit->second != ds.EmissionUnit) {
    auto& skipped = outcome.SkippedLines;
    const auto at = std::find_if(skipped.begin(), skipped.end(), [&](const SkippedLine& other) {
      return other.Line > emissionUnit->first.Line;
    });
    skipped.insert(at, std::move(emissionUnit->first));
  }
  return outcome;
}

void ShowReadOutcome(forms::Form& form, const ReadOutcome& outcome) {
  form.button("FuelPriceChoice").Caption = kFuelPriceBasic;
  if (outcome.OlderFormat) return;  // the older format stores the unit texts only

  auto& capacityUnit = form.radioGroup("rgCapacityUnit");
  if (outcome.CapacityUnitItem >= 0 && outcome.CapacityUnitItem != capacityUnit.ItemIndex()) {
    auto handler = std::exchange(capacityUnit.OnClick, nullptr);
    capacityUnit.SetItemIndex(outcome.CapacityUnitItem);
    capacityUnit.OnClick = std::move(handler);
  }

  if (outcome.MonetaryUnit) {
    auto& currency = form.comboBox("cbCurrency");
    auto item = std::find(currency.Items.begin(), currency.Items.end(), *outcome.MonetaryUnit);
    if (item != currency.Items.end()) {
      currency.ItemIndex = static_cast<int>(item - currency.Items.begin());
      currency.Text = *item;
    }
  }
}

}  // namespace zv
