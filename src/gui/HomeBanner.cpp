// The Home page's banner.
#include "gui/HomeBanner.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/Text.h"

namespace zv::gui {

QLabel* AddBannerLine(QBoxLayout* layout, const QString& text, double scale, bool bold, const char* name) {
  auto* label = new QLabel(text, layout->parentWidget());
  label->setObjectName(QString::fromUtf8(name));
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * scale);
  font.setBold(bold);
  label->setFont(font);
  layout->addWidget(label);
  return label;
}

HomeBanner::HomeBanner(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Hoveddata"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(36, 28, 36, 28);
  layout->setSpacing(6);
  AddBannerLine(layout, QString::fromStdString(ProductBanner()), 2.2, true, "HomeTitle");
  AddBannerLine(
      layout,
      QStringLiteral("Hour-by-hour analysis of the energy system of a country or a region over one year "
                     "(8,784 hours)"),
      1.15, false, "HomeSubtitle");
  layout->addSpacing(18);
  dataSet_ = AddBannerLine(layout, QString(), 1.3, true, "HomeDataSet");
  layout->addSpacing(18);
  AddBannerLine(
      layout,
      QStringLiteral("Open a data set with File > Open (Ctrl+O), or start a new one with File > New."), 1.0,
      false, "HomeHintOpen");
  AddBannerLine(layout, QStringLiteral("Recent data sets are listed in the File menu."), 1.0, false,
                "HomeHintRecent");
  layout->addStretch(1);
}

void HomeBanner::Sync(const TZorvaMainMenu& w) {
  const std::string& name = w.m.input.DataSetName;
  if (name == shownName_ && !dataSet_->text().isEmpty()) return;
  dataSet_->setText(QStringLiteral("Data set: ") + FromAnyText(name));
  shownName_ = name;
}

}  // namespace zv::gui
