// Laying out a report page on a device, with a stand-in for the font's text widths: every character half
// as wide as the character cell is high.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "report/PrintedReportLayout.h"

namespace zv {
namespace {

int HalfCellPerCharacter(std::string_view text, int cellHeight) {
  return static_cast<int>(text.size()) * cellHeight / 2;
}

// 3333 x 2400 px: column 33, row 20, font unit 33 (title 66; H div 70 is 34, held to the column).
const ReportGrid kGrid = MakeReportGrid(3333, 2400);

ReportText TextItem(GridX x, GridY y, std::string text, TextAnchor anchor = TextAnchor::Left,
                    ReportFont font = ReportFont::Normal) {
  ReportText t;
  t.X = x;
  t.Y = y;
  t.Text = std::move(text);
  t.Anchor = anchor;
  t.Font = font;
  return t;
}

std::vector<PlacedItem> LayOut(const ReportPage& page, int dpi = 600) {
  return LayOutReportPage(page, kGrid, dpi, HalfCellPerCharacter);
}

TEST(ReportLayout, RightAlignedAndStartingWhereAnotherStarts) {
  ReportPage page;
  page.Items.emplace_back(TextItem(Col(14.5), Row(9.5), "12.34", TextAnchor::Right));
  page.Items.emplace_back(TextItem(Col(3), Row(7.5), "Label"));
  ReportText heading = TextItem({}, Row(29), "Grid", TextAnchor::StartOfItem);
  heading.Ref = 0;
  page.Items.emplace_back(heading);
  const auto placed = LayOut(page);
  ASSERT_EQ(placed.size(), 3u);
  const int edge = 14 * 33 + 16;
  EXPECT_EQ(std::get<PlacedText>(placed[0]), (PlacedText{edge - 5 * 33 / 2, 190, 33, "12.34"}));
  EXPECT_EQ(std::get<PlacedText>(placed[1]), (PlacedText{99, 150, 33, "Label"}));
  EXPECT_EQ(std::get<PlacedText>(placed[2]), (PlacedText{edge - 5 * 33 / 2, 580, 33, "Grid"}));
}

// A left-aligned heading keeps clear of a column rule across its row (half the light pen and the least
// white, 2 + 13 px at 600 dpi): one placed on the rule moves right of it, one whose letters end on it moves
// left.
// A text that plainly crosses the rule, or lies outside its rows, stays where it is.
TEST(ReportLayout, HeadingsKeepClearOfColumnRules) {
  const struct {
    GridX X;
    GridY Y;
    const char* Text;
    int PlacedX;
  } cases[] = {
      {Col(10), Row(10), "demand", 330 + 15},          // starts on the rule at 330
      {Col(8), Row(10), "Pump", 264 - 15},             // 4 x 16.5 px end on the rule
      {Col(8.5), Row(10), "Ba- ", 280 - (329 - 315)},  // its letters end 1 px before the rule
      {Col(8), Row(10), "District Heating", 264},      // crosses it
      {Col(10), Row(20), "demand", 330},               // below the rule's rows
  };
  for (const auto& c : cases) {
    ReportPage page;
    page.Items.emplace_back(ReportRule{Col(10), Row(5), Col(10), Row(15), ReportPen::Light});
    page.Items.emplace_back(TextItem(c.X, c.Y, c.Text));
    const auto placed = LayOut(page);
    EXPECT_EQ(std::get<PlacedText>(placed[1]).X, c.PlacedX) << c.Text;
  }
}

TEST(ReportLayout, RulesLogoAndPensScaledToTheDevice) {
  ReportPage page;
  page.Items.emplace_back(ReportLogo{ColW(8), Row(3), ColW(3), Row(10)});
  page.Items.emplace_back(ReportRule{Col(2), Row(2), ColW(2), RowH(2), ReportPen::Heavy});
  page.Items.emplace_back(ReportRule{Col(2), Row(2), Col(2), Row(7), ReportPen::Light});
  struct Case {
    int dpi, heavy, light;
  };
  for (const Case& c : {Case{600, 10, 5}, Case{1200, 20, 10}, Case{72, 1, 1}}) {
    const auto placed = LayOut(page, c.dpi);
    EXPECT_EQ(std::get<PlacedLogo>(placed[0]), (PlacedLogo{3333 - 264, 60, 3333 - 99, 200}));
    EXPECT_EQ(std::get<PlacedRule>(placed[1]), (PlacedRule{66, 40, 3333 - 66, 2360, c.heavy}));
    EXPECT_EQ(std::get<PlacedRule>(placed[2]).PenWidth, c.light) << c.dpi;
  }
}

// The "Output" line ends before column W-3 (3234 px from its start at 99): the title font while it fits,
// a smaller one down to the normal font, then one break at a blank, the rest right below the first part
// (its cell ends where the rest's begins, above row 44.5); a rest too wide even in the smallest font (half
// the title font's cell) ends at a blank with "…".
TEST(ReportLayout, TheOutputLineShrinksThenBreaksOnce) {
  const std::string prefix = "Output          ";
  struct Case {
    std::size_t warningLength;
    int cell;
    std::size_t lines;
    bool cut = false;  // the rest ends with "…"
  };
  const Case cases[] = {
      {78, 66, 1},    // 94 characters x 33 px = 3102 px: fits in the title font
      {79, 65, 1},    // one more character: one pixel smaller
      {104, 52, 1},   // 120 characters: 52 px cells
      {173, 33, 1},   // 189 characters x 16.5 px = 3118 px: the normal font
      {300, 33, 2},   // broken once
      {2000, 33, 2, true},  // far too long for two lines in the smallest font
  };
  for (const Case& c : cases) {
    std::string warnings;
    while (warnings.size() < c.warningLength) warnings += "Warning ";
    warnings.resize(c.warningLength);
    ReportPage page;
    ReportText output = TextItem(Col(3), Row(42.5), prefix + warnings, TextAnchor::Left, ReportFont::Title);
    output.Fit = TextFit{.Limit = ColW(3),
                         .SmallestPercent = 50,
                         .WhenTooWide = TooWide::BreakOnce,
                         .WrapY = Row(44.5),
                         .KeepBaseline = false};
    page.Items.emplace_back(output);
    const auto placed = LayOut(page);
    ASSERT_EQ(placed.size(), c.lines) << c.warningLength;
    const auto& first = std::get<PlacedText>(placed[0]);
    EXPECT_EQ(first.CellHeight, c.cell) << c.warningLength;
    EXPECT_LT(first.X + HalfCellPerCharacter(first.Text, first.CellHeight), 3333 - 99);
    if (c.lines == 2) {
      const auto& second = std::get<PlacedText>(placed[1]);
      EXPECT_EQ(second.Y, first.Y + first.CellHeight);
      EXPECT_LT(second.Y, 890);  // row 44.5
      EXPECT_EQ(second.CellHeight, 33);
      EXPECT_LT(second.X + HalfCellPerCharacter(second.Text, second.CellHeight), 3333 - 99);
      EXPECT_NE(first.Text.back(), ' ');
      if (c.cut) {
        ASSERT_TRUE(second.Text.ends_with(" \u2026")) << second.Text;
        const std::string shown = first.Text + " " + second.Text.substr(0, second.Text.size() - 4);
        EXPECT_EQ((prefix + warnings).substr(0, shown.size()), shown);  // a beginning, cut at a blank
      } else {
        EXPECT_EQ(first.Text + " " + second.Text, prefix + warnings);  // nothing lost at the break
      }
    }
  }
}

// A column heading's type name between column 10 and column 19 (297 px from its start at 330): the
// normal font (33 px cells) while it fits, a smaller one down to 3/4 of it (24 px, 12 px a byte with this
// stand-in), else cut in that font after the last letter that leaves room for the "." (blanks before the
// cut dropped, never inside a letter's bytes), a smaller font on its line's baseline (its cell ending at
// 340 + 33 px). The label "RES2" above it stays as it is.
TEST(ReportLayout, AColumnHeadingsNameShrinksThenIsCut) {
  struct Case {
    std::string name;
    int cell;
    std::string shown;
  };
  const Case cases[] = {
      {" Wind", 33, " Wind"},
      {" Photo Voltaic Power", 29, " Photo Voltaic Power"},  // 20 characters need cells under 29.7 px
      {" Photovoltaic solar panels", 24, " Photovoltaic solar pan."},
      {" Wind turbines in them Sea", 24, " Wind turbines in them."},   // the blank before the cut goes
      {" Vindkraft på havet nær Læsø", 24, " Vindkraft på havet n."},  // "æ" would end at byte 24
      {" Photovoltaicsolarpanelsxx", 24, " Photovoltaicsolarpanel."},
  };
  for (const Case& c : cases) {
    ReportPage page;
    page.Items.emplace_back(TextItem(Col(10), Row(15), " RES2"));
    ReportText name = TextItem(Col(10), Row(17), c.name);
    name.Fit.Limit = Col(19);
    page.Items.emplace_back(name);
    std::vector<PlacedText> texts;
    for (const PlacedItem& item : LayOut(page)) texts.push_back(std::get<PlacedText>(item));
    EXPECT_EQ(texts, (std::vector<PlacedText>{{330, 300, 33, " RES2"}, {330, 373 - c.cell, c.cell, c.shown}}))
        << c.name;
    EXPECT_LT(330 + HalfCellPerCharacter(c.shown, c.cell), ToDeviceX(Col(19), kGrid)) << c.name;
  }
}

// A text that does not fit its cell takes a smaller font down to 3/4 of its own (24 px cells here), on its
// line's baseline, and is then cut with a "." (12 px a byte). The cell of a text at column 10 (330 px) ends
// before a column rule across its line (half its pen and the least white: 660 - 2 - 13 px), the logo (a light
// pen before it), the first word of a text drawn before it on its line (a blank, 16 px, before it), or its
// limit (column 19.5, 643 px); a text two rows further down is on another line. A text whose letters would
// end on the rule moves just clear of it, as the headings do.
TEST(ReportLayout, ATextShrinksToThreeQuartersThenIsCutToStayInItsCell) {
  enum class Stop { Rule, Logo, EarlierText, Limit, TextOnAnotherLine };
  struct Case {
    Stop stop;
    std::string text;
    PlacedText placed;
  };
  const Case cases[] = {
      {Stop::Rule, "Kroner/MWh pr. kW", {330, 200, 33, "Kroner/MWh pr. kW"}},        // 280 px in 315
      {Stop::Rule, "US-Dollar/MWh pr. kW", {315, 200, 33, "US-Dollar/MWh pr. kW"}},  // 330 px, ending on it
      {Stop::Logo, "US-Dollar/MWh pr. kW", {330, 201, 32, "US-Dollar/MWh pr. kW"}},  // 320 px in 325
      {Stop::EarlierText, "US-Dollar/MWh pr. kW", {330, 202, 31, "US-Dollar/MWh pr. kW"}},  // 310 in 314
      {Stop::Limit, "US-Dollar/MWh pr. kW", {330, 202, 31, "US-Dollar/MWh pr. kW"}},        // 310 in 313
      {Stop::Rule, "Billion US-Dollar/MWh per kW", {330, 209, 24, "Billion US-Dollar/MWh per."}},
      {Stop::EarlierText, "  Norwegian Kroner per MWh and kW", {330, 209, 24, "  Norwegian Kroner per MW."}},
      {Stop::TextOnAnotherLine,
       "Billion US-Dollar/MWh per kW",
       {330, 200, 33, "Billion US-Dollar/MWh per kW"}},
  };
  for (const Case& c : cases) {
    ReportPage page;
    ReportText text = TextItem(Col(10), Row(10), c.text);
    switch (c.stop) {
      case Stop::Rule:
        page.Items.emplace_back(ReportRule{Col(20), Row(5), Col(20), Row(15), ReportPen::Light});
        break;
      case Stop::Logo:
        page.Items.emplace_back(ReportLogo{Col(20), Row(5), Col(25), Row(15)});
        break;
      case Stop::EarlierText:
        page.Items.emplace_back(TextItem(Col(20), Row(10), "Transport"));
        break;
      case Stop::Limit:
        text.Fit.Limit = Col(19.5);
        break;
      case Stop::TextOnAnotherLine:
        page.Items.emplace_back(TextItem(Col(20), Row(12), "Transport"));
        break;
    }
    page.Items.emplace_back(text);
    EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()), c.placed) << c.text;
  }
}

