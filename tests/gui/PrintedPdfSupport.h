// Reading the printed report back from its PDF with poppler-utils: words with their boxes, pages rendered
// in grey, and where the report's grid lies on a written page, for the printed-report tests.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/FileCommands.h"
#include "dataset/TextFile.h"
#include "gui/PrintReport.h"
#include "report/PrintedReportFixture.h"
#include "support/LargeKwDataSet.h"
#include "support/TempFolder.h"

namespace zv::test {

inline const std::filesystem::path kOutput = ZV_TEST_OUTPUT_DIR;

inline bool PopplerInstalled() {
  return std::system("command -v pdfinfo pdftotext pdffonts pdftoppm pdfimages >/dev/null 2>&1") == 0;
}

#define SKIP_WITHOUT_POPPLER()                                                                     \
  do {                                                                                             \
    if (!PopplerInstalled())                                                                       \
      GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdffonts, pdftoppm, pdfimages) are not " \
                      "installed; tools/install-build-deps.sh installs them";                      \
  } while (false)

// The standard output of a shell command (the paths given to it hold no quote).
inline std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

inline std::string Quoted(const std::filesystem::path& path) {
  std::string quoted = "'";
  quoted += path.string();
  quoted += '\'';
  return quoted;
}

inline ReportDocument StartupDocument(bool extraPage = true) {
  test::StartedReportProgram program;
  program.m().run.PrintExtraPage = extraPage;
  return RunAndBuildPrintedReport(program.m(), test::FixedStamp());
}

// The start-up data set with the value lines of `keys` (keys without their "=") in place of its own, read
// from its file as File > Open reads it, run and printed. `afterRun` looks at the data set after the run, or
// changes a text of it that the run's results do not depend on (a unit the file's capacity unit would set
// otherwise), and the report is built again.
inline ReportDocument DataSetFileDocument(const std::vector<std::pair<std::string, std::string>>& keys,
                                          const std::function<void(InputDataSet&)>& afterRun = {}) {
  StartedReportProgram program;
  TempFolder folder;
  WriteStartdataWith(folder.Path() / "data set.txt", keys);
  EXPECT_TRUE(LoadInputFile(program.w(), folder.Path() / "data set.txt"));
  ReportDocument doc = RunAndBuildPrintedReport(program.m(), FixedStamp());
  if (!afterRun) return doc;
  afterRun(program.m().input);
  return BuildPrintedReport(program.m(), FixedStamp());
}

// The start-up data set made national, at kW (5,000,000 GWh/year, heat stores of 2,500,000 MWh in groups 2
// and 3), read from its file and printed.
inline ReportDocument NationalKwDocument() {
  return DataSetFileDocument(kLargeKwDataSet, [](InputDataSet& in) { EXPECT_EQ(in.CapacityUnit, "kW"); });
}

inline QPageLayout Landscape(QPageSize::PageSizeId paper) {
  return QPageLayout(QPageSize(paper), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                     QPageLayout::Millimeter);
}

// A word of `pdftotext -bbox`, in points from the page's top-left corner.
struct Word {
  double XMin, YMin, XMax, YMax;
  std::string Text;
};
struct PdfPage {
  double Width = 0, Height = 0;  // pt
  std::vector<Word> Words;
};

// The number in `line` after `name="`, or 0.
inline double Attribute(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(name + "=\"");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 2));
}

inline std::vector<PdfPage> WordBoxes(const std::filesystem::path& pdf) {
  std::vector<PdfPage> pages;
  std::istringstream lines(Output("pdftotext -bbox " + Quoted(pdf) + " -"));
  for (std::string line; std::getline(lines, line);) {
    if (line.find("<page ") != std::string::npos) {
      pages.push_back({Attribute(line, "width"), Attribute(line, "height"), {}});
    } else if (line.find("<word ") != std::string::npos && !pages.empty()) {
      const std::size_t open = line.find('>') + 1;
      const std::string text = line.substr(open, line.find("</word>") - open);
      pages.back().Words.push_back({Attribute(line, "xMin"), Attribute(line, "yMin"), Attribute(line, "xMax"),
                                    Attribute(line, "yMax"), text});
    }
  }
  return pages;
}

// The lines of a tool's output, split into words.
inline std::vector<std::vector<std::string>> WordsPerLine(const std::string& output) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    lines.emplace_back();
    for (std::string word; words >> word;) lines.back().push_back(word);
  }
  return lines;
}

// What `pdfinfo` says after "`key`:", blanks trimmed.
inline std::string InfoField(const std::filesystem::path& pdf, const std::string& key) {
  std::istringstream in(Output("pdfinfo " + Quoted(pdf)));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + ":")) {
      const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  return "";
}

// A page rendered in grey, one byte a pixel (0 black, 255 white).
struct GreyPage {
  int Width = 0, Height = 0;
  std::string Pixels;
  int At(int x, int y) const {
    return static_cast<unsigned char>(
        Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)]);
  }
};

