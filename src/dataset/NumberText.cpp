// Locale-independent number conversions with an injectable decimal separator.
#include "dataset/NumberText.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "dataset/Errors.h"

namespace zv {

NumberFormat NumberFormatOfUserLocale() {
  NumberFormat format;
  locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return format;
  // Read while the user's locale is this thread's own: the C runtime linked into a program answers
  // nl_langinfo_l with the C locale's separator, nl_langinfo under uselocale with the user's.
  const locale_t previous = uselocale(user);
  const char* radix = nl_langinfo(RADIXCHAR);
  if (radix != nullptr && (radix[0] == ',' || radix[0] == '.') && radix[1] == '\0')
    format.DecimalSeparator = radix[0];
  uselocale(previous);
  freelocale(user);
  return format;
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// A number's text on the stack: the distribution files and data sets hold hundreds of thousands of
// numbers, each far shorter than this. Longer texts say so (Full()) and go the way of a std::string.
class ShortText {
 public:
  static constexpr std::size_t kCapacity = 64;
  void clear() { size_ = 0; }
  ShortText& operator+=(char c) {
    if (size_ < kCapacity) chars_[size_] = c;
    ++size_;
    return *this;
  }
  bool Full() const { return size_ > kCapacity; }
  const char* data() const { return chars_.data(); }
  std::size_t size() const { return size_; }

 private:
  std::array<char, kCapacity> chars_{};
  std::size_t size_ = 0;
};

// Checks the shape of a number text (without the surrounding blanks) and writes its C form, with "."
// as the separator, into `out`. Returns false when the text is no number.
template <class Text>
bool NormaliseNumberText(std::string_view text, char separator, Text& out) {
  out.clear();
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out += '-';
    ++i;
  }
  int digits = 0;
  bool separatorSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      out += c;
      ++digits;
    } else if (c == separator && !separatorSeen) {
      separatorSeen = true;
      out += '.';
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out += text[i++];
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) out += text[i];
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// The first `count` significant digits of a finite magnitude, correctly rounded from its exact binary
// value, and the power of ten of the first: 0.125 with 3 digits gives "125" and -1.
struct DecimalDigits {
  std::string Digits;
  int Exponent = 0;
};
DecimalDigits SignificantDigits(double magnitude, int count) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                              std::chars_format::scientific, count - 1);
  const std::string_view text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  const size_t ePos = text.find('e');
  DecimalDigits out;
  for (char c : text.substr(0, ePos))
    if (IsDigit(c)) out.Digits += c;
  std::string_view exponentText = text.substr(ePos + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), out.Exponent);
  return out;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

