// The 8-bit code page of data-set texts (Windows-1252) and its conversion to and from UTF-8, which the
// window, the printed report and the spreadsheet import speak.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

// Every byte of a data-set text as UTF-8. The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so every byte comes back unchanged.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 text as Windows-1252 bytes. A character the code page cannot hold, and a byte that is not part of
// valid UTF-8, become "?"; `lossy`, when given, tells whether that happened.
std::string Utf8ToWindows1252(std::string_view text, bool* lossy = nullptr);

// Appends a Unicode character as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// The character a Windows-1252 byte stands for (the five undefined bytes: the control of the same number).
char32_t Windows1252CodePoint(unsigned char byte);

// The Windows-1252 byte of a character, the inverse of Windows1252CodePoint; nothing for a character the
// code page does not hold.
std::optional<char> Windows1252ByteOf(char32_t c);

// Decodes the UTF-8 character at `pos` into `c`; returns its length in bytes, or 0 when the bytes there are
// no valid UTF-8 (overlong forms, surrogates and code points beyond U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& c);

// True when `bytes` is valid UTF-8 (plain ASCII is).
bool IsValidUtf8(std::string_view bytes);

// The one rule by which a text of the model is shown (a data-set text, a file name, a message; in the
// window, the printed report, the messages and the terminal): each piece of the text between tabs, line
// ends and the path separators "/" and "\" is read as UTF-8 when it is valid UTF-8, else as Windows-1252.
// The pieces are the places where the program joins texts of different files (the cells and lines of the
// report, the folder and the name of a path), so a data-set text of either encoding shows as written
// wherever it stands. A piece in Windows-1252 that happens to be valid UTF-8 would be misread; in real text
// that needs a capital or accented letter directly followed by one or more signs of 0x80..0xBF (as in
// "Ã©"), and a text the program makes (ModelTextOf) is never such a piece.
std::string ToUtf8FromUnknown(std::string_view bytes);

// A text of characters (UTF-8: typed in the window, picked in a file dialog, read from a workbook or a
// data set in UTF-16) as the data set holds it, piece by piece as ToUtf8FromUnknown reads it: in
// Windows-1252, which the data sets of every version read, when the code page holds every character of the
// piece, else in UTF-8 (a Chinese letter, an emoji), so that no character is lost; a piece whose
// Windows-1252 bytes would read as UTF-8 stays in UTF-8 too. So ToUtf8FromUnknown(ModelTextOf(text)) is
// `text` for every valid UTF-8 text. A piece that is no UTF-8 is taken as it stands (it is the code page's).
std::string ModelTextOf(std::string_view text);

// Walks a text by the rule of ToUtf8FromUnknown, one character at a time, without a copy of it.
class ShownCharacters {
 public:
  explicit ShownCharacters(std::string_view text) : text_(text) {}
  // The next character and its bytes in the text; false at the end.
  bool Next(char32_t& c, std::string_view& bytes);

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t pieceEnd_ = 0;  // where the piece being walked ends
  bool utf8_ = true;          // whether it is read as UTF-8
};

}  // namespace zv
