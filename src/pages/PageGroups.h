// The page groups of the input pages: which controls each change handler and each exit handler serves,
// what the handlers run after validating, and the texts the exit handlers put into empty fields.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pages/PageSteps.h"
#include "pages/Validation.h"

namespace zv {

// A change handler of the input pages and the steps it runs after validating (refreshers are skipped
// while the form is being filled; the graph reset always runs last).
struct ChangeHandlerRow {
  ChangeHandler Handler;
  std::span<const PageStep> Steps;
};
// The fourteen change handlers of the input pages.
std::span<const ChangeHandlerRow> ChangeHandlerRows();

// A control whose change event a handler serves besides the fields it validates: unvalidated edits,
// the renewable type lists, the page controls, the fields with computed limits.
struct ChangeBoundControl {
  ChangeHandler Handler;
  std::string_view Control;
};
std::span<const ChangeBoundControl> ChangeBoundControls();

// A field that a handler validates although another handler serves its change event.
struct ValidatedElsewhere {
  ChangeHandler Validator;
  std::string_view Field;
  ChangeHandler Server;
};
std::span<const ValidatedElsewhere> FieldsValidatedElsewhere();

enum class ExitHandler : std::uint8_t {
  FUELexit,
  DemandExit,
  IndividualExit,
  CoolingExit,
  TransportExit,
  Transport_BiomassExit,
  RESExit,
  eff_hp2_copExit,
  BiomassExit,
  WasteExit,
  CCSexit,
  STORAGEExit,
  RegulationExit,
  DesalinationExit,
};
inline constexpr size_t kExitHandlerCount = 14;

// An exit handler: the change group its controls start from, whether it clears the status text, and the
// steps it runs after writing the defaults.
struct ExitHandlerRow {
  ExitHandler Handler;
  std::string_view Name;
  ChangeHandler Group;
  bool ClearsStatus;
  std::span<const PageStep> Steps;
};
std::span<const ExitHandlerRow> ExitHandlerRows();

// How an exit group differs from its change group: controls not bound to the exit handler, controls bound
// besides, edits of the group not defaulted, and fields defaulted besides.
enum class ExitRule : std::uint8_t { NotBound, AlsoBound, NotDefaulted, AlsoDefaulted };
struct ExitAdjustment {
  ExitHandler Handler;
  ExitRule Rule;
  std::string_view Control;
};
std::span<const ExitAdjustment> ExitAdjustments();

// The text an exit handler writes into an empty field: "0" unless listed here.
struct DefaultText {
  std::string_view Field;
  std::string_view Text;
};
std::span<const DefaultText> DefaultTexts();
std::string_view DefaultTextOf(std::string_view field);

}  // namespace zv
