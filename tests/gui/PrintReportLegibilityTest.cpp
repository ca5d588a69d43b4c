// The printed report legible on every paper and margin: the figures of a national data set keep the least
// font the report allows, every text keeps its white to the rules and the frame, and the unit lines of a
// table's row print in one size.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PrintedPdfSupport.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using namespace test;  // the PDF read back

// The national report's pages, then the start-up data set's, each named.
struct NamedPages {
  ReportDocument All;
  std::vector<std::string> Names;
};
const NamedPages& NationalAndStartup() {
  static const NamedPages pages = [] {
    NamedPages named;
    for (const auto& [name, doc] :
         {std::pair{"national kW", NationalKwDocument()}, {"start-up", StartupDocument()}})
      for (std::size_t p = 0; p < doc.Pages.size(); ++p) {
        named.All.Pages.push_back(doc.Pages[p]);
        named.Names.push_back(std::string(name) + ", page " + std::to_string(p + 1));
      }
    return named;
  }();
  return pages;
}

// The print dialog's printer set to "Print to File (PDF)" on `paper` with `margin` pt all round (or, below
// 0, its own margins).
std::unique_ptr<QPrinter> FilePrinter(QPageSize::PageSizeId paper, double margin, const fs::path& pdf) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString(pdf.string()));
  if (margin >= 0)
    printer->setPageLayout(QPageLayout(QPageSize(paper), QPageLayout::Landscape,
                                       QMarginsF(margin, margin, margin, margin), QPageLayout::Point));
  else
    printer->setPageSize(QPageSize(paper));
  return printer;
}

// A box on a page, pt.
struct Box {
  double Left, Top, Right, Bottom;
};
double Apart(const Box& a, const Box& b) {
  const double across = std::max({b.Left - a.Right, a.Left - b.Right, 0.0});
  const double down = std::max({b.Top - a.Bottom, a.Top - b.Bottom, 0.0});
  return std::hypot(across, down);
}

// The rules of a page as drawn on the PDF page: each as wide as its pen, its round ends as far again.
std::vector<Box> RuleStrokes(const WrittenReport& r, const ReportPage& drawn, int dpi) {
  std::vector<Box> strokes;
  for (const ReportItem& item : drawn.Items)
    if (const auto* rule = std::get_if<ReportRule>(&item)) {
      const int pen = rule->Pen == ReportPen::Heavy ? kHeavyPenWidth : kLightPenWidth;
      const double half = std::max(1L, std::lround(pen * dpi / 600.0)) * r.Pt / 2;
      strokes.push_back(
          {std::min(r.X(rule->X1), r.X(rule->X2)) - half, std::min(r.Y(rule->Y1), r.Y(rule->Y2)) - half,
           std::max(r.X(rule->X1), r.X(rule->X2)) + half, std::max(r.Y(rule->Y1), r.Y(rule->Y2)) + half});
    }
  return strokes;
}

// Where the ink of a word of the PDF lies: the font's own glyph boxes, scaled by the word's font size (its
// box's height over the font's cell per em) from the word's origin and baseline. A word whose advance does
// not match its box (two texts read as one) counts as its whole box sideways.
class WordInk {
 public:
  WordInk() : metrics_(FontOfEm()) {}

  Box Of(const Word& w) {
    const auto found = glyphs_.try_emplace(w.Text).first;
    if (found->second.isNull()) {
      const QString text = QString::fromStdString(Unescaped(w.Text));
      found->second = metrics_.tightBoundingRect(text);
      advances_[w.Text] = metrics_.horizontalAdvance(text);
    }
    const QRectF& ink = found->second;
    const double em = (w.YMax - w.YMin) / ((metrics_.ascent() + metrics_.descent()) / kEm);
    const double scale = em / kEm;
    const double baseline = w.YMax - metrics_.descent() * scale;
    const bool asBoxed = std::abs(advances_[w.Text] * scale - (w.XMax - w.XMin)) > 0.1;
    return {asBoxed ? w.XMin : w.XMin + ink.left() * scale, baseline + ink.top() * scale,
            asBoxed ? w.XMax : w.XMin + ink.right() * scale, baseline + ink.bottom() * scale};
  }

 private:
  static constexpr int kEm = 1000;  // px: large enough that the font engine's rounding does not show
  static QFont FontOfEm() {
    QFont font(QString::fromLatin1(kReportFontFamily));
    font.setPixelSize(kEm);
    return font;
  }
  QFontMetricsF metrics_;
  std::map<std::string, QRectF> glyphs_;
  std::map<std::string, double> advances_;
};

