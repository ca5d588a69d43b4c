// The data-set file commands and the recent-file list.
#include "app/FileCommands.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "app/IniFile.h"
#include "app/PageRefresh.h"
#include "app/Startup.h"
#include "binding/FormTransfer.h"
#include "dataset/DataSetStorage.h"
#include "dataset/Errors.h"
#include "dataset/KeysNotRead.h"
#include "dataset/NumberText.h"
#include "engine/RunDriver.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/ResultGraph.h"

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Timer1 runs while a load works, and stops also when the load fails.
class Timer1Running {
 public:
  explicit Timer1Running(forms::Form& form) : timer_(form.Get<forms::Timer>("Timer1")) {
    timer_.Active = true;
  }
  ~Timer1Running() { timer_.Active = false; }
  Timer1Running(const Timer1Running&) = delete;
  Timer1Running& operator=(const Timer1Running&) = delete;

 private:
  forms::Timer& timer_;
};

void SetStatusPanel0(TZorvaMainMenu& w, const std::string& text) {
  w.m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(0) = text;
}

bool CostDataLoading(const TZorvaMainMenu& w) {
  return w.m.input.CostDataState == "CostData";
}

// The file read over the state a fresh program has after start-up, which the model then takes, or a
// modification file over the current data set. The file is read before anything is restored, so a file
// that cannot be read leaves the program as it was.
ReadOutcome LoadDataSetOrModification(TZorvaMainMenu& w, const std::filesystem::path& path,
                                      const LoadOptions& options) {
  Model& m = w.m;
  if (options.OverCurrentDataSet) return LoadModificationFile(m.input, m.form, path, m.fmt);
  if (!w.AfterStartup) {
    const ReadOutcome outcome = LoadDataSetFile(m.input, m.form, path, m.fmt);
    m.run.V2GChargeRaisedOnShow.reset();  // a raise of the last data set's show is none of this one's
    return outcome;
  }
  const StartupState& start = *w.AfterStartup;
  DataSetFileRead read = ReadDataSetFileOver(
      start.input, start.form.Get<forms::RadioGroup>("rgCapacityUnit").ItemIndex(), path, m.fmt);
  // The storage market tool's capacity-limit files have no key: they are the tool's settings, not the
  // data set's, and a load leaves them (the show that follows writes them beside their pickers).
  std::string turbineCapLimit = m.input.CaesTurbineCapLimitFile;
  std::string pumpCapLimit = m.input.CaesPumpCapLimitFile;
  // A load without its refresh is followed by a report run, which starts from a fresh engine state.
  RestoreStartupState(w, options.Refresh ? EngineAtRestore::Reset : EngineAtRestore::LeftToTheNextRun);
  m.run.V2GChargeRaisedOnShow.reset();
  const ReadOutcome outcome = TakeDataSetFile(m.input, m.form, std::move(read));
  m.input.CaesTurbineCapLimitFile = std::move(turbineCapLimit);
  m.input.CaesPumpCapLimitFile = std::move(pumpCapLimit);
  return outcome;
}

// One warning per line of the file that stood where a key should and was passed over, with the line's
// number and text.
void WarnOfSkippedLines(const forms::Form& form, const ReadOutcome& outcome,
                        const std::filesystem::path& path) {
  for (const SkippedLine& skipped : outcome.SkippedLines)
    form.ShowMessage("Warning: " + SkippedLineText(skipped, path.string()));
}

// The key lines of a whole data set's file that this version does not read: the window's warning line
// says them by the file's name, and a batch, which has no warning line to read, on stderr by the name it
// was given.
void TellKeysNotRead(Model& m, const std::filesystem::path& path, const LoadOptions& options) {
  const KeysNotRead& keys = m.input.UnreadKeys;
  if (options.WarnSkippedLines)
    for (const std::string& text : KeysNotReadTexts(keys, path.string()))
      m.form.ShowMessage("Warning: " + text);
  AppendWarningTxt(m.form, KeysNotReadTexts(keys));
}

// A save writes the data set in this version's layout: the key lines of its file that this version does
// not read are not in the file written, which is said once, after the file is written.
void TellKeysNotWritten(Model& m, const std::filesystem::path& path) {
  KeysNotRead& keys = m.input.UnreadKeys;
  if (keys.Lines.empty()) return;
  m.form.ShowMessage("Warning: " + KeysNotWrittenText(keys, path.string()));
  keys = {};
}

// A load that reached the data set: whether a file was loaded, and the error the refresh of the pages
// raised, if any. Such an error does not undo the load: the data set, FileName, DataSetName, the status
// text and the captions are the file's before it is raised.
struct LoadOutcome {
  bool Loaded = false;
  std::exception_ptr RefreshError;
};

