// Text from outside the program as messages quote it: a short piece, escaped, always valid UTF-8.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "dataset/CodePage.h"
#include "dataset/Errors.h"
#include "dataset/MessageText.h"
#include "dataset/NumberText.h"

namespace zv {
namespace {

using namespace std::string_literals;

struct QuoteCase {
  std::string Text;
  std::string Quoted;
};

TEST(MessageText, QuotedTextShowsAShortPieceWithEveryControlEscaped) {
  const QuoteCase cases[] = {
      {"12.5x", "12.5x"},
      {"", ""},
      {std::string(40, 'x'), std::string(40, 'x')},
      {std::string(41, 'x'), std::string(40, 'x') + "..."},
      {"12\0"
       "abc"s,
       "12\\x00abc"},
      {"\x1B]0;title\x07\x1B[31mred", "\\x1B]0;title\\x07\\x1B[31mred"},
      {"a\tb\r\nc\x7F", "a\\x09b\\x0D\\x0Ac\\x7F"},
      // UTF-8 stays as it is but for the C1 controls and what turns or breaks the line around it.
      {"Vind\xC3\xA9 \xE2\x82\xAC", "Vind\xC3\xA9 \xE2\x82\xAC"},
      {"\xC2\x9B"
       "31m",
       "\\x9B31m"},
      {"abc\xE2\x80\xAE"
       "fed",
       "abc\\u202Efed"},
      {"a\xE2\x80\xA8"
       "b\xEF\xBB\xBF",
       "a\\u2028b\\uFEFF"},
      // Bytes that are no UTF-8 are the data sets' code page; its five undefined bytes are controls.
      {"Vind\xE9 \x80", "Vind\xC3\xA9 \xE2\x82\xAC"},
      {"\x81x\x9D", "\\x81x\\x9D"},
      // Each piece between path separators (and tabs, line ends) by itself: a folder in UTF-8 and a file
      // name of a data set in the code page.
      {"/home/j\xC3\xB6rg/Hour_\xF8.txt", "/home/j\xC3\xB6rg/Hour_\xC3\xB8.txt"},
      // The piece is cut after whole characters, not bytes.
      {std::string(39, 'x') + "\xC3\xA9\xC3\xA9", std::string(39, 'x') + "\xC3\xA9..."},
      {std::string(39, 'x') + "\x1B\x1B", std::string(39, 'x') + "\\x1B..."},
  };
  for (const QuoteCase& c : cases) {
    const std::string quoted = QuotedText(c.Text);
    EXPECT_EQ(quoted, c.Quoted) << c.Quoted;
    EXPECT_TRUE(IsValidUtf8(quoted)) << c.Quoted;
  }
}

// Every invisible character is escaped, whatever block it stands in; its visible neighbours, letters of
// any script and the marks that combine with them stay as they are.
TEST(MessageText, EveryInvisibleCharacterIsEscapedAndItsNeighboursStay) {
  struct CodePointCase {
    char32_t Code;
    const char* Escape;  // nullptr: the character stays
  };
  // clang-format off
  const CodePointCase cases[] = {
      // The soft hyphen among Latin-1's signs; Danish and German letters.
      {0x00AC, nullptr}, {0x00AD, "\\xAD"}, {0x00AE, nullptr}, {0x00C6, nullptr}, {0x00D8, nullptr},
      {0x00C5, nullptr}, {0x00E6, nullptr}, {0x00F8, nullptr}, {0x00E5, nullptr}, {0x00DF, nullptr},
      {0x00E4, nullptr}, {0x00F6, nullptr}, {0x00FC, nullptr}, {0x1E9E, nullptr},
      // A combining mark stays; the combining grapheme joiner is invisible.
      {0x0301, nullptr}, {0x034E, nullptr}, {0x034F, "\\u034F"}, {0x0350, nullptr},
      // Arabic: the letter mark and the number signs are format characters, the letters around them not.
      {0x061B, nullptr}, {0x061C, "\\u061C"}, {0x0627, nullptr}, {0x0600, "\\u0600"},
      // Hangul fillers, Khmer's inherent vowels, the Mongolian variation selectors and vowel separator.
      {0x1100, nullptr}, {0x115F, "\\u115F"}, {0x1160, "\\u1160"}, {0x1161, nullptr}, {0x17B3, nullptr},
      {0x17B4, "\\u17B4"}, {0x17B5, "\\u17B5"}, {0x17B6, nullptr}, {0x180A, nullptr}, {0x180B, "\\u180B"},
      {0x180E, "\\u180E"}, {0x1810, nullptr}, {0x1820, nullptr},
      // Zero-width characters, direction marks and overrides, word joiner, invisible operators.
      {0x200A, nullptr}, {0x200B, "\\u200B"}, {0x200D, "\\u200D"}, {0x2010, nullptr}, {0x202E, "\\u202E"},
      {0x202F, nullptr}, {0x2060, "\\u2060"}, {0x2064, "\\u2064"}, {0x2069, "\\u2069"}, {0x2070, nullptr},
      // CJK and the Hangul filler among the compatibility letters.
      {0x4E2D, nullptr}, {0x6587, nullptr}, {0x3163, nullptr}, {0x3164, "\\u3164"}, {0x3165, nullptr},
      {0xD55C, nullptr},
      // Variation selectors, the byte order mark, the halfwidth Hangul filler, the interlinear annotations.
      {0xFDFF, nullptr}, {0xFE00, "\\uFE00"}, {0xFE0F, "\\uFE0F"}, {0xFE10, nullptr}, {0xFEFF, "\\uFEFF"},
      {0xFF21, nullptr}, {0xFFA0, "\\uFFA0"}, {0xFFA1, nullptr}, {0xFFF9, "\\uFFF9"}, {0xFFFC, nullptr},
      // Beyond the first 65,536: musical format characters, an emoji, CJK, tags and variation selectors.
      {0x1D172, nullptr}, {0x1D173, "\\U0001D173"}, {0x1D17A, "\\U0001D17A"}, {0x1F600, nullptr},
      {0x20000, nullptr}, {0xE0001, "\\U000E0001"}, {0xE0041, "\\U000E0041"}, {0xE007F, "\\U000E007F"},
      {0xE0100, "\\U000E0100"}, {0xE01EF, "\\U000E01EF"}, {0xF0000, nullptr},
  };
  // clang-format on
  for (const CodePointCase& c : cases) {
    std::string character;
    AppendUtf8(character, c.Code);
    std::string text = "a", shown = "a";
    text += character;
    shown += c.Escape != nullptr ? std::string_view(c.Escape) : std::string_view(character);
    text += 'b';
    shown += 'b';
    EXPECT_EQ(QuotedText(text), shown) << std::hex << static_cast<std::uint32_t>(c.Code);
  }
  // A flag made of tag characters shows its letters' codes; the piece counts an escape as one character.
  EXPECT_EQ(QuotedText("\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xBF", 3),
            "\xF0\x9F\x8F\xB4\\U000E0067\\U000E0062...");
  // A soft hyphen of an older data set (Windows-1252) is escaped as in UTF-8.
  EXPECT_EQ(QuotedText("Vind\xADkraft"), "Vind\\xADkraft");
}

TEST(MessageText, AQuotedNameKeepsItsStartAndItsEnd) {
  EXPECT_EQ(QuotedName("/data/Zorvanelle Data/Data/plan.txt"), "/data/Zorvanelle Data/Data/plan.txt");
  EXPECT_EQ(QuotedName("/tmp/\x1B[2Jplan.txt"), "/tmp/\\x1B[2Jplan.txt");
  const std::string path = "/" + std::string(600, 'a') + "/" + std::string(600, 'b') + "/plan.txt";
  const std::string quoted = QuotedName(path);
  EXPECT_EQ(quoted, "/" + std::string(249, 'a') + "..." + std::string(241, 'b') + "/plan.txt");
  EXPECT_EQ(QuotedName(std::string(kQuotedNameCharacters, 'n')), std::string(kQuotedNameCharacters, 'n'));
}

// A value of any length and bytes in a file: the message keeps its reason and stays short.
TEST(MessageText, ANumberTextThatIsNoNumberIsQuotedInItsMessage) {
  const NumberFormat format;
  try {
    ParseDecimal(std::string(10u << 20, '7') + "x", format);
    FAIL();
  } catch (const ConversionError& error) {
    EXPECT_EQ(std::string(error.what()),
              "'" + std::string(40, '7') + "...' is not a valid floating point value");
  }
  try {
    ParseDecimal(
        "1\0"
        "5"s,
        format);
    FAIL();
  } catch (const ConversionError& error) {
    EXPECT_STREQ(error.what(), "'1\\x005' is not a valid floating point value");
  }
  EXPECT_EQ(std::string(FileNotFoundError("/tmp/\x1B[31m.txt").what()), "File not found: /tmp/\\x1B[31m.txt");
  EXPECT_EQ(FileNotFoundError("/tmp/\x1B[31m.txt").Path, "/tmp/\x1B[31m.txt");
}

}  // namespace
}  // namespace zv
