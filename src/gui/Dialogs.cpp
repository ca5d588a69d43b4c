// The window's dialogs for the shell's commands.
#include "gui/Dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTreeView>
#include <QWidget>

#include "gui/Guard.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// A file dialog's size at first, px: room for the long names of distribution files.
constexpr QSize kFileDialogSize(780, 460);

// The list of files shows whole texts: each column takes the width of its longest entry (distribution
// names that differ only at their end, "..._BEV_H2.txt" and "..._SEV_V2G.txt", stay apart).
void ShowWholeNames(QFileDialog& dialog) {
  dialog.resize(kFileDialogSize);
  for (QTreeView* list : dialog.findChildren<QTreeView*>())
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// The dialog's choice, or nothing when the user cancelled.
std::optional<std::filesystem::path> RunChoice(QFileDialog& dialog) {
  if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The file system's own bytes, so a name in any encoding comes back as it is.
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                                   QFileDialog::AcceptMode mode) {
  const std::string& filter = request.Filter.empty() ? std::string(kDataSetFilter) : request.Filter;
  QFileDialog dialog(parent, QString::fromStdString(request.Title), FromAnyText(request.Folder.string()),
                     QString::fromStdString(filter));
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromStdString(request.DefaultSuffix));
  // The save command asks itself before it replaces a file, with the same words everywhere.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  ShowWholeNames(dialog);
  return RunChoice(dialog);
}

}  // namespace

void MessageBoxSink::ShowMessage(const std::string& text) {
  if (beforeShow_) beforeShow_();
  QMessageBox box(QMessageBox::Information, QString::fromUtf8(kMessageTitle), FromAnyText(text),
                  QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  ExecModal(box);
}

void MessageBoxSink::ShowError(const std::string& text) {
  if (beforeShow_) beforeShow_();
  gui::ShowError(parent_, text);
}

void InstallDialogs(TZorvaMainMenu& w, QWidget* window) {
  w.ChooseFileToOpen = [window](const FileDialogRequest& request) {
    return RunFileDialog(window, request, QFileDialog::AcceptOpen);
  };
  w.ChooseFileToSave = [window](const FileDialogRequest& request) {
    return RunFileDialog(window, request, QFileDialog::AcceptSave);
  };
  w.AskYesNo = [window](const std::string& question) { return AskYesNo(window, question); };
  w.CloseMainWindow = [window] { window->close(); };
}

std::optional<std::filesystem::path> ChooseExistingFile(QWidget* parent, const QString& title,
                                                        const std::filesystem::path& folder,
                                                        const std::filesystem::path& file,
                                                        const QString& filter) {
  QFileDialog dialog(parent, title, FromAnyText(folder.string()), filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (!file.empty()) dialog.selectFile(FromAnyText(file.string()));
  ShowWholeNames(dialog);
  return RunChoice(dialog);
}

std::optional<std::filesystem::path> ChooseFolder(QWidget* parent, const QString& title,
                                                  const std::filesystem::path& folder) {
  QFileDialog dialog(parent, title, FromAnyText(folder.string()));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  return RunChoice(dialog);
}

bool AskYesNo(QWidget* parent, const std::string& question) {
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(kMessageTitle), FromAnyText(question),
                  QMessageBox::Yes | QMessageBox::No, parent);
  box.setDefaultButton(QMessageBox::No);
  box.setTextFormat(Qt::PlainText);
  return ExecModal(box) == QMessageBox::Yes;
}

}  // namespace zv::gui
