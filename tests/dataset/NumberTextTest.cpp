// Number text: parsing and formatting with "." and "," as the decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(ParseDecimal, EitherSeparatorInEitherLocale) {
  for (const NumberFormat* format : {&kPoint, &kComma}) {
    EXPECT_EQ(ParseDecimal("0.25", *format), 0.25);
    EXPECT_EQ(ParseDecimal("0,25", *format), 0.25);
    EXPECT_EQ(ParseDecimal("-1E-6", *format), -1e-6);
    EXPECT_THROW(ParseDecimal("1.2.3", *format), ConversionError);
    EXPECT_THROW(ParseDecimal("1,000.5", *format), ConversionError);  // two separators
    EXPECT_THROW(ParseDecimal("", *format), ConversionError);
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

}  // namespace
}  // namespace zv
