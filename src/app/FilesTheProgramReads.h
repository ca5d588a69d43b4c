// The files a run reads, which no output of the program may be written over, however it is named: the
// batch's outputs and the window's (Ascii, Save As, Save Cost Data, the printed report's PDF file, the
// spreadsheet import's data set) are checked against the one list.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/MainWindow.h"

namespace zv {

// The file a path names (its device and inode, links followed), when there is one: two names of one file
// (relative or full, through links or hard links) give the same.
using FileId = std::pair<dev_t, ino_t>;
std::optional<FileId> FileIdOf(const std::filesystem::path& path);

// What an output would be written over, as a message names it.
enum class ReadFile {
  DataSet,           // "the data set": the one a run of the batch or the window reads
  ModificationFile,  // "the modification file" of -m
  StartupDataSet,    // "the start-up data set": Zorvanelle Data/Data/Startdata.txt
  TemplateOfNew,     // "the template of New": Zorvanelle Data/Data/initalize.txt
  Program,           // "the program": zorvanelle, zorvanelle.window, the running executable
  Distribution,      // "a distribution file": any file under Zorvanelle Data/Distributions
  CostData,          // "a cost data file": any file under Zorvanelle Data/Cost
};
std::string_view WordsOf(ReadFile file);

// The files the program reads besides the data sets of a run, which no output may be written over,
// however it is named (through a link, a hard link, "../"): every file of the distributions and cost data
// folders (a data set names its distributions there, sub-folders included), the start-up data set, the
// template of New and the program itself. A results file over a distribution would make the next run
// fail on its line 1; one over the program would leave no program; one over the start-up data set or the
// template would leave a file that no longer opens. Files are compared as files (device and inode); the
// two folders by where a file lies once its links are followed. A name that is not there yet is none of
// them.
class FilesTheProgramReads {
 public:
  explicit FilesTheProgramReads(const TZorvaMainMenu& w);

  // A file the run reads; a file added again takes the later kind (the data set's over the template's).
  void Add(const std::filesystem::path& file, ReadFile kind);

  // What `output` would be written over, or nothing.
  std::optional<ReadFile> Over(const std::filesystem::path& output) const;

 private:
  void AddFolder(const std::filesystem::path& folder, ReadFile kind);

  std::map<FileId, ReadFile> files_;
  std::vector<std::pair<std::filesystem::path, ReadFile>> folders_;
};

// The outputs of the window's commands.
enum class WindowOutput {
  DataSet,          // Save As
  ImportedDataSet,  // Import from excel: the data set made from a workbook's column
  CostData,         // Save Cost Data
  ResultsFile,      // Ascii on the Output page
  PrintedReport,    // Run (Print) to a PDF file
};
// The command's name, as the message names it ("Ascii", "Save As").
std::string_view CommandOf(WindowOutput output);

// Refuses an output of the window over a file a run reads, with the batch's message ("The output of
// Ascii would be written over the start-up data set: PATH"), before anything is asked or written. The
// window's data set (FileName) is the run's data set. A data set written as a data set (Save As, the
// import) may go over the window's own data-set file, which is Save's job, and over no other file of the
// list; cost data may go over the cost data files, which Save Cost Data keeps, but not over the data set;
// a results file and a report over none of them. Raises ZorvaError.
void CheckWindowOutput(const TZorvaMainMenu& w, WindowOutput output, const std::filesystem::path& file);

// Raises the error of an output that would be written over a file the run reads: "The output of COMMAND
// would be written over WORDS: PATH", the command a switch of the batch or a command of the window.
[[noreturn]] void RefuseOutputOver(std::string_view command, ReadFile over,
                                   const std::filesystem::path& file);

}  // namespace zv
