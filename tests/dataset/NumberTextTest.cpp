// Number text: parsing and formatting with "." and "," as the decimal separator.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/NumberText.h"

namespace zv {
namespace {

const NumberFormat kPoint{'.'};
const NumberFormat kComma{','};

TEST(FloatToStr, GeneralFormat) {
  struct Case {
    double value;
    const char* point;
    const char* comma;
  };
  const Case cases[] = {
      {0, "0", "0"},
      {-0.0, "0", "0"},
      {20, "20", "20"},
      {9999, "9999", "9999"},
      {-3, "-3", "-3"},
      {0.95, "0.95", "0,95"},
      {0.1 + 0.2, "0.3", "0,3"},  // 15 significant digits hide the binary noise
      {1e-6, "1E-6", "1E-6"},
      {-2.5e-7, "-2.5E-7", "-2,5E-7"},
      {0.00001, "0.00001", "0,00001"},
      {2.5e20, "2.5E20", "2,5E20"},
      {123456789012345, "123456789012345", "123456789012345"},
      {1234567890123456, "1.23456789012346E15", "1,23456789012346E15"},
      {1.0 / 3.0, "0.333333333333333", "0,333333333333333"},
      {123.456, "123.456", "123,456"},
      {99999.99999999999, "100000", "100000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, kPoint), c.point) << c.value;
    EXPECT_EQ(FloatToStr(c.value, kComma), c.comma) << c.value;
  }
}

TEST(FloatToStr, RoundTripsFifteenDigitValues) {
  for (double v : {0.123456789012345, 98765.4321, -1e-12, 3.14159265358979, 7.5e14}) {
    EXPECT_EQ(StrToFloat(FloatToStr(v, kPoint), kPoint), std::stod(FloatToStr(v, kPoint))) << v;
    EXPECT_EQ(StrToFloat(FloatToStr(v, kComma), kComma), StrToFloat(FloatToStr(v, kPoint), kPoint));
  }
}

TEST(StrToFloat, StrictForm) {
  struct Case {
    const char* text;
    const NumberFormat* format;
    bool valid;
    double value;
  };
  const Case cases[] = {
      {"2.5", &kPoint, true, 2.5},   {"2,5", &kComma, true, 2.5},       {"2,5", &kPoint, false, 0},
      {"2.5", &kComma, false, 0},    {"  -3 ", &kPoint, true, -3},      {"+4", &kPoint, true, 4},
      {"1E-6", &kPoint, true, 1e-6}, {"2.5e20", &kPoint, true, 2.5e20}, {".5", &kPoint, true, 0.5},
      {"5.", &kPoint, true, 5},      {"", &kPoint, false, 0},           {"abc", &kPoint, false, 0},
      {"1.2.3", &kPoint, false, 0},  {"1,000.5", &kPoint, false, 0},    {"1E", &kPoint, false, 0},
      {"12a3", &kPoint, false, 0},   {"-", &kPoint, false, 0},          {"1e999", &kPoint, false, 0},
      {"nan", &kPoint, false, 0},    {"inf", &kPoint, false, 0},
  };
  for (const Case& c : cases) {
    double value = -1;
    EXPECT_EQ(TryStrToFloat(c.text, *c.format, value), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(StrToFloat, ErrorCarriesTheSystemsMessage) {
  try {
    StrToFloat("12a3", kPoint);
    FAIL();
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'12a3' is not a valid floating point value");
  }
}

// The reading of a file's value, by the usual form's shortcut and by the general rule alone: the same
// bits, or the same refusal, for texts of the usual form (hourly values as programs write them, with
// either separator) and for texts around it (signs, blanks, exponents, two separators, stray letters,
// no digits, more than 64 characters).
TEST(ParseDecimal, ShortcutAndGeneralRuleReadAlike) {
  std::mt19937_64 random(20161231);
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "7",
                                    ".5",
                                    "5.",
                                    "-.5",
                                    "-5,",
                                    ",",
                                    ".",
                                    "-",
                                    "+1",
                                    "1e5",
                                    " 1",
                                    "1 ",
                                    "0,25",
                                    "1.2.3",
                                    "1,000.5",
                                    "",
                                    std::string(64, '9'),
                                    std::string(65, '9'),
                                    std::string(64, '9') + ".5"};
  char buffer[64];
  for (int i = 0; i < 20000; ++i) {
    // A value as a program writes it: some digits before and after the point, either separator.
    const double value = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(pick(80)) - 60) *
                         (pick(4) == 0 ? -1 : 1);
    std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(pick(18)), value);
    std::string text = buffer;
    if (pick(2) == 0)
      for (char& c : text)
        if (c == '.') c = ',';
    texts.push_back(text);
    // And a text near that form: one character replaced by one of those the forms differ in.
    std::string near = text;
    near[pick(near.size())] = "+-.,eE x0"[pick(9)];
    texts.push_back(near);
  }
  for (const NumberFormat* format : {&kPoint, &kComma}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE("'" + text + "'");
      double shortcut = 0;
      double general = 0;
      bool shortcutRead = true;
      bool generalRead = true;
      try {
        shortcut = ParseDecimal(text, *format);
      } catch (const ConversionError&) {
        shortcutRead = false;
      }
      try {
        general = ParseDecimalByGeneralRule(text, *format);
      } catch (const ConversionError&) {
        generalRead = false;
      }
      ASSERT_EQ(shortcutRead, generalRead);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(shortcut), std::bit_cast<std::uint64_t>(general));
    }
  }
}

TEST(ParseDecimal, EitherSeparatorInEitherLocale) {
  for (const NumberFormat* format : {&kPoint, &kComma}) {
    EXPECT_EQ(ParseDecimal("0.25", *format), 0.25);
    EXPECT_EQ(ParseDecimal("0,25", *format), 0.25);
    EXPECT_EQ(ParseDecimal("-1E-6", *format), -1e-6);
    EXPECT_THROW(ParseDecimal("1.2.3", *format), ConversionError);
    EXPECT_THROW(ParseDecimal("1,000.5", *format), ConversionError);  // two separators
    EXPECT_THROW(ParseDecimal("", *format), ConversionError);
    // Texts longer than numbers usually are (64 characters and more) read the same way.
    for (const char separator : {'.', ','}) {
      EXPECT_EQ(ParseDecimal("0" + std::string(1, separator) + std::string(80, '0') + "25", *format),
                2.5e-81);
      EXPECT_EQ(ParseDecimal(std::string(63, '0') + "7", *format), 7);
      EXPECT_EQ(ParseDecimal(std::string(64, '0') + "7", *format), 7);
      EXPECT_THROW(ParseDecimal(std::string(70, '1') + "x", *format), ConversionError);
    }
  }
}

// A text entered into a field: a number, a start of one, or no number, with why and where it stops.
TEST(ReadEnteredNumber, ANumberAStartOfOneOrNoNumberAndWhy) {
  struct Case {
    std::string Text;
    EntryKind Kind;
    double Value = 0;
    EntryFault Fault = EntryFault::None;
    char Character = 0;
  };
  using K = EntryKind;
  using F = EntryFault;
  const Case cases[] = {
      {"1.5", K::Number, 1.5},
      {"1,5", K::Number, 1.5},
      {"-2", K::Number, -2},
      {"+2", K::Number, 2},
      {".5", K::Number, 0.5},
      {"5,", K::Number, 5},
      {"2.5E-1", K::Number, 0.25},
      {"1e-4", K::Number, 1e-4},
      {"-3e2", K::Number, -300},
      {"1,5E+2", K::Number, 150},
      {"0.5\r\n", K::Number, 0.5},  // a copied spreadsheet cell
      {"1e-400", K::Number, 0},     // below the smallest double
      {"0." + std::string(400, '0') + "1", K::Number, 0},
      {std::string(300, '9'), K::Number, 1e300},
      {"", K::Begun},
      {"-", K::Begun},
      {",", K::Begun},
      {"-.", K::Begun},
      {"1e", K::Begun},
      {"2.5E-", K::Begun},
      {"1,000.5", K::NotANumber, 0, F::SecondSeparator, '.'},
      {"1.000,5", K::NotANumber, 0, F::SecondSeparator, ','},
      {"1..5", K::NotANumber, 0, F::SecondSeparator, '.'},
      {"12 345,6", K::NotANumber, 0, F::Blank, ' '},
      {" 1", K::NotANumber, 0, F::Blank, ' '},
      {"1\t2", K::NotANumber, 0, F::Blank, '\t'},
      {"5-", K::NotANumber, 0, F::MisplacedSign, '-'},
      {"1e2-", K::NotANumber, 0, F::MisplacedSign, '-'},
      {"1e2.5", K::NotANumber, 0, F::SeparatorInExponent, '.'},
      {"e5", K::NotANumber, 0, F::ExponentWithoutDigits, 'e'},
      {"-.E1", K::NotANumber, 0, F::ExponentWithoutDigits, 'E'},
      {"abc", K::NotANumber, 0, F::OtherCharacter, 'a'},
      {"1\xEF\xBC\x92", K::NotANumber, 0, F::OtherCharacter, '\xEF'},  // "1２": the character's first byte
      {"1e5e", K::NotANumber, 0, F::OtherCharacter, 'e'},
      {"1e400", K::NotANumber, 0, F::BeyondRange, 0},
      {std::string(400, '9'), K::NotANumber, 0, F::BeyondRange, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text.substr(0, 20));
    const EnteredNumber read = ReadEnteredNumber(c.Text);
    EXPECT_EQ(read.Kind, c.Kind);
    EXPECT_EQ(read.Fault, c.Fault);
    EXPECT_EQ(read.Character, c.Character);
    if (c.Character != 0) {
      EXPECT_EQ(c.Text[read.At], c.Character);  // where the message finds the whole character
    }
    if (c.Kind == K::Number) {
      EXPECT_DOUBLE_EQ(read.Value, c.Value);
    }
  }
}

TEST(FormatFixed, DecimalsSeparatorAndNegativeZero) {
  EXPECT_EQ(FormatFixed(0.0000010, 7, kPoint), "0.0000010");
  EXPECT_EQ(FormatFixed(2.3, 1, kComma), "2,3");
  EXPECT_EQ(FormatFixed(-0.004, 2, kPoint), "0.00");
  EXPECT_EQ(FormatFixed(-3, 1, kPoint), "-3.0");
  EXPECT_EQ(FormatFixed(1e15, 0, kPoint), "1000000000000000");
}

TEST(RoundToInt, HalvesToEvenAndRangeChecked) {
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  EXPECT_EQ(RoundToInt32(-0.4), 0);
  EXPECT_EQ(RoundToInt32(2147483647.0), 2147483647);
  EXPECT_THROW(RoundToInt32(2147483648.0), RangeCheckError);
  EXPECT_THROW(RoundToInt64(1e19), RangeCheckError);
  EXPECT_THROW(RoundToInt64(std::numeric_limits<double>::quiet_NaN()), FloatingPointError);
}

// A whole figure of a warning: the integer within the 64-bit range, beyond it the general form, so that a
// capacity of 1E19 MW is told rather than ending the run.
TEST(WholeFigureText, TellsAnyFiniteFigure) {
  EXPECT_EQ(WholeFigureText(2.5, kPoint), "2");
  EXPECT_EQ(WholeFigureText(-1234.5, kPoint), "-1234");
  EXPECT_EQ(WholeFigureText(9223372036854774784.0, kPoint), "9223372036854774784");
  EXPECT_EQ(WholeFigureText(9223372036854775808.0, kPoint), "9.22337203685478E18");
  EXPECT_EQ(WholeFigureText(-1.25e19, kComma), "-1,25E19");
  EXPECT_EQ(WholeFigureText(1e308, kPoint), "1E308");
  EXPECT_THROW(WholeFigureText(std::numeric_limits<double>::infinity(), kPoint), FloatingPointError);
  EXPECT_THROW(WholeFigureText(std::numeric_limits<double>::quiet_NaN(), kPoint), FloatingPointError);
}

// The printed report's three number forms. The patterns round halves away from zero on the decimal form
// of 18 significant digits, the integer and hundredths forms halves to even.
TEST(ReportNumberForms, PatternsIntegerAndHundredths) {
  enum Form { Pattern0, Pattern1, Pattern2, Pattern3, Integer, Hundredths };
  struct Case {
    Form form;
    double value;
    const char* point;
    const char* comma;
  };
  const Case cases[] = {
      {Pattern0, 2.5, "3", "3"},
      {Pattern0, -2.5, "-3", "-3"},
      {Pattern0, 3.5, "4", "4"},
      {Pattern0, -0.4, "0", "0"},
      {Pattern0, -0.0, "0", "0"},
      {Pattern0, 0.5, "1", "1"},
      {Pattern0, 0.49, "0", "0"},
      {Pattern0, 999.5, "1000", "1000"},
      {Pattern0, 1234567890123.4, "1234567890123", "1234567890123"},
      {Pattern0, 9.2e18, "9200000000000000000", "9200000000000000000"},
      {Pattern1, 45.25, "45.3", "45,3"},
      {Pattern1, 0.05, "0.1", "0,1"},  // 0.05000000000000000277 in 18 digits: above the half
      {Pattern2, 0.125, "0.13", "0,13"},
      {Pattern2, 12.125, "12.13", "12,13"},
      {Pattern2, 12.346, "12.35", "12,35"},
      {Pattern2, 1.005, "1.00", "1,00"},  // 1.00499999999999989 in 18 digits: below the half
      {Pattern2, 0.004, "0.00", "0,00"},
      {Pattern2, -0.004, "0.00", "0,00"},
      {Pattern2, 3, "3.00", "3,00"},
      {Pattern2, -1.5, "-1.50", "-1,50"},
      {Pattern2, 0.995, "0.99", "0,99"},  // 0.994999999999999996 in 18 digits: below the half
      {Pattern2, 0.999, "1.00", "1,00"},  // the carry into the units
      {Pattern2, 99.996, "100.00", "100,00"},
      {Pattern2, 1e-30, "0.00", "0,00"},
      {Pattern3, 0.0005, "0.001", "0,001"},
      {Pattern3, 1.2345, "1.234", "1,234"},  // 1.23449999999999993 in 18 digits: below the half
      {Integer, 2.5, "2", "2"},
      {Integer, 3.5, "4", "4"},
      {Integer, -2.5, "-2", "-2"},
      {Integer, -0.4, "0", "0"},
      {Integer, 567.8, "568", "568"},
      {Hundredths, 12.30, "12.3", "12,3"},
      {Hundredths, 12.345, "12.34", "12,34"},  // times 100 exactly 1234.5: to the even neighbour
      {Hundredths, 7, "7", "7"},
      {Hundredths, -0.001, "0", "0"},
  };
  for (const Case& c : cases) {
    for (const NumberFormat* fmt : {&kPoint, &kComma}) {
      std::string text;
      if (c.form == Integer)
        text = FormatRoundedInteger(c.value);
      else if (c.form == Hundredths)
        text = FormatHundredths(c.value, *fmt);
      else
        text = FormatFloatPattern(c.value, static_cast<int>(c.form), *fmt);
      EXPECT_EQ(text, fmt == &kPoint ? c.point : c.comma) << "form " << c.form << " value " << c.value;
    }
  }
}

TEST(ReportNumberForms, ValuesThatCannotBeWrittenRaise) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (int decimals = 0; decimals <= 3; ++decimals) {
    EXPECT_THROW(FormatFloatPattern(1e19, decimals, kPoint), RangeCheckError);
    EXPECT_THROW(FormatFloatPattern(-1e19, decimals, kPoint), RangeCheckError);
    EXPECT_THROW(FormatFloatPattern(nan, decimals, kPoint), FloatingPointError);
    EXPECT_THROW(FormatFloatPattern(inf, decimals, kPoint), FloatingPointError);
  }
  EXPECT_THROW(FormatRoundedInteger(1e19), RangeCheckError);
  EXPECT_THROW(FormatRoundedInteger(nan), FloatingPointError);
  EXPECT_THROW(FormatHundredths(1e17, kPoint), RangeCheckError);
  EXPECT_THROW(FormatHundredths(-inf, kPoint), RangeCheckError);  // as RoundToInt64 has it
}

}  // namespace
}  // namespace zv
