// Control registry of a form.
#include "forms/Form.h"

#include <cstdio>
#include <map>

#include "forms/Chart.h"

namespace zv::forms {

// Used only after Copy has matched T to control.Kind(), so the static_cast reaches the real type;
// T's copy constructor makes the copy, and the returned pointer owns it.
template <class T>
std::unique_ptr<Control> Form::CopyAs(const Control& control) {
  return std::unique_ptr<Control>(new T(static_cast<const T&>(control)));
}

// Assign picks T from to.Kind() alone and casts from to the same type, so both controls must be of
// that kind. The control is overwritten in place through T's copy assignment.
template <class T>
void Form::AssignAs(Control& to, const Control& from) {
  static_cast<T&>(to) = static_cast<const T&>(from);
}

// The copy and the assignment of each kind of control: one switch each, so that a new kind of control
// that is missing here is a compiler warning.
// clang-format off
std::unique_ptr<Control> Form::Copy(const Control& control) {
  // A Kind() value with no case here leaves the switch and reaches the throw below.
  switch (control.Kind()) {
    case ControlKind::Edit: return CopyAs<Edit>(control);
    case ControlKind::Label: return CopyAs<Label>(control);
    case ControlKind::Button: return CopyAs<Button>(control);
    case ControlKind::RadioGroup: return CopyAs<RadioGroup>(control);
    case ControlKind::RadioButton: return CopyAs<RadioButton>(control);
    case ControlKind::ComboBox: return CopyAs<ComboBox>(control);
    case ControlKind::RichEdit: return CopyAs<RichEdit>(control);
    case ControlKind::PageControl: return CopyAs<PageControl>(control);
    case ControlKind::TabSheet: return CopyAs<TabSheet>(control);
    case ControlKind::TreeView: return CopyAs<TreeView>(control);
    case ControlKind::StatusBar: return CopyAs<StatusBar>(control);
    case ControlKind::Timer: return CopyAs<Timer>(control);
    case ControlKind::Container: return CopyAs<Container>(control);
    case ControlKind::Chart: return CopyAs<Chart>(control);
  }
  throw MissingControl("Control " + control.Name() + " is of no known kind");
}

void Form::Assign(Control& to, const Control& from) {
  switch (to.Kind()) {
    case ControlKind::Edit: return AssignAs<Edit>(to, from);
    case ControlKind::Label: return AssignAs<Label>(to, from);
    case ControlKind::Button: return AssignAs<Button>(to, from);
    case ControlKind::RadioGroup: return AssignAs<RadioGroup>(to, from);
    case ControlKind::RadioButton: return AssignAs<RadioButton>(to, from);
    case ControlKind::ComboBox: return AssignAs<ComboBox>(to, from);
    case ControlKind::RichEdit: return AssignAs<RichEdit>(to, from);
    case ControlKind::PageControl: return AssignAs<PageControl>(to, from);
    case ControlKind::TabSheet: return AssignAs<TabSheet>(to, from);
    case ControlKind::TreeView: return AssignAs<TreeView>(to, from);
    case ControlKind::StatusBar: return AssignAs<StatusBar>(to, from);
    case ControlKind::Timer: return AssignAs<Timer>(to, from);
    case ControlKind::Container: return AssignAs<Container>(to, from);
    case ControlKind::Chart: return AssignAs<Chart>(to, from);
  }
}
// clang-format on

FormState Form::SaveState() const {
  // A filter that accepts every control, so each one is copied.
  return SaveState([](const Control&) { return true; });
}

FormState Form::SaveState(const std::function<bool(const Control&)>& which) const {
  // Index i of controls_ and of originals_ pairs a copy with the control it was taken from, in the
  // form's order of registration.
  FormState saved;
  saved.form_ = this;
  for (const auto& control : controls_)
    if (which(*control)) {
      saved.controls_.push_back(Copy(*control));
      saved.originals_.push_back(control.get());
    }
  return saved;
}

void Form::RestoreState(const FormState& saved) {
  // The forms are compared by address, so a state from another Form object is refused even when
  // its control names match.
  if (saved.form_ != this) throw MissingControl("The saved state is of another form");
  // Each original is overwritten in place, so pointers to it held elsewhere stay valid. Controls
  // that were not saved are left untouched.
  for (std::size_t i = 0; i < saved.controls_.size(); ++i) Assign(*saved.originals_[i], *saved.controls_[i]);
}

Control* Form::Find(std::string_view name) const {
  // The transparent NameHash and std::equal_to<> let find take a string_view without building a
  // std::string.
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void Form::Register(std::unique_ptr<Control> control) {
  const std::string& name = control->Name();
  // The check comes before any insertion, so a duplicate name leaves both byName_ and controls_
  // unchanged.
  if (byName_.count(std::string_view(name)) != 0) throw MissingControl("Duplicate control " + name);
  // The map keeps a copy of the name. Its pointer stays good after the move below, because moving
  // the unique_ptr does not move the control it owns.
  byName_.emplace(name, control.get());
  controls_.push_back(std::move(control));
}

void Form::LinkRadioButtons() {
  // std::map gathers the radio buttons by Group, each group's members in registration order.
  std::map<std::string, std::vector<RadioButton*>> groups;
  for (auto& control : controls_) {
    if (auto* radio = dynamic_cast<RadioButton*>(control.get())) groups[radio->Group].push_back(radio);
  }
  for (auto& [group, members] : groups) {
    for (RadioButton* radio : members) {
      // Clearing first lets a second call relink without doubles. For buttons A, B and C in one
      // group, A gets B and C, and B gets A and C.
      radio->siblings_.clear();
      for (RadioButton* other : members)
        if (other != radio) radio->siblings_.push_back(other);
    }
  }
}

void Form::ShowMessage(const std::string& text) const {
  // With no sink set, the message is dropped.
  if (Messages != nullptr) Messages->ShowMessage(text);
}

void Form::ShowError(const std::string& text) const {
  if (Messages != nullptr) Messages->ShowError(text);
}

HeldMessages::~HeldMessages() {
  // The previous sink is restored before the flush, so with nested holds an inner hold's messages
  // go into the outer holder and wait for it to end.
  form_.Messages = previous_;
  // A message never ends the program: one that cannot be shown is lost, as a box that failed to open.
  try {
    for (const auto& [text, error] : held_.Held) error ? form_.ShowError(text) : form_.ShowMessage(text);
  } catch (...) {
  }
}

void StderrMessageSink::ShowMessage(const std::string& text) {
  // The whole text is built first and written with one fputs.
  std::string lines;
  for (std::size_t from = 0;;) {
    // For prefix "zv: " and text "a\nb", this gives "zv: a\nzv: b\n". A text ending in '\n' adds a
    // last line holding only the prefix, and an empty text prints the prefix and a newline.
    const std::size_t end = text.find('\n', from);
    lines += prefix_;
    lines.append(text, from, end == std::string::npos ? std::string::npos : end - from);
    lines += '\n';
    if (end == std::string::npos) break;
    from = end + 1;
  }
  std::fputs(lines.c_str(), stderr);
}

}  // namespace zv::forms
