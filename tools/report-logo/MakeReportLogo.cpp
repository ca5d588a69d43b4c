// Draws the printed report's logo (src/gui/resources/ReportLogo.png, 250 x 200 px, 24-bit): a sun, a wind
// turbine on a green hill and the program's name. Run it only to change the artwork:
//   g++ -std=c++20 -fPIC MakeReportLogo.cpp -o /tmp/make-report-logo $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make-report-logo src/gui/resources/ReportLogo.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  QImage logo(250, 200, QImage::Format_RGB888);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);

  // The sun behind the turbine.
  p.setBrush(QColor(0xF2, 0xA9, 0x00));
  p.drawEllipse(QPointF(78, 72), 40, 40);

  // The hill the turbine stands on, with the name on it.
  p.setBrush(QColor(0x3C, 0x8D, 0x2F));
  p.drawEllipse(QRectF(-70, 128, 390, 190));

  // The turbine: a tapering tower, three blades and the hub.
  const QColor blue(0x1F, 0x4E, 0x79);
  p.setBrush(blue);
  QPainterPath tower;
  tower.moveTo(158, 142);
  tower.lineTo(172, 142);
  tower.lineTo(167, 68);
  tower.lineTo(163, 68);
  tower.closeSubpath();
  p.drawPath(tower);
  const QPointF hub(165, 66);
  for (double degrees : {90.0, 210.0, 330.0}) {
    const double a = degrees * M_PI / 180.0;
    const QPointF tip = hub + QPointF(std::cos(a) * 54, -std::sin(a) * 54);
    const QPointF side = QPointF(-std::sin(a), -std::cos(a)) * 5.0;
    QPainterPath blade;
    blade.moveTo(hub + side);
    blade.quadTo(hub + (tip - hub) * 0.3 + side * 1.6, tip);
    blade.lineTo(hub - side * 0.6);
    blade.closeSubpath();
    p.drawPath(blade);
  }
  p.drawEllipse(hub, 6, 6);

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(27);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 152, 250, 40), Qt::AlignCenter, QStringLiteral("ZORVANELLE"));
  p.end();
  return logo.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
