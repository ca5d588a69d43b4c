// The limits of the numeric fields of the form: for each handler that validates fields, every field with
// the minimum and maximum it passes. One table: the window's validation holds typed values to it, and a
// run checks the values of the data set against it before it starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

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
double ComputedMinimumOf(const ComputedLimit& limit, std::string_view sourceText);

}  // namespace zv
