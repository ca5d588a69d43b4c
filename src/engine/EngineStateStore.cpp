// The engine state's own pages: built without clearing what the mapping gives as zeros, and reset by
// clearing only the pages the process has touched.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "engine/EngineState.h"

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

void EngineStateStore::Reset() {
  std::destroy_at(state_);
  state_ = nullptr;
  const std::size_t pages = bytes_ / pageBytes_;
  // Which pages have been touched: from the page map, or every page when it cannot be read.
  bool known = pageMap_ >= 0;
  if (known) {
    auto* into = reinterpret_cast<char*>(entries_.get());
    std::size_t wanted = pages * sizeof(std::uint64_t);
    auto from =
        static_cast<off_t>(reinterpret_cast<std::uintptr_t>(pages_) / pageBytes_ * sizeof(std::uint64_t));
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
  // The touched pages of the state, in runs of consecutive pages, are cleared; the others hold zeros.
  const std::size_t stateBytes = sizeof(EngineState);
  std::size_t i = 0;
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
  Build();
}

}  // namespace zv
