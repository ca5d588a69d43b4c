// Option toggles (buttons whose caption is the option's state), the CCS strategy cycler, the transport
// help button and the renewable type lists.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Model.h"
#include "pages/PageSteps.h"

namespace zv {

// What a toggle does with its new caption besides its steps.
enum class ToggleEffect : std::uint8_t {
  None,
  Text,                      // the text variable takes the caption
  ExcessHeatToSolarStorage,  // the Boolean: true for "Yes"
  HydroPowerContent,  // the integer 1 for "On", 0 for "Off", and the storage-content rows shown for "On"
};

struct ToggleRow {
  std::string_view Handler;
  std::string_view Button;
  std::string_view
      Compared;  // the caption compared with: it becomes Other, any other caption becomes Compared
  std::string_view Other;
  ToggleEffect Effect;
  std::string InputDataSet::*Variable;           // ToggleEffect::Text
  std::span<const std::string_view> Companions;  // shown while the caption reads ShownIn, else hidden
  std::string_view ShownIn;
  bool CompanionsAfterSteps;
  std::span<const PageStep> Steps;  // refreshers and form reads skipped while the form is being filled
};
inline constexpr size_t kToggleCount = 20;
std::span<const ToggleRow> ToggleRows();

// The caption after a click: Other when the caption reads Compared, else Compared (also for a caption no
// show has set yet).
std::string_view NextToggleCaption(const ToggleRow& row, std::string_view caption);

void ToggleClick(Model& m, const PageContext& context, const ToggleRow& row);

// Button4: the CCS regulation strategy 1 -> 2 -> 1, shown on the form.
void CCSRegulationButtonClick(Model& m, const PageContext& context);

// The transport help button: shows or hides the kilometre fields.
void HelpClick(Model& m, const PageContext& context);

void WireToggles(Model& m, std::shared_ptr<const PageContext> context);

}  // namespace zv
