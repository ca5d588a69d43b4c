// The hourly values section: one row per hour of the chosen range with the hourly quantity of every
// switched-on column.
#include "results/ReportBlocks.h"

namespace zv {

void AppendHourlySection(const Model& m, std::span<const ReportColumn* const> columns, int firstHour,
                         int lastHour, std::vector<std::string>& lines) {
  if (!m.run.ReportColumnFlags[2]) return;
  lines.push_back("HOURLY VALUES (" + m.input.CapacityUnit + "):");
  const auto& e = m.engine;
  const char d = m.delim;
  const std::size_t rowSize = 16 + 9 * columns.size();
  for (long h = firstHour; h <= lastHour; ++h) {
    std::string row;
    row.reserve(rowSize);
    row = "      ";
    AppendCell(row, FormatFixedWidth(0, static_cast<double>(h), m.fmt), d);
    for (const ReportColumn* column : columns) {
      double value = ColumnHourValue(e, *column, h);
      if (column->Yearly == YearlyRule::Payment) value *= 1000;  // millions per hour shown in thousands
      AppendCell(row, FormatFixedWidth(0, value, m.fmt), d);
    }
    lines.push_back(std::move(row));
  }
}

}  // namespace zv
