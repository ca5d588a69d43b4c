// The strategy radio groups of the Simulation page and the choice between technical and market-economic
// simulation.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Model.h"
#include "pages/PageSteps.h"

namespace zv {

// A strategy group: its chosen item counted from 1 (0 while none is chosen) is the strategy number.
struct StrategyGroupRow {
  std::string_view Handler;
  std::string_view Group;
  std::string_view Caption;  // the group box's caption
  double InputDataSet::*Variable;
};
inline constexpr size_t kStrategyGroupCount = 7;
std::span<const StrategyGroupRow> StrategyGroupRows();

// Gives each strategy group its caption where it has none.
void SetStrategyGroupCaptions(forms::Form& form);

// Stores the group's strategy number and marks the graphs stale.
void StrategyGroupClick(Model& m, const PageContext& context, const StrategyGroupRow& row);

// Either simulation-type button: Input_Button_Price "No" (technical) or "New" (market-economic), and the
// strategy controls of the chosen type enabled, those of the other disabled; the graphs are marked stale.
void radio_tech_optimisationClick(Model& m, const PageContext& context);

// The enabled state of the strategy controls for a simulation type.
void EnableSimulationTypeControls(forms::Form& form, bool technical);

void WireStrategies(Model& m, std::shared_ptr<const PageContext> context);

}  // namespace zv
