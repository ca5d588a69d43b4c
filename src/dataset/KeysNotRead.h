// The lines of a data-set file that the reader passed over where a key should stand, the key lines of a
// whole data set's file that this version does not read, and the words that tell the planner of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zv {

// A line that stands where a key should and that the read passed over, with the line below it, its value.
// Where a key should stand: every line from the first after the header on, but the value line below a
// key, and below a line passed over unless that line ends in "=" as a key does (a second misspelt key).
// Empty lines and the fill lines "xxx" stand for nothing.
struct SkippedLine {
  enum class Why {
    NoKey,          // no key the reader reads (a misspelt key); in a modification file no older label either
    AfterLastLine,  // a line ending in "=" after the 2,100 lines a data set is read from
    ValueAfterLastLine,  // a key on line 2,100 of a longer file: its value line is not read
    NotRead,             // "EmissionUnit=" of a modification file, whose unit the capacity unit's family sets
  };
  int Line = 0;  // counted from 1, as an editor counts
  std::string Text;
  Why Reason = Why::NoKey;
  bool operator==(const SkippedLine&) const = default;
};

// The key lines of the whole data-set file the data set was loaded from that this version does not read:
// each input they name keeps the value it had before the load, its start-up value. A save writes the data
// set in this version's layout, which has no room for them.
struct KeysNotRead {
  std::string File;     // the file's own name, as the data set is named
  std::string Version;  // the file's version line where it is newer than this program's ("720"), else empty
  std::vector<SkippedLine> Lines;
  bool operator==(const KeysNotRead&) const = default;
};

// The words of a line passed over, naming the file by `file` as given: "'input_RES1_capacty=' is no key
// of a data set and was skipped: line 3 of x.txt".
std::string SkippedLineText(const SkippedLine& skipped, std::string_view file);

// The warnings of the key lines a data set's file held that this version does not read, naming the file
// by `file` as given: one for each line, or, for a file of a newer version, one for them all with their
// count and the first of them ("x.txt is a data set of version 720, newer than this program's 698: 4 key
// lines that this version does not read were skipped ('input_a=' on line 5, ... and 1 more)").
std::vector<std::string> KeysNotReadTexts(const KeysNotRead& keys, std::string_view file);
// The same, naming the file by its own name.
std::vector<std::string> KeysNotReadTexts(const KeysNotRead& keys);

// What a save of such a data set says of the file it wrote (`written`, as given): which key lines of the
// file loaded it does not hold. Empty when the file loaded held none.
std::string KeysNotWrittenText(const KeysNotRead& keys, std::string_view written);

}  // namespace zv
