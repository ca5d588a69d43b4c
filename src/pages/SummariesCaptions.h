// Writing the figures of the derived summaries and cost pages into their captions.
#pragma once

#include <string>
#include <string_view>

#include "engine/Model.h"
#include "results/FigureText.h"  // FigureText: one rule for the pages and the reports

namespace zv {

// Writes FigureText into the caption of label `name`.
void ShowFigure(Model& m, std::string_view name, int decimals, double value);

// Writes a text into the caption of label `name`.
void ShowText(Model& m, std::string_view name, std::string text);

// Whether a refresher copies the form into the data set first: always, or only while the form is not
// being loaded.
enum class FormRead { Always, UnlessLoading };

// Runs a refresher: the form read, then `summary` on the data set as it stands (its engine steps,
// derived values and captions), with the floating-point flags checked after it.
void RunRefresher(Model& m, std::string_view name, FormRead read, void (*summary)(Model&));

// Runs one engine step for a summary, checking the floating-point flags after it.
void RunSummaryStep(Model& m, std::string_view name, void (*step)(Model&));

}  // namespace zv
