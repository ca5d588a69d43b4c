// The command-line batch modes.
#include "app/BatchModes.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "app/FileCommands.h"
#include "app/FilesTheProgramReads.h"
#include "app/OnlineFile.h"
#include "app/Startup.h"
#include "binding/FormTexts.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DistributionFiles.h"
#include "dataset/FileErrorCauses.h"
#include "dataset/FloatingPoint.h"
#include "dataset/MessageText.h"
#include "dataset/NumberText.h"
#include "dataset/TextFile.h"
#include "engine/core/CapacityRaises.h"
#include "engine/core/DistributionKeys.h"
#include "report/OutputSettings.h"
#include "report/RunCommands.h"
#include "results/InputLimits.h"
#include "results/ResultsText.h"
#include "results/RunRules.h"
#include "results/TestDumps.h"

namespace zv {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kResultsFolder = "results";
constexpr std::string_view kResultsExtension = ".txt";

// A file name from the command line: a full name ("/" first) is taken as given, wherever the switch
// looks for or writes its file; a relative one is joined to the switch's folder (a name with sub-folders
// stays under it), or taken against the current folder where the folder is empty. This is what
// path::operator/ does.
fs::path InFolder(const fs::path& folder, std::string_view name) {
  return folder / fs::path(name);
}

// The results file of a list's data set: the name as given followed by ".txt" in the mode's results
// folder; a full name gives its last part there ("/data/a.txt" gives "results/a.txt.txt").
fs::path ResultsFileOf(const fs::path& resultsFolder, std::string_view name) {
  const std::string file =
      (!name.empty() && name.front() == '/' ? fs::path(name).filename().string() : std::string(name)) +
      std::string(kResultsExtension);
  return InFolder(resultsFolder, file);
}

// Checks a list's results files before anything runs. Two data sets that would write the same results
// file (full names of the same file name in different folders): the second would replace the first one's
// results; the same data set named twice writes the same results twice and is no conflict. A results file
// that is a data set of the list (however named): its results would replace that data set.
template <class NameAt>
void CheckResultsFiles(const fs::path& folder, const fs::path& resultsFolder, int count, NameAt nameAt,
                       const FilesTheProgramReads& programFiles) {
  std::map<fs::path, fs::path> dataSetOfResults;
  std::map<FileId, fs::path> dataSetFiles;
  for (int k = 1; k <= count; ++k) {
    const fs::path dataSet = InFolder(folder, nameAt(k)).lexically_normal();
    const fs::path results = ResultsFileOf(resultsFolder, nameAt(k)).lexically_normal();
    const auto [it, added] = dataSetOfResults.emplace(results, dataSet);
    if (!added && it->second != dataSet)
      throw ZorvaError("The data sets " + QuotedName(it->second.string()) + " and " +
                       QuotedName(dataSet.string()) +
                       " would write the same results file: " + QuotedName(results.string()));
    if (const auto id = FileIdOf(dataSet)) dataSetFiles.emplace(*id, dataSet);
  }
  for (const auto& [results, dataSet] : dataSetOfResults) {
    const auto id = FileIdOf(results);
    const auto over = id ? dataSetFiles.find(*id) : dataSetFiles.end();
    if (over != dataSetFiles.end())
      throw ZorvaError("The results of the data set " + QuotedName(dataSet.string()) +
                       " would be written over the data set " + QuotedName(over->second.string()) + ": " +
                       QuotedName(results.string()));
    if (const auto what = programFiles.Over(results))
      throw ZorvaError("The results of the data set " + QuotedName(dataSet.string()) +
                       " would be written over " + std::string(WordsOf(*what)) + ": " +
                       QuotedName(results.string()));
  }
}

// The results folder of a list mode: one that is not there, or is no folder, is not found; one that cannot
// be looked at (a link loop, a folder on its way that may not be searched) is named with the reason.
void CheckResultsFolder(const fs::path& folder) {
  std::error_code ec;
  const fs::file_status status = fs::status(folder, ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    throw ZorvaError("Results folder cannot be reached (" + ReadFailureCause(ec.value()) +
                     "): " + QuotedName(folder.string()));
  if (!fs::is_directory(status)) throw ZorvaError("Results folder not found: " + QuotedName(folder.string()));
}

// What a name of "-i" stands for under its name as given: a file of any kind, or anything that cannot be
// looked at (a link loop, a folder on the way that may not be searched), which the load then reports
// under the name given; nothing, or a folder, and then the name is looked for in the data folder.
enum class AsGiven { There, Missing, Folder };
AsGiven LookAsGiven(const fs::path& name) {
  std::error_code ec;
  const fs::file_status status = fs::status(name, ec);
  if (ec) {
    const bool missing = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
    return missing ? AsGiven::Missing : AsGiven::There;
  }
  return fs::is_directory(status) ? AsGiven::Folder : AsGiven::There;
}

// A folder of the program as a message names it: from the program's folder on ("Zorvanelle Data/Data").
std::string FolderInProgram(const TZorvaMainMenu& w, const fs::path& folder) {
  const fs::path inside = folder.lexically_relative(w.ProgramFolder());
  return QuotedName((inside.empty() || *inside.begin() == ".." ? folder : inside).string());
}

// The count of a list mode: an integer as the platform converts it (an optional sign, then digits).
int ListCount(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int count = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    throw ZorvaError("'" + QuotedText(text) + "' is not a valid integer value");
  return count;
}

// The switches of "-i" (itself included), none of which can be the value of another.
constexpr std::string_view kSingleDataSetSwitches[] = {"-i",         "-m",    "-ascii",
                                                       "-asciihoff", "-test", "-online"};
constexpr std::string_view kListSwitches[] = {"-ascii"};

ZorvaError UnknownWord(const std::string& word) {
  return ZorvaError("Unknown word on the command line: '" + QuotedText(word) + "'");
}

std::string NamesGiven(std::size_t names) {
  return IntToStr(static_cast<long long>(names)) + (names == 1 ? " name" : " names");
}

// The switch whose empty value is the switch not given: a script passes -m "$MOD" with MOD empty for a
// run without a modification. An empty output name would lose the output, an empty data set name names
// none: those stay refused.
constexpr std::string_view kEmptyIsNotGiven = "-m";

// A switch of the mode at `at` (its text a program text) must be followed by its value, which is no
// switch of the mode: a switch whose value was forgotten takes the next switch for it otherwise. An empty
// value (a variable of a script that was not set) would drop the switch's output or change unseen.
void CheckSwitchHasValue(CommandLine args, std::size_t at, std::span<const std::string_view> switches) {
  if (at + 1 >= args.size())
    throw ZorvaError("The switch " + args[at] + " has no value (it is the last word)");
  if (std::find(switches.begin(), switches.end(), args[at + 1]) != switches.end())
    throw ZorvaError("The switch " + args[at] + " has no value (the word after it is the switch " +
                     args[at + 1] + ")");
  if (args[at + 1].empty() && args[at] != kEmptyIsNotGiven)
    throw ZorvaError("The switch " + args[at] + " has no value (it is empty)");
}

// MODE COUNT NAME... [-ascii VALUE]: the names end at "-ascii" or at the end. A word beginning with "-"
// among them is a switch misspelt, also one that ends in ".txt" ("-asci.txt" is as likely a switch as a
// name); a data set whose name begins with "-" is given as "./-x.txt" or by its full name.
void CheckListCommandLine(CommandLine args) {
  const int count = ListCount(args[2]);
  if (count < 0)
    throw ZorvaError("The count " + QuotedText(args[2]) +
                     " is negative: give the number of data sets that follow it");
  std::size_t end = 3;
  for (; end < args.size() && args[end] != kListSwitches[0]; ++end) {
    if (args[end].starts_with('-') && args[end].ends_with(".txt"))
      throw ZorvaError("Unknown word on the command line: '" + QuotedText(args[end]) +
                       "' (a data set whose name begins with \"-\" is given as ./" + QuotedText(args[end]) +
                       ")");
    if (args[end].starts_with('-')) throw UnknownWord(args[end]);
    // An empty word (a variable of a script that was not set) names no data set.
    if (args[end].empty())
      throw ZorvaError("The name " + IntToStr(static_cast<long long>(end - 2)) + " of the list is empty");
  }
  if (end < args.size()) {
    CheckSwitchHasValue(args, end, kListSwitches);
    if (end + 2 < args.size()) {
      if (args[end + 2] == kListSwitches[0])
        throw ZorvaError("The switch " + args[end + 2] + " is given twice");
      throw UnknownWord(args[end + 2]);
    }
  }
  const std::size_t names = end - 3;
  const auto wanted = static_cast<std::size_t>(count);
  if (wanted != names)
    throw ZorvaError("The count " + QuotedText(args[2]) + " asks for " + (wanted > names ? "more" : "fewer") +
                     " data sets than the " + NamesGiven(names) + " given after it");
}

// -i DATASET, then switches each with its value, each at most once.
void CheckSingleDataSetCommandLine(CommandLine args) {
  CheckSwitchHasValue(args, 1, kSingleDataSetSwitches);
  std::vector<std::string_view> given;
  for (std::size_t at = 3; at < args.size(); at += 2) {
    const std::string& word = args[at];
    const auto* known =
        std::find(std::begin(kSingleDataSetSwitches) + 1, std::end(kSingleDataSetSwitches), word);
    if (known == std::end(kSingleDataSetSwitches)) throw UnknownWord(word);
    if (std::find(given.begin(), given.end(), word) != given.end())
      throw ZorvaError("The switch " + word + " is given twice");
    given.push_back(*known);
    CheckSwitchHasValue(args, at, kSingleDataSetSwitches);
  }
}

// A data-set file that LoadInputFile would pass over (a name without ".txt") is an error in a batch:
// no data set that was not loaded may be run or saved under its name.
void LoadBatchDataSet(TZorvaMainMenu& w, const fs::path& path, const LoadOptions& options) {
  CheckDataSetFileName(path);
  LoadInputFile(w, path, options);
}

void WriteResultLines(const fs::path& path, const std::vector<std::string>& lines) {
  if (!lines.empty()) WriteTextLines(path, lines);
}

// What a batch says around the runs of one data set, on stderr as warnings that name the data set and the
// modification file it was run with: before each run what the rules every run applies say (a value that
// no run takes ends the data set's work; the CHP3 cut; then the values run as they stand beyond their
// fields' limits), in the words set here; after each run the capacities the run raised above the data
// set's, in the words of the window's warning line, the distribution files whose values below 0 were read
// as 0 and those of only zeros whose annual amounts came to 0, and the hours of a negative electricity
// demand set to 0, each text once for the data set (its outputs' runs say alike).
class BatchRunWords {
 public:
  explicit BatchRunWords(const fs::path& dataSet, const std::optional<fs::path>& modification = std::nullopt)
      : ofTheDataSet_(" (data set " + QuotedName(dataSet.string()) +
                      (modification ? ", modification file " + QuotedName(modification->string()) : "") +
                      ")") {}

  template <class Run>
  void Around(Model& m, Run&& run) {
    struct Words {
      RunOptions& Options;
      ~Words() {
        Options.NoticeWordsBefore.clear();
        Options.NoticeWordsAfter.clear();
      }
    } words{m.run};
    m.run.NoticeWordsBefore = "Warning: ";
    m.run.NoticeWordsAfter = ofTheDataSet_;
    // The rules of every run, as the run will apply them: a value no run takes refuses the run before
    // anything is written, the CHP3 cut is said, and then each value the run takes as it stands beyond
    // its field's limits, like the raises (the run finds nothing more to cut).
    ApplyRunRules(m);
    for (const std::string& text : m.run.DataSetWarnings)
      if (said_.insert(text).second) SayRunNotice(m, text);
    run();
    std::vector<std::string> texts = CapacityRaiseTexts(m);
    for (std::string& text : ProfileWarningTexts(m)) texts.push_back(std::move(text));
    if (std::string text = NegativeElDemandText(m); !text.empty()) texts.push_back(std::move(text));
    for (const std::string& text : texts)
      if (said_.insert(text).second) SayRunNotice(m, text);
  }

 private:
  std::string ofTheDataSet_;
  std::set<std::string> said_;
};

// A new list filled by the results text and, when it holds lines, written to `path`.
void RunResultsText(TZorvaMainMenu& w, const fs::path& path, BatchRunWords& said) {
  std::vector<std::string> lines;
  said.Around(w.m, [&] { FindLines(w.m, lines); });
  WriteResultLines(path, lines);
}

// -pflow2: the fixed import/export of the data set from the distribution of the same name, saved into
// the data set twice, then the results.
void FixedExchangeWork(TZorvaMainMenu& w, const fs::path& resultsFile, BatchRunWords& said) {
  Model& m = w.m;
  CheckInputLimits(m);  // before the data set is saved
  auto& in = m.input;
  m.form.label("Hour_file_AddExport").Caption = in.DataSetName;
  in.Filnavn_AddExport = in.DataSetName;
  // A missing distribution ends the batch before anything is saved.
  LoadDistributionFile(m.distributions, m.fmt, in.Filnavn_AddExport, m.engine.LoadedDistribution);
  // Hourly values far too large (1E308 MW) sum beyond the range of numbers: named by the input and file.
  const std::string words =
      "the annual fixed import/export (input_AddExport_TWh), the sum of the distribution file " +
      QuotedName((m.distributions.Folder() / in.Filnavn_AddExport).string());
  RunCheckedStep(words, [&] { in.input_AddExport_TWh = AnnualSumTWh(m.engine.LoadedDistribution); });
  m.form.edit("AddExport_TWh").SetText(FloatToStr(in.input_AddExport_TWh, m.fmt));
  m.form.radioButton("radio_tech_optimisation").SetChecked(true);
  m.form.edit("max_imp_exp").SetText("0");
  SaveFileExecute(w);
  SaveFileExecute(w);
  RunResultsText(w, resultsFile, said);
}

// The works whose first step after the load is a report run.
bool RunsReportNext(ListWork work) {
  return work == ListWork::PriceFlow || work == ListWork::PriceLevels || work == ListWork::HourlyOn ||
         work == ListWork::HourlyOff;
}

// The results text of a work that RunsReportNext: its run's settings, then the run.
std::vector<std::string> ReportWorkLines(TZorvaMainMenu& w, ListWork work, BatchRunWords& said) {
  switch (work) {
    case ListWork::PriceFlow:
      w.m.run.RunMode = 1;
      break;
    case ListWork::PriceLevels:
      w.m.run.RunMode = 3;
      break;
    case ListWork::HourlyOn:
      SetHourlySection(w, true);
      break;
    case ListWork::HourlyOff:
      SetHourlySection(w, false);
      break;
    case ListWork::FixedExchange:
    case ListWork::SaveInPlace:
      break;
  }
  std::vector<std::string> lines;
  said.Around(w.m, [&] { FindLines(w.m, lines); });
  return lines;
}

// The works that write more than a results file (data sets saved), in line.
void SavingWork(TZorvaMainMenu& w, ListWork work, const fs::path& resultsFile, BatchRunWords& said) {
  if (work == ListWork::FixedExchange)
    FixedExchangeWork(w, resultsFile, said);
  else if (work == ListWork::SaveInPlace)
    SaveFileExecute(w);
}

// A list's results files are written one behind: while a file goes to disk (through a temporary that is
// flushed and then renamed, which waits for the disk), the next data set loads and runs. A file is started
// only when the one before it has landed, and a failed write ends the list with the error of its own data
// set before a later data set has written anything: the files and the messages are those of a write in
// line.
class WriteBehind {
 public:
  WriteBehind() = default;
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;
  // No write outlives the list, whatever ends it: the writer finishes the file it has, then stops.
  ~WriteBehind() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
  }

  void Start(fs::path file, std::vector<std::string> lines, std::string dataSet) {
    Finish();
    if (lines.empty()) return;  // as WriteResultLines: no file for an empty text
    dataSet_ = std::move(dataSet);
    // One writer for the whole list: a thread of its own for each file cost each data set its start.
    if (!writer_.joinable()) writer_ = std::thread([this] { Serve(); });
    {
      const std::lock_guard lock(mutex_);
      file_ = std::move(file);
      lines_ = std::move(lines);
      failure_ = nullptr;
      state_ = State::Given;
    }
    changed_.notify_all();
  }

  // Waits for the write under way; its failure is the BatchError of its data set.
  void Finish() {
    std::exception_ptr failure;
    {
      std::unique_lock lock(mutex_);
      if (state_ == State::Idle) return;
      changed_.wait(lock, [this] { return state_ == State::Written; });
      state_ = State::Idle;
      failure = std::exchange(failure_, nullptr);
    }
    if (!failure) return;
    try {
      std::rethrow_exception(failure);
    } catch (const ZorvaError& error) {
      throw BatchError(error.what(), dataSet_);
    }
  }

 private:
  enum class State { Idle, Given, Written };

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return state_ == State::Given || stop_; });
      if (state_ != State::Given) return;
      const fs::path file = std::move(file_);
      const std::vector<std::string> lines = std::move(lines_);
      lock.unlock();
      std::exception_ptr failure;
      try {
        WriteTextLines(file, lines);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      failure_ = failure;
      state_ = State::Written;
      changed_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Idle;  // a file given and not yet written, or written and not yet finished
  bool stop_ = false;
  fs::path file_;
  std::vector<std::string> lines_;
  std::exception_ptr failure_;
  std::string dataSet_;
  std::thread writer_;  // last: started after the members it reads, joined before they go
};

