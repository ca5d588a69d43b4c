// The whole results report of the start-up data set (TAB separator, every section and column group, the
// annual-costs page, the first week of hours) against its golden file, with the differing cells named by
// their column headers.
//
// The golden file is rewritten only on purpose: run the test with ZV_UPDATE_GOLDEN=1 in the environment,
//   ZV_UPDATE_GOLDEN=1 build/debug/bin/test_results --gtest_filter='GoldenReport.*'
// and review the change of tests/results/golden/StartupReport.txt before committing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "ResultsFixture.h"
#include "dataset/TextFile.h"
#include "results/ResultsText.h"
#include "support/GoldenFile.h"

namespace zv {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(ZV_SOURCE_DIR) / "tests" / "results" / "golden" / "StartupReport.txt";

std::vector<std::string> SplitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '\t');) cells.push_back(cell);
  return cells;
}

// A readable account of where two reports differ: the count of differing lines and, for the first ones,
// the line, and for rows of cells each differing cell with the header of its column.
std::string DescribeDifferences(const std::vector<std::string>& expected,
                                const std::vector<std::string>& actual,
                                const std::vector<std::string>& headers) {
  std::ostringstream out;
  const std::size_t common = std::min(expected.size(), actual.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] == actual[i]) continue;
    if (++differing > 12) continue;
    out << "line " << i + 1 << ":\n";
    const auto want = SplitCells(expected[i]);
    const auto got = SplitCells(actual[i]);
    if (want.size() != got.size() || want.size() < 2) {
      out << "  expected: " << expected[i].substr(0, 200) << "\n  actual:   " << actual[i].substr(0, 200)
          << "\n";
      continue;
    }
    std::size_t shown = 0;
    for (std::size_t c = 0; c < want.size(); ++c) {
      if (want[c] == got[c] || ++shown > 8) continue;
      const std::string header = c < headers.size() ? headers[c] : "?";
      out << "  cell " << c << " [" << header << "] (row " << want[0] << "): expected '" << want[c]
          << "', actual '" << got[c] << "'\n";
    }
  }
  if (differing > 12) out << "... and " << differing - 12 << " more differing lines\n";
  if (expected.size() != actual.size())
    out << "expected " << expected.size() << " lines, the report has " << actual.size() << "\n";
  out << "If the change is intended, rewrite the golden file: ZV_UPDATE_GOLDEN=1 test_results "
         "--gtest_filter='GoldenReport.*'\n";
  return out.str();
}

TEST(GoldenReport, StartUpDataSetWithEveryColumnAndTheFirstWeek) {
  auto m = test::ShownDefaultModel();
  m->run.ReportColumnFlags.fill(true);
  test::SetReportHours(*m, "1", "168");
  std::vector<std::string> lines;
  FindLines(*m, lines);

  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  if (test::GoldenUpdateRequested()) {
    std::filesystem::create_directories(kGoldenFile.parent_path());
    WriteFileBytes(kGoldenFile, text);
    GTEST_SKIP() << "golden file rewritten: " << kGoldenFile;
  }
  ASSERT_TRUE(std::filesystem::exists(kGoldenFile))
      << "no golden file " << kGoldenFile << "; write it with ZV_UPDATE_GOLDEN=1";
  const std::vector<std::string> expected = SplitLines(ReadFileBytes(kGoldenFile));
  if (expected != lines) {
    // The header line 1 of the report names the columns.
    std::vector<std::string> headers;
    for (const std::string& line : lines)
      if (line.rfind("                 \t", 0) == 0) {
        headers = SplitCells(line);
        break;
      }
    ADD_FAILURE() << "the report differs from " << kGoldenFile << "\n"
                  << DescribeDifferences(expected, lines, headers);
  }
}

}  // namespace
}  // namespace zv