// Every page of the PDF, or pages `first` to `last`, rendered in grey at `dpi`.
inline std::vector<GreyPage> RenderGrey(const std::filesystem::path& pdf, int dpi,
                                        const std::filesystem::path& scratch, int first = 0, int last = 0) {
  std::vector<GreyPage> pages;
  const std::filesystem::path prefix = scratch / "grey";
  std::string range;
  if (first > 0) range = " -f " + std::to_string(first) + " -l " + std::to_string(last);
  std::system(("pdftoppm -r " + std::to_string(dpi) + range + " -gray " + Quoted(pdf) + " " + Quoted(prefix))
                  .c_str());
  // pdftoppm numbers the files by page, with as many digits as the last page number has.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch))
    if (entry.path().extension() == ".pgm") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& pgm : files) {
    const std::string bytes = ReadFileBytes(pgm);
    std::istringstream header(bytes);
    std::string magic;
    int maximum = 0;
    GreyPage page;
    header >> magic >> page.Width >> page.Height >> maximum;
    page.Pixels = bytes.substr(bytes.size() -
                               static_cast<std::size_t>(page.Width) * static_cast<std::size_t>(page.Height));
    pages.push_back(std::move(page));
    std::filesystem::remove(pgm);
  }
  return pages;
}

// A PDF of the report on one paper, read back with `pdftotext -bbox`, and where the grid lies on it.
struct WrittenReport {
  std::vector<PdfPage> Pages;
  ReportGrid Grid;
  double Pt = 0;             // points per device pixel
  double Left = 0, Top = 0;  // the printable page's corner, pt
  double Bottom = 0;         // the printable page's bottom edge, pt
  double X(GridX x) const { return Left + ToDeviceX(x, Grid) * Pt; }
  double Y(GridY y) const { return Top + ToDeviceY(y, Grid) * Pt; }
};

// The PDF as written with `layout` at `dpi`, read back.
inline WrittenReport ReadWritten(const std::filesystem::path& pdf, const QPageLayout& layout, int dpi) {
  const QRect paint = layout.paintRectPixels(dpi);
  WrittenReport r;
  r.Pages = WordBoxes(pdf);
  r.Grid = MakeReportGrid(paint.width(), paint.height());
  r.Pt = 72.0 / dpi;
  r.Left = paint.left() * r.Pt;
  r.Top = paint.top() * r.Pt;
  r.Bottom = r.Top + paint.height() * r.Pt;
  return r;
}

inline WrittenReport WriteAndRead(const ReportDocument& doc, const std::filesystem::path& pdf,
                                  const QPageLayout& layout) {
  std::filesystem::create_directories(pdf.parent_path());
  gui::WriteReportPdf(doc, QString::fromStdString(pdf.string()), layout, gui::kReportPdfDotsPerInch);
  return ReadWritten(pdf, layout, gui::kReportPdfDotsPerInch);
}

inline WrittenReport WriteAndRead(const ReportDocument& doc, const std::filesystem::path& pdf,
                                  QPageSize::PageSizeId paper) {
  return WriteAndRead(doc, pdf, Landscape(paper));
}

// What `pdftotext` writes for the characters that mark up its output.
inline std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string_view(entity).size(), character);
  return text;
}

// The words of a text, split at its blanks.
inline std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A figure: digits with a sign and a decimal separator.
inline bool IsFigure(std::string_view word) {
  if (!word.empty() && word.front() == '-') word.remove_prefix(1);
  return !word.empty() && std::isdigit(static_cast<unsigned char>(word.front())) &&
         word.find_first_not_of("0123456789.,") == std::string_view::npos;
}

// A pixel of a page rendered at `dpi`, from a point on the PDF page.
inline int PixelOf(double pt, int dpi) {
  return static_cast<int>(std::lround(pt * dpi / 72.0));
}

