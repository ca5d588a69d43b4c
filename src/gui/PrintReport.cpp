// The printed report drawn with QPainter: the painter for paged devices, the PDF file, the printer, the
// preview and the print command's hooks.
#include "gui/PrintReport.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "gui/Guard.h"

namespace zv::gui {

namespace {

constexpr const char* kLogoResource = ":/report/ReportLogo.png";
constexpr double kPdfMarginMm = 5;
// A size to measure the font's proportions at, px: large enough that rounding inside the font engine
// does not show.
constexpr double kMeasuringPixels = 1000;

// The report's font in every cell height the pages use, with its metrics on the device. The report
// states a font by the height of its character cell (ascent + descent), as a printer's font height is
// given; the em size is that cell divided by the font's own cell per em (1.117 for Arial and Liberation
// Sans).
class ReportFonts {
 public:
  explicit ReportFonts(const QPaintDevice& device) : device_(device) {
    const QFontMetricsF reference(FontOfPixels(kMeasuringPixels), &device_);
    cellPerPixel_ = (reference.ascent() + reference.descent()) / kMeasuringPixels;
  }

  struct Face {
    QFont Font;
    QFontMetricsF Metrics;
  };

  const Face& ForCell(int cell) {
    auto found = faces_.find(cell);
    if (found == faces_.end()) {
      const QFont font = FontOfPixels(cell / cellPerPixel_);
      found = faces_.emplace(cell, Face{font, QFontMetricsF(font, &device_)}).first;
    }
    return found->second;
  }

  // The advance of the text in whole device pixels: where a right-aligned text must start.
  int Width(std::string_view text, int cell) {
    const double advance = ForCell(cell).Metrics.horizontalAdvance(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    return static_cast<int>(std::lround(advance));
  }

  // Where the ink of the text's letters runs from the top of its cell down, in whole device pixels taken
  // outwards.
  TextInk Ink(std::string_view text, int cell) {
    const Face& face = ForCell(cell);
    const QRectF ink =
        face.Metrics.tightBoundingRect(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (ink.isEmpty()) return TextInk{0, 0};
    return TextInk{static_cast<int>(std::floor(face.Metrics.ascent() + ink.top())),
                   static_cast<int>(std::ceil(face.Metrics.ascent() + ink.bottom()))};
  }

 private:
  // The family asked for by name; fontconfig gives Liberation Sans where Arial is not installed, with the
  // same advance widths. Point sizes are converted with the device's own resolution.
  QFont FontOfPixels(double pixels) const {
    QFont font(QString::fromLatin1(kReportFontFamily));
    font.setPointSizeF(pixels * 72.0 / device_.logicalDpiY());
    return font;
  }

  const QPaintDevice& device_;
  double cellPerPixel_ = 1;
  std::map<int, Face> faces_;
};

void DrawPage(QPainter& painter, const std::vector<PlacedItem>& items, ReportFonts& fonts,
              const QImage& logo) {
  for (const PlacedItem& item : items) {
    if (const auto* text = std::get_if<PlacedText>(&item)) {
      const ReportFonts::Face& face = fonts.ForCell(text->CellHeight);
      const QString shown = QString::fromStdString(text->Text);
      // Each text stands on white that covers whatever was drawn under its letters (from its first letter
      // to its last, and its cell high). Its blanks stay clear: the layout keeps other texts off its
      // letters, not off its blanks.
      qsizetype first = 0, end = shown.size();
      while (first < end && shown[first] == u' ') ++first;
      while (end > first && shown[end - 1] == u' ') --end;
      if (first < end) {
        const double from = face.Metrics.horizontalAdvance(shown.first(first));
        const double to = face.Metrics.horizontalAdvance(shown.first(end));
        painter.fillRect(QRectF(text->X + from, text->Y, to - from, text->CellHeight), Qt::white);
      }
      painter.setFont(face.Font);
      // Placed by the top-left corner of its character cell: the baseline lies one ascent below it.
      painter.drawText(QPointF(text->X, text->Y + face.Metrics.ascent()), shown);
    } else if (const auto* rule = std::get_if<PlacedRule>(&item)) {
      painter.setPen(QPen(Qt::black, rule->PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawLine(rule->X1, rule->Y1, rule->X2, rule->Y2);
    } else {
      const auto& box = std::get<PlacedLogo>(item);
      // Stretched into its rectangle whatever the picture's own proportions.
      painter.drawImage(QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top), logo);
    }
  }
}

// Every page laid out with the fonts' widths on the device.
DeviceLayout LayOutWith(const ReportDocument& document, const QPaintDevice& device,
                        const std::shared_ptr<ReportFonts>& fonts) {
  DeviceLayout layout;
  layout.Grid = MakeReportGrid(device.width(), device.height());
  layout.Width = [fonts](std::string_view text, int cell) { return fonts->Width(text, cell); };
  layout.Ink = [fonts](std::string_view text, int cell) { return fonts->Ink(text, cell); };
  layout.Pages.reserve(document.Pages.size());
  for (const ReportPage& page : document.Pages)
    layout.Pages.push_back(
        LayOutReportPage(page, layout.Grid, device.logicalDpiX(), layout.Width, layout.Ink));
  return layout;
}

}  // namespace

QPageLayout ReportPdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                     QPageLayout::Millimeter);
}

DeviceLayout LayOutReport(const ReportDocument& document, const QPaintDevice& device) {
  return LayOutWith(document, device, std::make_shared<ReportFonts>(device));
}

void PaintReport(const ReportDocument& document, QPagedPaintDevice& device) {
  // Everything that can fail before drawing happens before the device is opened.
  const auto fonts = std::make_shared<ReportFonts>(device);
  const std::vector<std::vector<PlacedItem>> pages = LayOutWith(document, device, fonts).Pages;
  const QImage logo(QString::fromLatin1(kLogoResource));
  if (logo.isNull()) throw std::logic_error("The report's logo is missing from the program");

  auto* printer = dynamic_cast<QPrinter*>(&device);
  QPainter painter;
  if (!painter.begin(&device)) throw ZorvaError("The printer cannot start the print job");
  try {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::black);
    for (std::size_t p = 0; p < pages.size(); ++p) {
      if (p > 0 && !device.newPage()) throw ZorvaError("The printer cannot start a new page");
      DrawPage(painter, pages[p], *fonts, logo);
    }
  } catch (...) {
    // Nothing half-done reaches the paper: the job is cancelled, not ended.
    if (printer != nullptr) printer->abort();
    painter.end();
    throw;
  }
  if (!painter.end() || (printer != nullptr && printer->printerState() == QPrinter::Error))
    throw ZorvaError("The printer cannot finish the print job");
}

void WriteReportPdf(const ReportDocument& document, const QString& path, const QPageLayout& layout,
                    int dotsPerInch) {
  const std::filesystem::path file = QFile::encodeName(path).toStdString();
  // Drawn into memory first; the file is written as every other file of the program is, whole or not at
  // all, and a read-only file is refused alike.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setCreator(QStringLiteral("Zorvanelle"));
    writer.setResolution(dotsPerInch);
    if (!writer.setPageLayout(layout))
      throw ZorvaError("Cannot write file (its margins do not fit on the paper): " +
                       QuotedName(file.string()));
    PaintReport(document, writer);
  }
  WriteFileBytes(file, std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size())));
}

