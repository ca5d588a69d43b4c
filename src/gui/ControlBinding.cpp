// Control widgets bound to the model both ways, and the sync pass.
#include "gui/ControlBinding.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "gui/ChartWidget.h"
#include "gui/ElidedLabel.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

using forms::ControlKind;

// Hands the events of the bound widgets to the registry and lets them go on.
class EventFilter : public QObject {
 public:
  explicit EventFilter(std::function<void(QObject*, const QEvent&)> onEvent) : onEvent_(std::move(onEvent)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    onEvent_(watched, *event);
    return false;
  }

 private:
  std::function<void(QObject*, const QEvent&)> onEvent_;
};

// Hands a text the user offers a field (a key typed, a paste, a text set through the accessibility
// interface, which a line edit passes through its validator too) to the field's judge before the line
// edit takes it: a refused text leaves the text, the caret and the selection as they were, so a key typed
// next goes where it would have gone ("-" refused over a selected value in a field without negative
// numbers, then "5", gives 5). The judge tells why in the status text, which the window then shows. The
// model's own text (the sync's writes, a check of the text as it stands) is always taken. A text with a
// character the code page cannot hold (full-width or Arabic-Indic digits) is offered in UTF-8, as the
// model holds such a text: no such character is part of a number, and the judge's refusal quotes it as
// the user gave it.
class OfferedText : public QValidator {
 public:
  OfferedText(QLineEdit* line, forms::Edit& edit, std::function<void()> showRefusal)
      : QValidator(line), edit_(edit), showRefusal_(std::move(showRefusal)) {}
  State validate(QString& input, int& /*position*/) const override {
    const std::string bytes = ToModelText(input, std::span(&edit_.Text(), 1));
    if (bytes == edit_.Text()) return Acceptable;
    bool taken = true;
    try {
      taken = edit_.Offer(bytes);
    } catch (const std::exception&) {
      taken = true;  // the change handler meets the text and reports what is wrong with it
    }
    if (!taken) showRefusal_();
    return taken ? Acceptable : Invalid;
  }

 private:
  forms::Edit& edit_;
  std::function<void()> showRefusal_;
};

template <class T>
T& As(forms::Control& control) {
  return static_cast<T&>(control);  // the kind names the class
}

int Length(const QString& text) {
  return static_cast<int>(text.size());
}

// The common state of every control: shown or hidden, enabled or not (the widget's own setting, not
// its parent's).
void SyncCommon(const forms::Control& control, QWidget& widget) {
  if (widget.isHidden() == control.Visible) widget.setVisible(control.Visible);
  const bool enabled = !widget.testAttribute(Qt::WA_ForceDisabled);
  if (enabled != control.Enabled) widget.setEnabled(control.Enabled);
}

// Replaces an edit's text; the caret keeps its distance from the end, where a validator's correction
// or a unit behind the number most often changes the text.
void ReplaceText(QLineEdit& line, const QString& text) {
  const int fromEnd = Length(line.text()) - line.cursorPosition();
  line.setText(text);
  line.setCursorPosition(std::max(0, Length(text) - fromEnd));
}

void ReplaceText(QPlainTextEdit& edit, const QString& text) {
  const int fromEnd = Length(edit.toPlainText()) - edit.textCursor().position();
  edit.setPlainText(text);
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(std::clamp(Length(text) - fromEnd, 0, Length(text)));
  edit.setTextCursor(cursor);
}

QString JoinLines(const std::vector<std::string>& lines) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown.push_back(FromModelText(line));
  return shown.join(QLatin1Char('\n'));
}

// A rich edit's text as the model holds it, line by line: a line that shows as one of the lines the
// model gave the widget (`synced`) keeps that line's bytes, so typing in one line of a note leaves the
// others as their file holds them; any other line is held as ModelTextOf holds a typed text.
std::string TypedLines(const QString& text, const std::vector<std::string>& synced, bool& lossy) {
  QHash<QString, const std::string*> held;
  for (const std::string& line : synced) held.insert(FromModelText(line), &line);
  std::string bytes;
  lossy = false;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) bytes += '\n';
    if (const auto found = held.constFind(lines[i]); found != held.constEnd()) {
      bytes += **found;
      continue;
    }
    bool lineLossy = false;
    bytes += ToModelText(lines[i], {}, &lineLossy);
    lossy = lossy || lineLossy;
  }
  return bytes;
}

