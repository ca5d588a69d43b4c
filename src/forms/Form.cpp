// Control registry of a form.
#include "forms/Form.h"

#include <cstdio>
#include <map>

namespace zv::forms {

Control* Form::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void Form::Register(std::unique_ptr<Control> control) {
  const std::string& name = control->Name();
  if (byName_.count(std::string_view(name)) != 0) throw MissingControl("Duplicate control " + name);
  byName_.emplace(name, control.get());
  controls_.push_back(std::move(control));
}

void Form::LinkRadioButtons() {
  std::map<std::string, std::vector<RadioButton*>> groups;
  for (auto& control : controls_) {
    if (auto* radio = dynamic_cast<RadioButton*>(control.get())) groups[radio->Group].push_back(radio);
  }
  for (auto& [group, members] : groups) {
    for (RadioButton* radio : members) {
      radio->siblings_.clear();
      for (RadioButton* other : members)
        if (other != radio) radio->siblings_.push_back(other);
    }
  }
}

void Form::ShowMessage(const std::string& text) const {
  if (Messages != nullptr) Messages->ShowMessage(text);
}

void StderrMessageSink::ShowMessage(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  std::fputc('\n', stderr);
}

}  // namespace zv::forms
