// Number text: the one place where numbers become text and text becomes numbers. Locale-independent
// code; the decimal separator is taken once from the user's locale and handed around in NumberFormat.
#pragma once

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