QButtonGroup* ButtonsOf(QWidget& box) {
  return box.findChild<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

// The radio buttons of a radio group box, one per item, numbered by item.
void RebuildRadioItems(QGroupBox& box, const std::vector<std::string>& items) {
  QButtonGroup* buttons = ButtonsOf(box);
  for (QAbstractButton* old : buttons->buttons()) {
    buttons->removeButton(old);
    delete old;
  }
  auto* layout = static_cast<QVBoxLayout*>(box.layout());
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* radio = new QRadioButton(Literal(FromModelText(items[i])), &box);
    radio->setObjectName(box.objectName() + QLatin1Char('_') + QString::number(i));
    buttons->addButton(radio, static_cast<int>(i));
    layout->addWidget(radio);
  }
}

void CheckRadioItem(QButtonGroup& buttons, int index) {
  if (buttons.checkedId() == index) return;
  if (QAbstractButton* button = buttons.button(index)) {
    button->setChecked(true);
    return;
  }
  // No item chosen: an exclusive group does not let its last checked button go.
  buttons.setExclusive(false);
  if (QAbstractButton* checked = buttons.checkedButton()) checked->setChecked(false);
  buttons.setExclusive(true);
}

// The item a choice list shows: the one whose text is the list's text (its own index first), else none.
// A list whose text is empty shows the item its index names.
int ShownItem(const forms::ComboBox& combo) {
  const int count = static_cast<int>(combo.Items.size());
  const bool indexed = combo.ItemIndex >= 0 && combo.ItemIndex < count;
  if (indexed && (combo.Text.empty() || combo.Items[static_cast<size_t>(combo.ItemIndex)] == combo.Text))
    return combo.ItemIndex;
  const auto found = std::find(combo.Items.begin(), combo.Items.end(), combo.Text);
  return found != combo.Items.end() ? static_cast<int>(found - combo.Items.begin()) : -1;
}

QWidget* MakeWidget(forms::Control& control, QWidget* parent,
                    const BoundControls::EventRunner& runUserEvent) {
  switch (control.Kind()) {
    case ControlKind::Edit: {
      auto* line = new QLineEdit(parent);
      auto& edit = As<forms::Edit>(control);
      if (edit.OnOffer)
        line->setValidator(new OfferedText(line, edit, [runUserEvent] { runUserEvent([] {}); }));
      return line;
    }
    case ControlKind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      return label;
    }
    case ControlKind::Button:
      return new QPushButton(parent);
    case ControlKind::RadioGroup: {
      auto* box = new QGroupBox(parent);
      new QVBoxLayout(box);
      new QButtonGroup(box);
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(parent);
      // The model unchecks the siblings of its own group; Qt's grouping by parent would differ.
      radio->setAutoExclusive(false);
      return radio;
    }
    case ControlKind::ComboBox:
      return new PageComboBox(parent);
    case ControlKind::RichEdit:
      return new QPlainTextEdit(parent);
    case ControlKind::Container:
      if (!As<forms::Container>(control).Caption.empty()) return new QGroupBox(parent);
      return new QFrame(parent);
    case ControlKind::Chart:
      return new ChartWidget(As<forms::Chart>(control), parent);
    default:
      throw std::logic_error("No bound widget for the control " + control.Name());
  }
}

}  // namespace

PageComboBox::PageComboBox(QWidget* parent) : QComboBox(parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void PageComboBox::wheelEvent(QWheelEvent* event) {
  if (!hasFocus()) {
    event->ignore();  // goes on to the scroll area of the page
    return;
  }
  QComboBox::wheelEvent(event);
}

int PageComboBox::TextWidth() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  int width = field.width() - 2;  // the style draws the text 1 px inside the field on each side
  if (!option.currentIcon.isNull()) width -= option.iconSize.width() + 4;
  return std::max(width, 0);
}

