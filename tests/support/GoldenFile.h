// Golden files: whole outputs compared with a file that is rewritten only on purpose, when the test runs
// with ZV_UPDATE_GOLDEN=1 in its environment.
#pragma once

#include <cstdlib>
#include <string>

namespace zv::test {

inline bool GoldenUpdateRequested() {
  const char* flag = std::getenv("ZV_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

}  // namespace zv::test
