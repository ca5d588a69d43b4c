// The printed report drawn: the start-up data set's report as a PDF read back with poppler-utils (pages,
// texts, fonts, ink, where every right-aligned number ends on A4 and Letter), files left whole or not at
// all, and "R&un (Print)" with the window's print hooks. The PDFs and their pages as PNG stay in the
// build's test-output/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "PrintedPdfSupport.h"
#include "binding/FormTransfer.h"
#include "dataset/TextFile.h"
#include "gui/ElidedLabel.h"
#include "gui/PrintReport.h"
#include "gui/Ribbon.h"
#include "report/PrintedReportFixture.h"
#include "report/ReportFixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using namespace test;  // the PDF read back

// The share of dark pixels on each page, from a small grey rendering.
std::vector<double> InkShares(const fs::path& pdf, const fs::path& scratch) {
  std::vector<double> shares;
  for (const GreyPage& page : RenderGrey(pdf, 40, scratch)) {
    const auto dark = std::count_if(page.Pixels.begin(), page.Pixels.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 128; });
    shares.push_back(static_cast<double>(dark) / static_cast<double>(page.Pixels.size()));
  }
  return shares;
}

// The start-up data set's report in the PDF form the program writes: two landscape A4 pages whose text
// layer holds the report's headings and figures, with the font embedded, ink on every page and the logo
// on each.
TEST(PrintReport, StartupReportAsPdf) {
  SKIP_WITHOUT_POPPLER();
  const ReportDocument doc = StartupDocument();
  fs::create_directories(kOutput);
  const fs::path pdf = kOutput / "StartupPrintedReport.pdf";
  gui::WriteReportPdf(doc, QString::fromStdString(pdf.string()));
  // Pages at a readable resolution for review.
  std::system(
      ("pdftoppm -r 110 -png " + Quoted(pdf) + " " + Quoted(kOutput / "StartupPrintedReport")).c_str());

  EXPECT_EQ(InfoField(pdf, "Pages"), "2");
  EXPECT_EQ(InfoField(pdf, "Page size"), "842 x 595 pts (A4)");  // landscape

  const std::string text = Output("pdftotext -layout " + Quoted(pdf) + " -");
  for (const char* heading : {"The Zorvanelle model 15.0", "FUEL BALANCE (TWh/year):", "ANNUAL COSTS",
                              "NATURAL GAS EXCHANGE", "RES Share:", "Startdata"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
  const std::optional<std::string> total = test::TextAt(doc, 2, Col(20), Row(114));
  ASSERT_TRUE(total.has_value());
  const std::size_t costs = text.find("TOTAL ANNUAL COSTS");
  ASSERT_NE(costs, std::string::npos);
  std::istringstream after(text.substr(costs + std::string("TOTAL ANNUAL COSTS").size()));
  std::string figure;
  after >> figure;
  if (figure == "=") after >> figure;
  EXPECT_EQ(figure, *total) << "total annual costs";

  // pdffonts: name, type (one or two words), encoding, emb, sub, uni, object number and generation.
  bool embedded = false;
  for (const auto& words : WordsPerLine(Output("pdffonts " + Quoted(pdf))))
    if (words.size() >= 7 && words[0].find("LiberationSans") != std::string::npos)
      embedded = words[words.size() - 5] == "yes";
  EXPECT_TRUE(embedded) << Output("pdffonts " + Quoted(pdf));

  // pdfimages: page, number, type, width, height: our 250 x 200 logo on each page.
  std::vector<std::string> logoPages;
  for (const auto& words : WordsPerLine(Output("pdfimages -list " + Quoted(pdf))))
    if (words.size() > 4 && words[2] == "image" && words[3] == "250" && words[4] == "200")
      logoPages.push_back(words[0]);
  EXPECT_EQ(logoPages, (std::vector<std::string>{"1", "2"}));

  test::TempFolder scratch;
  const std::vector<double> ink = InkShares(pdf, scratch.Path());
  ASSERT_EQ(ink.size(), 2u);
  for (double share : ink) {
    EXPECT_GT(share, 0.02);
    EXPECT_LT(share, 0.30);
  }
}

TEST(PrintReport, WithoutTheExtraPageThePdfHasOnePage) {
  SKIP_WITHOUT_POPPLER();
  const ReportDocument doc = StartupDocument(false);
  ASSERT_EQ(doc.Pages.size(), 1u);
  const fs::path pdf = kOutput / "StartupPrintedReportOnePage.pdf";
  fs::create_directories(kOutput);
  gui::WriteReportPdf(doc, QString::fromStdString(pdf.string()));
  EXPECT_EQ(InfoField(pdf, "Pages"), "1");
}

// A word of the PDF is a word of one of the page's texts, or a cut one: the beginning of a word (never a
// figure's) with a "." marking the cut ("Schweizer F./MWh pr. MW" keeps the unit after it: the end of a word
// may follow the mark), or a beginning and an end with "…" between them (a name shortened in its middle).
// Never two texts run together ("0.00" and "301837" read as "0.00301837").
bool IsWordOfAText(const std::string& word, const std::set<std::string>& textWords) {
  if (textWords.contains(word)) return true;
  const auto beginsAWord = [&](const std::string& kept, bool figureToo) {
    if (!figureToo && IsFigure(kept)) return false;
    if (textWords.contains(kept)) return true;
    for (auto w = textWords.lower_bound(kept); w != textWords.end() && w->starts_with(kept); ++w)
      if (figureToo || !IsFigure(*w)) return true;
    return false;
  };
  const auto endsAWord = [&](const std::string& kept) {
    return kept.empty() || std::any_of(textWords.begin(), textWords.end(),
                                       [&](const std::string& w) { return w.ends_with(kept); });
  };
  for (const std::string_view mark : {std::string_view("."), std::string_view("\u2026")})
    for (std::size_t at = word.find(mark); at != std::string::npos; at = word.find(mark, at + 1)) {
      const std::string begin = word.substr(0, at), end = word.substr(at + mark.size());
      if (begin.empty() && mark == ".") continue;
      if ((begin.empty() || beginsAWord(begin, mark != ".")) && endsAWord(end)) return true;
    }
  return false;
}

// Every word lies inside its cell on the page: it crosses no rule of the page (the frame's lines
// included) and no two words on a line stand closer than 1 pt, so that none runs into a rule or into its
// neighbour; each word is a word of the page's texts (or a text's beginning cut with a ".", never a
// figure's, or a figure's whole-number form), and a text that is not a figure keeps at least 3/4 of the
// normal font.
void ExpectEveryWordInsideItsCell(const WrittenReport& r, const ReportPage& drawn, const PdfPage& page) {
  std::set<std::string> textWords;
  for (const ReportItem& item : drawn.Items)
    if (const auto* t = std::get_if<ReportText>(&item)) {
      for (std::string& w : SplitWords(t->Text)) textWords.insert(std::move(w));
      if (!t->Fit.WholeNumber.empty()) textWords.insert(t->Fit.WholeNumber);
    }
  const double normalCell = FontCellHeight(ReportFont::Normal, r.Grid) * r.Pt;
  for (const Word& w : page.Words) {
    const std::string text = Unescaped(w.Text);
    EXPECT_TRUE(IsWordOfAText(text, textWords)) << '"' << text << "\" is no word of the page's texts";
    if (!IsFigure(text)) {
      EXPECT_GE(w.YMax - w.YMin, 0.74 * normalCell) << '"' << text << "\" in a smaller font";
    }
    EXPECT_GE(w.YMin, r.Top - 0.5) << text;
    EXPECT_LE(w.YMax, r.Bottom + 0.5) << text;
  }
  // The rules in points, each as wide as its pen.
  for (const ReportItem& item : drawn.Items) {
    const auto* rule = std::get_if<ReportRule>(&item);
    if (rule == nullptr) continue;
    const double halfPen = (rule->Pen == ReportPen::Heavy ? kHeavyPenWidth : kLightPenWidth) *
                           gui::kReportPdfDotsPerInch / 600.0 / 2 * r.Pt;
    const double x1 = std::min(r.X(rule->X1), r.X(rule->X2)) - halfPen;
    const double x2 = std::max(r.X(rule->X1), r.X(rule->X2)) + halfPen;
    const double y1 = std::min(r.Y(rule->Y1), r.Y(rule->Y2)) - halfPen;
    const double y2 = std::max(r.Y(rule->Y1), r.Y(rule->Y2)) + halfPen;
    for (const Word& w : page.Words)
      if (w.XMin < x2 && w.XMax > x1 && w.YMin < y2 && w.YMax > y1)
        ADD_FAILURE() << '"' << Unescaped(w.Text) << "\" crosses the rule from (" << x1 << ", " << y1
                      << ") to (" << x2 << ", " << y2 << ") pt";
  }
  // Words by their tops: the words on a word's line follow it until one starts below its bottom.
  std::vector<const Word*> words;
  for (const Word& w : page.Words) words.push_back(&w);
  std::sort(words.begin(), words.end(), [](const Word* u, const Word* v) { return u->YMin < v->YMin; });
  for (std::size_t a = 0; a < words.size(); ++a)
    for (std::size_t b = a + 1; b < words.size() && words[b]->YMin < words[a]->YMax; ++b) {
      const Word &u = *words[a], &v = *words[b];
      const double down = std::min(u.YMax, v.YMax) - std::max(u.YMin, v.YMin);
      if (down <= 0.5 * std::min(u.YMax - u.YMin, v.YMax - v.YMin)) continue;  // not on one line
      const double apart = std::max(v.XMin - u.XMax, u.XMin - v.XMax);
      if (apart < 1.0)
        ADD_FAILURE() << '"' << Unescaped(u.Text) << "\" and \"" << Unescaped(v.Text) << "\" stand " << apart
                      << " pt apart";
    }
}

// The frame drawn whole on a page rendered at `dpi`: each of its four lines dark from end to end (each text
// stands on white, and none may cut a line of it).
void ExpectFrameUnbroken(const WrittenReport& r, const GreyPage& page, int dpi) {
  const int left = PixelOf(r.X(Col(2)), dpi), right = PixelOf(r.X(ColW(2)), dpi);
  const int top = PixelOf(r.Y(Row(2)), dpi), bottom = PixelOf(r.Y(RowH(2)), dpi);
  // The darkest pixel across the line within 2 px of where it should be.
  const auto dark = [&](int x, int y, bool across) {
    int darkest = 255;
    for (int d = -2; d <= 2; ++d) darkest = std::min(darkest, across ? page.At(x, y + d) : page.At(x + d, y));
    return darkest < 128;
  };
  int gaps = 0;
  std::string first;  // where the first gap lies
  const auto check = [&](int x, int y, bool across) {
    if (dark(x, y, across)) return;
    if (gaps++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
  };
  for (int x = left + 2; x <= right - 2; ++x) check(x, top, true), check(x, bottom, true);
  for (int y = top + 2; y <= bottom - 2; ++y) check(left, y, false), check(right, y, false);
  EXPECT_EQ(gaps, 0) << "pixels missing from the frame's lines, the first at (" << first << ")";
}

// Page 2's RES specification headings of the start-up data set: "RES1" to "RES3" on line 1 and the type
// names "Wind", "Photo Voltaic" and "Offshore Wind" on line 2, each within its three columns, the long
// names shrunk or cut (never over the next column's heading).
void ExpectRenewableHeadingsInTheirColumns(const WrittenReport& r, const PdfPage& page) {
  const struct {
    double Edge;
    const char* Label;
    const char* NameStart;
  } columns[] = {{86, "RES1", "Wind"}, {89, "RES2", "Photo"}, {92, "RES3", "Offshore"}};
  for (const auto& c : columns) {
    SCOPED_TRACE(c.Label);
    const double from = r.X(Col(c.Edge - 3)), to = r.X(Col(c.Edge));
    std::vector<std::string> line1, line2;
    for (const Word& w : page.Words) {
      if (w.XMin < from || w.XMin >= to) continue;
      if (std::abs(w.YMin - r.Y(Row(13))) < 2) line1.push_back(w.Text);
      if (w.YMin > r.Y(Row(15)) - 1 && w.YMax < r.Y(Row(17))) {
        line2.push_back(w.Text);
        EXPECT_LT(w.XMax, to) << w.Text;
      }
    }
    EXPECT_EQ(line1, std::vector<std::string>{c.Label});
    ASSERT_FALSE(line2.empty());
    EXPECT_TRUE(line2.front().starts_with(c.NameStart)) << line2.front();
  }
}

// A data set's file name of 92 characters: its end tells it from its variants.
constexpr const char* kLongDataSetName =
    "Regional energy system 2030, district heating groups 2 and 3, variant B, final_version_3.txt";

// With the font's real widths, as a PDF reader sees them: every right-aligned number ends at its column
// edge, the texts that start where another starts do so, no two words overlap, and no word lies outside
// the frame or below the printable page (page 1's date at row 119 included, on Letter paper whose height
// leaves almost no remainder of the row unit).
TEST(PrintReport, NumbersEndAtTheirColumnEdgesAndNothingLeavesThePage) {
  SKIP_WITHOUT_POPPLER();
  const ReportDocument doc = StartupDocument();
  for (const auto& paper : kPapers) {
    SCOPED_TRACE(paper.Name);
    const WrittenReport r =
        WriteAndRead(doc, kOutput / (std::string("StartupPrintedReport") + paper.Name + ".pdf"), paper.Id);
    ASSERT_EQ(r.Pages.size(), doc.Pages.size());
    for (std::size_t p = 0; p < r.Pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const PdfPage& page = r.Pages[p];
      ASSERT_GT(page.Words.size(), 500u);
      ExpectEveryWordInsideItsCell(r, doc.Pages[p], page);
      // Each right-aligned single word: the word of that text in its row whose end lies nearest its edge.
      int checked = 0;
      const auto& items = doc.Pages[p].Items;
      std::vector<double> starts(items.size(), -1);  // where each text's first word starts, pt
      for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* t = std::get_if<ReportText>(&items[i]);
        if (t == nullptr || t->Text.empty()) continue;
        const double rowTop =
            r.Top + std::min(ToDeviceY(t->Y, r.Grid), r.Grid.Height - FontCellHeight(t->Font, r.Grid)) * r.Pt;
        const double cell = FontCellHeight(t->Font, r.Grid) * r.Pt;
        const std::string first = t->Text.substr(0, t->Text.find(' '));
        const Word* nearest = nullptr;
        double distance = 1e9;
        const double edge = r.X(t->X);
        for (const Word& w : page.Words) {
          if (w.Text != first || std::abs(w.YMin - rowTop) > cell) continue;
          const double d = t->Anchor == TextAnchor::Right ? std::abs(w.XMax - edge) : std::abs(w.XMin - edge);
          if (d < distance) distance = d, nearest = &w;
        }
        if (nearest == nullptr) continue;
        starts[i] = nearest->XMin;
        if (t->Anchor == TextAnchor::Right && t->Text.find(' ') == std::string::npos) {
          EXPECT_LE(distance, 0.5) << '"' << t->Text << "\" ends at " << nearest->XMax << " pt, its edge at "
                                   << edge;
          ++checked;
        }
        if (t->Anchor == TextAnchor::StartOfItem && starts[static_cast<std::size_t>(t->Ref)] >= 0) {
          EXPECT_NEAR(nearest->XMin, starts[static_cast<std::size_t>(t->Ref)], 0.5) << t->Text;
        }
      }
      EXPECT_GT(checked, 300) << "right-aligned numbers found in the PDF";
    }
  }
}

// The currencies a data set may carry, of 1 to 16 characters: the Settings' list offers three-letter
// codes ("MWK" is the widest of them in the report's font), a data set from elsewhere any text.
constexpr const char* kCurrencies[] = {"€", "MWK", "Euro", "Kroner", "US-Dollar", "Norwegian Kroner"};
constexpr std::size_t kLongestCurrency = std::size(kCurrencies) - 1;

// The start-up data set in each capacity unit the Settings offer, chosen as the user chooses it, and two
// regional data sets at kW whose electricity demand is 9,000 and 90,000 GWh/year (with 4,500 and 45,000
// GWh/year of district heating in groups 2 and 3) on the start-up plants: their imports, payments, heat
// and fuels run to six, seven and eight digits. The 9,000 GWh/year data set has a long file name, which
// the title line shortens before the model title.
struct DataSetCase {
  const char* Name;
  const char* Unit;
  int Item;                             // of the capacity-unit choice
  const char* Demand;                   // El_demand_TWh; null: the start-up data set's
  const char* DistrictHeat;             // dh_ann_gr2 and dh_ann_gr3
  std::vector<std::size_t> Currencies;  // printed with these
  const char* FileName = nullptr;       // the data set's name; null: the start-up one
};
const DataSetCase kDataSets[] = {
    {"kW", "kW", 0, nullptr, nullptr, {0, 1, 2, 3, 4, 5}},
    {"MW", "MW", 1, nullptr, nullptr, {0, 1, 2, 3, 4, 5}},
    {"GW", "GW", 2, nullptr, nullptr, {0, 1, 2, 3, 4, 5}},
    // The currency meets the figures only in the payment columns: the shortest, a long and the longest.
    {"kW 9000 GWh",
     "kW",
     0,
     "9000",
     "4500",
     {0, 4, 5},
     "Regional energy system 2030 with district heating in groups 2 and 3, variant B.txt"},
    {"kW 90000 GWh", "kW", 0, "90000", "45000", {0, 4, 5}},
};

// Every data set with every currency, on A4 or on Letter: every word of both pages stays inside its cell
// (clear of the rules, the frame and its neighbours; texts shrunk to no less than 3/4 of the font or cut
// with a ".", figures whole), no text is drawn over another, every RES heading stays in its column, and, with
// the longest currency, no text's white cuts the frame. The two papers take the reports in turn, so that each
// capacity unit and each currency is printed on both (the font keeps one proportion to the columns on both
// papers; the paper moves the rows). The pages go into one PDF per paper
// (test-output/PrintedReportCells-A4.pdf and -Letter.pdf); the 90,000 GWh/year report with the longest
// currency is also left as PNG for review.
TEST(PrintReport, EveryWordStaysInsideItsCellWhateverTheCurrencyUnitOrNumbers) {
  SKIP_WITHOUT_POPPLER();
  struct Printed {
    std::size_t Paper;
    bool Longest;  // the longest currency: its frame is checked pixel by pixel
    std::string Name;
    ReportDocument Document;
  };
  std::vector<Printed> reports;
  for (std::size_t set = 0; set < std::size(kDataSets); ++set) {
    const DataSetCase& d = kDataSets[set];
    test::StartedReportProgram program;
    Model& m = program.m();
    m.form.radioGroup("rgCapacityUnit").SetItemIndex(d.Item);
    if (d.Demand != nullptr) {
      m.form.edit("El_demand_TWh").SetText(d.Demand);
      m.form.edit("dh_ann_gr2").SetText(d.DistrictHeat);
      m.form.edit("dh_ann_gr3").SetText(d.DistrictHeat);
    }
    if (d.FileName != nullptr) m.input.DataSetName = d.FileName;
    RunAndBuildPrintedReport(m, test::FixedStamp());
    ASSERT_EQ(m.input.CapacityUnit, d.Unit);
    if (d.Demand != nullptr) {
      ASSERT_EQ(m.input.Input_el_demand_Twh, std::stod(d.Demand));
    }
    for (std::size_t turn = set; std::size_t c : d.Currencies) {
      // The currency is a text of the data set, as one read from a file holds it; the run's results do
      // not depend on it.
      m.input.MonetaryUnit = kCurrencies[c];
      reports.push_back({turn++ % std::size(kPapers), c == kLongestCurrency,
                         std::string(d.Name) + ", " + kCurrencies[c],
                         BuildPrintedReport(m, test::FixedStamp())});
      ASSERT_EQ(reports.back().Document.Pages.size(), 2u);
    }
  }
  // The reports with the longest currency first, the last data set's (90,000 GWh/year) foremost: their
  // pages are rendered in one go.
  std::reverse(reports.begin(), reports.end());
  std::stable_partition(reports.begin(), reports.end(), [](const Printed& report) { return report.Longest; });

  constexpr int kFrameDpi = 100;
  for (std::size_t k = 0; k < std::size(kPapers); ++k) {
    ReportDocument all;
    std::vector<std::string> names;
    int longestPages = 0;
    for (const Printed& report : reports) {
      if (report.Paper != k) continue;
      for (std::size_t p = 0; p < report.Document.Pages.size(); ++p) {
        all.Pages.push_back(report.Document.Pages[p]);
        names.push_back(report.Name + ", page " + std::to_string(p + 1));
        if (report.Longest) ++longestPages;
      }
    }
    const std::string name = std::string("PrintedReportCells-") + kPapers[k].Name;
    const fs::path pdf = kOutput / (name + ".pdf");
    const WrittenReport r = WriteAndRead(all, pdf, kPapers[k].Id);
    ASSERT_EQ(r.Pages.size(), all.Pages.size());
    for (std::size_t p = 0; p < r.Pages.size(); ++p) {
      SCOPED_TRACE(std::string(kPapers[k].Name) + ", " + names[p]);
      ExpectEveryWordInsideItsCell(r, all.Pages[p], r.Pages[p]);
      if (p % 2 == 1) ExpectRenewableHeadingsInTheirColumns(r, r.Pages[p]);
    }
    ExpectNoTextDrawnOverAnother(all, Landscape(kPapers[k].Id), gui::kReportPdfDotsPerInch, names);
    test::TempFolder scratch;
    const std::vector<GreyPage> grey = RenderGrey(pdf, kFrameDpi, scratch.Path(), 1, longestPages);
    ASSERT_EQ(grey.size(), static_cast<std::size_t>(longestPages));
    for (std::size_t p = 0; p < grey.size(); ++p) {
      SCOPED_TRACE(std::string(kPapers[k].Name) + ", " + names[p]);
      ExpectFrameUnbroken(r, grey[p], kFrameDpi);
    }
    if (kPapers[k].Id ==
        QPageSize::A4)  // for review: the first report, 90,000 GWh/year with the longest currency
      std::system(("pdftoppm -r 110 -png -l 2 " + Quoted(pdf) + " " + Quoted(kOutput / name)).c_str());
  }
}

// The start-up data set with 1,000,000 of district heating in groups 2 and 3 and the grid stabilisation
// shares 1, 0.25, 0.5 and 1, as a data-set file may hold them: the sum of "Demand after solar and CSHP" is
// ten characters wide, and the four-row stabilisation heading, which starts where that sum starts, meets
// the shares.
ReportDocument WideDemandSumDocument() {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.input.input_dh_ann_gr2 = m.input.input_dh_ann_gr3 = 1000000;
  m.input.input_RES1_stab_share = 1;
  m.input.input_RES2_stab_share = 0.25;
  m.input.input_RES3_stab_share = 0.5;
  m.input.input_RES4_stab_share = 1;
  ShowInputDataOnForm(m);
  return RunAndBuildPrintedReport(m, test::FixedStamp());
}

// A regional data set at kW of 90,000 GWh/year (45,000 GWh/year of district heating in groups 2 and 3)
// with a long currency and a long file name.
ReportDocument LargeKwDocument() {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.form.radioGroup("rgCapacityUnit").SetItemIndex(0);
  m.form.edit("El_demand_TWh").SetText("90000");
  m.form.edit("dh_ann_gr2").SetText("45000");
  m.form.edit("dh_ann_gr3").SetText("45000");
  RunAndBuildPrintedReport(m, test::FixedStamp());
  m.input.MonetaryUnit = "Ostkaribische Dollar-Einheiten";
  m.input.DataSetName = kLongDataSetName;
  return BuildPrintedReport(m, test::FixedStamp());
}

// The pages of several reports as one document, each page named.
struct Pages {
  ReportDocument All;
  std::vector<std::string> Names;
  void Add(const std::string& name, const ReportDocument& doc) {
    for (std::size_t p = 0; p < doc.Pages.size(); ++p) {
      All.Pages.push_back(doc.Pages[p]);
      Names.push_back(name + ", page " + std::to_string(p + 1));
    }
  }
};

// The words of the stabilisation heading, each whole on page 1 of the wide demand sum's report.
const std::set<std::string> kStabilisationHeading = {"Grid", "stabili-", "sation", "share"};
void ExpectStabilisationHeadingWhole(const PdfPage& page) {
  for (const std::string& word : kStabilisationHeading)
    EXPECT_TRUE(std::any_of(page.Words.begin(), page.Words.end(), [&](const Word& w) {
      return w.Text == word;
    })) << word;
}

// On A4 and Letter, with the margins a print dialog gives ("Print to File (PDF)": 10 pt) and with every
// margin from 0 to 28 pt, no text is drawn over another (nor its white), every word's letters keep 1.5 pt
// of white to every rule and the frame, every figure is drawn whole and in at least 55 % of the font, every
// word keeps inside its cell, and a heading with no room before the figures beside it stands after them:
// the start-up data set, the wide demand sum of the stabilisation heading, and a large kW data set with a
// long currency and file name (a national one: PrintReport.ANationalDataSetPrintsLegiblyOnEveryPaper).
TEST(PrintReport, NoTextIsDrawnOverAnotherAtThePrintersMarginsOrAnyOther) {
  SKIP_WITHOUT_POPPLER();
  Pages pages;
  pages.Add("start-up", StartupDocument());
  pages.Add("wide demand sum", WideDemandSumDocument());
  pages.Add("90,000 GWh/year at kW", LargeKwDocument());
  constexpr std::size_t kWideSumPage = 2;
  const auto check = [&](const WrittenReport& r, const QPageLayout& layout, int dpi) {
    ASSERT_EQ(r.Pages.size(), pages.All.Pages.size());
    for (std::size_t p = 0; p < r.Pages.size(); ++p) {
      SCOPED_TRACE(pages.Names[p]);
      ExpectEveryWordInsideItsCell(r, pages.All.Pages[p], r.Pages[p]);
    }
    ExpectStabilisationHeadingWhole(r.Pages[kWideSumPage]);
    ExpectNoTextDrawnOverAnother(pages.All, layout, dpi, pages.Names, kStabilisationHeading);
  };
  for (const auto& paper : kPapers) {
    // The print dialog's printer, set to a file, with its own margins.
    {
      SCOPED_TRACE(std::string(paper.Name) + ", the printer's margins");
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setPageSize(QPageSize(paper.Id));
      const fs::path pdf = kOutput / (std::string("PrintedReportPrinterMargins-") + paper.Name + ".pdf");
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      gui::PrintReport(pages.All, printer);
      EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(10, 10, 10, 10));
      check(ReadWritten(pdf, printer.pageLayout(), printer.resolution()), printer.pageLayout(),
            printer.resolution());
    }
    // Every margin from 0 to 28 pt laid out; every sixth written and read back. The rows and columns
    // follow the page in whole pixels: the margins try every remainder of the grid's divisions (column 98
    // lies on the frame where the width divides by 100).
    for (int margin = 0; margin <= 28; ++margin) {
      SCOPED_TRACE(std::string(paper.Name) + ", margins of " + std::to_string(margin) + " pt");
      const QPageLayout layout(QPageSize(paper.Id), QPageLayout::Landscape,
                               QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
      if (margin % 6 == 0)
        check(WriteAndRead(pages.All, kOutput / "PrintedReportMargins.pdf", layout), layout,
              gui::kReportPdfDotsPerInch);
      else
        ExpectNoTextDrawnOverAnother(pages.All, layout, gui::kReportPdfDotsPerInch, pages.Names,
                                     kStabilisationHeading);
    }
  }
}

// The words of a printed line: those whose middle lies in the rows of a text at `row` (its cell high) and
// that lie between two columns, left to right and joined by blanks.
std::string LineBetween(const WrittenReport& r, const PdfPage& page, GridY row, GridX from, GridX to,
                        ReportFont font = ReportFont::Normal) {
  const double top = r.Y(row), bottom = top + FontCellHeight(font, r.Grid) * r.Pt;
  std::vector<const Word*> words;
  for (const Word& w : page.Words) {
    const double middle = (w.YMin + w.YMax) / 2;
    if (middle > top && middle < bottom && w.XMin >= r.X(from) - 1 && w.XMax <= r.X(to) + 1)
      words.push_back(&w);
  }
  std::sort(words.begin(), words.end(), [](const Word* u, const Word* v) { return u->XMin < v->XMin; });
  std::string line;
  for (const Word* w : words) {
    if (!line.empty()) line += ' ';
    line += Unescaped(w->Text);
  }
  return line;
}

// Long currency names, at MW and GW, on A4 and Letter: where a label with a unit must be cut, the cut
// shortens the currency and keeps the unit ("Schweizer F./MWh pr. MW", "(Ostkaribisch./MWh)"), the payments'
// scale and the costs' parenthesis stay, and a 92-character data-set name keeps its end on page 2, shortened
// in its middle. Every word stays inside its cell.
TEST(PrintReport, ACutLabelKeepsItsUnitAndALongNameItsEnd) {
  SKIP_WITHOUT_POPPLER();
  constexpr std::string_view kName = kLongDataSetName;
  ASSERT_EQ(kName.size(), 92u);
  struct Printed {
    std::string Unit, Currency;
  };
  std::vector<Printed> printed;
  Pages pages;
  for (const auto& [item, unit] : {std::pair{1, "MW"}, {2, "GW"}}) {
    test::StartedReportProgram program;
    Model& m = program.m();
    m.form.radioGroup("rgCapacityUnit").SetItemIndex(item);
    RunAndBuildPrintedReport(m, test::FixedStamp());
    ASSERT_EQ(m.input.CapacityUnit, unit);
    m.input.DataSetName = std::string(kName);
    for (const char* currency : {"Schweizer Franken", "Ostkaribische Dollar-Einheiten"}) {
      m.input.MonetaryUnit = currency;
      pages.Add(std::string(unit) + ", " + currency, BuildPrintedReport(m, test::FixedStamp()));
      printed.push_back({unit, currency});
    }
  }
  for (const auto& paper : kPapers) {
    const WrittenReport r = WriteAndRead(
        pages.All, kOutput / (std::string("PrintedReportUnits-") + paper.Name + ".pdf"), paper.Id);
    ASSERT_EQ(r.Pages.size(), pages.All.Pages.size());
    for (std::size_t k = 0; k < printed.size(); ++k) {
      const Printed& p = printed[k];
      SCOPED_TRACE(std::string(paper.Name) + ", " + pages.Names[2 * k]);
      const PdfPage& page1 = r.Pages[2 * k];
      const PdfPage& page2 = r.Pages[2 * k + 1];
      ExpectEveryWordInsideItsCell(r, pages.All.Pages[2 * k], page1);
      ExpectEveryWordInsideItsCell(r, pages.All.Pages[2 * k + 1], page2);
      const std::string initial = p.Currency.substr(0, 1);
      const struct {
        std::string Line, Start, End;
      } labels[] = {
          {LineBetween(r, page1, Row(27), Col(71), Col(79)), initial, "/MWh"},
          {LineBetween(r, page1, Row(31), Col(71), Col(79)), initial, "/MWh pr. " + p.Unit},
          {LineBetween(r, page1, Row(33), Col(71), Col(79)), initial, "/MWh"},
          {LineBetween(r, page1, Row(86), Col(91.5), ColW(2)), "(" + initial, "/MWh)"},
          {LineBetween(r, page1, Row(56), Col(91.5), ColW(2)),
           p.Unit == "MW" ? "Million " + initial : "Billion " + initial, ""},
          {LineBetween(r, page2, Row(63), Col(3), Col(30)),
           std::string("ANNUAL COSTS (") + (p.Unit == "MW" ? "Million " : "Billion ") + initial, ")"},
          {LineBetween(r, page2, Row(3), Col(3), Col(67.5), ReportFont::Title),
           "Output specifications Regional", "final_version_3.txt"},
      };
      for (const auto& label : labels) {
        EXPECT_TRUE(label.Line.starts_with(label.Start)) << '"' << label.Line << '"';
        EXPECT_TRUE(label.Line.ends_with(label.End)) << '"' << label.Line << '"';
      }
    }
  }
}

// Unit texts as data-set files may hold them (the Settings offer GWh/year, TWh/year and PWh/year and kW, MW
// and GW; a file may hold any text), each read from its file as File > Open reads it.
struct UnitsCase {
  const char* Name;
  std::vector<std::pair<std::string, std::string>> Keys;
  std::function<void(InputDataSet&)> AfterRun = {};  // see DataSetFileDocument
};
constexpr const char* kLongEnergyUnit =
    "Gigawatt-hours of final energy per calendar year, at the consumer, gross of grid losses";
const std::vector<UnitsCase> kUnitsCases = {
    {"GWh/year (net)", {{"EnergyUnit", "GWh/year (net)"}}},
    {"Terawatt-hours/year", {{"EnergyUnit", "Terawatt-hours/year"}}},
    {"Gigawatt-hours per year (gross), Norwegian Kroner",
     {{"EnergyUnit", "Gigawatt-hours per year (gross)"}, {"MonetaryUnit", "Norwegian Kroner"}}},
    {"mw, heat stores of 250000",
     {{"CapacityUnit", "mw"}, {"input_storage_gr2_cap", "250000"}, {"input_storage_gr3_cap", "250000"}}},
    {"MWe, heat stores of 250000",
     {{"CapacityUnit", "MWe"}, {"input_storage_gr2_cap", "250000"}, {"input_storage_gr3_cap", "250000"}}},
    {"kW, -999999 GWh/year of fixed exchange",
     {{"CapacityUnit", "kW"}, {"EnergyUnit", "GWh/year"}, {"input_AddExport_TWh", "-999999"}}},
    {"GWh/year", {{"CapacityUnit", "kW"}, {"EnergyUnit", "GWh/year"}}},
    {"TWh/year", {}},
    {"PWh/year", {{"CapacityUnit", "GW"}, {"EnergyUnit", "PWh/year"}}},
    {"no units", {{"EnergyUnit", ""}, {"CapacityUnit", ""}}},
    {"long units",
     {{"EnergyUnit", kLongEnergyUnit},
      {"CapacityUnit", "Megawatt of electric capacity"},
      {"input_storage_gr2_cap", "250000"}}},
    // The widest totals beside the longest unit: a file at kW brings the energy unit of kW with it, so the
    // long unit is the data set's text as a file read after another kW data set holds it.
    {"national kW, long units", kLargeKwDataSet,
     [](InputDataSet& in) {
       in.EnergyUnit = kLongEnergyUnit;
       in.MonetaryUnit = "Ostkaribische Dollar-Einheiten";
     }},
};

// Whatever unit texts a data set holds, every figure of both pages prints whole in at least the least font
// of a figure, on A4 and Letter, at 5 mm and at the print dialog's own margins (10 pt): a long unit label
// beside the annual totals gives way to them and is shortened as other labels are (before, with "GWh/year
// (net)" the columns beside it printed in 35 % of the font, with "Terawatt-hours/year" the district-heating
// total was left out, with "Gigawatt-hours per year (gross)" two totals were left out and the "CSHP" column
// printed in 3.5 %); a heat store of 250000 in a capacity unit other than kW, MW and GW (no unit shown) and
// the fuel balance's import/export correction of -999999 GWh/year of fixed exchange keep the least font
// (before: 53-54 %), the latter as a whole number. Every word keeps inside its cell, every label in at least
// 3/4 of the font. The pages go into one PDF per paper (test-output/PrintedReportUnitTexts-A4.pdf and
// -Letter.pdf); the first three cases' pages on Letter are left as PNG for review.
TEST(PrintReport, AnyUnitTextGivesWayToTheFigures) {
  SKIP_WITHOUT_POPPLER();
  Pages pages;
  for (const UnitsCase& c : kUnitsCases) pages.Add(c.Name, DataSetFileDocument(c.Keys, c.AfterRun));
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.Name);
    const std::string name = std::string("PrintedReportUnitTexts-") + paper.Name;
    const WrittenReport r = WriteAndRead(pages.All, kOutput / (name + ".pdf"), paper.Id);
    ASSERT_EQ(r.Pages.size(), pages.All.Pages.size());
    for (std::size_t p = 0; p < r.Pages.size(); ++p) {
      SCOPED_TRACE(pages.Names[p]);
      ExpectEveryWordInsideItsCell(r, pages.All.Pages[p], r.Pages[p]);
    }
    // The cases, as printed: the district-heating total beside the long unit, the stores, the
    // import/export correction of the fuel balance's total.
    EXPECT_TRUE(LineBetween(r, r.Pages[2], Row(91), Col(2), Col(10.5)).ends_with(" 20.00"));
    EXPECT_EQ(LineBetween(r, r.Pages[6], Row(28.5), Col(35), Col(58)),
              "Heatstorage: gr.2: 250000 gr.3: 250000");
    EXPECT_EQ(LineBetween(r, r.Pages[10], Row(116), Col(81), Col(84)), "-2222210");
    for (const double margin : {-1.0, 10.0}) {
      SCOPED_TRACE(margin < 0 ? "5 mm" : "10 pt");
      ExpectNoTextDrawnOverAnother(
          pages.All,
          margin < 0 ? Landscape(paper.Id)
                     : QPageLayout(QPageSize(paper.Id), QPageLayout::Landscape,
                                   QMarginsF(margin, margin, margin, margin), QPageLayout::Point),
          gui::kReportPdfDotsPerInch, pages.Names);
    }
    if (paper.Id == QPageSize::Letter)
      std::system(
          ("pdftoppm -r 110 -png -l 6 " + Quoted(kOutput / (name + ".pdf")) + " " + Quoted(kOutput / name))
              .c_str());
  }
}

