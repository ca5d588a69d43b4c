// The About box and the drawn logo.
#include "gui/AboutBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

#include "app/Help.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// The number of bars drawn across the logo, one per hour of the day.
constexpr int kHoursShown = 24;
constexpr QRgb kSlate = 0x2f5b88;
constexpr QRgb kSlateLight = 0x4f81b3;
constexpr QRgb kBar = 0xdfeaf5;
constexpr QRgb kBalance = 0xf2b84b;

// Plain text keeps a credit line from being read as markup. The font is scaled from the label's
// own default point size, and the layout takes the label as a child.
QLabel* AddText(QVBoxLayout* layout, const QString& text, const char* name, double scale, bool bold) {
  auto* label = new QLabel(text);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * scale);
  font.setBold(bold);
  label->setFont(font);
  layout->addWidget(label);
  return label;
}

}  // namespace

QPixmap ProductLogo(int size) {
  QPixmap logo(size, size);
  // The transparent fill lets the pixmap corners outside the rounded rectangle show what lies
  // beneath.
  logo.fill(Qt::transparent);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the antialiased edge inside the pixmap.
  const QRectF frame(0.5, 0.5, size - 1.0, size - 1.0);
  QLinearGradient background(frame.topLeft(), frame.bottomLeft());
  background.setColorAt(0, QColor(kSlateLight));
  background.setColorAt(1, QColor(kSlate));
  painter.setPen(Qt::NoPen);
  painter.setBrush(background);
  painter.drawRoundedRect(frame, size * 0.18, size * 0.18);

  // A day's demand, hour by hour: low at night, a morning and an evening peak.
  const double left = size * 0.14;
  const double bottom = size * 0.82;
  // The 24 slots share 72% of the size and each bar fills 70% of its slot. At 77 px a slot is 2.31
  // px wide.
  const double width = size * 0.72 / kHoursShown;
  painter.setBrush(QColor(kBar));
  for (int hour = 0; hour < kHoursShown; ++hour) {
    const double phase = 2 * std::numbers::pi * hour / kHoursShown;
    // At hour 0 (phase 0), share is 0.45 - 0.25 + 0.12·sin 1 ≈ 0.30, about 12.7 px high at 77. At
    // hour 12 (phase π), share is 0.70 + 0.12·sin 1 ≈ 0.80, about 33.9 px.
    const double share = 0.45 - 0.25 * std::cos(phase) + 0.12 * std::sin(2 * phase + 1.0);
    const double height = size * 0.55 * share;
    painter.drawRect(QRectF(left + hour * width, bottom - height, width * 0.7, height));
  }
  // The balance line the hours are held to.
  painter.setPen(QPen(QColor(kBalance), size * 0.045, Qt::SolidLine, Qt::RoundCap));
  // The line spans from the left margin to the same margin on the right.
  painter.drawLine(QPointF(left, bottom - size * 0.33), QPointF(size - left, bottom - size * 0.33));
  return logo;
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBox"));
  setWindowTitle(QStringLiteral("About"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("AboutPanel"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Sunken);
  auto* content = new QVBoxLayout(panel);
  content->setContentsMargins(10, 10, 10, 10);
  auto* top = new QHBoxLayout;
  auto* logo = new QLabel(panel);
  logo->setObjectName(QStringLiteral("ProgramIcon"));
  logo->setPixmap(ProductLogo());
  // The fixed size matches the pixmap's default size, so the label neither crops nor pads the
  // logo.
  logo->setFixedSize(kLogoSize, kLogoSize);
  top->addWidget(logo, 0, Qt::AlignTop);
  auto* names = new QVBoxLayout;
  AddText(names, QString::fromUtf8(kProductName.data(), static_cast<qsizetype>(kProductName.size())),
          "ProductName", 1.6, true);
  AddText(names, QString::fromStdString(AboutVersionText()), "Version", 1.0, false);
  names->addStretch(1);
  top->addSpacing(8);
  top->addLayout(names, 1);
  content->addLayout(top);
  content->addSpacing(6);
  int line = 0;
  for (std::string_view text : kAboutLines) {
    // Object names count from one: Credit1, Credit2 and so on.
    const QByteArray name = "Credit" + QByteArray::number(++line);
    AddText(content, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), name.constData(),
            1.0, false);
  }
  content->addStretch(1);
  column->addWidget(panel, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignHCenter);

  // The design's fixed size, unless the texts need more (nothing is ever cut off).
  setFixedSize(sizeHint().expandedTo(QSize(kAboutWidth, kAboutHeight)));
}

}  // namespace zv::gui
