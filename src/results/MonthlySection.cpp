// The monthly averages section: per switched-on column the 12 monthly averages and the annual average,
// maximum and minimum of its record.
#include "dataset/Errors.h"
#include "results/ReportBlocks.h"
#include "results/ReportTexts.h"

namespace zv {

namespace {

constexpr long kAverageRow = 13;

std::string MonthlyCell(const Model& m, const ReportColumn& column, long r) {
  const auto& e = m.engine;
  if (column.Yearly == YearlyRule::NoRecord)
    return FormatFixedWidth(2, ColumnRecordValue(e, column, r), m.fmt);
  if (r == kAverageRow) {
    switch (column.Payment) {
      case PaymentKind::Bottleneck:
        return "      - ";
      // The average price of the year's import (export); a year without import (export) has none.
      case PaymentKind::Import:
        return FormatFixedWidth(0, e.stat_import[16] != 0 ? e.stat_import_payment[kAverageRow] : 0, m.fmt);
      case PaymentKind::Export:
        return FormatFixedWidth(0, e.stat_export[16] != 0 ? e.stat_export_payment[kAverageRow] : 0, m.fmt);
      case PaymentKind::AddExport:
      case PaymentKind::None:
        break;
    }
  }
  return FormatFixedWidth(0, ColumnRecordValue(e, column, r), m.fmt);
}

}  // namespace

void AppendMonthlySection(const Model& m, std::span<const ReportColumn* const> columns,
                          std::vector<std::string>& lines) {
  if (m.run.ReportColumnFlags[1]) {
    lines.push_back("MONTHLY AVERAGE VALUES (" + m.input.CapacityUnit + "):");
    const auto& labels = MonthlySectionRowLabels();
    for (long r = 1; r <= 15; ++r) {
      std::string row(labels[static_cast<std::size_t>(r - 1)]);
      row += m.delim;
      for (const ReportColumn* column : columns) {
        try {
          AppendCell(row, MonthlyCell(m, *column, r), m.delim);
        } catch (const ZorvaError&) {
          RethrowAtPlace("Results report, monthly average values, " + ColumnWords(m.input, *column) + ", " +
                         TrimmedLabel(labels[static_cast<std::size_t>(r - 1)]));
        }
      }
      lines.push_back(std::move(row));
      if (r == 12) lines.emplace_back();
    }
  }
  lines.emplace_back();
}

}  // namespace zv
