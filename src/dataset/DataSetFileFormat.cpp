// The line image of a data-set file.
#include "dataset/DataSetFileFormat.h"

#include <algorithm>

#include "dataset/ZorvaUtils.h"

namespace zv {

// lines_ holds 2101 entries; lines missing from the file stay empty, and entry 2101 is never
// copied into.
InputLines::InputLines(const std::vector<std::string>& fileLines) : lines_(kInputLineCount + 1) {
  const size_t n = std::min(fileLines.size(), static_cast<size_t>(kInputLineCount));
  std::copy_n(fileLines.begin(), n, lines_.begin());
}

const std::string& InputLines::operator[](int line) const {
  if (line < 1 || line > kInputLineCount + 1) ThrowIndexOutOfRange(line, 1, kInputLineCount + 1);
  return lines_[static_cast<size_t>(line - 1)];
}

std::string& InputLines::operator[](int line) {
  if (line < 1 || line > kInputLineCount) ThrowIndexOutOfRange(line, 1, kInputLineCount);
  return lines_[static_cast<size_t>(line - 1)];
}

std::vector<std::string> InputLines::Lines() const {
  return std::vector<std::string>(lines_.begin(), lines_.begin() + kInputLineCount);
}

}  // namespace zv
