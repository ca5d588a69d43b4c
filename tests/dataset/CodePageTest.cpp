// Windows-1252 <-> UTF-8: every byte comes back, characters outside the code page become "?"; the one rule
// of showing a text of the model, and what the program holds for a text of characters.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dataset/CodePage.h"

namespace zv {
namespace {

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Windows1252ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  bool lossy = true;
  EXPECT_EQ(Utf8ToWindows1252(utf8, &lossy), all);
  EXPECT_FALSE(lossy);
}

TEST(CodePage, KnownCharacters) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {"K\xF8" "benhavn", "K\xC3\xB8" "benhavn"},  // o with stroke, Latin-1 range
      {"\x80", "\xE2\x82\xAC"},                     // euro sign
      {"\x96", "\xE2\x80\x93"},                     // en dash
      {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252ToUtf8(c.bytes), c.utf8);
    EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes);
  }
}

TEST(CodePage, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks) {
  bool lossy = false;
  EXPECT_EQ(Utf8ToWindows1252("a\xE2\x88\x91z", &lossy), "a?z");  // n-ary sum
  EXPECT_TRUE(lossy);
  EXPECT_EQ(Utf8ToWindows1252("a\xC3z", &lossy), "a?z");  // cut sequence
  EXPECT_TRUE(lossy);
  EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF", &lossy), "??");  // overlong form
}

// The one rule of showing: each piece between tabs, line ends and path separators is UTF-8 where it is
// valid UTF-8, else Windows-1252, so texts of both kinds joined into one (a report line's cells, a folder
// and a name) each show as written.
TEST(CodePage, UnknownTextsDecodePieceByPieceAsUtf8WhenValidElseAsTheCodePage) {
  const std::pair<std::string, std::string> cases[] = {
      {"K\xC3\xB8ge", "K\xC3\xB8ge"},
      {"K\xF8ge", "K\xC3\xB8ge"},
      {"/home/j\xC3\xB6rg/Distributions/Hour_wind_\xF8.txt", "/home/j\xC3\xB6rg/Distributions/Hour_wind_\xC3\xB8.txt"},
      {"sub\\K\xF8ge\\K\xC3\xB8ge", "sub\\K\xC3\xB8ge\\K\xC3\xB8ge"},
      {"Wind \xC3\xA9\t\x80 5\r\n\xA7\xA7 WARNING", "Wind \xC3\xA9\t\xE2\x82\xAC 5\r\n\xC2\xA7\xC2\xA7 WARNING"},
      // Within a piece one stray byte makes it all the code page's.
      {"\xC3\xA9 \xF8", "\xC3\x83\xC2\xA9 \xC3\xB8"},
  };
  for (const auto& [bytes, shown] : cases) EXPECT_EQ(ToUtf8FromUnknown(bytes), shown) << shown;
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
}

// What the program makes of a text of characters: Windows-1252 where the code page holds a piece whole,
// UTF-8 where it does not, or where its code-page bytes would read as UTF-8; shown again, it is the text.
TEST(CodePage, ATextOfCharactersIsHeldInTheCodePageWhereItCanBeAndShowsAsItWas) {
  const std::pair<std::string, std::string> cases[] = {
      {"Wind", "Wind"},
      {"Wind \xC3\xA9\xC3\xB8 \xE2\x82\xAC \xE2\x80\x93", "Wind \xE9\xF8 \x80 \x96"},
      {"PV \xE9\xA2\xA8 \xF0\x9F\x8C\xAC \xC3\xA9", "PV \xE9\xA2\xA8 \xF0\x9F\x8C\xAC \xC3\xA9"},  // CJK, emoji
      {"\xC3\xA9/\xE9\xA2\xA8\t\xC3\xB8", "\xE9/\xE9\xA2\xA8\t\xF8"},  // piece by piece
      {"\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},  // "Ã©": its code-page bytes would read as "é"
      {"K\xF8ge", "K\xF8ge"},                  // no UTF-8: the code page's already
  };
  for (const auto& [text, held] : cases) {
    EXPECT_EQ(ModelTextOf(text), held) << text;
    if (IsValidUtf8(text)) {
      EXPECT_EQ(ToUtf8FromUnknown(ModelTextOf(text)), text) << text;
    }
  }
  // Every character of the code page and its neighbours beyond it, in pairs, comes back as it was.
  std::vector<char32_t> characters = {0x03A9, 0x98A8, 0x1F32C, 0x2212};
  for (int byte = 1; byte < 256; ++byte) characters.push_back(Windows1252CodePoint(static_cast<unsigned char>(byte)));
  for (const char32_t first : characters)
    for (const char32_t second : characters) {
      std::string text;
      AppendUtf8(text, first);
      AppendUtf8(text, second);
      ASSERT_EQ(ToUtf8FromUnknown(ModelTextOf(text)), text) << static_cast<unsigned>(first) << " "
                                                            << static_cast<unsigned>(second);
    }
}

}  // namespace
}  // namespace zv
