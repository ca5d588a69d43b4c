// Texts between the model and Qt: texts of the model (captions, edit texts, items) are Windows-1252
// bytes; file names and error texts may be UTF-8 or Windows-1252.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "dataset/CodePage.h"

namespace zv::gui {

// A text of the model, as the window shows it.
inline QString FromModelText(std::string_view bytes) {
  return QString::fromStdString(Windows1252ToUtf8(bytes));
}

// What the user typed, as the model holds it; `lossy` tells whether a character had no place in the code
// page (it becomes "?").
inline std::string ToModelText(const QString& text, bool* lossy = nullptr) {
  return Utf8ToWindows1252(text.toStdString(), lossy);
}

// A file name or a message of unknown code page (valid UTF-8 as it is, else Windows-1252).
inline QString FromAnyText(std::string_view bytes) {
  return QString::fromStdString(ToUtf8FromUnknown(bytes));
}

// A caption shown literally on a button, menu item or radio item: "&" marks no mnemonic there.
inline QString Literal(QString text) {
  return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace zv::gui
