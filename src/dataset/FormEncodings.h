// How a few form fields are held in the data set: the multi-line notes on one line, the critical-excess
// measures as nine digits, the balancing priority as a number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Stands for one line break in a text that must fit on one value line of a data-set file.
constexpr std::string_view kLineBreakCode = "qQzZxX";

// Every line break (CR LF, LF or CR) becomes "qQzZxX".
std::string EncodeNotes(std::string_view text);
// Every "qQzZxX" becomes a line break (CR LF).
std::string DecodeNotes(std::string_view text);

// The critical-excess measures of the field keol_reg: "000000000" for an empty field, otherwise the text
// with "0" appended up to nine characters (a longer text stays as it is).
std::string NormaliseKeolReg(std::string_view text);

// The balancing priority of the field Bal_pri as Input_V2G_Hydro_Priotization: "123" 1, "213" 2, "132" 3,
// "231" 4, "312" 5, "321" 6; any other text has no code and leaves the variable as it is.
std::optional<double> BalPriToCode(std::string_view text);

}  // namespace zv
