// The Output page's sheets built from their layout tables through the window's bindings, one grid row per
// line (caption, then the line's controls), for the tests until the pages' own generator lays them out.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QWidget>
#include <string_view>

#include "gui/MainWindowView.h"
#include "pages/PageLayout.h"

namespace zv::test {

inline QWidget* SheetFromTable(gui::MainWindowView& window, std::string_view sheet) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size())));
  auto* grid = new QGridLayout(page);
  forms::Form& form = window.w().m.form;
  int row = 0;
  for (const LayoutLine& line : LayoutOf(sheet)) {
    int column = 0;
    const std::string_view caption = line.Kind == LayoutKind::Grid ? line.Columns : line.Caption;
    if (!caption.empty()) {
      auto* label =
          new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), page);
      if (line.Kind == LayoutKind::Group) label->setStyleSheet(QStringLiteral("font-weight: bold"));
      grid->addWidget(label, row, column);
    }
    ++column;
    for (std::string_view name : NamesOf(line)) {
      QWidget* widget = window.Bindings().Create(form.Get<forms::Control>(name), page);
      if (line.Kind == LayoutKind::Wide)
        grid->addWidget(widget, row, column++, 1, line.Controls.find(' ') == std::string_view::npos ? 8 : 1);
      else
        grid->addWidget(widget, row, column++);
    }
    ++row;
  }
  grid->setRowStretch(row, 1);
  return page;
}

}  // namespace zv::test