QString PageComboBox::shownText() const {
  return ElideToWidth(fontMetrics(), currentText(), Qt::ElideRight, TextWidth());
}

void PageComboBox::paintEvent(QPaintEvent* event) {
  if (isEditable()) {
    QComboBox::paintEvent(event);  // the edit line shows the text
    return;
  }
  // The box as QComboBox paints it, the text cut with "..." where it is too long.
  QStylePainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = shownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool PageComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !isEditable() && shownText() != currentText()) {
    ShowWholeTextTip(*this, static_cast<QHelpEvent*>(event)->globalPos(), currentText());
    return true;
  }
  return QComboBox::event(event);
}

BoundControls::BoundControls(EventRunner runUserEvent)
    : runUserEvent_(std::move(runUserEvent)),
      events_(std::make_unique<EventFilter>(
          [this](QObject* widget, const QEvent& event) { WidgetEvent(widget, event); })) {}

BoundControls::~BoundControls() = default;

QWidget* BoundControls::Create(forms::Control& control, QWidget* parent) {
  QWidget* widget = MakeWidget(control, parent, runUserEvent_);
  widget->setObjectName(QString::fromStdString(control.Name()));
  auto entry = std::make_unique<Entry>();
  entry->Control = &control;
  entry->Widget = widget;
  entry->TextStale = true;  // the first sync applies everything
  Entry& bound = *entry;
  entries_.push_back(std::move(entry));
  byWidget_[widget] = &bound;
  QObject::connect(widget, &QObject::destroyed, events_.get(),
                   [this](QObject* gone) { byWidget_.erase(gone); });
  SyncEntry(bound);
  // A child is shown with its parent unless hidden explicitly: a control hidden at creation stays hidden
  // when its page shows.
  if (parent != nullptr) widget->setVisible(control.Visible);
  Connect(bound);
  return widget;
}

QWidget* BoundControls::WidgetOf(const forms::Control& control) const {
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if ((*it)->Control == &control && (*it)->Widget) return (*it)->Widget;
  return nullptr;
}

void BoundControls::Connect(Entry& entry) {
  Entry* e = &entry;
  QObject* context = events_.get();
  forms::Control& control = *entry.Control;
  switch (control.Kind()) {
    case ControlKind::Edit: {
      auto* line = static_cast<QLineEdit*>(entry.Widget.data());
      // Every change but the sync's own (its writes are made with the signals blocked): typing, pasting,
      // undo, and a text set through the accessibility interface, which a screen reader or an automation
      // tool uses and which raises no textEdited. The model's change handler validates it as it does a
      // typed text.
      QObject::connect(line, &QLineEdit::textChanged, context, [this, e](const QString& text) {
        bool lossy = false;
        const std::string bytes = ToModelText(text, e->Synced, &lossy);
        e->Text = bytes;
        e->TextStale = lossy;  // shows what the model could not take: the sync puts the model's text back
        runUserEvent_([e, &bytes] { As<forms::Edit>(*e->Control).SetText(bytes); });
      });
      // Enter ends the typing of a number as leaving the field does; the focus stays.
      QObject::connect(line, &QLineEdit::returnPressed, context,
                       [this, e] { runUserEvent_([e] { As<forms::Edit>(*e->Control).Exit(); }); });
      line->installEventFilter(context);
      break;
    }
    case ControlKind::Label:
      entry.Widget->installEventFilter(context);
      break;
    case ControlKind::Button: {
      auto* button = static_cast<QPushButton*>(entry.Widget.data());
      QObject::connect(button, &QPushButton::clicked, context,
                       [this, e] { runUserEvent_([e] { As<forms::Button>(*e->Control).Click(); }); });
      button->installEventFilter(context);
      break;
    }
    case ControlKind::RadioGroup:
      QObject::connect(ButtonsOf(*entry.Widget), &QButtonGroup::idClicked, context, [this, e](int index) {
        runUserEvent_([e, index] { As<forms::RadioGroup>(*e->Control).SetItemIndex(index); });
      });
      break;
    case ControlKind::RadioButton:
      QObject::connect(static_cast<QRadioButton*>(entry.Widget.data()), &QRadioButton::clicked, context,
                       [this, e] {
                         runUserEvent_([e] {
                           auto& radio = As<forms::RadioButton>(*e->Control);
                           if (!radio.Checked()) radio.SetChecked(true);
                         });
                       });
      break;
    case ControlKind::ComboBox:
      // A choice by the mouse, the keys or the accessibility interface; the sync's own are not signalled.
      QObject::connect(static_cast<QComboBox*>(entry.Widget.data()), &QComboBox::currentIndexChanged, context,
                       [this, e](int index) {
                         runUserEvent_([e, index] {
                           auto& combo = As<forms::ComboBox>(*e->Control);
                           // The own text after the items is what the model holds already.
                           if (index < 0 || index >= static_cast<int>(combo.Items.size())) return;
                           if (ShownItem(combo) != index) combo.UserSelect(index);
                         });
                       });
      break;
    case ControlKind::RichEdit: {
      auto* edit = static_cast<QPlainTextEdit*>(entry.Widget.data());
      QObject::connect(edit, &QPlainTextEdit::textChanged, context, [this, e, edit] {
        bool lossy = false;
        const std::string bytes = TypedLines(edit->toPlainText(), e->Synced, lossy);
        e->Items = forms::RichEdit::SplitText(bytes);
        e->TextStale = lossy;
        runUserEvent_([e, &bytes] { As<forms::RichEdit>(*e->Control).SetText(bytes); });
      });
      break;
    }
    default:
      break;
  }
}

