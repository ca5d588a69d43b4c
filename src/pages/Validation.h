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

// Whether typing more after a cleaned text (digits, and a separator where it has none) can still give a
// number within Min..Max: "0", "0." and "0.0" can reach 0.01..1, "0.00" cannot; "5" and "50" can reach
// 100..8784, "9000" cannot; "-" can reach -500..99999.
bool CanStillReach(std::string_view cleaned, double Min, double Max, char decimalSeparator);

// The range message of a field, naming it: "Must be between <Min> and <Max> (<its caption>)".
std::string RangeMessage(const forms::Form& form, std::string_view field, double Min, double Max,
                         const NumberFormat& fmt);

// How a field's text is judged: as the user types it (each change of the field itself), or as it stands
// (the field is left, a command is about to read it, another field of its group changed).
enum class NumberEntry : std::uint8_t { Typing, Left };

// Keeps the edit's text a well-formed number within Min..Max (the caller's limits; should Min lie above
// Max, Max wins). An empty text is left alone. Otherwise the text is cleaned. A number begun without a
// value yet (a lone minus or separator, "-0", "-0.") is left as cleaned and holds no value
// (forms::Edit::HoldsNoValue), unchecked. A text of which nothing remains ("abc") becomes empty while
// typed; as it stands its value is Min.
// A value within the limits is kept as typed: the text becomes the cleaned text when it holds exactly one
// separator (a number being typed is not reformatted), else the value in the form's number text.
// A value beyond the limits:
//   - Typing: is a number still being typed. It stays as cleaned and holds no value, so no form read
//     carries it into the data set; where no more typing can bring it within the limits (CanStillReach),
//     the status text gives the range message, else nothing is said ("0." on the way to 0.85 in a field
//     of 0.01..1, "50" on the way to 500 in a field of 100..8784).
//   - Left: sets the range message and is clamped to the nearest limit, shown in the form's number text.
// A text is written only when it differs, which runs the edit's change handler again.
void ValidateNumericEdit(Model& m, forms::Edit& edit, double Min, double Max,
                         NumberEntry entry = NumberEntry::Left);

}  // namespace zv