LoadOutcome LoadAndShow(TZorvaMainMenu& w, const std::filesystem::path& path, const LoadOptions& options) {
  Model& m = w.m;
  // The messages the load meets (a distribution file that cannot be used) are shown once the load is
  // whole: the data set's name in the captions, the status text and every summary the new data set's.
  const forms::HeldMessages held(m.form);
  LoadOutcome result;
  if (path.extension() == ".txt") {
    const Clock::time_point start = Clock::now();
    StatusTxt(m.form, "Loading InputData");
    {
      Timer1Running timer(m.form);
      const ReadOutcome outcome = LoadDataSetOrModification(w, path, options);
      if (options.WarnSkippedLines && options.OverCurrentDataSet) WarnOfSkippedLines(m.form, outcome, path);
      // The data set is now the file's: the current file name follows it, whatever the steps below do.
      w.FileName = path.string();
      // A data set that differs only in a distribution name or an option switch changes no field's
      // text, so no change handler would mark the graphs stale.
      ResetResultGraph(m);
      if (outcome.OlderFormat) SetStatusPanel0(w, w.FileName);
      ShowInputDataOnForm(m);
      UpdateUnitAndCurrencyCaptions(m);
      try {
        if (options.Refresh) RefreshDerivedDisplaysAfterLoad(m, options.Missing);
      } catch (...) {
        result.RefreshError = std::current_exception();
      }
      // After the refresh, whose steps write the warning line.
      if (!options.OverCurrentDataSet) TellKeysNotRead(m, path, options);
    }
    result.Loaded = true;
    w.LoadSaveTime = SecondsSince(start);
    StatusTxt(m.form, "Loading Time  =  " + FormatElapsedTime(w.LoadSaveTime));
  }
  if (!CostDataLoading(w)) SetCaptions(w, 2, m.input.DataSetName);
  return result;
}

}  // namespace

bool LoadInputFile(TZorvaMainMenu& w, const std::filesystem::path& path, const LoadOptions& options) {
  const LoadOutcome outcome = LoadAndShow(w, path, options);
  if (outcome.RefreshError) std::rethrow_exception(outcome.RefreshError);
  return outcome.Loaded;
}

void SaveFileExecute(TZorvaMainMenu& w) {
  Model& m = w.m;
  if (w.FileName.empty()) throw ZorvaError("The data set has no file name yet: save it with Save As");
  const Clock::time_point start = Clock::now();
  StatusTxt(m.form, "Saving InputData");
  m.form.richEdit("Input").Lines.clear();
  ReadInputDataFromForm(m);
  SaveDataSetFile(m.input, m.form, w.FileName, m.fmt);
  TellKeysNotWritten(m, w.FileName);
  w.LoadSaveTime = SecondsSince(start);
  StatusTxt(m.form, "Saving Time  =  " + FormatElapsedTime(w.LoadSaveTime));
}

void actFileSaveAsExecute(TZorvaMainMenu& w, const std::optional<std::string>& chosenPath) {
  if (!chosenPath) return;  // cancelled: nothing is written and nothing is renamed
  Model& m = w.m;
  const std::filesystem::path path = std::filesystem::absolute(*chosenPath);
  CheckDataSetFileName(path);
  const Clock::time_point start = Clock::now();
  StatusTxt(m.form, "Saving InputData");
  m.form.richEdit("Input").Lines.clear();
  ReadInputDataFromForm(m);
  SaveDataSetFile(m.input, m.form, path, m.fmt);
  if (!m.input.CostDataSaveMode) {
    // A cost data file is not the data set's file: Save must never write the whole data set over it.
    w.FileName = path.string();
    m.input.DataSetName = path.filename().string();
    AddRecentFile(w, RecentEntryOf(w, path));
    TellKeysNotWritten(m, path);
  }
  w.LoadSaveTime = SecondsSince(start);
  StatusTxt(m.form, "Saving Time  =  " + FormatElapsedTime(w.LoadSaveTime));
  SetCaptions(w, 1, m.input.DataSetName);
  SetStatusPanel0(w, w.FileName);
}

void actFileNewExecute(TZorvaMainMenu& w) {
  // The template and the new name lie in the program's data-set folder, wherever the program was
  // started from. Once the template is loaded the data set is the new one, also when the refresh of the
  // pages fails: a Save must never write it over the template. Its messages follow the new name.
  std::optional<forms::HeldMessages> held(std::in_place, w.m.form);
  const LoadOutcome outcome = LoadAndShow(w, w.DataSetFolder() / kNewDataSetTemplate, {});
  w.FileName = (w.DataSetFolder() / kNewDataSetName).string();
  w.m.input.DataSetName = kNewDataSetName;
  SetCaptions(w, 1, w.m.input.DataSetName);
  held.reset();
  if (outcome.RefreshError) std::rethrow_exception(outcome.RefreshError);
}

