// Laying out a page of the printed report on a device: positions in pixels, right alignment, the texts
// that start where another starts, and the fitted texts (the "Output" line, the RES type names).
#include "report/PrintedReportLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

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

// Where a fitted text breaks in a font: the last blank that lets the first part end before the limit
// (and, when asked, the rest too, with the text's own leading blanks), or nothing.
struct Break {
  std::string First, Rest;
};
std::optional<Break> BreakAt(std::string_view text, int x, int cell, int limit, bool restMustFit,
                             const ReportTextWidth& width) {
  const std::string_view indent = text.substr(0, text.size() - TrimBlanks(text, true).size());
  for (std::size_t blank = text.rfind(' '); blank != std::string_view::npos && blank > indent.size();
       blank = text.rfind(' ', blank - 1)) {
    const std::string_view first = TrimBlanks(text.substr(0, blank), false);
    if (first.size() <= indent.size() || x + width(first, cell) >= limit) continue;
    const std::string rest = std::string(indent) + std::string(TrimBlanks(text.substr(blank), true));
    if (restMustFit && x + width(rest, cell) >= limit)
      return std::nullopt;  // a later blank only lengthens it
    return Break{std::string(first), rest};
  }
  return std::nullopt;
}

// The longest beginning of `text`, cut at a character, that with a "." after it (blanks before the cut
// dropped) ends before the limit; only the text's leading blanks and the "." when nothing else fits.
std::string CutToFit(std::string_view text, int x, int cell, int limit, const ReportTextWidth& width) {
  const std::size_t indent = text.size() - TrimBlanks(text, true).size();
  std::string best = std::string(text.substr(0, indent)) + ".";
  for (std::size_t end = indent + 1; end <= text.size(); ++end) {
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;  // mid-letter
    const std::string_view kept = TrimBlanks(text.substr(0, end), false);
    if (kept.size() <= indent) continue;
    std::string cut = std::string(kept) + ".";
    if (x + width(cut, cell) >= limit) break;  // a longer beginning is only wider
    best = std::move(cut);
  }
  return best;
}

// The fitted text: one line in the largest font that ends before the limit, else broken or cut (see
// TextFit).
void PlaceFitted(const ReportText& t, int x, int y, const ReportGrid& grid, const ReportTextWidth& width,
                 std::vector<PlacedItem>& out) {
  const int limit = ToDeviceX(t.Fit->EndBefore, grid);
  const int normal = FontCellHeight(ReportFont::Normal, grid);
  const int smallest = std::max(1, normal * t.Fit->SmallestPercent / 100);
  const int full = FontCellHeight(t.Font, grid);
  // The top of a line in a smaller font: the text's own, or lower by the cells' difference so that the
  // letters stand on the line's baseline.
  const auto top = [&](int cell) { return t.Fit->KeepBaseline ? y + full - cell : y; };
  for (int cell = full; cell >= smallest; --cell) {
    if (x + width(t.Text, cell) < limit) {
      out.emplace_back(PlacedText{x, top(cell), cell, t.Text});
      return;
    }
  }
  if (t.Fit->WhenTooWide == TooWide::Cut) {
    out.emplace_back(PlacedText{x, top(smallest), smallest, CutToFit(t.Text, x, smallest, limit, width)});
    return;
  }
  std::optional<Break> parts;
  int cell = normal;
  for (; cell >= smallest && !parts; --cell) parts = BreakAt(t.Text, x, cell, limit, true, width);
  if (parts) {
    ++cell;  // the loop stepped past the cell that fits
  } else {
    cell = smallest;
    parts = BreakAt(t.Text, x, cell, limit, false, width);
  }
  if (!parts) {
    out.emplace_back(PlacedText{x, top(smallest), smallest, t.Text});  // no blank to break at: it runs on
    return;
  }
  out.emplace_back(PlacedText{x, top(cell), cell, std::move(parts->First)});
  if (!TrimBlanks(parts->Rest, true).empty())
    out.emplace_back(PlacedText{x, ToDeviceY(t.Fit->WrapY, grid), cell, std::move(parts->Rest)});
}

// A column rule (vertical) or a row rule (horizontal) in device pixels: where it stands (At), from where
// to where it runs, half its pen's width, and how far a text keeps off it.
struct StraightRule {
  int At, From, To, HalfPen, Clearance;
};
struct PageRules {
  std::vector<StraightRule> Columns, Rows;
};

