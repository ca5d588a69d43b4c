// The control model: plain stand-ins for the window toolkit's controls, with synchronous events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv::forms {

enum class ControlKind {
  Edit,
  Label,
  Button,
  RadioGroup,
  RadioButton,
  ComboBox,
  RichEdit,
  PageControl,
  TabSheet,
  TreeView,
  StatusBar,
  Timer,
  Container,
  Chart,
};

// Every control has a name, the page (tab sheet) it sits on, and the common visible/enabled state.
class Control {
 public:
  Control(ControlKind kind, std::string name, std::string page)
      : kind_(kind), name_(std::move(name)), page_(std::move(page)) {}
  virtual ~Control() = default;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  const std::string& Page() const { return page_; }

  bool Visible = true;
  bool Enabled = true;
  // The explanatory hint the form gives the control, and whether it is shown (as the widget's tooltip).
  std::string Hint;
  bool ShowHint = false;

 protected:
  // Only a form's saved state copies a control (Form::SaveState, Form::RestoreState): everywhere else a
  // control is taken by reference, and a copy made by mistake would not compile.
  Control(const Control&) = default;
  Control& operator=(const Control&) = default;

 private:
  ControlKind kind_;
  std::string name_;
  std::string page_;
};

// A single-line edit. Setting a different text fires OnChange; setting the same text fires nothing.
// OnExit fires when the focus leaves the edit (the window calls Exit()), which then ends the entry.
class Edit : public Control {
 public:
  Edit(std::string name, std::string page) : Control(ControlKind::Edit, std::move(name), std::move(page)) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void Exit();

  // False for a number field whose limits take no negative number: the window refuses a typed minus
  // there, so it never turns into the field's minimum on the way to the number typed after it.
  bool AcceptsMinus = true;

  // The text is a number being typed that holds no value yet (begun, as "0." on the way to 0.85 where
  // the minimum is 0.01, or beyond the field's limits until the field is left): a form read keeps the
  // variable. The field's validation sets it; every new text clears it before OnChange fires.
  bool HoldsNoValue = false;

  std::function<void(Edit&)> OnChange;
  std::function<void(Edit&)> OnExit;

  // Asked before the window gives the field a text the user typed, pasted or set through the
  // accessibility interface: true takes it; false refuses it, the field keeps the text it had (and the
  // window its selection), and the judge has said why. Without a judge every text is taken.
  std::function<bool(const Edit&, std::string_view)> OnOffer;
  // Judges a text the user offers; the first one taken since the field was last left begins an entry,
  // and the field remembers the text it had before it (TextBeforeEntry).
  bool Offer(std::string_view text);

  // The text the field showed before the user's first text of the entry now under way, which no text
  // of the program (a validation, a show of the data set) changes: what a field left without a number
  // gives back. Empty while no entry is under way: Exit() ends it, and so does EndEntry().
  const std::optional<std::string>& TextBeforeEntry() const { return textBeforeEntry_; }
  void EndEntry() { textBeforeEntry_.reset(); }

 private:
  friend class Form;  // saves and restores the state
  Edit(const Edit&) = default;
  Edit& operator=(const Edit&) = default;
  std::string text_;
  std::optional<std::string> textBeforeEntry_;
};

// A label or static text: a caption; a few static texts also answer a click (Click() fires OnClick).
class Label : public Control {
 public:
  Label(std::string name, std::string page) : Control(ControlKind::Label, std::move(name), std::move(page)) {}
  std::string Caption;
  bool Bold = false;  // the warning line blinks by toggling this
  void Click();
  std::function<void(Label&)> OnClick;

 private:
  friend class Form;  // saves and restores the state
  Label(const Label&) = default;
  Label& operator=(const Label&) = default;
};

// A push button whose caption often holds the state of an option. Setting the caption fires nothing;
// Click() fires OnClick (the user or a command clicks, never a bulk transfer); Exit() fires OnExit when the
// focus leaves the button.
class Button : public Control {
 public:
  Button(std::string name, std::string page)
      : Control(ControlKind::Button, std::move(name), std::move(page)) {}
  std::string Caption;
  void Click();
  void Exit();
  std::function<void(Button&)> OnClick;
  std::function<void(Button&)> OnExit;

 private:
  friend class Form;  // saves and restores the state
  Button(const Button&) = default;
  Button& operator=(const Button&) = default;
};

// A radio group: a list of items and the chosen index (-1 for none). Setting a different index fires OnClick.
class RadioGroup : public Control {
 public:
  RadioGroup(std::string name, std::string page)
      : Control(ControlKind::RadioGroup, std::move(name), std::move(page)) {}
  std::string Caption;
  std::vector<std::string> Items;
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  std::function<void(RadioGroup&)> OnClick;

 private:
  friend class Form;  // saves and restores the state
  RadioGroup(const RadioGroup&) = default;
  RadioGroup& operator=(const RadioGroup&) = default;
  int itemIndex_ = -1;
};

// A combo box: a text and a list of items. Setting the text or the index from code fires nothing;
// the user's choice fires OnClick and then OnChange (UserSelect), the user's typing OnChange (UserType).
class ComboBox : public Control {
 public:
  ComboBox(std::string name, std::string page)
      : Control(ControlKind::ComboBox, std::move(name), std::move(page)) {}
  std::vector<std::string> Items;
  std::string Text;
  int ItemIndex = -1;
  void UserSelect(int index);
  void UserType(std::string text);
  std::function<void(ComboBox&)> OnClick;
  std::function<void(ComboBox&)> OnChange;

