// Writing the figures of the derived summaries and cost pages into their captions.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Model.h"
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
// derived values and captions), with the floating-point flags checked after it. `words` name it in a
// failure's message (StepWordsOf).
void RunRefresher(Model& m, std::string_view words, FormRead read, void (*summary)(Model&));

// Runs one engine step for a summary, checking the floating-point flags after it; `words` as above.
void RunSummaryStep(Model& m, std::string_view words, void (*step)(Model&));

// Runs a summary's step that reads distribution files. When a file it needs cannot be used (missing,
// short, a value that is no number, too large: any DistributionFileError), the step's figures are still
// those of the data set shown before: the step returns false, the summary goes on with the figures that
// do not depend on it and clears the captions that do (ShowFigureIf), and the refresher reports the file
// once the summary is done (RaiseUnusableFile). Until the step runs again in full, FiguresCurrent tells
// the other summaries that read its figures.
bool RunFileStep(Model& m, std::string_view words, void (*step)(Model&));
bool FiguresCurrent(const Model& m, void (*step)(Model&));

// ShowFigure when the figure is current, otherwise an empty caption.
void ShowFigureIf(Model& m, bool current, std::string_view name, int decimals, double value);

// After a summary: raises again the error of the first distribution file its steps could not use that was
// not told since the last load or pick (SummaryFigures::ToldFiles), which it then counts as told.
void RaiseUnusableFile(Model& m);

}  // namespace zv
