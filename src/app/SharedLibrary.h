// Shared libraries loaded at run time, by the dynamic loader. In a file of its own: the batch program,
// linked with its C runtime inside, has no dynamic loader and links a stand-in that loads nothing
// (src/main/static/NoSharedLibraries.cpp) in its place.
#pragma once

#include <string>

namespace zv {

// The library of that file name (as the loader searches it), or nullptr with the reason in *reason.
void* OpenSharedLibrary(const char* fileName, std::string* reason);
// The address of a function of an open library, or nullptr when it has none of that name.
void* SharedLibraryFunction(void* library, const char* name);

}  // namespace zv
