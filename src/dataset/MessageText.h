// How a message shows text that comes from outside the program: a value of a data set or distribution
// file, a cell or name of a workbook, an argument of the command line, a file name. Such text may be of any
// length and hold any byte; a message shows a short piece of it, and nothing of it that a terminal or the
// window would take for something else than text, so the message keeps its one line and its reason.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

// Characters of a quoted value before "..." (the start of a line that is no number tells enough).
inline constexpr std::size_t kQuotedTextCharacters = 40;
// Characters of a quoted name or path: far more than a path of the program's folders has, and a message
// box of them still appears at once.
inline constexpr std::size_t kQuotedNameCharacters = 500;

// Text from outside as a message quotes it: its first `limit` characters, and "..." after them when it is
// longer. A character that is no visible text is written as an escape: a control character (NUL, ESC,
// the line ends, tab and DEL included) and a character of U+0080..U+00FF that is none (the C1 controls,
// the soft hyphen) as "\x" and two hexadecimal digits ("\x00", "\x1B", "\xAD"), any other of the first
// 65,536 as "\u" and four ("\u202E"), one beyond them as "\U" and eight ("\U000E0041"). The characters
// escaped are the controls, the format characters (direction marks and overrides, zero-width characters,
// tag characters, U+FEFF), the line and paragraph separators and the default-ignorable code points
// (variation selectors, Hangul fillers), as the Unicode Character Database lists them. The text is read
// as every text of the model is shown (ToUtf8FromUnknown: each piece between tabs, line ends and path
// separators in UTF-8 when it is valid UTF-8, else in Windows-1252, the code page of the data sets). The
// result is valid UTF-8 and holds no control character.
std::string QuotedText(std::string_view text, std::size_t limit = kQuotedTextCharacters);

// A name or a path as a message quotes it: escaped as QuotedText does; a longer one than
// kQuotedNameCharacters keeps its start and its end (the folder and the file's own name), half of them
// each, with "..." between.
std::string QuotedName(std::string_view name);

}  // namespace zv
