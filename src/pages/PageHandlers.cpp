// The change and exit handlers of the input pages and the wiring of every input-page control.
#include "pages/PageHandlers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "binding/BindingTable.h"
#include "binding/FormTexts.h"
#include "dataset/Errors.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/FuelPrices.h"
#include "pages/PageControls.h"
#include "pages/Pickers.h"
#include "pages/Refreshers.h"
#include "pages/StoragePage.h"
#include "pages/Strategies.h"
#include "pages/Toggles.h"
#include "pages/Units.h"
#include "pages/Validation.h"

namespace zv {

namespace {

constexpr std::string_view kV2GCapacityField = "V2G_Cap_Charge";

// The binding rows of the number fields, by the edit's name.
using NumberRowIndex = std::map<std::string_view, const BindingRow*, std::less<>>;

bool IsNumberEncoding(Encoding enc) {
  return enc == Encoding::Number || enc == Encoding::NumberRead || enc == Encoding::WasteMagnitude ||
         enc == Encoding::DependFactor || enc == Encoding::RegulationCode;
}

// Built once: the binding tables are constant, so the index of their rows is too.
const NumberRowIndex& IndexNumberRows() {
  static const NumberRowIndex index = [] {
    NumberRowIndex rows;
    for (std::span<const BindingRow> table : AllBindingTables())
      for (const BindingRow& row : table)
        if (row.Kind == BoundKind::Edit && IsNumberEncoding(row.Enc)) rows.emplace(row.Control, &row);
    return rows;
  }();
  return index;
}

const BindingRow* NumberRowOf(std::string_view field) {
  const NumberRowIndex& index = IndexNumberRows();
  const auto it = index.find(field);
  return it == index.end() ? nullptr : it->second;
}

// The text a show writes for the row's variable as it stands now (a field only read is written as a show
// would write a number).
std::string StoredText(Model& m, const BindingRow& row) {
  if (row.Enc == Encoding::DependFactor) return DependFactorText(row.Variable.AsDouble(m), m.fmt);
  if (row.Variable.Type == VarType::Int32) return IntToStr(row.Variable.AsInt32(m));
  if (row.Variable.Type == VarType::Text) return row.Variable.AsText(m);
  return FormNumberText(row.Variable.AsDouble(m), m.fmt);
}

// The rows whose text a show writes: a field whose text is its variable's shown text holds what the data
// set holds. A field only read (the storage panel's prices, the hour range) has none.
const BindingRow* ShownRowOf(std::string_view field) {
  const BindingRow* row = NumberRowOf(field);
  if (row == nullptr || row->Enc == Encoding::NumberRead || row->Enc == Encoding::RegulationCode)
    return nullptr;
  return row;
}

// The limits of a number field that no handler limits (the ammonia and air-separation costs, the fixed
// import/export, the storage panel's period and price): any number a double holds, or a whole number a
// lifetime holds.
std::pair<double, double> ImpliedLimits(const BindingRow& row) {
  if (row.Variable.Type == VarType::Int32)
    return {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  return {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max()};
}

// A text that holds a number: a whole one, and not a negative number only begun ("-0").
bool HoldsNumber(const std::string& text) {
  return ReadEnteredNumber(text).Kind == EntryKind::Number && !IsNegativeEntryBegun(text);
}

// The text a computed minimum is worked out from: its source field's, or, while the source holds a
// number still being typed, what the data set holds for it (a first hour typed "9000" is no first hour yet).
std::string SourceText(Model& m, const forms::Edit& source) {
  if (!source.HoldsNoValue) return source.Text();
  const BindingRow* row = NumberRowOf(source.Name());
  return row != nullptr ? StoredText(m, *row) : std::string();
}

struct ResolvedField {
  forms::Edit* Edit = nullptr;
  double Min = 0;
  double Max = 0;
  const BindingRow* Shown = nullptr;
  const ComputedLimit* Computed = nullptr;  // the minimum comes from Source
  forms::Edit* Source = nullptr;
};

bool ShowsStoredValue(Model& m, const ResolvedField& field) {
  return field.Shown != nullptr && field.Edit->Text() == StoredText(m, *field.Shown);
}

// The field's minimum as it stands: its own, or the one its source field gives it now.
double MinimumOf(Model& m, const ResolvedField& field) {
  if (field.Computed == nullptr) return field.Min;
  return ComputedMinimumOf(*field.Computed, SourceText(m, *field.Source));
}

// One handler's validations: each field in turn. The field the user types into (the sender of the change)
// is judged as typed, first, so that a later form read of the handler sees whether it holds a value; every
// other field as it stands. A field that shows what the data set holds is left alone, so that a show never
// changes a value; a computed minimum moves with its source field, so such a field is checked on every
// change but that of its source: the minimum the source's keys give takes effect when the source is left
// (LeaveField), since a clamp under the keys would outlast them (a first hour typed "5000" on the way
// back to "500" held the last hour at 5000).
class ValidationPass {
 public:
  ValidationPass(Model& m, const forms::Control* sender) : m_(m), sender_(sender) {}

  void Validate(std::span<const ResolvedField> fields) {
    ValidateSender(fields);
    for (const ResolvedField& field : fields)
      if (field.Edit != sender_ && NeedsCheck(field)) Check(field);
  }
  // The sender first, where it belongs to the fields.
  void ValidateSender(std::span<const ResolvedField> fields) {
    for (const ResolvedField& field : fields)
      if (field.Edit == sender_ && NeedsCheck(field)) Check(field);
  }
  // The fields to check, decided before a form read makes every field show what the data set holds.
  std::vector<bool> FieldsToCheck(std::span<const ResolvedField> fields) const {
    std::vector<bool> check;
    check.reserve(fields.size());
    for (const ResolvedField& field : fields) check.push_back(NeedsCheck(field));
    return check;
  }
  void Validate(std::span<const ResolvedField> fields, const std::vector<bool>& check) {
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i].Edit != sender_ && check[i]) Check(fields[i]);
  }

