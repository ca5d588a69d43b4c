// Fingerprint of the engine's series, by which the run driver finds a market pass that repeats the one
// before it.
#include "engine/MarketPassReuse.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace zv {

static_assert(std::is_trivially_copyable_v<EngineSeries>, "the series are plain arrays of doubles");
static_assert(sizeof(EngineSeries) % (4 * sizeof(double)) == 0, "whole groups of four words");

std::uint64_t EngineSeriesFingerprint(const Model& m) {
  const EngineSeries& series = m.engine;
  const auto* bytes = reinterpret_cast<const unsigned char*>(&series);
  const std::size_t words = sizeof(EngineSeries) / sizeof(std::uint64_t);
  // Four independent lanes of a multiply-xorshift hash, combined at the end.
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
  std::array<std::uint64_t, 4> lane = {1, 2, 3, 4};
  for (std::size_t i = 0; i < words; i += 4) {
    for (std::size_t k = 0; k < 4; ++k) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + (i + k) * sizeof word, sizeof word);
      if (word == 0x8000000000000000ULL) word = 0;  // -0 counts as 0
      lane[k] = (lane[k] ^ word) * kMultiplier;
      lane[k] ^= lane[k] >> 29;
    }
  }
  std::uint64_t hash = 0;
  for (std::uint64_t value : lane) hash = (hash ^ value) * kMultiplier + (hash >> 31);
  return hash;
}

}  // namespace zv
