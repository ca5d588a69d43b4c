// Writing the data set as lines of a data-set file.
#include "dataset/DataSetWriter.h"

#include <array>
#include <cmath>
#include <utility>

#include "dataset/Errors.h"
#include "dataset/FormEncodings.h"
#include "dataset/FuelPriceSets.h"

namespace zv {

std::string ValueLineOf(const InputDataSet& ds, const DataSetKey& key, const NumberFormat& fmt) {
  const DataSetMember& m = key.Member;
  switch (m.Kind) {
    case ValueKind::Double: {
      const double value = m.DoubleIn(ds);
      if (!std::isfinite(value)) {
        throw FloatingPointError("Invalid floating point operation: " + std::string(key.Key) +
                                 " holds no number and cannot be saved");
      }
      return FloatToStr(value, fmt);
    }
    case ValueKind::Integer:
      return IntToStr(m.IntegerIn(ds));
    case ValueKind::Text: {
      const std::string& text = m.TextIn(ds);
      // A line break would shift every later line of the fixed layout and could make a text read as a key.
      if (text.find_first_of("\r\n") != std::string::npos) return EncodeNotes(text);
      return text;
    }
    case ValueKind::Boolean:
      return m.BooleanIn(ds) ? "True" : "False";
  }
  // Reached only when Kind holds none of the four kinds handled above; such a member is written as
  // an empty value line.
  return {};
}

InputLines WriteInputDataLines(InputDataSet& ds, const NumberFormat& fmt) {
  // Runs before the loop, so each fuel-price value line that ValueLineOf reads from the data set
  // already sees the Basic set, whatever level was active.
  ReturnToBasicFuelPrices(ds);
  InputLines image;
  image[1] = kFileHeader;
  image[2] = kFileVersion;
  for (const DataSetKey& key : DataSetKeys()) {
    image[key.Line] = key.Key;
    image[key.Line + 1] = ValueLineOf(ds, key, fmt);
  }
  // Every line from kFirstFillLine through kInputLineCount, both ends included, gets the fill
  // line, overwriting anything the keys wrote there.
  for (int line = kFirstFillLine; line <= kInputLineCount; ++line) image[line] = kFillLine;
  return image;
}

std::vector<std::string> DataSetFileLines(const InputLines& image, bool costData) {
  if (!costData) return image.Lines();
  std::vector<std::string> lines;
  lines.reserve(kCostDataLineCount);
  lines.push_back(image[1]);
  lines.push_back(image[2]);
  // Runs are copied in array order, each from First to Last inclusive, so the cost data file keeps
  // the whole file's relative line order.
  for (const CostDataRun& run : kCostDataRuns)
    for (int line = run.First; line <= run.Last; ++line) lines.push_back(image[line]);
  lines.insert(lines.end(), kCostDataFillLines, std::string(kFillLine));
  return lines;
}

namespace {

// Sets an edit's text without running its change handler.
void SetTextQuietly(forms::Edit& edit, std::string text) {
  // std::exchange leaves OnChange empty while SetText runs and hands back the old handler, which
  // is put back afterwards.
  auto handler = std::exchange(edit.OnChange, nullptr);
  edit.SetText(std::move(text));
  edit.OnChange = std::move(handler);
}

struct PriceEdit {
  std::string_view Name;
  int Element;
};

// Element 7 of the price set is shown nowhere, element 9 (waste) as a magnitude in Price_Waste.
constexpr std::array<PriceEdit, 10> kPriceEdits = {{
    {"Price_Coal", 1},
    {"Price_FuelOil", 2},
    {"Price_GasDiesel", 5},
    {"Price_Petrol", 6},
    {"Price_Ngas", 3},
    {"Price_Biomass", 4},
    {"Price_LPG", 8},
    {"Price_DryBiomass", 10},
    {"Price_WetBiomass", 11},
    {"Price_Nuclear", 12},
}};

}  // namespace

void ShowWrittenFuelPrices(forms::Form& form, const InputDataSet& ds, const NumberFormat& fmt) {
  form.button("FuelPriceChoice").Caption = kFuelPriceBasic;
  for (const PriceEdit& price : kPriceEdits)
    SetTextQuietly(form.edit(price.Name), FloatToStr(ds.FuelPriceBasic[price.Element], fmt));
  form.button("PlusMinus").Caption = WastePriceSign(ds);
  SetTextQuietly(form.edit("Price_Waste"), FloatToStr(ds.WastePriceMagnitude, fmt));
}

}  // namespace zv
