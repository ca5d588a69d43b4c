// The texts of the derived figures: eight characters right-aligned, long numbers in full, never NaN.
#include <gtest/gtest.h>

#include <limits>

#include "dataset/Errors.h"
#include "results/FigureText.h"

namespace zv {
namespace {

struct FigureCase {
  int Decimals;
  double Value;
  const char* Text;
};

// clang-format off
constexpr FigureCase kFigureCases[] = {
  {2, 8,              "    8.00"},
  {0, 0,              "       0"},
  {0, 2.5,            "       2"},   // halves to the even neighbour
  {0, 3.5,            "       4"},
  {0, -1234.4,        "   -1234"},
  {2, 99999.994,      "99999.99"},
  {2, 999999.99,      "999999.99"},  // nine characters: unpadded
  {2, 1234567.891,    "1234567.89"}, // ten characters: shown in full, not dropped
  {0, 1e9,            "1000000000"},
  {0, 1e20,           "100000000000000000000"},  // beyond the 64-bit range: still the whole number
  {0, -1e19,          "-10000000000000000000"},
};
// clang-format on

TEST(FigureText, EightCharactersRightAlignedAndLongNumbersInFull) {
  for (const FigureCase& c : kFigureCases)
    EXPECT_EQ(FigureText(c.Decimals, c.Value, NumberFormat{}, "caption"), c.Text) << c.Value;
  EXPECT_EQ(FigureText(2, 0.5, NumberFormat{','}, "caption"), "    0,50");
}

TEST(FigureText, NoNaNOrInfinityReachesACaption) {
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    try {
      FigureText(2, bad, NumberFormat{}, "Sum_RSC");
      ADD_FAILURE() << "no error for " << bad;
    } catch (const FloatingPointError& error) {
      EXPECT_NE(std::string(error.what()).find("Sum_RSC"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace zv
