// A started program without its window, for the shell's unit tests: a model, its main window state
// and a message recorder.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/MainWindow.h"
#include "app/PageRefresh.h"
#include "app/Startup.h"
#include "binding/MainForm.h"
#include "dataset/CodePage.h"
#include "dataset/TextFile.h"
#include "forms/Messages.h"
#include "support/TempFolder.h"

namespace zv::test {

// The encodings in which data sets reach a planner: Windows-1252 (from Windows), UTF-8 (a Linux editor),
// both without a byte-order mark, and UTF-16 in either byte order with one (other programs).
enum class FileEncoding { CodePage, Utf8, Utf16Le, Utf16Be };

// A text given in UTF-8 as a file in `encoding` holds it (the code page's "?" for a character it lacks).
inline std::string InEncoding(const std::string& utf8, FileEncoding encoding) {
  if (encoding == FileEncoding::CodePage) return Utf8ToWindows1252(utf8);
  if (encoding == FileEncoding::Utf8) return utf8;
  const bool big = encoding == FileEncoding::Utf16Be;
  std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
  const auto unit = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8U), low = static_cast<char>(u & 0xFFU);
    bytes += big ? std::string{high, low} : std::string{low, high};
  };
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t c = 0;
    pos += DecodeUtf8(utf8, pos, c);
    if (c < 0x10000) {
      unit(c);
    } else {
      unit(0xD800 + ((c - 0x10000) >> 10U));
      unit(0xDC00 + ((c - 0x10000) & 0x3FFU));
    }
  }
  return bytes;
}

// The data set the program ships as its default, as the build lays it out next to the executables.
inline std::filesystem::path ShippedDataSetFolder() {
  return std::filesystem::path(ZV_PROGRAM_DIR) / "Zorvanelle Data" / "Data";
}

// The shipped start-up data set's file with the value lines of `values` (keys without their "=") in place
// of its own, written as `file`.
inline void WriteStartdataWith(const std::filesystem::path& file,
                               const std::vector<std::pair<std::string, std::string>>& values) {
  std::vector<std::string> lines = ReadTextLines(ShippedDataSetFolder() / "Startdata.txt");
  for (const auto& [key, value] : values) {
    const auto at = std::find(lines.begin() + 2, lines.end(), key + "=");
    if (at == lines.end()) throw std::logic_error("No key " + key);
    *(at + 1) = value;
  }
  WriteTextLines(file, lines);
}

class StartedProgram {
 public:
  // A program whose executable would lie in `programFolder` (the build's folder by default, so the
  // shipped distributions and data sets are found).
  explicit StartedProgram(const std::filesystem::path& programFolder = ZV_PROGRAM_DIR)
      : model_(MakeModel(ProgramFolders{programFolder})), window_(*model_, programFolder / "zorvanelle") {
    model_->form.Messages = &Messages;
    WireInputPages(window_);
  }

  // The first activation with the given arguments after the program's path.
  void Start(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), (window_.ProgramFolder() / "zorvanelle").string());
    FormActivate(window_, arguments);
  }

  Model& m() { return *model_; }
  TZorvaMainMenu& w() { return window_; }
  forms::RecordingMessageSink Messages;

 private:
  std::unique_ptr<Model> model_;
  TZorvaMainMenu window_;
};

// A temporary program folder: a copy of the shipped "Zorvanelle Data" (distributions and data sets) and,
// when asked, of the built executable, so that the program finds everything next to itself.
class ProgramFolder {
 public:
  explicit ProgramFolder(bool withExecutable = false) {
    namespace fs = std::filesystem;
    const fs::path build = ZV_PROGRAM_DIR;
    fs::copy(build / "Zorvanelle Data", Path() / "Zorvanelle Data", fs::copy_options::recursive);
    if (withExecutable) {
      // A hard link is enough (the program finds its folder through /proc/self/exe, which names the
      // link's folder); across file systems it is copied.
      std::error_code ec;
      fs::create_hard_link(build / "zorvanelle", Executable(), ec);
      if (ec) fs::copy_file(build / "zorvanelle", Executable());
    }
  }
  const std::filesystem::path& Path() const { return temp_.Path(); }
  std::filesystem::path Executable() const { return Path() / "zorvanelle"; }
  std::filesystem::path DataSets() const { return Path() / "Zorvanelle Data" / "Data"; }
  std::filesystem::path Distributions() const { return Path() / "Zorvanelle Data" / "Distributions"; }

 private:
  TempFolder temp_;
};

// A report written with a decimal comma is the report written with a decimal point, its points as
// commas: the point report holds no comma, the comma report holds some, and they agree otherwise.
inline void ExpectSameReportWithCommas(const std::string& dot, std::string comma) {
  ASSERT_EQ(dot.find(','), std::string::npos);
  ASSERT_NE(comma.find(','), std::string::npos);
  std::replace(comma.begin(), comma.end(), ',', '.');
  EXPECT_EQ(comma, dot);
}

}  // namespace zv::test
