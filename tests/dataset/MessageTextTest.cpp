// Text from outside the program as messages quote it: a short piece, escaped, always valid UTF-8.
#include <gtest/gtest.h>

#include <string>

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
