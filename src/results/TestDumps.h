// The two test dumps, for comparing the results of two builds: a run on the data set as it stands, then
// one number per line, 158 annual figures with 4 decimals or 250 series of 8784 hourly values with 2.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Model.h"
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

// The figures and lines of the dumps from the results the engine holds, without a run.
std::array<double, kAnnualDumpLines> AnnualDumpValues(const Model& m);
void AppendAnnualDumpLines(const Model& m, std::vector<std::string>& lines);
void AppendHourlyDumpLines(const Model& m, std::vector<std::string>& lines);

}  // namespace zv
