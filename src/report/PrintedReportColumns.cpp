// The statistics columns shared by the monthly tables of the printed report.
#include "report/PrintedReportColumns.h"

#include <array>
#include <memory>

namespace zv {

namespace {

// Indexed by element - 1: the twelve months, then the average, maximum and minimum, the order of a
// statistics record's elements 1 to 15.
constexpr std::array<std::string_view, 15> kRowLabels = {
    "January",   "February", "March",    "April",    "May",     "June",    "July",   "August",
    "September", "October",  "November", "December", "Average", "Maximum", "Minimum"};

// The next larger capacity unit, for the scaled columns.
struct LargerUnit {
  std::string_view Unit, Larger;
};
// Only these three capacity units have a larger unit. Any other unit, "TW" included, finds no
// entry here, so ScaleOfLargest leaves its column unscaled.
constexpr LargerUnit kLargerUnits[] = {
    {"kW", "MW"},
    {"MW", "GW"},
    {"GW", "TW"},
};

}  // namespace

std::string_view StatisticsRowLabel(long element) {
  // Any element outside 1..15 falls to "annual total", not only 16. The label names the cell's row
  // in the error of a value that cannot be written.
  return element >= 1 && element <= 15 ? kRowLabels[static_cast<std::size_t>(element - 1)] : "annual total";
}

GridY StatisticsRow(const MonthlyTableRows& rows, long element) {
  const double i = static_cast<double>(element);
  // With the gas table's Base 68: element 1 lands at row 70 and December (12) at 92. The average
  // (13) lands at 68 + 26 + 1 = 95 and the minimum (15) at 99. The extra row leaves a gap below
  // December.
  if (element <= 12) return Row(rows.Base + 2 * i);
  if (element <= 15) return Row(rows.Base + 2 * i + 1);
  return Row(rows.TotalRow);
}

void AddStatisticsRowLabels(ReportPageBuilder& b, const MonthlyTableRows& rows, GridX x,
                            std::string_view energyUnit, bool wholeYearLabel) {
  for (long i = 1; i <= 15; ++i) b.Text(x, StatisticsRow(rows, i), StatisticsRowLabel(i));
  // Two rows above the totals, for the gas table row 102: between the minimum at 99 and the totals
  // at 104.
  if (wholeYearLabel) b.Text(x, Row(rows.TotalRow - 2), "Total for the whole year");
  // The unit gives way to the annual totals beside it: a long unit is shortened, never a total.
  b.UnitLabel(x, Row(rows.TotalRow), "", energyUnit);
}

ColumnScale UnscaledColumn(std::string_view capacityUnit) {
  return ColumnScale{1, std::string(capacityUnit), NumberForm::Pattern0_00};
}

ColumnScale ScaleOfLargest(double largest, std::string_view capacityUnit) {
  // Strictly above: 99999 stays unscaled. 100000 in "MW" gives divisor 1000, unit "GW" and totals
  // in form "0", while elements 1..15 then print 100.
  if (largest > kLargestUnscaled)
    for (const LargerUnit& unit : kLargerUnits)
      if (unit.Unit == capacityUnit) return ColumnScale{1000, std::string(unit.Larger), NumberForm::Pattern0};
  return UnscaledColumn(capacityUnit);
}

StatisticsColumn ColumnAt(double edge, std::string_view line1, std::string_view line2,
                          const MonthlyTableRows& rows, const ColumnScale& scale, double headingOffset) {
  StatisticsColumn c;
  c.Edge = Col(edge);
  c.Line1 = line1;
  // With edge 37 and the default offset 2, both heading lines start at column 35. The unit line "
  // kW " also starts at 35 and ends before column 38.
  c.Line1X = Col(edge - headingOffset);
  c.Line1Y = Row(rows.Base - 5);
  c.Line2 = line2;
  c.Line2X = Col(edge - headingOffset);
  c.Line2Y = Row(rows.Base - 3);
  c.UnitLine = " " + scale.Unit + " ";
  c.UnitX = Col(edge - 2);
  c.UnitLimit = Col(edge + 1);
  return c;
}

void AddStatisticsColumn(ReportPageBuilder& b, const MonthlyTableRows& rows, const StatisticsColumn& column,
                         const TSeriesStatistics& values, const ColumnScale& scale) {
  b.Text(column.Line1X, column.Line1Y, column.Line1);
  if (column.Line2Limit)
    b.TextBefore(column.Line2X, column.Line2Y, column.Line2, *column.Line2Limit);
  else
    b.Text(column.Line2X, column.Line2Y, column.Line2);
  // The unit lines of a table read in one size beside each other: one squeezed by a rule or the frame
  // takes the others down with it.
  if (b.TextBefore(column.UnitX, Row(rows.Base - 1), column.UnitLine, column.UnitLimit) >= 0)
    b.LastText().Fit.OneSizeAlongTheRow = true;
  // An error names the column by its second heading line unless that line is empty, e.g. " Sum"
  // for the gas table's demand column.
  const std::string_view name = column.Line2.empty() ? column.Line1 : column.Line2;
  for (long i = 1; i <= 15; ++i)
    b.RightNumber(column.Edge, StatisticsRow(rows, i), values[i] / scale.Divisor, NumberForm::Integer, name,
                  StatisticsRowLabel(i));
  // The total is printed undivided, in the scale's own form rather than as an integer.
  if (column.ShowTotal)
    b.RightNumber(column.Edge, StatisticsRow(rows, 16), values[16], scale.TotalForm, name,
                  StatisticsRowLabel(16));
}

TSeriesStatistics StatisticsOfSum(const EngineSeries& e, std::span<const SeriesMember> terms) {
  auto sum = std::make_unique<THourlySeries>();
  const auto out = sum->Raw();
  bool first = true;
  for (const SeriesMember term : terms) {
    if (term == nullptr) continue;
    const auto values = (e.*term).Raw();
    // The first non-null term is copied in rather than added, so whatever the new series held
    // never enters the sum.
    for (int i = 0; i < kHoursPerYear; ++i) out[i] = first ? values[i] : out[i] + values[i];
    first = false;
  }
  TSeriesStatistics record;
  // The statistics are taken over the summed hours, so the maximum and minimum are those of the
  // sum.
  CalcMonthlyStatistics(*sum, record);
  return record;
}

TSeriesStatistics RecordOf(const EngineSeries& e, const RecordSource& source) {
  // Record is read without a null check, unlike the other three; e.g. the gas table's CO2Hy column
  // adds its shift record element by element, the total (16) included.
  TSeriesStatistics record = e.*source.Record;
  for (long i = 1; i <= 16; ++i) {
    if (source.Plus != nullptr) record[i] += (e.*source.Plus)[i];
    if (source.Less1 != nullptr) record[i] -= (e.*source.Less1)[i];
    if (source.Less2 != nullptr) record[i] -= (e.*source.Less2)[i];
  }
  return record;
}

}  // namespace zv
