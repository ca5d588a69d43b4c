// The main window as a control model, built from the design-time table and the binding tables.
#include "binding/MainForm.h"

#include <string>
#include <vector>

#include "binding/BindingTable.h"
#include "binding/HintTable.h"
#include "binding/InputLimitTable.h"

namespace zv {

namespace {

using K = MainControlKind;

// Splits a "|"-separated list into its items, keeping empty items. For example, "kW|MW|GW" yields
// "kW", "MW", "GW", and "a|" yields "a" and "". An empty input yields no items at all, so a
// control whose row has no caption gets an empty list.
std::vector<std::string> SplitItems(std::string_view items) {
  std::vector<std::string> out;
  if (items.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t bar = items.find('|', start);
    // When no bar is found, the count npos takes the rest of the string, which is the last item.
    out.emplace_back(
        items.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

// Maps a binding table's kind to the form's kind so BuildMainForm can check a design-time control
// against its binding. A value outside the listed enumerators falls through to Edit.
forms::ControlKind ControlKindOf(BoundKind kind) {
  switch (kind) {
    case BoundKind::Edit:
      return forms::ControlKind::Edit;
    case BoundKind::RichEdit:
      return forms::ControlKind::RichEdit;
    case BoundKind::Label:
      return forms::ControlKind::Label;
    case BoundKind::Button:
      return forms::ControlKind::Button;
    case BoundKind::ComboBox:
      return forms::ControlKind::ComboBox;
    case BoundKind::RadioGroup:
      return forms::ControlKind::RadioGroup;
    case BoundKind::RadioButton:
      return forms::ControlKind::RadioButton;
  }
  return forms::ControlKind::Edit;
}

// A bound control in its plain state: empty, visible, on its page.
void AddBoundControl(forms::Form& form, const BindingRow& row) {
  // The control's name and page are copied into owned strings here because the Add calls below
  // take std::string, while the row holds string_views into the binding tables.
  const std::string name(row.Control);
  const std::string page(row.Page);
  switch (row.Kind) {
    case BoundKind::Edit:
      form.Add<forms::Edit>(name, page);
      return;
    case BoundKind::RichEdit:
      form.Add<forms::RichEdit>(name, page);
      return;
    case BoundKind::Label:
      form.Add<forms::Label>(name, page);
      return;
    case BoundKind::Button:
      form.Add<forms::Button>(name, page);
      return;
    case BoundKind::ComboBox:
      form.Add<forms::ComboBox>(name, page);
      return;
    case BoundKind::RadioGroup:
      form.Add<forms::RadioGroup>(name, page);
      return;
    case BoundKind::RadioButton:
      // The radio button's group is set to its page name, the same key AddMainControl uses. Bound
      // and design-time radio buttons on one page therefore share a group before LinkRadioButtons
      // runs.
      form.Add<forms::RadioButton>(name, page).Group = page;
      return;
  }
}

}  // namespace

// Each case sets `control`, so the visibility at the end applies to every listed kind after its
// kind-specific setup. For a radio group, the frame caption comes from GroupCaption and the items
// from Caption. For example, rgCapacityUnit gets items kW, MW, GW with item 1, "MW", chosen.
void AddMainControl(forms::Form& form, const MainControlRow& row) {
  const std::string name(row.Name);
  const std::string page(row.Page);
  forms::Control* control = nullptr;
  switch (row.Kind) {
    case K::Edit: {
      auto& c = form.Add<forms::Edit>(name, page);
      c.SetText(std::string(row.Caption));
      control = &c;
      break;
    }
    case K::Label:
      control = &form.Add<forms::Label>(name, page);
      static_cast<forms::Label*>(control)->Caption = row.Caption;
      break;
    case K::Button:
      control = &form.Add<forms::Button>(name, page);
      static_cast<forms::Button*>(control)->Caption = row.Caption;
      break;
    case K::RadioGroup: {
      auto& c = form.Add<forms::RadioGroup>(name, page);
      c.Caption = row.GroupCaption;
      c.Items = SplitItems(row.Caption);
      c.SetItemIndex(row.ItemIndex);
      control = &c;
      break;
    }
    case K::RadioButton: {
      auto& c = form.Add<forms::RadioButton>(name, page);
      c.Caption = row.Caption;
      c.Group = page;
      control = &c;
      break;
    }
    case K::ComboBox: {
      auto& c = form.Add<forms::ComboBox>(name, page);
      c.Items = SplitItems(row.Caption);
      c.ItemIndex = row.ItemIndex;
      // The combo box's text is the chosen item. ComboBoxSerialCalc with index 0 shows "CEEP". A
      // row with -1 keeps its default text, and an index past the item count makes at() throw
      // std::out_of_range.
      if (row.ItemIndex >= 0) c.Text = c.Items.at(static_cast<size_t>(row.ItemIndex));
      control = &c;
      break;
    }
    case K::RichEdit: {
      auto& c = form.Add<forms::RichEdit>(name, page);
      c.SetText(row.Caption);
      control = &c;
      break;
    }
    case K::StatusBar:
      control = &form.Add<forms::StatusBar>(name, page, 5);
      break;
    case K::Timer:
      control = &form.Add<forms::Timer>(name, page);
      break;
    case K::Container:
      control = &form.Add<forms::Container>(name, page);
      static_cast<forms::Container*>(control)->Caption = row.Caption;
      break;
    case K::PageControl: {
      auto& c = form.Add<forms::PageControl>(name, page);
      c.Pages = SplitItems(row.Caption);
      control = &c;
      break;
    }
  }
  control->Visible = row.Visible;
}

// The order matters. Design-time rows and cost-page labels go in first, so the binding loop finds
// them, keeps their design-time state and only checks their kind. Summary and hint labels come
// after the bound controls, so their own existence checks see those controls too.
void BuildMainForm(forms::Form& form) {
  for (const MainControlRow& row : MainFormControlRows()) AddMainControl(form, row);
  AddCostPageLabels(form);
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      // A name bound in several binding tables is added once; later rows only meet the kind check.
      if (const forms::Control* existing = form.Find(row.Control)) {
        // A design-time row describes this bound control; it must be of the kind the binding expects.
        if (existing->Kind() != ControlKindOf(row.Kind))
          throw forms::MissingControl("Control " + std::string(row.Control) + " is of another kind");
        continue;
      }
      AddBoundControl(form, row);
    }
  }
  AddSummaryCaptionLabels(form);
  AddHintLabels(form);
  // Radio buttons are linked last, once every table has added its buttons.
  form.LinkRadioButtons();
}

std::unique_ptr<Model> MakeModel(ProgramFolders folders) {
  auto model = std::make_unique<Model>(std::move(folders));
  BuildMainForm(model->form);
  // The form is built before the limit table. If BuildInputLimitTable throws std::logic_error, the
  // unique_ptr frees the half-built model as the exception leaves.
  model->inputLimits = BuildInputLimitTable();
  return model;
}

}  // namespace zv
