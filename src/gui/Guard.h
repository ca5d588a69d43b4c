// The one error wrapper of the window: every slot runs its work through it, so an error ends only the
// action that raised it, its text is shown in a message box, and the window stays usable.
#pragma once

#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace zv::gui {

// The title of the program's message boxes.
constexpr const char* kMessageTitle = "Zorvanelle";

// Runs `work`; an error (any std::exception) is shown with its text over `parent`, after `beforeError`
// (the window brings itself up to what the work left, so the box shows over it).
void RunGuarded(QWidget* parent, const std::function<void()>& work,
                const std::function<void()>& beforeError = {});

// The same for a command: a wait cursor while it runs, restored before an error is shown.
void RunCommand(QWidget* parent, const std::function<void()>& work,
                const std::function<void()>& beforeError = {});

// The error box: the error's text (UTF-8 or Windows-1252) with the error icon.
void ShowError(QWidget* parent, const std::string& text);

// Runs a modal dialog (a message box, a file dialog, a window of the program): with the normal arrow
// while it waits for the user, also inside a command's wait cursor. Gives the dialog's result.
int ExecModal(QDialog& dialog);

}  // namespace zv::gui
