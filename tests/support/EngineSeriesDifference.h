// The first series or record in which two engine states differ, bit for bit, for the tests that compare
// two ways of computing one run.
#pragma once

#include <cstring>
#include <string>

#include "engine/core/EngineSeries.h"

namespace zv::test {

// The first series or record in which the two states differ, with its first differing element, or "".
inline std::string FirstDifference(const EngineSeries& a, const EngineSeries& b) {
  const auto differs = [](const auto& x, const auto& y) -> long {
    for (long i = 1; i <= x.Size(); ++i)
      if (std::memcmp(&x.Values[static_cast<std::size_t>(i - 1)], &y.Values[static_cast<std::size_t>(i - 1)],
                      sizeof(double)) != 0)
        return i;
    return 0;
  };
#define ZV_HOURLY(stem)                                                         \
  if (const long at = differs(a.hourarray_##stem, b.hourarray_##stem); at != 0) \
    return "hourarray_" #stem " in hour " + std::to_string(at);
#define ZV_STAT(stem)                                                 \
  if (const long at = differs(a.stat_##stem, b.stat_##stem); at != 0) \
    return "stat_" #stem " element " + std::to_string(at);
#include "engine/core/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
  return "";
}

}  // namespace zv::test
