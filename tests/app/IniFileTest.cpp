// The ini file reader and writer, and the recent list kept in it.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/FileCommands.h"
#include "app/IniFile.h"
#include "dataset/Errors.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

TEST(IniFile, PathIsTheProgramsWithItsExtensionReplaced) {
  EXPECT_EQ(IniFilePathOf("/p/zorvanelle"), "/p/zorvanelle.ini");
  EXPECT_EQ(IniFilePathOf("/p/zorvanelle.bin"), "/p/zorvanelle.ini");
  EXPECT_EQ(IniFilePathOf("/p.d/zorvanelle"), "/p.d/zorvanelle.ini");
}

// The file is written with the section and key in other letter cases ("dochistory", "filecount")
// and with blanks around one '='; reads given "DocHistory" and "FileCount" must still find them.
TEST(IniFile, ReadsNamesIgnoringCaseAndKeepsOtherSectionsWhenWritten) {
  test::TempFolder folder;
  const auto path = folder.Path() / "z.ini";
  WriteTextLines(path, {"[ExcelImport]", "LastUsedExcelDataFile = /x/book.xlsx", "", "[dochistory]",
                        "filecount=2", "File0=a.txt", "File1=b.txt"});
  IniFile ini = IniFile::Load(path);
  EXPECT_EQ(ini.ReadString("DocHistory", "FileCount", ""), "2");
  EXPECT_EQ(ini.ReadInteger("DocHistory", "FileCount", 0), 2);
  EXPECT_EQ(ini.ReadString("ExcelImport", "LastUsedExcelDataFile", ""), "/x/book.xlsx");
  std::vector<std::string> entries;
  // Entries returns keys as they stand in the file, so the lowercase "filecount" comes back
  // unchanged, in file order.
  for (const IniFile::Entry& entry : ini.Entries("DocHistory"))
    entries.push_back(entry.Key + "=" + entry.Value);
  EXPECT_EQ(entries, (std::vector<std::string>{"filecount=2", "File0=a.txt", "File1=b.txt"}));
  EXPECT_FALSE(ini.ReadString("DocHistory", "File2").has_value());

  // After the section is erased and written again, it takes the case of the write
  // ("[DocHistory]"). The untouched "LastUsedExcelDataFile = ..." line keeps its blanks. The new
  // ExcelImport key lands at the end of its section, before the blank line.
  ini.EraseSection("DocHistory");
  ini.WriteInteger("DocHistory", "FileCount", 1);
  ini.WriteString("DocHistory", "File0", "c.txt");
  ini.WriteString("ExcelImport", "LastUsedSaveDataSetFilePath", "/y");
  ini.Save();
  EXPECT_EQ(ReadTextLines(path),
            (std::vector<std::string>{"[ExcelImport]", "LastUsedExcelDataFile = /x/book.xlsx",
                                      "LastUsedSaveDataSetFilePath=/y", "", "[DocHistory]", "FileCount=1",
                                      "File0=c.txt"}));
  // The first newline must directly follow a carriage return, so the first line break is saved as
  // CR LF.
  EXPECT_EQ(ReadFileBytes(path).find('\n'), ReadFileBytes(path).find("\r\n") + 1);
}

TEST(IniFile, IntegerThatIsNoIntegerReadsAsTheFallback) {
  IniFile ini;
  // Each text fails as an integer and so reads as the fallback 7: empty, letters, trailing
  // letters, a decimal, and a number beyond the integer range. The "-4" below shows that a sign is
  // accepted.
  for (const char* text : {"", "x", "3x", "1.5", "99999999999999999999999"}) {
    ini.WriteString("S", "K", text);
    EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7) << text;
  }
  ini.WriteString("S", "K", "-4");
  EXPECT_EQ(ini.ReadInteger("S", "K", 7), -4);
}

// Each test gets a fresh temporary folder with a program started in it. Ini() is the file the
// recent-list calls are expected to read and write there.
class RecentList : public ::testing::Test {
 public:
  test::TempFolder folder;
  test::StartedProgram program{folder.Path()};
  std::filesystem::path Ini() const { return folder.Path() / "zorvanelle.ini"; }
};