// Where a text with a unit must be cut, the cut shortens what lies before the unit, never the unit: in a
// cell from column 10 to a rule at column 20 (315 px: 26 bytes in 3/4 of the font, 12 px each) a currency
// is cut with a "." before "/MWh pr. MW" (blanks before the cut dropped); a unit that would not fit with one
// letter of the currency is cut as any label is, in 3/4 of the font, never smaller. A file name is shortened
// in its middle, its end kept, with "…" (3 bytes with this stand-in), after the title's words it keeps.
TEST(ReportLayout, ACutShortensTheCurrencyNeverTheUnitAndANameInItsMiddle) {
  struct Case {
    std::string text;
    int keepHead, keepTail;
    TooWide cut;
    PlacedText placed;
  };
  const Case cases[] = {
      {"Schweizer Franken/MWh pr. MW", 0, 11, TooWide::Cut, {330, 209, 24, "Schweizer Fran./MWh pr. MW"}},
      {"Ostkaribische Dollar-Einheiten/MWh pr. MW",
       0,
       11,
       TooWide::Cut,
       {330, 209, 24, "Ostkaribische./MWh pr. MW"}},
      {"Schweizer Franken/MWh per MW of net import rise",
       0,
       30,
       TooWide::Cut,
       {330, 209, 24, "Schweizer Franken/MWh per."}},
      {"Input Regional_energy_system_final_version_3.txt",
       6,
       0,
       TooWide::CutMiddle,
       {330, 209, 24, "Input Regional\u2026ion_3.txt"}},
  };
  for (const Case& c : cases) {
    ReportPage page;
    page.Items.emplace_back(ReportRule{Col(20), Row(5), Col(20), Row(15), ReportPen::Light});
    ReportText text = TextItem(Col(10), Row(10), c.text);
    text.Fit.KeepHead = c.keepHead;
    text.Fit.KeepTail = c.keepTail;
    text.Fit.WhenTooWide = c.cut;
    page.Items.emplace_back(text);
    EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()), c.placed) << c.text;
  }
}

