// The numeric field validator and the look-ups over the limit table.
#include "pages/Validation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "binding/FormTexts.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/PageLayout.h"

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

namespace {

// The extensions of a typed number without separator, I followed by k more digits and any decimals, lie
// in [I * 10^k, (I + 1) * 10^k); with I = 0 (or no digit yet) they are every number from 0 up. Whether
// one of them, with the text's sign, lies within Min..Max.
bool WholeExtensionReaches(double integer, bool negative, double Min, double Max) {
  if (integer == 0) return negative ? Min <= 0 : Max >= 0;
  for (double scale = 1; std::isfinite(integer * scale); scale *= 10) {
    const double low = integer * scale;
    const double high = (integer + 1) * scale;
    if (negative) {
      if (-low < Min) return false;  // every longer text lies further below
      if (-high < Max) return true;  // (-high, -low] meets [Min, Max]
    } else {
      if (low > Max) return false;
      if (high > Min) return true;  // [low, high) meets [Min, Max]
    }
  }
  return false;
}

}  // namespace

bool CanStillReach(std::string_view cleaned, double Min, double Max, char decimalSeparator) {
  if (Min > Max) return false;
  const bool negative = cleaned.starts_with('-');
  if (negative) cleaned.remove_prefix(1);
  const size_t separator = cleaned.find(decimalSeparator);
  const std::string_view integerDigits = cleaned.substr(0, separator);
  double integer = 0;
  for (char c : integerDigits) integer = integer * 10 + (c - '0');
  if (separator == std::string_view::npos) return WholeExtensionReaches(integer, negative, Min, Max);
  // With its separator typed, the text's value v only gains decimals: [v, v + 10^-decimals).
  double value = integer;
  double step = 1;
  for (char c : cleaned.substr(separator + 1)) {
    step /= 10;
    value += (c - '0') * step;
  }
  // The limits are decimal numbers held as doubles: a text whose decimals end at a limit ("0.009" below
  // 0.01) must not reach it by the rounding of value + step.
  const double slack = 1e-12;
  if (negative)
    return -value >= Min - std::fabs(Min) * slack && -(value + step) < Max - std::fabs(Max) * slack;
  return value <= Max + std::fabs(Max) * slack && value + step > Min + std::fabs(Min) * slack;
}

std::string RangeMessage(const forms::Form& form, std::string_view field, double Min, double Max,
                         const NumberFormat& fmt) {
  return "Must be between " + FormNumberText(Min, fmt) + " and " + FormNumberText(Max, fmt) + " (" +
         FieldCaption(form, field) + ")";
}

void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max, NumberEntry entry) {
  const std::string text = edit.Text();
  if (text.empty()) return;
  const char separator = m.fmt.DecimalSeparator;
  const CleanedNumberText cleaned = CleanNumberText(text, Min < 0, separator);
  const bool hasDigit = std::any_of(cleaned.Text.begin(), cleaned.Text.end(), IsDigit);
  const auto holdNoValue = [&edit](const std::string& shown) {
    if (shown != edit.Text()) edit.SetText(shown);
    edit.HoldsNoValue = true;
  };

  // A number begun without a value yet ("-", ".", "-.", "-0", "-0." on the way to "-0.25" or ".5") stays
  // as typed until a digit gives it one or the field is left.
  if ((!cleaned.Text.empty() && !hasDigit) || (Min < 0 && IsNegativeEntryBegun(cleaned.Text))) {
    if (entry == NumberEntry::Typing && !CanStillReach(cleaned.Text, Min, Max, separator))
      StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    holdNoValue(cleaned.Text);
    return;
  }

  // Keys that are no part of a number go ("a", a minus the field does not take): nothing is left to hold
  // a value, and nothing takes its place while the field is typed.
  if (cleaned.Text.empty() && entry == NumberEntry::Typing) {
    edit.SetText(std::string());
    return;
  }
  const double value = cleaned.Text.empty() ? Min : CleanedValue(cleaned.Text, m.fmt);
  const bool outOfRange = value < Min || value > Max;
  if (outOfRange && entry == NumberEntry::Typing) {
    // A number still being typed: "0." on the way to 0.85 is below 0.01 but no value yet. The range is
    // told once no more keys can bring it within the limits; leaving the field clamps it.
    if (!CanStillReach(cleaned.Text, Min, Max, separator))
      StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    holdNoValue(cleaned.Text);
    return;
  }
  double kept = value;
  if (outOfRange) {
    StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    if (kept < Min) kept = Min;
    if (kept > Max) kept = Max;
  }

  // A number being typed keeps its digits; a value that had to be clamped shows the clamped value.
  std::string newText = cleaned.Separators == 1 && !outOfRange ? cleaned.Text : FormNumberText(kept, m.fmt);
  if (newText != text) edit.SetText(std::move(newText));
  edit.HoldsNoValue = false;  // a value now, also where the text stayed as it was
}

}  // namespace zv