void BoundControls::WidgetEvent(QObject* widget, const QEvent& event) {
  const auto found = byWidget_.find(widget);
  if (found == byWidget_.end()) return;
  forms::Control& control = *found->second->Control;
  if (event.type() == QEvent::FocusOut) {
    // Leaving the field for another one; a message box or another window taking the focus is no exit.
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::MouseFocusReason)
      return;
    if (control.Kind() == ControlKind::Edit) runUserEvent_([&control] { As<forms::Edit>(control).Exit(); });
    if (control.Kind() == ControlKind::Button)
      runUserEvent_([&control] { As<forms::Button>(control).Exit(); });
  } else if (event.type() == QEvent::MouseButtonRelease && control.Kind() == ControlKind::Label) {
    auto& label = As<forms::Label>(control);
    if (label.OnClick) runUserEvent_([&label] { label.Click(); });
  }
}

void BoundControls::LeaveFields(forms::Form& form) {
  const QWidget* focus = QApplication::focusWidget();
  std::vector<forms::Edit*> left;
  for (const auto& entry : entries_) {
    if (entry->Widget.isNull() || entry->Control->Kind() != ControlKind::Edit) continue;
    auto* edit = &As<forms::Edit>(*entry->Control);
    if ((entry->Widget == focus || edit->HoldsNoValue) &&
        std::find(left.begin(), left.end(), edit) == left.end())
      left.push_back(edit);
  }
  if (left.empty()) return;
  // What the leaving says: the status text is cleared first, as leaving a field clears it.
  std::string& status = form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
  status.clear();
  for (forms::Edit* edit : left) runUserEvent_([edit] { edit->Exit(); });
  if (!status.empty()) form.ShowMessage(status);
}

void BoundControls::Sync(SyncScope scope) {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return entry->Widget.isNull(); });
  for (const auto& entry : entries_) {
    if (scope == SyncScope::Shown) {
      const QWidget* parent = entry->Widget->parentWidget();
      if (parent != nullptr && !parent->isVisible()) continue;
    }
    SyncEntry(*entry);
  }
}