// A right-aligned text's cell starts a blank (16 px) after the words drawn before it on its line: after
// "Fixed demand" (99 to 297 px), 165 px before its edge at column 14.5 (478 px). A figure takes the font
// in which it fits, however small, and is never cut; any other text is cut after 3/4 of its font. A text
// on another line leaves the figure its font. A figure that would need less than the least font of a
// figure (19 px) prints its whole-number form where it has one.
TEST(ReportLayout, AFigureTakesASmallerFontAndIsNeverCut) {
  struct Case {
    std::string value;
    double labelRow;
    int cell;
    std::string shown;
    std::string whole = {};
  };
  const Case cases[] = {
      {"90000.00", 10, 33, "90000.00"},                     // 132 px
      {"90000000.00", 10, 30, "90000000.00"},               // 181 px in the normal font
      {"-1000000000.00", 10, 23, "-1000000000.00"},         // 161 px: under 3/4 of the font, whole
      {"Hour_nordpool_2030.txt", 10, 24, "Hour_nordpoo."},  // cut in 3/4 of the font
      {"-1000000000.00", 12, 33, "-1000000000.00"},
      {"-1000000000.00", 10, 23, "-1000000000.00", "-1000000000"},  // in the least font: decimals kept
      {"-123456789012345.67", 10, 17, "-123456789012345.67"},       // 161 px
      {"-123456789012345.67", 10, 20, "-123456789012346", "-123456789012346"},  // 160 px
  };
  for (const Case& c : cases) {
    ReportPage page;
    page.Items.emplace_back(TextItem(Col(3), Row(c.labelRow), "Fixed demand"));
    page.Items.emplace_back(TextItem(Col(14.5), Row(10), c.value, TextAnchor::Right));
    std::get<ReportText>(page.Items.back()).Fit.WholeNumber = c.whole;
    const int width = HalfCellPerCharacter(c.shown, c.cell);
    EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()),
              (PlacedText{478 - width, 233 - c.cell, c.cell, c.shown}))
        << c.value;
  }
}

