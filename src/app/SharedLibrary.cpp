/*
 * Opens libraries through dlopen, binding every symbol at once and keeping them out of the global
 * scope, and looks up functions through dlsym.
 */
#include "app/SharedLibrary.h"

#include <dlfcn.h>

namespace zv {

void* OpenSharedLibrary(const char* fileName, std::string* reason) {
  void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    *reason = error != nullptr ? error : "unknown reason";
  }
  return library;
}

void* SharedLibraryFunction(void* library, const char* name) {
  return dlsym(library, name);
}

}  // namespace zv
