// The printed report on paper and in PDF files: one painter for every paged device, the PDF writer, the
// printer, the print preview, and the two hooks through which "R&un (Print)" asks for a printer and
// hands over its report.
#pragma once

#include <QPageLayout>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "report/PrintedReportDocument.h"
#include "report/PrintedReportLayout.h"
#include "report/RunCommands.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

namespace zv::gui {

// The PDF page: A4 landscape with 5 mm margins, at 1200 dpi (about 135 px per column).
constexpr int kReportPdfDotsPerInch = 1200;
QPageLayout ReportPdfPageLayout();

// The document laid out on a device as PaintReport draws it: the grid of the device's paint rectangle, the
// placed items of each page, the width of a text in the report's font on the device (a text is drawn on
// white of that width and its cell's height) and where its ink runs up and down in its cell.
struct DeviceLayout {
  ReportGrid Grid;
  std::vector<std::vector<PlacedItem>> Pages;
  ReportTextWidth Width;
  ReportTextInk Ink;
};
DeviceLayout LayOutReport(const ReportDocument& document, const QPaintDevice& device);

// Draws the document on a paged device (a printer, a PDF writer, a preview): the grid from the device's
// paint rectangle, one device page per document page, the report's font ("Arial") sized from its cell
// height, texts black on white covering their cells, pens scaled to the device's resolution, our logo.
// Every page is laid out before the device is opened, so a position that cannot be placed raises before
// anything is drawn. An error while drawing on a printer aborts its job. Raises ZorvaError when the device
// cannot start, add a page or finish.
void PaintReport(const ReportDocument& document, QPagedPaintDevice& device);

// Writes the document as a PDF file, whole or not at all: it is drawn in memory and written as
// WriteFileBytes writes (a read-only file is refused), so an error leaves no file and an existing file
// unchanged.
void WriteReportPdf(const ReportDocument& document, const QString& path,
                    const QPageLayout& layout = ReportPdfPageLayout(),
                    int dotsPerInch = kReportPdfDotsPerInch);

// Prints the document on the printer, in landscape. A printer that prints to a file ("Print to File
// (PDF)" in the print dialog) writes the PDF through WriteReportPdf with the dialog's paper.
void PrintReport(const ReportDocument& document, QPrinter& printer);

// The print dialog for `printer`: true when the user confirms. Page ranges are not offered: the report
// is one or two pages drawn as a whole.
bool RunPrintDialog(QPrinter& printer, QWidget* parent);

// The print preview of the document on the printer's paper, drawn by PaintReport. Its print button prints
// through PrintReport (on the printer, or whole or not at all to the PDF file chosen there); an error is
// shown over the preview, which stays open. MakeReportPreview gives the dialog unshown (tests);
// PreviewReport shows it modally.
std::unique_ptr<QPrintPreviewDialog> MakeReportPreview(const ReportDocument& document, QPrinter& printer,
                                                       QWidget* parent);
void PreviewReport(const ReportDocument& document, QPrinter& printer, QWidget* parent);

// What the print dialog answered for a printer (tests answer in the user's place).
using PrintDialogAnswer = std::function<bool(QPrinter& printer)>;
// The window's check of the PDF file chosen in the print dialog ("Print to File (PDF)"): raises an error
// for a file that must not be written over.
using PrintFileCheck = std::function<void(const std::filesystem::path& file)>;

// The print command's hooks: ChoosePrinter shows the print dialog on the system's default printer (the
// printer and the user's choices kept for the next print) and, when the user confirms printing to a PDF
// file, checks that file with `check` before anything runs; PrintOut draws the document on the printer
// chosen. `answer` replaces the dialog (tests); empty, the real dialog opens over `parent`.
void InstallPrintHooks(ReportHooks& hooks, QWidget* parent, PrintDialogAnswer answer = {},
                       PrintFileCheck check = {});

}  // namespace zv::gui