// A unit label that gives way to the figures of its line, drawn before the annual total beside it, is laid
// out after it: the total keeps the font it needs whatever the label's length, and the label takes the room
// left (to a blank before the total), shrunk or cut. While the total is placed the label keeps the room of
// its first letter and the cut's mark in 3/4 of the font (24 px from column 2.5, 82 px), so a total too wide
// for its own room is the one that shrinks then.
TEST(ReportLayout, AUnitLabelGivesWayToTheFiguresOfItsLine) {
  struct Case {
    std::string label, total;
    PlacedText placedLabel;
    int totalCell;
  };
  const Case cases[] = {
      {"TWh/year", "20.00", {82, 200, 33, "TWh/year"}, 33},
      {"Terawatt-hours/year", "20.00", {82, 209, 24, "Terawatt-ho."}, 33},  // 150 px left
      {"Terawatt-hours/year", "123456789012.00", {82, 209, 24, "T."}, 27},  // the total from 122 px
  };
  for (const Case& c : cases) {
    ReportPage page;
    ReportText label = TextItem(Col(2.5), Row(10), c.label);
    label.Fit.GivesWay = true;
    page.Items.emplace_back(label);
    page.Items.emplace_back(TextItem(Col(10), Row(10), c.total, TextAnchor::Right));
    const auto placed = LayOut(page);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(std::get<PlacedText>(placed[0]), c.placedLabel) << c.label;
    EXPECT_EQ(std::get<PlacedText>(placed[1]).CellHeight, c.totalCell) << c.total;
  }
}

