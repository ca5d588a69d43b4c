// The explanatory hints of the input pages: the captions marked with "*" and their hint texts, as the
// form gives them. "&Show Hints*" switches them on and off.
#pragma once

#include <span>
#include <string_view>

#include "forms/Form.h"

namespace zv {

struct HintRow {
  std::string_view Control;  // the label (or button) that carries the hint
  std::string_view Caption;  // its caption in the form
  std::string_view Page;     // the sheet it sits on
  std::string_view Text;     // the hint text, word for word
};

inline constexpr std::size_t kHintCount = 25;
std::span<const HintRow> HintRows();

// Adds the hint labels the form does not hold yet (every hint control but the CHP thermal capacity's
// switch), and gives every hint control its text, hints off.
void AddHintLabels(forms::Form& form);

}  // namespace zv
