// Text files as the system keeps them: 8-bit bytes as they are, lines written with CR LF and read
// with CR LF, LF or CR.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Splits a text at CR LF, LF or CR. A final line break does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view text);

// Reads a whole file; raises FileNotFoundError when it cannot be opened.
std::string ReadFileBytes(const std::filesystem::path& path);
std::vector<std::string> ReadTextLines(const std::filesystem::path& path);

// Writes the lines, each ended by CR LF. The file is written to a temporary file in the same folder and
// then renamed over the target, so a failed write never leaves a half-written file behind. Raises
// ZorvaError with the path when the file cannot be written.
void WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace zv