void RunListMode(TZorvaMainMenu& w, const ListMode& mode, CommandLine args) {
  // CheckCommandLine has made sure of the count: as many names follow it.
  const int count = ListCount(args[2]);

  const fs::path folder = w.ProgramFolder() / mode.Folder;
  const fs::path resultsFolder = folder / kResultsFolder;
  const bool work = !GetSwitchValue(args, "-ascii").empty();
  const bool writesResults = work && mode.Work != ListWork::SaveInPlace;
  const auto nameAt = [&](int k) -> const std::string& { return args[static_cast<std::size_t>(k) + 2]; };
  // The whole command line is checked before the first data set is touched.
  for (int k = 1; k <= count; ++k) CheckDataSetFileName(InFolder(folder, nameAt(k)));
  if (writesResults) {
    CheckResultsFolder(resultsFolder);
    CheckResultsFiles(folder, resultsFolder, count, nameAt, FilesTheProgramReads(w));
  }

  const bool reports = work && RunsReportNext(mode.Work);
  WriteBehind behind;
  for (int k = 1; k <= count; ++k) {
    const std::string& name = nameAt(k);
    const fs::path dataSet = InFolder(folder, name);
    const fs::path resultsFile = ResultsFileOf(resultsFolder, name);
    try {
      // Each data set loads over the state of a fresh program, as it would on its own.
      LoadBatchDataSet(
          w, dataSet, {.Refresh = !reports, .Missing = MissingDistribution::Raise, .WarnSkippedLines = true});
      w.Caption = dataSet.string();
      BatchRunWords said(dataSet);
      if (reports)
        behind.Start(resultsFile, ReportWorkLines(w, mode.Work, said), dataSet.string());
      else if (work)
        SavingWork(w, mode.Work, resultsFile, said);
    } catch (const BatchError&) {
      throw;  // an earlier data set's write
    } catch (const ZorvaError& error) {
      behind.Finish();  // an earlier data set's failed write is the first failure
      throw BatchError(error.what(), dataSet.string());
    }
  }
  behind.Finish();
  // A script cannot tell a list that only loaded from one that ran: the program says so.
  if (!work && count > 0)
    w.m.form.ShowMessage(
        "Without -ascii and a value the data sets were only loaded: nothing was run, saved or written (end "
        "the command line with -ascii x)");
  w.TerminateRequested = true;
}

