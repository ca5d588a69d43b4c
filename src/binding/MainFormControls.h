// The main window's controls as data: kind, name, page and design-time state, one row per control.
#pragma once

#include <string_view>

namespace zv {

enum class MainControlKind { Edit, Label, Button, RadioGroup, RadioButton, ComboBox, RichEdit, StatusBar, Timer, Container, PageControl };

struct MainControlRow {
  MainControlKind Kind;
  std::string_view Name;
  std::string_view Page;     // tab sheet the control sits on
  std::string_view Caption;  // design-time caption or text; radio groups and combo boxes: items, page
                             // controls: page names, separated by "|"
  bool Visible;
  int ItemIndex;  // radio groups, combo boxes: the item chosen at design time (-1 for none)
  std::string_view GroupCaption = {};  // radio groups: the caption on the group's frame
};

}  // namespace zv
