// The main window's frame and its sync with the model.
#include "gui/MainWindowView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/Startup.h"
#include "app/StatusTexts.h"
#include "gui/ElidedLabel.h"
#include "gui/Guard.h"
#include "gui/HelpView.h"
#include "gui/HintsView.h"
#include "gui/ImportFromExcel.h"
#include "gui/LockWaitView.h"
#include "gui/PageArea.h"
#include "gui/ResultsView.h"
#include "gui/Ribbon.h"
#include "gui/SettingsDialog.h"
#include "gui/Text.h"
#include "gui/ToolsView.h"

namespace zv::gui {

namespace {

constexpr int kWarningStripHeight = 20;  // px
constexpr int kTreeHeaderHeight = 28;    // px

// Widths of the status bar's panels, px: the path and the restriction text are not seen; the second
// warning text gives way when the window is narrow, so the status text always shows. The status text's
// width is its least: a longer text takes the room the second warning text (always empty) can spare.
constexpr std::array<int, kStatusPanels> kPanelWidths = {0, 0, 800, 200, 50};
constexpr int kShrinkingPanel = 2;
constexpr int kStatusPanel = 3;
constexpr int kStatusTextMargin = 4;  // px beside the status text

// The status text's panel: as wide as its whole text, where the bar has the room (a range message names
// its field at the end: "Must be between 0.01 and 1 (Boiler thermal efficiency, Group 2)" cut to 200 px
// lost the field), never narrower than its least width; what still does not fit is cut with "...".
class StatusTextPanel : public QLabel {
 public:
  StatusTextPanel(QWidget* parent, int leastWidth) : QLabel(parent), leastWidth_(leastWidth) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }

  void SetWholeText(const QString& text) {
    whole_ = text;
    setToolTip(text);
    updateGeometry();
    ShowCut();
  }

  QSize sizeHint() const override {
    const int whole = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(whole_)));
    return {std::max(leastWidth_, whole + 2 * kStatusTextMargin), QLabel::sizeHint().height()};
  }
  QSize minimumSizeHint() const override { return {leastWidth_, QLabel::minimumSizeHint().height()}; }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QLabel::resizeEvent(event);
    ShowCut();
  }

 private:
  void ShowCut() {
    setText(ElideToWidth(fontMetrics(), whole_, Qt::ElideRight, width() - kStatusTextMargin));
  }

  int leastWidth_;
  QString whole_;
};

// "[*]" in a title is the window's modified mark; a data set's name shows it as it is.
QString LiteralTitle(QString title) {
  return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

forms::StatusBar& StatusBar1(TZorvaMainMenu& w) {
  return w.m.form.Get<forms::StatusBar>("StatusBar1");
}

}  // namespace

MainWindowView::MainWindowView(TZorvaMainMenu& w, std::vector<std::string> args, QWidget* parent)
    : QMainWindow(parent),
      w_(w),
      args_(std::move(args)),
      messages_(this, [this] { SyncBeforeBox(); }),
      bindings_([this](const std::function<void()>& work) { RunUserEvent(work); }) {
  setObjectName(QStringLiteral("ZorvaMainMenu"));
  w_.m.form.Messages = &messages_;
  lockWait_ = std::make_unique<LockWaitView>(*this);
  InstallDialogs(w_, this);
  InstallImportFromExcel(*this);
  BuildFrame();

  const int interval = w_.m.form.Get<forms::Timer>("Statustimer").Interval;
  statusTimer_.setInterval(interval);
  connect(&statusTimer_, &QTimer::timeout, this, [this] { BlinkTick(); });
  statusTimer_.start();

  // A session that ends without the window's close (a logout) keeps the recent list too.
  connect(qApp, &QCoreApplication::aboutToQuit, this,
          [this] { RunGuarded(this, [this] { FormClose(w_); }); });

  RunGuarded(this, [this] { CA(w_); });
  RunGuarded(this, [this] { InstallResultsView(*this); });
  // The views of the tools the creation found, the manuals and About, Settings and the hints.
  InstallToolButtons(*this);
  InstallHelp(*this);
  InstallSettings(*this, SettingsPageOf(*this));
  InstallHints(*this);
  SyncFromModel();
}

MainWindowView::~MainWindowView() {
  if (w_.m.form.Messages == &messages_) w_.m.form.Messages = nullptr;
  w_.ChooseFileToOpen = nullptr;
  w_.ChooseFileToSave = nullptr;
  w_.AskYesNo = nullptr;
  w_.CloseMainWindow = nullptr;
  RemoveImportFromExcel(*this);
}