// Loads a file of "-i" or "-m" that was looked for in a folder of the program under a relative name; one
// that is not there is named as the user gave it, with where it was looked for (`where`, such as "nor in
// Zorvanelle Data/Data"), so that the message does not name only the folder the user never meant. A
// file that is there but cannot be read keeps its own message, its full path and cause.
void LoadLookedFor(TZorvaMainMenu& w, const fs::path& path, const LoadOptions& options,
                   const std::string& name, std::string_view cause, const std::string& where) {
  try {
    LoadBatchDataSet(w, path, options);
  } catch (const FileNotFoundError& error) {
    std::error_code ec;
    [[maybe_unused]] const fs::file_status status = fs::status(path, ec);
    // A distribution file of the data set, or a file of any kind under the name, is told as it is.
    if (error.Path != path.string() || dynamic_cast<const DistributionFileError*>(&error) != nullptr ||
        ec != std::errc::no_such_file_or_directory)
      throw;
    throw FileNotFoundError(path.string(), name, cause, where);
  }
}

// An output of "-i": its switch and the file it writes.
struct SingleOutput {
  std::string_view Switch;
  fs::path File;
};

// No output may be written over a file the program reads, however it is named: a results file given the
// data set's name would replace it by its report. The data set and the modification file are compared by
// the files themselves (an output that is not there yet is no input), the program's own files as
// FilesTheProgramReads says.
void CheckOutputsSpareTheInputs(const TZorvaMainMenu& w, std::span<const SingleOutput> outputs,
                                const fs::path& dataSet, const std::optional<fs::path>& modification) {
  FilesTheProgramReads inputs(w);
  if (modification) inputs.Add(*modification, ReadFile::ModificationFile);
  inputs.Add(dataSet, ReadFile::DataSet);
  for (const SingleOutput& output : outputs)
    if (const auto over = inputs.Over(output.File)) RefuseOutputOver(output.Switch, *over, output.File);
}

