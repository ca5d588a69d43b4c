// The ribbon stand-in: application menu, quick-access toolbar, tabs of grouped tool buttons.
#include "gui/Ribbon.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "app/Commands.h"
#include "app/FileCommands.h"
#include "gui/ElidedLabel.h"
#include "gui/Guard.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// Groups whose commands are check items stand as small buttons in columns, the others as large ones.
constexpr std::string_view kSmallButtonGroup = "View";
constexpr int kSmallButtonRows = 3;
constexpr int kLargeIcon = 24;          // px
constexpr int kSmallIcon = 16;          // px
constexpr int kRecentEntryWidth = 480;  // px: a longer path is cut in its middle (its tooltip holds it whole)

// The picture of each command (the platform's standard icons, so the program ships no image files).
struct CommandIcon {
  std::string_view Action;
  QStyle::StandardPixmap Icon;
};

// clang-format off
constexpr CommandIcon kCommandIcons[] = {
  {"actHome",             QStyle::SP_DirHomeIcon},
  {"actFiileNew",         QStyle::SP_FileIcon},
  {"FileOpen1",           QStyle::SP_DialogOpenButton},
  {"SaveFile",            QStyle::SP_DialogSaveButton},
  {"actFileSaveAs",       QStyle::SP_DriveFDIcon},
  {"actShowSettings",     QStyle::SP_FileDialogDetailedView},
  {"actFileSetting",      QStyle::SP_FileDialogDetailedView},
  {"actNotes",            QStyle::SP_FileDialogContentsView},
  {"actWeb",              QStyle::SP_DriveNetIcon},
  {"actClipboard",        QStyle::SP_DialogApplyButton},
  {"actRunCalc",          QStyle::SP_MediaPlay},
  {"actFilePreviewPrint", QStyle::SP_MediaPlay},
  {"actRunPrint",         QStyle::SP_ComputerIcon},
  {"acFilePrint",         QStyle::SP_ComputerIcon},
  {"actOutput",           QStyle::SP_MediaSeekForward},
  {"actShowTreeview",     QStyle::SP_FileDialogListView},
  {"actShowMenuTabs",     QStyle::SP_FileDialogDetailedView},
  {"actShowHint",         QStyle::SP_MessageBoxInformation},
  {"Action1",             QStyle::SP_FileDialogInfoView},
  {"actOnlineForum",      QStyle::SP_DriveNetIcon},
  {"actOnlineTraining",   QStyle::SP_DriveNetIcon},
  {"actDocumentation",    QStyle::SP_FileDialogContentsView},
  {"actTorvex",           QStyle::SP_FileDialogContentsView},
  {"actHlpWarning",       QStyle::SP_MessageBoxWarning},
  {"ActHlpErrorcodes",    QStyle::SP_MessageBoxCritical},
  {"actHlpAbout",         QStyle::SP_MessageBoxQuestion},
  {"FileExit1",           QStyle::SP_DialogCloseButton},
  {"actImportFromExcel",  QStyle::SP_ArrowDown},
  {"actEditInput",        QStyle::SP_FileDialogContentsView},
  {"actChangeCurrency",   QStyle::SP_DialogResetButton},
};
// clang-format on

// The ribbon's own look; the rest of the window keeps the style's, and thousands of page widgets pay
// nothing for it.
constexpr const char* kRibbonStyle = R"(
#Ribbon1 { background: #eef2f6; }
#RibbonGroups { background: #fafbfd; border-top: 1px solid #c8d0da; border-bottom: 1px solid #c8d0da; }
#RibbonGroup { border: none; border-right: 1px solid #dbe1e8; }
#RibbonGroupCaption { color: #5b6776; }
#RibbonCaption { color: #38475a; }
#Ribbon1 QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 4px; color: #1f2a36; }
#Ribbon1 QToolButton:hover { background: #e1ebf6; border-color: #b3c8df; }
#Ribbon1 QToolButton:pressed, #Ribbon1 QToolButton:checked { background: #cfdff1; border-color: #93b1d3; }
#Ribbon1 QToolButton:disabled { color: #9aa4af; }
#Ribbon1 QToolButton#ApplicationMenuButton { background: #2f5b88; color: white; font-weight: bold;
  padding: 3px 14px; border-radius: 3px; }
