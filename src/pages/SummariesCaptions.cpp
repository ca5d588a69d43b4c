// Writing figures and texts into the captions of the derived summaries and cost pages, and running
// refreshers.
#include "pages/SummariesCaptions.h"

#include <algorithm>

#include "binding/FormTransfer.h"
#include "dataset/DistributionFiles.h"
#include "dataset/FloatingPoint.h"

namespace zv {

// The text comes from FigureText, which is given the data set's number format and the caption's
// name.
void ShowFigure(Model& m, std::string_view name, int decimals, double value) {
  m.form.label(name).Caption = FigureText(decimals, value, m.fmt, name);
}

void ShowText(Model& m, std::string_view name, std::string text) {
  m.form.label(name).Caption = std::move(text);
}

// UnusableFiles is emptied first, so only this refresher's file errors are raised afterwards. The
// form is read unless a load is filling it and read is not Always.
void RunRefresher(Model& m, std::string_view words, FormRead read, void (*summary)(Model&)) {
  m.summaries.UnusableFiles.clear();
  RunCheckedStep(words, [&] {
    if (read == FormRead::Always || !m.FormLoading) ReadInputDataFromForm(m);
    summary(m);
  });
  RaiseUnusableFile(m);
}

void RunSummaryStep(Model& m, std::string_view words, void (*step)(Model&)) {
  RunCheckedStep(words, [&] { step(m); });
}

// A file error is kept rather than thrown, and the step joins StaleSteps once, because
// FiguresCurrent stops a second entry. Success removes it, so its figures count as current again.
bool RunFileStep(Model& m, std::string_view words, void (*step)(Model&)) {
  auto& stale = m.summaries.StaleSteps;
  try {
    RunSummaryStep(m, words, step);
  } catch (const DistributionFileError& unusable) {
    // Nothing the step computed before it stopped is shown.
    ClearFloatingPointFlags();
    m.summaries.UnusableFiles.push_back({unusable.Path(), unusable.Error().what(), std::current_exception()});
    if (FiguresCurrent(m, step)) stale.push_back(step);
    return false;
  }
  stale.erase(std::remove(stale.begin(), stale.end(), step), stale.end());
  return true;
}

bool FiguresCurrent(const Model& m, void (*step)(Model&)) {
  const auto& stale = m.summaries.StaleSteps;
  return std::find(stale.begin(), stale.end(), step) == stale.end();
}

void ShowFigureIf(Model& m, bool current, std::string_view name, int decimals, double value) {
  if (current)
    ShowFigure(m, name, decimals, value);
  else
    ShowText(m, name, "");
}

// The swap empties the list before any rethrow. Paths already told are skipped, and the first new
// one is recorded as told and rethrown; the files after it in the local list are dropped. Example:
// with list [a, b] and a already told, b is raised.
void RaiseUnusableFile(Model& m) {
  std::vector<SummaryFigures::UnusableFile> unusable;
  unusable.swap(m.summaries.UnusableFiles);
  std::vector<std::string>& told = m.summaries.ToldFiles;
  for (const SummaryFigures::UnusableFile& file : unusable) {
    if (std::find(told.begin(), told.end(), file.Path) != told.end()) continue;
    told.push_back(file.Path);  // the error raised tells it
    std::rethrow_exception(file.Error);
  }
}

}  // namespace zv
