// The default data set and the template of New that ship in "Zorvanelle Data/Data" are the start-up
// data set as the program itself saves it. Regenerate them deliberately with
//   ZV_WRITE_DEFAULT_DATA_SETS=1 build/debug/bin/test_app --gtest_filter='DefaultDataSet*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "AppTestSupport.h"
#include "app/FileCommands.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

constexpr const char* kShippedDataSets[] = {"Startdata.txt", "initalize.txt"};

// The start-up data set saved by Save As, as a user would after starting the program.
std::string StartupDataSetBytes() {
  test::TempFolder folder;
  test::StartedProgram program;
  program.Start();
  const auto file = folder.Path() / "Startdata.txt";
  actFileSaveAsExecute(program.w(), file.string());
  return ReadFileBytes(file);
}

TEST(DefaultDataSet, ShippedFilesAreTheStartupDataSetAsTheProgramSavesIt) {
  const std::string bytes = StartupDataSetBytes();
  const std::filesystem::path source =
      std::filesystem::path(ZV_SOURCE_DIR) / "data" / "Zorvanelle Data" / "Data";
  for (const char* name : kShippedDataSets) {
    if (std::getenv("ZV_WRITE_DEFAULT_DATA_SETS") != nullptr) WriteFileBytes(source / name, bytes);
    EXPECT_EQ(ReadFileBytes(source / name), bytes) << name << " differs from the start-up data set";
  }
}

}  // namespace
}  // namespace zv
