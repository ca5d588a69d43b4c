// The annual-amount rule shared by the demand, supply, heating and fuel steps: a zero amount.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnnualAmount.h"

namespace zv {
namespace {

// A zero amount is +0 in every hour, never the -0 of 0 x a negative hourly value, whether the
// distribution's sum is given, computed, or sums to exactly 0; the destination may be the distribution.
TEST(AnnualAmount, ZeroAmountGivesPlusZeroInEveryHour) {
  struct Case {
    const char* what;
    double (*profile)(int hour);
  } cases[] = {
      {"a profile with negative hours", [](int h) { return h % 3 == 0 ? -2.0 : 1.0; }},
      {"a profile summing to exactly 0", [](int h) { return h % 2 ? 1.0 : -1.0; }},
  };
  for (const auto& c : cases) {
    THourlySeries d;
    for (int h = 1; h <= kHoursPerYear; ++h) d[h] = c.profile(h);
    THourlySeries computed, given, spread, inPlace = d;
    computed.Fill(7);
    given.Fill(7);
    spread.Fill(7);
    SpreadAnnualAmount(0, d, computed);
    SpreadAnnualAmount(0, d, AnnualSumTWh(d), given);
    AnnualSpread(d).Into(0, spread);
    SpreadAnnualAmount(0, inPlace, inPlace);
    for (const THourlySeries* out : {&computed, &given, &spread, &inPlace})
      for (double value : out->Raw()) {
        ASSERT_EQ(value, 0) << c.what;
        ASSERT_FALSE(std::signbit(value)) << c.what;
      }
  }
}

// Adding or taking away a zero amount leaves every hour as it was, -0 included: 0 x D[h] / S is not
// added, so not even a distribution that could not be spread (a NaN hour) is read.
TEST(AnnualAmount, ZeroAmountAddsNothing) {
  THourlySeries d, destination;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    d[h] = h % 3 == 0 ? -2.0 : 1.0;
    destination[h] = h % 2 ? -0.0 : 5.0;
  }
  d[7] = std::nan("");
  const THourlySeries before = destination;
  AddAnnualAmount(0, d, destination);
  AddAnnualAmount(0, d, destination, -1);
  AddAnnualAmount(0, d, 3, destination, -1);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(destination[h], before[h]) << h;
    ASSERT_EQ(std::signbit(destination[h]), std::signbit(before[h])) << h;
  }
}

}  // namespace
}  // namespace zv
