// Status, warning and restriction texts of the main window.
#include "engine/core/MainWindowTexts.h"

#include <string>

namespace zv {

void StatusTxt(forms::Form& form, std::string_view text) {
  form.Get<forms::StatusBar>("StatusBar1").Panels.at(3) = std::string(text);
}

void WarningTxt(forms::Form& form, std::string_view text) {
  form.Get<forms::StatusBar>("StatusBar1").Panels.at(2).clear();
  form.label("laWarning").Caption = std::string(text);
}

void AppendWarningTxt(forms::Form& form, const std::vector<std::string>& texts) {
  if (texts.empty()) return;
  std::string line = form.label("laWarning").Caption;
  for (const std::string& text : texts) line += (line.empty() ? "" : " ") + text;
  WarningTxt(form, line);
}

void RestrictionTxt(forms::Form& form, std::string_view text) {
  form.Get<forms::StatusBar>("StatusBar1").Panels.at(1) = std::string(text);
}

}  // namespace zv
