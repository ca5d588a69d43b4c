// The words that tell of the lines of a data-set file that the reader did not read.
#include "dataset/KeysNotRead.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "dataset/DataSetFileFormat.h"
#include "dataset/MessageText.h"
#include "dataset/NumberText.h"

namespace zv {

namespace {

// The key lines a summary names; the others are counted. A newer version may add dozens of keys, and a
// warning line or message that named them all would bury everything else it says.
constexpr std::size_t kKeysNamed = 3;

// A line of the file in quotes: "'input_RES1_capacty='".
std::string Quoted(std::string_view line) {
  std::string text(1, '\'');
  text += QuotedText(line);
  text += '\'';
  return text;
}

// "'input_a=' on line 5, 'input_b=' on line 7, 'input_c=' on line 9 and 2 more".
std::string FirstKeyLines(const std::vector<SkippedLine>& lines) {
  std::string text;
  const std::size_t named = std::min(lines.size(), kKeysNamed);
  for (std::size_t i = 0; i < named; ++i) {
    if (i > 0) text += ", ";
    text += Quoted(lines[i].Text) + " on line " + IntToStr(lines[i].Line);
  }
  if (lines.size() > named)
    text += " and " + IntToStr(static_cast<std::int64_t>(lines.size() - named)) + " more";
  return text;
}

// "1 key line", "4 key lines".
std::string KeyLines(std::size_t count) {
  return IntToStr(static_cast<std::int64_t>(count)) + (count == 1 ? " key line" : " key lines");
}

}  // namespace

std::string SkippedLineText(const SkippedLine& skipped, std::string_view file) {
  const std::string text = Quoted(skipped.Text) + " ";
  const std::string where = ": line " + IntToStr(skipped.Line) + " of " + QuotedName(file);
  const std::string lastLine = IntToStr(kInputLineCount);
  switch (skipped.Reason) {
    case SkippedLine::Why::AfterLastLine:
      return text + "stands after line " + lastLine + ", the last a data set is read from, and was skipped" +
             where;
    case SkippedLine::Why::ValueAfterLastLine:
      return text + "stands on line " + lastLine +
             ", the last a data set is read from, so its value line is not read, and was skipped" + where;
    case SkippedLine::Why::NotRead:
      return text + "is not read (the emission unit follows the capacity unit) and was skipped" + where;
    case SkippedLine::Why::NoKey:
      break;
  }
  return text + "is no key of a data set and was skipped" + where;
}

std::vector<std::string> KeysNotReadTexts(const KeysNotRead& keys, std::string_view file) {
  std::vector<std::string> texts;
  if (keys.Lines.empty()) return texts;
  if (!keys.Version.empty()) {
    const std::size_t count = keys.Lines.size();
    texts.push_back(QuotedName(file) + " is a data set of version " + QuotedText(keys.Version) +
                    ", newer than this program's " + std::string(kFileVersion) + ": " + KeyLines(count) +
                    " that this version does not read" + (count == 1 ? " was" : " were") + " skipped (" +
                    FirstKeyLines(keys.Lines) + ")");
    return texts;
  }
  for (const SkippedLine& line : keys.Lines) texts.push_back(SkippedLineText(line, file));
  return texts;
}

std::vector<std::string> KeysNotReadTexts(const KeysNotRead& keys) {
  return KeysNotReadTexts(keys, keys.File);
}

std::string KeysNotWrittenText(const KeysNotRead& keys, std::string_view written) {
  if (keys.Lines.empty()) return {};
  const std::size_t count = keys.Lines.size();
  return "The file written no longer holds the " + (count == 1 ? std::string("key line") : KeyLines(count)) +
         " of " + QuotedName(keys.File) + " that this version does not read (" + FirstKeyLines(keys.Lines) +
         "): " + QuotedName(written);
}

}  // namespace zv
