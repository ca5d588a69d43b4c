// The engine state's own pages: built without clearing what the mapping gives as zeros, and reset by
// clearing only the pages the process has touched.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "engine/core/EngineState.h"

namespace zv {

namespace {

// The compiler must take the storage's bytes as they are after this point: zeros written before the
// state is built are not dead stores, and members the build leaves as the storage holds them are zeros
// it cannot see.
void StorageBarrier(const void* storage) {
  asm volatile("" : : "r"(storage) : "memory");
}

// Page-map entry bits: the page is in memory, or in swap. A page with neither has not been touched since
// it was mapped (or was never written) and holds zeros.
constexpr std::uint64_t kPagePresent = std::uint64_t{1} << 63;
constexpr std::uint64_t kPageSwapped = std::uint64_t{1} << 62;

}  // namespace

EngineStateStore::EngineStateStore() {
  const long page = sysconf(_SC_PAGESIZE);
  pageBytes_ = page > 0 ? static_cast<std::size_t>(page) : 4096;
  bytes_ = (sizeof(EngineState) + kLargePage - 1) / kLargePage * kLargePage;
  // One large page more, so that the state can start on a large-page boundary.
  mappedBytes_ = bytes_ + kLargePage;
  void* mapping = mmap(nullptr, mappedBytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) throw std::bad_alloc();
  mapping_ = static_cast<unsigned char*>(mapping);
  const auto at = reinterpret_cast<std::uintptr_t>(mapping_);
  pages_ = mapping_ + ((at + kLargePage - 1) / kLargePage * kLargePage - at);
  // Large pages where the system has them: a run touches most of the state, in some 13 faults instead of
  // some 6,000.
  madvise(pages_, bytes_, MADV_HUGEPAGE);
  pageMap_ = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  entries_ = std::make_unique<std::uint64_t[]>(bytes_ / pageBytes_);
  try {
    Build();
  } catch (...) {
    if (pageMap_ >= 0) close(pageMap_);
    munmap(mapping_, mappedBytes_);
    throw;
  }
}

EngineStateStore::~EngineStateStore() {
  std::destroy_at(state_);
  if (pageMap_ >= 0) close(pageMap_);
  munmap(mapping_, mappedBytes_);
}

void EngineStateStore::Build() {
  StorageBarrier(pages_);
  tZeroedStorageInBuild = {reinterpret_cast<std::uintptr_t>(pages_),
                           reinterpret_cast<std::uintptr_t>(pages_) + bytes_};
  try {
    state_ = ::new (static_cast<void*>(pages_)) EngineState;
  } catch (...) {
    tZeroedStorageInBuild = {};
    throw;
  }
  tZeroedStorageInBuild = {};
  StorageBarrier(pages_);
}

namespace {

template <std::size_t N>
void ClearIfWritten(OneBasedArray<N>& array) {
  if (array.Written) std::memset(static_cast<void*>(&array), 0, sizeof array);
}

}  // namespace

void EngineStateStore::Reset() {
  // The series and records: those written since the build are cleared whole (values and mark); the others
  // still hold the zeros they were built with. They fill the state's first ~22 MB, of which a run writes
  // some two thirds. Where the marks are ignored they count as touched memory like the rest.
  std::size_t clearedUpTo = 0;
  if (ThreadChoice<WrittenMarks>::Current() == WrittenMarks::Used) {
    EngineSeries& series = *state_;
#define ZV_HOURLY(stem) ClearIfWritten(series.hourarray_##stem);
#define ZV_STAT(stem) ClearIfWritten(series.stat_##stem);
#include "engine/core/EngineSeriesList.inc"
#undef ZV_HOURLY
#undef ZV_STAT
    // The series come first in the state; the page where they end is left to the page map.
    const auto* first = reinterpret_cast<const unsigned char*>(&series);
    if (first == pages_) clearedUpTo = sizeof(EngineSeries) / pageBytes_;
  }
  std::destroy_at(state_);
  state_ = nullptr;
  ClearTouchedPages(clearedUpTo);
  Build();
}

void EngineStateStore::ClearTouchedPages(std::size_t firstPage) {
  const std::size_t pages = bytes_ / pageBytes_;
  if (firstPage >= pages) return;
  // Which pages have been touched: from the page map, or every page when it cannot be read.
  bool known = pageMap_ >= 0;
  if (known) {
    auto* into = reinterpret_cast<char*>(entries_.get() + firstPage);
    std::size_t wanted = (pages - firstPage) * sizeof(std::uint64_t);
    auto from = static_cast<off_t>((reinterpret_cast<std::uintptr_t>(pages_) / pageBytes_ + firstPage) *
                                   sizeof(std::uint64_t));
    while (wanted > 0) {
      const ssize_t got = pread(pageMap_, into, wanted, from);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        known = false;
        break;
      }
      into += got;
      wanted -= static_cast<std::size_t>(got);
      from += got;
    }
  }
  // The touched pages, in runs of consecutive pages, are cleared; the others hold zeros.
  const std::size_t stateBytes = sizeof(EngineState);
  std::size_t i = firstPage;
  while (i < pages) {
    if (known && (entries_[i] & (kPagePresent | kPageSwapped)) == 0) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < pages && (!known || (entries_[end] & (kPagePresent | kPageSwapped)) != 0)) ++end;
    const std::size_t first = i * pageBytes_;
    const std::size_t last = std::min(end * pageBytes_, stateBytes);
    if (first < last) std::memset(pages_ + first, 0, last - first);
    i = end;
  }
}

}  // namespace zv