void BoundControls::SyncEntry(Entry& entry) {
  forms::Control& control = *entry.Control;
  QWidget& widget = *entry.Widget;
  const QSignalBlocker blocker(widget);
  // Applies a changed text or caption through `apply`, converting only what changed.
  const auto text = [&entry](const std::string& model, const auto& apply) {
    if (!entry.TextStale && model == entry.Text) return;
    apply(FromModelText(model));
    entry.Text = model;
    entry.Synced = {model};
    entry.TextStale = false;
  };
  switch (control.Kind()) {
    case ControlKind::Edit:
      text(As<forms::Edit>(control).Text(),
           [&widget](const QString& shown) { ReplaceText(static_cast<QLineEdit&>(widget), shown); });
      break;
    case ControlKind::Label:
      text(As<forms::Label>(control).Caption,
           [&widget](const QString& shown) { static_cast<QLabel&>(widget).setText(shown); });
      break;
    case ControlKind::Button:
      text(As<forms::Button>(control).Caption,
           [&widget](const QString& shown) { static_cast<QPushButton&>(widget).setText(Literal(shown)); });
      break;
    case ControlKind::RadioGroup: {
      auto& group = As<forms::RadioGroup>(control);
      auto& box = static_cast<QGroupBox&>(widget);
      text(group.Caption, [&box](const QString& shown) { box.setTitle(shown); });
      if (group.Items != entry.Items) {
        RebuildRadioItems(box, group.Items);
        entry.Items = group.Items;
      }
      QButtonGroup& buttons = *ButtonsOf(box);
      const QSignalBlocker buttonsBlocker(buttons);
      CheckRadioItem(buttons, group.ItemIndex());
      break;
    }
    case ControlKind::RadioButton: {
      auto& radio = As<forms::RadioButton>(control);
      auto& button = static_cast<QRadioButton&>(widget);
      text(radio.Caption, [&button](const QString& shown) { button.setText(Literal(shown)); });
      if (button.isChecked() != radio.Checked()) button.setChecked(radio.Checked());
      break;
    }
    case ControlKind::ComboBox: {
      auto& combo = As<forms::ComboBox>(control);
      auto& box = static_cast<QComboBox&>(widget);
      const int items = static_cast<int>(combo.Items.size());
      if (combo.Items != entry.Items) {
        box.clear();
        for (const std::string& item : combo.Items) box.addItem(FromModelText(item));
        entry.Items = combo.Items;
        entry.TextStale = true;  // the own text, if any, goes after the new items
      }
      int index = ShownItem(combo);
      if (box.isEditable()) {
        // Its own text stands in its edit line (a box made editable after its first sync drops the item
        // that showed it).
        for (; box.count() > items; entry.TextStale = true) box.removeItem(box.count() - 1);
        text(combo.Text, [&box](const QString& shown) { box.setEditText(shown); });
      } else {
        // A text no item holds (a renewable type named by the planner, an older data set's spelling, a
        // prompt) is the box's current item after the model's: painted and read by a screen reader as the
        // box's text. It is no choice: the popup and the keys offer the model's items only.
        const bool own = index < 0 && !combo.Text.empty();
        text(own ? combo.Text : std::string(), [&box, items](const QString& shown) {
          while (box.count() > items) box.removeItem(box.count() - 1);
          if (shown.isEmpty()) return;
          box.addItem(shown);
          if (auto* list = qobject_cast<QStandardItemModel*>(box.model()))
            list->item(items)->setEnabled(false);
          if (auto* popup = qobject_cast<QListView*>(box.view())) popup->setRowHidden(items, true);
        });
        if (own) index = items;
      }
      if (box.currentIndex() != index) box.setCurrentIndex(index);
      break;
    }
    case ControlKind::RichEdit: {
      auto& rich = As<forms::RichEdit>(control);
      if (entry.TextStale || rich.Lines != entry.Items) {
        ReplaceText(static_cast<QPlainTextEdit&>(widget), JoinLines(rich.Lines));
        entry.Items = rich.Lines;
        entry.Synced = rich.Lines;
        entry.TextStale = false;
      }
      break;
    }
    case ControlKind::Container:
      if (auto* box = qobject_cast<QGroupBox*>(&widget))
        text(As<forms::Container>(control).Caption, [box](const QString& shown) { box->setTitle(shown); });
      break;
    case ControlKind::Chart:
      static_cast<ChartWidget&>(widget).SyncFromModel();
      break;
    default:
      break;
  }
  SyncCommon(control, widget);
}

}  // namespace zv::gui
