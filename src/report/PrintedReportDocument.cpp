// The printed report's grid arithmetic and the text dump of a document.
#include "report/PrintedReportDocument.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "dataset/Errors.h"

namespace zv {

namespace {

int CheckedInt(std::int64_t value) {
  // The position is worked out in 64 bits, and a pixel outside the int range raises
  // RangeCheckError instead of wrapping.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw RangeCheckError();
  return static_cast<int>(value);
}

// n units and, for an odd count of halves, one half unit more (the half unit is unit div 2).
std::int64_t Offset(int halfUnits, int unit, int halfUnit) {
  // With a column of 68 px and a half column of 34 px, column 14.5 (29 half units) gives 14 × 68 +
  // 1 × 34 = 986.
  return static_cast<std::int64_t>(halfUnits / 2) * unit +
         static_cast<std::int64_t>(halfUnits % 2) * halfUnit;
}

std::string Units(int halfUnits) {
  // The dump's own notation: 29 half units print "14.5", 4 print "2".
  std::string text = std::to_string(halfUnits / 2);
  if (halfUnits % 2 != 0) text += ".5";
  return text;
}

void Append(std::string& out, std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) out += piece;
}

void AppendX(std::string& out, GridX x) {
  // ColW(2) prints "cW-2", Col(3) prints "c3".
  Append(out, {x.FromRight ? "cW-" : "c", Units(x.HalfUnits)});
}
void AppendY(std::string& out, GridY y) {
  Append(out, {y.FromBottom ? "rH-" : "r", Units(y.HalfUnits)});
}

void AppendPoint(std::string& out, GridX x, GridY y) {
  AppendX(out, x);
  out += ' ';
  AppendY(out, y);
}

void DumpItem(const ReportText& t, std::string& out) {
  out += "text  ";
  if (t.Anchor == TextAnchor::StartOfItem) {
    // Ref + 1 so the referenced item reads with the same 1-based number the dump gives it. The X
    // of such a text is unused and not printed.
    Append(out, {"@", std::to_string(t.Ref + 1), " "});
    AppendY(out, t.Y);
    out += ' ';
  } else {
    AppendPoint(out, t.X, t.Y);
    out += t.Anchor == TextAnchor::Right ? " right " : " left ";
  }
  out += t.Font == ReportFont::Title ? "title" : "normal";
  // Only a fit that differs from the default prints "fit", followed by just the fields that depart
  // from it.
  if (t.Fit != TextFit{}) {
    out += " fit";
    if (t.Fit.Limit) {
      out += '<';
      AppendX(out, *t.Fit.Limit);
    }
    if (t.Fit.WhenTooWide == TooWide::BreakOnce) {
      out += " wrap ";
      AppendY(out, t.Fit.WrapY);
    }
    if (t.Fit.WhenTooWide == TooWide::CutMiddle) out += " middle";
    if (t.Fit.SmallestPercent != TextFit{}.SmallestPercent)
      Append(out, {" min ", std::to_string(t.Fit.SmallestPercent), "%"});
    if (!t.Fit.KeepBaseline) out += " top";
    if (t.Fit.KeepHead != 0 || t.Fit.KeepTail != 0)
      Append(out, {" keep ", std::to_string(t.Fit.KeepHead), "+", std::to_string(t.Fit.KeepTail)});
    if (t.Fit.OneSizeAlongTheRow) out += " row-size";
    if (t.Fit.GivesWay) out += " gives-way";
    if (!t.Fit.WholeNumber.empty()) Append(out, {" whole \"", t.Fit.WholeNumber, "\""});
  }
  Append(out, {" \"", t.Text, "\""});
}

void DumpItem(const ReportRule& r, std::string& out) {
  out += r.Pen == ReportPen::Heavy ? "rule  heavy " : "rule  light ";
  AppendPoint(out, r.X1, r.Y1);
  out += " - ";
  AppendPoint(out, r.X2, r.Y2);
}

void DumpItem(const ReportLogo& l, std::string& out) {
  out += "logo  ";
  AppendPoint(out, l.Left, l.Top);
  out += " - ";
  AppendPoint(out, l.Right, l.Bottom);
}

}  // namespace

ReportGrid MakeReportGrid(int width, int height) {
  // For a printable page of 6800 × 4700 px: column 68, half 34, row 39 (4700 div 120), half 19,
  // font unit min(67, 68) = 67.
  if (width < 100 || height < 120) throw RangeCheckError();
  ReportGrid grid;
  grid.Width = width;
  grid.Height = height;
  grid.Column = width / 100;
  grid.HalfColumn = grid.Column / 2;
  grid.Row = height / 120;
  grid.HalfRow = grid.Row / 2;
  // The font follows the page's height, but never grows wider against the columns than on A4 (where
  // H div 70 is the smaller): on paper relatively higher than A4, such as Letter, the texts would
  // otherwise run into their neighbours.
  grid.FontUnit = std::min(height / 70, width / 100);
  return grid;
}

int ToDeviceX(GridX x, const ReportGrid& grid) {
  const std::int64_t offset = Offset(x.HalfUnits, grid.Column, grid.HalfColumn);
  // From the right edge on a 6800 px page with 68 px columns, ColW(2) lies at 6800 - 136 = 6664.
  return CheckedInt(x.FromRight ? grid.Width - offset : offset);
}

int ToDeviceY(GridY y, const ReportGrid& grid) {
  const std::int64_t offset = Offset(y.HalfUnits, grid.Row, grid.HalfRow);
  return CheckedInt(y.FromBottom ? grid.Height - offset : offset);
}

int FontCellHeight(ReportFont font, const ReportGrid& grid) {
  return font == ReportFont::Title ? 2 * grid.FontUnit : grid.FontUnit;
}

std::string DumpPrintedReport(const ReportDocument& document) {
  std::string out;
  for (std::size_t p = 0; p < document.Pages.size(); ++p) {
    const auto& items = document.Pages[p].Items;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Page and item are numbered from 1. Padding to at least six characters plus a blank starts
      // every item text in one column while the numbers stay that short.
      std::string number = std::to_string(p + 1) + "." + std::to_string(i + 1);
      number.resize(std::max<std::size_t>(number.size(), 6), ' ');
      out += number + " ";
      // std::visit picks the DumpItem overload for a text, a rule or the logo.
      std::visit([&](const auto& item) { DumpItem(item, out); }, items[i]);
      out += '\n';
    }
  }
  return out;
}

}  // namespace zv
