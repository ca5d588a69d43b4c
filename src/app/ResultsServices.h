// The results text and the test dumps as the batch modes call them. Until the results module provides
// them, PendingResultsServices.cpp holds stand-ins with the same names and signatures.
#pragma once

#include <string>
#include <vector>

#include "engine/Model.h"

#if __has_include("results/ResultsText.h")
#include "results/ResultsText.h"
#else
namespace zv {
// Reads the form into the data set, runs the simulation in the current run mode and appends the report.
void FindLines(Model& m, std::vector<std::string>& Lines);
}  // namespace zv
#endif

#if __has_include("results/TestDumps.h")
#include "results/TestDumps.h"
#else
namespace zv {
// Runs the simulation on the data set as it stands and appends the annual dump (158 lines).
void FindLinesTest(Model& m, std::vector<std::string>& Lines);
// Runs the simulation on the data set as it stands and appends the hourly dump (2,196,000 lines).
void FindLinesTest2(Model& m, std::vector<std::string>& Lines);
}  // namespace zv
#endif
