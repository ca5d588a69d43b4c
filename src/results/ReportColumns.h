// The report column catalogue: 150 columns in print order, each switched by one group flag of
// ReportColumnFlags, with its two header texts, hourly quantity and statistics record; the walk over the
// switched-on columns and the two header lines that the yearly, monthly and hourly sections share.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

constexpr int kReportColumnCount = 150;

using SeriesMember = THourlySeries EngineSeries::*;
using RecordMember = TSeriesStatistics EngineSeries::*;

// A further term of a combined column (the CSHP heat of groups 2 and 3 less waste and geothermal heat, the
// sum of the two rock-bed steam outputs, of the two CO2-hydrogenation grid-gas series).
struct ColumnTerm {
  double Sign;  // +1 or -1
  SeriesMember Series;
  RecordMember Record;
};

// The yearly cell of a column.
enum class YearlyRule : unsigned char {
  Record,          // element 16 of the record (of every term), 2 decimals
  LastMinusStart,  // contents: (last hour - the storage's start value) / 1e6 (+ its addition), 2 decimals
  LastMinusFirst,  // contents: (last hour - first hour) / 1e6, 2 decimals
  NoRecord,        // no record in the engine: figures of the hourly values, 2 decimals in every row
  PercentText,     // the text " Percent"
  Payment,         // payments: element 16 x 1e6 (the annual sum), 0 decimals; hourly cells x 1000
};

// The start value (and addition) from which a content column's yearly figure is measured.
enum class StorageStart : unsigned char {
  None,
  Csp,
  Hydro,
  GeothGr2,  // plus GeothStorageAddGr2
  GeothGr3,  // plus GeothStorageAddGr3
  ThermalGr3,
  V2G,
  TransportH2,
  MicroChpH2,
  HouseholdHeat,
  Pumped,   // electricity storage 1
  Pumped2,  // electricity storage 2
};

// Which payment a payment column shows; it decides the column's monthly row 13.
enum class PaymentKind : unsigned char { None, Import, Export, Bottleneck, AddExport };

struct ReportColumn {
  int Number;           // 1..150, the print order
  int Group;            // index into ReportColumnFlags
  const char* Header1;  // null for the renewable columns 5-11: chosen by the source's type name
  const char* Header2;
  SeriesMember Series;  // the hourly quantity (its first term for a combined column)
  RecordMember Record;  // null for the columns without a record in the engine (97, 98)
  YearlyRule Yearly = YearlyRule::Record;
  StorageStart Start = StorageStart::None;
  bool NeedsIndvHPStorage = false;  // also needs Input_Button_IndvHPStorage "Active" (97, 98)
  PaymentKind Payment = PaymentKind::None;
  std::span<const ColumnTerm> Terms = {};  // further terms of a combined column
};

// The 150 columns in print order.
std::span<const ReportColumn> ReportColumnCatalogue();

// The switched-on columns in print order: group flag on and, for columns 97 and 98, the individual
// heat-pump storage "Active".
std::vector<const ReportColumn*> ActiveReportColumns(const RunOptions& run, const InputDataSet& input);

// Header line 1 of renewable source `res` (1..7) for its type name. A name that is none of the seven type
// names still gets a cell ("  RES<n>  "), so that the header lines stay in step with the value rows.
std::string_view RenewableHeader1(int res, std::string_view typeName);

// A label of the report without the blanks around it, as a message names its row ("January").
std::string TrimmedLabel(std::string_view label);

// A column as a message names it: its number and its two header texts ("column 12 \"Import Electr.\"").
std::string ColumnWords(const InputDataSet& in, const ReportColumn& column);

// Appends header line 1, header line 2 and an empty line.
void AppendHeaderLines(const Model& m, std::span<const ReportColumn* const> columns,
                       std::vector<std::string>& lines);

// The value of a column's hourly quantity at hour h (all terms combined), before any scaling.
double ColumnHourValue(const EngineState& e, const ReportColumn& column, long h);

// Element r of a column's record, with the terms of a combined column combined; its maximum and minimum
// (elements 14 and 15) are those of the combined hourly values. A column without a record (97, 98) gives
// the record of its hourly values.
double ColumnRecordValue(const EngineState& e, const ReportColumn& column, long r);

// Appends one report cell and the separator.
inline void AppendCell(std::string& line, std::string_view cell, char delim) {
  line += cell;
  line += delim;
}

}  // namespace zv
