// Figures as caption texts: the fixed-width format of the derived displays, shown in full when long.
#include "pages/SummariesCaptions.h"

#include <cmath>

#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "dataset/ZorvaUtils.h"

namespace zv {

namespace {
constexpr double kLargestRoundable =
    9223372036854775808.0;  // 2^63: whole numbers from here on print as they are
}

std::string FigureText(int decimals, double value, const NumberFormat& format, std::string_view caption) {
  if (!std::isfinite(value))
    throw FloatingPointError("Invalid floating point operation in the figure of " + std::string(caption));
  if (decimals == 0 && !(std::fabs(value) < kLargestRoundable)) {
    // Beyond the 64-bit range every double is a whole number: its fixed text is the rounded value.
    return FormatFixed(value, 0, format);
  }
  return FormatFixedWidth(decimals, value, format);
}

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