namespace {

// The C form of a number text read with from_chars: the whole text must be taken, and the number finite.
template <class Text>
bool ConvertNormalised(const Text& normalised, double& value) {
  double parsed = 0;
  const char* first = normalised.data();
  const char* last = first + normalised.size();
  auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec != std::errc() || ptr != last) return false;
  if (!std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace

bool TryStrToFloat(std::string_view text, const NumberFormat& format, double& value) {
  const std::string_view trimmed = TrimBlanks(text);
  ShortText normalised;
  if (!NormaliseNumberText(trimmed, format.DecimalSeparator, normalised)) return false;
  if (!normalised.Full()) return ConvertNormalised(normalised, value);
  std::string longer;
  NormaliseNumberText(trimmed, format.DecimalSeparator, longer);
  return ConvertNormalised(longer, value);
}

double StrToFloat(std::string_view text, const NumberFormat& format) {
  double value = 0;
  if (!TryStrToFloat(text, format, value)) throw ConversionError(text);
  return value;
}

namespace {

bool IsBlank(char c) {
  // The no-break space of the data sets' code page (0xA0) groups digits as a blank does.
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\xA0';
}

bool IsSign(char c) {
  return c == '+' || c == '-';
}

bool IsSeparator(char c) {
  return c == '.' || c == ',';
}

EnteredNumber Refused(EntryFault fault, std::string_view text, std::size_t at) {
  EnteredNumber out;
  out.Kind = EntryKind::NotANumber;
  out.Fault = fault;
  out.Character = text[at];
  out.At = at;
  return out;
}

// Why a character stops a text at the place where it stands.
EntryFault FaultOf(char c, bool inExponent) {
  if (IsBlank(c)) return EntryFault::Blank;
  if (IsSign(c)) return EntryFault::MisplacedSign;
  if (IsSeparator(c)) return inExponent ? EntryFault::SeparatorInExponent : EntryFault::SecondSeparator;
  return EntryFault::OtherCharacter;
}

// The value of a text the rule took whole: the C form of it (the separator as ".") read by from_chars. A
// magnitude beyond the largest double is none; one below the smallest is 0.
template <class Text>
EnteredNumber ValueOfEntered(std::string_view text, bool hasExponent, Text& normalised) {
  normalised.clear();
  for (char c : text) normalised += c == ',' ? '.' : c == 'E' ? 'e' : c;
  EnteredNumber out;
  out.HasExponent = hasExponent;
  double parsed = 0;
  const char* first = normalised.data();
  const char* last = first + normalised.size();
  if (*first == '+') ++first;  // from_chars takes no plus
  const auto [ptr, ec] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Out of range either way: a mantissa of zeros or a large negative exponent lies below the smallest
    // double, anything else beyond the largest.
    bool nonZero = false;
    long long exponent = 0;
    bool negativeExponent = false;
    bool inExponent = false;
    int integerDigits = 0;
    bool separatorSeen = false;
    int leadingFractionZeros = 0;
    bool significantSeen = false;
    for (const char* p = first; p != last; ++p) {
      const char c = *p;
      if (c == 'e') {
        inExponent = true;
      } else if (inExponent) {
        if (c == '-') negativeExponent = true;
        if (IsDigit(c) && exponent < 100000) exponent = exponent * 10 + (c - '0');
      } else if (c == '.') {
        separatorSeen = true;
      } else if (IsDigit(c)) {
        if (c != '0') nonZero = true;
        if (!separatorSeen && (significantSeen || c != '0')) ++integerDigits;
        if (separatorSeen && !significantSeen && c == '0') ++leadingFractionZeros;
        if (c != '0') significantSeen = true;
      }
    }
    const long long magnitude = (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) +
                                (negativeExponent ? -exponent : exponent);
    if (!nonZero || magnitude < 0) {
      out.Kind = EntryKind::Number;
      out.Value = text.front() == '-' ? -0.0 : 0.0;
      return out;
    }
    out.Kind = EntryKind::NotANumber;
    out.Fault = EntryFault::BeyondRange;
    return out;
  }
  if (ec != std::errc() || ptr != last || !std::isfinite(parsed)) {
    out.Kind = EntryKind::NotANumber;
    out.Fault = EntryFault::BeyondRange;
    return out;
  }
  out.Kind = EntryKind::Number;
  out.Value = parsed;
  return out;
}

}  // namespace

std::string_view WithoutPastedLineEnds(std::string_view text) {
  const auto isLineEnd = [](char c) { return c == '\r' || c == '\n' || c == '\t'; };
  while (!text.empty() && isLineEnd(text.front())) text.remove_prefix(1);
  while (!text.empty() && isLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

EnteredNumber ReadEnteredNumber(std::string_view text) {
  text = WithoutPastedLineEnds(text);
  size_t i = 0;
  if (i < text.size() && IsSign(text[i])) ++i;
  int digits = 0;
  bool separatorSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
    } else if (IsSeparator(c) && !separatorSeen) {
      separatorSeen = true;
    } else {
      break;
    }
  }
  bool hasExponent = false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    if (digits == 0) return Refused(EntryFault::ExponentWithoutDigits, text, i);
    hasExponent = true;
    ++i;
    if (i < text.size() && IsSign(text[i])) ++i;
    int exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++exponentDigits;
    if (i < text.size()) return Refused(FaultOf(text[i], true), text, i);
    if (exponentDigits == 0) return EnteredNumber{};  // "1e", "2.5E-": the exponent's digits are to come
  } else if (i < text.size()) {
    return Refused(FaultOf(text[i], false), text, i);
  }
  if (digits == 0) return EnteredNumber{};  // "", "-", ".", "-,"
  if (text.size() <= ShortText::kCapacity) {
    ShortText normalised;
    return ValueOfEntered(text, hasExponent, normalised);
  }
  std::string normalised;
  return ValueOfEntered(text, hasExponent, normalised);
}

