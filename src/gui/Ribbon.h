// The ribbon of the main window: the "File" application menu (its commands, the recent list, "E&xit"),
// the quick-access toolbar with "More Commands...", the tabs "Home", "Add-On Tools" and "Help" over
// rows of grouped tool buttons, the caption and the help button. Built from the command table; every
// button and menu item runs its action by name.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/MainWindow.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QHBoxLayout;

namespace zv::gui {

class ElidedLabel;

// "More Commands...": every action of the main action manager, each with a check box that puts it on
// the quick-access toolbar.
class MoreCommandsDialog : public QDialog {
 public:
  MoreCommandsDialog(const std::vector<std::string>& onToolbar, QWidget* parent);
  // The action names listed, in the command table's order, and those checked.
  std::vector<std::string> Listed() const;
  std::vector<std::string> Chosen() const;
  QListWidget* List() const { return list_; }

 private:
  QListWidget* list_;
};

class Ribbon : public QWidget {
 public:
  // Runs a command's work (the window's guard: wait cursor, error box, then the sync).
  using CommandRunner = std::function<void(const std::function<void()>&)>;

  Ribbon(TZorvaMainMenu& w, CommandRunner runCommand, QWidget* parent);

  // The QActions of an action: the ribbon's (with the shortcut) first, then the application menu's.
  const std::vector<QAction*>& ActionsOf(std::string_view action) const;
  // Every QAction of the ribbon, for the window to take their shortcuts.
  std::vector<QAction*> AllActions() const;

  QTabBar* Tabs() const { return tabs_; }
  QMenu* ApplicationMenu() const { return applicationMenu_; }
  QToolBar* QuickAccess() const { return quickAccess_; }
  QToolButton* HelpButton() const { return helpButton_; }

  // The quick-access toolbar's actions by name; what the user puts there lasts for the session.
  const std::vector<std::string>& QuickAccessActions() const { return onQuickAccess_; }
  void SetQuickAccessActions(std::vector<std::string> actions);
  // Opens "More Commands..." and applies the user's choice.
  void ShowMoreCommands();

  // The "Help Tools" group of "Add-On Tools": the external tools put their buttons here.
  void AddToolButton(QAction* action);
  void ClearToolButtons();

  // Brings the actions' enabled and checked states and the caption up to date with the model.
  void Sync();

 private:
  QWidget* BuildTabPage(std::string_view tab);
  QWidget* BuildGroup(std::string_view tab, std::string_view group);
  QAction* MakeAction(const CommandRow& row, const QString& text);
  void FillApplicationMenu();

  TZorvaMainMenu& w_;
  CommandRunner runCommand_;
  std::map<std::string, std::vector<QAction*>, std::less<>> actions_;
  std::vector<std::string> onQuickAccess_;
  QTabBar* tabs_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QMenu* applicationMenu_ = nullptr;
  QToolBar* quickAccess_ = nullptr;
  QToolButton* helpButton_ = nullptr;
  ElidedLabel* caption_ = nullptr;
  QHBoxLayout* toolButtons_ = nullptr;
  std::string shownCaption_;
};

}  // namespace zv::gui