 private:
  bool NeedsCheck(const ResolvedField& field) const {
    if (m_.FormLoading || (field.Computed != nullptr && field.Source == sender_)) return false;
    return field.Computed != nullptr || !ShowsStoredValue(m_, field);
  }
  void Check(const ResolvedField& field) {
    ValidateNumericEdit(m_, *field.Edit, MinimumOf(m_, field), field.Max,
                        field.Edit == sender_ ? NumberEntry::Typing : NumberEntry::Left);
  }

  Model& m_;
  const forms::Control* sender_;
};

struct ExitGroup {
  const ExitHandlerRow* Row = nullptr;
  std::vector<std::pair<forms::Edit*, std::string_view>> Defaults;  // field, its default text
};

struct WiredPages {
  std::shared_ptr<const PageContext> Context;
  std::array<std::vector<ResolvedField>, kChangeHandlerCount> Groups;  // validation order
  std::array<const ChangeHandlerRow*, kChangeHandlerCount> Rows{};
  std::array<ExitGroup, kExitHandlerCount> Exits;
  size_t V2GFirstStepCount = 0;  // fields the transport handler validates before its form read and raise
  forms::Edit* V2GCapacity = nullptr;
  double V2GCapacityMax = 0;
  forms::Edit* V2GDemand = nullptr;  // the annual V2G demand, whose average the capacity is raised above
};

std::vector<ResolvedField> ResolveGroup(const forms::Form& form, ChangeHandler handler) {
  std::vector<ResolvedField> fields;
  for (const FieldLimit& limit : FieldLimitsOf(handler))
    fields.push_back(
        {&form.edit(limit.Field), limit.Min, limit.Max, ShownRowOf(limit.Field), nullptr, nullptr});
  for (const ComputedLimit& limit : ComputedLimits()) {
    if (limit.Handler != handler) continue;
    fields.push_back(
        {&form.edit(limit.Field), 0, limit.Max, ShownRowOf(limit.Field), &limit, &form.edit(limit.Source)});
  }
  // The number fields the handler serves without limits are cleaned as every other number field is.
  for (const ChangeBoundControl& bound : ChangeBoundControls()) {
    if (bound.Handler != handler) continue;
    const BindingRow* row = NumberRowOf(bound.Control);
    if (row == nullptr) continue;
    const auto [min, max] = ImpliedLimits(*row);
    fields.push_back({&form.edit(bound.Control), min, max, ShownRowOf(bound.Control), nullptr, nullptr});
  }
  return fields;
}

// Every limit of one field, by every handler that checks it (the implied ones where none does).
std::vector<ResolvedField> ResolveField(const forms::Form& form, forms::Edit& edit) {
  std::vector<ResolvedField> limits;
  const BindingRow* shown = ShownRowOf(edit.Name());
  for (const FieldLimit& limit : FieldLimits())
    if (limit.Field.View() == edit.Name())
      limits.push_back({&edit, limit.Min, limit.Max, shown, nullptr, nullptr});
  for (const ComputedLimit& limit : ComputedLimits())
    if (limit.Field == edit.Name())
      limits.push_back({&edit, 0, limit.Max, shown, &limit, &form.edit(limit.Source)});
  if (limits.empty())
    if (const BindingRow* row = NumberRowOf(edit.Name())) {
      const auto [min, max] = ImpliedLimits(*row);
      limits.push_back({&edit, min, max, shown, nullptr, nullptr});
    }
  return limits;
}

// The average V2G demand, MW.
double AverageV2GDemand(const Model& m) {
  return m.input.input_transport_TWh_V2G * 1000000 / 8784;
}

// The transport group keeps the V2G charging capacity one unit above the average V2G demand (MW), but
// never above the field's maximum: a raise beyond it would be pulled back by the field's validation and
// asked for again without end. A raise while a data set is shown is recorded with the capacity the data
// set entered, so that every run of it says it with the other raises; a raise while the planner edits
// shows on the page, and what the planner sets there is the data set's own capacity.
void RaiseV2GCapacity(Model& m, const WiredPages& w) {
  const double average = AverageV2GDemand(m);
  double& capacity = m.input.input_V2G_Cap_Charge;
  if (!(average > capacity) || capacity >= w.V2GCapacityMax) return;
  const double entered = capacity;
  capacity = average >= w.V2GCapacityMax ? w.V2GCapacityMax
                                         : std::min(std::nearbyint(average) + 1, w.V2GCapacityMax);
  auto& raise = m.run.V2GChargeRaisedOnShow;
  if (!m.FormLoading)
    raise.reset();
  else
    raise = V2GChargeRaise{raise ? raise->Entered : entered, capacity};
  w.V2GCapacity->SetText(FormNumberText(capacity, m.fmt));
}

void FinishChange(Model& m, const WiredPages& w, ChangeHandler handler) {
  const PageContext& context = *w.Context;
  context.RunUnlessLoading(m, w.Rows[static_cast<size_t>(handler)]->Steps);
  context.Run(m, PageStep::ResetResultGraph);
}

void FUELChange(Model& m, const WiredPages& w, forms::Control& sender) {
  const PageContext& context = *w.Context;
  if (auto* pages = dynamic_cast<forms::PageControl*>(&sender)) {
    if (context.Hooks().SelectTreeNodeForPage) context.Hooks().SelectTreeNodeForPage(m, *pages);
  }
  ValidationPass(m, &sender).Validate(w.Groups[static_cast<size_t>(ChangeHandler::FUELChange)]);
  FinishChange(m, w, ChangeHandler::FUELChange);
}

void TransportChange(Model& m, const WiredPages& w, forms::Control& sender) {
  const std::vector<ResolvedField>& fields =
      w.Groups[static_cast<size_t>(ChangeHandler::Transport_TWh_V2GChange)];
  const std::span<const ResolvedField> first(fields.data(), w.V2GFirstStepCount);
  const std::span<const ResolvedField> rest(fields.data() + w.V2GFirstStepCount,
                                            fields.size() - w.V2GFirstStepCount);
  // The capacity the planner types is the data set's own, raised on the page where it must be.
  if (&sender == w.V2GCapacity && !m.FormLoading) m.run.V2GChargeRaisedOnShow.reset();
  ValidationPass pass(m, &sender);
  // The field being typed is judged before the form read, wherever it stands in the group: a number
  // still being typed holds no value, so the read keeps the data set's.
  pass.ValidateSender(rest);
  pass.Validate(first);
  // A charging capacity typed below the average V2G demand is such a number too ("5" on the way to 80):
  // it is raised when the field is left, not under the keys.
  forms::Edit& capacity = *w.V2GCapacity;
  double typed = 0;
  const bool typingCapacity = &sender == &capacity && !m.FormLoading;
  if (typingCapacity && !capacity.HoldsNoValue && TryReadEnteredNumber(capacity.Text(), typed) &&
      AverageV2GDemand(m) > typed && typed < w.V2GCapacityMax)
    capacity.HoldsNoValue = true;
  // The form read makes every field show what the data set holds, a value just typed beyond its limits
  // included: which of the remaining fields need their check is decided before it.
  const std::vector<bool> check = pass.FieldsToCheck(rest);
  w.Context->RunUnlessLoading(m, std::array{PageStep::ReadInputDataFromForm});
  // The raise a V2G demand being typed asks for comes when the field is left, as a computed minimum
  // does: a raise only ever raises, so one asked for by a key typed and taken back ("87" on the way back
  // to "8" TWh/year) would stay.
  const bool typingDemand = &sender == w.V2GDemand && !m.FormLoading;
  if (!(typingCapacity && capacity.HoldsNoValue) && !typingDemand) RaiseV2GCapacity(m, w);
  pass.Validate(rest, check);
  FinishChange(m, w, ChangeHandler::Transport_TWh_V2GChange);
}

void RunChangeHandler(Model& m, const WiredPages& w, ChangeHandler handler, forms::Control& sender) {
  w.Context->Trace(ChangeHandlerName(handler));
  switch (handler) {
    case ChangeHandler::FUELChange:
      FUELChange(m, w, sender);
      return;
    case ChangeHandler::Transport_TWh_V2GChange:
      TransportChange(m, w, sender);
      return;
    default:
      ValidationPass(m, &sender).Validate(w.Groups[static_cast<size_t>(handler)]);
      FinishChange(m, w, handler);
      return;
  }
}

// What a field left without a number gives back where it takes no default: the text it showed before
// the entry now ended (the numbers its keys gave on the way, "1" of "1e", are no number the planner
// finished), else what the data set holds.
std::string TextBeforeEntry(Model& m, const forms::Edit& edit, const BindingRow* row) {
  if (edit.TextBeforeEntry() && HoldsNumber(*edit.TextBeforeEntry())) return *edit.TextBeforeEntry();
  return row != nullptr ? StoredText(m, *row) : std::string();
}

// Leaving a number field: an emptied field gets its default, or what it showed before the entry where it
// has none; a number only begun ("1e", "3,5e", "1e-", "-", ".") or a text that is no number gets back what
// the field showed before the entry, never a default: the status text says which, naming the field. A
// number is held to every limit of the field, clamped to the nearest with the range message; a lifetime
// shows the whole number it is stored as. The entry ends.
void LeaveField(Model& m, forms::Edit& edit, const std::string_view* defaultText) {
  struct EndsEntry {
    forms::Edit& Left;
    ~EndsEntry() { Left.EndEntry(); }
  } ends{edit};
  const BindingRow* row = NumberRowOf(edit.Name());
  if (!HoldsNumber(edit.Text())) {
    bool isDefault = edit.Text().empty() && defaultText != nullptr;
    std::string shown = isDefault ? std::string(*defaultText) : TextBeforeEntry(m, edit, row);
    if (shown.empty() && defaultText != nullptr) {
      shown = std::string(*defaultText);
      isDefault = true;
    }
    if (!shown.empty()) {
      edit.SetText(shown);
      StatusTxt(m.form, LeftWithoutNumberMessage(m.form, edit.Name(), shown, isDefault));
    }
  }
  if (!HoldsNumber(edit.Text())) return;
  for (const ResolvedField& limit : ResolveField(m.form, edit))
    ValidateNumericEdit(m, edit, MinimumOf(m, limit), limit.Max, NumberEntry::Left);
  double value = 0;
  if (row != nullptr && row->Variable.Type == VarType::Int32 && TryReadEnteredNumber(edit.Text(), value)) {
    const std::string whole = FormNumberText(std::nearbyint(value), m.fmt);
    if (whole != edit.Text()) edit.SetText(whole);
  }
  // The minimums this field gives others take effect now (see ValidationPass).
  for (const ComputedLimit& limit : ComputedLimits())
    if (limit.Source == edit.Name()) {
      const ResolvedField dependent{&m.form.edit(limit.Field), 0, limit.Max, nullptr, &limit, &edit};
      ValidateNumericEdit(m, *dependent.Edit, MinimumOf(m, dependent), dependent.Max, NumberEntry::Left);
    }
}

void RunExitHandler(Model& m, const WiredPages& w, ExitHandler handler, forms::Edit* left) {
  const ExitGroup& group = w.Exits[static_cast<size_t>(handler)];
  w.Context->Trace(group.Row->Name);
  if (group.Row->ClearsStatus) StatusTxt(m.form, "");
  std::string& status = m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
  std::optional<std::string> leftSays;  // what leaving the field itself says, which the status keeps
  if (left != nullptr) {
    const auto own = std::find_if(group.Defaults.begin(), group.Defaults.end(),
                                  [&](const auto& entry) { return entry.first == left; });
    const std::string before = status;
    LeaveField(m, *left, own != group.Defaults.end() ? &own->second : nullptr);
    if (status != before) leftSays = status;
    // The charging capacity left below the average V2G demand is raised now, and so is the capacity
    // below the average of a V2G demand left.
    double typed = 0;
    if (left == w.V2GCapacity && TryReadEnteredNumber(left->Text(), typed)) {
      m.input.input_V2G_Cap_Charge = typed;
      RaiseV2GCapacity(m, w);
    }
    if (left == w.V2GDemand) RaiseV2GCapacity(m, w);
  }
  // An empty field, or one left with a number only begun ("-", "."), gets its default; one whose
  // default lies below its minimum (the heat pump's COP of "0") is then held to its limits.
  for (const auto& [edit, text] : group.Defaults)
    if (!HoldsNumber(edit->Text())) LeaveField(m, *edit, &text);
  if (leftSays) status = *leftSays;
  w.Context->RunUnlessLoading(m, group.Row->Steps);
}

// The controls whose change event each handler serves, in the order they are bound.
std::vector<std::pair<std::string_view, ChangeHandler>> ServedControls() {
  std::vector<std::pair<std::string_view, ChangeHandler>> served;
  const auto validatedElsewhere = [](ChangeHandler handler, std::string_view field) {
    const auto rows = FieldsValidatedElsewhere();
    return std::any_of(rows.begin(), rows.end(), [&](const ValidatedElsewhere& r) {
      return r.Validator == handler && r.Field == field;
    });
  };
  for (const ChangeHandlerRow& row : ChangeHandlerRows()) {
    for (const FieldLimit& limit : FieldLimitsOf(row.Handler))
      if (!validatedElsewhere(row.Handler, limit.Field)) served.emplace_back(limit.Field, row.Handler);
    for (const ChangeBoundControl& bound : ChangeBoundControls())
      if (bound.Handler == row.Handler) served.emplace_back(bound.Control, row.Handler);
  }
  return served;
}

bool Adjusted(ExitHandler handler, ExitRule rule, std::string_view control) {
  const auto rows = ExitAdjustments();
  return std::any_of(rows.begin(), rows.end(), [&](const ExitAdjustment& a) {
    return a.Handler == handler && a.Rule == rule && a.Control == control;
  });
}

void WireChangeHandlers(Model& m, const std::shared_ptr<const WiredPages>& wired,
                        const std::vector<std::pair<std::string_view, ChangeHandler>>& served) {
  Model* model = &m;
  std::map<std::string_view, ChangeHandler, std::less<>> servedBy;
  for (const auto& [name, handler] : served) {
    if (!servedBy.emplace(name, handler).second)
      throw std::logic_error("Two change handlers serve " + std::string(name));
    auto run = [model, wired, handler](forms::Control& sender) {
      RunChangeHandler(*model, *wired, handler, sender);
    };
    forms::Control* control = m.form.Find(name);
    if (auto* edit = dynamic_cast<forms::Edit*>(control)) {
      edit->OnChange = [run](forms::Edit& sender) { run(sender); };
    } else if (auto* list = dynamic_cast<forms::ComboBox*>(control)) {
      list->OnChange = [run](forms::ComboBox& sender) { run(sender); };
    } else if (auto* pages = dynamic_cast<forms::PageControl*>(control)) {
      pages->OnChange = [run](forms::PageControl& sender) { run(sender); };
    } else {
      throw forms::MissingControl("No edit, list or page control named " + std::string(name));
    }
  }
}

void WireExitHandlers(Model& m, const std::shared_ptr<const WiredPages>& wired,
                      const std::vector<std::pair<std::string_view, ChangeHandler>>& served) {
  Model* model = &m;
  std::map<std::string_view, ExitHandler, std::less<>> boundTo;
  for (const ExitHandlerRow& row : ExitHandlerRows()) {
    const ExitHandler handler = row.Handler;
    std::vector<std::string_view> bound;
    for (const auto& [name, group] : served)
      if (group == row.Group && !Adjusted(handler, ExitRule::NotBound, name)) bound.push_back(name);
    for (const ExitAdjustment& a : ExitAdjustments())
      if (a.Handler == handler && a.Rule == ExitRule::AlsoBound) bound.push_back(a.Control);

    for (std::string_view name : bound) {
      if (!boundTo.emplace(name, handler).second)
        throw std::logic_error("Two exit handlers serve " + std::string(name));
      forms::Control* control = m.form.Find(name);
      if (auto* edit = dynamic_cast<forms::Edit*>(control)) {
        edit->OnExit = [model, wired, handler](forms::Edit& sender) {
          RunExitHandler(*model, *wired, handler, &sender);
        };
      } else if (auto* button = dynamic_cast<forms::Button*>(control)) {
        button->OnExit = [model, wired, handler](forms::Button&) {
          RunExitHandler(*model, *wired, handler, nullptr);
        };
      } else {
        throw forms::MissingControl("No edit or button named " + std::string(name));
      }
    }
  }
  // The number fields that no exit handler serves (the fuel losses, the five CSP fields) are left as every
  // other number field is: a number typed beyond its limits holds no value while typed, so without this
  // it would stay on the page while the data set kept another value.
  for (const auto& [name, group] : served) {
    auto* edit = dynamic_cast<forms::Edit*>(m.form.Find(name));
    if (edit == nullptr || boundTo.contains(name) || NumberRowOf(name) == nullptr) continue;
    edit->OnExit = [model](forms::Edit& sender) { LeaveField(*model, sender, nullptr); };
  }
}

std::shared_ptr<const WiredPages> ResolvePages(
    Model& m, std::shared_ptr<const PageContext> context,
    const std::vector<std::pair<std::string_view, ChangeHandler>>& served) {
  auto wired = std::make_shared<WiredPages>();
  wired->Context = std::move(context);
  for (size_t h = 0; h < kChangeHandlerCount; ++h)
    wired->Groups[h] = ResolveGroup(m.form, static_cast<ChangeHandler>(h));
  for (const ChangeHandlerRow& row : ChangeHandlerRows())
    wired->Rows[static_cast<size_t>(row.Handler)] = &row;

  const std::vector<ResolvedField>& transport =
      wired->Groups[static_cast<size_t>(ChangeHandler::Transport_TWh_V2GChange)];
  forms::Edit* capacity = &m.form.edit(kV2GCapacityField);
  const auto raise = std::find_if(transport.begin(), transport.end(),
                                  [&](const ResolvedField& f) { return f.Edit == capacity; });
  if (raise == transport.end())
    throw std::logic_error("The transport group does not validate V2G_Cap_Charge");
  wired->V2GFirstStepCount = static_cast<size_t>(raise - transport.begin());
  wired->V2GCapacity = capacity;
  wired->V2GCapacityMax = raise->Max;
  wired->V2GDemand = &m.form.edit("Transport_TWh_V2G");

  for (const ExitHandlerRow& row : ExitHandlerRows()) {
    ExitGroup& group = wired->Exits[static_cast<size_t>(row.Handler)];
    group.Row = &row;
    const auto addDefault = [&](std::string_view name) {
      group.Defaults.emplace_back(&m.form.edit(name), DefaultTextOf(name));
    };
    for (const auto& [name, handler] : served) {
      if (handler != row.Group || Adjusted(row.Handler, ExitRule::NotBound, name) ||
          Adjusted(row.Handler, ExitRule::NotDefaulted, name))
        continue;
      if (dynamic_cast<forms::Edit*>(m.form.Find(name)) != nullptr) addDefault(name);
    }
    for (const ExitAdjustment& a : ExitAdjustments())
      if (a.Handler == row.Handler && a.Rule == ExitRule::AlsoBound &&
          !Adjusted(row.Handler, ExitRule::NotDefaulted, a.Control) &&
          dynamic_cast<forms::Edit*>(m.form.Find(a.Control)) != nullptr)
        addDefault(a.Control);
    for (const ExitAdjustment& a : ExitAdjustments())
      if (a.Handler == row.Handler && a.Rule == ExitRule::AlsoDefaulted) addDefault(a.Control);
  }
  return wired;
}

// The Cost tab's show event: the window shows the page a switch selects before it reports the switch,
// so the twenty prices of the data set as it stands come before the switch's change handler.
void WireCostShow(Model& m, const std::shared_ptr<const PageContext>& context) {
  auto& pages = m.form.Get<forms::PageControl>("pageCtrlMain");
  Model* model = &m;
  pages.OnChange = [model, context, change = std::move(pages.OnChange)](forms::PageControl& sender) {
    const int active = sender.ActivePageIndex();
    if (active >= 0 && static_cast<size_t>(active) < sender.Pages.size() &&
        sender.Pages[static_cast<size_t>(active)] == "Cost") {
      context->Trace("CostShow");
      CostShow(*model);
    }
    if (change) change(sender);
  };
}

}  // namespace

