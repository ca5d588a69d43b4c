// The yearly totals section: the annual figure of every switched-on column in one row.
#include "results/EngineResults.h"
#include "results/ReportBlocks.h"

namespace zv {

namespace {

std::string YearlyCell(const Model& m, const ReportColumn& column) {
  const auto& e = m.engine;
  switch (column.Yearly) {
    case YearlyRule::Record:
      return FormatFixedWidth(2, ColumnRecordValue(e, column, 16), m.fmt);
    case YearlyRule::LastMinusStart: {
      // A content: its change over the year from the storage's start value (MWh -> TWh).
      const double last = (e.*column.Series)[kHoursPerYear];
      const double change =
          (last - StorageStartValue(e, column.Start)) / 1e6 + StorageAddition(e, column.Start);
      return FormatFixedWidth(2, change, m.fmt);
    }
    case YearlyRule::LastMinusFirst: {
      const auto& series = e.*column.Series;
      return FormatFixedWidth(2, (series[kHoursPerYear] - series[1]) / 1e6, m.fmt);
    }
    case YearlyRule::NoRecord:
      return FormatFixedWidth(2, 0, m.fmt);
    case YearlyRule::PercentText:
      return " Percent";
    case YearlyRule::Payment:
      return FormatFixedWidth(0, (e.*column.Record)[16] * 1e6, m.fmt);  // the annual sum of the payments
  }
  return {};
}

}  // namespace

void AppendYearlySection(const Model& m, std::span<const ReportColumn* const> columns,
                         std::vector<std::string>& lines) {
  if (!m.run.ReportColumnFlags[0]) return;
  lines.push_back("TOTAL FOR ONE YEAR (" + m.input.EnergyUnit + "):");
  std::string row = "Annual:        ";
  row += m.delim;
  for (const ReportColumn* column : columns) AppendCell(row, YearlyCell(m, *column), m.delim);
  lines.push_back(std::move(row));
  lines.emplace_back();
}

}  // namespace zv
