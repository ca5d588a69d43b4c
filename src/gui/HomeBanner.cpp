// The Home page's frame around its sheet.
#include "gui/HomeBanner.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/PageWidgets.h"

namespace zv::gui {

namespace {

constexpr double kBannerScale = 2.2;
constexpr double kDataSetScale = 1.3;

void Enlarge(QWidget* widget, double scale) {
  if (widget == nullptr) return;
  widget->setMaximumWidth(QWIDGETSIZE_MAX);
  QFont font = widget->font();
  font.setPointSizeF(font.pointSizeF() * scale);
  font.setBold(true);
  widget->setFont(font);
}

QLabel* AddLine(QVBoxLayout* layout, const QString& text, double scale, const char* name) {
  auto* label = new QLabel(text, layout->parentWidget());
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * scale);
  label->setFont(font);
  layout->addWidget(label);
  return label;
}

}  // namespace

HomeBanner::HomeBanner(QWidget* sheet, QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("HomePage"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(26, 18, 26, 18);
  layout->setSpacing(6);
  sheet->setParent(this);
  Enlarge(sheet->findChild<QWidget*>(QStringLiteral("HomeBanner")), kBannerScale);
  if (auto* name = sheet->findChild<QLabel*>(QStringLiteral("HomeDataSetName"))) {
    Enlarge(name, kDataSetScale);
    // A name longer than the line is shortened in its middle: its start and its end, which tells one
    // variant of a data set from another, stay in sight, and the tooltip holds it whole. It takes the rest
    // of its line and never widens the page.
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name->setMinimumWidth(kFileNameMinWidth);
    name->setSizePolicy(QSizePolicy::Expanding, name->sizePolicy().verticalPolicy());
    (new ElidingPainter(this))->Watch(*name, Qt::ElideMiddle);
  }
  layout->addWidget(sheet);
  sheet->show();  // a new parent hides it
  layout->addSpacing(12);
  AddLine(layout,
          QStringLiteral("Hour-by-hour analysis of the energy system of a country or a region over one year "
                         "(8,784 hours)"),
          1.15, "HomeSubtitle");
  layout->addSpacing(12);
  AddLine(layout,
          QStringLiteral("Open a data set with File > Open (Ctrl+O), or start a new one with File > New."),
          1.0, "HomeHintOpen");
  AddLine(layout,
          QStringLiteral("Recent data sets are listed in the File menu. The tree on the left leads to "
                         "every page of inputs; \"Tabs\" on the Home tab shows the pages' tabs as well."),
          1.0, "HomeHintRecent");
  layout->addStretch(1);
}

}  // namespace zv::gui
