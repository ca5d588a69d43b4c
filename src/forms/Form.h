// A form: the named controls of one window, looked up by name, plus its message sink.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/Controls.h"
#include "forms/Messages.h"

namespace zv::forms {

// Raised when code asks for a control the form does not hold, or for a control of another kind:
// a programming error, never a user error.
class MissingControl : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Copies of controls as they were when a form saved them: every property and handler, to be put back
// later. Only the form that saved them restores them (a form never drops a control, so the controls a
// state was taken from are there as long as the form is).
class FormState {
 public:
  // The saved copy of the control named `name`, of kind T; raises MissingControl when none was saved.
  template <class T>
  const T& Get(std::string_view name) const {
    for (const auto& control : controls_)
      if (control->Name() == name)
        if (const T* typed = dynamic_cast<const T*>(control.get())) return *typed;
    throw MissingControl("No saved control named " + std::string(name));
  }

 private:
  friend class Form;
  const class Form* form_ = nullptr;  // the form that saved the copies
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> originals_;  // the form's control of each copy
};

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // Adds a control; a second control of the same name is a programming error.
  template <class T, class... Args>
  T& Add(std::string name, std::string page = {}, Args&&... args) {
    auto control = std::make_unique<T>(std::move(name), std::move(page), std::forward<Args>(args)...);
    T& ref = *control;
    Register(std::move(control));
    return ref;
  }

  Control* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  template <class T>
  T& Get(std::string_view name) const {
    Control* control = Find(name);
    if (control == nullptr) throw MissingControl("No control named " + std::string(name));
    T* typed = dynamic_cast<T*>(control);
    if (typed == nullptr) throw MissingControl("Control " + std::string(name) + " is of another kind");
    return *typed;
  }

  Edit& edit(std::string_view name) const { return Get<Edit>(name); }
  Label& label(std::string_view name) const { return Get<Label>(name); }
  Button& button(std::string_view name) const { return Get<Button>(name); }
  RadioGroup& radioGroup(std::string_view name) const { return Get<RadioGroup>(name); }
  RadioButton& radioButton(std::string_view name) const { return Get<RadioButton>(name); }
  ComboBox& comboBox(std::string_view name) const { return Get<ComboBox>(name); }
  RichEdit& richEdit(std::string_view name) const { return Get<RichEdit>(name); }

  // Links radio buttons of the same Group as siblings; call after adding them.
  void LinkRadioButtons();

  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Copies of every control, or of those for which `which` is true.
  FormState SaveState() const;
  FormState SaveState(const std::function<bool(const Control&)>& which) const;
  // Puts each saved control back as it was saved, its handlers included, without firing any event.
  // Controls added after the save keep their state. A state saved by another form is refused
  // (MissingControl).
  void RestoreState(const FormState& saved);

  // Where message boxes go: the window shows them, a batch run prints them on stderr.
  MessageSink* Messages = nullptr;
  void ShowMessage(const std::string& text) const;
  void ShowError(const std::string& text) const;
  // Whether the form is ever shown: a batch run's form is not, and the hourly charts it refreshes keep no
  // points (their values are still checked, so a batch stops where the window would).
  bool Shown = true;

 private:
  void Register(std::unique_ptr<Control> control);
  // The controls' copy operations are open to the form alone.
  static std::unique_ptr<Control> Copy(const Control& control);
  static void Assign(Control& to, const Control& from);
  template <class T>
  static std::unique_ptr<Control> CopyAs(const Control& control);
  template <class T>
  static void AssignAs(Control& to, const Control& from);

  std::vector<std::unique_ptr<Control>> controls_;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, Control*, NameHash, std::equal_to<>> byName_;
};

// Holds back the messages a form shows while it lives and shows them, in their order, when it ends: a
// command whose steps meet messages half-way (a load whose refreshers meet a distribution file that cannot
// be used) shows them once its work is whole, over the window as it then stands. Holds nest.
class HeldMessages {
 public:
  explicit HeldMessages(Form& form) : form_(form), previous_(form.Messages) { form.Messages = &held_; }
  ~HeldMessages();
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;

 private:
  // Keeps each message with its kind (MessageSink::ShowError or not).
  class Holder : public MessageSink {
   public:
    void ShowMessage(const std::string& text) override { Held.emplace_back(text, false); }
    void ShowError(const std::string& text) override { Held.emplace_back(text, true); }
    std::vector<std::pair<std::string, bool>> Held;
  };
  Form& form_;
  MessageSink* previous_;
  Holder held_;
};

}  // namespace zv::forms
