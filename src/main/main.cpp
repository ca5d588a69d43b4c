// The program zorvanelle.
#include <string>
#include <vector>

#include "app/Startup.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  return zv::ProgramMain(args);
}