void MainWindowView::BuildFrame() {
  // Client area of the design, clamped to the screen.
  QSize size(kStartWidth, kStartHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableSize() - QSize(16, 48));
  resize(size);

  ribbon_ = new Ribbon(
      w_, [this](const std::function<void()>& work) { RunCommand(work); }, this);
  setMenuWidget(ribbon_);
  // The shortcuts work wherever the focus is and whichever ribbon tab is shown.
  for (QAction* action : ribbon_->AllActions()) addAction(action);

  auto* central = new QWidget(this);
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  // The warning strip Panel6.
  auto* strip = new QFrame(central);
  strip->setObjectName(QStringLiteral("Panel6"));
  strip->setFixedHeight(kWarningStripHeight);
  auto* stripRow = new QHBoxLayout(strip);
  stripRow->setContentsMargins(6, 0, 6, 0);
  stripRow->setSpacing(8);
  auto* warningCaption = new QLabel(QStringLiteral("Warnings Appear Here:"), strip);
  warningCaption->setObjectName(QStringLiteral("WarningCaption"));
  stripRow->addWidget(warningCaption);
  warningLine_ = new ElidedLabel(strip);
  warningLine_->setObjectName(QStringLiteral("laWarning"));
  QPalette warningPalette = warningLine_->palette();
  warningPalette.setColor(QPalette::WindowText, QColor(0x9a, 0x1c, 0x1c));  // a warning reads in dark red
  warningLine_->setPalette(warningPalette);
  stripRow->addWidget(warningLine_, 1);
  column->addWidget(strip);
  auto* rule = new QFrame(central);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);
  rule->setForegroundRole(QPalette::Mid);
  column->addWidget(rule);

  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);

  // The tree panel paTreeview: header "Overview", then the navigation tree.
  treePanel_ = new QFrame(central);
  treePanel_->setObjectName(QStringLiteral("paTreeview"));
  treePanel_->setFixedWidth(kTreePanelWidth);
  treeLayout_ = new QVBoxLayout(treePanel_);
  treeLayout_->setContentsMargins(0, 0, 0, 0);
  treeLayout_->setSpacing(0);
  auto* header = new QFrame(treePanel_);
  header->setObjectName(QStringLiteral("TreeHeader"));
  header->setFixedHeight(kTreeHeaderHeight);
  treeHeader_ = new QHBoxLayout(header);
  treeHeader_->setContentsMargins(8, 0, 4, 0);
  auto* overview = new QLabel(QStringLiteral("Overview"), header);
  QFont bold = overview->font();
  bold.setBold(true);
  overview->setFont(bold);
  treeHeader_->addWidget(overview, 1);
  treeLayout_->addWidget(header);
  auto* emptyTree = new QFrame(treePanel_);
  emptyTree->setObjectName(QStringLiteral("TreeView1"));
  emptyTree->setFrameShape(QFrame::StyledPanel);
  emptyTree->setAutoFillBackground(true);
  emptyTree->setBackgroundRole(QPalette::Base);
  SetTreeContent(emptyTree);
  body->addWidget(treePanel_);

  // The page area in the scroll box ScrollBox8.
  scrollBox_ = new QScrollArea(central);
  scrollBox_->setObjectName(QStringLiteral("ScrollBox8"));
  scrollBox_->setWidgetResizable(true);
  scrollBox_->setFrameShape(QFrame::NoFrame);
  body->addWidget(scrollBox_, 1);
  column->addLayout(body, 1);
  setCentralWidget(central);
  // The navigation tree and the pages; the sheets are built when they are first shown.
  InstallPageViews(*this);

  // The status bar StatusBar1, its five panels side by side (never a temporary message: it would hide them).
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar1"));
  for (int i = 0; i < kStatusPanels; ++i) {
    const int width = kPanelWidths[static_cast<std::size_t>(i)];
    QLabel* panel = i == kStatusPanel ? new StatusTextPanel(bar, width) : new QLabel(bar);
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setTextFormat(Qt::PlainText);
    if (i == kShrinkingPanel) {
      panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
      panel->setMaximumWidth(width);
    } else if (i != kStatusPanel) {
      panel->setFixedWidth(width);
    }
    panel->setAlignment(i == 0 || i == 4 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    if (width == 0) panel->hide();
    bar->addWidget(panel, i == kShrinkingPanel ? 1 : 0);
    statusPanels_[static_cast<std::size_t>(i)] = panel;
  }
}

