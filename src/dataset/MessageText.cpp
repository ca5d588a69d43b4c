// Text from outside the program as messages quote it: a short piece, escaped.
#include "dataset/MessageText.h"

#include <algorithm>
#include <iterator>

#include "dataset/CodePage.h"

namespace zv {

namespace {

constexpr std::string_view kCut = "...";

struct CodePointRange {
  char32_t First, Last;
};

// The characters that are no visible text: controls, format characters (direction marks and overrides,
// zero-width characters, the soft hyphen, tag characters), line and paragraph separators and the
// default-ignorable code points (variation selectors, Hangul fillers). Made from the Unicode Character
// Database by tools/make_escaped_characters.py.
constexpr CodePointRange kEscapedCharacters[] = {
#include "dataset/EscapedCharacters.inc"
};

bool IsEscaped(char32_t c) {
  const auto* after =
      std::upper_bound(std::begin(kEscapedCharacters), std::end(kEscapedCharacters), c,
                       [](char32_t code, const CodePointRange& range) { return code < range.First; });
  return after != std::begin(kEscapedCharacters) && c <= (after - 1)->Last;
}

// "\x1B" for a code point up to U+00FF, "\u202E" up to U+FFFF, "\U000E0041" beyond.
void AppendEscape(std::string& out, char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const int digits = c <= 0xFF ? 2 : c <= 0xFFFF ? 4 : 8;
  out += digits == 2 ? "\\x" : digits == 4 ? "\\u" : "\\U";
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += kDigits[(c >> shift) & 0xF];
}

// The text, read as every text of the model is shown (ToUtf8FromUnknown), one character at a time.
class Characters {
 public:
  explicit Characters(std::string_view text) : text_(text) {}

  std::size_t Count() const {
    ShownCharacters walk(text_);
    std::size_t count = 0;
    char32_t c = 0;
    std::string_view bytes;
    while (walk.Next(c, bytes)) ++count;
    return count;
  }

  // Appends `count` characters from the character `first` on, escaped where they are no printable text.
  void AppendShown(std::string& out, std::size_t first, std::size_t count) const {
    ShownCharacters walk(text_);
    char32_t c = 0;
    std::string_view bytes;
    for (std::size_t n = 0; n < first && walk.Next(c, bytes); ++n) {
    }
    for (std::size_t n = 0; n < count && walk.Next(c, bytes); ++n) {
      if (IsEscaped(c))
        AppendEscape(out, c);
      else
        AppendUtf8(out, c);
    }
  }

 private:
  std::string_view text_;
};

}  // namespace

std::string QuotedText(std::string_view text, std::size_t limit) {
  const Characters characters(text);
  const std::size_t count = characters.Count();
  std::string out;
  characters.AppendShown(out, 0, count <= limit ? count : limit);
  if (count > limit) out += kCut;
  return out;
}

std::string QuotedName(std::string_view name) {
  const Characters characters(name);
  const std::size_t count = characters.Count();
  std::string out;
  if (count <= kQuotedNameCharacters) {
    characters.AppendShown(out, 0, count);
    return out;
  }
  const std::size_t half = kQuotedNameCharacters / 2;
  characters.AppendShown(out, 0, half);
  out += kCut;
  characters.AppendShown(out, count - half, half);
  return out;
}

}  // namespace zv
