// The window's message boxes about text of a file: a short piece of it, escaped, with the reason whole, so
// the box appears at once and says what is wrong (the import window's: ImportFromExcelTest).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "GuiTestSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::MessageBoxAnswers;
using test::StartedWindow;

// Data sets whose values are 10 MB long or hold a NUL, opened through the window's own dialog: each box
// quotes the value's start, escaped, and keeps the reason, and the data set shown stays.
TEST(MessageBoxes, AValueOfAFileIsQuotedShortAndEscaped) {
  StartedWindow started;
  struct Case {
    std::string File;
    std::string Value;
    std::string Quoted;
  };
  const Case cases[] = {
      {"long.txt", std::string(10u << 20, '9') + "x", std::string(40, '9') + "..."},
      {"nul.txt",
       "2\0"
       "0\x1B[31m TWh"s,
       "2\\x000\\x1B[31m TWh"},
  };
  const std::string before = started.m().input.DataSetName;
  for (const Case& c : cases) {
    const fs::path file = test::VariantOfStartdata(started, c.File, {{"Input_el_demand_Twh", c.Value}});
    MessageBoxAnswers answers;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(test::OpenThroughTheDialog(started, file));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(answers.Texts.size(), 1u) << c.File;
    EXPECT_EQ(
        answers.Texts[0],
        "'" + c.Quoted + "' is not a valid floating point value: Input_el_demand_Twh= in " + file.string())
        << c.File << " after " << seconds << " s";
    EXPECT_EQ(started.m().input.DataSetName, before) << c.File;
  }
}

}  // namespace
}  // namespace zv
