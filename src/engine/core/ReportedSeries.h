// The registry of the engine's hourly series and statistics records by name: which record describes a
// series, and which the per-pass reset clears. The reset, the results text, the test dumps and the
// online exchange file share this one table.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/EngineSeries.h"
#include "forms/TableText.h"

namespace zv {

// What ResetResultSeries clears at the start of every pass.
enum PassReset : unsigned {
  kNoReset = 0,
  kResetSeries = 1,  // the hourly series is set to 0
  kResetRecord = 2,  // the statistics record is set to 16 zeros
  kResetBoth = kResetSeries | kResetRecord,
};

struct Model;

// The part of ResetResultSeries for the first pass of a run: the scalars it sets back. The series
// and records it clears are still 0 there, as the fresh engine state has them: neither the
// derived-value refresh nor the run's setup, the only work between the state's reset and that pass,
// writes any of them.
void ResetResultScalars(Model& m);

struct ReportedSeries {
  TableText<48> Name;                      // the stem: hourarray_<Name>, stat_<Name>
  THourlySeries EngineSeries::*Series;     // never null
  TSeriesStatistics EngineSeries::*Stats;  // null for a series without a record
  unsigned Reset;                          // PassReset bits
};

std::span<const ReportedSeries> ReportedSeriesTable();

// The row of a stem, or null when the table has none.
const ReportedSeries* FindReportedSeries(std::string_view name);

}  // namespace zv