#Ribbon1 QToolButton#ApplicationMenuButton:hover { background: #3b6da0; }
#Ribbon1 QToolButton::menu-indicator { image: none; width: 0px; }
#Ribbon1 QTabBar::tab { background: transparent; border: 1px solid transparent; border-bottom: none;
  padding: 4px 14px; margin-right: 2px; color: #2b3a4c; }
#Ribbon1 QTabBar::tab:selected { background: #fafbfd; border-color: #c8d0da; }
#Ribbon1 QTabBar::tab:hover:!selected { background: #e4ebf3; }
)";

// The command's picture at the two sizes the ribbon shows; a picture the style has only smaller is
// scaled up, so that every button of a row has the same height.
QIcon IconOf(std::string_view action) {
  const auto found = std::find_if(std::begin(kCommandIcons), std::end(kCommandIcons),
                                  [action](const CommandIcon& icon) { return icon.Action == action; });
  if (found == std::end(kCommandIcons)) return {};
  const QIcon source = QApplication::style()->standardIcon(found->Icon);
  QIcon icon;
  for (const int size : {kSmallIcon, kLargeIcon}) {
    QPixmap pixmap = source.pixmap(QSize(size, size));
    if (pixmap.deviceIndependentSize().width() < size)
      pixmap = source.pixmap(QSize(2 * size, 2 * size))
                   .scaled(QSize(size, size) * pixmap.devicePixelRatio(), Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
    icon.addPixmap(pixmap);
  }
  return icon;
}

QString Shown(std::string_view caption) {
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

// A caption without its "&" mnemonic ("More Commands..." lists plain names).
QString WithoutMnemonic(std::string_view caption) {
  QString text = Shown(caption);
  return text.remove(QLatin1Char('&'));
}

bool IsQuickAccessCandidate(const CommandRow& row) {
  return row.Owner == ActionOwner::ActionManager1;
}

// A ribbon button that keeps its caption's "&": Alt and the letter after it click the button while its
// tab is shown. A tool button takes its text from its action at every change of the action (enabled,
// checked) and drops the "&" then; this one puts its caption back.
class RibbonButton : public QToolButton {
 public:
  RibbonButton(QString caption, QWidget* parent) : QToolButton(parent), caption_(std::move(caption)) {}

 protected:
  void actionEvent(QActionEvent* event) override {
    QToolButton::actionEvent(event);
    if (!caption_.isEmpty() && text() != caption_) setText(caption_);
  }

 private:
  QString caption_;
};

// A button of a ribbon group; `caption`, with its "&", answers Alt and its letter (a tool's button has
// none).
QToolButton* MakeButton(QAction* action, bool small, QWidget* parent, const QString& caption = {}) {
  auto* button = new RibbonButton(caption, parent);
  button->setDefaultAction(action);
  if (!caption.isEmpty()) button->setText(caption);
  button->setAutoRaise(true);
  button->setToolButtonStyle(small ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextUnderIcon);
  button->setIconSize(QSize(small ? kSmallIcon : kLargeIcon, small ? kSmallIcon : kLargeIcon));
  if (small) button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

}  // namespace

MoreCommandsDialog::MoreCommandsDialog(const std::vector<std::string>& onToolbar, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("More Commands"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Show on the quick-access toolbar:"), this));
  // The application menu's own actions for "S&ettings", "&Run (Screen)" and "R&un (Print)" run what the
  // ribbon's do under the same name: each command is listed once, by its first (the ribbon's) action.
  QStringList listed;
  for (const CommandRow& row : kCommandTable) {
    if (!IsQuickAccessCandidate(row)) continue;
    const QString caption = WithoutMnemonic(row.Caption);
    if (listed.contains(caption)) continue;
    listed << caption;
    auto* item = new QListWidgetItem(IconOf(row.Action), caption, list_);
    item->setData(Qt::UserRole, Shown(row.Action));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    const bool shown = std::find(onToolbar.begin(), onToolbar.end(), row.Action) != onToolbar.end();
    item->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
  }
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(320, 520);
}

std::vector<std::string> MoreCommandsDialog::Listed() const {
  std::vector<std::string> names;
  for (int i = 0; i < list_->count(); ++i)
    names.push_back(list_->item(i)->data(Qt::UserRole).toString().toStdString());
  return names;
}

std::vector<std::string> MoreCommandsDialog::Chosen() const {
  std::vector<std::string> names;
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->checkState() == Qt::Checked)
      names.push_back(list_->item(i)->data(Qt::UserRole).toString().toStdString());
  return names;
}

Ribbon::Ribbon(TZorvaMainMenu& w, CommandRunner runCommand, QWidget* parent)
    : QWidget(parent), w_(w), runCommand_(std::move(runCommand)) {
  setObjectName(QStringLiteral("Ribbon1"));
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet(QString::fromUtf8(kRibbonStyle));

  for (const CommandRow& row : kCommandTable) {
    const bool onRibbon = !row.Tab.empty();
    const bool inMenu = !row.MenuCaption.empty();
    // The ribbon's action carries the shortcut; an action only in the menu or on no group gets one too,
    // so that the quick-access toolbar and the window can use it.
    if (onRibbon || !inMenu) MakeAction(row, Shown(row.Caption));
    if (inMenu) MakeAction(row, Shown(row.MenuCaption));
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // Top row: the application menu, the quick-access toolbar and the caption.
  auto* top = new QHBoxLayout;
  top->setContentsMargins(6, 4, 6, 2);
  auto* fileButton = new QToolButton(this);
  fileButton->setObjectName(QStringLiteral("ApplicationMenuButton"));
  fileButton->setText(Shown(kApplicationMenuCaption));
  fileButton->setPopupMode(QToolButton::InstantPopup);
  applicationMenu_ = new QMenu(fileButton);
  applicationMenu_->setObjectName(QStringLiteral("ApplicationMenu"));
  applicationMenu_->setToolTipsVisible(true);  // a recent entry's whole path
  connect(applicationMenu_, &QMenu::aboutToShow, this, [this] { FillApplicationMenu(); });
  fileButton->setMenu(applicationMenu_);
  FillApplicationMenu();
  top->addWidget(fileButton);

  quickAccess_ = new QToolBar(this);
  quickAccess_->setObjectName(QStringLiteral("QuickAccessToolbar"));
  quickAccess_->setIconSize(QSize(kSmallIcon, kSmallIcon));
  quickAccess_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // Every command the user put there stays in sight: the caption beside it gives way instead.
  quickAccess_->setSizePolicy(QSizePolicy::Fixed, quickAccess_->sizePolicy().verticalPolicy());
  top->addWidget(quickAccess_);
  auto* customise = new QToolButton(this);
  customise->setObjectName(QStringLiteral("QuickAccessCustomise"));
  customise->setArrowType(Qt::DownArrow);
  customise->setAutoRaise(true);
  customise->setPopupMode(QToolButton::InstantPopup);
  customise->setToolTip(QStringLiteral("Customize Quick Access Toolbar"));
  auto* customiseMenu = new QMenu(customise);
  customiseMenu->addAction(QStringLiteral("More Commands..."), this, [this] { ShowMoreCommands(); });
  customise->setMenu(customiseMenu);
  top->addWidget(customise);
  top->addStretch(1);
  // A long data-set name is shortened in its middle, where it gives way before the toolbar does; its end,
  // which tells one variant of a data set from another, stays in sight, and the tooltip holds it whole.
  caption_ = new ElidedLabel(this);
  caption_->setObjectName(QStringLiteral("RibbonCaption"));
  caption_->setElideMode(Qt::ElideMiddle);
  caption_->setAsksForWholeText(true);
  top->addWidget(caption_);
  top->addStretch(1);
  layout->addLayout(top);

  // Tab row: the tabs and, at the right, the help button.
  auto* tabRow = new QHBoxLayout;
  tabRow->setContentsMargins(6, 0, 6, 0);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(QStringLiteral("RibbonTabs"));
  tabs_->setDrawBase(false);
  tabs_->setExpanding(false);
  tabRow->addWidget(tabs_);
  tabRow->addStretch(1);
  helpButton_ = new QToolButton(this);
  helpButton_->setObjectName(QStringLiteral("RibbonHelpButton"));
  helpButton_->setIcon(QApplication::style()->standardIcon(QStyle::SP_TitleBarContextHelpButton));
  helpButton_->setAutoRaise(true);
  helpButton_->setToolTip(QStringLiteral("Help"));
  connect(helpButton_, &QToolButton::clicked, this, [this] {
    runCommand_([this] {
      if (w_.Ribbon1HelpButtonClick) w_.Ribbon1HelpButtonClick();
    });
  });
  tabRow->addWidget(helpButton_);
  layout->addLayout(tabRow);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("RibbonGroups"));
  pages_->setAttribute(Qt::WA_StyledBackground);
  for (std::string_view tab : kRibbonTabs) {
    tabs_->addTab(Shown(tab));
    // A window narrower than a tab's groups scrolls them rather than squeezing the buttons' captions.
    auto* scroller = new QScrollArea(pages_);
    // A click on a command keeps the keyboard focus where it is (a scroll area takes it by default): the
    // command then leaves the field being typed itself, and says in a box what leaving it gave.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(BuildTabPage(tab));
    scroller->widget()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    scroller->viewport()->setAutoFillBackground(false);
    scroller->widget()->setAutoFillBackground(false);
    pages_->addWidget(scroller);
  }
  pages_->setFixedHeight(pages_->widget(0)->sizeHint().height() +
                         pages_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
  layout->addWidget(pages_);

  SetQuickAccessActions({"actFiileNew", "FileOpen1", "SaveFile"});
  Sync();
}

QAction* Ribbon::MakeAction(const CommandRow& row, const QString& text) {
  auto* action = new QAction(IconOf(row.Action), text, this);
  action->setObjectName(Shown(row.Action));
  action->setCheckable(row.Checkable);
  std::vector<QAction*>& list = actions_[std::string(row.Action)];
  if (!row.Shortcut.empty()) {
    const QKeySequence keys(Shown(row.Shortcut), QKeySequence::PortableText);
    if (list.empty()) {
      action->setShortcut(keys);
      action->setShortcutContext(Qt::WindowShortcut);
    } else {
      // One action takes the keys; the menu's copy only names them.
      action->setText(text + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText));
    }
  }
  connect(action, &QAction::triggered, this,
          [this, name = row.Action] { runCommand_([this, name] { ExecuteAction(w_, name); }); });
  list.push_back(action);
  return action;
}

const std::vector<QAction*>& Ribbon::ActionsOf(std::string_view action) const {
  const auto found = actions_.find(action);
  if (found == actions_.end()) throw std::logic_error("No ribbon action " + std::string(action));
  return found->second;
}

std::vector<QAction*> Ribbon::AllActions() const {
  std::vector<QAction*> all;
  for (const auto& [name, list] : actions_) all.insert(all.end(), list.begin(), list.end());
  return all;
}

QWidget* Ribbon::BuildTabPage(std::string_view tab) {
  auto* page = new QWidget(pages_);
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(4, 2, 4, 0);
  row->setSpacing(0);
  std::vector<std::string_view> groups;
  for (const CommandRow& command : kCommandTable)
    if (command.Tab == tab && std::find(groups.begin(), groups.end(), command.Group) == groups.end())
      groups.push_back(command.Group);
  if (tab == kToolsTab) groups.push_back(kToolsGroup);
  for (std::string_view group : groups) row->addWidget(BuildGroup(tab, group));
  row->addStretch(1);
  return page;
}

QWidget* Ribbon::BuildGroup(std::string_view tab, std::string_view group) {
  auto* frame = new QFrame(this);
  frame->setObjectName(QStringLiteral("RibbonGroup"));
  auto* column = new QVBoxLayout(frame);
  column->setContentsMargins(4, 2, 4, 2);
  column->setSpacing(0);
  auto* buttons = new QWidget(frame);
  buttons->setObjectName(Shown(tab) + QLatin1Char('/') + Shown(group));
  const bool small = group == kSmallButtonGroup;
  if (small) {
    auto* grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    int index = 0;
    for (const CommandRow& row : kCommandTable) {
      if (row.Tab != tab || row.Group != group) continue;
      grid->addWidget(MakeButton(ActionsOf(row.Action).front(), true, buttons, Shown(row.Caption)),
                      index % kSmallButtonRows, index / kSmallButtonRows);
      ++index;
    }
  } else {
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(1);
    for (const CommandRow& row : kCommandTable)
      if (row.Tab == tab && row.Group == group)
        line->addWidget(MakeButton(ActionsOf(row.Action).front(), false, buttons, Shown(row.Caption)));
    if (group == kToolsGroup) toolButtons_ = line;
  }
  column->addWidget(buttons, 1);
  auto* caption = new QLabel(Shown(group), frame);
  caption->setObjectName(QStringLiteral("RibbonGroupCaption"));
  caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  column->addWidget(caption);
  if (group == kToolsGroup) frame->setMinimumWidth(caption->sizeHint().width() + 24);
  return frame;
}

void Ribbon::FillApplicationMenu() {
  applicationMenu_->clear();
  for (const CommandRow& row : kCommandTable) {
    if (row.MenuCaption.empty()) continue;
    if (row.Action == "FileExit1") {
      // The recent list stands between the commands and "E&xit".
      applicationMenu_->addSection(Shown(kRecentListCaption));
      const auto& recent = w_.RecentFiles;
      if (recent.empty()) applicationMenu_->addAction(QStringLiteral("(none)"))->setEnabled(false);
      for (std::size_t i = 0; i < recent.size(); ++i) {
        const QString number = i < 9 ? QStringLiteral("&%1  ").arg(i + 1) : QStringLiteral("%1  ").arg(i + 1);
        const QString path = FromAnyText(recent[i]);
        const QString shown =
            applicationMenu_->fontMetrics().elidedText(path, Qt::ElideMiddle, kRecentEntryWidth);
        QAction* entry = applicationMenu_->addAction(number + Literal(shown));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(i));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this, [this, i] {
          runCommand_([this, i] {
            // A copy: the load may reorder the list.
            const std::string file = w_.RecentFiles.at(i);
            Ribbon1RecentItemClick(w_, file, static_cast<int>(i));
          });
        });
      }
      applicationMenu_->addSeparator();
    }
    applicationMenu_->addAction(ActionsOf(row.Action).back());
  }
}