// A zero dash of the fuel balance (" -  ", a hyphen and its two blanks at the column's edge) and a wide
// figure of the next column, as a kW data set of national size prints them (47912.73 and -1322.09 GWh/year
// of waste beside a hydro column without fuel): the figure starts at least a blank of the normal font after
// the dash's edge, so that the two never read as one negative number ("- 47912.73", "- -1322.09").
TEST(PrintReport, AZeroDashAndTheFigureBesideItStandApart) {
  SKIP_WITHOUT_POPPLER();
  test::StartedReportProgram program;
  Model& m = program.m();
  m.form.radioGroup("rgCapacityUnit").SetItemIndex(0);
  RunAndBuildPrintedReport(m, test::FixedStamp());
  for (long k = 1; k <= 9; ++k) {
    m.engine.output_fuel_hydro[k] = 0;
    m.engine.output_fuel_waste[k] = k % 2 == 1 ? 47912.73 : -1322.09;
  }
  const ReportDocument doc = BuildPrintedReport(m, test::FixedStamp());
  for (const auto& paper : kPapers) {
    SCOPED_TRACE(paper.Name);
    const WrittenReport r =
        WriteAndRead(doc, kOutput / (std::string("PrintedReportZeroDash-") + paper.Name + ".pdf"), paper.Id);
    // A blank of the normal font: 569/2048 of the em, the em 1/1.117 of the font's cell.
    const double blank = FontCellHeight(ReportFont::Normal, r.Grid) * r.Pt / 1.117 * 569 / 2048;
    for (long k = 1; k <= 9; ++k) {
      SCOPED_TRACE("fuel " + std::to_string(k));
      const GridY row = Row(k <= 8 ? 97 + 2.0 * static_cast<double>(k) : 116);
      const std::string figure = k % 2 == 1 ? "47912.73" : "-1322.09";
      EXPECT_EQ(LineBetween(r, r.Pages[0], row, Col(31.5), Col(38)), "- " + figure);
      int found = 0;
      for (const Word& w : r.Pages[0].Words)
        if (w.Text == figure &&
            std::abs(w.YMin - r.Y(row)) < FontCellHeight(ReportFont::Normal, r.Grid) * r.Pt) {
          EXPECT_GE(w.XMin - r.X(Col(34.5)), blank - 0.1);
          ++found;
        }
      EXPECT_EQ(found, 1);
    }
  }
}

