// Number and caption texts of the form.
#include "binding/FormTexts.h"

#include <array>
#include <cmath>

#include "dataset/Errors.h"

namespace zv {

namespace {

// The general text of a number in scientific notation ("-1,5E-7", "2.5E20") written out in plain digits.
std::string PlainFromScientific(std::string_view general, char separator) {
  // The sign goes to the output first, so the digit and exponent parsing below sees only the
  // magnitude: "-1,5E-7" continues as "1,5E-7".
  std::string out;
  if (general.front() == '-') {
    out += '-';
    general.remove_prefix(1);
  }
  // FormNumberText calls this only when the general text holds an 'E', so ePos is a real position.
  const size_t ePos = general.find('E');
  std::string digits;
  // Only the mantissa's digits are kept, whatever the separator: "1,5" and "1.5" both give "15".
  for (char c : general.substr(0, ePos))
    if (c >= '0' && c <= '9') digits += c;
  std::string_view exponentText = general.substr(ePos + 1);
  const bool negativeExponent = exponentText.front() == '-';
  if (negativeExponent) exponentText.remove_prefix(1);
  int exponent = 0;
  for (char c : exponentText) exponent = exponent * 10 + (c - '0');
  if (negativeExponent) exponent = -exponent;
  // A negative exponent puts the digits after the separator behind -exponent-1 zeros: "15" with
  // exponent -7 gives "0", the separator, six zeros and "15", that is 0.00000015.
  if (exponent < 0) {
    out += '0';
    out += separator;
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    // The first exponent+1 digits are the integer part: "25" with exponent 20 needs 21 integer
    // digits, so 19 zeros follow; a longer digit string keeps a fractional part after the
    // separator.
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
      out += digits;
      out.append(integerDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, integerDigits);
      out += separator;
      out += digits.substr(integerDigits);
    }
  }
  return out;
}

constexpr std::array<std::string_view, 6> kBalancingPriorities = {"123", "213", "132", "231", "312", "321"};

}  // namespace

std::string FormNumberText(double value, const NumberFormat& format) {
  std::string general = FloatToStr(value, format);
  if (general.find('E') == std::string::npos) return general;
  std::string plain = PlainFromScientific(general, format.DecimalSeparator);
  double check = 0;
  // Near the largest double the 15-digit rounding lies beyond the double range; such a value is a whole
  // number, written exactly instead.
  if (!TryStrToFloat(plain, format, check)) plain = FormatFixed(value, 0, format);
  return plain;
}

std::string DependFactorText(double value, const NumberFormat& format) {
  // The seven decimals are kept only when they read back as exactly the value: 0.5 keeps
  // "0.5000000", while 0.12345678 becomes "0.1234568" and goes to FormNumberText instead.
  std::string fixed = FormatFixed(value, 7, format);
  double shown = 0;
  if (TryReadEnteredNumber(fixed, shown) && shown == value) return fixed;
  return FormNumberText(value, format);
}

bool IsNegativeEntryBegun(std::string_view text) {
  // One optional zero after the minus is dropped, and the rest must be empty or a lone separator:
  // "-0." leaves "." and counts, while "-05" leaves "5" and does not.
  if (!text.starts_with('-')) return false;
  text.remove_prefix(1);
  if (text.starts_with('0')) text.remove_prefix(1);
  return text.empty() || text == "." || text == ",";
}

double FormTextToDouble(std::string_view text) {
  double value = 0;
  if (!TryReadEnteredNumber(text, value)) throw ConversionError(text);
  return value;
}

std::int32_t FormTextToInt32(std::string_view text) {
  const double value = FormTextToDouble(text);
  const double rounded = std::nearbyint(value);
  // The test is negated so that a NaN, for which every comparison is false, is also rejected
  // before RoundToInt32.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
    throw FloatingPointError("Invalid floating point operation");
  return RoundToInt32(value);
}

std::string_view BalancingPriorityText(double priority) {
  for (size_t i = 0; i < kBalancingPriorities.size(); ++i)
    if (priority == static_cast<double>(i + 1)) return kBalancingPriorities[i];
  return {};
}

std::string CurrencyCaption(std::string_view pattern, std::string_view monetaryUnit) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t hit = pattern.find("{}", start);
    if (hit == std::string_view::npos) break;
    out += pattern.substr(start, hit - start);
    out += monetaryUnit;
    // The search resumes after the inserted unit, so a "{}" inside the unit is never replaced:
    // "Cost ({})" with "EUR" gives "Cost (EUR)".
    start = hit + 2;
  }
  out += pattern.substr(start);
  return out;
}

}  // namespace zv
