// The printed report as a document of plain values: pages of texts, rules and the logo in drawing order,
// placed in the report's grid units, so that the painter, the PDF writer and the printer only draw it and
// tests compare it by value.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zv {

// A horizontal position in half column units: counted from the left page edge, or, for "column W-n",
// from the right edge (the remainder of W div 100 then stays on the right).
struct GridX {
  int HalfUnits = 0;
  bool FromRight = false;
  bool operator==(const GridX&) const = default;
};

// A vertical position in half row units, from the top edge or, for "row H-n", from the bottom edge.
struct GridY {
  int HalfUnits = 0;
  bool FromBottom = false;
  bool operator==(const GridY&) const = default;
};

// Column n and column n.5 (n.5 is n column units plus one half column, not 2n+1 half units rounded).
constexpr GridX Col(double column) {
  return GridX{static_cast<int>(column * 2), false};
}
constexpr GridX ColW(double fromRight) {
  return GridX{static_cast<int>(fromRight * 2), true};
}
constexpr GridY Row(double row) {
  return GridY{static_cast<int>(row * 2), false};
}
constexpr GridY RowH(double fromBottom) {
  return GridY{static_cast<int>(fromBottom * 2), true};
}

// Two font heights: the title font is 2 font units high, the normal font 1. The family is "Arial".
enum class ReportFont { Normal, Title };
// Two pens: heavy 10 px, light 5 px (printer pixels at 600 dpi; the painter scales them to its device).
enum class ReportPen { Heavy, Light };

constexpr const char* kReportFontFamily = "Arial";
constexpr int kHeavyPenWidth = 10;  // px at 600 dpi
constexpr int kLightPenWidth = 5;   // px at 600 dpi

// How a text stands at its X:
// Left        its top-left corner at (X, Y);
// Right       it ends at X: it starts at X less the width of this very text in its font;
// StartOfItem it starts where the text item Ref of the same page starts (Ref was placed before it); X is
//             unused. The one position that depends on another text's width, resolved by the painter.
enum class TextAnchor { Left, Right, StartOfItem };

// The least font of a figure, per cent of the normal font (capitals about 1 mm high on A4 and Letter): below
// it a figure reads at the edge of legibility. Every figure of a data set of a country's size keeps it.
constexpr int kLeastFigurePercent = 55;

// What a text does when even its smallest font is too wide for its cell.
enum class TooWide {
  // In the smallest font it keeps the longest beginning that, with a "." marking the cut, fits its cell
  // (blanks before the cut dropped), the report's own way of shortening a heading ("Distr.", "Elec."). The
  // parts it keeps whole (KeepHead, KeepTail) stay: the cut shortens what lies between them ("Schweizer
  // F./MWh pr. MW"). Where they leave no room for one letter and the mark, the cut shortens the end too,
  // then the whole text, as any label is shortened ("Electricity demand (Gigawatt-hours p.").
  Cut,
  // In the smallest font it keeps the beginning and the end of what lies between its kept parts, as much of
  // each as fits its cell, with "…" between them: a file name whose end tells it from its variants.
  CutMiddle,
  // It breaks once at a blank, in the largest font from the normal one down to the smallest in which both
  // parts fit (else in the smallest, at the last blank that lets the first part fit, the rest ending at a
  // blank with "…" where it is still too wide); the rest, with the text's own leading blanks, goes right
  // below the first part, at WrapY at the lowest. Without a blank it runs on. The "Output" line.
  BreakOnce,
};

// How a text keeps inside its cell. The cell is the room its line leaves it: a left-aligned text's runs
// from where its letters start (after any word drawn before it that reaches there, and a blank) to the next
// column rule (less half the rule's pen and a light pen), the frame, the logo, or the first word of a text
// drawn before it on its line (less a blank of the normal font); a right-aligned text's runs back from where
// it ends (before a column rule or a word drawn before it across that place) to the last of those before it.
// Limit ends a left-aligned text's cell there (starts a right-aligned text's), where a text drawn after it on
// its line needs the room. A text too wide for its cell takes the largest font, down to SmallestPercent of
// its own, in which it fits (whole pixels), and then does what WhenTooWide says; a figure (digits, with a
// sign and a decimal separator) is never cut: it takes a smaller font still, as small as it must (its
// WholeNumber form first, where it has one and would otherwise need less than kLeastFigurePercent). A text
// that finds no room at all is not drawn: no text is ever drawn over another. With KeepBaseline a line in a
// smaller font stands on the baseline of the text's own font, level with the other texts of its line; else
// it keeps its top.
struct TextFit {
  std::optional<GridX> Limit;
  int SmallestPercent = 75;
  TooWide WhenTooWide = TooWide::Cut;
  GridY WrapY = {};  // BreakOnce: the lowest line of the rest
  bool KeepBaseline = true;
  // The bytes at the text's start and at its end that a cut never takes: a title's own words, a unit such
  // as "/MWh pr. MW" after a currency.
  int KeepHead = 0, KeepTail = 0;
  // The texts of one row of a page that carry this share one font: the largest in which each of them fits
  // its cell, so that the unit lines of a table read in one size beside each other.
  bool OneSizeAlongTheRow = false;
  // A label that gives way (a unit or currency beside the figures of its line): it is laid out after every
  // other text of its page, in the room they leave it, and keeps only the room of its shortest form (its
  // first letter and the cut's mark in its smallest font) while they are placed, so that a long unit is
  // shortened, not the figures beside it.
  bool GivesWay = false;
  // A figure's whole-number form (its decimals rounded off), printed in its place where the figure would
  // need less than the least font of a figure to fit its cell (empty: none).
  std::string WholeNumber = {};
  bool operator==(const TextFit&) const = default;
};