void Ribbon::SetQuickAccessActions(std::vector<std::string> actions) {
  onQuickAccess_ = std::move(actions);
  quickAccess_->clear();
  for (const std::string& name : onQuickAccess_) quickAccess_->addAction(ActionsOf(name).front());
}

void Ribbon::ShowMoreCommands() {
  MoreCommandsDialog dialog(onQuickAccess_, this);
  if (ExecModal(dialog) == QDialog::Accepted) SetQuickAccessActions(dialog.Chosen());
}

void Ribbon::AddToolButton(QAction* action) {
  toolButtons_->addWidget(MakeButton(action, false, toolButtons_->parentWidget()));
}

void Ribbon::ClearToolButtons() {
  while (QLayoutItem* item = toolButtons_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

void Ribbon::Sync() {
  for (const auto& [name, list] : actions_) {
    const Action& action = w_.Commands.Get(name);
    for (QAction* shown : list) {
      if (shown->isEnabled() != action.Enabled()) shown->setEnabled(action.Enabled());
      if (shown->isCheckable() && shown->isChecked() != action.IsChecked()) {
        const QSignalBlocker blocker(shown);
        shown->setChecked(action.IsChecked());
      }
    }
  }
  const bool help = static_cast<bool>(w_.Ribbon1HelpButtonClick);
  if (helpButton_->isEnabled() != help) helpButton_->setEnabled(help);
  if (w_.RibbonCaption != shownCaption_) {
    caption_->setText(FromAnyText(w_.RibbonCaption));
    shownCaption_ = w_.RibbonCaption;
  }
}

}  // namespace zv::gui
