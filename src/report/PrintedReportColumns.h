// The statistics columns that the monthly tables of the printed report share (the monthly balance of
// page 1, district-heating production, renewable production and the gas grid of page 2): two heading
// lines, a unit line and the 16 elements of a statistics record beside the table's row labels, with the
// scale of the large columns.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/PrintedReportBuilder.h"
#include "results/ReportColumns.h"

namespace zv {

// The rows of one monthly table: month i (1..12) at row Base + 2i, the average, maximum and minimum
// (elements 13..15) one row lower still (Base + 2i + 1), the annual total (element 16) at TotalRow; the
// heading lines at Base - 5 and Base - 3, the unit line at Base - 1.
struct MonthlyTableRows {
  double Base;
  double TotalRow;
};

// The row labels of a monthly table: "January" .. "December", "Average", "Maximum", "Minimum"; element 16
// is named "annual total" in errors.
std::string_view StatisticsRowLabel(long element);
// The row of element 1..16.
GridY StatisticsRow(const MonthlyTableRows& rows, long element);

// The labels of the 15 rows at x and the energy unit beside the annual totals (giving way to them); with
// `wholeYearLabel` also "Total for the whole year" two rows above them.
void AddStatisticsRowLabels(ReportPageBuilder& b, const MonthlyTableRows& rows, GridX x,
                            std::string_view energyUnit, bool wholeYearLabel);

// How a column shows its values: elements 1..15 divided by Divisor and rounded to integers (halves to
// even), element 16 undivided in TotalForm; Unit is the unit line's unit.
struct ColumnScale {
  double Divisor = 1;
  std::string Unit;
  NumberForm TotalForm = NumberForm::Pattern0_00;
};

// Unscaled: divisor 1, the capacity unit itself, totals "0.00".
ColumnScale UnscaledColumn(std::string_view capacityUnit);
// A column whose largest element lies above 99999 shows thousands: divisor 1000, the next larger unit
// ("kW" gives "MW", "MW" "GW", "GW" "TW"), totals "0". With a capacity unit other than those three nothing
// is scaled, so that the numbers stay true to the unit line, which then shows that unit.
ColumnScale ScaleOfLargest(double largest, std::string_view capacityUnit);

struct StatisticsColumn {
  GridX Edge;  // the values end here
  std::string_view Line1;
  GridX Line1X;
  GridY Line1Y;
  std::string_view Line2;
  GridX Line2X;
  GridY Line2Y;
  std::optional<GridX> Line2Limit;  // a line 2 that must end before a column (see TextFit)
  std::string UnitLine;             // empty: no unit line
  GridX UnitX;
  GridX UnitLimit;
  bool ShowTotal = true;  // element 16
};

// The usual layout: both heading lines start at Edge - headingOffset, the unit line " <unit> " at
// Edge - 2 and ending before Edge + 1 (where the next column's starts), all in the rows of `rows`.
StatisticsColumn ColumnAt(double edge, std::string_view line1, std::string_view line2,
                          const MonthlyTableRows& rows, const ColumnScale& scale, double headingOffset = 2);

// Draws a column: heading lines, unit line, then the 16 values.
void AddStatisticsColumn(ReportPageBuilder& b, const MonthlyTableRows& rows, const StatisticsColumn& column,
                         const TSeriesStatistics& values, const ColumnScale& scale);

// The statistics of the hour-by-hour sum of engine series (null terms skipped, the others added in their
// order), for a column that shows what several series hold together: its maximum and minimum are those of
// the sum, not the sums of the terms' own.
TSeriesStatistics StatisticsOfSum(const EngineSeries& e, std::span<const SeriesMember> terms);

// A record as a column shows it: the engine's record, element by element plus one record and less up
// to two others.
struct RecordSource {
  RecordMember Record = nullptr;
  RecordMember Plus = nullptr;
  RecordMember Less1 = nullptr;
  RecordMember Less2 = nullptr;
};
TSeriesStatistics RecordOf(const EngineSeries& e, const RecordSource& source);

}  // namespace zv
