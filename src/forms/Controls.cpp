// Event rules of the control model.
#include "forms/Controls.h"

namespace zv::forms {

void Edit::SetText(std::string text) {
  // An identical text keeps HoldsNoValue and fires nothing; a new text clears the flag before
  // OnChange runs.
  if (text == text_) return;
  text_ = std::move(text);
  HoldsNoValue = false;
  if (OnChange) OnChange(*this);
}

void Edit::Exit() {
  // The guard's destructor ends the entry even when OnExit throws, so TextBeforeEntry is empty
  // after every Exit.
  struct EndsEntry {
    Edit& Left;
    ~EndsEntry() { Left.EndEntry(); }
  } ends{*this};
  if (OnExit) OnExit(*this);
}

bool Edit::Offer(std::string_view text) {
  if (OnOffer && !OnOffer(*this, text)) return false;
  // Only the first accepted text of an entry records the text before it; a refused text records
  // nothing.
  if (!textBeforeEntry_) textBeforeEntry_ = text_;
  return true;
}

void Button::Click() {
  if (OnClick) OnClick(*this);
}

void Button::Exit() {
  if (OnExit) OnExit(*this);
}

void Label::Click() {
  if (OnClick) OnClick(*this);
}

void RadioGroup::SetItemIndex(int index) {
  if (index == itemIndex_) return;
  itemIndex_ = index;
  if (OnClick) OnClick(*this);
}

void ComboBox::UserSelect(int index) {
  ItemIndex = index;
  // An index outside Items, such as -1, empties Text while ItemIndex keeps that index.
  Text = (index >= 0 && index < static_cast<int>(Items.size())) ? Items[static_cast<size_t>(index)] : std::string();
  if (OnClick) OnClick(*this);
  if (OnChange) OnChange(*this);
}

void ComboBox::UserType(std::string text) {
  if (text == Text) return;
  Text = std::move(text);
  if (OnChange) OnChange(*this);
}

std::string RichEdit::Text() const {
  std::string joined;
  for (size_t i = 0; i < Lines.size(); ++i) {
    // Breaks go between lines only, so Lines {"a", ""} join to "a\r\n".
    if (i > 0) joined += "\r\n";
    joined += Lines[i];
  }
  return joined;
}

void RichEdit::SetText(std::string_view text) {
  std::vector<std::string> lines = SplitText(text);
  // Compares split lines, so "a\nb" replacing "a\r\nb" fires nothing.
  if (lines == Lines) return;
  Lines = std::move(lines);
  if (OnChange) OnChange(*this);
}

std::vector<std::string> RichEdit::SplitText(std::string_view text) {
  std::vector<std::string> lines;
  if (!text.empty()) {
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '\r' || c == '\n') {
        lines.push_back(std::move(current));
        current.clear();
        // CR followed by LF counts as one break: "a\r\n\nb" gives "a", "", "b".
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      } else {
        current += c;
      }
    }
    // The last segment is always kept, so "a\n" gives {"a", ""}; an empty text gives no lines.
    lines.push_back(std::move(current));
  }
  return lines;
}

void PageControl::SetActivePageIndex(int index) {
  if (index == active_) return;
  active_ = index;
  if (OnChange) OnChange(*this);
}

void TreeView::UserSelect(int node) {
  Selected = node;
  if (OnSelect) OnSelect(*this);
}

void Timer::Fire() {
  // An inactive timer ignores Fire.
  if (Active && OnTimer) OnTimer(*this);
}

void RadioButton::SetChecked(bool checked) {
  if (!checked) {
    checked_ = false;
    return;
  }
  // Siblings are cleared through checked_ directly, so their OnClick never fires; checking an
  // already checked button fires OnClick again.
  for (RadioButton* sibling : siblings_) sibling->checked_ = false;
  checked_ = true;
  if (OnClick) OnClick(*this);
}

}  // namespace zv::forms
