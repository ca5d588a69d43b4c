// The online exchange file.
#include "app/OnlineFile.h"

#include "app/OnlineFileBlocks.h"
#include "dataset/NumberText.h"
#include "dataset/TextFile.h"

namespace zv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The key line holds nothing after "="; the block's values follow on lines of their own.
void AppendKeyLine(std::string& file, std::string_view key) {
  file += key;
  file += '=';
  file += kLineEnd;
}

// Each value is rounded to a whole number before it is formatted, so the file holds only integers,
// one per CR LF-ended line.
void AppendValueLine(std::string& file, double value) {
  file += IntToStr(RoundToInt64(value));
  file += kLineEnd;
}

}  // namespace

void WriteHourArrayBlock(std::string& file, std::string_view key, const THourlySeries& series) {
  AppendKeyLine(file, key);
  for (double value : series.Raw()) AppendValueLine(file, value);
}

void WriteOutputValueBlock(std::string& file, std::string_view key, const TFuelVector& vector) {
  AppendKeyLine(file, key);
  // The vector is indexed from 1, so this writes elements 1 to 9 and leaves out any later ones.
  for (int i = 1; i <= kOnlineVectorElements; ++i) AppendValueLine(file, vector[i]);
}

std::string OnlineFileText(const EngineState& e) {
  std::string file;
  // Reserves about eight bytes for each of the file's 123,120 lines, so the appends below rarely
  // need to grow the string.
  file.reserve(kOnlineFileLines * 8);
  // The order of the block tables is the file's order: every hourly block comes before every
  // vector block.
  for (const OnlineHourBlock& block : kOnlineHourBlocks)
    WriteHourArrayBlock(file, block.Key, e.*block.Series);
  for (const OnlineVectorBlock& block : kOnlineVectorBlocks)
    WriteOutputValueBlock(file, block.Key, e.*block.Vector);
  return file;
}

void WriteOnlineFile(const EngineState& e, const std::filesystem::path& path) {
  // The whole text is built before anything is written, so a value that fails to convert leaves an
  // existing file untouched.
  WriteFileBytes(path, OnlineFileText(e));
}

}  // namespace zv
