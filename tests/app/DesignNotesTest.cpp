// The design notes (docs/design-decisions.md and the pages of docs/design/) say what the program does: the
// statements a test can check are held to the program here. A name in backticks is one the sources hold; a
// link leads to a page and a section that are there; and each command line of the command-line page's table
// "Refusals as the program gives them" gives the status and the first line on stderr that the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;

const fs::path kSource = ZV_SOURCE_DIR;

// The notes: the index and its pages, by their path from the repository's root.
std::map<fs::path, std::string> DesignNotes() {
  std::map<fs::path, std::string> notes;
  notes[fs::path("docs") / "design-decisions.md"] = ReadFileBytes(kSource / "docs" / "design-decisions.md");
  for (const auto& entry : fs::directory_iterator(kSource / "docs" / "design"))
    if (entry.path().extension() == ".md")
      notes[fs::relative(entry.path(), kSource)] = ReadFileBytes(entry.path());
  return notes;
}

// Every text of the sources a code name may stand in: the program, its tests, tools, benchmarks and build.
std::string SourcesText() {
  std::string text;
  for (const char* folder : {"src", "tests", "tools", "bench", ".ci"})
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string extension = entry.path().extension().string();
      if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h" || extension == ".inc" ||
                                      extension == ".cmake" || extension == ".py" || extension == ".sh" ||
                                      entry.path().filename() == "run" || entry.path().filename() == "CMakeLists.txt"))
        text += ReadFileBytes(entry.path()) + "\n";
    }
  for (const char* file : {"CMakeLists.txt", "CMakePresets.json", "Makefile"}) text += ReadFileBytes(kSource / file);
  return text;
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether `name` stands in `text` as a whole word.
bool HoldsWord(const std::string& text, const std::string& name) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
    const bool before = at > 0 && IsNameCharacter(text[at - 1]);
    const bool after = at + name.size() < text.size() && IsNameCharacter(text[at + name.size()]);
    if (!before && !after) return true;
  }
  return false;
}

// The folders of the repository a path in backticks may begin with.
bool IsRepositoryPath(const std::string& span) {
  for (const char* root : {"src/", "tests/", "tools/", "bench/", "docs/", "data/", ".ci/"})
    if (span.starts_with(root)) return true;
  return false;
}

TEST(DesignNotes, NamesInBackticksAreTheSources) {
  const std::string sources = SourcesText();
  // A code name: parts joined by "::" (a scope) or "." (a test suite and its test), the last perhaps with
  // "()", an index or template arguments. A dotted name whose last part is lower case is a file name.
  const std::regex codeName(R"(^([A-Za-z_]\w*)((?:(?:::|\.)[A-Za-z_]\w*)*)(\(\)|\[[^\]]*\]|<[^>]*>)?$)");
  std::set<std::string> missing;
  std::size_t names = 0;
  for (const auto& [file, text] : DesignNotes()) {
    for (std::size_t open = text.find('`'); open != std::string::npos; open = text.find('`', open + 1)) {
      const std::size_t close = text.find('`', open + 1);
      if (close == std::string::npos) break;
      const std::string span = text.substr(open + 1, close - open - 1);
      open = close;
      if (span.find_first_of(" \n") != std::string::npos) continue;
      if (IsRepositoryPath(span)) {
        ++names;
        if (!fs::exists(kSource / span)) missing.insert(file.string() + ": " + span);
        continue;
      }
      std::smatch match;
      if (!std::regex_match(span, match, codeName)) continue;
      std::vector<std::string> parts = {match[1].str()};
      const std::string rest = match[2].str();
      for (std::size_t at = 0; at < rest.size();) {
        at += rest[at] == ':' ? 2 : 1;
        std::size_t end = at;
        while (end < rest.size() && IsNameCharacter(rest[end])) ++end;
        parts.push_back(rest.substr(at, end - at));
        at = end;
      }
      const bool dotted = rest.find('.') != std::string::npos;
      if (dotted && !std::isupper(static_cast<unsigned char>(parts.back().front()))) continue;
      ++names;
      for (const std::string& part : dotted ? parts : std::vector<std::string>{parts.back()})
        if (!HoldsWord(sources, part)) missing.insert(file.string() + ": " + span);
    }
  }
  EXPECT_GT(names, 300u) << "the notes' names were not found";
  std::string list;
  for (const std::string& name : missing) list += "\n  " + name;
  EXPECT_TRUE(missing.empty()) << "names in backticks that the sources do not hold (write a name the sources "
                                  "no longer hold without backticks):"
                               << list;
}

// A heading's anchor as the Markdown pages' hosts make it: lower case, punctuation dropped but for "-" and
// "_", blanks as "-"; a second heading of the same anchor gets "-1", a third "-2".
std::set<std::string> Anchors(const std::string& page) {
  std::set<std::string> anchors;
  std::map<std::string, int> seen;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with('#')) continue;
    const std::size_t text = line.find_first_not_of('#');
    if (text == std::string::npos || line[text] != ' ') continue;
    std::string anchor;
    for (const char c : line.substr(text + 1)) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')
        anchor += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else if (c == ' ')
        anchor += '-';
    }
    const int n = seen[anchor]++;
    anchors.insert(n == 0 ? anchor : anchor + "-" + std::to_string(n));
  }
  return anchors;
}

