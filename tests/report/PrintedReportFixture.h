// Test helpers of the printed report: the started program's model, a fixed print time and look-ups of
// the document's texts by position.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "report/PrintedReport.h"

namespace zv::test {

// 5 March 2026, 14:07, with English month names.
inline PrintStamp FixedStamp() {
  PrintStamp stamp;
  stamp.Time = LocalDateTime{2026, 3, 5, 14, 7};
  return stamp;
}

// The program after its start-up sequence, with "." as the decimal separator.
class StartedReportProgram {
 public:
  StartedReportProgram() {
    program_.m().fmt = NumberFormat{'.'};
    program_.Start();
  }
  Model& m() { return program_.m(); }
  TZorvaMainMenu& w() { return program_.w(); }

 private:
  StartedProgram program_;
};

// The texts of a page at a position (any anchor), in drawing order.
inline std::vector<std::string> TextsAt(const ReportDocument& doc, int page, GridX x, GridY y) {
  std::vector<std::string> texts;
  for (const ReportItem& item : doc.Pages.at(static_cast<std::size_t>(page - 1)).Items)
    if (const auto* t = std::get_if<ReportText>(&item); t != nullptr && t->X == x && t->Y == y)
      texts.push_back(t->Text);
  return texts;
}

// The one text at a position, or nothing when there is none; more than one fails the test.
inline std::optional<std::string> TextAt(const ReportDocument& doc, int page, GridX x, GridY y) {
  const auto texts = TextsAt(doc, page, x, y);
  EXPECT_LE(texts.size(), 1u) << "several texts at one position";
  if (texts.empty()) return std::nullopt;
  return texts.front();
}

// Every text of a page, in drawing order.
inline std::vector<std::string> PageTexts(const ReportDocument& doc, int page) {
  std::vector<std::string> texts;
  for (const ReportItem& item : doc.Pages.at(static_cast<std::size_t>(page - 1)).Items)
    if (const auto* t = std::get_if<ReportText>(&item)) texts.push_back(t->Text);
  return texts;
}

}  // namespace zv::test