// Where an output's file will be, so that two names of one file compare equal: the file that is there (its
// device and inode, links followed), or, for a name not there yet, its folder (the same) and its own
// name. A link whose file is not there yet stands for the name it leads to: the write follows it and
// makes that file. A name whose folder is not there either is compared by its full name, as written.
struct OutputPlace {
  FileId Id{};
  std::string Name;  // empty for a file that is there
  bool operator==(const OutputPlace&) const = default;
};

// The links the system follows in one path at most; a longer chain is a loop, which the write reports.
constexpr int kMaxLinksFollowed = 40;

// The name a link that leads to nothing (yet) leads to, link by link: a relative target is taken in the
// link's folder. A name that is no link is itself.
fs::path LinkedName(fs::path file) {
  for (int links = 0; links < kMaxLinksFollowed; ++links) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) break;
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

OutputPlace OutputPlaceOf(const fs::path& given) {
  if (const auto id = FileIdOf(given)) return {*id, {}};
  const fs::path file = LinkedName(given);
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (const auto id = FileIdOf(folder)) return {*id, file.filename().string()};
  std::error_code ec;
  const fs::path full = fs::absolute(file, ec);
  return {FileId{}, (ec ? file : full).lexically_normal().string()};
}

// No two outputs of one run may write one file, however they name it: the later one would replace the
// earlier one's output (the hourly report of -ascii by the shorter one of -asciihoff) with exit status 0.
// Outputs into the program's streams (/dev/stdout) are written one after the other where the streams lead,
// as the shell's own programs write there, so two of them replace nothing; a file named as it stands that
// is where a stream leads would be replaced under it.
void CheckOutputsDiffer(std::span<const SingleOutput> outputs) {
  std::vector<OutputPlace> places;
  std::vector<bool> streams;
  for (const SingleOutput& output : outputs) {
    places.push_back(OutputPlaceOf(output.File));
    streams.push_back(ProgramStreamOf(output.File).has_value());
  }
  for (std::size_t later = 1; later < outputs.size(); ++later)
    for (std::size_t earlier = 0; earlier < later; ++earlier)
      if (places[earlier] == places[later] && !(streams[earlier] && streams[later]))
        throw ZorvaError("The outputs of " + std::string(outputs[earlier].Switch) + " and " +
                         std::string(outputs[later].Switch) +
                         " would be written to one file: " + QuotedName(outputs[earlier].File.string()));
}