// The document laid out on a PDF page of `layout` at `dpi`, as the painter draws it, and checked: no
// text's white (from its first letter to its last, its cell high, drawn just before its letters) lies
// over a letter of a text drawn before it, so that no text hides or cuts into another; every word's letters
// (their advance sideways, their ink up and down) keep the least white (kWhiteBesideARulePt) to every rule,
// as wide as its pen; every text is drawn (whole, smaller or cut), every figure of the document (or its
// whole-number form) and every text of `whole` drawn whole, and every figure in at least kLeastFigurePercent
// of the normal font. Each page is named by `names`.
inline void ExpectNoTextDrawnOverAnother(const ReportDocument& doc, const QPageLayout& layout, int dpi,
                                         const std::vector<std::string>& names,
                                         const std::set<std::string>& whole = {}) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setResolution(dpi);
  writer.setPageLayout(layout);
  const gui::DeviceLayout laid = gui::LayOutReport(doc, writer);
  ASSERT_EQ(laid.Pages.size(), doc.Pages.size());
  const double least = kWhiteBesideARulePt * dpi / 72;  // px
  std::map<std::pair<std::string, int>, TextInk> inks;  // of the words met, by their cells
  struct Box {
    int Left, Top, Right, Bottom;
    const std::string* Text;
    bool Meets(const Box& b) const {
      return Left < b.Right && b.Left < Right && Top < b.Bottom && b.Top < Bottom;
    }
  };
  for (std::size_t p = 0; p < laid.Pages.size(); ++p) {
    SCOPED_TRACE(names[p]);
    std::vector<Box> rules;
    for (const PlacedItem& item : laid.Pages[p])
      if (const auto* r = std::get_if<PlacedRule>(&item)) {
        const int half = r->PenWidth / 2;
        rules.push_back({std::min(r->X1, r->X2) - half, std::min(r->Y1, r->Y2) - half,
                         std::max(r->X1, r->X2) + half, std::max(r->Y1, r->Y2) + half, nullptr});
      }
    std::multimap<int, Box> letters;  // the words of the texts drawn so far, by their tops
    const int tallest = FontCellHeight(ReportFont::Title, laid.Grid);
    std::multiset<std::string> drawn;
    for (const PlacedItem& item : laid.Pages[p]) {
      const auto* t = std::get_if<PlacedText>(&item);
      if (t == nullptr) continue;
      drawn.insert(t->Text);
      if (const std::vector<std::string> words = SplitWords(t->Text);
          words.size() == 1 && IsFigure(words[0])) {
        EXPECT_GE(100 * t->CellHeight, kLeastFigurePercent * FontCellHeight(ReportFont::Normal, laid.Grid))
            << '"' << t->Text << "\" in "
            << 100.0 * t->CellHeight / FontCellHeight(ReportFont::Normal, laid.Grid) << " % of the font";
      }
      const std::string_view text = t->Text;
      const std::size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
      if (first == std::string_view::npos) continue;
      const Box white{t->X + laid.Width(text.substr(0, first), t->CellHeight), t->Y,
                      t->X + laid.Width(text.substr(0, last + 1), t->CellHeight), t->Y + t->CellHeight,
                      &t->Text};
      for (auto b = letters.lower_bound(white.Top - tallest); b != letters.end() && b->first < white.Bottom;
           ++b)
        if (white.Meets(b->second))
          ADD_FAILURE() << '"' << t->Text << "\" is drawn over \"" << *b->second.Text << "\" ("
                        << b->second.Right - white.Left << " x "
                        << std::min(b->second.Bottom, white.Bottom) - std::max(b->second.Top, white.Top)
                        << " px)";
      for (std::size_t from = first; from != std::string_view::npos;) {
        const std::size_t to = std::min(text.find(' ', from), text.size());
        const Box word{t->X + laid.Width(text.substr(0, from), t->CellHeight), t->Y,
                       t->X + laid.Width(text.substr(0, to), t->CellHeight), t->Y + t->CellHeight, &t->Text};
        const auto key = std::pair{std::string(text.substr(from, to - from)), t->CellHeight};
        auto known = inks.find(key);
        if (known == inks.end()) known = inks.emplace(key, laid.Ink(key.first, key.second)).first;
        const TextInk ink = known->second;
        for (const Box& rule : rules) {
          const int across = std::max({rule.Left - word.Right, word.Left - rule.Right, 0});
          const int down = std::max({rule.Top - (t->Y + ink.Bottom), (t->Y + ink.Top) - rule.Bottom, 0});
          if (std::hypot(across, down) < least)
            ADD_FAILURE() << '"' << text.substr(from, to - from) << "\" keeps " << std::hypot(across, down)
                          << " px of white (of " << least << ") to the rule from (" << rule.Left << ", "
                          << rule.Top << ") to (" << rule.Right << ", " << rule.Bottom << ") px";
        }
        letters.emplace(word.Top, word);
        from = text.find_first_not_of(' ', to);
      }
    }
    std::size_t texts = 0;
    for (const ReportItem& item : doc.Pages[p].Items)
      if (const auto* t = std::get_if<ReportText>(&item)) {
        ++texts;
        if (IsFigure(t->Text) || whole.contains(t->Text)) {
          EXPECT_TRUE(drawn.contains(t->Text) || drawn.contains(t->Fit.WholeNumber))
              << '"' << t->Text << "\" is not drawn whole";
        }
      }
    EXPECT_GE(drawn.size(), texts) << "texts left out";  // every text drawn, whole, smaller or cut
  }
}

// The two papers the report is tested on.
struct Paper {
  const char* Name;
  QPageSize::PageSizeId Id;
};
inline constexpr Paper kPapers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};

}  // namespace zv::test
