// The fuel price set button and the cost data commands of the Cost pages.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Model.h"
#include "pages/PageSteps.h"

namespace zv {

// The fuel price set button: the prices typed on the fuel page first go into the set in force; then the
// next set (Basic -> Alternative 1 -> Alternative 2 -> Basic) becomes the prices in force, is shown, and
// the cost pages are refreshed and the graphs marked stale.
void FuelPriceChoiceClick(Model& m, const PageContext& context);

// Saves the cost part of the data set as it stands on the form into a cost data file, with the status
// texts "Saving InputData" and then "Saving Time  =  <elapsed>". A name that does not end in ".txt" saves
// nothing and raises the error of Save As ("Not a data-set file ...").
void SaveCostData(Model& m, const PageContext& context, const std::filesystem::path& file);

// Merges a cost data file into the data set (only the cost keys; all or nothing), then shows the data set,
// writes the unit and currency captions and runs every refresher in load order. The data set's name and
// CostDataState ("NoCostData") are as before, also when the load fails. The status text reads "Loading
// InputData" while it works and "Loading Time  =  <elapsed>" when it has ended normally. A name that does
// not end in ".txt" loads nothing.
void LoadCostData(Model& m, const PageContext& context, const std::filesystem::path& file);

// The cost data folder next to the program, where both cost data dialogs open.
std::filesystem::path CostDataFolder(const Model& m);

void WireFuelPriceCommands(Model& m, std::shared_ptr<const PageContext> context);

}  // namespace zv
