// Laying out a page of the printed report on a device: positions in pixels, right alignment, the texts
// that start where another starts, and every text fitted into its cell.
#include "report/PrintedReportLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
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

// The least white beside a rule in device pixels, with half a pixel to spare for the rounding of text
// widths to whole pixels, rounded up (26 px at 1200 dpi).
int WhitePixels(int dotsPerInch) {
  return static_cast<int>(std::ceil(kWhiteBesideARulePt * dotsPerInch / 72.0 + 0.5));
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

// Where each letter of a UTF-8 text starts (never inside a letter's bytes), and its end.
std::vector<std::size_t> LetterBounds(std::string_view text) {
  std::vector<std::size_t> bounds;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) bounds.push_back(i);
  bounds.push_back(text.size());
  return bounds;
}

// A text as its cut sees it: the parts kept whole at its start (with the leading blanks of what follows
// them) and end, and what lies between them, which a cut shortens.
struct CutParts {
  std::string_view Head, Middle, Tail;
};
CutParts SplitForCut(std::string_view text, const TextFit& fit) {
  const std::size_t tail =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(fit.KeepTail, 0)), text.size());
  const std::size_t head =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(fit.KeepHead, 0)), text.size() - tail);
  std::string_view middle = text.substr(head, text.size() - head - tail);
  const std::size_t indent = middle.size() - TrimBlanks(middle, true).size();
  return {text.substr(0, head + indent), middle.substr(indent), text.substr(text.size() - tail)};
}

// The letters, figures and signs of the report's own texts (printable ASCII).
constexpr std::string_view kLettersOfTheReport =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

constexpr std::string_view kCutMark = ".";
constexpr std::string_view kMiddleMark = "\u2026";  // "…"

