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

}  // namespace zv