// Right-aligned texts drawn one after another at one edge are a column: its figures share the font that
// the widest needs, so that the column reads in one size; a text among them that is no figure keeps its own.
TEST(ReportLayout, TheFiguresOfAColumnShareOneFont) {
  ReportPage page;
  page.Items.emplace_back(TextItem(Col(3), Row(12), "Fixed demand"));
  for (const auto& [row, value] : {std::pair{10.0, "1"}, {12.0, "90000000.00"}, {14.0, " -  "}, {16.0, "22"}})
    page.Items.emplace_back(TextItem(Col(14.5), Row(row), value, TextAnchor::Right));
  page.Items.emplace_back(TextItem(Col(17.5), Row(10), "7", TextAnchor::Right));  // another edge
  std::vector<int> cells;
  for (const PlacedItem& item : LayOut(page)) cells.push_back(std::get<PlacedText>(item).CellHeight);
  EXPECT_EQ(cells, (std::vector<int>{33, 30, 30, 33, 30, 33}));
}

// The unit lines of a table's row share one font, the largest in which each fits: "  MW " at column 16
// (528 px) must end before its limit at column 17.5 (577 px), 49 px on, so it takes 24 px (3/4 of the font:
// "  MW" 48 px; counting its trailing blank, 60 px, it would not fit even so and would be cut); the
// other unit lines of its row follow it, while a unit line of another row and a text of its row that shares
// nothing keep their own font.
TEST(ReportLayout, TheUnitLinesOfARowShareOneSize) {
  ReportPage page;
  const auto unitLine = [&](double column, double row, double limit, bool shared) {
    ReportText t = TextItem(Col(column), Row(row), "  MW ");
    t.Fit.Limit = Col(limit);
    t.Fit.OneSizeAlongTheRow = shared;
    page.Items.emplace_back(t);
  };
  unitLine(10, 17, 13, true);
  unitLine(13, 17, 16, true);
  unitLine(16, 17, 17.5, true);
  unitLine(20, 17, 23, false);
  unitLine(10, 67, 13, true);
  std::vector<int> cells;
  for (const PlacedItem& item : LayOut(page)) cells.push_back(std::get<PlacedText>(item).CellHeight);
  EXPECT_EQ(cells, (std::vector<int>{24, 24, 24, 33, 33}));
}

