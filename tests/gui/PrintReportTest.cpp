// The printed report drawn: the start-up data set's report as a PDF read back with poppler-utils (pages,
// texts, fonts, ink, where every right-aligned number ends on A4 and Letter), files left whole or not at
// all, and "R&un (Print)" with the window's print hooks. The PDFs and their pages as PNG stay in the
// build's test-output/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "dataset/TextFile.h"
#include "gui/PrintReport.h"
#include "gui/Ribbon.h"
#include "report/PrintedReportFixture.h"
#include "report/ReportFixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

const fs::path kOutput = ZV_TEST_OUTPUT_DIR;

bool PopplerInstalled() {
  return std::system("command -v pdfinfo pdftotext pdffonts pdftoppm pdfimages >/dev/null 2>&1") == 0;
}

#define SKIP_WITHOUT_POPPLER()                                                                     \
  do {                                                                                             \
    if (!PopplerInstalled())                                                                       \
      GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdffonts, pdftoppm, pdfimages) are not " \
                      "installed; tools/install-build-deps.sh installs them";                      \
  } while (false)

// The standard output of a shell command (the paths given to it hold no quote).
std::string Output(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

ReportDocument StartupDocument(bool extraPage = true) {
  test::StartedReportProgram program;
  program.m().run.PrintExtraPage = extraPage;
  return RunAndBuildPrintedReport(program.m(), test::FixedStamp());
}

QPageLayout Landscape(QPageSize::PageSizeId paper) {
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
double Attribute(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(name + "=\"");
  return at == std::string::npos ? 0 : std::stod(line.substr(at + name.size() + 2));
}

std::vector<PdfPage> WordBoxes(const fs::path& pdf) {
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
std::vector<std::vector<std::string>> WordsPerLine(const std::string& output) {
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
std::string InfoField(const fs::path& pdf, const std::string& key) {
  std::istringstream in(Output("pdfinfo " + Quoted(pdf)));
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(key + ":")) {
      const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  return "";
}

// The share of dark pixels on each page, from a small grey rendering.
std::vector<double> InkShares(const fs::path& pdf, const fs::path& scratch) {
  std::vector<double> shares;
  const fs::path prefix = scratch / "ink";
  std::system(("pdftoppm -r 40 -gray " + Quoted(pdf) + " " + Quoted(prefix)).c_str());
  for (int p = 1;; ++p) {
    const fs::path pgm = scratch / ("ink-" + std::to_string(p) + ".pgm");
    if (!fs::exists(pgm)) break;
    const std::string bytes = ReadFileBytes(pgm);
    std::istringstream header(bytes);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    const std::size_t start =
        bytes.size() - static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::size_t dark = 0;
    for (std::size_t i = start; i < bytes.size(); ++i) dark += static_cast<unsigned char>(bytes[i]) < 128;
    shares.push_back(static_cast<double>(dark) / static_cast<double>(width * height));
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

// With the font's real widths, as a PDF reader sees them: every right-aligned number ends at its column
// edge, the texts that start where another starts do so, no two words overlap, and no word lies outside
// the frame or below the printable page (page 1's date at row 119 included, on Letter paper whose height
// leaves almost no remainder of the row unit).
TEST(PrintReport, NumbersEndAtTheirColumnEdgesAndNothingLeavesThePage) {
  SKIP_WITHOUT_POPPLER();
  const ReportDocument doc = StartupDocument();
  const struct {
    const char* Name;
    QPageSize::PageSizeId Paper;
  } papers[] = {{"A4", QPageSize::A4}, {"Letter", QPageSize::Letter}};
  for (const auto& paper : papers) {
    SCOPED_TRACE(paper.Name);
    const fs::path pdf = kOutput / (std::string("StartupPrintedReport") + paper.Name + ".pdf");
    fs::create_directories(kOutput);
    const QPageLayout layout = Landscape(paper.Paper);
    gui::WriteReportPdf(doc, QString::fromStdString(pdf.string()), layout, gui::kReportPdfDotsPerInch);
    const std::vector<PdfPage> pages = WordBoxes(pdf);
    ASSERT_EQ(pages.size(), doc.Pages.size());

    const QRect paint = layout.paintRectPixels(gui::kReportPdfDotsPerInch);
    const ReportGrid grid = MakeReportGrid(paint.width(), paint.height());
    const double pt = 72.0 / gui::kReportPdfDotsPerInch;
    const double left = paint.left() * pt, top = paint.top() * pt;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const PdfPage& page = pages[p];
      ASSERT_GT(page.Words.size(), 500u);
      // Inside the printable page, and between the frame's left and right lines (less half the heavy pen).
      const double frameLeft = left + (ToDeviceX(Col(2), grid) + 10) * pt;
      const double frameRight = left + (ToDeviceX(ColW(2), grid) - 10) * pt;
      for (const Word& w : page.Words) {
        EXPECT_GE(w.XMin, frameLeft) << w.Text;
        EXPECT_GE(w.YMin, top - 0.5) << w.Text;
        EXPECT_LE(w.XMax, frameRight) << w.Text;
        EXPECT_LE(w.YMax, top + paint.height() * pt + 0.5) << w.Text;
      }
      // No two words overlap (by more than a hair at their ends).
      for (std::size_t a = 0; a < page.Words.size(); ++a)
        for (std::size_t b = a + 1; b < page.Words.size(); ++b) {
          const Word &u = page.Words[a], &v = page.Words[b];
          const double across = std::min(u.XMax, v.XMax) - std::max(u.XMin, v.XMin);
          const double down = std::min(u.YMax, v.YMax) - std::max(u.YMin, v.YMin);
          EXPECT_FALSE(across > 0.3 && down > 1) << '"' << u.Text << "\" overlaps \"" << v.Text << '"';
        }
      // Each right-aligned single word: the word of that text in its row whose end lies nearest its edge.
      int checked = 0;
      const auto& items = doc.Pages[p].Items;
      std::vector<double> starts(items.size(), -1);  // where each text's first word starts, pt
      for (std::size_t i = 0; i < items.size(); ++i) {
        const auto* t = std::get_if<ReportText>(&items[i]);
        if (t == nullptr || t->Text.empty()) continue;
        const double rowTop =
            top + std::min(ToDeviceY(t->Y, grid), grid.Height - FontCellHeight(t->Font, grid)) * pt;
        const double cell = FontCellHeight(t->Font, grid) * pt;
        const std::string first = t->Text.substr(0, t->Text.find(' '));
        const Word* nearest = nullptr;
        double distance = 1e9;
        const double edge = left + ToDeviceX(t->X, grid) * pt;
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
       "Cannot write file: "},
      {"folder is a file", blocker / "report.pdf", StartupDocument(false), "Cannot write file: "},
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
