// The texts of numbers and captions that the transfers write into the form, and the lifetimes they read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dataset/NumberText.h"

namespace zv {

// The text of a number on the form: the general conversion (at most 15 significant digits, the
// format's decimal separator, no grouping), but never an exponent: a magnitude below 0.00001 or with
// more than 15 integer digits is written out in plain digits ("0.0000015", "250000000000000000000"),
// so that the text reads back as the same number in a field, which reads an exponent but shows none of
// the program's own.
std::string FormNumberText(double value, const NumberFormat& format);

// The text of the market dependency factor on the form: seven fixed decimals where they read back as the
// value ("0.5000000"), else the text of every other number field (FormNumberText), which does: a factor
// of 0.00000004 or 0.12345678 keeps its value through a show and the form read after it.
std::string DependFactorText(double value, const NumberFormat& format);

// A negative number begun but holding no value yet: a lone minus, optionally followed by a zero, then
// optionally by a decimal separator ("-", "-0", "-.", "-0."; "." or ","). The validator leaves it as it
// stands while it is typed, a form read keeps the variable as it does for an empty field, and leaving the
// field gives it the field's default, as an empty field gets.
bool IsNegativeEntryBegun(std::string_view text);

// A number typed on the form, read as ReadEnteredNumber reads it ("." or "," alike, an exponent);
// "'%s' is not a valid floating point value" for a text that is no whole number.
double FormTextToDouble(std::string_view text);

// A lifetime typed on the form: the number rounded to the nearest integer, halves to the even neighbour.
// "'%s' is not a valid floating point value" for no number, "Invalid floating point operation" when the
// rounded value lies beyond the 64-bit range and "Range check error" beyond the 32-bit range.
std::int32_t FormTextToInt32(std::string_view text);

// The balancing priority 1..6 as its order of the storages ("123", "213", "132", "231", "312", "321");
// an empty view for any other value. BalPriToCode reads it back.
std::string_view BalancingPriorityText(double priority);

// A caption built around the monetary unit: every "{}" of the pattern becomes the unit.
std::string CurrencyCaption(std::string_view pattern, std::string_view monetaryUnit);

}  // namespace zv
