// The online exchange file: the main hourly electricity series and the annual fuel and emission vectors
// of one run as key lines and integer value lines, for another program to read.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/EngineState.h"

namespace zv {

// Appends one hour block to `file`: the key line "key=", then the 8784 hours rounded to integers
// (halves to the even neighbour), each line ended by CR LF.
void WriteHourArrayBlock(std::string& file, std::string_view key, const THourlySeries& series);

// Appends one vector block: the key line, then elements 1 to 9 rounded as above.
void WriteOutputValueBlock(std::string& file, std::string_view key, const TFuelVector& vector);

// The whole file's text from the engine's results: 27 blocks, 123,120 lines. A value that is no number
// or lies beyond the 64-bit range raises an error before anything is written.
std::string OnlineFileText(const EngineState& e);

// Writes the file, replacing an existing one only when the whole text was written.
void WriteOnlineFile(const EngineState& e, const std::filesystem::path& path);

}  // namespace zv