bool TryReadEnteredNumber(std::string_view text, double& value) {
  const EnteredNumber read = ReadEnteredNumber(text);
  if (read.Kind != EntryKind::Number) return false;
  value = read.Value;
  return true;
}

namespace {

// [-]digits with at most one "." or "," and at least one digit, as a file's values usually are: the
// general rule would hand from_chars this very text with its separator as ".", so it is handed over
// directly. False for any other form, and for a text from_chars does not take whole or that is not
// finite, which the general rule then reads or refuses.
bool ReadUsualDecimal(std::string_view text, double& value) {
  if (text.empty() || text.size() > ShortText::kCapacity) return false;
  std::array<char, ShortText::kCapacity> copy;
  std::size_t i = 0;
  if (text[0] == '-') copy[i++] = '-';
  bool separatorSeen = false;
  bool digitSeen = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      digitSeen = true;
      copy[i] = c;
    } else if ((c == '.' || c == ',') && !separatorSeen) {
      separatorSeen = true;
      copy[i] = '.';
    } else {
      return false;
    }
  }
  if (!digitSeen) return false;
  return ConvertNormalised(std::string_view(copy.data(), text.size()), value);
}

}  // namespace

double ParseDecimal(std::string_view text, const NumberFormat& format) {
  double value = 0;
  if (ReadUsualDecimal(text, value)) return value;
  return ParseDecimalByGeneralRule(text, format);
}

double ParseDecimalByGeneralRule(std::string_view text, const NumberFormat& format) {
  // The first "." and the first "," both stand for the separator.
  const auto withSeparator = [&](char* copy) {
    const size_t point = text.find('.');
    if (point != std::string_view::npos) copy[point] = format.DecimalSeparator;
    const size_t comma = text.find(',');
    if (comma != std::string_view::npos) copy[comma] = format.DecimalSeparator;
  };
  double value = 0;
  bool read = false;
  if (text.size() <= ShortText::kCapacity) {
    std::array<char, ShortText::kCapacity> copy;
    std::copy(text.begin(), text.end(), copy.begin());
    withSeparator(copy.data());
    read = TryStrToFloat(std::string_view(copy.data(), text.size()), format, value);
  } else {
    std::string copy(text);
    withSeparator(copy.data());
    read = TryStrToFloat(copy, format, value);
  }
  if (!read) throw ConversionError(text);
  return value;
}

std::string FloatToStr(double value, const NumberFormat& format) {
  if (value == 0 || !std::isfinite(value)) {
    if (!std::isfinite(value)) throw FloatingPointError("Invalid floating point operation");
    return "0";
  }
  // 15 significant digits of the exact binary value, correctly rounded.
  const bool negative = value < 0;
  auto [digits, exponent] = SignificantDigits(std::fabs(value), 15);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out;
  if (negative) out += '-';
  if (exponent >= -5 && exponent <= 14) {
    if (exponent >= 0) {
      const size_t integerDigits = static_cast<size_t>(exponent) + 1;
      if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
      } else {
        out += digits.substr(0, integerDigits);
        out += format.DecimalSeparator;
        out += digits.substr(integerDigits);
      }
    } else {
      out += '0';
      out += format.DecimalSeparator;
      out.append(static_cast<size_t>(-exponent - 1), '0');
      out += digits;
    }
  } else {
    out += digits.front();
    if (digits.size() > 1) {
      out += format.DecimalSeparator;
      out += digits.substr(1);
    }
    out += 'E';
    if (exponent < 0) out += '-';
    out += std::to_string(std::abs(exponent));
  }
  return out;
}

