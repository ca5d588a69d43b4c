// The distribution pickers: a button (and for two of them the file-name text beside it) that chooses the
// hourly distribution file of an input, stores its name, checks that it reads and refreshes what shows it.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Model.h"
#include "pages/PageSteps.h"

namespace zv {

struct PickerRow {
  std::string_view Handler;         // the click handler's name
  std::string_view Button;          // the button that opens the picker
  std::string_view ButtonCaption;   // its design-time caption
  std::string_view CaptionControl;  // the static text that shows the file name
  std::string InputDataSet::*Variable;
  bool CaptionClicks;  // a click on the file-name text opens the picker too
  std::span<const PageStep> Steps;
  std::string_view Page;
};
inline constexpr size_t kPickerCount = 43;
std::span<const PickerRow> PickerRows();

// The picker of a button (or of a clickable file-name text), or nullptr.
const PickerRow* PickerOf(std::string_view control);

// What a pick does with the chosen file: its name without folder (as StoredNameOfChosenFile holds it:
// in Windows-1252 where the code page holds its characters) goes into the file-name text and from
// there into the variable, the graphs are marked stale, and the file is read once from the distributions
// folder by its variable's rule (DistributionKeys.h); then the row's steps run. A file that cannot be used
// (missing, short, a line that is no number, a value below 0 where its quantity cannot be: any
// DistributionFileError) keeps its name stored and is handled as a load handles it: all refreshers
// run in the load's order, so every page shows what Open of the same data set saved shows (the figures
// that need the file emptied, the others those of the data set as it now stands), and then a message
// tells the file, and each other file the refreshers could not use, once. A file that can be used is
// handled so too while figures stand emptied for a file that could not be used, so that they come back.
void PickDistributionFile(Model& m, const PageContext& context, const PickerRow& row,
                          const std::filesystem::path& chosen);

// Sets the click handlers of the picker buttons and clickable file-name texts: the distribution dialog
// opens in the distributions folder, and a cancelled dialog changes nothing.
void WirePickers(Model& m, std::shared_ptr<const PageContext> context);

}  // namespace zv
