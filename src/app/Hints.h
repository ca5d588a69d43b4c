// "&Show Hints*" (the marked captions' hints and the highlight bands behind their columns), "Currency"
// (the form re-read with the monetary-unit warning shown) and the model's part of "Settings".
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "app/MainWindow.h"

namespace zv {

// How long a hint stays while "&Show Hints*" is on, ms: until the mouse leaves the caption.
inline constexpr int kLongHintHidePause = 999'999;

// A highlight band: a light background behind columns of a grid, shown with the hints.
struct HintBand {
  std::string_view Name;
  std::string_view Sheet;    // the sheet of the grid
  std::string_view Group;    // the heading of the group that holds the grid
  std::string_view Columns;  // the captions of the columns it lies behind, separated by "|"
};
inline constexpr std::size_t kHintBandCount = 5;
std::span<const HintBand> HintBands();

// The controls in the band's columns of its grid, row by row (a view spans the band over their widgets).
std::vector<std::string_view> BandCells(const HintBand& band);

// The five labels of the monetary-unit warning on the Settings page, in the order they read.
std::span<const std::string_view> MonetaryUnitWarningLabels();

// "&Show Hints*": turns over the check mark. On: hints stay until the mouse leaves, the bands show and
// every hint control shows its hint. Off: bands and hints go; the hide pause keeps its value.
void actShowHintExecute(TZorvaMainMenu& w);

// Leaving the Settings page: the monetary-unit warning is hidden.
void SettingsExit(Model& m);

// "Settings" (both actions): `showWindow` shows the settings panel in its modal window; when the window
// closes, also after an error, the Settings page is left (SettingsExit).
void actShowSettingsExecute(TZorvaMainMenu& w, const std::function<void()>& showWindow);

// "Currency": the form into the data set, the currency captions, the monetary-unit warning shown, the
// data set back on the form.
void actChangeCurrencyExecute(Model& m);

// Attaches "&Show Hints*" and "Currency" to their actions (the window attaches "Settings").
void InstallHintCommands(TZorvaMainMenu& w);

}  // namespace zv