struct ReportText {
  GridX X;
  GridY Y;
  std::string Text;  // UTF-8
  ReportFont Font = ReportFont::Normal;
  TextAnchor Anchor = TextAnchor::Left;
  // The item a StartOfItem text starts at (an index into the page's items, of an earlier text).
  int Ref = -1;
  TextFit Fit;
  bool operator==(const ReportText&) const = default;
};

// A straight line from (X1, Y1) to (X2, Y2).
struct ReportRule {
  GridX X1;
  GridY Y1;
  GridX X2;
  GridY Y2;
  ReportPen Pen = ReportPen::Light;
  bool operator==(const ReportRule&) const = default;
};

// The logo picture, stretched into the rectangle whatever its own proportions.
struct ReportLogo {
  GridX Left;
  GridY Top;
  GridX Right;
  GridY Bottom;
  bool operator==(const ReportLogo&) const = default;
};

using ReportItem = std::variant<ReportText, ReportRule, ReportLogo>;

struct ReportPage {
  std::vector<ReportItem> Items;  // in drawing order
  bool operator==(const ReportPage&) const = default;
};

// One landscape page, or two when the second page is switched on. Each text is drawn black on white that
// covers whatever lies under its cell (so a later text hides what it runs over), every number already
// written.
struct ReportDocument {
  std::vector<ReportPage> Pages;
  bool operator==(const ReportDocument&) const = default;
};

// The grid of one page in device pixels, all by integer division of the printable page size:
// column = W div 100, row = H div 120, font unit = H div 70 but at most the column, halves = unit div 2.
struct ReportGrid {
  int Width = 0, Height = 0;  // px, the printable page
  int Column = 0, HalfColumn = 0;
  int Row = 0, HalfRow = 0;
  int FontUnit = 0;
  bool operator==(const ReportGrid&) const = default;
};

// The grid of a printable page of `width` x `height` device pixels (landscape). A page smaller than 100 x
// 120 pixels, where every unit would be 0, raises RangeCheckError.
ReportGrid MakeReportGrid(int width, int height);

// Device pixels of a position: column n.5 is n x column + half column; column W-n is W - n x column (and
// W-n.5 is W - n x column - half column).
int ToDeviceX(GridX x, const ReportGrid& grid);
int ToDeviceY(GridY y, const ReportGrid& grid);

// The character cell height of a font in device pixels: 2 or 1 font units.
int FontCellHeight(ReportFont font, const ReportGrid& grid);

// One line per item, for golden files and review:
//   "1.12 text  c14.5 r9.5 right normal \"12.34\""
//   "1.31 text  @30 r29 normal \"Grid\""            (starts where item 30 starts)
//   "1.3  rule  heavy c2 r2 - cW-2 r2"
//   "1.1  logo  cW-8 r3 - cW-3 r10"
// A text whose fit is not the usual one adds "fit", its limit ("<c86"), " wrap r44.5" for a text that
// breaks once, " middle" for one cut in its middle, " min 50%" for another smallest font, " top" for a
// smaller font that keeps its top, " keep 14+11" for the bytes kept whole at its start and end,
// " row-size" for a text that shares one font with the others of its row that carry it, " gives-way" for a
// label laid out after the others, and " whole \"2222210\"" for a figure's whole-number form:
//   "1.37 text  c3 r42.5 left title fit<cW-3 wrap r44.5 min 50% top \"Output          \""
std::string DumpPrintedReport(const ReportDocument& document);

}  // namespace zv
