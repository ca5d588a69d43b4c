// The settings window, the loan of its panel and the panel of the Settings page.
#include "gui/SettingsDialog.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/Hints.h"
#include "gui/Guard.h"
#include "gui/MainWindowView.h"
#include "gui/Text.h"
#include "pages/PageLayout.h"

namespace zv::gui {

namespace {

constexpr std::string_view kSettingsSheet = "Settings";

// A line's fields, unit and (for a line across the group) controls side by side.
QWidget* LineFields(MainWindowView& window, const LayoutLine& line, QWidget* parent) {
  auto* fields = new QWidget(parent);
  auto* row = new QHBoxLayout(fields);
  row->setContentsMargins(0, 0, 0, 0);
  forms::Form& form = window.w().m.form;
  for (std::string_view name : ControlsOf(line))
    row->addWidget(window.Bindings().Create(*form.Find(name), fields));
  if (!line.Unit.empty()) row->addWidget(window.Bindings().Create(*form.Find(line.Unit), fields));
  if (!line.UnitText.empty()) row->addWidget(new QLabel(FromModelText(line.UnitText), fields));
  row->addStretch(1);
  return fields;
}

// A line of the panel: its row in its group, shown while any of its controls is (the monetary-unit
// warning's lines only after "Currency"), so hidden lines leave no empty band.
struct PanelRow {
  QPointer<QFormLayout> Group;
  QPointer<QWidget> Fields;
  std::vector<const forms::Control*> Controls;
};

QWidget* BuildSettingsPanel(MainWindowView& window, QWidget* holder) {
  auto* panel = new QWidget(holder);
  panel->setObjectName(QStringLiteral("paSettings"));
  auto* column = new QVBoxLayout(panel);
  QFormLayout* group = nullptr;
  forms::Form& form = window.w().m.form;
  std::vector<PanelRow> rows;
  for (const LayoutLine& line : LayoutOf(kSettingsSheet)) {
    if (line.Kind == LayoutKind::Group) {
      auto* box = new QGroupBox(FromModelText(line.Caption), panel);
      group = new QFormLayout(box);
      column->addWidget(box);
      continue;
    }
    QWidget* box = group->parentWidget();
    QWidget* fields = LineFields(window, line, box);
    const bool ownCaption = line.Kind == LayoutKind::Switch && ControlsOf(line).size() == 1 &&
                            form.Find(ControlsOf(line).front())->Kind() == forms::ControlKind::RadioGroup;
    if (line.Kind == LayoutKind::Wide || ownCaption) {  // a radio group carries its caption on its frame
      group->addRow(fields);
    } else if (!line.CaptionLabel.empty()) {
      group->addRow(window.Bindings().Create(*form.Find(line.CaptionLabel), box), fields);
    } else {
      group->addRow(FromModelText(line.Caption), fields);
    }
    PanelRow& row = rows.emplace_back(PanelRow{group, fields, {}});
    for (std::string_view name : ControlsOf(line)) row.Controls.push_back(form.Find(name));
  }
  column->addStretch(1);
  window.AddSyncStep([rows = std::move(rows)] {
    for (const PanelRow& row : rows) {
      if (row.Group == nullptr || row.Fields == nullptr) continue;
      const bool shown =
          row.Controls.empty() || std::any_of(row.Controls.begin(), row.Controls.end(),
                                              [](const forms::Control* c) { return c->Visible; });
      if (row.Group->isRowVisible(row.Fields) != shown) row.Group->setRowVisible(row.Fields, shown);
    }
  });
  return panel;
}

}  // namespace

PanelLoan::PanelLoan(QWidget& panel, QLayout& borrower)
    : panel_(&panel),
      owner_(panel.parentWidget()),
      geometry_(panel.geometry()),
      wasHidden_(panel.isHidden()) {
  if (owner_ != nullptr) {
    scrollArea_ = qobject_cast<QScrollArea*>(owner_->parentWidget());
    if (scrollArea_ != nullptr && scrollArea_->widget() == &panel) {
      scrollArea_->takeWidget();
    } else {
      scrollArea_ = nullptr;
      stack_ = qobject_cast<QStackedWidget*>(owner_);
      if (stack_ != nullptr) {
        index_ = stack_->indexOf(&panel);
      } else if (owner_->layout() != nullptr) {
        index_ = owner_->layout()->indexOf(&panel);
      }
    }
  }
  borrower.addWidget(&panel);
  panel.show();
}

PanelLoan::~PanelLoan() {
  if (panel_ == nullptr || owner_ == nullptr) return;
  QWidget& panel = *panel_;
  if (scrollArea_ != nullptr) {
    scrollArea_->setWidget(&panel);
  } else if (stack_ != nullptr) {
    stack_->insertWidget(index_, &panel);
  } else if (auto* box = qobject_cast<QBoxLayout*>(owner_->layout()); box != nullptr && index_ >= 0) {
    box->insertWidget(index_, &panel);
  } else {
    panel.setParent(owner_);
    panel.setGeometry(geometry_);
  }
  panel.setVisible(!wasHidden_);
}

SettingsDialog::SettingsDialog(QWidget* parent, std::function<void()> syncPanel)
    : QDialog(parent), syncPanel_(std::move(syncPanel)) {
  setObjectName(QStringLiteral("SettingsWindow"));
  setWindowTitle(QStringLiteral("Settings"));
  // The window is always exactly as large as its content asks, with a border the user cannot drag; the
  // content is at least the design's size. So it follows the panel whenever lines show or hide in it
  // (the monetary-unit warning), also while it is open.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  content_ = new QWidget(this);
  content_->setMinimumSize(kSettingsWidth, kSettingsHeight);
  new QVBoxLayout(content_);
  outer->addWidget(content_);
}

int SettingsDialog::ShowPanel(QWidget& panel) {
  const PanelLoan loan(panel, *content_->layout());
  return ExecModal(*this);
}

void SettingsDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The panel's widgets take the model's state (which lines show) first; the window then takes the size
  // they need and stands in the middle of the screen.
  if (syncPanel_) syncPanel_();
  // What the sync showed or hid reaches the window's size one level of widgets per layout request;
  // the layouts take it at once, each after those inside it, so the window is centred at its true size.
  QList<QWidget*> inside = content_->findChildren<QWidget*>();  // each before the widgets inside it
  for (auto widget = inside.crbegin(); widget != inside.crend(); ++widget)
    if (QLayout* own = (*widget)->layout()) own->activate();
  content_->layout()->activate();
  layout()->activate();
  if (const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen())
    move(shown->availableGeometry().center() - frameGeometry().translated(-pos()).center());
}

