// Reading hourly distribution files: comments, separators, line ends, failures that leave the
// destination unchanged, and names that must stay inside the Distributions folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "dataset/ProgramFolders.h"
#include "dataset/TextFile.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

std::string Values(int count, const std::string& lineEnd = "\r\n", double scale = 1) {
  std::string text;
  for (int h = 1; h <= count; ++h) text += std::to_string(static_cast<int>(h * scale)) + lineEnd;
  return text;
}

class DistributionFilesTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((folder.Path() / name).parent_path());
    WriteFileBytes(folder.Path() / name, text);
  }
  std::unique_ptr<THourlySeries> Load(const std::string& name) {
    auto series = std::make_unique<THourlySeries>();
    series->Fill(-1);
    LoadDistributionFile(files, format, name, *series);
    return series;
  }
  test::TempFolder folder;
  DistributionFiles files{folder.Path()};
  NumberFormat format{'.'};
};

TEST_F(DistributionFilesTest, ReadsValuesInHourOrderWhateverTheLineEnds) {
  for (const std::string end : {"\r\n", "\n", "\r"}) {
    const std::string name = "ends" + std::to_string(end.size()) + (end == "\r" ? "cr" : "") + ".txt";
    Write(name, Values(8784, end));
    auto s = Load(name);
    EXPECT_EQ((*s)[1], 1);
    EXPECT_EQ((*s)[8784], 8784);
  }
}

TEST_F(DistributionFilesTest, CommentsAnywhereAndSurplusLinesIgnored) {
  std::string text = "/Comment: wind\r\n/Unit: MW\r\n/ third\r\n";
  for (int h = 1; h <= 8790; ++h) {
    text += std::to_string(h) + "\r\n";
    if (h == 500) text += "/ scattered comment\r\n";
  }
  Write("c.txt", text);
  auto s = std::make_unique<THourlySeries>();
  std::vector<std::string> units, comments;
  LoadDistributionFile(files, format, "c.txt", *s, &units, &comments);
  EXPECT_EQ((*s)[500], 500);
  EXPECT_EQ((*s)[501], 501);
  EXPECT_EQ((*s)[8784], 8784);
  EXPECT_EQ(units, std::vector<std::string>{" MW"});
  EXPECT_EQ(comments, std::vector<std::string>{" wind"});
}

TEST_F(DistributionFilesTest, EitherDecimalSeparator) {
  Write("p.txt", std::string("0.25\r\n") + Values(8783));
  Write("k.txt", std::string("0,25\r\n") + Values(8783));
  for (char sep : {'.', ','}) {
    format.DecimalSeparator = sep;
    EXPECT_EQ((*Load("p.txt"))[1], 0.25);
    EXPECT_EQ((*Load("k.txt"))[1], 0.25);
  }
}

