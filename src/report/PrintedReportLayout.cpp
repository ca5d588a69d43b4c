// Laying out a page of the printed report on a device: positions in pixels, right alignment, the texts
// that start where another starts, and every text fitted into its cell.
#include "report/PrintedReportLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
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
// dropped) is no wider than `room`; only the text's leading blanks and the "." when nothing else fits.
std::string CutToFit(std::string_view text, int cell, int room, const ReportTextWidth& width) {
  const std::size_t indent = text.size() - TrimBlanks(text, true).size();
  std::string best = std::string(text.substr(0, indent)) + ".";
  for (std::size_t end = indent + 1; end <= text.size(); ++end) {
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;  // mid-letter
    const std::string_view kept = TrimBlanks(text.substr(0, end), false);
    if (kept.size() <= indent) continue;
    std::string cut = std::string(kept) + ".";
    if (width(cut, cell) > room) break;  // a longer beginning is only wider
    best = std::move(cut);
  }
  return best;
}

// A figure: digits, with a sign and a decimal separator, blanks around them. Cutting one would print
// another number.
bool IsFigure(std::string_view text) {
  text = TrimBlanks(TrimBlanks(text, true), false);
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.front() >= '0' && text.front() <= '9' &&
         text.find_first_not_of("0123456789.,") == std::string_view::npos;
}

// The "Output" line: one line in the largest font that ends before the limit, else broken once (see
// TooWide::BreakOnce).
void PlaceBrokenOnce(const ReportText& t, int x, int y, int limit, const ReportGrid& grid,
                     const ReportTextWidth& width, std::vector<PlacedText>& out) {
  const int normal = FontCellHeight(ReportFont::Normal, grid);
  const int full = FontCellHeight(t.Font, grid);
  const int smallest = std::max(1, full * t.Fit.SmallestPercent / 100);
  // The top of a line in a smaller font: the text's own, or lower by the cells' difference so that the
  // letters stand on the line's baseline.
  const auto top = [&](int cell) { return t.Fit.KeepBaseline ? y + full - cell : y; };
  for (int cell = full; cell >= smallest; --cell) {
    if (x + width(t.Text, cell) < limit) {
      out.push_back(PlacedText{x, top(cell), cell, t.Text});
      return;
    }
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
    out.push_back(PlacedText{x, top(smallest), smallest, t.Text});  // no blank to break at: it runs on
    return;
  }
  out.push_back(PlacedText{x, top(cell), cell, std::move(parts->First)});
  if (!TrimBlanks(parts->Rest, true).empty())
    out.push_back(PlacedText{x, ToDeviceY(t.Fit.WrapY, grid), cell, std::move(parts->Rest)});
}

