// The numeric field validator and the look-ups over the limit table.
#include "pages/Validation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "binding/FormTexts.h"
#include "dataset/Errors.h"
#include "engine/core/MainWindowTexts.h"

namespace zv {

namespace {

constexpr std::array<std::string_view, kChangeHandlerCount> kChangeHandlerNames = {
    "FUELChange",
    "DemandChange",
    "IndividualChange",
    "CoolingChange",
    "Transport_TWh_V2GChange",
    "Transport_BiomassChange",
    "RESChange",
    "eff_hp3_copChange",
    "BiomassChange",
    "WasteChange",
    "CCSChange",
    "STORAGEChange",
    "RegulationChange",
    "DesalinationChange",
    "SetupChange",
    "UNITChange",
};

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of a cleaned text that holds at least one digit. Only digits, one separator and a leading
// minus remain, so a text the conversion refuses has more digits than a double can hold: beyond the
// range when a non-zero digit stands before the separator (far above any limit), else a magnitude
// below the smallest double (0).
double CleanedValue(const std::string& cleaned, const NumberFormat& fmt) {
  double value = 0;
  if (TryStrToFloat(cleaned, fmt, value)) return value;
  const bool negative = !cleaned.empty() && cleaned.front() == '-';
  bool large = false;
  for (char c : cleaned) {
    if (c == fmt.DecimalSeparator) break;
    if (c >= '1' && c <= '9') large = true;
  }
  if (!large) return negative ? -0.0 : 0.0;
  return negative ? std::numeric_limits<double>::lowest() : std::numeric_limits<double>::max();
}

}  // namespace

std::string_view ChangeHandlerName(ChangeHandler handler) {
  return kChangeHandlerNames[static_cast<size_t>(handler)];
}

std::span<const FieldLimit> FieldLimitsOf(ChangeHandler handler) {
  const std::span<const FieldLimit> all = FieldLimits();
  const auto first =
      std::find_if(all.begin(), all.end(), [&](const FieldLimit& l) { return l.Handler == handler; });
  const auto last = std::find_if(first, all.end(), [&](const FieldLimit& l) { return l.Handler != handler; });
  return {first, last};
}

double ComputedMinimumOf(const ComputedLimit& limit, std::string_view sourceText, const NumberFormat& fmt) {
  if (sourceText.empty()) return 0;
  double value = 0;
  // The source was validated just before; a text that is still no number leaves the minimum at 0.
  if (!TryStrToFloat(sourceText, fmt, value)) return 0;
  if (limit.Minimum == ComputedMinimum::PerHourShare) value = value / 8784 * 1000;
  // The sources are limited to a few thousand hours or a few hundred thousand energy units, far within range.
  return std::nearbyint(value);
}

CleanedNumberText CleanNumberText(std::string_view text, bool allowMinus, char decimalSeparator) {
  CleanedNumberText out;
  out.Text.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' || c == '.') {
      if (out.Separators == 0) out.Text += decimalSeparator;
      ++out.Separators;
    } else if (IsDigit(c)) {
      out.Text += c;
    } else if (c == '-' && i == 0 && allowMinus) {
      out.Text += c;
    }
  }
  return out;
}

void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max) {
  const std::string& text = edit.Text();
  if (text.empty()) return;
  const CleanedNumberText cleaned = CleanNumberText(text, Min < 0, m.fmt.DecimalSeparator);

  // A negative number being typed ("-", then "-0", "-0." on the way to "-0.25") holds no value yet: it
  // stays as typed, unchecked, until a digit gives it one or the field is left.
  if (Min < 0 && IsNegativeEntryBegun(cleaned.Text)) {
    if (cleaned.Text != text) edit.SetText(cleaned.Text);
    return;
  }

  double value = Min;
  if (!cleaned.Text.empty()) {
    const bool hasDigit = std::any_of(cleaned.Text.begin(), cleaned.Text.end(), IsDigit);
    if (!hasDigit) throw ConversionError(cleaned.Text);
    value = CleanedValue(cleaned.Text, m.fmt);
  }

  const bool outOfRange = value < Min || value > Max;
  if (outOfRange) {
    StatusTxt(m.form, "Must be between " + FormNumberText(Min, m.fmt) + " and " + FormNumberText(Max, m.fmt));
    if (value < Min) value = Min;
    if (value > Max) value = Max;
  }

  // A number being typed keeps its digits; a value that had to be clamped shows the clamped value at once,
  // so that the text never carries it into the data set.
  std::string newText = cleaned.Separators == 1 && !outOfRange ? cleaned.Text : FormNumberText(value, m.fmt);
  if (newText != text) edit.SetText(std::move(newText));
}

}  // namespace zv
