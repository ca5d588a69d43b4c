// Numeric field validation: the validator that keeps a typed text a well-formed number within its limits,
// and the limits each page handler passes for the fields of its group.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "dataset/NumberText.h"
#include "engine/core/Model.h"
#include "forms/Controls.h"
#include "forms/TableText.h"

namespace zv {

// The handlers that validate fields, each with its own limits for the fields it validates. The first
// fourteen serve the input pages; SetupChange and UNITChange are the output page's.
enum class ChangeHandler : std::uint8_t {
  FUELChange,
  DemandChange,
  IndividualChange,
  CoolingChange,
  Transport_TWh_V2GChange,
  Transport_BiomassChange,
  RESChange,
  eff_hp3_copChange,
  BiomassChange,
  WasteChange,
  CCSChange,
  STORAGEChange,
  RegulationChange,
  DesalinationChange,
  SetupChange,
  UNITChange,
};
inline constexpr size_t kChangeHandlerCount = 16;
inline constexpr size_t kInputPageChangeHandlerCount = 14;

std::string_view ChangeHandlerName(ChangeHandler handler);

// One field as one handler validates it: the edit's name and its limits.
struct FieldLimit {
  ChangeHandler Handler;
  TableText<40> Field;
  double Min;
  double Max;
};

// Every (handler, field, limits) entry, grouped by handler in validation order.
inline constexpr size_t kFieldLimitCount = 879;
std::span<const FieldLimit> FieldLimits();

// The entries of one handler, in validation order.
std::span<const FieldLimit> FieldLimitsOf(ChangeHandler handler);

// Limits worked out when the handler runs: the minimum comes from another field of the group, validated
// just before. PerHourShare: the annual amount (energy unit) of the source as a share per hour, times
// 1000, rounded half to even; Rounded: the source's value rounded half to even. An empty source gives 0.
enum class ComputedMinimum : std::uint8_t { PerHourShare, Rounded };
struct ComputedLimit {
  ChangeHandler Handler;
  std::string_view Field;
  std::string_view Source;
  ComputedMinimum Minimum;
  double Max;
};
std::span<const ComputedLimit> ComputedLimits();

// The minimum a computed limit takes from the source field's text.
double ComputedMinimumOf(const ComputedLimit& limit, std::string_view sourceText, const NumberFormat& fmt);

// A typed text reduced to what a number may hold: "," and "." become the decimal separator and only the
// first is kept (every one is counted), digits are kept, "-" only as the very first character and only
// when negative values are allowed; everything else is dropped.
struct CleanedNumberText {
  std::string Text;
  int Separators = 0;
};
CleanedNumberText CleanNumberText(std::string_view text, bool allowMinus, char decimalSeparator);

// Keeps the edit's text a well-formed number within Min..Max (the caller's limits; should Min lie above
// Max, Max wins). An empty text is left alone. Otherwise the text is cleaned. Where Min is negative, a
// negative number only begun ("-", "-0", "-.", "-0.": IsNegativeEntryBegun) is left as cleaned, unchecked
// and unreported, while the user goes on typing; leaving the field gives it the default (the exit
// handlers). Otherwise the value is Min when nothing remains; a value out of range sets the status text
// "Must be between <Min> and <Max>" and is clamped. The text becomes the cleaned text when it holds
// exactly one separator and its value lies in range (a number being typed is not reformatted), else the
// clamped value in the form's number text; it is written only when it differs, which runs the edit's
// change handler again. A cleaned text with a separator but no digit raises "'<text>' is not a valid
// floating point value" and leaves the text as it is. An out-of-range text is never left in the field, so
// no form read can carry it into the data set.
void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max);

}  // namespace zv
