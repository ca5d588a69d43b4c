// Reading a data-set file into the data set.
#include "dataset/DataSetReader.h"

#include <algorithm>
#include <utility>

#include "dataset/DataSetKeys.h"
#include "dataset/Errors.h"
#include "dataset/FuelPriceSets.h"
#include "dataset/OlderFormat.h"
#include "dataset/TextFile.h"
#include "dataset/UnitFamily.h"

namespace zv {

namespace {

// UTF-16 code units as 8-bit characters; anything beyond one byte cannot be held and becomes "?".
std::string NarrowUtf16(std::string_view bytes, bool bigEndian) {
  std::string text;
  text.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const unsigned unit = bigEndian ? (first << 8U) | second : (second << 8U) | first;
    if (unit >= 0xDC00 && unit <= 0xDFFF) continue;  // the second half of a pair: "?" stands for both
    text += unit <= 0xFF ? static_cast<char>(unit) : '?';
  }
  return text;
}

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

const std::string kCapacityUnitKey = "CapacityUnit=";
const std::string kMonetaryUnitKey = "MonetaryUnit=";
const std::string kExcessHeatKey = "ExcessHeatToSolarStorage=";

}  // namespace

std::vector<std::string> DecodeDataSetFileLines(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return SplitLines(bytes.substr(kUtf8Bom.size()));
  if (bytes.starts_with(kUtf16LeBom)) return SplitLines(NarrowUtf16(bytes.substr(2), false));
  if (bytes.starts_with(kUtf16BeBom)) return SplitLines(NarrowUtf16(bytes.substr(2), true));
  return SplitLines(bytes);
}

DataSetFileText DataSetFileTextOf(std::vector<std::string> lines) {
  DataSetFileText file{std::move(lines), InputLines()};
  file.Image = InputLines(file.Lines);
  return file;
}

DataSetFileText ReadInputFileLines(const std::filesystem::path& file) {
  return DataSetFileTextOf(DecodeDataSetFileLines(ReadFileBytes(file, kDataSetFileLimit)));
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
  try {
    outcome.Version = image[1] == kFileHeader ? ParseDecimal(image[2], fmt) : kVersionWithoutHeader;
  } catch (const ZorvaError&) {
    RethrowWithPlace(": " + std::string(kFileHeader));
  }
  ds.InputFileVersion = outcome.Version;

  if (outcome.Version < kFirstKeyValueVersion) {
    outcome.OlderFormat = true;
    outcome.KeysFound = ReadOlderFormatLines(ds, file.Lines, fmt, options.Scope);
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
  for (int line = 1; line <= kInputLineCount; ++line) {
    const ReaderKey* key = FindReaderKeyAt(image[line], line);
    if (key == nullptr) {
      if (line == lastLine && StartsAReaderKey(image[line])) {
        outcome.CutShortAt = image[line];
        return outcome;
      }
      continue;
    }
    ++outcome.KeysFound;
    if (line == lastLine) {
      outcome.CutShortAt = image[line];
      return outcome;
    }
    if (!allKeys && !IsCostDataLine(key->Line)) continue;
    const std::string& value = image[line + 1];
    try {
      StoreValueLine(ds, key->Member, value, fmt);
    } catch (const ZorvaError&) {
      RethrowWithPlace(": " + std::string(key->Key));
    }
    if (key->Key == kCapacityUnitKey) {
      // A new capacity unit brings its whole family, the energy unit read before it included. The stored
      // value of input_depend_fac is not rescaled: the file's value is already in the file's unit.
      const int item = CapacityUnitItem(value);
      if (item >= 0 && item != outcome.CapacityUnitItem) {
        SetCapacityUnitFamily(ds, item);
        outcome.CapacityUnitItem = item;
      }
    } else if (key->Key == kMonetaryUnitKey) {
      outcome.MonetaryUnit = value;
    }
    ++line;  // the value line is a value, whatever its text spells
  }

  ds.FuelPriceBasic = ds.input_fuel_price;
  if (allKeys && image[kHpMaxload2ValueLine] == kFillLine) ds.input_hp_maxload2 = ds.input_hp_maxload;
  SetStorageUnitFromCapacityUnit(ds);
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
