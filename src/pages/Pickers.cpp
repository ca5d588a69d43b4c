// The distribution pickers' clicks.
#include "pages/Pickers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "dataset/ProgramFolders.h"
#include "engine/core/DistributionKeys.h"
#include "pages/Refreshers.h"

namespace zv {

const PickerRow* PickerOf(std::string_view control) {
  for (const PickerRow& row : PickerRows())
    if (row.Button == control || (row.CaptionClicks && row.CaptionControl == control)) return &row;
  return nullptr;
}

void PickDistributionFile(Model& m, const PageContext& context, const PickerRow& row,
                          const std::filesystem::path& chosen) {
  forms::Label& caption = m.form.label(row.CaptionControl);
  // Held as a text the planner typed would be (Windows-1252 where it can be), and found by the one rule.
  caption.Caption = StoredNameOfChosenFile(m.distributions.Folder(), chosen);
  m.input.*row.Variable = caption.Caption;
  // The name is part of the data set from here on, whatever the check below finds.
  context.Run(m, PageStep::ResetResultGraph);
  UnusableFileList told;  // each file that cannot be used, its path and message
  try {
    LoadProfile(m, m.input.*row.Variable, m.engine.LoadedDistribution);
  } catch (const DistributionFileError& error) {
    told.emplace_back(error.Path(), error.Error().what());
  }
  // A file that can be used runs the row's steps, unless some figures stand empty for a file that could
  // not be used (this picker's or another's, picked or loaded before): then the pages are shown as a load
  // shows them, as for a file that cannot be used.
  if (told.empty()) {
    context.Run(m, row.Steps);
    if (m.summaries.StaleSteps.empty()) return;
  }
  // A file that cannot be used (missing, short, a line that is no number, ...) is handled as a load
  // handles it: every summary shows the data set as it now stands, the figures that need such a file
  // emptied (also those of a picker without steps of its own: the electricity demand's summaries), and
  // each file that cannot be used is told once, in a message, after them. The engine steps among the
  // row's would only meet the file again; their summary runs them for itself.
  const auto tellAll = [&] { TellUnusableFiles(m, told); };
  try {
    context.Trace("RefreshAllAfterPick");
    RefreshAllAfterPick(m, told);
  } catch (...) {
    tellAll();
    throw;
  }
  tellAll();
}

void WirePickers(Model& m, std::shared_ptr<const PageContext> context) {
  Model* model = &m;
  for (const PickerRow& row : PickerRows()) {
    const PickerRow* picker = &row;
    auto open = [model, context, picker] {
      context->Trace(picker->Handler);
      const FileChooser& choose = context->Hooks().ChooseDistributionFile;
      if (!choose) return;
      const std::optional<std::filesystem::path> chosen = choose(model->folders.Distributions());
      if (!chosen) return;
      PickDistributionFile(*model, *context, *picker, *chosen);
    };
    m.form.button(row.Button).OnClick = [open](forms::Button&) { open(); };
    if (row.CaptionClicks) m.form.label(row.CaptionControl).OnClick = [open](forms::Label&) { open(); };
  }
}

}  // namespace zv
