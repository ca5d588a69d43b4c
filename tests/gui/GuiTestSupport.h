// The started program with its window, offscreen, for the window's tests; message boxes answered for
// the user; screenshots for review in the build's test-output/.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../app/AppTestSupport.h"
#include "PagesViewSupport.h"
#include "app/Startup.h"
#include "forms/Form.h"
#include "gui/MainWindowView.h"
#include "gui/NavigationTree.h"
#include "gui/PageArea.h"
#include "gui/PreviewDialog.h"
#include "gui/Ribbon.h"
#include "pages/PageTree.h"

namespace zv::test {

// Runs the event loop until `done` holds (or a few seconds have passed).
inline bool ProcessEventsUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// The modal window of the given kind once it shows (null when none shows within a few seconds).
template <class T>
T* ShownModal() {
  T* found = nullptr;
  ProcessEventsUntil([&found] {
    found = dynamic_cast<T*>(QApplication::activeModalWidget());  // also a class without its own meta-object
    return found != nullptr && found->isVisible();
  });
  return found;
}

// Answers every message box that opens while it lives: records its text and closes it with `answer`.
class MessageBoxAnswers {
 public:
  explicit MessageBoxAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer_(answer) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      Texts.push_back(box->text().toStdString());
      Icons.push_back(box->icon());
      if (WhileOpen) WhileOpen();
      box->done(answer_);
    });
    poll_.start();
  }
  std::vector<std::string> Texts;
  std::vector<QMessageBox::Icon> Icons;  // each box's, in the same order
  // Runs while a box is open, before it is answered (what the window shows behind it).
  std::function<void()> WhileOpen;

 private:
  QMessageBox::StandardButton answer_;
  QTimer poll_;
};

// The program with its window in a temporary program folder, shown and activated.
class StartedWindow {
 public:
  explicit StartedWindow(std::vector<std::string> arguments = {}, bool activate = true)
      : program_(folder_.Path() / "zorvanelle") {
    arguments.insert(arguments.begin(), (folder_.Path() / "zorvanelle").string());
    window_ = std::make_unique<gui::MainWindowView>(program_.w(), arguments);
    if (!activate) return;
    window_->show();
    ProcessEventsUntil([this] { return window_->Activated(); });
  }
  gui::MainWindowView& window() { return *window_; }
  TZorvaMainMenu& w() { return program_.w(); }
  Model& m() { return program_.m(); }
  const ProgramFolder& folder() const { return folder_; }

 private:
  ProgramFolder folder_;
  Program program_;
  std::unique_ptr<gui::MainWindowView> window_;
};

// The window's widget of the control named `name` (of the kind T); an error where the window has none.
template <class T>
T& Widget(StartedWindow& started, std::string_view name) {
  T* widget =
      started.window().findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (widget == nullptr) throw std::logic_error("No widget " + std::string(name));
  return *widget;
}

// The window's page area and navigation tree.
inline gui::PageArea& AreaOf(gui::MainWindowView& window) {
  return *dynamic_cast<gui::PageArea*>(window.PageArea());
}
inline gui::NavigationTree& TreeOf(gui::MainWindowView& window) {
  return *window.findChild<gui::NavigationTree*>(QStringLiteral("TreeView1"));
}

// Clicks the tree's node of `sheet` as a person does, its branches opened first.
inline void ClickNode(StartedWindow& started, std::string_view sheet) {
  gui::NavigationTree& tree = TreeOf(started.window());
  const forms::TreeView& model = started.m().form.Get<forms::TreeView>(kNavigationTree);
  int node = -1;
  for (size_t i = 0; i < model.Nodes.size(); ++i)
    if (model.Nodes[i].Sheet == sheet) node = static_cast<int>(i);
  if (node < 0) throw std::logic_error("No tree node shows " + std::string(sheet));
  QTreeWidgetItem* item = tree.ItemOf(node);
  for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent())
    tree.expandItem(parent);
  tree.scrollToItem(item);
  Click(*tree.viewport(), tree.visualItemRect(item).center());
  QApplication::processEvents();
}