// No text is drawn over another: where the grid puts a text inside an earlier one (its blanks over the
// earlier one's middle, its letter near its end), the earlier one prints whole, none of it hidden under
// the later one's white, and the later one's letter stands a blank after it.
TEST(PrintReport, NoTextHidesOneDrawnBeforeIt) {
  SKIP_WITHOUT_POPPLER();
  ReportDocument doc;
  doc.Pages.resize(1);
  ReportText earlier;
  earlier.X = Col(40);
  earlier.Y = Row(49);
  earlier.Text = "WWWWWWWWWWWW";  // about 10 columns wide
  ReportText later = earlier;
  later.X = Col(45);
  later.Text = "                W";
  doc.Pages[0].Items.emplace_back(earlier);
  doc.Pages[0].Items.emplace_back(later);
  const fs::path pdf = kOutput / "PrintedReportTextOnWhite.pdf";
  const WrittenReport r = WriteAndRead(doc, pdf, QPageSize::A4);
  ASSERT_EQ(r.Pages.size(), 1u);
  ASSERT_EQ(r.Pages[0].Words.size(), 2u);
  const Word& first = r.Pages[0].Words[0];
  const Word& second = r.Pages[0].Words[1];
  EXPECT_EQ(first.Text, "WWWWWWWWWWWW");
  ASSERT_GT(first.XMax, r.X(Col(49)));
  EXPECT_GE(second.XMin - first.XMax, 1.0);

  constexpr int kDpi = 300;
  test::TempFolder scratch;
  const std::vector<GreyPage> pages = RenderGrey(pdf, kDpi, scratch.Path());
  ASSERT_EQ(pages.size(), 1u);
  // Each W of the earlier text has ink in the rows of its cell.
  const double w = (first.XMax - first.XMin) / 12;
  for (int k = 0; k < 12; ++k) {
    int darkest = 255;
    for (int y = PixelOf(first.YMin, kDpi); y <= PixelOf(first.YMax, kDpi); ++y)
      for (int x = PixelOf(first.XMin + k * w + 0.2 * w, kDpi);
           x <= PixelOf(first.XMin + (k + 0.8) * w, kDpi); ++x)
        darkest = std::min(darkest, pages[0].At(x, y));
    EXPECT_LT(darkest, 128) << "W number " << k + 1;
  }
}