TEST_F(RecentList, DuplicatesCollapseOntoTheLowestNumberedEntryAndAreWrittenBackOnce) {
  // File2 repeats File0. Loading keeps "A" at index 0 only, and saving renumbers, so the count
  // falls from 3 to 2.
  WriteTextLines(Ini(), {"[DocHistory]", "FileCount=3", "File0=A", "File1=B", "File2=A"});
  LoadRecentFileList(program.w());
  EXPECT_EQ(program.w().RecentFiles, (std::vector<std::string>{"A", "B"}));
  SaveRecentFileList(program.w());
  EXPECT_EQ(ReadTextLines(Ini()),
            (std::vector<std::string>{"[DocHistory]", "FileCount=2", "File0=A", "File1=B"}));
}

TEST_F(RecentList, MissingFileOrSectionGivesAnEmptyList) {
  // The first load runs with no ini file at all; the second runs with a file that lacks the
  // DocHistory section.
  LoadRecentFileList(program.w());
  EXPECT_TRUE(program.w().RecentFiles.empty());
  WriteTextLines(Ini(), {"[ExcelImport]", "LastUsedExcelDataFile=b.xlsx"});
  LoadRecentFileList(program.w());
  EXPECT_TRUE(program.w().RecentFiles.empty());
}

// The section as the close writes it back after the start-up read.
std::vector<std::string> RoundTrip(RecentList& t, const std::vector<std::string>& section) {
  WriteTextLines(t.Ini(), section);
  LoadRecentFileList(t.program.w());
  SaveRecentFileList(t.program.w());
  return ReadTextLines(t.Ini());
}

TEST_F(RecentList, EntriesAreReadByIndexUpToTheCountWithMissingKeysEmpty) {
  using Lines = std::vector<std::string>;
  // Each pair is a stored section and that section as written back. For example, with
  // "FileCount=3" and only "File2=C", File0 and File1 read as empty and are dropped, so C is
  // written as File0 with "FileCount=1". A negative count gives no entries and writes
  // "FileCount=0".
  const std::vector<std::pair<Lines, Lines>> cases = {
      // Missing keys read as empty; the entries there are kept.
      {{"[DocHistory]", "FileCount=3", "File2=C"}, {"[DocHistory]", "FileCount=1", "File0=C"}},
      {{"[DocHistory]", "FileCount=3", "File1=B", "File0=A"},
       {"[DocHistory]", "FileCount=2", "File0=A", "File1=B"}},
      // Only indices below the count are entries; a huge count costs nothing.
      {{"[DocHistory]", "FileCount=1", "File0=A", "File1=B"}, {"[DocHistory]", "FileCount=1", "File0=A"}},
      {{"[DocHistory]", "FileCount=2000000000", "File0=A", "File7=B"},
       {"[DocHistory]", "FileCount=2", "File0=A", "File1=B"}},
      {{"[DocHistory]", "FileCount=-5", "File0=A"}, {"[DocHistory]", "FileCount=0"}},
      // Key names ignore letter case, but "File01" is not the key of entry 1.
      {{"[DocHistory]", "FileCount=2", "file1=B", "File01=X"}, {"[DocHistory]", "FileCount=1", "File0=B"}},
  };
  // stored[1] is the count line, which names the failing case.
  for (const auto& [stored, written] : cases) EXPECT_EQ(RoundTrip(*this, stored), written) << stored[1];
}

TEST_F(RecentList, EntryComesBackAsItWasAndALineBreakNeverReachesTheIniFile) {
  TZorvaMainMenu& w = program.w();
  // AddRecentFile puts each entry at the front, so kept lists them in reverse. Leading and
  // trailing blanks and quotes survive the save and the load.
  for (const std::string entry : {" lead.txt", "trail.txt ", "\"quoted.txt\"", "plain.txt"})
    AddRecentFile(w, entry);
  // Entries holding a line feed or carriage return are left out of the list, so it keeps four.
  AddRecentFile(w, "/tmp/a\nb.txt");
  AddRecentFile(w, "/tmp/c\rd.txt");
  const std::vector<std::string> kept = {"plain.txt", "\"quoted.txt\"", "trail.txt ", " lead.txt"};
  EXPECT_EQ(w.RecentFiles, kept);
  SaveRecentFileList(w);
  w.RecentFiles.clear();
  LoadRecentFileList(w);
  EXPECT_EQ(w.RecentFiles, kept);
  // The file holds six lines: the header, the count, and the four entries.
  EXPECT_EQ(ReadTextLines(Ini()).size(), 6u);

  IniFile ini;
  // A value with a line break throws ZorvaError and adds no line to the ini.
  EXPECT_THROW(ini.WriteString("DocHistory", "File0", "a\nb"), ZorvaError);
  EXPECT_TRUE(ini.Lines().empty());
}