// A text that starts where another starts keeps a blank clear of the words drawn before it on its line:
// the stabilisation heading beside the shares (ending at column 29, 957 px) when the sum it starts at is
// wide.
TEST(ReportLayout, ATextStartingWhereAnotherStartsKeepsClearOfTheWordsBeforeIt) {
  for (const auto& [sum, start] : {std::pair{"90.00", 1056 - 82}, {"9000.00", 957 + 16}}) {
    ReportPage page;
    page.Items.emplace_back(TextItem(Col(32), Row(8), sum, TextAnchor::Right));
    page.Items.emplace_back(TextItem(Col(29), Row(10), "0.00", TextAnchor::Right));
    ReportText heading = TextItem({}, Row(10), "Grid", TextAnchor::StartOfItem);
    heading.Ref = 0;
    page.Items.emplace_back(heading);
    EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()).X, start) << sum;
  }
  // Moved past one word, it keeps clear of a word drawn earlier that starts there too: past "0.00" (891 to
  // 957 px) it would start inside "12" (957 to 990 px), drawn before it, and goes on past that one.
  ReportPage page;
  page.Items.emplace_back(TextItem(Col(32), Row(8), "9000.00", TextAnchor::Right));
  page.Items.emplace_back(TextItem(Col(30), Row(10), "12", TextAnchor::Right));
  page.Items.emplace_back(TextItem(Col(29), Row(10), "0.00", TextAnchor::Right));
  ReportText heading = TextItem({}, Row(10), "Grid", TextAnchor::StartOfItem);
  heading.Ref = 0;
  page.Items.emplace_back(heading);
  EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()).X, 990 + 16);
}

// A text that starts where another starts and finds too little room before the next word on its line to
// stand whole in its smallest font gives way: it stands after that word, never cut to a "." in front of
// it. The sum "12345678.00" (181 px) starts 16 px before the share "0.00" (891 to 957 px): "stabili-" would
// need 99 px there, so it stands a blank after the share; so it does when the sum starts where the share
// starts. A heading that fits before the share ("Grid", 66 px in the 66 px before it) stays there.
TEST(ReportLayout, AHeadingWithNoRoomBeforeTheFiguresStandsAfterThem) {
  for (const auto& [sum, text, start] : {std::tuple{"12345678.00", "stabili-", 957 + 16},
                                         {"1234567.00", "stabili-", 957 + 16},
                                         {"123456789012.00", "Grid", 1056 - 247}}) {
    ReportPage page;
    page.Items.emplace_back(TextItem(Col(32), Row(8), sum, TextAnchor::Right));
    page.Items.emplace_back(TextItem(Col(29), Row(10), "0.00", TextAnchor::Right));
    ReportText heading = TextItem({}, Row(10), text, TextAnchor::StartOfItem);
    heading.Ref = 0;
    page.Items.emplace_back(heading);
    const auto placed = LayOut(page);
    ASSERT_EQ(placed.size(), 3u) << sum;
    EXPECT_EQ(std::get<PlacedText>(placed.back()), (PlacedText{start, 200, 33, text})) << sum;
  }
}

// No text is drawn over another or on a rule: a label whose cell a word drawn before it leaves no room
// ("Heat" at 330 px before "Boiler", cut to fit before the rule, at 346 px) is not drawn; a figure whose edge
// lies inside a word drawn before it ends a blank before that word; a figure whose edge lies on a column
// rule (column 98 on the frame where the page width divides by 100) ends before it (half the heavy pen and
// the least white, 5 + 13 px at 600 dpi).
TEST(ReportLayout, NoTextIsDrawnOverAnother) {
  {
    ReportPage page;
    page.Items.emplace_back(ReportRule{Col(12), Row(5), Col(12), Row(15), ReportPen::Light});
    page.Items.emplace_back(TextItem(Col(10.5), Row(10), "Boiler"));  // from 346 px
    page.Items.emplace_back(TextItem(Col(10), Row(10), "Heat"));      // its cell ends at 330 px
    const auto placed = LayOut(page);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(std::get<PlacedText>(placed[1]).Text, "B.");
  }
  {
    ReportPage page;
    page.Items.emplace_back(TextItem(Col(10), Row(10), "Electrolyser"));           // 330 to 528 px
    page.Items.emplace_back(TextItem(Col(14), Row(10), "45", TextAnchor::Right));  // its edge at 462 px
    const auto placed = LayOut(page);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(std::get<PlacedText>(placed[1]), (PlacedText{330 - 16 - 33, 200, 33, "45"}));
  }
  {
    ReportPage page;
    page.Items.emplace_back(ReportRule{Col(20), Row(5), Col(20), Row(15), ReportPen::Heavy});
    page.Items.emplace_back(TextItem(Col(20), Row(10), "12", TextAnchor::Right));
    EXPECT_EQ(std::get<PlacedText>(LayOut(page).back()), (PlacedText{660 - 18 - 33, 200, 33, "12"}));
  }
}