// A document with a position that cannot be placed on any page.
ReportDocument DocumentThatRaises() {
  ReportDocument doc = StartupDocument(false);
  std::get<ReportText>(doc.Pages[0].Items.at(36)).X = Col(1e9);
  return doc;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename());
  return files;
}

// A PDF is written whole or not at all: a folder that cannot take the file, a document that raises while
// it is laid out, or a read-only file, leaves no file, no temporary file and an existing file as it was.
TEST(PrintReport, AFailedPdfLeavesNoFileAndAnExistingOneUnchanged) {
  test::TempFolder folder;
  const fs::path existing = folder.Path() / "report.pdf";
  WriteFileBytes(existing, "the report printed before");
  const fs::path blocker = folder.Path() / "a file";  // a "folder" that is a file: nothing can be made in it
  WriteFileBytes(blocker, "");
  const struct {
    const char* Name;
    fs::path Target;
    ReportDocument Document;
    const char* Message;
  } cases[] = {
      {"folder missing", folder.Path() / "no such folder" / "report.pdf", StartupDocument(false),
       "Cannot write file (its folder does not exist): "},
      {"folder is a file", blocker / "report.pdf", StartupDocument(false),
       "Cannot write file (a name on its path is a file, not a folder): "},
      {"document raises", existing, DocumentThatRaises(), "Range check error"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      gui::WriteReportPdf(c.Document, QString::fromStdString(c.Target.string()));
      ADD_FAILURE() << "no error";
    } catch (const ZorvaError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with(c.Message)) << error.what();
    }
    EXPECT_EQ(ReadFileBytes(existing), "the report printed before");
    EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);  // the old report and the blocking file, nothing else
  }
  // A read-only file is refused as every file the program writes is, also for an administrator.
  fs::permissions(existing, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    gui::WriteReportPdf(StartupDocument(false), QString::fromStdString(existing.string()));
    ADD_FAILURE() << "no error";
  } catch (const ZorvaError& error) {
    EXPECT_EQ(std::string(error.what()), "File is not writable: " + existing.string());
  }
  EXPECT_EQ(ReadFileBytes(existing), "the report printed before");
  fs::permissions(existing, fs::perms::owner_write, fs::perm_options::add);
  // And a good document replaces the file.
  gui::WriteReportPdf(StartupDocument(false), QString::fromStdString(existing.string()));
  EXPECT_TRUE(ReadFileBytes(existing).starts_with("%PDF-"));
  EXPECT_EQ(FilesIn(folder.Path()).size(), 2u);
}

