// The distribution pickers' clicks.
#include "pages/Pickers.h"

#include <algorithm>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"

namespace zv {

const PickerRow* PickerOf(std::string_view control) {
  for (const PickerRow& row : PickerRows())
    if (row.Button == control || (row.CaptionClicks && row.CaptionControl == control)) return &row;
  return nullptr;
}

void PickDistributionFile(Model& m, const PageContext& context, const PickerRow& row,
                          const std::filesystem::path& chosen) {
  forms::Label& caption = m.form.label(row.CaptionControl);
  caption.Caption = chosen.filename().string();
  m.input.*row.Variable = caption.Caption;
  // The name is part of the data set from here on, whatever the check below finds.
  context.Run(m, PageStep::ResetResultGraph);
  try {
    LoadDistributionFile(m.distributions, m.fmt, m.input.*row.Variable, m.engine.LoadedDistribution);
  } catch (const FileNotFoundError& error) {
    m.form.ShowMessage(error.what());
    return;
  }
  context.Run(m, row.Steps);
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