std::string FormatFixed(double value, int decimals, const NumberFormat& format) {
  if (!std::isfinite(value)) throw FloatingPointError("Invalid floating point operation");
  std::array<char, 400> buffer{};
  auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
  std::string text(buffer.data(), static_cast<size_t>(result.ptr - buffer.data()));
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  if (decimals > 0) {
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = format.DecimalSeparator;
  }
  return text;
}

std::int64_t RoundToInt64(double value) {
  if (std::isnan(value)) throw FloatingPointError("Invalid floating point operation");
  const double rounded = std::nearbyint(value);  // the default rounding mode: halves to even
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0)) throw RangeCheckError();
  return static_cast<std::int64_t>(rounded);
}

std::int32_t RoundToInt32(double value) {
  const std::int64_t rounded = RoundToInt64(value);
  if (rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    throw RangeCheckError();
  return static_cast<std::int32_t>(rounded);
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

std::string WholeFigureText(double value, const NumberFormat& format) {
  if (!std::isfinite(value)) throw FloatingPointError("Invalid floating point operation");
  if (std::fabs(value) < 9223372036854775808.0) return IntToStr(RoundToInt64(value));
  return FloatToStr(value, format);
}

std::string FormatFloatPattern(double value, int decimals, const NumberFormat& format) {
  if (!std::isfinite(value)) throw FloatingPointError("Invalid floating point operation");
  if (!(std::fabs(value) < 9223372036854775808.0)) throw RangeCheckError();
  if (decimals < 0 || decimals > 3) throw RangeCheckError();

  // The decimal form: 18 significant digits d0.d1...d17 times 10^exponent.
  constexpr int kSignificant = 18;
  const auto [digits, exponent] = SignificantDigits(std::fabs(value), kSignificant);

  // Keep the digits up to the last decimal shown; the first digit dropped decides the rounding, half away
  // from zero. Digits before the first significant one are zeros.
  const int integerDigits = exponent + 1;  // may be 0 or negative for a magnitude below 1
  const int kept = integerDigits + decimals;
  std::string shown;  // the kept digits, scaled by 10^decimals, as an integer's digits
  if (kept <= 0) {
    shown.push_back(kept == 0 && digits[0] >= '5' ? '1' : '0');
  } else {
    shown = digits.substr(0, static_cast<size_t>(std::min(kept, kSignificant)));
    if (kept > kSignificant) shown.append(static_cast<size_t>(kept - kSignificant), '0');
    if (kept < kSignificant && digits[static_cast<size_t>(kept)] >= '5') {
      size_t i = shown.size();
      while (i > 0 && shown[i - 1] == '9') shown[--i] = '0';
      if (i == 0)
        shown = "1" + shown;
      else
        ++shown[i - 1];
    }
  }
  if (shown.size() <= static_cast<size_t>(decimals))
    shown = std::string(static_cast<size_t>(decimals) + 1 - shown.size(), '0') + shown;

  std::string out;
  if (value < 0 && shown.find_first_not_of('0') != std::string::npos) out += '-';
  out.append(shown, 0, shown.size() - static_cast<size_t>(decimals));
  if (decimals > 0) {
    out += format.DecimalSeparator;
    out.append(shown, shown.size() - static_cast<size_t>(decimals));
  }
  return out;
}

std::string FormatRoundedInteger(double value) {
  return IntToStr(RoundToInt64(value));
}

std::string FormatHundredths(double value, const NumberFormat& format) {
  return FloatToStr(static_cast<double>(RoundToInt64(value * 100)) / 100, format);
}

}  // namespace zv