TEST_F(DistributionFilesTest, FailuresLeaveTheDestinationUnchanged) {
  Write("short.txt", Values(8000));
  std::string empty = Values(99) + "\r\n" + Values(8784);
  Write("emptyline.txt", empty);
  Write("bad.txt", Values(10) + "1.2.3\r\n" + Values(8784));
  auto s = std::make_unique<THourlySeries>();
  s->Fill(-1);
  EXPECT_THROW(LoadDistributionFile(files, format, "short.txt", *s), RangeCheckError);
  EXPECT_THROW(LoadDistributionFile(files, format, "emptyline.txt", *s), ConversionError);
  EXPECT_THROW(LoadDistributionFile(files, format, "bad.txt", *s), ConversionError);
  try {
    LoadDistributionFile(files, format, "missing.txt", *s);
    FAIL();
  } catch (const FileNotFoundError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: " + (folder.Path() / "missing.txt").string());
  }
  // A pipe (which would wait for a writer), a device without end and a huge file are refused unread.
  ASSERT_EQ(::mkfifo((folder.Path() / "pipe.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder.Path() / "zero.txt");
  Write("huge.txt", Values(8784));
  fs::resize_file(folder.Path() / "huge.txt", kDistributionFileLimit.MaxBytes + 1);
  const std::pair<const char*, std::string> refused[] = {
      {"pipe.txt", "Not a regular file: "},
      {"zero.txt", "Not a regular file: "},
      {"huge.txt", "File too large to be a distribution file (more than 16 MB): "},
  };
  for (const auto& [name, message] : refused) {
    try {
      LoadDistributionFile(files, format, name, *s);
      ADD_FAILURE() << name;
    } catch (const ZorvaError& e) {
      EXPECT_EQ(std::string(e.what()), message + (folder.Path() / name).string());
    }
  }
  for (double v : s->Raw()) ASSERT_EQ(v, -1);
  // Every failure, whatever its kind, is marked as the file's, with its path and its own message.
  for (const char* name : {"short.txt", "emptyline.txt", "bad.txt", "missing.txt", "pipe.txt", "zero.txt",
                           "huge.txt", "../out.txt"}) {
    try {
      LoadDistributionFile(files, format, name, *s);
      ADD_FAILURE() << name;
    } catch (const DistributionFileError& e) {
      EXPECT_EQ(e.Path(), JoinStoredName(folder.Path(), name).string()) << name;
      EXPECT_NE(std::string(e.Error().what()), "") << name;
      EXPECT_NE(dynamic_cast<const ZorvaError*>(&e.Error()), nullptr) << name;
    }
  }
}

// A line that is no number is named by the file and its line number as an editor counts it (comment
// lines and every kind of line end included); a long line is shown by its start, its controls escaped.
TEST_F(DistributionFilesTest, ALineThatIsNoNumberIsNamedWithTheFile) {
  const std::string comments = "/Comment: prices\r\n/Unit: EUR/MWh\r\n";
  const std::string binary = "PK\x03\x04" + std::string(100, 'z');
  const struct {
    std::string Name, Text, Message;
  } cases[] = {
      {"bad.txt", Values(10) + "1.2.3\r\n" + Values(8784),
       "'1.2.3' is not a valid floating point value: line 11"},
      {"comments.txt", comments + Values(5, "\n") + "/ x\r" + "abc\n" + Values(8784),
       "'abc' is not a valid floating point value: line 9"},
      {"empty line.txt", Values(99) + "\r\n" + Values(8784),
       "'' is not a valid floating point value: line 100"},
      {"binary.txt", binary,
       "'PK\\x03\\x04" + std::string(36, 'z') + "...' is not a valid floating point value: line 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Write(c.Name, c.Text);
    try {
      Load(c.Name);
      ADD_FAILURE() << "loaded";
    } catch (const ConversionError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message + " of " + (folder.Path() / c.Name).string());
    }
  }
}

TEST_F(DistributionFilesTest, NamesStayInsideTheFolderAndMatchAnyCase) {
  Write("Hour_solar_prod1.txt", Values(8784));
  Write("Sub/x.txt", Values(8784, "\n", 2));
  Write("../outside.txt", Values(8784));
  EXPECT_EQ((*Load("hour_SOLAR_prod1.txt"))[2], 2);
  EXPECT_EQ((*Load("Sub\\x.txt"))[2], 4);
  EXPECT_EQ((*Load("sub/X.TXT"))[2], 4);
  EXPECT_THROW(Load("../outside.txt"), ZorvaError);
  EXPECT_THROW(Load("..\\outside.txt"), ZorvaError);
  EXPECT_THROW(Load((folder.Path() / "Sub/x.txt").string()), ZorvaError);
  EXPECT_THROW(Load("C:\\data\\x.txt"), ZorvaError);
}

// A name beyond ASCII finds its file in either spelling: held in the code page (as a Windows data set
// holds it) it finds the file the file system names in UTF-8, held in UTF-8 the file named in the code
// page's byte; where both are there, the spelling the data set holds wins. Letter case and sub-folders
// follow the same rule. A name that finds nothing is told by the characters it shows.
TEST_F(DistributionFilesTest, ANameBeyondAsciiFindsItsFileInEitherSpelling) {
  Write("Hour_wind_\xC3\xB8.txt", Values(8784, "\r\n", 1));  // UTF-8, as Linux tools name it
  Write("Hour_raw_\xF8.txt", Values(8784, "\r\n", 2));        // the code page's byte, from a Windows archive
  Write("both_\xF8.txt", Values(8784, "\r\n", 3));
  Write("both_\xC3\xB8.txt", Values(8784, "\r\n", 4));
  Write("\xC3\x86" "ble_\xC3\x98/pris_\xE2\x82\xAC.txt", Values(8784, "\r\n", 5));  // "Æble_Ø/pris_€.txt"
  fs::create_directory(folder.Path() / "folder_\xC3\xB8.txt");
  const struct {
    std::string Held;
    int Scale;  // of the file found
  } found[] = {
      {"Hour_wind_\xF8.txt", 1},      {"Hour_wind_\xC3\xB8.txt", 1}, {"HOUR_WIND_\xD8.TXT", 1},
      {"Hour_raw_\xF8.txt", 2},       {"Hour_raw_\xC3\xB8.txt", 2},  {"both_\xF8.txt", 3},
      {"both_\xC3\xB8.txt", 4},       {"\xC6" "ble_\xD8\\pris_\x80.txt", 5},
      {"\xE6" "BLE_\xF8/Pris_\xE2\x82\xAC.txt", 5},
  };
  for (const auto& c : found) EXPECT_EQ((*Load(c.Held))[2], 2 * c.Scale) << c.Held;

  const struct {
    std::string Held, Message;
  } refused[] = {
      {"nowhere_\xF8.txt", "File not found: " + (folder.Path() / "nowhere_\xC3\xB8.txt").string()},
      {"folder_\xF8.txt",
       "File not found (it is a folder): " + (folder.Path() / "folder_\xC3\xB8.txt").string()},
  };
  for (const auto& c : refused) {
    try {
      Load(c.Held);
      ADD_FAILURE() << c.Held;
    } catch (const FileNotFoundError& e) {
      EXPECT_EQ(std::string(e.what()), c.Message);
    }
  }

  // A file chosen in a dialog is stored in the code page where it holds the name, and that finds it; with
  // both spellings there, the one chosen is kept as the file system has it.
  const std::pair<std::string, std::string> chosen[] = {
      {"Hour_wind_\xC3\xB8.txt", "Hour_wind_\xF8.txt"},
      {"Hour_raw_\xF8.txt", "Hour_raw_\xF8.txt"},
      {"both_\xC3\xB8.txt", "both_\xC3\xB8.txt"},
      {"PV_\xE9\xA2\xA8.txt", "PV_\xE9\xA2\xA8.txt"},
  };
  for (const auto& [name, stored] : chosen)
    EXPECT_EQ(StoredNameOfChosenFile(folder.Path(), folder.Path() / name), stored) << name;
}

TEST_F(DistributionFilesTest, ChangedFileIsReadAgain) {
  Write("w.txt", Values(8784));
  EXPECT_EQ((*Load("w.txt"))[3], 3);
  Write("w.txt", Values(8784, "\r\n", 3) + "\r\n");  // other size, so the cache sees the change
  EXPECT_EQ((*Load("w.txt"))[3], 9);
}

// A file replaced by one of the same size and modification time is read again: overwritten in place
// (cp -p onto it) or renamed over it (an unpacked archive), right after it was read or once it had
// stood unchanged for a while.
TEST_F(DistributionFilesTest, ReplacedFileOfTheSameSizeAndTimeIsReadAgain) {
  struct Replacement {
    const char* how;
    bool inPlace;
    bool settled;
  };
  const fs::path path = folder.Path() / "w.txt";
  for (const Replacement r : {Replacement{"in place", true, false}, Replacement{"renamed over", false, false},
                              Replacement{"in place, settled", true, true}}) {
    Write("w.txt", Values(8784));
    if (r.settled) std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ((*Load("w.txt"))[3], 3) << r.how;
    EXPECT_EQ((*Load("w.txt"))[3], 3) << r.how;
    const auto time = fs::last_write_time(path);
    std::string other = ReadFileBytes(path);
    std::replace(other.begin(), other.end(), '3', '4');  // same length, other numbers
    if (r.inPlace) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << other;
    } else {
      WriteFileBytes(path, other);
    }
    fs::last_write_time(path, time);
    EXPECT_EQ((*Load("w.txt"))[3], 4) << r.how;
  }
}

}  // namespace
}  // namespace zv