// Every word's ink keeps kWhiteBesideARulePt of white to every rule of its page, the frame included.
void ExpectWhiteBesideEveryRule(const WrittenReport& r, const ReportPage& drawn, const PdfPage& page, int dpi,
                                WordInk& ink) {
  const std::vector<Box> strokes = RuleStrokes(r, drawn, dpi);
  const double column = r.Grid.Column * r.Pt, row = r.Grid.Row * r.Pt;
  for (const Word& w : page.Words) {
    const Box letters = ink.Of(w);
    for (const Box& s : strokes)
      if (const double white = Apart(letters, s); white < kWhiteBesideARulePt - 0.02)
        ADD_FAILURE() << '"' << Unescaped(w.Text) << "\" at column " << (w.XMin - r.Left) / column << ", row "
                      << (w.YMin - r.Top) / row << " keeps " << white << " pt of white to the rule at column "
                      << ((s.Left + s.Right) / 2 - r.Left) / column << ", row "
                      << ((s.Top + s.Bottom) / 2 - r.Top) / row;
  }
}

// The unit lines of a row that share one size (a table's " MW " lines) print in one size: their words on the
// PDF page are equally high.
void ExpectUnitLinesOfARowInOneSize(const WrittenReport& r, const ReportPage& drawn, const PdfPage& page) {
  std::map<int, std::set<std::string>> rows;  // the words of the unit lines, by their rows
  for (const ReportItem& item : drawn.Items)
    if (const auto* t = std::get_if<ReportText>(&item); t && t->Fit.OneSizeAlongTheRow)
      for (std::string& word : SplitWords(t->Text)) rows[ToDeviceY(t->Y, r.Grid)].insert(std::move(word));
  const double cell = FontCellHeight(ReportFont::Normal, r.Grid) * r.Pt;
  for (const auto& [y, words] : rows) {
    std::vector<double> heights;
    for (const Word& w : page.Words) {
      const double middle = (w.YMin + w.YMax) / 2 - (r.Top + y * r.Pt);
      if (middle > 0 && middle < cell && words.contains(Unescaped(w.Text)))
        heights.push_back(w.YMax - w.YMin);
    }
    ASSERT_FALSE(heights.empty());
    const auto [least, most] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LT(*most - *least, 0.05) << "unit lines of the row at " << y * r.Pt << " pt in " << *least
                                    << " to " << *most << " pt";
  }
}

// Every figure on the PDF page stands in at least kLeastFigurePercent of the normal font.
void ExpectFiguresInTheLeastFont(const WrittenReport& r, const PdfPage& page) {
  const double least = kLeastFigurePercent / 100.0 * FontCellHeight(ReportFont::Normal, r.Grid) * r.Pt;
  for (const Word& w : page.Words) {
    if (!IsFigure(Unescaped(w.Text))) continue;
    EXPECT_GE(w.YMax - w.YMin, least - 0.05)
        << '"' << w.Text << "\" at " << w.XMin << ", " << w.YMin << " pt";
  }
}

// The white beside the rules as a printer shows it: no dark pixel of a page rendered at `dpi` lies within
// the least white (less a pixel for the smoothing of edges) of a rule's stroke, but those of other rules
// and the logo.
void ExpectNoInkBesideARule(const WrittenReport& r, const ReportPage& drawn, int drawnDpi,
                            const GreyPage& page, int dpi) {
  const std::vector<Box> strokes = RuleStrokes(r, drawn, drawnDpi);
  const double px = 72.0 / dpi;
  std::vector<Box> spared = strokes;
  for (Box& s : spared) s = {s.Left - px, s.Top - px, s.Right + px, s.Bottom + px};
  for (const ReportItem& item : drawn.Items)
    if (const auto* l = std::get_if<ReportLogo>(&item))
      spared.push_back({r.X(l->Left) - px, r.Y(l->Top) - px, r.X(l->Right) + px, r.Y(l->Bottom) + px});
  const double reach = kWhiteBesideARulePt - px;
  int dark = 0;
  std::string first;
  for (const Box& s : strokes)
    for (int y = PixelOf(s.Top - reach, dpi); y <= PixelOf(s.Bottom + reach, dpi); ++y)
      for (int x = PixelOf(s.Left - reach, dpi); x <= PixelOf(s.Right + reach, dpi); ++x) {
        if (x < 0 || y < 0 || x >= page.Width || y >= page.Height || page.At(x, y) >= 160) continue;
        const Box pixel{x * px, y * px, x * px, y * px};
        if (Apart(pixel, s) > reach || Apart(pixel, s) == 0) continue;
        if (std::any_of(spared.begin(), spared.end(), [&](const Box& b) { return Apart(pixel, b) == 0; }))
          continue;
        if (dark++ == 0) first = std::to_string(x * px) + ", " + std::to_string(y * px) + " pt";
      }
  EXPECT_EQ(dark, 0) << "dark pixels beside the rules, the first at (" << first << ")";
}

