// Windows-1252 <-> UTF-8: every byte comes back, characters outside the code page become "?".
#include <gtest/gtest.h>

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

TEST(CodePage, UnknownTextsDecodeAsUtf8WhenValidElseAsTheCodePage) {
  EXPECT_EQ(ToUtf8FromUnknown("K\xC3\xB8ge"), "K\xC3\xB8ge");
  EXPECT_EQ(ToUtf8FromUnknown("K\xF8ge"), "K\xC3\xB8ge");
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
}

}  // namespace
}  // namespace zv
