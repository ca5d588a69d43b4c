// The engine's state: every hourly series, statistics record, fuel vector, price, annual value and
// warning flag of a run, as members with their given names. Allocated once with the model; a run
// re-initialises it in place and allocates nothing per pass or hour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/EngineSeries.h"
#include "engine/core/state/AccountsState.h"
#include "engine/core/state/CoreState.h"
#include "engine/core/state/HeatFuelState.h"
#include "engine/core/state/MarketState.h"
#include "engine/core/state/MarketStorageState.h"
#include "engine/core/state/TechnicalState.h"

namespace zv {

struct EngineState : EngineSeries,
                     CoreState,
                     HeatFuelState,
                     TechnicalState,
                     AccountsState,
                     MarketState,
                     MarketStorageState {};

// The engine state in pages of its own. A fresh anonymous mapping holds only zeros, so the state is
// built there without clearing its arrays (OneBasedArray leaves zeroed storage as it is): building it
// touches none of its ~25 MB, and a process makes resident only the parts it uses. Large pages where the
// system has them, since a page's first touch costs a fault and a run touches most of the state. Reset()
// gives every member its initial value again: it clears the pages the process has touched since the
// mapping was made (the others still hold zeros) and builds the state anew on them, at the same address;
// of the series and records it clears only those marked as written (OneBasedArray::Written).
class EngineStateStore {
 public:
  EngineStateStore();
  ~EngineStateStore();
  EngineStateStore(const EngineStateStore&) = delete;
  EngineStateStore& operator=(const EngineStateStore&) = delete;

  EngineState& State() { return *state_; }
  void Reset();

 private:
  void Build();
  // Clears the pages from `firstPage` on that the process has touched since the mapping was made.
  void ClearTouchedPages(std::size_t firstPage);

  static constexpr std::size_t kLargePage = std::size_t{2} << 20;  // bytes

  unsigned char* mapping_ = nullptr;  // the mapping
  std::size_t mappedBytes_ = 0;
  unsigned char* pages_ = nullptr;  // where the state starts, on a large-page boundary
  std::size_t bytes_ = 0;           // the state's pages, a whole number of large pages
  std::size_t pageBytes_ = 0;
  EngineState* state_ = nullptr;
  int pageMap_ = -1;                          // /proc/self/pagemap, or -1: every page counts as touched
  std::unique_ptr<std::uint64_t[]> entries_;  // one page-map entry per page
};

}  // namespace zv
