// The input pages' own controls and the one place that adds them, with those of the pickers and the unit
// and currency captions, to the main form.
#include "pages/PageControls.h"

#include <string>

#include "binding/MainForm.h"
#include "pages/PageTree.h"
#include "pages/Pickers.h"
#include "pages/Strategies.h"
#include "pages/Units.h"

namespace zv {

namespace {

using K = MainControlKind;

// clang-format off
constexpr MainControlRow kInputPageControls[] = {
  {K::Label,       "HomeBanner",      "Home",                           "",                                   true, -1},
  {K::Label,       "HomeDataSetName", "Home",                           "",                                   true, -1},
  {K::Button,      "Button4",         "Supply/CO2",                     "Change regulation strategy",         true, -1},
  {K::Button,      "Help",            "Demand/Transport",               "Help to design inputs",              true, -1},
  {K::Button,      "Button30",        "Cost/General",                   "Save Cost Data",                     true, -1},
  {K::Button,      "Button31",        "Cost/General",                   "Load New Cost Data",                 true, -1},
  {K::Container,   "BalElFrame",      "Simulation",                     "Priority of electricity balancing",  true, -1},
  {K::Label,       "BalLab1",         "Simulation",                     "1: pumped hydro storage",            true, -1},
  {K::Label,       "BalLab2",         "Simulation",                     "2: vehicle-to-grid",                 true, -1},
  {K::Label,       "BalLab3",         "Simulation",                     "3: rock bed storage",                true, -1},
  {K::Label,       "BalLab4",         "Simulation",                     "Order of balancing",                 true, -1},
  // Cost item names no data set keeps (their text would be lost on saving): on the hidden leftover sheet.
  {K::Edit,        "Edit77",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit78",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit79",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit80",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit81",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit82",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit83",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit84",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit85",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit86",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit87",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit88",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit89",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit90",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit91",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit92",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit93",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit94",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit95",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit96",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit97",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit98",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit99",          "Delete",                         "",                                   false, -1},
  {K::Edit,        "Edit100",         "Delete",                         "",                                   false, -1},
};
// clang-format on

void AddControl(forms::Form& form, const MainControlRow& row) {
  // Adds the row only when the form holds no control of that name, so a control the form binding
  // already created, or an earlier call added, keeps its state and is never duplicated. A second
  // call of AddInputPageControls therefore adds nothing, and when two tables list one name, the
  // first table walked decides how that control is made.
  if (!form.Has(row.Name)) AddMainControl(form, row);
}

// Caption rows from the picker and the unit or currency tables carry only a name and a page, so
// each becomes a visible label with an empty caption and index -1. It goes through AddControl, so
// an existing label is left untouched.
void AddLabel(forms::Form& form, std::string_view name, std::string_view page) {
  AddControl(form, MainControlRow{K::Label, name, page, "", true, -1});
}

// Runs only on an empty list: a combo box that already has items keeps its items, selection and
// text, so codes are never appended twice. Codes go in the order CurrencyCodes gives them.
void FillCurrencyList(forms::Form& form) {
  forms::ComboBox& currencies = form.comboBox("cbCurrency");
  if (!currencies.Items.empty()) return;
  for (std::string_view code : CurrencyCodes()) currencies.Items.emplace_back(code);
  // Selects "DKK" by index and copies it into Text. The loop does not stop at a match, so with
  // duplicates the last one is chosen; without any match, ItemIndex and Text stay as they were.
  // Example: codes EUR, DKK, USD give ItemIndex 1 and Text "DKK".
  for (size_t i = 0; i < currencies.Items.size(); ++i) {
    if (currencies.Items[i] == "DKK") {
      currencies.ItemIndex = static_cast<int>(i);
      currencies.Text = currencies.Items[i];
    }
  }
}

}  // namespace

// Exposes the table itself, which lives for the whole program, so the span can be kept. Its rows
// are the ones AddInputPageControls walks first after the page tree.
std::span<const MainControlRow> InputPageControlRows() {
  return kInputPageControls;
}

// Walks the sources in a fixed order: the page tree, this file's rows, the picker rows, then the
// unit, currency and own-unit captions. Because AddControl skips names already present, this order
// decides which row creates a control whose name repeats across tables.
void AddInputPageControls(forms::Form& form) {
  AddPageTree(form);
  for (const MainControlRow& row : kInputPageControls) AddControl(form, row);
  for (const PickerRow& row : PickerRows()) {
    // Each picker row yields two controls on its page: a visible button with the picker's caption,
    // and a label named by its caption control.
    AddControl(form, MainControlRow{K::Button, row.Button, row.Page, row.ButtonCaption, true, -1});
    AddLabel(form, row.CaptionControl, row.Page);
  }
  // The three caption tables add labels only, each on the page its row names.
  for (const CaptionRow& row : UnitCaptionRows()) AddLabel(form, row.Label, row.Page);
  for (const CaptionRow& row : CurrencyCaptionRows()) AddLabel(form, row.Label, row.Page);
  for (const CaptionRow& row : OwnUnitCaptionRows()) AddLabel(form, row.Label, row.Page);
  // Looks up the combo box "cbCurrency" by name, so it runs only after every control is in place;
  // the strategy group captions are set last.
  FillCurrencyList(form);
  SetStrategyGroupCaptions(form);
}

}  // namespace zv
