// Hourly distribution files: 8,784 numbers, comment lines beginning with "/", read from the
// Distributions folder next to the program.
#pragma once

#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/NumberText.h"
#include "dataset/ZorvaUtils.h"

namespace zv {

// The mark every error of the reader carries beside its own kind (FileNotFoundError, NotRegularFileError,
// ConversionError, RangeCheckError or ZorvaError): the file named by `Path` cannot be used, because it
// cannot be opened, is too large, or holds fewer than 8,784 values or a value that is no number. Whoever
// catches the kind catches it as ever; the input pages' summaries catch the mark, so that every fault of
// a distribution file is handled as a missing one is, and told apart from a fault of their own steps.
class DistributionFileError {
 public:
  virtual ~DistributionFileError() = default;
  const std::string& Path() const noexcept { return path_; }
  // The error itself, with its message.
  virtual const std::exception& Error() const noexcept = 0;

 protected:
  explicit DistributionFileError(std::string path) : path_(std::move(path)) {}
  DistributionFileError(const DistributionFileError&) = default;
  DistributionFileError& operator=(const DistributionFileError&) = default;

 private:
  std::string path_;
};

// An error of the kind `Kind` marked as a distribution file's.
template <class Kind>
class DistributionFileErrorOf final : public Kind, public DistributionFileError {
 public:
  DistributionFileErrorOf(const Kind& error, std::string path)
      : Kind(error), DistributionFileError(std::move(path)) {}
  const std::exception& Error() const noexcept override { return *this; }
};

// The Distributions folder and the files already read from it. A file is parsed once and kept while its
// stamp on disk is the same (device, inode, size, modification and status-change times), so repeated
// runs and page refreshes do not re-read it. A replaced file is read again even when it keeps the size
// and modification time (cp -p, an unpacked archive): the replacement gives it a new inode or a new
// status-change time, which no tool sets back. A stamp taken within a second of the file's last change
// may not show a change made in the same clock tick, so until then the file's bytes are compared too.
class DistributionFiles {
 public:
  explicit DistributionFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
  const std::filesystem::path& Folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder);

  struct Content {
    THourlySeries Values;
    std::vector<std::string> Units;     // texts after the ":" of "Unit:" comment lines
    std::vector<std::string> Comments;  // texts after the ":" of "Comment:" comment lines
    // The values below 0: how many of the 8,784, and the lowest, as a number and as the file writes it
    // (the first of equal ones; 0 and empty where no value is below 0).
    int NegativeHours = 0;
    double Lowest = 0;
    std::string LowestText;
  };

  // The file's content. Raises FileNotFoundError ("File not found: " + path) when it cannot be opened
  // (NotRegularFileError for a pipe, device or socket), ZorvaError for a file larger than
  // kDistributionFileLimit, ConversionError for a value line that is no number (also an empty line:
  // "'TEXT' is not a valid floating point value: line N of PATH"), and RangeCheckError when the file ends
  // before 8,784 values, each marked as a DistributionFileError. A name leaving the folder is refused.
  const Content& Read(std::string_view fileName, const NumberFormat& format);

 private:
  const Content& ReadUnmarked(std::string_view fileName, const NumberFormat& format,
                              const std::string& shownPath);
  struct Stamp {
    unsigned long long Device = 0, Inode = 0;
    long long Size = 0;
    long long Modified = 0, Changed = 0;  // ns since the epoch
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp OnDisk;
    bool Settled = false;  // the file had not changed for a second when its bytes were last read
    std::string Bytes;     // as last read, kept only while not settled, to compare
    char Separator = '.';
    std::unique_ptr<Content> Data;  // on the heap: a year of values is too large to move about
  };
  std::filesystem::path folder_;
  std::map<std::filesystem::path, Entry> cache_;
};

// Fills `destination` with the file's 8,784 values, unscaled. On any failure the destination is left
// unchanged and the error propagates, so no caller can go on with a stale series. Unit and comment
// texts are appended to the lists when given.
void LoadDistributionFile(DistributionFiles& files, const NumberFormat& format, std::string_view fileName,
                          THourlySeries& destination, std::vector<std::string>* units = nullptr,
                          std::vector<std::string>* comments = nullptr);

// Parses the text of a distribution file into a fresh `content` (exposed for tests and tools).
void ParseDistributionText(std::string_view text, const NumberFormat& format,
                           const std::string& pathForMessages, DistributionFiles::Content& content);

}  // namespace zv
