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
  // The current caption goes first, so it is trimmed like the new texts, and an empty caption is
  // dropped instead of leaving a leading "; ".
  std::vector<std::string> line{form.label("laWarning").Caption};
  line.insert(line.end(), texts.begin(), texts.end());
  WarningTxt(form, JoinedWarnings(line));
}

std::string JoinedWarnings(std::span<const std::string> texts) {
  std::string joined;
  for (const std::string& text : texts) {
    std::string_view words = text;
    while (!words.empty() && (words.back() == ' ' || words.back() == ';')) words.remove_suffix(1);
    if (words.empty()) continue;
    if (!joined.empty()) joined += "; ";
    joined += words;
  }
  return joined;
}

void RestrictionTxt(forms::Form& form, std::string_view text) {
  form.Get<forms::StatusBar>("StatusBar1").Panels.at(1) = std::string(text);
}

}  // namespace zv
