// The blocks of the results report: the run-mode blocks, the warning lines and the yearly, monthly and
// hourly sections of the single-run report. Each appends its lines to the caller's list with the
// model's column separator.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Model.h"
#include "results/ReportColumns.h"
#include "results/RunModes.h"

namespace zv {

// The storage market analysis, after CalculateCaesTool: 8,807 lines, the first the working line.
void AppendStorageAnalysisBlock(const Model& m, const std::string& workingLine,
                                std::vector<std::string>& lines);

// The 21 sorted price levels, then per hour the net export at each of them: 8,785 lines.
void AppendPriceFlowTable(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines);

// Per hour the market price and net export of each of the five levels: 8,784 lines.
void AppendPriceLevelTable(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines);

// The fuels, critical excess, CCS and three costs of the last serial step in one line.
void AppendSpecialSerialLine(const Model& m, std::vector<std::string>& lines);

// One line per serial step with the result that SerialOutput names.
void AppendSerialResults(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines);

// An empty line, the warnings of the run in one line, an empty line.
void AppendWarningLines(const Model& m, std::vector<std::string>& lines);

// "TOTAL FOR ONE YEAR": title, one row, empty line; nothing when ReportColumnFlags[0] is off.
void AppendYearlySection(const Model& m, std::span<const ReportColumn* const> columns,
                         std::vector<std::string>& lines);

// "MONTHLY AVERAGE VALUES": title, 12 month rows, empty line, 3 annual rows, empty line; only the
// empty line when ReportColumnFlags[1] is off.
void AppendMonthlySection(const Model& m, std::span<const ReportColumn* const> columns,
                          std::vector<std::string>& lines);

// "HOURLY VALUES": title and one row per hour firstHour..lastHour (both within 1..8784; none when
// lastHour < firstHour); nothing when ReportColumnFlags[2] is off.
void AppendHourlySection(const Model& m, std::span<const ReportColumn* const> columns, int firstHour,
                         int lastHour, std::vector<std::string>& lines);

}  // namespace zv
