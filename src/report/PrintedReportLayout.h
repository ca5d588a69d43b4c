// A page of the printed report laid out on a device: every position in device pixels, right-aligned
// texts and the texts that start where another starts resolved with the device's text widths, every text
// fitted into its cell. The painter then only draws what this gives.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "report/PrintedReportDocument.h"

namespace zv {

// The width in device pixels of a text drawn in the report's font with a character cell `cellHeight`
// pixels high (the painter measures it).
using ReportTextWidth = std::function<int(std::string_view text, int cellHeight)>;

// Where the ink of a text's letters runs up and down in a character cell `cellHeight` pixels high: from Top
// to Bottom pixels below the cell's top (capitals and figures reach less high than the cell, letters
// without descenders end above its bottom).
struct TextInk {
  int Top = 0, Bottom = 0;
  bool operator==(const TextInk&) const = default;
};
using ReportTextInk = std::function<TextInk(std::string_view text, int cellHeight)>;

// The least white between a text's letters and a rule or the page frame, pt: figures at 0.6 pt beside the
// 1.2 pt frame read as touching it.
constexpr double kWhiteBesideARulePt = 1.5;

// A line of text with its top-left corner, in a font whose character cell is CellHeight pixels high.
struct PlacedText {
  int X = 0, Y = 0;
  int CellHeight = 0;
  std::string Text;  // UTF-8
  bool operator==(const PlacedText&) const = default;
};

struct PlacedRule {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int PenWidth = 1;  // px
  bool operator==(const PlacedRule&) const = default;
};

struct PlacedLogo {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const PlacedLogo&) const = default;
};

using PlacedItem = std::variant<PlacedText, PlacedRule, PlacedLogo>;

// The items of `page` in drawing order for a printable page of grid.Width x grid.Height pixels at
// `dotsPerInch` (pens are 10 and 5 pixels at 600 dpi, at least 1 pixel). Every text keeps inside its cell
// (see TextFit): the room that the column rules, the frame, the logo and the texts placed before it leave
// it on its line; the figures of a column (right-aligned texts drawn one after another at one edge) share
// one font, and so do the texts of a row marked OneSizeAlongTheRow. The "Output" line may give two lines.
// A text whose cell would reach below the page is raised to end at its bottom edge. Every text keeps
// kWhiteBesideARulePt of white between its letters and each rule: sideways its advance counts (a
// left-aligned text that starts or ends within that of a column rule moves off it, a right-aligned one ends
// before it, a cell ends there), up and down its ink (`ink`; without it the whole cell) moves it just below
// or above a row rule.
std::vector<PlacedItem> LayOutReportPage(const ReportPage& page, const ReportGrid& grid, int dotsPerInch,
                                         const ReportTextWidth& width, const ReportTextInk& ink = {});

}  // namespace zv