// A data set whose run cuts CHP3 to PP1 and raises the transport electrolyser, CO2 hydrogenation and the
// V2G charging capacity (opened from its file, which raises the last): the "Output" line prints the run's
// warnings and every raise, what the first line has no room for on the second, every word inside its cell.
TEST(PrintReport, TheOutputLineNamesEveryRaiseOnItsTwoLines) {
  SKIP_WITHOUT_POPPLER();
  const ReportDocument doc = DataSetFileDocument({{"input_cap_pp_el", "1000"},
                                                  {"input_cap_pp2_el", "500"},
                                                  {"Input_CO2HydroSynGridGas", "5"},
                                                  {"input_cap_ELTtrans_el", "300"},
                                                  {"input_transport_TWh_V2G", "10"},
                                                  {"input_V2G_Cap_Charge", "200"}});
  fs::create_directories(kOutput);
  const fs::path pdf = kOutput / "PrintedReportWithRaises.pdf";
  const WrittenReport r = WriteAndRead(doc, pdf, QPageSize::A4);
  std::system(
      ("pdftoppm -r 110 -png -f 1 -l 1 " + Quoted(pdf) + " " + Quoted(kOutput / "PrintedReportWithRaises"))
          .c_str());
  ASSERT_FALSE(r.Pages.empty());
  ExpectEveryWordInsideItsCell(r, doc.Pages[0], r.Pages[0]);
  std::string words;  // the page's text as one line of words
  for (const auto& line : WordsPerLine(Output("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -")))
    for (const std::string& word : line) words += word + " ";
  for (const char* raise : {"Transport Electrolyser is too small. Must be app.: 847 MW",
                            "CO2 hydrogenation is too small. Must be app.: 101 ton CO2/hour",
                            "V2G grid to battery connection is too small. Must be app.: 1139 MW"})
    EXPECT_NE(words.find(raise), std::string::npos) << raise << "\n" << words;
}

