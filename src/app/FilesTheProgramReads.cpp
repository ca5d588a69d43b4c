// The files a run reads, and the check of the window's outputs against them.
#include "app/FilesTheProgramReads.h"

#include <sys/stat.h>

#include <algorithm>

#include "app/FileCommands.h"
#include "app/Startup.h"
#include "dataset/Errors.h"
#include "dataset/MessageText.h"

namespace zv {

namespace fs = std::filesystem;

std::optional<FileId> FileIdOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileId{status.st_dev, status.st_ino};
}

std::string_view WordsOf(ReadFile file) {
  switch (file) {
    case ReadFile::DataSet:
      return "the data set";
    case ReadFile::ModificationFile:
      return "the modification file";
    case ReadFile::StartupDataSet:
      return "the start-up data set";
    case ReadFile::TemplateOfNew:
      return "the template of New";
    case ReadFile::Program:
      return "the program";
    case ReadFile::Distribution:
      return "a distribution file";
    case ReadFile::CostData:
      return "a cost data file";
  }
  return "a file the program reads";
}

// Add skips any path that does not exist, so a missing template, start-up data set or program name
// adds nothing. The four program names often name one file (the executable and /proc/self/exe),
// and the map keyed by device and inode keeps it once.
FilesTheProgramReads::FilesTheProgramReads(const TZorvaMainMenu& w) {
  Add(w.DataSetFolder() / kNewDataSetTemplate, ReadFile::TemplateOfNew);
  Add(w.DataSetFolder() / kStartupDataSetFile, ReadFile::StartupDataSet);
  // The list holds the window's own program file, both program names in its folder, and the
  // running executable as the kernel sees it.
  for (const fs::path& program : {w.ProgramFile, w.ProgramFolder() / "zorvanelle",
                                  w.ProgramFolder() / kWindowProgramName, fs::path("/proc/self/exe")})
    Add(program, ReadFile::Program);
  AddFolder(w.m.folders.Distributions(), ReadFile::Distribution);
  AddFolder(w.m.folders.Cost(), ReadFile::CostData);
}

void FilesTheProgramReads::Add(const fs::path& file, ReadFile kind) {
  // Nothing is added when stat fails. A later Add of the same file replaces its kind.
  if (const auto id = FileIdOf(file)) files_.insert_or_assign(*id, kind);
}

std::optional<ReadFile> FilesTheProgramReads::Over(const fs::path& output) const {
  // An output that does not exist yet (or cannot be stat'ed) matches nothing, before the folders
  // are tried.
  const auto id = FileIdOf(output);
  if (!id) return std::nullopt;
  // A match as a file wins over a folder match, so a file listed as the data set is named as such
  // even when it lies in the cost data folder.
  if (const auto file = files_.find(*id); file != files_.end()) return file->second;
  std::error_code ec;
  // canonical follows links and resolves "..", like the folders stored by AddFolder, so both sides
  // compare in one form.
  const fs::path real = fs::canonical(output, ec);
  if (ec) return std::nullopt;
  for (const auto& [folder, kind] : folders_) {
    // The comparison is by path component, not by characters. With the folder /d/Cost, the path
    // /d/Cost/a.txt leaves inFolder at the end and inReal at a.txt, so it matches. /d/Costly/a.txt
    // differs at the second component and does not match. /d/Cost itself leaves inReal at the end
    // and does not match either.
    const auto [inFolder, inReal] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
    if (inFolder == folder.end() && inReal != real.end()) return kind;
  }
  return std::nullopt;
}

void FilesTheProgramReads::AddFolder(const fs::path& folder, ReadFile kind) {
  std::error_code ec;
  // canonical needs the folder to exist; a missing folder is left out of the list.
  fs::path real = fs::canonical(folder, ec);
  if (!ec) folders_.emplace_back(std::move(real), kind);
}

std::string_view CommandOf(WindowOutput output) {
  switch (output) {
    case WindowOutput::DataSet:
      return "Save As";
    case WindowOutput::ImportedDataSet:
      return "Import from excel";
    case WindowOutput::CostData:
      return "Save Cost Data";
    case WindowOutput::ResultsFile:
      return "Ascii";
    case WindowOutput::PrintedReport:
      return "Run (Print)";
  }
  return "the command";
}

void RefuseOutputOver(std::string_view command, ReadFile over, const fs::path& file) {
  // The window's command or a batch switch stands in `command`, so both report one message text.
  throw ZorvaError("The output of " + std::string(command) + " would be written over " +
                   std::string(WordsOf(over)) + ": " + QuotedName(file.string()));
}

void CheckWindowOutput(const TZorvaMainMenu& w, WindowOutput output, const fs::path& file) {
  const bool dataSet = output == WindowOutput::DataSet || output == WindowOutput::ImportedDataSet;
  // A data set written over the window's own data-set file is what Save does.
  const auto target = FileIdOf(file);
  // Comparing the optionals also fails when FileName names no existing file, since then its id is
  // empty and target is not.
  if (dataSet && target && !w.FileName.empty() && target == FileIdOf(w.FileName)) return;
  FilesTheProgramReads inputs(w);
  // Added after the constructor's files, so a data set that is also the template or start-up file
  // is reported as the data set.
  if (!w.FileName.empty()) inputs.Add(w.FileName, ReadFile::DataSet);
  const auto over = inputs.Over(file);
  // Save Cost Data over a file in the cost folder passes, but over a distribution file or the data
  // set it is refused.
  if (!over || (output == WindowOutput::CostData && *over == ReadFile::CostData)) return;
  RefuseOutputOver(CommandOf(output), *over, file);
}

}  // namespace zv
