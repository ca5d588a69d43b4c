// Data sets of every encoding a planner meets (Windows-1252 from Windows, UTF-8 from a Linux editor,
// UTF-16 from other programs) through the batch program: names of distribution files and texts beyond
// ASCII find their files and keep their characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CliSupport.h"
#include "dataset/CodePage.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;

using Encoding = test::FileEncoding;

// The default data set with some values given as characters (UTF-8), written in `encoding`.
void PutDataSetIn(const CliProgram& program, const fs::path& target, Encoding encoding,
                  const std::vector<std::pair<std::string, std::string>>& values) {
  program.PutDataSetWith(target, values);
  WriteFileBytes(target, test::InEncoding(ReadFileBytes(target), encoding));
}

struct EncodingCase {
  const char* Name;
  Encoding File;
  std::string Letters;  // of the distribution file's name and of the text, in UTF-8
  std::string Held;     // the same as the saved data set holds them
};

// clang-format off
const EncodingCase kCases[] = {
  {"code page",               Encoding::CodePage, "\xC3\xB8\xC3\xA9\xE2\x82\xAC",       "\xF8\xE9\x80"},
  {"UTF-8",                   Encoding::Utf8,     "\xC3\xB8\xC3\xA9\xE2\x82\xAC",       "\xC3\xB8\xC3\xA9\xE2\x82\xAC"},
  {"UTF-8 beyond the code page", Encoding::Utf8,  "\xC3\xB8\xE9\xA2\xA8\xF0\x9F\x8C\xAC", "\xC3\xB8\xE9\xA2\xA8\xF0\x9F\x8C\xAC"},
  {"UTF-16 LE",               Encoding::Utf16Le,  "\xC3\xB8\xC3\xA9\xE2\x82\xAC",       "\xF8\xE9\x80"},
  {"UTF-16 BE beyond the code page", Encoding::Utf16Be, "\xC3\xB8\xE9\xA2\xA8\xF0\x9F\x8C\xAC", "\xC3\xB8\xE9\xA2\xA8\xF0\x9F\x8C\xAC"},
};
// clang-format on

// The wind distribution is named with letters beyond ASCII, as Linux tools name a file: in UTF-8. Each
// data set finds it and runs to the results of the same data set with a plain name; -opensave keeps the
// characters (the code page's and UTF-8 bytes as they were, UTF-16 written in the code page where it holds
// a text, else in UTF-8), and the saved file runs to the same results.
TEST(CommandLineEncodings, EveryEncodingFindsItsFilesAndKeepsItsCharacters) {
  CliProgram program;
  const std::string wind = ReadFileBytes(program.Distributions() / "Hour_wind_1.txt");
  fs::create_directories(program.Path() / "reference");
  WriteFileBytes(program.Distributions() / "Hour_wind_reference.txt", wind);
  program.PutDataSetWith(program.Path() / "reference" / "ds.txt",
                         {{"Filnavn_wind=", "Hour_wind_reference.txt"}, {"NameRES1=", "Wind x"}});
  ASSERT_EQ(program.Run({"-i", "../reference/ds.txt", "-asciihoff", "reference.txt"}).ExitStatus, 0);
  const std::string reference = ReadFileBytes(program.Current() / "reference.txt");

  for (const EncodingCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const std::string file = "Hour_wind_" + c.Letters + ".txt";
    WriteFileBytes(program.Distributions() / file, wind);
    const fs::path folder = program.Path() / c.Name;
    fs::create_directories(folder);
    PutDataSetIn(program, folder / "ds.txt", c.File, {{"Filnavn_wind=", file}, {"NameRES1=", "Wind " + c.Letters}});
    const std::string before = ReadFileBytes(folder / "ds.txt");

    const auto run = program.Run({"-i", "../" + std::string(c.Name) + "/ds.txt", "-asciihoff", "r.txt"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    EXPECT_EQ(ReadFileBytes(program.Current() / "r.txt"), reference);

    fs::copy_file(folder / "ds.txt", program.Mode("spool") / "ds.txt", fs::copy_options::overwrite_existing);
    const auto saved = program.Run({"-opensave", "1", "ds.txt", "-ascii", "x"});
    ASSERT_EQ(saved.ExitStatus, 0) << saved.Stderr;
    const std::string after = ReadFileBytes(program.Mode("spool") / "ds.txt");
    if (c.File == Encoding::CodePage || c.File == Encoding::Utf8) {
      EXPECT_EQ(after, before);
    } else {
      program.PutDataSetWith(folder / "expected.txt",
                             {{"Filnavn_wind=", "Hour_wind_" + c.Held + ".txt"}, {"NameRES1=", "Wind " + c.Held}});
      EXPECT_EQ(after, ReadFileBytes(folder / "expected.txt"));
    }
    const auto again = program.Run({"-i", "../spool/ds.txt", "-asciihoff", "again.txt"});
    ASSERT_EQ(again.ExitStatus, 0) << again.Stderr;
    EXPECT_EQ(ReadFileBytes(program.Current() / "again.txt"), reference);
  }
}

// A name that finds no file in either spelling is told by the characters the data set holds, so the
// message names a file that is really not there.
TEST(CommandLineEncodings, ANameThatFindsNoFileIsToldInItsCharacters) {
  CliProgram program;
  PutDataSetIn(program, program.Current() / "ds.txt", Encoding::CodePage,
               {{"Filnavn_wind=", "Hour_wind_n\xC3\xB8ne.txt"}});
  const auto run = program.Run({"-i", "ds.txt", "-asciihoff", "r.txt"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Stderr,
            "zorvanelle: File not found: " + (program.Distributions() / "Hour_wind_n\xC3\xB8ne.txt").string() + "\n");
}

}  // namespace
}  // namespace zv