// -i: one data set, an optional modification file and each output switch given, in a fixed order, each
// with its own run.
void RunSingleDataSet(TZorvaMainMenu& w, CommandLine args) {
  Model& m = w.m;
  const std::string& name = args[2];
  const std::string mod = GetSwitchValue(args, "-m");
  // A name that is no data set's is told as given, wherever it would be looked for.
  CheckDataSetFileName(name);
  if (!mod.empty()) CheckDataSetFileName(mod);
  // Where the relative names of -m and -online are taken: the current folder (empty) when the data set
  // was found under its name as given, the data folder when it was found there, and the "Zorvanelle
  // Data" folder after a -test dump. Full names are always taken as given.
  fs::path lookIn;
  // Without an output the data set stays open in the window, which reports a missing distribution and
  // goes on; a batch run to its end fails on it.
  const bool headless = IsHeadlessCommandLine(args);
  const MissingDistribution missing = headless ? MissingDistribution::Raise : MissingDistribution::Report;
  // A batch whose every output is a report run loads as a list does: the load leaves the summaries'
  // refresh and the engine state to the report runs.
  const LoadOptions load{
      .Refresh = !IsReportOnlySingleDataSet(args), .Missing = missing, .WarnSkippedLines = headless};
  // A pipe or device of that name is refused by the load, not passed over for a data set of the same
  // name in the data folder. An absolute name is never looked for in the data folder: whatever it names,
  // the load reports it under the name given.
  const AsGiven there = fs::path(name).is_absolute() ? AsGiven::There : LookAsGiven(name);
  const bool asGiven = there == AsGiven::There;
  if (!asGiven) lookIn = w.DataSetFolder();
  const fs::path dataSet = InFolder(lookIn, name);
  const std::optional<fs::path> modification =
      mod.empty() ? std::nullopt : std::optional<fs::path>(InFolder(lookIn, mod));

  // Each output given, in the order of the runs, with the file it writes.
  std::vector<SingleOutput> outputs;
  for (const std::string_view output : {"-ascii", "-asciihoff"})
    if (const std::string file = GetSwitchValue(args, output); !file.empty())
      outputs.push_back({output, file});
  const std::string dump = GetSwitchValue(args, "-test");
  if (!dump.empty()) outputs.push_back({"-test", InFolder(m.folders.Data(), dump)});
  if (const std::string file = GetSwitchValue(args, "-online"); !file.empty())
    outputs.push_back({"-online", InFolder(dump.empty() ? lookIn : m.folders.Data(), file)});
  CheckOutputsSpareTheInputs(w, outputs, dataSet, modification);
  CheckOutputsDiffer(outputs);

  const std::string dataFolder = FolderInProgram(w, w.DataSetFolder());
  if (asGiven)
    LoadBatchDataSet(w, dataSet, load);
  else
    LoadLookedFor(w, dataSet, load, name, there == AsGiven::Folder ? kCauseIsFolder : std::string_view(),
                  "nor in " + dataFolder);
  if (!asGiven) w.Caption = dataSet.string();
  const LoadOptions over{.OverCurrentDataSet = true, .Missing = missing, .WarnSkippedLines = true};
  if (modification && (asGiven || fs::path(mod).is_absolute()))
    LoadBatchDataSet(w, *modification, over);
  else if (modification)
    LoadLookedFor(w, *modification, over, mod, {},
                  "looked for in " + dataFolder + ", where the data set was found");

  BatchRunWords said(dataSet, modification);
  for (const SingleOutput& output : outputs) {
    if (output.Switch == "-ascii" || output.Switch == "-asciihoff") {
      SetHourlySection(w, output.Switch == "-ascii");
      RunResultsText(w, output.File, said);
    } else if (output.Switch == "-test") {
      SetHourlySection(w, true);
      // The hourly dump goes to the file as one text: 2,196,000 separate lines would cost more than the run.
      said.Around(m, [&] { WriteTestDump(dump, m, output.File); });
    } else {
      SetHourlySection(w, true);
      std::vector<std::string> lines;
      // The report itself is not kept: the file is built from the run's results.
      said.Around(m, [&] { FindLines(m, lines); });
      if (!lines.empty()) WriteOnlineFile(m.engine, output.File);
    }
    w.TerminateRequested = true;
  }
}

}  // namespace

