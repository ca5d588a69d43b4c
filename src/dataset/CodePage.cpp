// Windows-1252 <-> UTF-8.
#include "dataset/CodePage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zv {

namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

}  // namespace

// Bytes 0x80..0x9F are looked up by offset in kHighControls (0x85 reads entry 5); every other byte
// is its own code point, as 0xE9 gives U+00E9.
char32_t Windows1252CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

// A code point below 0x80 or in 0xA0..0xFF is its own byte; any other is a byte only when
// kHighControls holds it, and index i gives byte 0x80 + i.
std::optional<char> Windows1252ByteOf(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

// Requires pos < s.size(), which every caller here keeps. The lead byte sets the length and its
// payload bits, and each continuation byte adds six more: for C3 A9, c goes from 0x03 to (0x03 <<
// 6) | 0x29 = 0xE9, with length 2.
std::size_t DecodeUtf8(std::string_view s, std::size_t pos, char32_t& c) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(pos);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    c = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (pos + length > s.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so the result is
  // 0.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

// The range of c picks the shortest form, and the lead byte takes the high bits: 0xE9 gives C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char byte : bytes) AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(byte)));
  return out;
}

std::string Utf8ToWindows1252(std::string_view text, bool* lossy) {
  std::string out;
  out.reserve(text.size());
  bool lost = false;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(text, pos, c);
    // An undecodable byte costs one '?' and advances one byte, so decoding resumes at the next
    // byte: a trailing E2 82 gives two '?'.
    if (length == 0) {
      out += '?';
      lost = true;
      ++pos;
      continue;
    }
    pos += length;
    const std::optional<char> byte = Windows1252ByteOf(c);
    out += byte.value_or('?');
    lost = lost || !byte;
  }
  if (lossy != nullptr) *lossy = lost;
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    char32_t c = 0;
    const std::size_t length = DecodeUtf8(bytes, pos, c);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

namespace {

// The bytes that end a piece of a text (each is a piece of its own): no byte of a UTF-8 character beyond
// ASCII is one of them, so a piece never cuts a character.
constexpr std::string_view kPieceSeparators = "\t\n\r/\\";

// The end of the piece that begins at `pos`.
std::size_t PieceEnd(std::string_view text, std::size_t pos) {
  // A separator is a piece of one byte, so "a/b" splits into "a", "/" and "b"; pos must lie inside
  // text.
  if (kPieceSeparators.find(text[pos]) != std::string_view::npos) return pos + 1;
  const std::size_t end = text.find_first_of(kPieceSeparators, pos);
  return end == std::string_view::npos ? text.size() : end;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Calls `piece` with each piece of `text`.
template <class Piece>
void ForEachPiece(std::string_view text, Piece piece) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = PieceEnd(text, pos);
    piece(text.substr(pos, end - pos));
    pos = end;
  }
}

}  // namespace

// pieceEnd_ starts at 0, so the first call classifies the first piece; each later piece is
// classified once, when pos_ reaches its end. In a UTF-8 piece DecodeUtf8 never returns 0 and,
// because separators are ASCII, stops inside the piece; in any other piece each byte is one
// character.
bool ShownCharacters::Next(char32_t& c, std::string_view& bytes) {
  if (pos_ >= text_.size()) return false;
  if (pos_ >= pieceEnd_) {
    pieceEnd_ = PieceEnd(text_, pos_);
    utf8_ = IsValidUtf8(text_.substr(pos_, pieceEnd_ - pos_));
  }
  std::size_t length = 1;
  if (utf8_)
    length = DecodeUtf8(text_, pos_, c);
  else
    c = Windows1252CodePoint(static_cast<unsigned char>(text_[pos_]));
  bytes = text_.substr(pos_, length);
  pos_ += length;
  return true;
}

std::string ToUtf8FromUnknown(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);  // every piece is
  // Mixed input, such as a UTF-8 folder and a Windows-1252 file name, goes piece by piece; the
  // reservation only hints at bytes that grow to two or three.
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  ForEachPiece(bytes, [&out](std::string_view piece) {
    if (IsValidUtf8(piece)) {
      out.append(piece);
      return;
    }
    for (const char byte : piece) AppendUtf8(out, Windows1252CodePoint(static_cast<unsigned char>(byte)));
  });
  return out;
}

std::string ModelTextOf(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  ForEachPiece(text, [&out](std::string_view piece) {
    // ASCII reads the same in both encodings, and an invalid piece is taken as code-page bytes
    // already.
    if (IsAscii(piece) || !IsValidUtf8(piece)) {
      out.append(piece);
      return;
    }
    // C3 A9 becomes the byte E9, which is no valid UTF-8, so E9 is kept; C3 83 C2 A9 becomes C3
    // A9, which is valid UTF-8, so that piece stays as it was.
    std::string codePage;
    codePage.reserve(piece.size());
    for (std::size_t pos = 0; pos < piece.size();) {
      char32_t c = 0;
      pos += DecodeUtf8(piece, pos, c);
      const std::optional<char> byte = Windows1252ByteOf(c);
      if (!byte) {
        out.append(piece);  // a character the code page lacks
        return;
      }
      codePage += *byte;
    }
    // Bytes that read as UTF-8 would show other characters.
    out.append(IsValidUtf8(codePage) ? std::string(piece) : codePage);
  });
  return out;
}

}  // namespace zv
