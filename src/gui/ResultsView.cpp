// The results display's hooks over the window, and its commands wired with them.
#include "gui/ResultsView.h"

#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/Commands.h"
#include "app/RunCommandsMenu.h"
#include "gui/ChartWidget.h"
#include "gui/MainWindowView.h"
#include "gui/PreviewDialog.h"
#include "gui/PrintReport.h"
#include "gui/Ribbon.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// The Output page's buttons that start a run or a graph command: disabled while one works.
constexpr std::string_view kRunButtons[] = {
    "buCopytoClipbrd",     "buAscii",
    "buCostClpBrd",        "Button20",
    "ButtonGraficName",    "ButtonGraficHours",
    "ButtonGraficNext",    "ButtonGraficBack",
    "ButtonGraficDHGroup", "ButtonStorageBalanceChange",
    "buColorMonocrome",
};

void EnableRunButtons(forms::Form& form, bool enabled) {
  for (std::string_view name : kRunButtons)
    if (forms::Control* button = form.Find(name)) button->Enabled = enabled;
}

}  // namespace

QString ClipboardString(const std::string& text) {
  return FromModelText(text);
}

std::shared_ptr<ReportHooks> MakeWindowReportHooks(MainWindowView& window) {
  auto hooks = std::make_shared<ReportHooks>();
  const QPointer<MainWindowView> view(&window);

  hooks->SetClipboardText = [](const std::string& text) {
    QGuiApplication::clipboard()->setText(ClipboardString(text));
  };

  hooks->CopyChartPicture = [view](const forms::Chart& chart) {
    if (!view) return;
    const auto* widget = dynamic_cast<const ChartWidget*>(view->Bindings().WidgetOf(chart));
    QGuiApplication::clipboard()->setImage(widget != nullptr ? widget->Picture()
                                                             : ChartPicture(chart, {}, view->font()));
  };

  // The results file's own save dialog (suffix "txt", the replace question, the files a run reads
  // refused); it opens where the last results file went, at first in the current folder.
  hooks->ChooseResultsFile = [view](const std::filesystem::path&) -> std::optional<std::filesystem::path> {
    if (!view) return std::nullopt;
    return ChooseResultsFilePath(view->w());
  };

  hooks->ShowTextPreview = [view](const TextPreview& preview) { ShowPreview(preview, view); };

  // "R&un (Print)": the print dialog over the window and the printed report drawn on the printer chosen.
  InstallPrintHooks(*hooks, &window, {}, [view](const std::filesystem::path& file) {
    if (view) CheckWindowOutput(view->w(), WindowOutput::PrintedReport, file);
  });

  // Called on every exit of a command, errors included: it must not throw. The page's widgets follow the
  // buttons' state at the next sync.
  hooks->BusyChanged = [view](bool busy) {
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
    if (!view) return;
    EnableRunButtons(view->w().m.form, !busy);
    view->ribbon().Sync();
  };
  return hooks;
}

void InstallResultsView(MainWindowView& window) {
  TZorvaMainMenu& w = window.w();
  Model& m = w.m;
  const std::shared_ptr<const ReportHooks> hooks = MakeWindowReportHooks(window);
  for (const ReportAction& action : ReportActions()) {
    w.Commands.SetHandler(action.Action, [&w, hooks, execute = action.Execute] { execute(w, *hooks); });
    w.Commands.Get(action.Action).EnabledState = [&m] { return !m.Busy; };
  }
  WireResultsDisplay(m, hooks);
}

}  // namespace zv::gui
