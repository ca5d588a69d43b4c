// The results text: reads the form into the data set, runs the engine in the current run mode and
// appends the results report to the caller's lines with the model's column separator `delim`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

// The one entry of the results text. The run mode is RunOptions::RunMode (1: 26 price-flow levels, 3: five
// price levels), else SerialMode ("Off": one run; "speciel": serial runs reported as one line; any other
// text: serial runs, one line per step); a caption "On" of Show_CAES reports the storage market analysis
// instead, whatever the mode. Every run is followed by the investment costs of its results, in every
// mode. Lines are only appended. Errors of the form read or of a run end the call
// and pass to the caller; the lines added so far stay.
void FindLines(Model& m, std::vector<std::string>& Lines);

// The first and last hour of the hourly section: ReportStartHour and ReportEndHour rounded, halves to the
// even neighbour. A range reaching outside 1..8784 is refused with a RangeCheckError naming it (a last
// hour before the first is a valid, empty range).
struct ReportHourRange {
  int First = 1;
  int Last = kHoursPerYear;
};
ReportHourRange CheckedReportHourRange(const RunOptions& run, const NumberFormat& fmt);

}  // namespace zv
