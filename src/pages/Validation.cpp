// The numeric field validator and the look-ups over the limit table.
#include "pages/Validation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "binding/BindingTable.h"
#include "binding/FormTexts.h"
#include "dataset/CodePage.h"
#include "dataset/MessageText.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/PageLayout.h"

namespace zv {

namespace {

constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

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

bool CanStillReach(std::string_view text, double Min, double Max) {
  if (Min > Max) return false;
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  const size_t exponent = text.find_first_of("eE");
  if (exponent != std::string_view::npos) {
    const bool zero = text.substr(0, exponent).find_first_of("123456789") == std::string_view::npos;
    return !zero || (Min <= 0 && Max >= 0);
  }
  const size_t separator = text.find_first_of(".,");
  const std::string_view integerDigits = text.substr(0, separator);
  double integer = 0;
  for (char c : integerDigits) integer = integer * 10 + (c - '0');
  if (separator == std::string_view::npos) return WholeExtensionReaches(integer, negative, Min, Max);
  // With its separator typed, the text's value v only gains decimals: [v, v + 10^-decimals).
  double value = integer;
  double step = 1;
  for (char c : text.substr(separator + 1)) {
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

namespace {

// The character a text that is no number stops at, whole: the bytes of one UTF-8 character where the text
// is UTF-8 (a character the code page cannot hold, as the window offers it), else one byte.
std::string_view RefusedCharacter(std::string_view text, const EnteredNumber& read) {
  char32_t c = 0;
  const std::size_t length = IsValidUtf8(text) ? DecodeUtf8(text, read.At, c) : 0;
  return text.substr(read.At, std::max<std::size_t>(length, 1));
}

// Why a text is no number, as the message says it after the text (UTF-8).
std::string NoNumberReason(std::string_view text, const EnteredNumber& read) {
  switch (read.Fault) {
    case EntryFault::SecondSeparator:
      return "has a second decimal separator: \".\" and \",\" both mark the decimals";
    case EntryFault::Blank:
      return "has a blank: write the digits without groups";
    case EntryFault::MisplacedSign:
      return "has a sign that stands neither first nor right after E";
    case EntryFault::SeparatorInExponent:
      return "has a decimal separator in its exponent";
    case EntryFault::ExponentWithoutDigits:
      return "has an E before any digit";
    case EntryFault::BeyondRange:
      return "lies beyond the range of numbers";
    case EntryFault::OtherCharacter:
    case EntryFault::None:
      break;
  }
  return "has '" + QuotedText(RefusedCharacter(text, read)) + "', which is no part of a number";
}

// A message made in UTF-8 as a status text holds it: in the form's code page, unless it quotes characters
// the code page cannot hold ("１２" pasted), which only UTF-8 keeps as they were given.
std::string AsStatusText(const std::string& utf8) {
  bool lossy = false;
  std::string bytes = Utf8ToWindows1252(utf8, &lossy);
  return lossy ? utf8 : bytes;
}

// A code whose digits are places (the critical-excess measures, "012000000"): its digits are no number's.
bool IsDigitCode(std::string_view field) {
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table)
      if (row.Enc == Encoding::RegulationCode && row.Control == field) return true;
  return false;
}

// A digit text alone, as "007" or "-12": written in the form's number text once it is a value.
bool DigitsAlone(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

}  // namespace

std::string QuotedModelText(std::string_view text) {
  // The form's texts are Windows-1252: the quote is made of valid UTF-8 and brought back to the code page.
  return "'" + Utf8ToWindows1252(QuotedText(text)) + "'";
}

std::string NotTakenMessage(const forms::Form& form, std::string_view field, std::string_view text,
                            const EnteredNumber& read) {
  text = WithoutPastedLineEnds(text);  // as ReadEnteredNumber reads it
  return AsStatusText("Not taken: '" + QuotedText(text) + "' " + NoNumberReason(text, read) + " (" +
                      Windows1252ToUtf8(FieldCaption(form, field)) + ")");
}

bool JudgeOfferedNumberText(Model& m, const forms::Edit& edit, std::string_view text, double Min,
                            double Max) {
  const EnteredNumber read = ReadEnteredNumber(text);
  text = WithoutPastedLineEnds(text);  // as the message quotes it
  if (read.Kind == EntryKind::NotANumber) {
    StatusTxt(m.form, NotTakenMessage(m.form, edit.Name(), text, read));
    return false;
  }
  if (!edit.AcceptsMinus && text.starts_with('-')) {
    StatusTxt(m.form, "Not taken: " + QuotedModelText(text) + " is negative. " +
                          RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    return false;
  }
  // A number typed within the limits: the range message this field gave on the way ("2" on the way to
  // "2.5E-1" in a field of 0..1) no longer holds.
  const std::string& status = m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
  if (read.Kind == EntryKind::Number && read.Value >= Min && read.Value <= Max &&
      status.starts_with("Must be between ") && status == RangeMessage(m.form, edit.Name(), Min, Max, m.fmt))
    StatusTxt(m.form, "");
  return true;
}

std::string LeftWithoutNumberMessage(const forms::Form& form, std::string_view field, std::string_view shown,
                                     bool isDefault) {
  return "Left without a number: " +
         (isDefault ? "its default " + std::string(shown) + " taken"
                    : std::string(shown) + " kept from the data set") +
         " (" + FieldCaption(form, field) + ")";
}

void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max, NumberEntry entry) {
  std::string text = edit.Text();
  const EnteredNumber read = ReadEnteredNumber(text);
  // The line break a copied spreadsheet cell ends in is no part of the number: the field drops it.
  if (const std::string_view core = WithoutPastedLineEnds(text);
      core.size() != text.size() && read.Kind != EntryKind::NotANumber) {
    text = std::string(core);
    edit.SetText(text);
  }
  if (text.empty()) return;
  const auto holdNoValue = [&edit] { edit.HoldsNoValue = true; };

  // No number at all: the judge keeps such a text out of a field of the window; one that reached the field
  // by another way holds no value, so nothing reads it, and leaving the field gives it a number.
  if (read.Kind == EntryKind::NotANumber) {
    if (entry == NumberEntry::Typing) StatusTxt(m.form, NotTakenMessage(m.form, edit.Name(), text, read));
    holdNoValue();
    return;
  }
  // A number begun without a value yet ("-", ".", "-.", "1e", "2.5E-"; "-0" and "-0." on the way to
  // "-0.25") stays as typed until a digit gives it one or the field is left.
  if (read.Kind == EntryKind::Begun || (Min < 0 && IsNegativeEntryBegun(text))) {
    if (entry == NumberEntry::Typing && !CanStillReach(text, Min, Max))
      StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    holdNoValue();
    return;
  }

  const double value = read.Value;
  const bool outOfRange = value < Min || value > Max;
  if (outOfRange && entry == NumberEntry::Typing) {
    // A number still being typed: "0." on the way to 0.85 is below 0.01 but no value yet. The range is
    // told once no more keys can bring it within the limits; leaving the field clamps it.
    if (!CanStillReach(text, Min, Max)) StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    holdNoValue();
    return;
  }
  double kept = value;
  if (outOfRange) {
    StatusTxt(m.form, RangeMessage(m.form, edit.Name(), Min, Max, m.fmt));
    if (kept < Min) kept = Min;
    if (kept > Max) kept = Max;
  }

  // A number keeps its keys as typed, its decimal separator and exponent included; digits alone are
  // written as the form writes numbers ("007" gives 7), but in a code whose digits are places, and a
  // value that had to be clamped shows the clamped value.
  std::string newText = outOfRange || DigitsAlone(text) ? FormNumberText(kept, m.fmt) : text;
  if (!outOfRange && newText != text && IsDigitCode(edit.Name())) newText = text;
  if (newText != text) edit.SetText(std::move(newText));
  edit.HoldsNoValue = false;  // a value now, also where the text stayed as it was
}

}  // namespace zv
