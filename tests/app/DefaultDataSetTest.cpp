// The default data set and the template of New that ship in "Zorvanelle Data/Data", and the cost data file
// that ships in "Zorvanelle Data/Cost", are the start-up data set as the program itself saves it (with Save
// As and "Save Cost Data"). Regenerate them deliberately with
//   ZV_WRITE_DEFAULT_DATA_SETS=1 build/debug/bin/test_app --gtest_filter='DefaultDataSet*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "AppTestSupport.h"
#include "app/FileCommands.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

constexpr const char* kShippedDataSets[] = {"Startdata.txt", "initalize.txt"};
constexpr const char* kShippedCostData = "Startdata_cost.txt";

const std::filesystem::path kShippedData = std::filesystem::path(ZV_SOURCE_DIR) / "data" / "Zorvanelle Data";

// The start-up data set saved by Save As, as a user would after starting the program.
std::string StartupDataSetBytes() {
  test::TempFolder folder;
  test::StartedProgram program;
  program.Start();
  const auto file = folder.Path() / "Startdata.txt";
  actFileSaveAsExecute(program.w(), file.string());
  return ReadFileBytes(file);
}

// The start-up data set's cost data, saved by "Save Cost Data" (Cost > General) as a user would.
std::string StartupCostDataBytes() {
  test::TempFolder folder;
  test::StartedProgram program;
  program.Start();
  const auto file = folder.Path() / kShippedCostData;
  program.w().ChooseFileToSave = [&file](const FileDialogRequest&) { return std::optional(file); };
  program.m().form.button("Button30").Click();
  return ReadFileBytes(file);
}

void ExpectShipped(const std::filesystem::path& file, const std::string& bytes) {
  if (std::getenv("ZV_WRITE_DEFAULT_DATA_SETS") != nullptr) WriteFileBytes(file, bytes);
  EXPECT_EQ(ReadFileBytes(file), bytes) << file << " differs from the start-up data set";
}

TEST(DefaultDataSet, ShippedFilesAreTheStartupDataSetAsTheProgramSavesIt) {
  const std::string bytes = StartupDataSetBytes();
  for (const char* name : kShippedDataSets) ExpectShipped(kShippedData / "Data" / name, bytes);
  ExpectShipped(kShippedData / "Cost" / kShippedCostData, StartupCostDataBytes());
}

}  // namespace
}  // namespace zv
