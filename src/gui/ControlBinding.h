// Widgets for the controls of the model, bound both ways: the user's actions raise the control's events
// (typing, leaving a field, clicks, choices), and one sync pass copies into the widgets whatever the
// model changed (text, caption, visible, enabled, checked, chosen item, items). Every view of the
// window makes its control widgets here and registers them in one registry that the window brings up to
// date after each user event, timer tick and page show.
#pragma once

#include <QComboBox>
#include <QPointer>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/Controls.h"
#include "forms/Form.h"

class QObject;
class QWidget;

namespace zv::gui {

// Which bound widgets a sync pass brings up to date.
enum class SyncScope {
  Shown,  // those whose parent widget is visible (the shown page and the frame)
  All,
};

// A combo box that leaves a wheel turn to the page it sits on unless the user has clicked into it, so
// scrolling a page never changes a choice by accident. A choice longer than the box (a renewable type the
// planner named) ends in "..." and its tooltip holds it whole, followed by the box's own tooltip (a hint).
class PageComboBox : public QComboBox {
 public:
  explicit PageComboBox(QWidget* parent = nullptr);

  // The text as painted in the box's width.
  QString shownText() const;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int TextWidth() const;  // px the box gives its text
};

class BoundControls {
 public:
  // Runs a model event that a user's action raised; the window guards it (an error is shown, the
  // window stays usable) and then syncs. Tests may pass a plain runner.
  using EventRunner = std::function<void(const std::function<void()>&)>;

  explicit BoundControls(EventRunner runUserEvent);
  ~BoundControls();
  BoundControls(const BoundControls&) = delete;
  BoundControls& operator=(const BoundControls&) = delete;

  // Creates the widget of `control` in the control's current state, named after it, bound both ways,
  // and registers it. Edit -> QLineEdit, Label -> QLabel, Button -> QPushButton, RadioGroup -> QGroupBox
  // of radio buttons, RadioButton -> QRadioButton, ComboBox -> PageComboBox, RichEdit -> QPlainTextEdit,
  // Container -> QGroupBox (with a caption) or QFrame, Chart -> ChartWidget. Other kinds have views of
  // their own (std::logic_error). The widget belongs to `parent`; the control must outlive the widget.
  // A field takes its text into the model however it changes (typed, pasted, or set through the
  // accessibility interface by a screen reader or an automation tool), a choice list its current item;
  // the sync's own writes, made with the widget's signals blocked, never go back. A choice list whose
  // text no item holds (a renewable type the planner named) shows that text as its current item, after
  // the model's items and out of the reach of the popup and the keys.
  QWidget* Create(forms::Control& control, QWidget* parent);

  // Copies what differs between each registered control and its widget into the widget, with the
  // widget's signals blocked, so nothing of this reaches the model again. An edit's caret keeps its
  // distance from the end of the text. Widgets that were destroyed leave the registry.
  void Sync(SyncScope scope = SyncScope::Shown);

  // Leaves the field that has the focus, as a click elsewhere would, and every other field whose number is
  // still being typed (forms::Edit::HoldsNoValue): a command (Run, Save) then reads what the fields show.
  // Each exit runs as a user's event. A message the leaving gives in the status text of `form` (a number
  // held to its limits, naming its field) is shown in a box too, as the command's own status would hide it.
  void LeaveFields(forms::Form& form);

  // The number of registered widgets, and the widget of a control (the last one made for it, or null).
  std::size_t Count() const { return entries_.size(); }
  QWidget* WidgetOf(const forms::Control& control) const;

 private:
  struct Entry {
    forms::Control* Control = nullptr;
    QPointer<QWidget> Widget;
    std::string Text;                // the model's text or caption the widget shows
    bool TextStale = false;          // the widget shows what the model could not hold: apply again
    std::vector<std::string> Items;  // radio and combo items, rich edit lines the widget shows
    // The model's text (an edit's, a rich edit's lines) that the last sync gave the widget: a typed text
    // that shows as one of them keeps its bytes.
    std::vector<std::string> Synced;
  };

  void Connect(Entry& entry);
  void SyncEntry(Entry& entry);
  // Leaving a field (focus out by tab, back-tab or mouse; Enter leaves it too) and clicks on labels that
  // answer them.
  void WidgetEvent(QObject* widget, const QEvent& event);

  EventRunner runUserEvent_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const QObject*, Entry*> byWidget_;
  // Context of every connection and the event filter of focus and clicks: destroyed with the registry,
  // it takes them all along, so no widget that outlives the registry calls into it.
  std::unique_ptr<QObject> events_;
};

}  // namespace zv::gui
