// The two test dumps, for comparing the results of two builds: a run on the data set as it stands, then
// one number per line, 158 annual figures with 4 decimals or 250 series of 8784 hourly values with 2.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"
#include "results/TestDumpTables.h"

namespace zv {

constexpr int kHourlyDumpLines = kHourlyDumpSeries * kHoursPerYear;  // 2,196,000

// Runs the engine on the data set as it stands (the form is not read) and appends the 158 lines of the
// annual dump. An error of the run passes to the caller with `Lines` unchanged.
void FindLinesTest(Model& m, std::vector<std::string>& Lines);

// Runs the engine on the data set as it stands and appends the 2,196,000 lines of the hourly dump:
// series 1 in hour order, then series 2, and so on. An error of the run passes to the caller with
// `Lines` unchanged.
void FindLinesTest2(Model& m, std::vector<std::string>& Lines);

// The value of the batch switch "-test" that chooses the hourly dump: exactly "BrennixDataTransport".
bool ChoosesHourlyDump(std::string_view switchValue);

// The dump that the switch value chooses.
void FindLinesTestFor(std::string_view switchValue, Model& m, std::vector<std::string>& Lines);

// The batch switch "-test" with a non-empty value: the dump it chooses, written to `file` with CR LF after
// each line (the same bytes as the dump's lines written one by one), without keeping 2,196,000 separate
// lines in memory. The file is replaced only when the whole dump is written; an error of the run or of
// the file passes to the caller.
void WriteTestDump(std::string_view switchValue, Model& m, const std::filesystem::path& file);

// The figures and lines of the dumps from the results the engine holds, without a run.
std::array<double, kAnnualDumpLines> AnnualDumpValues(const Model& m);
void AppendAnnualDumpLines(const Model& m, std::vector<std::string>& lines);
void AppendHourlyDumpLines(const Model& m, std::vector<std::string>& lines);
// The hourly dump as the bytes of its file: each line followed by CR LF.
void AppendHourlyDumpText(const Model& m, std::string& text);

}  // namespace zv