// A zero dash (" -  ", right-aligned) stands at its column's edge with its blanks: the figure beside it
// keeps a blank (16 px) clear of that edge, not of the dash, in the font in which it fits there, so that
// the two never read as one negative number ("- 47912.73").
TEST(ReportLayout, AFigureBesideAZeroDashKeepsABlankClearOfTheDashsEdge) {
  ReportPage page;
  page.Items.emplace_back(TextItem(Col(10), Row(10), " -  ", TextAnchor::Right));        // ends at 330 px
  page.Items.emplace_back(TextItem(Col(13.5), Row(10), "47912.73", TextAnchor::Right));  // ends at 445 px
  const auto placed = LayOut(page);
  const auto& figure = std::get<PlacedText>(placed.back());
  EXPECT_EQ(figure.Text, "47912.73");
  EXPECT_EQ(figure.X, 445 - 8 * figure.CellHeight / 2);
  EXPECT_GE(figure.X, 330 + 16);
  EXPECT_EQ(figure.CellHeight, 24);  // 8 x 12 px in 99 px; the dash's own 66 px would have left it 27 px
}

// Each text stands on white that covers its letters, and keeps the least white between its ink and a row
// rule (half the heavy pen and 13 px at 600 dpi, 18 px): it moves below a rule above the middle of its ink
// where the page leaves room (page 1's date on the frame's bottom line), above one below it (page 2's last
// line on Letter, a descender above the rule under the headings). Without the device's ink the whole cell
// counts; with it, a capital's ink (7 to 26 px of a 33 px cell) keeps the white and no more. A rule clear of
// it by that, or beside the text, moves nothing.
TEST(ReportLayout, ATextKeepsTheLeastWhiteToARowRule) {
  const TextInk capitals{7, 26};
  const struct {
    GridY RuleY;
    GridX RuleFrom;
    GridY TextY;
    std::optional<TextInk> Ink;
    int PlacedY;
  } cases[] = {
      {Row(100.5), Col(2), Row(100), {}, 2010 + 18},           // the rule 10 px below the text's top
      {Row(100), Col(2), Row(100), {}, 2000 + 18},             // on its top
      {Row(100), Col(2), Row(100), capitals, 2000 + 18 - 7},   // on its top, the ink 7 px below it
      {Row(101.5), Col(2), Row(100), {}, 2030 - 18 - 33},      // 30 px below its top, in a 33 px cell
      {Row(102), Col(2), Row(100), {}, 2040 - 18 - 33},        // its pen 2 px below the cell
      {Row(102), Col(2), Row(100), capitals, 2040 - 18 - 26},  // 14 px below the ink
      {Row(103), Col(2), Row(100), {}, 2000},                  // 22 px of white below the cell
      {Row(99), Col(2), Row(100), capitals, 2000},             // 20 px of white above the ink
      {Row(100.5), Col(30), Row(100), {}, 2000},               // beside the text, which ends at 544 px
      {Row(118.5), Col(2), Row(119), {}, 2400 - 33},           // no room below: it ends at the page's end
  };
  for (const auto& c : cases) {
    ReportPage page;
    page.Items.emplace_back(ReportRule{c.RuleFrom, c.RuleY, Col(50), c.RuleY, ReportPen::Heavy});
    page.Items.emplace_back(TextItem(Col(10), c.TextY, "05-March-2026"));
    ReportTextInk ink;
    if (c.Ink) ink = [&](std::string_view, int) { return *c.Ink; };
    EXPECT_EQ(std::get<PlacedText>(LayOutReportPage(page, kGrid, 600, HalfCellPerCharacter, ink)[1]).Y,
              c.PlacedY)
        << ToDeviceY(c.RuleY, kGrid) << (c.Ink ? " with ink" : "");
  }
}

}  // namespace
}  // namespace zv