PageRules StraightRules(const ReportPage& page, const ReportGrid& grid, int dotsPerInch) {
  PageRules rules;
  for (const ReportItem& item : page.Items) {
    const auto* r = std::get_if<ReportRule>(&item);
    if (r == nullptr) continue;
    const int x1 = ToDeviceX(r->X1, grid), x2 = ToDeviceX(r->X2, grid);
    const int y1 = ToDeviceY(r->Y1, grid), y2 = ToDeviceY(r->Y2, grid);
    // Half the rule's own pen and a light pen's width of white between the rule and the letters.
    const int halfPen = PenWidth(r->Pen, dotsPerInch) / 2;
    const int clearance = halfPen + PenWidth(ReportPen::Light, dotsPerInch);
    if (x1 == x2) rules.Columns.push_back({x1, std::min(y1, y2), std::max(y1, y2), halfPen, clearance});
    if (y1 == y2) rules.Rows.push_back({y1, std::min(x1, x2), std::max(x1, x2), halfPen, clearance});
  }
  return rules;
}

// Where a text starts downwards so that no row rule runs through its cell: each text stands on white that
// covers its cell, and would cut the rule. A text that hangs from a rule (the rule across the upper half
// of its cell) moves just below it where the page leaves room, one that stands on a rule moves just above
// it: page 1's date at row 119 lies on the frame's bottom line where the row unit divides the page height
// with a small remainder (A4), page 2's last line at row 117 where the font is held to the column unit
// (Letter).
int ClearOfRowRules(const std::vector<StraightRule>& rules, int x, int y, int cell, int textWidth,
                    int pageHeight) {
  for (const StraightRule& r : rules) {
    if (r.To <= x || r.From >= x + textWidth) continue;                   // not across the text
    if (r.At + r.HalfPen <= y || r.At - r.HalfPen >= y + cell) continue;  // above or below it
    if (r.At < y + cell / 2) {
      if (r.At + r.Clearance + cell <= pageHeight) y = r.At + r.Clearance;
    } else if (r.At - r.Clearance - cell >= 0) {
      y = r.At - r.Clearance - cell;
    }
  }
  return y;
}

// Where a left-aligned text starts so that its letters keep clear of the column rules across its row: a
// heading placed on a rule, or one that ends on the next rule, reads as run into the next column
// ("Ba- lance" and "Elec. demand"). It moves off the rule by less than a letter; a text that plainly
// crosses a rule stays where it is.
int ClearOfColumnRules(const std::vector<StraightRule>& rules, std::string_view text, int x, int y, int cell,
                       const ReportTextWidth& width) {
  const std::string_view ink = TrimBlanks(TrimBlanks(text, true), false);
  if (ink.empty()) return x;
  const int inkStart = x + width(text.substr(0, text.size() - TrimBlanks(text, true).size()), cell);
  const int inkEnd = x + width(TrimBlanks(text, false), cell);
  for (const StraightRule& r : rules) {
    if (r.To <= y || r.From >= y + cell) continue;
    if (std::abs(inkStart - r.At) < r.Clearance) return x + (r.At + r.Clearance - inkStart);
    if (inkStart < r.At - r.Clearance && std::abs(inkEnd - r.At) < r.Clearance)
      return x - (inkEnd - (r.At - r.Clearance));
  }
  return x;
}

}  // namespace

std::vector<PlacedItem> LayOutReportPage(const ReportPage& page, const ReportGrid& grid, int dotsPerInch,
                                         const ReportTextWidth& width) {
  std::vector<PlacedItem> out;
  out.reserve(page.Items.size() + 1);
  // Where each item's text starts, for the texts that start where an earlier one starts.
  std::vector<int> starts(page.Items.size(), 0);
  const PageRules rules = StraightRules(page, grid, dotsPerInch);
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
      // A text never runs below the printable page, where a printer cuts it off: page 1's date at row 119
      // would on paper whose height leaves a small remainder of H div 120 (Letter). It then ends at the
      // bottom edge, still below the border.
      int y = std::min(ToDeviceY(t.Y, grid), grid.Height - cell);
      int x = 0;
      switch (t.Anchor) {
        case TextAnchor::Left:
          x = ToDeviceX(t.X, grid);
          if (!t.Fit) x = ClearOfColumnRules(rules.Columns, t.Text, x, y, cell, width);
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
      if (t.Fit) {
        PlaceFitted(t, x, y, grid, width, out);
      } else {
        y = ClearOfRowRules(rules.Rows, x, y, cell, width(t.Text, cell), grid.Height);
        out.emplace_back(PlacedText{x, y, cell, t.Text});
      }
    }
  }
  return out;
}

}  // namespace zv
