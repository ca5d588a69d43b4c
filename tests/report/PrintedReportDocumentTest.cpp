// The printed report's grid in device pixels and the text dump of a document.
#include <gtest/gtest.h>

#include "dataset/Errors.h"
#include "report/PrintedReportDocument.h"

namespace zv {
namespace {

TEST(ReportGrid, PositionsInDevicePixels) {
  // 3333 x 2400 px: column 33 (half 16), row 20 (half 10), font unit 33.
  const ReportGrid grid = MakeReportGrid(3333, 2400);
  EXPECT_EQ(grid.Column, 33);
  EXPECT_EQ(grid.HalfColumn, 16);
  EXPECT_EQ(grid.Row, 20);
  EXPECT_EQ(grid.HalfRow, 10);
  EXPECT_EQ(grid.FontUnit, 33);  // H div 70 is 34: held to the column on a page relatively higher than A4
  EXPECT_EQ(MakeReportGrid(3440, 2400).FontUnit, 34);
  struct Case {
    GridX x;
    int px;
  };
  const Case columns[] = {
      {Col(37.5), 37 * 33 + 16},  // not 37.5 column units rounded
      {Col(0), 0},
      {Col(2), 66},
      {ColW(2), 3333 - 66},  // the remainder of W div 100 stays on the right
      {ColW(8), 3333 - 264},
      {ColW(0.5), 3333 - 16},
  };
  for (const Case& c : columns) EXPECT_EQ(ToDeviceX(c.x, grid), c.px) << c.x.HalfUnits;
  EXPECT_EQ(ToDeviceY(Row(9.5), grid), 190);
  EXPECT_EQ(ToDeviceY(RowH(2), grid), 2360);
  EXPECT_EQ(FontCellHeight(ReportFont::Normal, grid), 33);
  EXPECT_EQ(FontCellHeight(ReportFont::Title, grid), 66);

  // An odd row unit: row n.5 lies half a row unit, rounded down, below row n.
  const ReportGrid odd = MakeReportGrid(3333, 2520);
  EXPECT_EQ(odd.Row, 21);
  EXPECT_EQ(ToDeviceY(Row(1.5), odd), 31);
}

TEST(ReportGrid, APageTooSmallForItsUnitsIsRefused) {
  EXPECT_THROW(MakeReportGrid(99, 2400), RangeCheckError);
  EXPECT_THROW(MakeReportGrid(3333, 119), RangeCheckError);
  EXPECT_NO_THROW(MakeReportGrid(100, 120));
}

TEST(ReportDump, OneLinePerItem) {
  ReportDocument doc;
  doc.Pages.resize(2);
  auto& items = doc.Pages[0].Items;
  items.emplace_back(ReportLogo{ColW(8), Row(3), ColW(3), Row(10)});
  items.emplace_back(ReportRule{Col(2), Row(2), ColW(2), RowH(2), ReportPen::Heavy});
  ReportText number;
  number.X = Col(14.5);
  number.Y = Row(9.5);
  number.Text = "12.34";
  number.Anchor = TextAnchor::Right;
  items.emplace_back(number);
  ReportText heading;
  heading.Y = Row(29);
  heading.Text = "Grid";
  heading.Anchor = TextAnchor::StartOfItem;
  heading.Ref = 2;
  items.emplace_back(heading);
  ReportText output;
  output.X = Col(3);
  output.Y = Row(42.5);
  output.Text = "Output          ";
  output.Font = ReportFont::Title;
  output.Fit = TextFit{.Limit = ColW(3),
                       .SmallestPercent = 50,
                       .WhenTooWide = TooWide::BreakOnce,
                       .WrapY = Row(44.5),
                       .KeepBaseline = false};
  items.emplace_back(output);
  doc.Pages[1].Items.emplace_back(ReportRule{Col(7), Row(10), Col(91), Row(10), ReportPen::Light});
  EXPECT_EQ(DumpPrintedReport(doc),
            "1.1    logo  cW-8 r3 - cW-3 r10\n"
            "1.2    rule  heavy c2 r2 - cW-2 rH-2\n"
            "1.3    text  c14.5 r9.5 right normal \"12.34\"\n"
            "1.4    text  @3 r29 normal \"Grid\"\n"
            "1.5    text  c3 r42.5 left title fit<cW-3 wrap r44.5 min 50% top \"Output          \"\n"
            "2.1    rule  light c7 r10 - c91 r10\n");
}

}  // namespace
}  // namespace zv