// An ini file of 20,000 entries, one of them 64 KB long, and a section that stands a thousand times: the
// list takes the newest entries up to its length, and no entry longer than a path can be.
TEST_F(RecentList, KeepsItsNewestEntriesAndNoneLongerThanAPath) {
  std::vector<std::string> lines = {"[DocHistory]", "FileCount=20000"};
  // Names repeat every 5,000 entries. Entry 1 is 64 KB and is not taken, so the list holds indices
  // 0 and 2 to 20 (set0, set2 … set20): twenty in all.
  for (int i = 0; i < 20'000; ++i)
    lines.push_back("File" + std::to_string(i) + "=" +
                    (i == 1 ? std::string(64 << 10, 'p') : "/data/set" + std::to_string(i % 5'000) + ".txt"));
  // The thousand later DocHistory sections do not displace the first section's File0.
  for (int i = 0; i < 1000; ++i) lines.insert(lines.end(), {"[DocHistory]", "File0=/again.txt"});
  lines.insert(lines.end(), {"[ExcelImport]", "LastUsedExcelDataFile=/b.xlsx"});
  WriteTextLines(Ini(), lines);
  TZorvaMainMenu& w = program.w();
  LoadRecentFileList(w);
  ASSERT_EQ(w.RecentFiles.size(), kMaxRecentFiles);
  EXPECT_EQ(w.RecentFiles[0], "/data/set0.txt");
  EXPECT_EQ(w.RecentFiles[1], "/data/set2.txt");
  EXPECT_EQ(w.RecentFiles.back(), "/data/set20.txt");

  SaveRecentFileList(w);
  const std::vector<std::string> written = ReadTextLines(Ini());
  // The file has two ExcelImport lines, the header and count, and twenty entries, with no blank
  // line. The repeated DocHistory sections are written back as one, after ExcelImport.
  ASSERT_EQ(written.size(), 2 + 2 + kMaxRecentFiles);
  EXPECT_EQ(written[2], "[DocHistory]");
  EXPECT_EQ(written[3], "FileCount=20");
  EXPECT_EQ(written[1], "LastUsedExcelDataFile=/b.xlsx");

  // A new entry goes to the top and the oldest leaves; a path of PATH_MAX bytes or more is none.
  AddRecentFile(w, "/new.txt");
  EXPECT_EQ(w.RecentFiles.front(), "/new.txt");
  EXPECT_EQ(w.RecentFiles.size(), kMaxRecentFiles);
  // Adding "/new.txt" pushes out set20, so set19 becomes the last entry.
  EXPECT_EQ(w.RecentFiles.back(), "/data/set19.txt");
  // longest is exactly kMaxRecentEntryBytes bytes. One byte more is refused and leaves the front
  // unchanged.
  const std::string longest = "/" + std::string(kMaxRecentEntryBytes - 1, 'q');
  AddRecentFile(w, longest + "q");
  EXPECT_EQ(w.RecentFiles.front(), "/new.txt");
  AddRecentFile(w, longest);
  EXPECT_EQ(w.RecentFiles.front(), longest);
}

TEST_F(RecentList, EntriesAreRelativeToTheProgramFolderUnlessOutsideIt) {
  // A path inside the program folder becomes relative, joined with '/'. A path outside it stays
  // absolute.
  const auto inside = folder.Path() / "Zorvanelle Data" / "Data" / "x.txt";
  EXPECT_EQ(RecentEntryOf(program.w(), inside), "Zorvanelle Data/Data/x.txt");
  EXPECT_EQ(RecentEntryOf(program.w(), "/q/y.txt"), "/q/y.txt");
  // Adding "a" again moves it back to the front and does not duplicate it.
  AddRecentFile(program.w(), "a");
  AddRecentFile(program.w(), "b");
  AddRecentFile(program.w(), "a");
  EXPECT_EQ(program.w().RecentFiles, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace zv