// A national data set at kW (the widest figures a data set of national size prints) and the start-up data
// set on A4 and Letter, printed to a file as the print dialog's "Print to File (PDF)" does, at its own
// margins and at those where the last column meets the frame or the rows fall otherwise (0, 3, 4, 6, 12,
// 18 and 24 pt), and read back:
// - every figure stands in at least 55 % of the normal font (before: the heat stores of 2,500,000 MWh in
//   46-52 %, capitals about 1 mm high; they print "2500" GWh now);
// - every word's ink keeps 1.5 pt of white to every rule and to the frame (before: the last column's figures
//   ended 0.6 pt beside the 1.2 pt heavy frame on Letter at 0, 3, 6 and 18 pt, headings' descenders stood
//   0.9-1.2 pt above the rules under them on A4, page 2's last line 0.2 pt above the frame on Letter at 9
//   pt);
// - the unit lines of a row print in one size (before: page 2's RES "Total" unit at 88-91 % beside its
//   neighbours on Letter).
// Where the last column lies on the frame (Letter at 0 pt, A4 at 4 pt) the pages are also rendered and the
// white looked for in pixels. At every margin from 0 to 28 pt the national report is laid out as the
// painter draws it and checked for the same (its figures, the white of its words' letters to the rules) and
// for no text drawn over another, as the start-up data set's is by
// PrintReport.NoTextIsDrawnOverAnotherAtThePrintersMarginsOrAnyOther.
TEST(PrintReport, ANationalDataSetPrintsLegiblyOnEveryPaper) {
  SKIP_WITHOUT_POPPLER();
  const NamedPages& pages = NationalAndStartup();
  // The heat stores print in thousands, in GWh.
  EXPECT_EQ(TextAt(pages.All, 1, Col(44.5), Row(28.5)), "2500");
  EXPECT_EQ(TextAt(pages.All, 1, Col(45), Row(28.5)), "GWh");
  WordInk ink;
  TempFolder scratch;
  ReportDocument national;
  std::vector<std::string> nationalNames;
  for (std::size_t p = 0; p < pages.All.Pages.size(); ++p)
    if (pages.Names[p].starts_with("national")) {
      national.Pages.push_back(pages.All.Pages[p]);
      nationalNames.push_back(pages.Names[p]);
    }
  for (const Paper& paper : kPapers)
    for (int margin = 0; margin <= 28; ++margin) {
      SCOPED_TRACE(std::string(paper.Name) + ", laid out with margins of " + std::to_string(margin) + " pt");
      ExpectNoTextDrawnOverAnother(national,
                                   QPageLayout(QPageSize(paper.Id), QPageLayout::Landscape,
                                               QMarginsF(margin, margin, margin, margin), QPageLayout::Point),
                                   gui::kReportPdfDotsPerInch, nationalNames);
    }
  for (const Paper& paper : kPapers)
    for (const int margin : {-1, 0, 3, 4, 6, 12, 18, 24}) {
      const fs::path pdf = scratch.Path() / "report.pdf";
      const std::unique_ptr<QPrinter> printer = FilePrinter(paper.Id, margin, pdf);
      SCOPED_TRACE(std::string(paper.Name) + ", margins of " +
                   std::to_string(printer->pageLayout().margins(QPageLayout::Point).left()) + " pt");
      gui::PrintReport(pages.All, *printer);
      const WrittenReport r = ReadWritten(pdf, printer->pageLayout(), printer->resolution());
      ASSERT_EQ(r.Pages.size(), pages.All.Pages.size());
      for (std::size_t p = 0; p < r.Pages.size(); ++p) {
        SCOPED_TRACE(pages.Names[p]);
        ExpectFiguresInTheLeastFont(r, r.Pages[p]);
        ExpectWhiteBesideEveryRule(r, pages.All.Pages[p], r.Pages[p], printer->resolution(), ink);
        ExpectUnitLinesOfARowInOneSize(r, pages.All.Pages[p], r.Pages[p]);
      }
      if ((paper.Id == QPageSize::Letter && margin == 0) || (paper.Id == QPageSize::A4 && margin == 4)) {
        constexpr int kDpi = 300;
        const std::vector<GreyPage> grey = RenderGrey(pdf, kDpi, scratch.Path());
        ASSERT_EQ(grey.size(), pages.All.Pages.size());
        for (std::size_t p = 0; p < grey.size(); ++p) {
          SCOPED_TRACE(pages.Names[p] + ", rendered");
          ExpectNoInkBesideARule(r, pages.All.Pages[p], printer->resolution(), grey[p], kDpi);
        }
        fs::copy_file(pdf, kOutput / (std::string("PrintedReportWhite-") + paper.Name + ".pdf"),
                      fs::copy_options::overwrite_existing);
      }
    }
}

}  // namespace
}  // namespace zv
