// Writing figures and texts into the captions of the derived summaries and cost pages, and running
// refreshers.
#include "pages/SummariesCaptions.h"

#include "binding/FormTransfer.h"
#include "dataset/FloatingPoint.h"

namespace zv {

void ShowFigure(Model& m, std::string_view name, int decimals, double value) {
  m.form.label(name).Caption = FigureText(decimals, value, m.fmt, name);
}

void ShowText(Model& m, std::string_view name, std::string text) {
  m.form.label(name).Caption = std::move(text);
}

void RunRefresher(Model& m, std::string_view name, FormRead read, void (*summary)(Model&)) {
  RunCheckedStep(name, [&] {
    if (read == FormRead::Always || !m.FormLoading) ReadInputDataFromForm(m);
    summary(m);
  });
}

void RunSummaryStep(Model& m, std::string_view name, void (*step)(Model&)) {
  RunCheckedStep(name, [&] { step(m); });
}

}  // namespace zv
