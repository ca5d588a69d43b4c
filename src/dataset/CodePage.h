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

// A text of unknown origin (a file name, a data-set text) as UTF-8: valid UTF-8 stays as it is, anything
// else is taken as Windows-1252.
std::string ToUtf8FromUnknown(std::string_view bytes);

}  // namespace zv