void PrintReport(const ReportDocument& document, QPrinter& printer) {
  printer.setPageOrientation(QPageLayout::Landscape);
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    if (printer.outputFileName().isEmpty())
      throw ZorvaError(
          "No printer is available: choose \"Print to File (PDF)\" and a file in the print dialog");
    WriteReportPdf(document, printer.outputFileName(), printer.pageLayout(), printer.resolution());
    return;
  }
  PaintReport(document, printer);
}

bool RunPrintDialog(QPrinter& printer, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return ExecModal(dialog) == QDialog::Accepted;
}

std::unique_ptr<QPrintPreviewDialog> MakeReportPreview(const ReportDocument& document, QPrinter& printer,
                                                       QWidget* parent) {
  printer.setPageOrientation(QPageLayout::Landscape);
  auto dialog = std::make_unique<QPrintPreviewDialog>(&printer, parent);
  QPrintPreviewDialog* shown = dialog.get();
  QObject::connect(shown, &QPrintPreviewDialog::paintRequested, shown, [document, shown](QPrinter* target) {
    RunGuarded(shown, [&] {
      // The preview draws into pictures of the pages; only a print asked for in the preview reaches paper
      // or a file, and a file is written whole or not at all.
      const QPaintEngine* engine = target->paintEngine();
      if (engine != nullptr && engine->type() == QPaintEngine::Picture)
        PaintReport(document, *target);
      else
        PrintReport(document, *target);
    });
  });
  return dialog;
}

void PreviewReport(const ReportDocument& document, QPrinter& printer, QWidget* parent) {
  const std::unique_ptr<QPrintPreviewDialog> dialog = MakeReportPreview(document, printer, parent);
  ExecModal(*dialog);
}

void InstallPrintHooks(ReportHooks& hooks, QWidget* parent, PrintDialogAnswer answer, PrintFileCheck check) {
  // One printer for the window's life, made at the first print: the dialog opens on the system's default
  // printer and afterwards on the user's last choice, as a platform's current printer does.
  auto printer = std::make_shared<std::unique_ptr<QPrinter>>();
  hooks.ChoosePrinter = [printer, window = QPointer<QWidget>(parent), answer = std::move(answer),
                         check = std::move(check)] {
    if (!*printer) *printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& chosen = **printer;
    chosen.setPageOrientation(QPageLayout::Landscape);
    const bool confirmed = answer ? answer(chosen) : RunPrintDialog(chosen, window.data());
    // A file refused ends the command before the run, as a cancelled dialog does.
    if (confirmed && check && chosen.outputFormat() == QPrinter::PdfFormat &&
        !chosen.outputFileName().isEmpty())
      check(QFile::encodeName(chosen.outputFileName()).toStdString());
    return confirmed;
  };
  hooks.PrintOut = [printer](const ReportDocument& document) {
    if (!*printer) throw ZorvaError("No printer is chosen");
    PrintReport(document, **printer);
  };
}

}  // namespace zv::gui