std::string GetSwitchValue(CommandLine args, std::string_view switchText) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == switchText) return args[i + 1];
  return {};
}

std::optional<ListMode> RecognisedListMode(CommandLine args) {
  if (args.size() < 3) return std::nullopt;
  for (const ListMode& mode : kListModes)
    if (args[1] == mode.Switch) return mode;
  return std::nullopt;
}

bool IsSingleDataSetMode(CommandLine args) {
  return args.size() >= 3 && args[1] == kSingleDataSetSwitch;
}

bool IsHeadlessCommandLine(CommandLine args) {
  if (RecognisedListMode(args)) return true;
  if (!IsSingleDataSetMode(args)) return false;
  for (std::string_view output : {"-ascii", "-asciihoff", "-test", "-online"})
    if (!GetSwitchValue(args, output).empty()) return true;
  return false;
}

bool IsReportOnlySingleDataSet(CommandLine args) {
  return IsHeadlessCommandLine(args) && IsSingleDataSetMode(args) && GetSwitchValue(args, "-m").empty() &&
         GetSwitchValue(args, "-test").empty() && GetSwitchValue(args, "-online").empty();
}

void CheckCommandLine(CommandLine args) {
  if (args.size() < 2) return;
  const bool mode = args[1] == kSingleDataSetSwitch ||
                    std::any_of(std::begin(kListModes), std::end(kListModes),
                                [&](const ListMode& listMode) { return args[1] == listMode.Switch; });
  // A first word like a switch that names no mode ("-spoolhof", "-I", "--help") is a mode misspelt: it
  // would open the window, where a script waits for someone to close it and then ends with status 0.
  if (!mode && args[1].starts_with('-')) throw UnknownWord(args[1]);
  // A mode's switch as the only word: its data set or count was forgotten (the switch alone would open
  // the window, empty, or say that there is no batch mode).
  if (mode && args.size() == 2) CheckSwitchHasValue(args, 1, {});
  if (RecognisedListMode(args))
    CheckListCommandLine(args);
  else if (IsSingleDataSetMode(args))
    CheckSingleDataSetCommandLine(args);
}

void ExamineCommandLine(TZorvaMainMenu& w, CommandLine args) {
  const auto listMode = RecognisedListMode(args);
  const bool single = IsSingleDataSetMode(args);
  CheckCommandLine(args);
  if (!listMode && !single) return;
  w.m.delim = '\t';
  if (listMode)
    RunListMode(w, *listMode, args);
  else
    RunSingleDataSet(w, args);
}

void SetHourlySection(TZorvaMainMenu& w, bool on) {
  ShowHourlySection(w.m, on);
  if (on) {
    w.m.form.edit("EditStartHour").SetText("1");
    w.m.form.edit("EditEndHour").SetText("8784");
  }
}

}  // namespace zv
