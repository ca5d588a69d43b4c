// The yearly totals section: the annual figure of every switched-on column in one row.
#include "dataset/Errors.h"
#include "results/ReportBlocks.h"

namespace zv {

namespace {

// Content before hour 1 of the storage a content column measures from (MWh).
double StorageStartValue(const EngineState& e, StorageStart which) {
  switch (which) {
    case StorageStart::None:
      return 0;
    case StorageStart::Csp:
      return e.CspStorageStart;
    case StorageStart::Hydro:
      return e.HydroStorageStart;
    case StorageStart::GeothGr2:
      return e.GeothStorageStartGr2;
    case StorageStart::GeothGr3:
      return e.GeothStorageStartGr3;
    case StorageStart::ThermalGr3:
      return e.ThermalStorageStartGr3;
    case StorageStart::V2G:
      return e.V2GStorageStart;
    case StorageStart::TransportH2:
      return e.TransportH2StorageStart;
    case StorageStart::MicroChpH2:
      return e.MicroChpH2StorageStart;
    case StorageStart::HouseholdHeat:
      return e.HouseholdHeatStorageStart;
    case StorageStart::Pumped:
      return e.PumpedStorageStart;
    case StorageStart::Pumped2:
      return e.Pumped2StorageStart;
  }
  return 0;
}

// The amount added to a content's yearly figure (TWh): the steam-storage losses of the waste plants.
double StorageAddition(const EngineState& e, StorageStart which) {
  if (which == StorageStart::GeothGr2) return e.GeothStorageAddGr2;
  if (which == StorageStart::GeothGr3) return e.GeothStorageAddGr3;
  return 0;
}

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
      return FormatFixedWidth(2, ColumnRecordValue(e, column, 16), m.fmt);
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
  for (const ReportColumn* column : columns) {
    try {
      AppendCell(row, YearlyCell(m, *column), m.delim);
    } catch (const ZorvaError&) {
      RethrowAtPlace("Results report, total for one year, " + ColumnWords(m.input, *column));
    }
  }
  lines.push_back(std::move(row));
  lines.emplace_back();
}

}  // namespace zv
