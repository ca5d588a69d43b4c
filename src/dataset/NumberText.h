// Number text: the one place where numbers become text and text becomes numbers. Locale-independent
// code; the decimal separator is taken once from the user's locale and handed around in NumberFormat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

struct NumberFormat {
  char DecimalSeparator = '.';
};

// The decimal separator of the user's locale (LC_NUMERIC), read without changing the process locale.
NumberFormat NumberFormatOfUserLocale();

// Strict text-to-number conversion of the form: blanks before and after are ignored; an optional sign,
// digits with at most one decimal separator (the format's) and an optional exponent are accepted.
// Anything else raises ConversionError ("'%s' is not a valid floating point value").
double StrToFloat(std::string_view text, const NumberFormat& format);
bool TryStrToFloat(std::string_view text, const NumberFormat& format, double& value);

// Reading a number from a file: the first "." and the first "," each count as the decimal separator,
// so 0.25 and 0,25 read alike in any locale; then the strict conversion.
double ParseDecimal(std::string_view text, const NumberFormat& format);
// The same reading by the general rule alone. ParseDecimal reads the usual form of a value in a file
// ([-]digits with at most one "." or ",") straight away, with the same result; tests compare the two.
double ParseDecimalByGeneralRule(std::string_view text, const NumberFormat& format);

// A number as a planner types or pastes it into a field of the window, read by one rule for the key
// filter, the paste and the read when the field is left: an optional sign ("+" or "-"), digits with at
// most one decimal separator, "." or "," alike (digits are never grouped), and an optional exponent: "E"
// or "e", an optional sign and digits ("2.5E-1", "1e-4", "-3e2"). Nothing else, not a blank either; only
// line breaks and tabs at either end, which no key puts into a field but a copied cell of a spreadsheet
// carries ("0.5\n"), are no part of the text (WithoutPastedLineEnds).
// A text is then one of three kinds:
//   - Number: the whole text is such a number (".5", "5.", "1,5" and "1e4" too) and its value is finite;
//   - Begun: no number yet, but a start of one that more keys can finish ("", "-", ".", "-,", "1e",
//     "2.5E-"); it holds no value;
//   - NotANumber: no key added at its end can make a number of it ("1,000.", "5-", "abc", "12 3"), or
//     its value lies beyond the range of numbers ("1e400"). Fault tells why, and Character is the first
//     character that made it so.
// A value below the smallest number a double holds reads as 0 with the text's sign.
enum class EntryKind : std::uint8_t { Number, Begun, NotANumber };
enum class EntryFault : std::uint8_t {
  None,
  SecondSeparator,        // "1,000.5", "1.000,5", "1..5"
  Blank,                  // "12 345,6": a blank (or tab, line break) anywhere
  MisplacedSign,          // "5-", "1-2": a sign neither first nor right after the exponent's E
  SeparatorInExponent,    // "1e2.5"
  ExponentWithoutDigits,  // "e5", ".e5": an E before any digit
  OtherCharacter,         // "abc", "12kg", "1e5e"
  BeyondRange,            // "1e400"
};
struct EnteredNumber {
  EntryKind Kind = EntryKind::Begun;
  double Value = 0;  // Number only
  EntryFault Fault = EntryFault::None;
  char Character = 0;  // NotANumber (but BeyondRange): the first character the rule refuses
  std::size_t At = 0;  // and where it stands in the text without its pasted line ends: its first byte
  bool HasExponent = false;
};
EnteredNumber ReadEnteredNumber(std::string_view text);

// The text without the line breaks and tabs at its ends.
std::string_view WithoutPastedLineEnds(std::string_view text);

// The value of a text entered into a field when it is a Number (above); false for any other text.
bool TryReadEnteredNumber(std::string_view text, double& value);

// The general float-to-text conversion: at most 15 significant digits, no trailing zeros, no grouping;
// fixed notation for magnitudes from 0.00001 with at most 15 integer digits, else "1E-6", "2.5E20".
// Zero (also negative zero) gives "0".
std::string FloatToStr(double value, const NumberFormat& format);

// Fixed notation with exactly `decimals` decimals (0..15) of the exact binary value; a result that
// rounds to zero carries no minus sign.
std::string FormatFixed(double value, int decimals, const NumberFormat& format);

// Rounds to the nearest integer, an exact half to the even neighbour. Out-of-range values raise
// RangeCheckError; NaN raises FloatingPointError ("Invalid floating point operation").
std::int32_t RoundToInt32(double value);
std::int64_t RoundToInt64(double value);

// Integer as plain decimal digits with a leading "-" when negative.
std::string IntToStr(std::int64_t value);

// A figure of a message or a status text as a whole number: rounded with halves to even and written as
// plain digits (IntToStr) within the 64-bit integer range, beyond it by FloatToStr ("1.5E20"), so that any
// finite figure can be told. A value that is not finite raises FloatingPointError.
std::string WholeFigureText(double value, const NumberFormat& format);

// The number patterns "0", "0.0", "0.00" and "0.000" (`decimals` 0..3): that many decimals, no grouping.
// The last digit shown is rounded half away from zero on the value's decimal form of 18 significant
// digits (2.5 gives "3", 0.125 gives "0.13", 1.005 gives "1.00", its decimal form lying below the half),
// unlike FormatFixed, which rounds the exact binary value with halves to even. A result of zero carries
// no minus sign. A value that is not finite raises FloatingPointError, one beyond the 64-bit integer range
// (about 9.2E18) RangeCheckError, as the integer form does.
std::string FormatFloatPattern(double value, int decimals, const NumberFormat& format);

// The integer form of the printed report: rounded with halves to even (RoundToInt64), plain digits.
std::string FormatRoundedInteger(double value);

// The hundredths form of the printed report: the value times 100 rounded with halves to even, divided by
// 100 and written by FloatToStr, so with at most two decimals and no trailing zeros (12.30 gives "12.3").
std::string FormatHundredths(double value, const NumberFormat& format);

}  // namespace zv
