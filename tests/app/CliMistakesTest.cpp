// The mistakes a script or a careless planner makes on the command line, run through the real program in
// a temporary program folder: every mode and switch with files that are missing, empty, unreadable,
// folders, link loops, of odd or very long names, results folders missing or read-only, a full or
// read-only disk, append-only or immutable files, the program's own output streams, a data set or
// distribution file with a bad line, switches with empty values. Each ends with status 1 and one short
// message that names the cause and the file or word, safe to print, and nothing is written.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CliSupport.h"
#include "support/MountedFileSystem.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;
using test::HoldsControlBytes;
using test::Rights;
using Names = std::vector<std::string>;

// The lines of the message, without the usage that follows a mistake in the words.
std::vector<std::string> MessageLines(const std::string& stderrText) {
  // Splits the error output at each newline and stops at the first "Batch modes:" line, so the
  // usage printed after a mistake in the words never counts as part of the message. For example,
  // "zorvanelle: X\nBatch modes:\n  ..." gives {"zorvanelle: X"}. A trailing newline adds no empty
  // last line, because `from` then equals the size and the loop ends. Empty lines in the middle
  // are kept, and empty output gives an empty vector.
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < stderrText.size();) {
    std::size_t end = stderrText.find('\n', from);
    if (end == std::string::npos) end = stderrText.size();
    const std::string line = stderrText.substr(from, end - from);
    if (line == "Batch modes:") break;
    lines.push_back(line);
    from = end + 1;
  }
  return lines;
}

// Every file and folder of the program folder, with the size, inode and time of each file: a file written
// (replaced through a new one, or in place) changes them.
std::vector<std::string> Listing(const fs::path& folder) {
  // The error_code overloads make the walk stop quietly at the first error instead of throwing.
  // skip_permission_denied passes over folders that cannot be opened.
  std::vector<std::string> listing;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    // lstat, not stat, so that a link such as the self-looping loop.txt is listed by its own path
    // instead of failing to resolve. Only regular files get size, inode and modification time,
    // which catch a write in place or a replacement through a new file. Folders and links are
    // listed by path alone.
    struct stat status {};
    std::string entry = it->path().string();
    if (::lstat(it->path().c_str(), &status) == 0 && S_ISREG(status.st_mode))
      entry += " " + std::to_string(status.st_size) + " " + std::to_string(status.st_ino) + " " +
               std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec);
    listing.push_back(std::move(entry));
  }
  // The iteration order of a directory is unspecified, so the listing is sorted before it is
  // compared with the baseline.
  std::sort(listing.begin(), listing.end());
  return listing;
}

// One case of the table. Prepare builds a condition the case needs and reports whether this
// machine allowed it. Undo takes the condition away again and runs after every case, whether it
// ran or was skipped.
struct Mistake {
  const char* Name;
  Names Args;
  std::string Message;  // the first line on the error output, after "zorvanelle: "
  Rights As = Rights::Own;
  std::function<bool()> Prepare = [] { return true; };  // false: the case cannot be made on this machine
  std::function<void()> Undo = [] {};
};