// The text cut to be no wider than `room` in a cell of `cell` pixels, or nothing when even one letter of
// what may be cut, with the cut's mark, does not fit. Cut: the longest beginning, cut at a letter, with "."
// after it (blanks before the cut dropped). CutMiddle: as much of the beginning and of the end as fits with
// "…" between them (the end given the odd letter, blanks beside the mark dropped). The kept parts stay whole.
std::optional<std::string> CutToFit(std::string_view text, const TextFit& fit, int cell, int room,
                                    const ReportTextWidth& width) {
  const CutParts parts = SplitForCut(text, fit);
  const auto fits = [&](const std::string& shown) { return width(shown, cell) <= room; };
  const std::vector<std::size_t> bounds = LetterBounds(parts.Middle);
  const std::size_t letters = bounds.size() - 1;
  std::optional<std::string> best;
  if (fit.WhenTooWide == TooWide::CutMiddle) {
    for (std::size_t kept = letters; kept-- > 1;) {
      const std::size_t fromEnd = (kept + 1) / 2, fromStart = kept / 2;
      const std::string_view begin = TrimBlanks(parts.Middle.substr(0, bounds[fromStart]), false);
      const std::string_view end = TrimBlanks(parts.Middle.substr(bounds[letters - fromEnd]), true);
      std::string shown = std::string(parts.Head) + std::string(begin) + std::string(kMiddleMark) +
                          std::string(end) + std::string(parts.Tail);
      if (fits(shown)) return shown;
    }
    return std::nullopt;
  }
  for (std::size_t kept = 1; kept < letters; ++kept) {
    const std::string_view begin = TrimBlanks(parts.Middle.substr(0, bounds[kept]), false);
    std::string shown =
        std::string(parts.Head) + std::string(begin) + std::string(kCutMark) + std::string(parts.Tail);
    if (!fits(shown)) break;  // a longer beginning is only wider
    best = std::move(shown);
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

// The smallest cell a text takes before it is cut (or broken): SmallestPercent of its font's cell `full`.
int SmallestCell(const ReportText& t, int full) {
  return std::max(1, full * t.Fit.SmallestPercent / 100);
}

// The "Output" line: one line in the largest font that ends before the limit, else broken once (see
// TooWide::BreakOnce).
void PlaceBrokenOnce(const ReportText& t, int x, int y, int limit, const ReportGrid& grid,
                     const ReportTextWidth& width, std::vector<PlacedText>& out) {
  const int normal = FontCellHeight(ReportFont::Normal, grid);
  const int full = FontCellHeight(t.Font, grid);
  const int smallest = SmallestCell(t, full);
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
  const int firstTop = top(cell);
  out.push_back(PlacedText{x, firstTop, cell, std::move(parts->First)});
  if (TrimBlanks(parts->Rest, true).empty()) return;
  // The rest stands right below the first part, at WrapY at the lowest: there a rest in the normal font
  // brought its letters nearer the rule below than the least white. A rest too long even in the smallest
  // font ends at a blank with "…": the page shows that it holds more, and nothing runs off the page.
  std::string rest = std::move(parts->Rest);
  if (x + width(rest, cell) >= limit)
    for (std::size_t blank = rest.rfind(' '); blank != std::string::npos && blank > 0;
         blank = rest.rfind(' ', blank - 1)) {
      std::string shown = std::string(TrimBlanks(std::string_view(rest).substr(0, blank), false)) + " " +
                          std::string(kMiddleMark);
      if (x + width(shown, cell) < limit) {
        rest = std::move(shown);
        break;
      }
    }
  out.push_back(PlacedText{x, std::min(ToDeviceY(t.Fit.WrapY, grid), firstTop + cell), cell, std::move(rest)});
}

// A column rule (vertical) or a row rule (horizontal) in device pixels: where it stands (At), from where
// to where it runs, half its pen's width, and how far a text's letters keep off its middle (half its pen
// and the least white).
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
    // Half the rule's own pen and the least white between the rule and the letters: with only a light
    // pen's width of white (0.6 pt) figures beside the heavy frame read as touching it.
    const int halfPen = PenWidth(r->Pen, dotsPerInch) / 2;
    const int clearance = halfPen + WhitePixels(dotsPerInch);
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

// Where the letters of a text that starts at x start: after its leading blanks.
int LettersStart(std::string_view text, int x, int cell, const ReportTextWidth& width) {
  return x + width(text.substr(0, text.size() - TrimBlanks(text, true).size()), cell);
}

// Where the letters of a text that starts at x run, from its first letter to the end of its last; nothing
// for a text of blanks only.
struct LetterSpan {
  int From, To;
};
std::optional<LetterSpan> LettersOf(std::string_view text, int x, int cell, const ReportTextWidth& width) {
  if (TrimBlanks(text, true).empty()) return std::nullopt;
  return LetterSpan{LettersStart(text, x, cell, width), x + width(TrimBlanks(text, false), cell)};
}

// Where a text starts downwards so that the ink of its letters (`ink`, from the top of its cell, `letters`
// sideways) keeps the least white to every row rule: each text stands on white that covers its letters and
// would cut the rule, and a descender on a rule reads as touching it. A text that hangs from a rule (the
// rule above the middle of its ink) moves just below it where the page leaves room, one that stands on a
// rule moves just above it: page 1's date at row 119 lies on the frame's bottom line where the row unit
// divides the page height with a small remainder (A4), page 2's last line at row 117 where the font is held
// to the column unit (Letter), and the headings at row 49.5 of page 1 ("Consumption") end their descenders
// just above the rule at row 51.5.
// The ink is asked for only where a rule comes near the text's cell.
template <class InkOfTheText>
int ClearOfRowRules(const std::vector<StraightRule>& rules, LetterSpan letters, int y, int cell,
                    const InkOfTheText& inkOfTheText, int pageHeight) {
  std::optional<TextInk> known;
  for (const StraightRule& r : rules) {
    if (r.To + r.Clearance <= letters.From || r.From - r.Clearance >= letters.To) continue;  // beside it
    if (r.At + r.Clearance <= y || r.At - r.Clearance >= y + cell) continue;  // clear of its whole cell
    if (!known) known = inkOfTheText();
    const TextInk ink = *known;
    if (r.At + r.Clearance <= y + ink.Top || r.At - r.Clearance >= y + ink.Bottom) continue;  // clear of it
    if (2 * r.At < 2 * y + ink.Top + ink.Bottom) {
      if (r.At + r.Clearance - ink.Top + cell <= pageHeight) y = r.At + r.Clearance - ink.Top;
    } else if (r.At - r.Clearance - ink.Bottom >= 0) {
      y = r.At - r.Clearance - ink.Bottom;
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
  const std::optional<LetterSpan> ink = LettersOf(text, x, cell, width);
  if (!ink) return x;
  const int inkStart = ink->From, inkEnd = ink->To;
  for (const StraightRule& r : rules) {
    if (r.To <= y || r.From >= y + cell) continue;
    if (std::abs(inkStart - r.At) < r.Clearance) return x + (r.At + r.Clearance - inkStart);
    if (inkStart < r.At - r.Clearance && std::abs(inkEnd - r.At) < r.Clearance)
      return x - (inkEnd - (r.At - r.Clearance));
  }
  return x;
}

// A word of a text already placed on the page: where its letters run and the rows of its cell. Of: the item
// of a text that gives way whose room it keeps until that text is placed (-1: a placed word).
struct PlacedWord {
  int From, To, Top, Bottom;
  int Of = -1;
};

// Whether a cell from `top` to `bottom` lies on the line of another (they share more than a quarter of the
// lower one): texts half a row apart share a line, texts two rows apart do not.
bool OnOneLine(int top, int bottom, int otherTop, int otherBottom) {
  const int shared = std::min(bottom, otherBottom) - std::max(top, otherTop);
  return shared > 0 && 4 * shared > std::min(bottom - top, otherBottom - otherTop);
}

// The words of a placed line `lineWidth` wide (or -1: not yet measured): the runs of letters between its
// blanks. A right-aligned text's last word runs to its end, blanks included (`toItsEnd`): a zero dash
// (" -  ") stands at its column's edge, and a figure beside it keeps a blank clear of that edge, not only of
// the dash ("- 47912.73" would read as one negative number).
void AddWords(const PlacedText& placed, int lineWidth, bool toItsEnd, const ReportTextWidth& width,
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
    const std::size_t next = text.find_first_not_of(' ', to);
    const std::size_t end = toItsEnd && next == std::string_view::npos ? text.size() : to;
    words[top].push_back({placed.X + width(text.substr(0, from), placed.CellHeight),
                          placed.X + width(text.substr(0, end), placed.CellHeight), top, bottom});
    from = next;
  }
}

// Lays out one page, text by text in drawing order: each text keeps inside the cell that the rules, the
// logo and the texts placed before it leave it on its line, and none is drawn over another.
class PageLayout {
 public:
  PageLayout(const ReportPage& page, const ReportGrid& grid, int dotsPerInch, const ReportTextWidth& width,
             const ReportTextInk& ink)
      : page_(page),
        grid_(grid),
        width_(width),
        ink_(ink),
        dotsPerInch_(dotsPerInch),
        rules_(StraightRules(page, grid, dotsPerInch)),
        gap_(width(" ", FontCellHeight(ReportFont::Normal, grid))),
        starts_(page.Items.size(), 0),
        cells_(page.Items.size(), 0),
        caps_(page.Items.size(), 0) {}

  // The page laid out; again, with the font of each row's texts that share one size held to the smallest
  // that any of them took, until no row's texts differ (a smaller text only leaves more room to those
  // after it, so a few passes settle it).
  std::vector<PlacedItem> Run() {
    constexpr int kMostPasses = 4;
    for (int pass = 1;; ++pass) {
      std::vector<PlacedItem> out = RunOnce();
      if (pass == kMostPasses || !HoldRowsToOneSize()) return out;
    }
  }

 private:
  std::vector<PlacedItem> RunOnce() {
    words_.clear();
    std::fill(starts_.begin(), starts_.end(), 0);
    std::fill(cells_.begin(), cells_.end(), 0);
    std::vector<PlacedItem> out;
    out.reserve(page_.Items.size() + 1);
    struct Deferred {
      std::size_t Item, At;  // the text, and where its lines go among the items drawn
    };
    std::vector<Deferred> givingWay;
    for (std::size_t i = 0; i < page_.Items.size();) {
      const ReportItem& item = page_.Items[i];
      if (GivesWay(i)) {
        KeepShortestRoom(i);
        givingWay.push_back({i, out.size()});
        ++i;
      } else if (const auto* r = std::get_if<ReportRule>(&item)) {
        out.emplace_back(PlacedRule{ToDeviceX(r->X1, grid_), ToDeviceY(r->Y1, grid_), ToDeviceX(r->X2, grid_),
                                    ToDeviceY(r->Y2, grid_), PenWidth(r->Pen, dotsPerInch_)});
        ++i;
      } else if (const auto* l = std::get_if<ReportLogo>(&item)) {
        out.emplace_back(PlacedLogo{ToDeviceX(l->Left, grid_), ToDeviceY(l->Top, grid_),
                                    ToDeviceX(l->Right, grid_), ToDeviceY(l->Bottom, grid_)});
        ++i;
      } else {
        const std::size_t end = EndOfColumn(i);
        for (PlacedText& line : PlaceTexts(i, end)) out.emplace_back(std::move(line));
        i = end;
      }
    }
    // The labels that give way, each in the room the others left it, drawn where they stand in the page's
    // order.
    std::size_t inserted = 0;
    for (const Deferred& d : givingWay) {
      ReleaseRoom(d.Item);
      std::vector<PlacedText> lines = PlaceTexts(d.Item, d.Item + 1);
      out.insert(out.begin() + static_cast<std::ptrdiff_t>(d.At + inserted),
                 std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
      inserted += lines.size();
    }
    return out;
  }

  bool GivesWay(std::size_t index) const {
    const auto* t = std::get_if<ReportText>(&page_.Items[index]);
    return t != nullptr && t->Fit.GivesWay;
  }

  // While the other texts are placed, a text that gives way keeps the room of its shortest form: its first
  // letter and the cut's mark in its smallest font, where its letters start. So it is never left out,
  // whatever the figures beside it need.
  void KeepShortestRoom(std::size_t index) {
    const ReportText& t = std::get<ReportText>(page_.Items[index]);
    const std::string_view letters = TrimBlanks(t.Text, true);
    if (letters.empty() || t.Anchor == TextAnchor::StartOfItem) return;
    const Placing p = Place(t, index);
    const std::string shortest =
        std::string(letters.substr(0, LetterBounds(letters)[1])) + std::string(kCutMark);
    const int wide = width_(shortest, SmallestCell(t, p.Full));
    const int from = t.Anchor == TextAnchor::Right ? p.X - wide : LettersStart(t.Text, p.X, p.Full, width_);
    words_[p.Y].push_back({from, from + wide, p.Y, p.Y + p.Full, static_cast<int>(index)});
  }

  void ReleaseRoom(std::size_t index) {
    for (auto& [top, words] : words_)
      std::erase_if(words, [&](const PlacedWord& w) { return w.Of == static_cast<int>(index); });
  }

  // Holds the texts of each row that share one size (OneSizeAlongTheRow) to the smallest cell that any of
  // them took; true when a text must be laid out smaller than it was.
  bool HoldRowsToOneSize() {
    std::map<std::pair<int, bool>, std::vector<std::size_t>> rows;  // by the texts' grid row
    for (std::size_t i = 0; i < page_.Items.size(); ++i)
      if (const auto* t = std::get_if<ReportText>(&page_.Items[i]);
          t && t->Fit.OneSizeAlongTheRow && cells_[i] > 0)
        rows[{t->Y.HalfUnits, t->Y.FromBottom}].push_back(i);
    bool smaller = false;
    for (const auto& [row, items] : rows) {
      int least = std::numeric_limits<int>::max();
      for (const std::size_t i : items) least = std::min(least, cells_[i]);
      for (const std::size_t i : items) {
        if (cells_[i] > least) smaller = true;
        caps_[i] = caps_[i] > 0 ? std::min(caps_[i], least) : least;
      }
    }
    return smaller;
  }

  // A text at its place before it is fitted: where it starts (a right-aligned text: where it ends), its
  // top, its font's cell, the largest cell it may take (its row's), and the room its cell leaves it.
  struct Placing {
    const ReportText* Text;
    int X, Y, Full, Room;
    int Natural;             // its width in its own font
    int Needed;              // the width it needs in its own font (see NeededWidth)
    int Largest;             // its own cell, or less where its row shares one size
    std::string_view Shown;  // the text, or a figure's whole-number form (see WithWholeNumber)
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
      if (t == nullptr || t->Anchor != TextAnchor::Right || t->X != head.X || t->Fit.GivesWay) break;
    }
    return end;
  }

  // Texts `first` to `end` (one text, or a column): the figures of a column share one font, the largest in
  // which each of them fits its cell, so that the column reads in one size. A text that finds no room is
  // left out.
  std::vector<PlacedText> PlaceTexts(std::size_t first, std::size_t end) {
    std::vector<Placing> placing;
    for (std::size_t i = first; i < end; ++i)
      placing.push_back(WithWholeNumber(Place(std::get<ReportText>(page_.Items[i]), i)));
    int shared = std::numeric_limits<int>::max();
    for (const Placing& p : placing)
      if (IsFigure(p.Shown))
        if (const int cell = LargestFitting(p, 1); cell > 0) shared = std::min(shared, cell);
    std::vector<PlacedText> lines;
    for (std::size_t k = 0; k < placing.size(); ++k) {
      const Placing& p = placing[k];
      const ReportText& t = *p.Text;
      const bool right = t.Anchor == TextAnchor::Right;
      starts_[first + k] = right ? p.X - p.Natural : p.X;
      if (t.Fit.WhenTooWide == TooWide::BreakOnce) {
        std::vector<PlacedText> parts;
        PlaceBrokenOnce(t, p.X, p.Y, p.X + p.Room, grid_, width_, parts);
        for (PlacedText& part : parts) {
          AddWords(part, -1, false, width_, words_);
          lines.push_back(std::move(part));
        }
        continue;
      }
      std::optional<MeasuredText> fitted = Fitted(p, IsFigure(p.Shown) ? shared : 0);
      if (!fitted) continue;
      fitted->Text.X = right ? p.X - fitted->Width : p.X;
      if (DrawnOverAnother(fitted->Text)) continue;  // never over another text: it gives way
      starts_[first + k] = fitted->Text.X;
      cells_[first + k] = fitted->Text.CellHeight;
      AddWords(fitted->Text, fitted->Width, right, width_, words_);
      lines.push_back(std::move(fitted->Text));
    }
    return lines;
  }

  // The width a text needs in its cell: a left-aligned text's trailing blanks carry no ink and may reach
  // past the end of its cell (" MW " before the frame).
  int NeededWidth(const ReportText& t, std::string_view text, int cell) const {
    return width_(t.Anchor == TextAnchor::Right ? text : TrimBlanks(text, false), cell);
  }

  // Where a text's ink may run up and down in its cell, as far as a row rule is concerned: as far as any
  // letter, figure or sign of the report's own texts reaches, so that the texts of one line keep one
  // baseline when they move off a rule (a line whose descenders stood on the frame moved by its words
  // otherwise), and further where the text's own letters reach further (an accent in a data set's name).
  // The whole cell where the device does not tell.
  TextInk InkOf(std::string_view text, int cell) const {
    if (!ink_) return TextInk{0, cell};
    auto line = lineInk_.find(cell);
    if (line == lineInk_.end()) line = lineInk_.emplace(cell, ink_(kLettersOfTheReport, cell)).first;
    const TextInk own = ink_(text, cell);
    return TextInk{std::min(line->second.Top, own.Top), std::max(line->second.Bottom, own.Bottom)};
  }

  // Where a text that starts at x in a cell at y keeps the least white to the row rules (see
  // ClearOfRowRules). Only its letters within its cell count (`within`, asked for only where a rule comes
  // near the text): a text too wide for its cell is shrunk or cut to it, and a rule beyond the cell's end
  // would move it onto the line above or below (a long energy unit on page 1's photo-voltaic line, moved
  // above the rule under the next block, met the unit of the line above and was left out).
  template <class CellOfTheText>
  int ClearOfRows(std::string_view text, int x, int y, int cell, const CellOfTheText& within) const {
    std::optional<LetterSpan> letters = LettersOf(text, x, cell, width_);
    if (!letters) return y;
    if (std::none_of(rules_.Rows.begin(), rules_.Rows.end(), [&](const StraightRule& r) {
          return r.To + r.Clearance > letters->From && r.From - r.Clearance < letters->To &&
                 r.At + r.Clearance > y && r.At - r.Clearance < y + cell;
        }))
      return y;
    const LetterSpan room = within();
    letters->From = std::max(letters->From, room.From);
    letters->To = std::min(letters->To, room.To);
    if (letters->From >= letters->To) return y;
    return ClearOfRowRules(
        rules_.Rows, *letters, y, cell, [&] { return InkOf(text, cell); }, grid_.Height);
  }

  Placing Place(const ReportText& t, std::size_t index) const {
    const int full = FontCellHeight(t.Font, grid_);
    const int natural = width_(t.Text, full);
    const bool trailingBlank = !t.Text.empty() && t.Text.back() == ' ';
    const int needed =
        t.Anchor == TextAnchor::Right || !trailingBlank ? natural : NeededWidth(t, t.Text, full);
    const int largest = caps_[index] > 0 ? std::min(full, caps_[index]) : full;
    // A text never runs below the printable page, where a printer cuts it off: page 1's date at row 119
    // would on paper whose height leaves a small remainder of H div 120 (Letter). It then ends at the
    // bottom edge, still below the border.
    int y = std::min(ToDeviceY(t.Y, grid_), grid_.Height - full);
    if (t.Anchor == TextAnchor::Right) {
      const int edge = ClearOfWhatLiesAtItsEnd(ToDeviceX(t.X, grid_), y, full);
      y = ClearOfRows(t.Text, edge - natural, y, full, [&] {
        return LetterSpan{CellStart(t, edge, y, full), edge};
      });
      return Placing{&t, edge, y, full, edge - CellStart(t, edge, y, full), natural, needed, largest, t.Text};
    }
    int x = 0;
    if (t.Anchor == TextAnchor::Left) {
      x = ClearOfWordsBefore(
          t.Text, ClearOfColumnRules(rules_.Columns, t.Text, ToDeviceX(t.X, grid_), y, full, width_), y,
          full);
    } else {
      x = t.Ref >= 0 && static_cast<std::size_t>(t.Ref) < index ? starts_[static_cast<std::size_t>(t.Ref)]
                                                                : ToDeviceX(t.X, grid_);
      x = PastWordsItCannotStandBefore(t, ClearOfWordsBefore(t.Text, x, y, full), y, full);
    }
    y = ClearOfRows(t.Text, x, y, full, [&] { return LetterSpan{x, CellEnd(t, x, y, full)}; });
    return Placing{&t, x, y, full, CellEnd(t, x, y, full) - x, natural, needed, largest, t.Text};
  }

  // A figure that would need less than the least font of a figure to fit its cell takes its whole-number
  // form where it has one: its decimals are the least of it (it has six digits and more before them).
  Placing WithWholeNumber(Placing p) const {
    const ReportText& t = *p.Text;
    if (t.Fit.WholeNumber.empty() || !IsFigure(t.Text)) return p;
    const int least = (FontCellHeight(ReportFont::Normal, grid_) * kLeastFigurePercent + 99) / 100;
    if (LargestFitting(p, least) > 0) return p;
    p.Shown = t.Fit.WholeNumber;
    p.Natural = p.Needed = width_(p.Shown, p.Full);
    return p;
  }

  // The largest cell from the largest it may take down to `smallest` in which it is no wider than its room,
  // or 0.
  int LargestFitting(const Placing& p, int smallest) const {
    for (int cell = p.Largest; cell >= smallest; --cell)
      if ((cell == p.Full ? p.Needed : NeededWidth(*p.Text, p.Shown, cell)) <= p.Room) return cell;
    return 0;
  }

  // The text shown in a cell of `cell` pixels, on its line's baseline or at its top. X is left to the
  // caller.
  MeasuredText Sized(const Placing& p, std::string text, int cell) const {
    const ReportText& t = *p.Text;
    const int width = cell == p.Full && text == p.Shown ? p.Natural : width_(text, cell);
    return {PlacedText{0, t.Fit.KeepBaseline ? p.Y + p.Full - cell : p.Y, cell, std::move(text)}, width};
  }

  // The text in the largest font in which it is no wider than its room, down to its smallest; then cut, or,
  // a figure, smaller still. A figure of a column takes the column's cell (`shared`) where it fits it.
  // Nothing when it finds no room. X is left to the caller.
  std::optional<MeasuredText> Fitted(const Placing& p, int shared) const {
    const ReportText& t = *p.Text;
    if (shared > 0 && shared <= p.Largest) {
      MeasuredText sized = Sized(p, std::string(p.Shown), shared);
      if (sized.Width <= p.Room) return sized;
    }
    if (p.Room <= 0) return std::nullopt;
    if (IsFigure(p.Shown)) {
      if (const int cell = LargestFitting(p, 1); cell > 0) return Sized(p, std::string(p.Shown), cell);
      return std::nullopt;
    }
    const int smallest = SmallestCell(t, p.Full);
    if (const int cell = LargestFitting(p, smallest); cell > 0) return Sized(p, t.Text, cell);
    // Cut in its smallest font, its kept parts whole (a currency shortened before its unit). Where they
    // leave no room for one letter and the cut's mark (a long unit), the end is shortened too, then the
    // head: a label never shrinks below its smallest font to keep its unit whole.
    const ReportTextWidth needed = [&](std::string_view text, int cell) {
      return NeededWidth(t, text, cell);
    };
    TextFit fit = t.Fit;
    for (const int step : {0, 1, 2}) {
      if (step == 1) fit.KeepTail = 0;
      if (step == 2) fit.KeepHead = 0;
      if (std::optional<std::string> cut = CutToFit(t.Text, fit, smallest, p.Room, needed))
        return Sized(p, std::move(*cut), smallest);
    }
    return std::nullopt;
  }

  bool CrossesLine(const StraightRule& r, int y, int cell) const { return r.To > y && r.From < y + cell; }

  // Where the cell of a text that starts at x ends: before the next column rule, logo or earlier word on
  // its line, or at its limit.
  int CellEnd(const ReportText& t, int x, int y, int cell) const {
    int end = t.Fit.Limit ? ToDeviceX(*t.Fit.Limit, grid_) : grid_.Width;
    for (const auto* stops : {&rules_.Columns, &rules_.Logos})
      for (const StraightRule& r : *stops)
        if (CrossesLine(r, y, cell) && r.At > x) end = std::min(end, r.At - r.Clearance);
    const int letters = LettersStart(t.Text, x, cell, width_);
    ForWordsNear(y, cell, [&](const PlacedWord& w) {
      if (w.From >= letters && OnOneLine(y, y + cell, w.Top, w.Bottom)) end = std::min(end, w.From - gap_);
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

  // Where a right-aligned text ends: at its edge, or before a column rule at its edge (the page frame
  // where the page width divides by 100 without remainder puts column 98 on it) or a word drawn before it
  // that reaches across it.
  int ClearOfWhatLiesAtItsEnd(int edge, int y, int cell) const {
    for (const StraightRule& r : rules_.Columns)
      if (CrossesLine(r, y, cell) && std::abs(r.At - edge) < r.Clearance) edge = r.At - r.Clearance;
    for (int before = edge + 1; before != edge;) {
      before = edge;
      ForWordsNear(y, cell, [&](const PlacedWord& w) {
        if (w.From < edge + gap_ && w.To > edge && OnOneLine(y, y + cell, w.Top, w.Bottom))
          edge = w.From - gap_;
      });
    }
    return edge;
  }

  // Where a text that starts at x starts so that its letters keep a blank clear of the words placed before
  // it on its line that reach into them: the stabilisation heading beside the shares when the sum it starts
  // at is wide, " Transp." after "Solar.Th.". The words come in drawing order, not from left to right: a
  // move may land on a word already passed, so the pass is repeated until the start stays (it only moves
  // right, past one word at a time).
  int ClearOfWordsBefore(std::string_view text, int x, int y, int cell) const {
    const int indent = LettersStart(text, x, cell, width_) - x;
    for (int before = x - 1; before != x;) {
      before = x;
      ForWordsNear(y, cell, [&](const PlacedWord& w) {
        if (w.From < x + indent && w.To + gap_ > x + indent && OnOneLine(y, y + cell, w.Top, w.Bottom))
          x = w.To + gap_ - indent;
      });
    }
    return x;
  }

  // A text that starts where another starts and finds too little room before the next word on its line to
  // stand whole in its smallest font moves past that word (and those after it, as it must): a heading gives
  // way to the figures beside it instead of being cut to nothing in front of them. It stays where it is when
  // a rule or its limit, not a word, ends its room.
  int PastWordsItCannotStandBefore(const ReportText& t, int x, int y, int cell) const {
    const int smallest = SmallestCell(t, cell);
    const int needed = NeededWidth(t, t.Text, smallest);
    for (;;) {
      const int end = CellEnd(t, x, y, cell);
      if (x + needed <= end) return x;
      const int letters = LettersStart(t.Text, x, cell, width_);
      std::optional<PlacedWord> next;
      ForWordsNear(y, cell, [&](const PlacedWord& w) {
        if (w.From >= letters && OnOneLine(y, y + cell, w.Top, w.Bottom) && (!next || w.From < next->From))
          next = w;
      });
      if (!next || next->From - gap_ != end) return x;
      x = ClearOfWordsBefore(t.Text, next->To + gap_ - (letters - x), y, cell);
    }
  }

  // Whether the letters of a line would lie over a word placed before it (on any line its cell reaches):
  // it is not drawn then. The rules above leave every text room of its own; this keeps it so whatever the
  // page holds.
  bool DrawnOverAnother(const PlacedText& placed) const {
    const std::optional<LetterSpan> ink = LettersOf(placed.Text, placed.X, placed.CellHeight, width_);
    if (!ink) return false;
    bool over = false;
    ForWordsNear(placed.Y, placed.CellHeight, [&](const PlacedWord& w) {
      if (w.From < ink->To && ink->From < w.To && w.Top < placed.Y + placed.CellHeight && placed.Y < w.Bottom)
        over = true;
    });
    return over;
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
  const ReportTextInk& ink_;
  int dotsPerInch_;
  PageRules rules_;
  int gap_;                  // a blank of the normal font between texts on one line
  std::vector<int> starts_;  // where each item's text starts, for the texts that start where it does
  std::vector<int> cells_;   // the cell each item's text took (0: not drawn)
  std::vector<int> caps_;    // the largest cell each item's text may take (0: its own)
  std::map<int, std::vector<PlacedWord>> words_;  // of the texts placed so far, by their tops
  mutable std::map<int, TextInk> lineInk_;        // the ink of the report's letters, by cell
};

}  // namespace

std::vector<PlacedItem> LayOutReportPage(const ReportPage& page, const ReportGrid& grid, int dotsPerInch,
                                         const ReportTextWidth& width, const ReportTextInk& ink) {
  return PageLayout(page, grid, dotsPerInch, width, ink).Run();
}

}  // namespace zv
