// The window's dialogs for the shell's commands.
#include "gui/Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "gui/Guard.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, QString::fromStdString(request.Title), FromAnyText(request.Folder.string()),
                     QString::fromUtf8(kDataSetFilter));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultSuffix));
  // The save command asks itself before it replaces a file, with the same words everywhere.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The file system's own bytes, so a name in any encoding comes back as it is.
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace

void MessageBoxSink::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kMessageTitle), FromAnyText(text),
                  QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  ExecModal(box);
}

void InstallDialogs(TZorvaMainMenu& w, QWidget* window) {
  w.ChooseFileToOpen = [window](const FileDialogRequest& request) {
    return RunFileDialog(window, request, QFileDialog::AcceptOpen);
  };
  w.ChooseFileToSave = [window](const FileDialogRequest& request) {
    return RunFileDialog(window, request, QFileDialog::AcceptSave);
  };
  w.AskYesNo = [window](const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), FromAnyText(question),
                    QMessageBox::Yes | QMessageBox::No, window);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return ExecModal(box) == QMessageBox::Yes;
  };
  w.CloseMainWindow = [window] { window->close(); };
}

}  // namespace zv::gui
