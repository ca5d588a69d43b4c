// Numeric field validation: the validator that keeps a typed text a well-formed number within its limits
// (the limits of each field are those of binding/FieldLimits.h, which the runs check too).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "binding/FieldLimits.h"
#include "dataset/NumberText.h"
#include "engine/core/Model.h"
#include "forms/Controls.h"
#include "forms/TableText.h"

namespace zv {

// Whether more keys at the end of a field's text (digits, a decimal separator where it has none) can still
// give a number within Min..Max: "0", "0." and "0.0" can reach 0.01..1, "0.00" cannot; "5" and "50" can
// reach 100..8784, "9000" cannot; "-" can reach -500..99999. The text holds at most a sign, digits and one
// separator ("." or ","), as ReadEnteredNumber takes them. An exponent is not counted among the keys to
// come (with one, nearly every number could still be reached): a text that already has one can reach the
// limits unless its digits before the E are all zeros and 0 lies outside them.
bool CanStillReach(std::string_view text, double Min, double Max);

// The range message of a field, naming it: "Must be between <Min> and <Max> (<its caption>)".
std::string RangeMessage(const forms::Form& form, std::string_view field, double Min, double Max,
                         const NumberFormat& fmt);

// How a field's text is judged: as the user types it (each change of the field itself), or as it stands
// (the field is left, a command is about to read it, another field of its group changed).
enum class NumberEntry : std::uint8_t { Typing, Left };

// Keeps the edit's text a number within Min..Max (the caller's limits; should Min lie above Max, Max
// wins), read by ReadEnteredNumber: "." and "," alike, an exponent, no blank. An empty text is left alone.
// A text that is no number yet (a lone minus or separator, "1e", "2.5E-"; in a field taking negative
// numbers also "-0", "-0.") holds no value (forms::Edit::HoldsNoValue) and stays as it is. So does a text
// that is no number at all ("1,000.5", "abc"), which the field's judge refuses before it reaches the field
// in the window; typed, the status text then says why (NotTakenMessage).
// A value within the limits is kept as typed, its separator and exponent as they are; a text of digits
// alone is written in the form's number text ("007" gives 7), but in the regulation code, whose digits are
// places ("012000000" stays).
// A value beyond the limits:
//   - Typing: is a number still being typed. It stays as typed and holds no value, so no form read
//     carries it into the data set; where no more typing can bring it within the limits (CanStillReach),
//     the status text gives the range message, else nothing is said ("0." on the way to 0.85 in a field
//     of 0.01..1, "50" on the way to 500 in a field of 100..8784).
//   - Left: sets the range message and is clamped to the nearest limit, shown in the form's number text.
// A text is written only when it differs, which runs the edit's change handler again.
void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max,
                         NumberEntry entry = NumberEntry::Left);

// A text of the form as a message quotes it, in quotes and in the form's code page.
std::string QuotedModelText(std::string_view text);

// The status text of a text a number field does not take, naming the field and saying why: "Not taken:
// '1,000.' has a second decimal separator: "." and "," both mark the decimals (Heat demand per
// household)". `read` is the text's reading (NotANumber). `text` is in the form's code page or, where it
// holds characters the code page cannot hold (full-width digits "１２", as the window offers them), in
// UTF-8: the message then quotes them as given and is UTF-8 itself.
std::string NotTakenMessage(const forms::Form& form, std::string_view field, std::string_view text,
                            const EnteredNumber& read);

// Judges a text offered to a number field (a key typed, a text pasted or set by the accessibility
// interface) before the field takes it: a number, or a start of one, is taken; any other text is refused
// with its NotTakenMessage, and a minus first in a field that takes no negative number (AcceptsMinus
// false) with the range message after "Not taken: 'TEXT' is negative. ". The field then keeps the text it
// had. A number within the limits clears the field's range message, which no longer holds ("2" on the way
// to "2.5E-1" in a field of 0..1). Min and Max are the field's limits.
bool JudgeOfferedNumberText(Model& m, const forms::Edit& edit, std::string_view text, double Min, double Max);

// The status text of a field left without a number, naming the field and what it holds now: "Left
// without a number: its default 0 taken (Efficiency grid to battery)", or, where the field has no default,
// "Left without a number: 20 kept from the data set (...)".
std::string LeftWithoutNumberMessage(const forms::Form& form, std::string_view field, std::string_view shown,
                                     bool isDefault);

}  // namespace zv
