// Turns one of the program's markdown documents into the PDF that ships in "Zorvanelle Help": A4 pages with
// page numbers, Qt's text document and PDF writer, no other tool.
#include <QBrush>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cstdio>

namespace {

constexpr double kBodyPoints = 10.0;
constexpr int kResolution = 300;  // dpi of the PDF's layout

// Markdown tables come without rules; the documents' tables read as tables with thin ones, their
// headings on every page they cover.
void RuleTables(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat format = table->format();
      format.setBorder(1);
      format.setBorderBrush(QBrush(QColor(0x8f, 0x99, 0xa6)));
      format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      format.setCellPadding(4);
      format.setCellSpacing(0);
      format.setHeaderRowCount(1);  // a table that runs onto the next page repeats its headings there
      table->setFormat(format);
    }
    RuleTables(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s MARKDOWN PDF TITLE\n", argv[0]);
    return 2;
  }
  // No display is needed to lay out and write a document.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  QTextDocument document;
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(kBodyPoints);
  document.setDefaultFont(font);
  document.setMarkdown(QString::fromUtf8(source.readAll()));
  RuleTables(document.rootFrame());

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setTitle(QString::fromUtf8(argv[3]));
  writer.setCreator(QStringLiteral("Zorvanelle"));
  writer.setResolution(kResolution);
  // The document's print keeps a margin of 2 cm of its own and puts the page numbers there.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
  document.print(&writer);
  return 0;
}
