// The window's dialogs for the commands of the shell: message boxes for the model's messages, the open
// and save dialogs of the file commands and the question before a file is replaced.
#pragma once

#include "app/MainWindow.h"
#include "forms/Messages.h"

class QWidget;

namespace zv::gui {

// The model's messages ("File not found: ...", a distribution that cannot be read) as message boxes.
class MessageBoxSink : public forms::MessageSink {
 public:
  explicit MessageBoxSink(QWidget* parent) : parent_(parent) {}
  void ShowMessage(const std::string& text) override;

 private:
  QWidget* parent_;
};

// The filter of the open and save dialogs.
constexpr const char* kDataSetFilter = "Data sets (*.txt);;All files (*)";

// Installs the dialogs of the file commands into the main window's state: QFileDialog for open and
// save (data sets by default, the folder and suffix the command asks for; the replace question is the
// command's own), a yes/no box for questions, and the window's close for "E&xit".
void InstallDialogs(TZorvaMainMenu& w, QWidget* window);

}  // namespace zv::gui
