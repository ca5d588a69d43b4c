// The heap of a batch process on large pages.
#include "app/HeapPages.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace zv {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnAllocator = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kOwnAllocator = true;
#else
constexpr bool kOwnAllocator = false;
#endif
#else
constexpr bool kOwnAllocator = false;
#endif

#if defined(MADV_COLLAPSE)
constexpr int kCollapse = MADV_COLLAPSE;
#else
constexpr int kCollapse = 25;  // Linux 6.1; older kernels refuse it and keep the small pages
#endif

}  // namespace

void PlaceHeapOnLargePages() {
#if defined(__GLIBC__)
  if constexpr (kOwnAllocator) return;
  constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
  // The heap grows in one step by this much address space, more than a batch run takes: one stretch of
  // memory that is marked for large pages as a whole. Address space costs nothing until it is touched.
  constexpr std::size_t kGrowth = std::size_t{64} << 20;
  // The block that makes the heap grow now. The allocator writes its bookkeeping at the block's start
  // and after its end; freed, the block joins the top of the heap, whose bookkeeping is at its start.
  constexpr std::size_t kGrowthBlock = std::size_t{16} << 20;
  // Blocks up to 32 MB come from the heap too (not from mappings of their own with small pages, unmapped
  // again at their release), and the heap keeps what it was given until the process ends.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, static_cast<int>(kGrowth));
  // Move the break to just below a large-page boundary, so that the growth starts there and its
  // bookkeeping stays on the small page before the boundary: the large pages after it are first touched
  // once they are marked. The allocator takes the skipped bytes for someone else's and never touches them.
  const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
  if (start == static_cast<std::uintptr_t>(-1)) return;
  const std::uintptr_t aligned = (start + 64 + kLargePage - 1) / kLargePage * kLargePage;
  if (sbrk(static_cast<intptr_t>(aligned - 64 - start)) == reinterpret_cast<void*>(-1)) return;
  void* block = std::malloc(kGrowthBlock);
  asm volatile("" : : "r"(block) : "memory");  // a block asked for and let go is not left out
  std::free(block);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t last = end / kLargePage * kLargePage;
  if (end == static_cast<std::uintptr_t>(-1) || last <= aligned) return;
  // Where the kernel has no large pages for this stretch it keeps small ones: nothing to handle.
  madvise(reinterpret_cast<void*>(aligned), last - aligned, MADV_HUGEPAGE);
  // Should an allocator have touched the first large page before the advice after all, its small pages
  // are put together now: that page holds the heap's busiest bytes.
  unsigned char resident[kLargePage / 4096] = {};
  if (mincore(reinterpret_cast<void*>(aligned), kLargePage, resident) == 0 &&
      std::any_of(std::begin(resident), std::end(resident),
                  [](unsigned char page) { return (page & 1) != 0; }))
    madvise(reinterpret_cast<void*>(aligned), kLargePage, kCollapse);
#endif
}

}  // namespace zv
