// The window's dialogs for the commands of the shell: message boxes for the model's messages, the open
// and save dialogs of the file commands and the question before a file is replaced.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/MainWindow.h"
#include "forms/Messages.h"

class QString;
class QWidget;

namespace zv::gui {

// The model's messages ("File not found: ...", a distribution that cannot be read) as message boxes.
class MessageBoxSink : public forms::MessageSink {
 public:
  // `beforeShow` runs before each box: the window brings itself up to the model's state, so that a box
  // shows over what the model now holds (a loaded data set's name, status and figures).
  explicit MessageBoxSink(QWidget* parent, std::function<void()> beforeShow = {})
      : parent_(parent), beforeShow_(std::move(beforeShow)) {}
  void ShowMessage(const std::string& text) override;
  // The error box of a failed command (gui::ShowError).
  void ShowError(const std::string& text) override;

 private:
  QWidget* parent_;
  std::function<void()> beforeShow_;
};

// The filter of the open and save dialogs.
constexpr const char* kDataSetFilter = "Data sets (*.txt);;All files (*)";

// Installs the dialogs of the file commands into the main window's state: QFileDialog for open and
// save (data sets by default, the folder and suffix the command asks for; the replace question is the
// command's own), a yes/no box for questions, and the window's close for "E&xit".
void InstallDialogs(TZorvaMainMenu& w, QWidget* window);

// An open dialog for an existing file in `folder`, with `file` chosen at first when given, and `filter` in
// the dialog's own form ("Excel (*.xlsx);;All Files (*)"). Nothing when the user cancelled.
std::optional<std::filesystem::path> ChooseExistingFile(QWidget* parent, const QString& title,
                                                        const std::filesystem::path& folder,
                                                        const std::filesystem::path& file,
                                                        const QString& filter);

// A folder dialog opened in `folder`; nothing when the user cancelled.
std::optional<std::filesystem::path> ChooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& folder);

// A yes/no question; "No" is the default answer.
bool AskYesNo(QWidget* parent, const std::string& question);

}  // namespace zv::gui
