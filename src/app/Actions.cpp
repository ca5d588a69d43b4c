// The main window's actions by name.
#include "app/Actions.h"

#include <stdexcept>

namespace zv {

ActionList::ActionList() {
  for (const CommandRow& row : kCommandTable) {
    Action& action = actions_[std::string(row.Action)];
    action.Row = &row;
    action.Checked = row.CheckedAtStart;
  }
}

namespace {

template <class Actions>
auto& Find(Actions& actions, std::string_view name) {
  const auto it = actions.find(name);
  if (it == actions.end()) throw std::logic_error("No action named " + std::string(name));
  return it->second;
}

}  // namespace

Action& ActionList::Get(std::string_view name) {
  return Find(actions_, name);
}

const Action& ActionList::Get(std::string_view name) const {
  return Find(actions_, name);
}

bool ActionList::Has(std::string_view name) const {
  return actions_.find(name) != actions_.end();
}

void ActionList::SetHandler(std::string_view name, std::function<void()> handler) {
  Get(name).OnExecute = std::move(handler);
}

bool ActionList::Execute(std::string_view name) {
  Action& action = Get(name);
  if (!action.Enabled()) return false;
  // A copy: the handler may attach a new handler to its own action while it runs.
  const std::function<void()> run = action.OnExecute;
  run();
  return true;
}

}  // namespace zv
