// Laying out a page of the printed report on a device: positions in pixels, right alignment, the texts
// that start where another starts, and the fitted "Output" line.
#include "report/PrintedReportLayout.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace {

constexpr int kPenDotsPerInch = 600;  // the pens' widths are pixels at this resolution

int PenWidth(ReportPen pen, int dotsPerInch) {
  const int width = pen == ReportPen::Heavy ? kHeavyPenWidth : kLightPenWidth;
  return std::max(1,
                  static_cast<int>(std::lround(static_cast<double>(width) * dotsPerInch / kPenDotsPerInch)));
}

std::string_view TrimBlanks(std::string_view text, bool front) {
  while (!text.empty() && (front ? text.front() : text.back()) == ' ')
    front ? text.remove_prefix(1) : text.remove_suffix(1);
  return text;
}

// The fitted text: the largest cell from the text's font down to the normal font with which it ends
// before the limit; still too wide in the normal font, it breaks once at the last blank that lets the
// first part end before the limit, the rest going to the wrap row.
void PlaceFitted(const ReportText& t, int x, int y, const ReportGrid& grid, const ReportTextWidth& width,
                 std::vector<PlacedItem>& out) {
  const int limit = ToDeviceX(t.Fit->EndBefore, grid);
  const int normal = FontCellHeight(ReportFont::Normal, grid);
  for (int cell = FontCellHeight(t.Font, grid); cell >= normal; --cell) {
    if (x + width(t.Text, cell) < limit) {
      out.emplace_back(PlacedText{x, y, cell, t.Text});
      return;
    }
  }
  const std::string_view text = t.Text;
  for (std::size_t blank = text.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = text.rfind(' ', blank - 1)) {
    const std::string_view first = TrimBlanks(text.substr(0, blank), false);
    if (first.empty() || x + width(first, normal) >= limit) continue;
    out.emplace_back(PlacedText{x, y, normal, std::string(first)});
    const std::string_view rest = TrimBlanks(text.substr(blank), true);
    if (!rest.empty())
      out.emplace_back(PlacedText{x, ToDeviceY(t.Fit->WrapY, grid), normal, std::string(rest)});
    return;
  }
  out.emplace_back(PlacedText{x, y, normal, t.Text});  // no blank to break at: it runs on, never cut
}

}  // namespace

std::vector<PlacedItem> LayOutReportPage(const ReportPage& page, const ReportGrid& grid, int dotsPerInch,
                                         const ReportTextWidth& width) {
  std::vector<PlacedItem> out;
  out.reserve(page.Items.size() + 1);
  // Where each item's text starts, for the texts that start where an earlier one starts.
  std::vector<int> starts(page.Items.size(), 0);
  for (std::size_t i = 0; i < page.Items.size(); ++i) {
    const ReportItem& item = page.Items[i];
    if (const auto* r = std::get_if<ReportRule>(&item)) {
      out.emplace_back(PlacedRule{ToDeviceX(r->X1, grid), ToDeviceY(r->Y1, grid), ToDeviceX(r->X2, grid),
                                  ToDeviceY(r->Y2, grid), PenWidth(r->Pen, dotsPerInch)});
    } else if (const auto* l = std::get_if<ReportLogo>(&item)) {
      out.emplace_back(PlacedLogo{ToDeviceX(l->Left, grid), ToDeviceY(l->Top, grid),
                                  ToDeviceX(l->Right, grid), ToDeviceY(l->Bottom, grid)});
    } else {
      const auto& t = std::get<ReportText>(item);
      const int cell = FontCellHeight(t.Font, grid);
      const int y = ToDeviceY(t.Y, grid);
      int x = 0;
      switch (t.Anchor) {
        case TextAnchor::Left:
          x = ToDeviceX(t.X, grid);
          break;
        case TextAnchor::Right:
          x = ToDeviceX(t.X, grid) - width(t.Text, cell);
          break;
        case TextAnchor::StartOfItem:
          x = t.Ref >= 0 && static_cast<std::size_t>(t.Ref) < i ? starts[static_cast<std::size_t>(t.Ref)]
                                                                : ToDeviceX(t.X, grid);
          break;
      }
      starts[i] = x;
      if (t.Fit)
        PlaceFitted(t, x, y, grid, width, out);
      else
        out.emplace_back(PlacedText{x, y, cell, t.Text});
    }
  }
  return out;
}

}  // namespace zv
