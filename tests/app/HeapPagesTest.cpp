// The batch process's heap on large pages.
#include "app/HeapPages.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace zv {
namespace {

bool LargePagesOnOffer() {
  std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(enabled, modes);
  return !modes.empty() && modes.find("[never]") == std::string::npos;
}

// Kilobytes of the heap on large pages, from the process's memory map.
long HeapOnLargePagesKb() {
  std::ifstream maps("/proc/self/smaps");
  std::string line;
  bool inHeap = false;
  long kb = 0;
  while (std::getline(maps, line)) {
    const bool header = !line.empty() && line.find(':') > line.find(' ');
    if (header) inHeap = line.find("[heap]") != std::string::npos;
    if (inHeap && line.rfind("AnonHugePages:", 0) == 0) kb += std::strtol(line.c_str() + 14, nullptr, 10);
  }
  return kb;
}

// How often the kernel had no large page to give where one was asked for.
long LargePageFallbacks() {
  std::ifstream counters("/proc/vmstat");
  std::string name;
  long count = 0;
  while (counters >> name >> count)
    if (name == "thp_fault_fallback") return count;
  return 0;
}

// In a child process of its own, as the heap is the process's: 0 when the blocks kept their contents
// and (where the system offers large pages, and had one to give) the heap they live in is on large pages.
int ChildStatus() {
  const pid_t child = fork();
  if (child == 0) {
    const long fallbacksBefore = LargePageFallbacks();
    PlaceHeapOnLargePages();
    // Some thousands of small blocks, as a batch run makes them, written and read back.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int i = 0; i < 4000; ++i) {
      blocks.emplace_back(new char[1000]);
      std::memset(blocks.back().get(), i % 251, 1000);
    }
    for (int i = 0; i < 4000; ++i)
      if (blocks[static_cast<std::size_t>(i)][999] != static_cast<char>(i % 251)) _exit(2);
    const bool noneToGive = LargePageFallbacks() > fallbacksBefore;
    if (LargePagesOnOffer() && !noneToGive && HeapOnLargePagesKb() < 2048) _exit(3);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(HeapPages, TheHeapKeepsItsBlocksAndLiesOnLargePages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
  EXPECT_EQ(ChildStatus(), 0) << "2: a block lost its contents; 3: the heap is on small pages";
}

}  // namespace
}  // namespace zv
