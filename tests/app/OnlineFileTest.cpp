// The online exchange file: its block layout, the rounding of its values and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/OnlineFile.h"
#include "app/OnlineFileBlocks.h"
#include "binding/MainForm.h"
#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

// A model loaded from the program folder; e refers into it, so model must be declared first, and
// each test writes engine arrays through e before formatting.
class OnlineFile : public ::testing::Test {
 protected:
  std::unique_ptr<Model> model = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  EngineState& e = model->engine;
};

TEST_F(OnlineFile, HasItsBlocksAtTheirLines) {
  e.output_fuel_solar[9] = 42;
  e.output_fuel_solar[10] = 99;  // elements 10 to 12 are not written
  const std::vector<std::string> lines = SplitLines(OnlineFileText(e));
  ASSERT_EQ(lines.size(), 123120u);
  EXPECT_EQ(lines[0], "hourarray_eldemand=");
  EXPECT_EQ(lines[8785], "hourarray_transport=");
  EXPECT_EQ(lines[122990], "Output_fuel_res1=");
  EXPECT_EQ(lines[123110], "output_fuel_solar=");
  EXPECT_EQ(lines.back(), "42");
  // Each key line in table order, every block of its own length.
  std::size_t line = 0;
  for (const auto& block : kOnlineHourBlocks) {
    EXPECT_EQ(lines[line], std::string(block.Key) + "=");
    line += 1 + kHoursPerYear;
  }
  for (const auto& block : kOnlineVectorBlocks) {
    EXPECT_EQ(lines[line], std::string(block.Key) + "=");
    line += 1 + kOnlineVectorElements;
  }
}

TEST_F(OnlineFile, RoundsHalvesToTheEvenNeighbourWithoutNegativeZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Ties round to the even neighbour (2.5 gives 2, 3.5 gives 4), results of zero print "0" even
  // from -0.4 or -0.0, and 9e15 prints in full without an exponent.
  const Case cases[] = {{0.5, "0"},   {1.5, "2"},
                        {2.5, "2"},   {3.5, "4"},
                        {-0.4, "0"},  {-2.5, "-2"},
                        {-0.0, "0"},  {1234567.49, "1234567"},
                        {-7.6, "-8"}, {9e15, "9000000000000000"}};
  // The first case goes to index 1 because line i+1 holds element i+1.
  int hour = 1;
  for (const Case& c : cases) e.hourarray_eldemand[hour++] = c.value;
  std::string file;
  WriteHourArrayBlock(file, "k", e.hourarray_eldemand);
  const std::vector<std::string> lines = SplitLines(file);
  ASSERT_EQ(lines.size(), 1u + kHoursPerYear);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i + 1], cases[i].text) << cases[i].value;
  // The key line ends with CR LF.
  EXPECT_EQ(file.substr(0, 4), "k=\r\n");
}

TEST_F(OnlineFile, ValueThatIsNoIntegerLeavesTheOldFile) {
  test::TempFolder folder;
  const auto path = folder.Path() / "o.txt";
  WriteTextLines(path, {"old"});
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), 1e300, -std::numeric_limits<double>::infinity()}) {
    // 8784 is the last hour written; NaN, 1e300 and minus infinity each fail there, and the old
    // text must survive each time.
    e.hourarray_KEOL[8784] = bad;
    EXPECT_THROW(WriteOnlineFile(e, path), ZorvaError);
    EXPECT_EQ(ReadTextLines(path), std::vector<std::string>{"old"});
  }
}

TEST_F(OnlineFile, MissingFolderIsAnError) {
  test::TempFolder folder;
  // The folder "missing" is never created.
  EXPECT_THROW(WriteOnlineFile(e, folder.Path() / "missing" / "o.txt"), ZorvaError);
}

}  // namespace
}  // namespace zv