TEST(DesignNotes, LinksLeadToTheirPagesAndSections) {
  const std::regex link(R"(\]\(([^)\s#]*)(?:#([^)\s]*))?\))");
  std::size_t links = 0;
  for (const auto& [file, text] : DesignNotes()) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1].str();
      const std::string anchor = (*it)[2].str();
      if (target.starts_with("http")) continue;
      ++links;
      const fs::path page = target.empty() ? kSource / file : (kSource / file).parent_path() / target;
      ASSERT_TRUE(fs::exists(page)) << file << " links to " << target << ", which is not there";
      if (!anchor.empty() && page.extension() == ".md") {
        EXPECT_TRUE(Anchors(ReadFileBytes(page)).contains(anchor))
            << file << " links to " << target << "#" << anchor << ", a section that page does not have";
      }
    }
  }
  EXPECT_GT(links, 100u);
}

// The words of a command line as the table writes it: separated by blanks, "" an empty word; a shell's
// "<&-", ">&-" and "2>&-" close the standard stream 0, 1 or 2 (`closed`) and are no word.
std::vector<std::string> Words(const std::string& line, std::vector<int>& closed) {
  const std::pair<const char*, int> closings[] = {{"<&-", 0}, {">&-", 1}, {"2>&-", 2}};
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) {
    const auto closing = std::find_if(std::begin(closings), std::end(closings),
                                      [&](const auto& c) { return word == c.first; });
    if (closing == std::end(closings))
      words.push_back(word == "\"\"" ? "" : word);
    else
      closed.push_back(closing->second);
  }
  return words;
}

std::string Trimmed(std::string text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.size() >= 2 && text.front() == '`' && text.back() == '`') text = text.substr(1, text.size() - 2);
  return text;
}

TEST(DesignNotes, CommandLinesGiveTheMessagesTheNotesQuote) {
  struct Row {
    std::string CommandLine;
    int Status;
    std::string FirstLine;
  };
  const std::string page = ReadFileBytes(kSource / "docs" / "design" / "command-line.md");
  const std::size_t table = page.find("\n## Refusals as the program gives them\n");
  ASSERT_NE(table, std::string::npos);
  std::vector<Row> rows;
  std::istringstream lines(page.substr(table));
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| `")) continue;
    // The cells: the command line, the status and the first line on stderr (empty: none).
    std::vector<std::string> cells;
    for (std::size_t at = 1, bar; (bar = line.find(" |", at)) != std::string::npos; at = bar + 2)
      cells.push_back(Trimmed(line.substr(at, bar - at)));
    ASSERT_EQ(cells.size(), 3u) << line;
    rows.push_back({cells[0], std::stoi(cells[1]), cells[2]});
  }
  ASSERT_GE(rows.size(), 20u);

  // The folder the table's introduction describes.
  CliProgram program;
  const fs::path current = program.Current();
  program.PutDataSet(current / "a.txt");
  program.PutDataSet(program.Mode("spool") / "a.txt");
  WriteFileBytes(current / "empty.txt", "");
  WriteTextLines(current / "cut.txt", {"Zorvanelle version", "698", "input_RES1_capacity="});
  WriteTextLines(current / "nokey.txt", {"Zorvanelle version", "698", "input_RES1_capacty=", "3000"});
  WriteTextLines(current / "bare.txt", {"input_RES1_capacity=", "3000", "EmissionUnit=", "kt"});
  WriteTextLines(current / "old.txt", {"Zorvanelle version", "69", "input_RES1_capacity=", "3000"});
  fs::create_directory(current / "x.txt");
  // The program's own folders, by names without blanks (the table's words are separated by blanks).
  const std::pair<const char*, const char*> links[] = {
      {"data", "Data"}, {"distributions", "Distributions"}, {"cost", "Cost"}};
  for (const auto& [link, folder] : links)
    fs::create_directory_symlink(fs::path("..") / "Zorvanelle Data" / folder, current / link);

  for (const Row& row : rows) {
    std::vector<int> closed;
    const std::vector<std::string> words = Words(row.CommandLine, closed);
    const auto run = program.Run(words, {}, test::Rights::Own, test::Streams::StderrToAFile, closed);
    EXPECT_EQ(run.ExitStatus, row.Status) << row.CommandLine << "\n" << run.Stderr;
    const std::string first = run.Stderr.substr(0, run.Stderr.find('\n'));
    EXPECT_EQ(first, row.FirstLine.empty() ? "" : "zorvanelle: " + row.FirstLine) << row.CommandLine;
  }
}

}  // namespace
}  // namespace zv
