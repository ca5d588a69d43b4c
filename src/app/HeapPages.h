// The heap of a batch process on large pages.
#pragma once

namespace zv {

// Lays the heap's next growth out on 2 MB pages: a batch process builds its form, data set and results
// there, some 4 MB that small pages would map one 4 kB page fault at a time, and page faults are what
// slows eight processes running side by side the most. Call it first thing in a process that runs a batch;
// a system without large pages (or a build with its own allocator) keeps its heap as it is. Only pages the
// process touches become resident.
void PlaceHeapOnLargePages();

}  // namespace zv