// A column rule (vertical) or a row rule (horizontal) in device pixels: where it stands (At), from where
// to where it runs, half its pen's width, and how far a text keeps off it.
struct StraightRule {
  int At, From, To, HalfPen, Clearance;
};
struct PageRules {
  std::vector<StraightRule> Columns, Rows;
  std::vector<StraightRule> Logos;  // the left edge of each logo: a cell ends before it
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
  for (const ReportItem& item : page.Items)
    if (const auto* l = std::get_if<ReportLogo>(&item)) {
      const int top = ToDeviceY(l->Top, grid), bottom = ToDeviceY(l->Bottom, grid);
      rules.Logos.push_back({ToDeviceX(l->Left, grid), std::min(top, bottom), std::max(top, bottom), 0,
                             PenWidth(ReportPen::Light, dotsPerInch)});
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

// A word of a text already placed on the page: where its letters run and the rows of its cell.
struct PlacedWord {
  int From, To, Top, Bottom;
};

// Whether a cell from `top` to `bottom` lies on the line of another (they share more than a quarter of the
// lower one): texts half a row apart share a line, texts two rows apart do not.
bool OnOneLine(int top, int bottom, int otherTop, int otherBottom) {
  const int shared = std::min(bottom, otherBottom) - std::max(top, otherTop);
  return shared > 0 && 4 * shared > std::min(bottom - top, otherBottom - otherTop);
}

// The words of a placed line `lineWidth` wide (or -1: not yet measured): the runs of letters between its
// blanks.
void AddWords(const PlacedText& placed, int lineWidth, const ReportTextWidth& width,
              std::map<int, std::vector<PlacedWord>>& words) {
  const std::string_view text = placed.Text;
  const int top = placed.Y, bottom = placed.Y + placed.CellHeight;
  // A line without a blank is one word, as wide as the line.
  if (lineWidth >= 0 && !text.empty() && text.find(' ') == std::string_view::npos) {
    words[top].push_back({placed.X, placed.X + lineWidth, top, bottom});
    return;
  }
  for (std::size_t from = text.find_first_not_of(' '); from != std::string_view::npos;) {
    std::size_t to = text.find(' ', from);
    if (to == std::string_view::npos) to = text.size();
    words[top].push_back({placed.X + width(text.substr(0, from), placed.CellHeight),
                          placed.X + width(text.substr(0, to), placed.CellHeight), top, bottom});
    from = text.find_first_not_of(' ', to);
  }
}

// Lays out one page, text by text in drawing order: each text keeps inside the cell that the rules, the
// logo and the texts placed before it leave it on its line.
class PageLayout {
 public:
  PageLayout(const ReportPage& page, const ReportGrid& grid, int dotsPerInch, const ReportTextWidth& width)
      : page_(page),
        grid_(grid),
        width_(width),
        dotsPerInch_(dotsPerInch),
        rules_(StraightRules(page, grid, dotsPerInch)),
        gap_(width(" ", FontCellHeight(ReportFont::Normal, grid))),
        starts_(page.Items.size(), 0) {}

  std::vector<PlacedItem> Run() {
    std::vector<PlacedItem> out;
    out.reserve(page_.Items.size() + 1);
    for (std::size_t i = 0; i < page_.Items.size();) {
      const ReportItem& item = page_.Items[i];
      if (const auto* r = std::get_if<ReportRule>(&item)) {
        out.emplace_back(PlacedRule{ToDeviceX(r->X1, grid_), ToDeviceY(r->Y1, grid_), ToDeviceX(r->X2, grid_),
                                    ToDeviceY(r->Y2, grid_), PenWidth(r->Pen, dotsPerInch_)});
        ++i;
      } else if (const auto* l = std::get_if<ReportLogo>(&item)) {
        out.emplace_back(PlacedLogo{ToDeviceX(l->Left, grid_), ToDeviceY(l->Top, grid_),
                                    ToDeviceX(l->Right, grid_), ToDeviceY(l->Bottom, grid_)});
        ++i;
      } else {
        const std::size_t end = EndOfColumn(i);
        for (MeasuredText& line : PlaceTexts(i, end)) {
          AddWords(line.Text, line.Width, width_, words_);
          out.emplace_back(std::move(line.Text));
        }
        i = end;
      }
    }
    return out;
  }

 private:
  // A text at its place before it is fitted: where it starts (a right-aligned text: where it ends), its
  // top, its font's cell, and the room its cell leaves it.
  struct Placing {
    const ReportText* Text;
    int X, Y, Full, Room;
    int Natural;  // its width in its own font
  };
  // A placed line and its width (-1: not measured).
  struct MeasuredText {
    PlacedText Text;
    int Width;
  };

  // The items from `first` on that are a column: right-aligned texts drawn one after another at one edge
  // (a single text otherwise).
  std::size_t EndOfColumn(std::size_t first) const {
    const auto& head = std::get<ReportText>(page_.Items[first]);
    std::size_t end = first + 1;
    if (head.Anchor != TextAnchor::Right) return end;
    for (; end < page_.Items.size(); ++end) {
      const auto* t = std::get_if<ReportText>(&page_.Items[end]);
      if (t == nullptr || t->Anchor != TextAnchor::Right || t->X != head.X) break;
    }
    return end;
  }

  // Texts `first` to `end` (one text, or a column): the figures of a column share one font, the largest in
  // which each of them fits its cell, so that the column reads in one size.
  std::vector<MeasuredText> PlaceTexts(std::size_t first, std::size_t end) {
    std::vector<Placing> placing;
    for (std::size_t i = first; i < end; ++i)
      placing.push_back(Place(std::get<ReportText>(page_.Items[i]), i));
    int shared = std::numeric_limits<int>::max();
    for (const Placing& p : placing)
      if (IsFigure(p.Text->Text))
        if (const int cell = LargestFitting(p, 1); cell > 0) shared = std::min(shared, cell);
    std::vector<MeasuredText> lines;
    for (std::size_t k = 0; k < placing.size(); ++k) {
      const Placing& p = placing[k];
      const ReportText& t = *p.Text;
      if (t.Fit.WhenTooWide == TooWide::BreakOnce) {
        std::vector<PlacedText> parts;
        PlaceBrokenOnce(t, p.X, p.Y, p.X + p.Room, grid_, width_, parts);
        for (PlacedText& part : parts) lines.push_back({std::move(part), -1});
      } else {
        MeasuredText fitted = Fitted(p, IsFigure(t.Text) ? shared : 0);
        fitted.Text.X = t.Anchor == TextAnchor::Right ? p.X - fitted.Width : p.X;
        lines.push_back(std::move(fitted));
      }
      starts_[first + k] = lines.back().Text.X;
    }
    return lines;
  }

  Placing Place(const ReportText& t, std::size_t index) const {
    const int full = FontCellHeight(t.Font, grid_);
    const int natural = width_(t.Text, full);
    // A text never runs below the printable page, where a printer cuts it off: page 1's date at row 119
    // would on paper whose height leaves a small remainder of H div 120 (Letter). It then ends at the
    // bottom edge, still below the border.
    int y = std::min(ToDeviceY(t.Y, grid_), grid_.Height - full);
    int x = 0;
    switch (t.Anchor) {
      case TextAnchor::Left:
        x = ClearOfColumnRules(rules_.Columns, t.Text, ToDeviceX(t.X, grid_), y, full, width_);
        break;
      case TextAnchor::Right:
        x = ToDeviceX(t.X, grid_) - natural;
        break;
      case TextAnchor::StartOfItem:
        x = t.Ref >= 0 && static_cast<std::size_t>(t.Ref) < index ? starts_[static_cast<std::size_t>(t.Ref)]
                                                                  : ToDeviceX(t.X, grid_);
        x = ClearOfWordsBefore(x, y, full);
        break;
    }
    y = ClearOfRowRules(rules_.Rows, x, y, full, natural, grid_.Height);
    if (t.Anchor == TextAnchor::Right) {
      const int edge = ToDeviceX(t.X, grid_);
      return Placing{&t, edge, y, full, edge - CellStart(t, edge, y, full), natural};
    }
    return Placing{&t, x, y, full, CellEnd(t, x, y, full) - x, natural};
  }

  // The largest cell from the text's own down to `smallest` in which it is no wider than its room, or 0.
  int LargestFitting(const Placing& p, int smallest) const {
    if (p.Natural <= p.Room) return p.Full;
    for (int cell = p.Full - 1; cell >= smallest; --cell)
      if (width_(p.Text->Text, cell) <= p.Room) return cell;
    return 0;
  }

  // The text shown in a cell of `cell` pixels, on its line's baseline or at its top. X is left to the
  // caller.
  MeasuredText Sized(const Placing& p, std::string text, int cell) const {
    const ReportText& t = *p.Text;
    const int width = cell == p.Full && text == t.Text ? p.Natural : width_(text, cell);
    return {PlacedText{0, t.Fit.KeepBaseline ? p.Y + p.Full - cell : p.Y, cell, std::move(text)}, width};
  }

  // The text in the largest font in which it is no wider than its room, down to its smallest; then cut,
  // or, a figure, smaller still. A figure of a column takes the column's cell (`shared`) where it fits it.
  // X is left to the caller.
  MeasuredText Fitted(const Placing& p, int shared) const {
    const ReportText& t = *p.Text;
    if (shared > 0 && shared <= p.Full) {
      MeasuredText sized = Sized(p, t.Text, shared);
      if (sized.Width <= p.Room) return sized;
    }
    const bool figure = IsFigure(t.Text);
    const int smallest = figure ? 1 : std::max(1, p.Full * t.Fit.SmallestPercent / 100);
    if (const int cell = LargestFitting(p, smallest); cell > 0) return Sized(p, t.Text, cell);
    if (figure) return Sized(p, t.Text, p.Full);  // no room at all: it stands as the grid puts it
    return Sized(p, CutToFit(t.Text, smallest, p.Room, width_), smallest);
  }

  bool CrossesLine(const StraightRule& r, int y, int cell) const { return r.To > y && r.From < y + cell; }

  // Where the cell of a text that starts at x ends: before the next column rule, logo or earlier word on
  // its line, or at its limit.
  int CellEnd(const ReportText& t, int x, int y, int cell) const {
    int end = t.Fit.Limit ? ToDeviceX(*t.Fit.Limit, grid_) : grid_.Width;
    for (const auto* stops : {&rules_.Columns, &rules_.Logos})
      for (const StraightRule& r : *stops)
        if (CrossesLine(r, y, cell) && r.At > x) end = std::min(end, r.At - r.Clearance);
    ForWordsNear(y, cell, [&](const PlacedWord& w) {
      if (w.From >= x && OnOneLine(y, y + cell, w.Top, w.Bottom)) end = std::min(end, w.From - gap_);
    });
    return end;
  }

  // Where the cell of a text that ends at `edge` starts: after the last column rule or earlier word before
  // it on its line, or at its limit.
  int CellStart(const ReportText& t, int edge, int y, int cell) const {
    int start = t.Fit.Limit ? ToDeviceX(*t.Fit.Limit, grid_) : 0;
    for (const StraightRule& r : rules_.Columns)
      if (CrossesLine(r, y, cell) && r.At < edge) start = std::max(start, r.At + r.Clearance);
    ForWordsNear(y, cell, [&](const PlacedWord& w) {
      if (w.To <= edge && OnOneLine(y, y + cell, w.Top, w.Bottom)) start = std::max(start, w.To + gap_);
    });
    return start;
  }

  // A text that starts where another starts keeps a blank clear of the words placed before it on its
  // line: the stabilisation heading beside the shares when the sum it starts at is wide. The words come in
  // drawing order, not from left to right: a move may land on a word already passed, so the pass is
  // repeated until the start stays (it only moves right, past one word at a time).
  int ClearOfWordsBefore(int x, int y, int cell) const {
    for (int before = x - 1; before != x;) {
      before = x;
      ForWordsNear(y, cell, [&](const PlacedWord& w) {
        if (w.From < x && w.To + gap_ > x && OnOneLine(y, y + cell, w.Top, w.Bottom)) x = w.To + gap_;
      });
    }
    return x;
  }

  // Each word placed so far whose cell may reach into the rows from y to y + cell: those that start
  // less than the tallest cell above them.
  template <class Visit>
  void ForWordsNear(int y, int cell, Visit visit) const {
    for (auto line = words_.lower_bound(y - FontCellHeight(ReportFont::Title, grid_));
         line != words_.end() && line->first < y + cell; ++line)
      for (const PlacedWord& w : line->second) visit(w);
  }

  const ReportPage& page_;
  const ReportGrid& grid_;
  const ReportTextWidth& width_;
  int dotsPerInch_;
  PageRules rules_;
  int gap_;                  // a blank of the normal font between texts on one line
  std::vector<int> starts_;  // where each item's text starts, for the texts that start where it does
  std::map<int, std::vector<PlacedWord>> words_;  // of the texts placed so far, by their tops
};

}  // namespace

std::vector<PlacedItem> LayOutReportPage(const ReportPage& page, const ReportGrid& grid, int dotsPerInch,
                                         const ReportTextWidth& width) {
  return PageLayout(page, grid, dotsPerInch, width).Run();
}

}  // namespace zv
