// The texts the transfers write and read: numbers, lifetimes, notes, codes and captions, case by case.
#include <gtest/gtest.h>

#include <limits>

#include "binding/FormTexts.h"
#include "dataset/Errors.h"
#include "dataset/FormEncodings.h"
#include "dataset/UnitFamily.h"

namespace zv {
namespace {

// One expected text: the value, the decimal separator of the NumberFormat it is written with, and
// the exact digits the form shows.
struct NumberTextCase {
  double Value;
  char Separator;
  const char* Text;
};

TEST(FormNumberText, PlainDigitsThatReadBackAsTheSameNumber) {
  const NumberTextCase cases[] = {
      {0, '.', "0"},
      {-0.0, '.', "0"},
      {2.5, ',', "2,5"},
      {-3, '.', "-3"},
      {0.1, '.', "0.1"},
      {123456789012345, '.', "123456789012345"},
      {0.00001, '.', "0.00001"},
      {0.000001, '.', "0.000001"},             // the general text would be 1E-6
      {-0.0000015, ',', "-0,0000015"},         // -1,5E-6
      {2.5e20, '.', "250000000000000000000"},  // 2.5E20
      {1234567890123456, '.', "1234567890123460"},
      {1e-20, '.', "0.00000000000000000001"},
  };
  // Each text must match exactly and read back as the same number as the general FloatToStr text,
  // so the plain digits lose nothing even where the general text would use an exponent:
  // 1234567890123456 keeps 15 significant digits and shows as 1234567890123460.
  for (const auto& c : cases) {
    const NumberFormat format{c.Separator};
    const std::string text = FormNumberText(c.Value, format);
    EXPECT_EQ(text, c.Text);
    EXPECT_EQ(StrToFloat(text, format), StrToFloat(FloatToStr(c.Value, format), format)) << text;
  }
}

// Even the largest finite double and the smallest denormal are written without an exponent and
// still parse.
TEST(FormNumberText, TheLargestNumbersStillReadBack) {
  const NumberFormat format{'.'};
  for (double value : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 1e308,
                       std::numeric_limits<double>::denorm_min()}) {
    const std::string text = FormNumberText(value, format);
    EXPECT_EQ(text.find('E'), std::string::npos);
    double back = 0;
    // The failure message gives only the length, since these texts run to hundreds of digits.
    ASSERT_TRUE(TryStrToFloat(text, format, back)) << text.size();
  }
}

// Halves go to the even neighbour: 20.5 gives 20, 21.5 gives 22 and -0.5 gives 0.
TEST(FormTextToInt32, RoundsHalvesToEvenAndChecksTheRange) {
  EXPECT_EQ(FormTextToInt32("25"), 25);
  EXPECT_EQ(FormTextToInt32("20.5"), 20);
  EXPECT_EQ(FormTextToInt32("21,5"), 22);  // either decimal separator, as a field takes it
  EXPECT_EQ(FormTextToInt32("7.49"), 7);
  EXPECT_EQ(FormTextToInt32("-0.5"), 0);
  EXPECT_EQ(FormTextToInt32("2147483647"), 2147483647);
  EXPECT_EQ(FormTextToInt32("2.5E1"), 25);
  // Returns the ZorvaError message, or "no error" when the call does not throw.
  auto message = [&](const char* text) {
    try {
      FormTextToInt32(text);
    } catch (const ZorvaError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // 2147483648 is one past the Int32 maximum, and -3e9 is below the minimum; 1e19 gets a different
  // message than these two.
  EXPECT_EQ(message("2147483648"), "Range check error");
  EXPECT_EQ(message("-3e9"), "Range check error");
  EXPECT_EQ(message("1e19"), "Invalid floating point operation");
  EXPECT_EQ(message("abc"), "'abc' is not a valid floating point value");
  EXPECT_EQ(message("1,000.5"), "'1,000.5' is not a valid floating point value");
}

// CRLF, LF and CR each become one marker, so "\n\r\n" gives two markers: one for LF, one for CRLF.
TEST(NoteLineBreaks, EveryKindOfLineBreakIsStoredOnOneLine) {
  EXPECT_EQ(EncodeNotes("a\r\nb"), "aqQzZxXb");
  EXPECT_EQ(EncodeNotes("a\nb"), "aqQzZxXb");
  EXPECT_EQ(EncodeNotes("a\rb"), "aqQzZxXb");
  EXPECT_EQ(EncodeNotes("a\n\r\nb\r"), "aqQzZxXqQzZxXbqQzZxX");
  EXPECT_EQ(EncodeNotes("no break"), "no break");
  // Each marker decodes to CRLF, and only its exact upper and lower case counts as a marker.
  EXPECT_EQ(DecodeNotes("aqQzZxXqQzZxXb"), "a\r\n\r\nb");
  EXPECT_EQ(DecodeNotes("qqzzxx stays"), "qqzzxx stays");
  EXPECT_EQ(EncodeNotes(DecodeNotes("xqQzZxXyqQzZxX")), "xqQzZxXyqQzZxX");
}

// Shorter codes get zeros on the right up to nine characters; longer ones stay as they are.
TEST(RegulationCode, PaddedOnTheRightToNineCharacters) {
  EXPECT_EQ(NormaliseKeolReg(""), "000000000");
  EXPECT_EQ(NormaliseKeolReg("12"), "120000000");
  EXPECT_EQ(NormaliseKeolReg("101"), "101000000");
  EXPECT_EQ(NormaliseKeolReg("012000000"), "012000000");
  EXPECT_EQ(NormaliseKeolReg("1234567890"), "1234567890");
}

// Codes 1 to 6 map to the six orders; any code outside them, or one that is not whole, gives an
// empty text, and any unknown text gives no code.
TEST(BalancingPriority, SixOrdersBothWays) {
  const char* texts[] = {"123", "213", "132", "231", "312", "321"};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(BalancingPriorityText(k), texts[k - 1]);
    EXPECT_EQ(BalPriToCode(texts[k - 1]), k);
  }
  EXPECT_EQ(BalancingPriorityText(7), "");
  EXPECT_EQ(BalancingPriorityText(2.5), "");
  EXPECT_FALSE(BalPriToCode("999").has_value());
  EXPECT_FALSE(BalPriToCode("").has_value());
}

// The "{}" takes the currency; an empty currency leaves only the text around it.
TEST(UnitTexts, CurrencyCaptions) {
  EXPECT_EQ(CurrencyCaption("Natural Gas price ({}/MWh):", "EUR"), "Natural Gas price (EUR/MWh):");
  EXPECT_EQ(CurrencyCaption("Income electricity (M{})", ""), "Income electricity (M)");
}

}  // namespace
}  // namespace zv
