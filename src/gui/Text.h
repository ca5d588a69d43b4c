// Texts between the model and Qt. Every text of the model (captions, edit texts, items, file names,
// messages) is shown by the one rule of ToUtf8FromUnknown (UTF-8 where a piece is valid UTF-8, else
// Windows-1252); a text the user types becomes the model's as ModelTextOf holds it (Windows-1252 where
// the code page holds its characters, else UTF-8), so nothing typed is lost.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "dataset/CodePage.h"

namespace zv::gui {

// A text of the model, as the window shows it.
inline QString FromModelText(std::string_view bytes) {
  return QString::fromStdString(ToUtf8FromUnknown(bytes));
}

// What the user typed, as the model holds it: the bytes of one of the texts `held` (the model's texts
// the widget was showing) where the typed text shows as that text, so a text the user did not change
// keeps its bytes (a UTF-8 text of a data set stays UTF-8); else ModelTextOf. `lossy` tells whether the
// model cannot show the text again as typed (a lone surrogate, which no text of a file can hold).
inline std::string ToModelText(const QString& text, std::span<const std::string> held = {},
                               bool* lossy = nullptr) {
  for (const std::string& bytes : held)
    if (FromModelText(bytes) == text) {
      if (lossy != nullptr) *lossy = false;
      return bytes;
    }
  std::string bytes = ModelTextOf(text.toStdString());
  if (lossy != nullptr) *lossy = FromModelText(bytes) != text;
  return bytes;
}

// A file name or a message: shown by the same rule as every text of the model.
inline QString FromAnyText(std::string_view bytes) {
  return FromModelText(bytes);
}

// A caption shown literally on a button, menu item or radio item: "&" marks no mnemonic there.
inline QString Literal(QString text) {
  return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace zv::gui
