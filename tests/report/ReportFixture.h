// A started program whose results display is wired to recording hooks: what went to the clipboard, the
// previews shown, the dialogs asked and their answers, what was printed and the busy marks.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/AppTestSupport.h"
#include "report/RunCommands.h"

namespace zv::test {

// A value no run leaves: a run starts from a fresh engine state, so its absence shows that one ran.
constexpr double kNotRun = -4242;
inline void MarkNotRun(Model& m) {
  m.engine.stat_export[16] = kNotRun;
}
inline bool Ran(const Model& m) {
  return m.engine.stat_export[16] != kNotRun;
}

struct Recorded {
  std::vector<std::string> Clipboard;  // every text put on the clipboard
  std::vector<TextPreview> Previews;
  std::vector<std::string> CopiedCharts;
  int FileDialogs = 0;
  std::optional<std::filesystem::path> FileAnswer;  // nothing: the user cancels
  int PrintDialogs = 0;
  bool PrintAnswer = true;
  int Printed = 0;
  int PrintedPages = 0;  // of the last document printed
  std::string PrintedOutputLine;  // the last document's "Output" line: its first page's text of the warnings
  std::vector<bool> Busy;  // every change of the busy mark
};

inline std::shared_ptr<const ReportHooks> RecordingHooks(Recorded& r) {
  auto hooks = std::make_shared<ReportHooks>();
  hooks->SetClipboardText = [&r](const std::string& text) { r.Clipboard.push_back(text); };
  hooks->CopyChartPicture = [&r](const forms::Chart& chart) { r.CopiedCharts.push_back(chart.Name()); };
  hooks->ChooseResultsFile = [&r](const std::filesystem::path&) {
    ++r.FileDialogs;
    return r.FileAnswer;
  };
  hooks->ShowTextPreview = [&r](const TextPreview& preview) { r.Previews.push_back(preview); };
  hooks->ChoosePrinter = [&r] {
    ++r.PrintDialogs;
    return r.PrintAnswer;
  };
  hooks->PrintOut = [&r](const ReportDocument& document) {
    ++r.Printed;
    r.PrintedPages = static_cast<int>(document.Pages.size());
    for (const ReportItem& item : document.Pages.at(0).Items)
      if (const auto* text = std::get_if<ReportText>(&item);
          text != nullptr && text->Text.starts_with("Output "))
        r.PrintedOutputLine = text->Text;
  };
  hooks->BusyChanged = [&r](bool busy) { r.Busy.push_back(busy); };
  return hooks;
}

// The program after its start-up sequence with the default data set on the form.
class ReportProgram {
 public:
  ReportProgram() {
    program_.Start();
    hooks_ = RecordingHooks(Record);
    WireResultsDisplay(program_.m(), hooks_);
  }
  Model& m() { return program_.m(); }
  TZorvaMainMenu& w() { return program_.w(); }
  const ReportHooks& Hooks() const { return *hooks_; }
  const std::vector<std::string>& Messages() const { return program_.Messages.Shown; }

  Recorded Record;

 private:
  StartedProgram program_;
  std::shared_ptr<const ReportHooks> hooks_;
};

}  // namespace zv::test
