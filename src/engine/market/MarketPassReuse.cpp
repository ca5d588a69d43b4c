// Fingerprint of the engine's series, by which the run driver finds a market pass that repeats the one
// before it.
#include "engine/market/MarketPassReuse.h"

#include <array>
#include <cstring>

namespace zv {

static_assert(kHoursPerYear % 4 == 0 && TSeriesStatistics::Size() % 4 == 0, "whole groups of four words");

namespace {

// Four independent lanes of a multiply-xorshift hash over the values of every series and record in turn,
// as one sequence of words (the marks of written arrays are not values and are left out).
class Fingerprint {
 public:
  template <std::size_t N>
  void Add(const OneBasedArray<N>& array) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(array.Values.data());
    for (std::size_t i = 0; i < N; i += 4) {
      for (std::size_t k = 0; k < 4; ++k) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + (i + k) * sizeof word, sizeof word);
        if (word == 0x8000000000000000ULL) word = 0;  // -0 counts as 0
        lane_[k] = (lane_[k] ^ word) * kMultiplier;
        lane_[k] ^= lane_[k] >> 29;
      }
    }
  }
  std::uint64_t Value() const {
    std::uint64_t hash = 0;
    for (std::uint64_t value : lane_) hash = (hash ^ value) * kMultiplier + (hash >> 31);
    return hash;
  }

 private:
  static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
  std::array<std::uint64_t, 4> lane_ = {1, 2, 3, 4};
};

}  // namespace

std::uint64_t EngineSeriesFingerprint(const Model& m) {
  const EngineSeries& series = m.engine;
  Fingerprint fingerprint;
#define ZV_HOURLY(stem) fingerprint.Add(series.hourarray_##stem);
#define ZV_STAT(stem) fingerprint.Add(series.stat_##stem);
#include "engine/core/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
  return fingerprint.Value();
}

}  // namespace zv
