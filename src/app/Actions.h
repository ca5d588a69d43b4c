// The main window's actions by name: what each command runs, its check state and its memory (Tag). A
// command whose handler has not been attached is disabled.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "app/CommandTable.h"

namespace zv {

struct Action {
  const CommandRow* Row = nullptr;  // the action's row of the command table
  std::function<void()> OnExecute;  // empty: the command is disabled
  bool Checked = false;             // the check mark of a checkable command
  int Tag = 0;                      // the action's own memory (several toggles keep their state here)
  // Where the check mark follows a switch kept elsewhere (so the two can never disagree); else `Checked`.
  std::function<bool()> CheckedState;
  // Where a command with a handler is disabled for a while (a run command while another one works).
  std::function<bool()> EnabledState;
  bool Enabled() const { return OnExecute && (!EnabledState || EnabledState()); }
  bool IsChecked() const { return CheckedState ? CheckedState() : Checked; }
};

class ActionList {
 public:
  // One disabled action per row of the command table, with its check mark at start.
  ActionList();
  ActionList(const ActionList&) = delete;
  ActionList& operator=(const ActionList&) = delete;

  // The action of that name; an unknown name is a programming error (std::logic_error).
  Action& Get(std::string_view name);
  const Action& Get(std::string_view name) const;
  bool Has(std::string_view name) const;

  // Attaches the handler that the command runs, which enables it.
  void SetHandler(std::string_view name, std::function<void()> handler);

  // Runs the command's handler; a disabled command does nothing and gives false.
  bool Execute(std::string_view name);

 private:
  std::map<std::string, Action, std::less<>> actions_;
};

}  // namespace zv