TEST(CommandLineMistakes, EachEndsWithStatusOneAndAShortSafeMessageNamingItsCause) {
  // Builds every file the cases read before the baseline listing is taken, so a case only has to
  // show that its own run wrote nothing.
  CliProgram program;
  const fs::path current = program.Current();
  const fs::path spool = program.Mode("spool");
  const fs::path distributions = program.Distributions();
  // A data set in the working folder and an a.txt in each list mode's folder, for the -i cases and
  // the list-mode cases.
  program.PutDataSet(current / "base.txt");
  program.PutDataSet(spool / "a.txt");
  program.PutDataSet(program.Mode("pflow") / "a.txt");
  program.PutDataSet(program.Mode("pflow2") / "a.txt");
  program.PutDataSet(program.Mode("pflow3") / "a.txt");
  WriteFileBytes(current / "empty.txt", "");
  fs::create_directory(current / "folder.txt");
  // A link that names itself, so any open through it ends in a loop of links.
  fs::create_symlink("loop.txt", current / "loop.txt");
  program.PutDataSet(current / "secret.txt");
  ::chmod((current / "secret.txt").c_str(), 0);
  WriteFileBytes(current / "read-only.txt", "earlier results");
  ::chmod((current / "read-only.txt").c_str(), 0444);
  fs::create_directory(current / "ro");
  ::chmod((current / "ro").c_str(), 0555);
  // Three data sets that name a short, a malformed and a missing distribution file. Only the first
  // two files are written, below.
  program.PutDataSetWith(current / "bad value.txt", {{"Input_el_demand_Twh=", "abc"}});
  for (const char* kind : {"short", "malformed", "missing"})
    program.PutDataSetWith(current / (std::string(kind) + " distribution.txt"),
                           {{"Filnavn_elbehov=", std::string(kind) + ".txt"}});
  // Two values where the range check expects 8784, giving "holds 2 of 8784".
  WriteFileBytes(distributions / "short.txt", "1\r\n2\r\n");
  WriteFileBytes(distributions / "malformed.txt", "/ Unit: MW\r\nfifty\r\n");
  // Checked once on the unreadable file. Where permissions do not bind the program, every
  // BoundByPermissions case is skipped.
  const bool bound = test::PermissionsBindPrograms(current / "secret.txt");
  const auto permissionsBind = [bound] { return bound; };
  // 300 letters plus ".txt" make 304 bytes, past the 255-byte limit of one name.
  const std::string longName = std::string(300, 'n') + ".txt";  // beyond the 255 bytes of a name
  // Appended only where the expected message shows the program also looked in the data folder.
  // That applies to a relative -i name that is missing or is a folder, not to a full name, a loop
  // or a name too long.
  const std::string dataFolder = " (nor in Zorvanelle Data/Data)";
  // A small tmpfs: a disk that fills at once, or a read-only one.
  std::optional<test::MountedFileSystem> disk;
  // Builds a Prepare for one disk case. It mounts a tmpfs at the disk folder with the given
  // options and returns whether the mount took, so the case is skipped where mounting is not
  // allowed. The options are string literals, so the captured pointer stays valid.
  const auto mount = [&](const char* options) {
    return [&disk, &program, options] {
      disk.emplace("-t tmpfs -o " + std::string(options) + " tmpfs", program.Path() / "disk");
      return disk->Mounted();
    };
  };
  // Undo of both disk cases. Resetting the optional destroys the mounted object, so the next disk
  // case emplaces a fresh one.
  const auto unmount = [&disk] { disk.reset(); };
  // The full results name on the mounted disk, used both as the switch's value and in the expected
  // message.
  const std::string on = (program.Path() / "disk" / "r.txt").string();
  // A file or folder whose attribute no permission overrides ("chattr +a", "+i"), where the file system
  // has them and the test may set them.
  WriteFileBytes(current / "append-only.txt", "earlier results");
  fs::create_directory(current / "append-only");
  // Returns a Prepare that sets the attribute flag and reports whether it could, and an Undo that
  // clears the flag. The file's append-only and immutable flags belong to separate cases, so only
  // one is set at a time.
  const auto attribute = [](const fs::path& path, int flag) {
    return std::pair{[path, flag] { return test::SetFileAttribute(path, flag, true); },
                     [path, flag] { test::SetFileAttribute(path, flag, false); }};
  };
  const auto [appendOnly, writable] = attribute(current / "append-only.txt", FS_APPEND_FL);
  const auto [immutable, changeable] = attribute(current / "append-only.txt", FS_IMMUTABLE_FL);
  const auto [appendOnlyFolder, writableFolder] = attribute(current / "append-only", FS_APPEND_FL);

  // Each case names its arguments and the message expected after the "zorvanelle: " prefix. Cases
  // with no Prepare run under the test's own rights.
  const Mistake mistakes[] = {
      // The data set of -i.
      {"missing", {"-i", "nothere.txt", "-asciihoff", "r.txt"}, "File not found: nothere.txt" + dataFolder},
      {"missing, a full name",
       {"-i", (current / "nothere.txt").string(), "-asciihoff", "r.txt"},
       "File not found: " + (current / "nothere.txt").string()},
      {"empty",
       {"-i", "empty.txt", "-asciihoff", "r.txt"},
       "File holds no data set (none of its lines is a key of one): empty.txt"},
      {"unreadable",
       {"-i", "secret.txt", "-asciihoff", "r.txt"},
       "File not found (no permission to read it): secret.txt",
       Rights::BoundByPermissions,
       permissionsBind},
      {"a folder",
       {"-i", "folder.txt", "-asciihoff", "r.txt"},
       "File not found (it is a folder): folder.txt" + dataFolder},
      {"a link loop",
       {"-i", "loop.txt", "-asciihoff", "r.txt"},
       "File not found (its links lead round in a loop): loop.txt"},
      {"a name that is no UTF-8",
       {"-i", "\xE9t\xE9.txt", "-asciihoff", "r.txt"},
       "File not found: \xC3\xA9t\xC3\xA9.txt" + dataFolder},
      {"a name with escape sequences",
       {"-i", "\x1B[31m\xE2\x80\xAEodd.txt", "-asciihoff", "r.txt"},
       "File not found: \\x1B[31m\\u202Eodd.txt" + dataFolder},
      {"a name too long",
       {"-i", longName, "-asciihoff", "r.txt"},
       "File not found (the name is too long): " + longName},
      {"a bad value line",
       {"-i", "bad value.txt", "-asciihoff", "r.txt"},
       "'abc' is not a valid floating point value: Input_el_demand_Twh= in bad value.txt"},
      {"an empty name", {"-i", "", "-asciihoff", "r.txt"}, "The switch -i has no value (it is empty)"},
      {"a name without .txt",
       {"-i", "base.TXT", "-asciihoff", "r.txt"},
       "Not a data-set file (the name must end in .txt): base.TXT"},
      // Its distribution files.
      {"a short distribution file",
       {"-i", "short distribution.txt", "-asciihoff", "r.txt"},
       "Range check error: " + (distributions / "short.txt").string() + " holds 2 of 8784 hourly values"},
      {"a malformed distribution file",
       {"-i", "malformed distribution.txt", "-asciihoff", "r.txt"},
       "'fifty' is not a valid floating point value: line 2 of " +
           (distributions / "malformed.txt").string()},
      {"a missing distribution file",
       {"-i", "missing distribution.txt", "-asciihoff", "r.txt"},
       "File not found: " + (distributions / "missing.txt").string()},
      // A distribution file of the start-up data set, which -test loads over it, and the whole folder:
      // one message, for the first file the load meets.
      {"a distribution missing, with -test",
       {"-i", "Startdata.txt", "-test", "dump.txt"},
       "File not found: " + (distributions / "Hour_nordpool.txt").string(),
       Rights::Own,
       [&] {
         // -test loads the start-up data set, and the message names the first distribution file
         // the load cannot find. Renaming the file away keeps its inode and time, so renaming it
         // back restores the baseline listing.
         return ::rename((distributions / "Hour_nordpool.txt").c_str(), (distributions / "away").c_str()) ==
                0;
       },
       [&] { ::rename((distributions / "away").c_str(), (distributions / "Hour_nordpool.txt").c_str()); }},
      {"the distributions folder missing, with -test",
       {"-i", "Startdata.txt", "-test", "dump.txt"},
       "File not found: " + (distributions / "hour_wind_1.txt").string(),
       Rights::Own,
       [&] { return ::rename(distributions.c_str(), (program.Path() / "away").c_str()) == 0; },
       [&] { ::rename((program.Path() / "away").c_str(), distributions.c_str()); }},
      // The modification file of -m.
      {"-m missing",
       {"-i", "base.txt", "-m", "nothere.txt", "-asciihoff", "r.txt"},
       "File not found: nothere.txt"},
      {"-m missing where the data set was found",
       {"-i", "Startdata.txt", "-m", "nothere.txt", "-asciihoff", "r.txt"},
       "File not found: nothere.txt (looked for in Zorvanelle Data/Data, where the data set was found)"},
      {"-m empty",
       {"-i", "base.txt", "-m", "empty.txt", "-asciihoff", "r.txt"},
       "File holds no data set (none of its lines is a key of one): empty.txt"},
      {"-m a folder",
       {"-i", "base.txt", "-m", "folder.txt", "-asciihoff", "r.txt"},
       "File not found (it is a folder): folder.txt"},
      {"-m unreadable",
       {"-i", "base.txt", "-m", "secret.txt", "-asciihoff", "r.txt"},
       "File not found (no permission to read it): secret.txt",
       Rights::BoundByPermissions,
       permissionsBind},
      // The outputs of -i.
      {"results into a folder that does not exist",
       {"-i", "base.txt", "-asciihoff", "no folder/r.txt"},
       "Cannot write file (its folder does not exist): no folder/r.txt"},
      {"results under a file taken for a folder",
       {"-i", "base.txt", "-asciihoff", "base.txt/r.txt"},
       "Cannot write file (a name on its path is a file, not a folder): base.txt/r.txt"},
      {"results into a read-only folder",
       {"-i", "base.txt", "-asciihoff", "ro/r.txt"},
       "Cannot write file (no permission to write its folder): ro/r.txt",
       Rights::BoundByPermissions,
       permissionsBind},
      {"results over a folder",
       {"-i", "base.txt", "-ascii", "folder.txt"},
       "Cannot write file (it is a folder): folder.txt"},
      {"results over a link loop",
       {"-i", "base.txt", "-asciihoff", "loop.txt"},
       "Cannot write file (its links lead round in a loop): loop.txt"},
      {"results under a name too long",
       {"-i", "base.txt", "-asciihoff", longName},
       "Cannot write file (the name is too long): " + longName},
      {"results over a read-only file",
       {"-i", "base.txt", "-asciihoff", "read-only.txt"},
       "File is not writable: read-only.txt"},
      {"results under a file named as a folder",
       {"-i", "base.txt", "-asciihoff", "base.txt/"},
       "Cannot write file (a name on its path is a file, not a folder): base.txt/"},
      {"results over an append-only file",
       {"-i", "base.txt", "-asciihoff", "append-only.txt"},
       "Cannot write file (the file is append-only): append-only.txt",
       Rights::Own,
       appendOnly,
       writable},
      {"results over an immutable file",
       {"-i", "base.txt", "-ascii", "append-only.txt"},
       "Cannot write file (the file is immutable): append-only.txt",
       Rights::Own,
       immutable,
       changeable},
      {"new results in an append-only folder",
       {"-i", "base.txt", "-asciihoff", "append-only/r.txt"},
       "Cannot write file (its folder is append-only): append-only/r.txt",
       Rights::Own,
       appendOnlyFolder,
       writableFolder},
      {"a dump into a folder that does not exist",
       {"-i", "base.txt", "-test", "no folder/dump.txt"},
       "Cannot write file (its folder does not exist): " +
           (program.Path() / "Zorvanelle Data" / "no folder" / "dump.txt").string()},
      {"an online file into a read-only folder",
       {"-i", "base.txt", "-online", "ro/o.txt"},
       "Cannot write file (no permission to write its folder): ro/o.txt",
       Rights::BoundByPermissions,
       permissionsBind},
      {"results on a full disk",
       {"-i", "base.txt", "-ascii", on},
       "Cannot write file (the disk is full): " + on,
       Rights::Own,
       mount("size=64k"),
       unmount},
      {"results on a read-only disk",
       {"-i", "base.txt", "-asciihoff", on},
       "Cannot write file (the file system is read-only): " + on,
       Rights::Own,
       mount("ro,size=64k"),
       unmount},
      // The words.
      {"-i alone", {"-i"}, "The switch -i has no value (it is the last word)"},
      {"a list mode alone", {"-spool"}, "The switch -spool has no value (it is the last word)"},
      {"an output switch last",
       {"-i", "base.txt", "-asciihoff"},
       "The switch -asciihoff has no value (it is the last word)"},
      {"-m last", {"-i", "base.txt", "-m"}, "The switch -m has no value (it is the last word)"},
      // An empty output name (a variable of a script that was not set) drops no output unseen.
      {"-ascii empty",
       {"-i", "base.txt", "-asciihoff", "r.txt", "-ascii", ""},
       "The switch -ascii has no value (it is empty)"},
      {"-asciihoff empty",
       {"-i", "base.txt", "-asciihoff", "", "-ascii", "r.txt"},
       "The switch -asciihoff has no value (it is empty)"},
      {"-test empty",
       {"-i", "base.txt", "-test", "", "-online", "o.txt"},
       "The switch -test has no value (it is empty)"},
      {"-online empty", {"-i", "base.txt", "-online", ""}, "The switch -online has no value (it is empty)"},
      {"a list's -ascii empty",
       {"-spoolhoff", "1", "a.txt", "-ascii", ""},
       "The switch -ascii has no value (it is empty)"},
      {"a switch misspelt",
       {"-i", "base.txt", "-asciihof", "r.txt"},
       "Unknown word on the command line: '-asciihof'"},
      {"a list's name beginning with \"-\"",
       {"-spoolhoff", "1", "-x.txt", "-ascii", "x"},
       "Unknown word on the command line: '-x.txt' (a data set whose name begins with \"-\" is given as "
       "./-x.txt)"},
      {"an empty name in a list",
       {"-spoolhoff", "2", "a.txt", "", "-ascii", "x"},
       "The name 2 of the list is empty"},
      {"a count that is no number",
       {"-spoolhoff", "two", "a.txt", "-ascii", "x"},
       "'two' is not a valid integer value"},
      // The list modes.
      {"a list's data set missing",
       {"-spoolhoff", "1", "nothere.txt", "-ascii", "x"},
       "File not found: " + (spool / "nothere.txt").string()},
      {"a list's data set a folder",
       {"-spoolhoff", "1", "../current/folder.txt", "-ascii", "x"},
       "File not found (it is a folder): " + (spool / "../current/folder.txt").string()},
      {"the fixed exchange's distribution missing",
       {"-pflow2", "1", "a.txt", "-ascii", "x"},
       "File not found: " + (distributions / "a.txt").string()},
      {"a results folder missing",
       {"-pflow", "1", "a.txt", "-ascii", "x"},
       "Results folder not found: " + (program.Mode("pflow") / "results").string(),
       Rights::Own,
       [&] { return fs::remove(program.Mode("pflow") / "results"); },
       [&] { fs::create_directory(program.Mode("pflow") / "results"); }},
      {"a results folder that is a link loop",
       {"-pflow3", "1", "a.txt", "-ascii", "x"},
       "Results folder cannot be reached (its links lead round in a loop): " +
           (program.Mode("pflow3") / "results").string(),
       Rights::Own,
       [&] {
         // fs::remove deletes the results folder only while it is empty. The link named "results"
         // then points to itself, a loop.
         fs::remove(program.Mode("pflow3") / "results");
         fs::create_directory_symlink("results", program.Mode("pflow3") / "results");
         return true;
       },
       [&] {
         // Replaces the looping link with a real folder again. Folders are listed by path only, so
         // the new folder matches the baseline.
         fs::remove(program.Mode("pflow3") / "results");
         fs::create_directory(program.Mode("pflow3") / "results");
       }},
      {"a mode's folder that may not be searched",
       {"-pflow", "1", "a.txt", "-ascii", "x"},
       "Results folder cannot be reached (no permission to open a folder on its path): " +
           (program.Mode("pflow") / "results").string(),
       Rights::BoundByPermissions,
       [&] { return bound && ::chmod(program.Mode("pflow").c_str(), 0) == 0; },
       [&] { ::chmod(program.Mode("pflow").c_str(), 0755); }},
      {"a read-only results folder",
       {"-spoolhoff", "1", "a.txt", "-ascii", "x"},
       "Cannot write file (no permission to write its folder): " + (spool / "results" / "a.txt.txt").string(),
       Rights::BoundByPermissions,
       [&] { return bound && ::chmod((spool / "results").c_str(), 0555) == 0; },
       [&] { ::chmod((spool / "results").c_str(), 0755); }},
      {"a read-only data set saved in place",
       {"-opensave", "1", "a.txt", "-ascii", "x"},
       "File is not writable: " + (spool / "a.txt").string(),
       Rights::Own,
       [&] { return ::chmod((spool / "a.txt").c_str(), 0444) == 0; },
       [&] { ::chmod((spool / "a.txt").c_str(), 0644); }},
  };
  // Created before the baseline so the mounts have a point to mount on and the empty folder is
  // part of every later listing.
  fs::create_directory(program.Path() / "disk");
  const std::vector<std::string> before = Listing(program.Path());
  // Every case is checked against the same baseline, so any case that writes or leaves something
  // behind shows up at its own trace.
  for (const Mistake& mistake : mistakes) {
    SCOPED_TRACE(mistake.Name);
    // Undo still runs, because Prepare may have done part of its work, such as a mount, before it
    // failed.
    if (!mistake.Prepare()) {
      mistake.Undo();
      // Printed in the style of gtest's own lines, so a skipped case is visible in the log while
      // the test still passes.
      std::printf("[ SKIPPED  ] %s: this machine cannot make the case\n", mistake.Name);
      continue;
    }
    // Runs with an empty environment and under the rights the case asks for.
    const auto run = program.Run(mistake.Args, {}, mistake.As);
    // Undone before any check, so an ASSERT that ends the test cannot leave a mount, an attribute
    // or a mode in place. It also means the listing below compares the tree as it was set up.
    mistake.Undo();
    EXPECT_EQ(run.ExitStatus, 1);
    const std::vector<std::string> lines = MessageLines(run.Stderr);
    // Empty output means no message at all. Stopping here keeps the check below from reading past
    // the vector's end.
    ASSERT_FALSE(lines.empty()) << run.Stderr;
    EXPECT_EQ(lines.front(), "zorvanelle: " + mistake.Message);
    // One line, and for a list's data set the line that names where the list stopped.
    EXPECT_LE(lines.size(), 2u) << run.Stderr;
    // A second line is allowed only when it names the data set where the list stopped.
    if (lines.size() == 2) {
      EXPECT_TRUE(lines[1].starts_with("zorvanelle: the batch stopped at the data set ")) << lines[1];
    }
    // Escape sequences in names must appear as readable text, as the "\\x1B" case expects, and
    // never as raw control bytes.
    EXPECT_FALSE(HoldsControlBytes(run.Stderr)) << run.Stderr;
    // Text of a library exception, a type name or the C library's own error message would mean a
    // failure went unexplained by the program.
    for (const char* raw : {"filesystem error", "basic_string", "std::", "what()", "No such file"})
      EXPECT_EQ(run.Stderr.find(raw), std::string::npos) << raw << " in " << run.Stderr;
    // A changed size, inode or time of any file, or a new or missing entry, means the mistake
    // still wrote something.
    EXPECT_EQ(Listing(program.Path()), before) << "a file was written";
  }
}

}  // namespace
}  // namespace zv
