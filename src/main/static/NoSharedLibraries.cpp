// The batch program linked with its C runtime inside loads no shared library: these take the place of
// src/app/SharedLibrary.cpp, whose dynamic loader would bring a second C runtime into the process. The
// batch modes never need one (the spreadsheet import, the only user, is a window command).
#include "app/SharedLibrary.h"

namespace zv {

void* OpenSharedLibrary(const char*, std::string* reason) {
  *reason = "this program is linked without a dynamic loader";
  return nullptr;
}

void* SharedLibraryFunction(void*, const char*) {
  return nullptr;
}

}  // namespace zv