void FileOpen1Accept(TZorvaMainMenu& w, const std::filesystem::path& chosenPath) {
  const std::filesystem::path full = std::filesystem::absolute(chosenPath);
  const std::string entry = RecentEntryOf(w, full);
  // A data set that loaded is a recent file, also when the refresh of its pages failed.
  const LoadOutcome outcome = LoadAndShow(w, full, {});
  AddRecentFile(w, entry);
  if (outcome.RefreshError) std::rethrow_exception(outcome.RefreshError);
}

void Ribbon1RecentItemClick(TZorvaMainMenu& w, const std::string& entry, int /*index*/) {
  std::filesystem::path path(entry);
  if (path.is_relative()) path = w.ProgramFolder() / path;
  LoadInputFile(w, path);
}

std::string RecentEntryOf(const TZorvaMainMenu& w, const std::filesystem::path& file) {
  const std::filesystem::path full = std::filesystem::absolute(file).lexically_normal();
  const std::filesystem::path base = std::filesystem::absolute(w.ProgramFolder()).lexically_normal();
  const std::string relative = full.lexically_relative(base).string();
  if (relative.empty() || relative.find("..") != std::string::npos) return full.string();
  return relative;
}

namespace {

// An entry the list can hold: one line of the ini file, and no longer than a path.
bool IsRecentEntry(std::string_view entry) {
  return !entry.empty() && entry.size() <= kMaxRecentEntryBytes && entry.find_first_of("\r\n") == entry.npos;
}

}  // namespace

void AddRecentFile(TZorvaMainMenu& w, const std::string& entry) {
  // The ini file keeps one entry per line: a path with a line break (possible on Linux) has no place
  // in it, and the list stays as it was.
  if (!IsRecentEntry(entry)) return;
  auto& list = w.RecentFiles;
  list.erase(std::remove(list.begin(), list.end(), entry), list.end());
  list.insert(list.begin(), entry);
  if (list.size() > kMaxRecentFiles) list.resize(kMaxRecentFiles);
}

namespace {

// The index n of a key "File<n>" (the decimal form the writer gives it, letter case ignored), or
// nothing for any other key.
std::optional<long long> RecentEntryIndex(std::string_view key) {
  const std::string_view prefix = kRecentEntryKey;
  if (key.size() <= prefix.size() || !IniNamesMatch(key.substr(0, prefix.size()), prefix))
    return std::nullopt;
  const std::string_view digits = key.substr(prefix.size());
  long long index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc() || end != digits.data() + digits.size() || IntToStr(index) != digits)
    return std::nullopt;
  return index;
}

}  // namespace

void LoadRecentFileList(TZorvaMainMenu& w) {
  const IniFile ini = IniFile::Load(IniFilePathOf(w.ProgramFile));
  const long long count = ini.ReadInteger(kRecentSection, kRecentCountKey, 0);
  // Keys File0 .. File<count-1>; a missing one reads as empty and is no entry. Only the keys the section
  // holds are looked at, so a huge count costs nothing.
  std::map<long long, std::string> entries;
  for (IniFile::Entry& entry : ini.Entries(kRecentSection)) {
    const auto index = RecentEntryIndex(entry.Key);
    if (index && *index < count) entries.try_emplace(*index, std::move(entry.Value));
  }
  // From the first to the last: a duplicate keeps its lowest place, and the newest entries fill the list.
  std::vector<std::string>& list = w.RecentFiles;
  list.clear();
  for (const auto& [index, entry] : entries) {
    if (list.size() == kMaxRecentFiles) break;
    if (IsRecentEntry(entry) && std::find(list.begin(), list.end(), entry) == list.end())
      list.push_back(entry);
  }
}

void SaveRecentFileList(TZorvaMainMenu& w) {
  IniFile ini = IniFile::Load(IniFilePathOf(w.ProgramFile));
  ini.EraseSection(kRecentSection);
  ini.WriteInteger(kRecentSection, kRecentCountKey, static_cast<long long>(w.RecentFiles.size()));
  for (std::size_t i = 0; i < w.RecentFiles.size(); ++i)
    ini.WriteString(kRecentSection, std::string(kRecentEntryKey) + IntToStr(static_cast<long long>(i)),
                    w.RecentFiles[i]);
  ini.Save();
}

}  // namespace zv
