// Moving through the window's pages as a user does: a sheet shown through its page controls, mouse
// clicks and typed keys sent to widgets. Shared by the window's tests and benchmarks.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"
#include "pages/PageTree.h"

namespace zv::test {

// Makes `sheet` (a sheet's name) the one shown: the page controls from the main page down each activate
// the sheet on the way, as their tabs would.
inline void ShowSheet(const forms::Form& form, std::string_view sheet) {
  std::vector<const forms::TabSheet*> chain;
  for (const forms::TabSheet* at = &SheetNamed(form, sheet); at != nullptr;
       at = at->Owner == kMainPageControl ? nullptr : SheetOfPath(form, form.Find(at->Owner)->Page()))
    chain.push_back(at);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto& pages = form.Get<forms::PageControl>((*it)->Owner);
    const auto index = std::find(pages.Pages.begin(), pages.Pages.end(), (*it)->Name()) - pages.Pages.begin();
    pages.SetActivePageIndex(static_cast<int>(index));
  }
}

// The sheets a person reaches in the window (their own widgets, not a page control's).
inline std::vector<std::string> ShownSheets() {
  std::vector<std::string> sheets;
  for (const SheetRow& row : SheetRows())
    if (row.SubControl.empty() && row.Name != "TabSheet3" && row.Name != "tsImportFromExcel")
      sheets.emplace_back(row.Name);
  return sheets;
}

// A left click at `at` in `widget`'s coordinates (the middle when not given).
inline void Click(QWidget& widget, QPoint at = {-1, -1}) {
  if (at == QPoint(-1, -1)) at = widget.rect().center();
  const QPointF local(at);
  const QPointF global(widget.mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

inline void PressKey(QWidget& widget, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &release);
}

// Types `text` key by key into the widget (which need not have the focus).
inline void Type(QWidget& widget, const QString& text) {
  for (const QChar c : text) PressKey(widget, c.unicode(), QString(c));
}

}  // namespace zv::test