void MainWindowView::RunUserEvent(const std::function<void()>& work) {
  RunGuarded(this, work, [this] { SyncBeforeBox(); });
  SyncFromModel();
}

void MainWindowView::RunCommand(const std::function<void()>& work) {
  // A command reads what the fields show: the field being typed is left first.
  bindings_.LeaveFields(w_.m.form);
  gui::RunCommand(this, work, [this] { SyncBeforeBox(); });
  SyncFromModel();
}

void MainWindowView::SyncBeforeBox() {
  // A window not yet shown has nothing to bring up to date (a box of its creation's steps), and a box
  // shown by a step of a sync waits for no second one.
  if (isVisible() && !syncing_) SyncFromModel();
}

void MainWindowView::BlinkTick() {
  RunUserEvent([this] { w_.m.form.Get<forms::Timer>("Statustimer").Fire(); });
}

void MainWindowView::SetPageArea(QWidget* area) {
  QWidget* old = scrollBox_->takeWidget();
  scrollBox_->setWidget(area);
  pageArea_ = area;
  delete old;
}

void MainWindowView::SetTreeContent(QWidget* content) {
  if (treeContent_ != nullptr) {
    treeLayout_->removeWidget(treeContent_);
    delete treeContent_;
  }
  treeContent_ = content;
  treeLayout_->addWidget(content, 1);
}

void MainWindowView::SetTreePanelWidth(int width) {
  treePanel_->setFixedWidth(width);
  treePanel_->setVisible(width > 0);
}

void MainWindowView::AddSyncStep(std::function<void()> step) {
  syncSteps_.push_back(std::move(step));
}

void MainWindowView::SyncFromModel() {
  const bool outer = !syncing_;
  syncing_ = true;
  struct Done {
    bool& Syncing;
    bool Outer;
    ~Done() {
      if (Outer) Syncing = false;
    }
  } done{syncing_, outer};
  SyncFrame();
  ribbon_->Sync();
  for (const auto& step : syncSteps_) step();
  bindings_.Sync(SyncScope::Shown);
}

void MainWindowView::SyncFrame() {
  if (frameStale_ || w_.Caption != shown_.Caption) {
    setWindowTitle(LiteralTitle(FromAnyText(w_.Caption)));
    shown_.Caption = w_.Caption;
  }
  const forms::Label& warning = w_.m.form.label("laWarning");
  if (frameStale_ || warning.Caption != shown_.Warning) {
    warningLine_->setText(FromModelText(warning.Caption));
    shown_.Warning = warning.Caption;
  }
  if (frameStale_ || warning.Bold != shown_.WarningBold) {
    warningLine_->setBold(warning.Bold);
    shown_.WarningBold = warning.Bold;
  }
  const auto& panels = StatusBar1(w_).Panels;
  for (std::size_t i = 0; i < statusPanels_.size() && i < panels.size(); ++i) {
    if (!frameStale_ && panels[i] == shown_.Panels[i]) continue;
    QLabel& label = *statusPanels_[i];
    const QString text = FromModelText(panels[i]);
    if (static_cast<int>(i) == kStatusPanel) {
      static_cast<StatusTextPanel&>(label).SetWholeText(text);
    } else {
      label.setText(text);
      label.setToolTip(text);
    }
    shown_.Panels[i] = panels[i];
  }
  frameStale_ = false;
}

void MainWindowView::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (activationQueued_) return;
  activationQueued_ = true;
  // The first showing activates the window once; an activation event of the window system is not to be
  // relied on (none arrives offscreen or without a window manager).
  QTimer::singleShot(0, this, [this] { Activate(); });
}

void MainWindowView::Activate() {
  RunCommand([this] { FormActivate(w_, args_); });
  activationDone_ = true;
  if (w_.TerminateRequested) {
    // A batch that ended: the program ends without the close (which would write the recent list).
    w_.Closed = true;
    QCoreApplication::exit(0);
  }
}

void MainWindowView::closeEvent(QCloseEvent* event) {
  // Closing leaves the field being typed as a command does: a number only begun is told, not taken.
  bindings_.LeaveFields(w_.m.form);
  RunGuarded(this, [this] { FormClose(w_); });
  event->accept();
}

}  // namespace zv::gui