QWidget* SettingsDialog::Panel() const {
  QLayout* borrowed = content_->layout();
  return borrowed->count() > 0 ? borrowed->itemAt(0)->widget() : nullptr;
}

SettingsPanelSource SettingsPageOf(MainWindowView& window) {
  auto* holder = new QWidget(&window);
  holder->setObjectName(QStringLiteral("Settings"));
  holder->hide();
  new QVBoxLayout(holder);
  return [&window, holder = QPointer<QWidget>(holder)]() -> QWidget* {
    if (holder == nullptr) return nullptr;
    if (auto* panel = holder->findChild<QWidget*>(QStringLiteral("paSettings"), Qt::FindDirectChildrenOnly))
      return panel;
    QWidget* panel = BuildSettingsPanel(window, holder);
    holder->layout()->addWidget(panel);
    return panel;
  };
}

void InstallSettings(MainWindowView& window, SettingsPanelSource source) {
  auto* dialog = new SettingsDialog(&window, [&window] { window.SyncFromModel(); });
  TZorvaMainMenu& w = window.w();
  const auto show = [&w, dialog = QPointer<SettingsDialog>(dialog), source = std::move(source)] {
    actShowSettingsExecute(w, [&] {
      QWidget* panel = source();
      if (dialog != nullptr && panel != nullptr) dialog->ShowPanel(*panel);
    });
  };
  w.Commands.SetHandler("actShowSettings", show);
  w.Commands.SetHandler("actFileSetting", show);
  QObject::connect(dialog, &QObject::destroyed, [&w] {
    w.Commands.SetHandler("actShowSettings", nullptr);
    w.Commands.SetHandler("actFileSetting", nullptr);
  });
}

}  // namespace zv::gui
