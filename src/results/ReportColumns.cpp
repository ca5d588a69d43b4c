// The walk over the switched-on report columns, the two header lines and the values of a column's
// hourly quantity and record with the terms of a combined column.
#include "results/ReportColumns.h"

#include <algorithm>

namespace zv {

namespace {

constexpr char kHeaderLead[] = "                 ";  // 17 blanks before the first separator

std::string_view NameOfRenewable(const InputDataSet& in, int res) {
  switch (res) {
    case 1:
      return in.NameRES1;
    case 2:
      return in.NameRES2;
    case 3:
      return in.NameRES3;
    case 4:
      return in.NameRES4;
    case 5:
      return in.NameRES5;
    case 6:
      return in.NameRES6;
    default:
      return in.NameRES7;
  }
}

// Columns 5-11 show RES1 to RES7.
constexpr int kFirstRenewableColumn = 5;

std::string_view Header1Of(const InputDataSet& in, const ReportColumn& column) {
  if (column.Header1 != nullptr) return column.Header1;
  const int res = column.Number - kFirstRenewableColumn + 1;
  return RenewableHeader1(res, NameOfRenewable(in, res));
}

}  // namespace

std::vector<const ReportColumn*> ActiveReportColumns(const RunOptions& run, const InputDataSet& input) {
  const bool storageActive = input.Input_Button_IndvHPStorage == "Active";
  std::vector<const ReportColumn*> columns;
  for (const ReportColumn& column : ReportColumnCatalogue()) {
    if (!run.ReportColumnFlags.at(static_cast<std::size_t>(column.Group))) continue;
    if (column.NeedsIndvHPStorage && !storageActive) continue;
    columns.push_back(&column);
  }
  return columns;
}

std::string TrimmedLabel(std::string_view label) {
  while (!label.empty() && label.front() == ' ') label.remove_prefix(1);
  while (!label.empty() && label.back() == ' ') label.remove_suffix(1);
  return std::string(label);
}

std::string ColumnWords(const InputDataSet& in, const ReportColumn& column) {
  std::string words;
  for (std::string_view header : {Header1Of(in, column), std::string_view(column.Header2)}) {
    const std::string trimmed = TrimmedLabel(header);
    if (trimmed.empty()) continue;
    if (!words.empty()) words += ' ';
    words += trimmed;
  }
  return "column " + std::to_string(column.Number) + " \"" + words + "\"";
}

void AppendHeaderLines(const Model& m, std::span<const ReportColumn* const> columns,
                       std::vector<std::string>& lines) {
  std::string line1 = kHeaderLead;
  std::string line2 = kHeaderLead;
  line1 += m.delim;
  line2 += m.delim;
  for (const ReportColumn* column : columns) {
    AppendCell(line1, Header1Of(m.input, *column), m.delim);
    AppendCell(line2, column->Header2, m.delim);
  }
  lines.push_back(std::move(line1));
  lines.push_back(std::move(line2));
  lines.emplace_back();
}

double ColumnHourValue(const EngineState& e, const ReportColumn& column, long h) {
  double value = (e.*column.Series)[h];
  for (const ColumnTerm& term : column.Terms) value += term.Sign * (e.*term.Series)[h];
  return value;
}

namespace {

constexpr long kMaximumElement = 14;
constexpr long kMinimumElement = 15;

// The largest (smallest) of a combined column's hourly values: the extremes of its terms need not fall
// in the same hour, so combining them would give a figure no hour has.
double CombinedHourExtreme(const EngineState& e, const ReportColumn& column, bool largest) {
  double extreme = ColumnHourValue(e, column, 1);
  for (long h = 2; h <= kHoursPerYear; ++h) {
    const double value = ColumnHourValue(e, column, h);
    extreme = largest ? std::max(extreme, value) : std::min(extreme, value);
  }
  return extreme;
}

}  // namespace

double ColumnRecordValue(const EngineState& e, const ReportColumn& column, long r) {
  if (column.Record == nullptr) {
    // The heat pumps' flexibility potentials keep no record in the engine: their figures come from
    // their own hourly values.
    TSeriesStatistics record;
    CalcMonthlyStatistics(e.*column.Series, record);
    return record[r];
  }
  if (!column.Terms.empty() && (r == kMaximumElement || r == kMinimumElement))
    return CombinedHourExtreme(e, column, r == kMaximumElement);
  double value = (e.*column.Record)[r];
  for (const ColumnTerm& term : column.Terms) value += term.Sign * (e.*term.Record)[r];
  return value;
}

}  // namespace zv