// Two values of the data set beyond their fields' limits, which the run takes as they stand, opened and
// printed by the ribbon's "R&un (Print)" through the print dialog: the window's warning line and the
// printed report's "Output" line name both, after the run's own warnings, each on the line's two lines as a
// whole (page 1 as test-output/PrintedReportWithLimitWarnings-1.png for review).
TEST(PrintReport, TheWindowsRunPrintNamesTheValuesBeyondTheirLimits) {
  SKIP_WITHOUT_POPPLER();
  StartedWindow started;
  Steady(started.window());
  const fs::path plan = VariantOfStartdata(started, "beyond their limits.txt",
                                           {{"input_eff_pp_el", "1.2"}, {"input_RES1_capacity", "1e12"}});
  ASSERT_TRUE(OpenThroughTheDialog(started, plan));
  fs::create_directories(kOutput);
  const fs::path pdf = kOutput / "PrintedReportWithLimitWarnings.pdf";
  fs::remove(pdf);
  MessageBoxAnswers boxes;
  WindowAnswers windows;
  windows.Pdf = pdf;
  ClickCommand(started, "actRunPrint");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
  EXPECT_EQ(windows.Shown, std::vector<std::string>{"QPrintDialog"});
  ASSERT_TRUE(fs::exists(pdf));
  std::system(("pdftoppm -r 110 -png -f 1 -l 1 " + Quoted(pdf) + " " +
               Quoted(kOutput / "PrintedReportWithLimitWarnings"))
                  .c_str());
  std::string words;  // the page's text as one line of words
  for (const auto& line : WordsPerLine(Output("pdftotext -f 1 -l 1 " + Quoted(pdf) + " -")))
    for (const std::string& word : line) words += word + " ";
  const std::string line = started.window().WarningLine().toolTip().toStdString();
  EXPECT_TRUE(line.starts_with("WARNING!!: (1) Critical Excess;")) << line;
  for (const char* beyond :
       {"input_RES1_capacity= is 1000000000000, beyond its limits 0 to 9999999: run as it stands",
        "input_eff_pp_el= is 1.2, beyond its limits 0 to 1: run as it stands"}) {
    EXPECT_NE(line.find(beyond), std::string::npos) << beyond << "\n" << line;
    EXPECT_NE(words.find(beyond), std::string::npos) << beyond << "\n" << words;
  }
}