 private:
  friend class Form;  // saves and restores the state
  ComboBox(const ComboBox&) = default;
  ComboBox& operator=(const ComboBox&) = default;
};

// A multi-line text (the notes memo, the hidden data-set text box). Lines are kept without line breaks;
// Text() joins them with CR LF. Setting a different text fires OnChange.
class RichEdit : public Control {
 public:
  RichEdit(std::string name, std::string page)
      : Control(ControlKind::RichEdit, std::move(name), std::move(page)) {}
  std::vector<std::string> Lines;
  std::string Text() const;
  // Splits at CR LF, LF or CR.
  void SetText(std::string_view text);
  // The lines SetText makes of a text (a final line break ends in an empty last line).
  static std::vector<std::string> SplitText(std::string_view text);
  std::function<void(RichEdit&)> OnChange;

 private:
  friend class Form;  // saves and restores the state
  RichEdit(const RichEdit&) = default;
  RichEdit& operator=(const RichEdit&) = default;
};

// Tab sheets of a page control and the page control itself. Setting a different active page fires OnChange.
class PageControl : public Control {
 public:
  PageControl(std::string name, std::string page)
      : Control(ControlKind::PageControl, std::move(name), std::move(page)) {}
  std::vector<std::string> Pages;  // names of the tab sheets, in tab order
  bool TabsVisible = true;         // false when none of its sheets shows a tab (no tab bar at all)
  int ActivePageIndex() const { return active_; }
  void SetActivePageIndex(int index);
  std::function<void(PageControl&)> OnChange;

 private:
  friend class Form;  // saves and restores the state
  PageControl(const PageControl&) = default;
  PageControl& operator=(const PageControl&) = default;
  int active_ = -1;
};

// A sheet of a page control. Page() is the path of the sheet the page control sits on ("" for the main
// page control); Path is the sheet's own path, the page every control on it names ("Supply/Waste").
class TabSheet : public Control {
 public:
  TabSheet(std::string name, std::string page)
      : Control(ControlKind::TabSheet, std::move(name), std::move(page)) {}
  std::string Caption;
  std::string Path;
  std::string Owner;       // the page control whose sheet this is
  std::string SubControl;  // the page control on this sheet, empty for a sheet of inputs
  int Tag = 0;             // -1: the sheet's tab is never shown
  bool TabVisible = true;

 private:
  friend class Form;  // saves and restores the state
  TabSheet(const TabSheet&) = default;
  TabSheet& operator=(const TabSheet&) = default;
};

// A tree of captions; selecting a node by the user fires OnSelect.
class TreeView : public Control {
 public:
  struct Node {
    std::string Text;
    int Parent = -1;    // index of the parent node, -1 at the root level
    std::string Sheet;  // the tab sheet the node shows (its data)
    bool Expanded = false;
  };
  TreeView(std::string name, std::string page)
      : Control(ControlKind::TreeView, std::move(name), std::move(page)) {}
  std::vector<Node> Nodes;
  int Selected = -1;
  void UserSelect(int node);
  std::function<void(TreeView&)> OnSelect;

 private:
  friend class Form;  // saves and restores the state
  TreeView(const TreeView&) = default;
  TreeView& operator=(const TreeView&) = default;
};

class StatusBar : public Control {
 public:
  StatusBar(std::string name, std::string page, int panels)
      : Control(ControlKind::StatusBar, std::move(name), std::move(page)), Panels(panels) {}
  std::vector<std::string> Panels;

 private:
  friend class Form;  // saves and restores the state
  StatusBar(const StatusBar&) = default;
  StatusBar& operator=(const StatusBar&) = default;
};

// A timer: the window's event loop calls Fire() every Interval milliseconds while Enabled.
class Timer : public Control {
 public:
  Timer(std::string name, std::string page) : Control(ControlKind::Timer, std::move(name), std::move(page)) {}
  int Interval = 1000;  // ms
  bool Active = false;
  void Fire();
  std::function<void(Timer&)> OnTimer;

 private:
  friend class Form;  // saves and restores the state
  Timer(const Timer&) = default;
  Timer& operator=(const Timer&) = default;
};

// A group box, panel or frame: enabled state and caption only.
class Container : public Control {
 public:
  Container(std::string name, std::string page)
      : Control(ControlKind::Container, std::move(name), std::move(page)) {}
  std::string Caption;

 private:
  friend class Form;  // saves and restores the state
  Container(const Container&) = default;
  Container& operator=(const Container&) = default;
};

// A radio button; buttons with the same Group are siblings. Checking one fires its OnClick and unchecks
// its siblings silently; unchecking fires nothing. The owning form links the siblings.
class RadioButton : public Control {
 public:
  RadioButton(std::string name, std::string page)
      : Control(ControlKind::RadioButton, std::move(name), std::move(page)) {}
  std::string Caption;
  std::string Group;
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  std::function<void(RadioButton&)> OnClick;

 private:
  friend class Form;  // links the siblings, saves and restores the state
  RadioButton(const RadioButton&) = default;
  RadioButton& operator=(const RadioButton&) = default;
  bool checked_ = false;
  std::vector<RadioButton*> siblings_;
};

}  // namespace zv::forms