// The window at its design size, laid out, its blink stopped for steady pictures.
inline void Steady(gui::MainWindowView& window) {
  window.resize(gui::kStartWidth, gui::kStartHeight);
  window.StatusTimer().stop();
  QApplication::processEvents();
}

// The start-up data set with some key lines given other values, saved as `name` in the data-set folder.
inline std::filesystem::path VariantOfStartdata(
    StartedWindow& started, const std::string& name,
    const std::vector<std::pair<std::string, std::string>>& values) {
  std::ifstream in(started.folder().DataSets() / "Startdata.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  for (const auto& [key, value] : values) {
    const size_t at = content.find("\n" + key + "=");
    if (at == std::string::npos) throw std::logic_error("No key " + key);
    const size_t line = content.find('\n', at + 1) + 1;
    content.replace(line, content.find_first_of("\r\n", line) - line, value);
  }
  const std::filesystem::path file = started.folder().DataSets() / name;
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

// Opens `file` through "&Open" and the window's own file dialog, answered as a person does; false when
// no dialog showed.
inline bool OpenThroughTheDialog(StartedWindow& started, const std::filesystem::path& file) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    QFileDialog* dialog = ShownModal<QFileDialog>();
    if (dialog == nullptr) return;
    dialog->selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog*>(dialog)->accept();
    answered = true;
  });
  started.window().ribbon().ActionsOf("FileOpen1").front()->trigger();
  return answered;
}

// Clicks the button of a command with the mouse, as the planner does: in its group of the ribbon, or on
// the quick-access toolbar. The keyboard focus stays where it was, and the command leaves the field being
// typed itself.
inline void ClickCommand(StartedWindow& started, const char* action, bool quickAccess = false) {
  QAction* command = started.window().ribbon().ActionsOf(action).front();
  const auto* toolbar = started.window().ribbon().findChild<QToolBar*>(QStringLiteral("QuickAccessToolbar"));
  for (QToolButton* button : started.window().ribbon().findChildren<QToolButton*>()) {
    if (button->defaultAction() != command || !button->isVisible() ||
        toolbar->isAncestorOf(button) != quickAccess)
      continue;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return;
  }
  ADD_FAILURE() << "No button shows " << action;
}

// Answers every window but a message box that opens while it lives, as the planner would: a file dialog
// takes `File`, the print dialog prints to the PDF file `Pdf` where one is named, and any other window (the
// results, the print dialog otherwise) is closed; each is noted by its class.
class WindowAnswers {
 public:
  WindowAnswers() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || qobject_cast<QMessageBox*>(dialog) != nullptr) return;
      // The results window has no meta-object of its own.
      Shown.emplace_back(dynamic_cast<gui::PreviewDialog*>(dialog) != nullptr
                             ? "PreviewDialog"
                             : dialog->metaObject()->className());
      auto* print = qobject_cast<QPrintDialog*>(dialog);
      if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
        files->selectFile(QString::fromStdString(File.string()));
        static_cast<QDialog*>(files)->accept();
      } else if (print != nullptr && !Pdf.empty()) {
        // Confirmed as it stands, the file set on its printer: the dialog's own fields would name none.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(QString::fromStdString(Pdf.string()));
        print->done(QDialog::Accepted);
      } else {
        dialog->reject();
      }
    });
    poll_.start();
  }
  std::filesystem::path File;
  std::filesystem::path Pdf;
  std::vector<std::string> Shown;

 private:
  QTimer poll_;
};

// Saves a picture of a widget for review as test-output/<name>.png.
inline void SaveScreenshot(QWidget& widget, const std::string& name) {
  QApplication::processEvents();  // the layout of a resize
  QDir().mkpath(QStringLiteral(ZV_TEST_OUTPUT_DIR));
  widget.grab().save(QStringLiteral(ZV_TEST_OUTPUT_DIR "/") + QString::fromStdString(name) + ".png");
}

// Shows the sheet named `sheet` as the tree or its tabs would, and brings the window up to date.
inline void Show(StartedWindow& started, std::string_view sheet) {
  ShowSheet(started.m().form, sheet);
  started.window().SyncFromModel();
  QApplication::processEvents();
}

}  // namespace zv::test