// "R&un (Print)" with the window's hooks, the dialog answered in the user's place: Cancel runs and
// writes nothing; "Print to File (PDF)" writes the report of a run; a failing run writes nothing.
TEST(PrintReport, RunPrintWithTheWindowsHooks) {
  struct Case {
    const char* Name;
    bool Confirm;
    bool BreakRun;
    bool Runs, Writes;  // Runs: a whole run was made
  };
  const Case cases[] = {
      {"Cancel", false, false, false, false},
      {"print to a file", true, false, true, true},
      {"the run fails", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    test::ReportProgram program;
    Model& m = program.m();
    test::TempFolder folder;
    const fs::path pdf = folder.Path() / "report.pdf";
    int dialogs = 0;
    ReportHooks hooks;
    gui::InstallPrintHooks(hooks, nullptr, [&](QPrinter& printer) {
      ++dialogs;
      EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(pdf.string()));
      return c.Confirm;
    });
    if (c.BreakRun) m.form.label("Hour_file_el").Caption = "no such demand.txt";
    test::MarkNotRun(m);
    try {
      actRunPrintExecute(m, hooks);
      EXPECT_FALSE(c.BreakRun) << "no error";
    } catch (const ZorvaError& error) {
      EXPECT_TRUE(c.BreakRun) << error.what();
    }
    EXPECT_EQ(dialogs, 1);
    if (!c.BreakRun) {
      EXPECT_EQ(test::Ran(m), c.Runs);  // a failing run has started
    }
    EXPECT_EQ(fs::exists(pdf), c.Writes);
    if (c.Writes) {
      EXPECT_TRUE(ReadFileBytes(pdf).starts_with("%PDF-"));
    }
    EXPECT_FALSE(m.Busy);
  }
}