void ValidatePageGroup(Model& m, ChangeHandler handler, const forms::Control& sender) {
  ValidationPass(m, &sender).Validate(ResolveGroup(m.form, handler));
}

void LeaveNumberField(Model& m, forms::Edit& edit, std::string_view defaultText) {
  LeaveField(m, edit, defaultText.empty() ? nullptr : &defaultText);
}

// A field whose limits, in every handler that validates it, take no negative number refuses a typed minus.
void MarkFieldsWithoutNegatives(forms::Form& form) {
  std::map<std::string_view, bool, std::less<>> negative;
  for (const FieldLimit& limit : FieldLimits()) negative[limit.Field.View()] |= limit.Min < 0;
  for (const ComputedLimit& limit : ComputedLimits())
    negative.try_emplace(limit.Field, false);  // minimums >= 0
  for (const auto& [field, takesNegative] : negative)
    if (auto* edit = dynamic_cast<forms::Edit*>(form.Find(field))) edit->AcceptsMinus = takesNegative;
}

// Every number field judges a text before it takes it (JudgeOfferedNumberText): a number, or a start of
// one, and no minus where the field takes no negative number. The limits the refused minus is told with
// are the field's tightest, a computed minimum as its source stands.
void JudgeNumberTexts(Model& m) {
  std::set<std::string_view> fields;
  for (const FieldLimit& limit : FieldLimits()) fields.insert(limit.Field.View());
  for (const ComputedLimit& limit : ComputedLimits()) fields.insert(limit.Field);
  for (const auto& [name, row] : IndexNumberRows()) fields.insert(name);
  Model* model = &m;
  for (std::string_view name : fields) {
    auto* edit = dynamic_cast<forms::Edit*>(m.form.Find(name));
    if (edit == nullptr) continue;
    edit->OnOffer = [model, edit](const forms::Edit& field, std::string_view text) {
      double min = std::numeric_limits<double>::lowest();
      double max = std::numeric_limits<double>::max();
      for (const ResolvedField& limit : ResolveField(model->form, *edit)) {
        min = std::max(min, MinimumOf(*model, limit));
        max = std::min(max, limit.Max);
      }
      return JudgeOfferedNumberText(*model, field, text, min, max);
    };
  }
}

void WirePageHandlers(Model& m, PageHooks hooks) {
  AddInputPageControls(m.form);
  auto context = std::make_shared<const PageContext>(std::move(hooks));
  const std::vector<std::pair<std::string_view, ChangeHandler>> served = ServedControls();
  const std::shared_ptr<const WiredPages> wired = ResolvePages(m, context, served);
  WireChangeHandlers(m, wired, served);
  WireCostShow(m, context);
  WireExitHandlers(m, wired, served);
  WirePickers(m, context);
  WireToggles(m, context);
  WireStrategies(m, context);
  WireFuelPriceCommands(m, context);
  WireUnitChoices(m, context);
  WireStoragePanel(m);
  MarkFieldsWithoutNegatives(m.form);
  JudgeNumberTexts(m);
}

}  // namespace zv