// The real print dialog opens on the printer and tells the user's answer: cancelled, or confirmed with
// the file it prints to.
TEST(PrintReport, ThePrintDialogTellsTheUsersAnswer) {
  test::TempFolder folder;
  const fs::path pdf = folder.Path() / "report.pdf";
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      seen = true;
      confirm ? dialog->accept() : dialog->reject();
    });
    poll.start();
    EXPECT_EQ(gui::RunPrintDialog(printer, nullptr), confirm);
    EXPECT_TRUE(seen);
    if (confirm) {
      gui::PrintReport(StartupDocument(false), printer);
      EXPECT_TRUE(ReadFileBytes(pdf).starts_with("%PDF-"));
    }
  }
}

// The window's "R&un (Print)" opens the print dialog over the window, in landscape; Cancel ends the command
// before anything runs and leaves the window as it was.
TEST(PrintReport, TheWindowsRunPrintCancelledRunsNothing) {
  test::StartedWindow started;
  test::MarkNotRun(started.m());
  std::optional<QPageLayout::Orientation> orientation;
  QTimer poll;
  poll.setInterval(5);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    orientation = dialog->printer()->pageLayout().orientation();
    dialog->reject();
  });
  poll.start();
  started.window().ribbon().ActionsOf("actRunPrint").front()->trigger();
  ASSERT_TRUE(orientation.has_value()) << "no print dialog";
  EXPECT_EQ(*orientation, QPageLayout::Landscape);
  EXPECT_FALSE(test::Ran(started.m()));
  EXPECT_FALSE(started.m().Busy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The print preview shows both landscape pages as the painter draws them and writes nothing; its print
// button, on a printer set to a file, writes the report through the same PDF writer.
TEST(PrintReport, ThePreviewShowsBothPagesAndPrintsThroughThePdfWriter) {
  test::TempFolder folder;
  const fs::path pdf = folder.Path() / "report.pdf";
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  const std::unique_ptr<QPrintPreviewDialog> dialog =
      gui::MakeReportPreview(StartupDocument(), printer, nullptr);
  dialog->show();
  QApplication::processEvents();
  auto* preview = dialog->findChild<QPrintPreviewWidget*>();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->pageCount(), 2);
  EXPECT_EQ(preview->orientation(), QPageLayout::Landscape);
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_EQ(FilesIn(folder.Path()).size(), 0u);

  preview->print();
  EXPECT_TRUE(ReadFileBytes(pdf).starts_with("%PDF-"));
  EXPECT_EQ(FilesIn(folder.Path()).size(), 1u);
  if (PopplerInstalled()) {
    EXPECT_EQ(InfoField(pdf, "Pages"), "2");
  }
  dialog->close();
}

}  // namespace
}  // namespace zv
