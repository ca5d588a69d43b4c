// The report blocks of the run modes: storage market analysis, price-flow table, price-level table, the
// special serial line, the serial results and the warning lines of the single run.
#include "dataset/KeysNotRead.h"
#include "engine/core/CapacityRaises.h"
#include "engine/core/DistributionKeys.h"
#include "results/ReportBlocks.h"
#include "results/ReportTexts.h"

namespace zv {

namespace {

std::string Cell(const Model& m, int decimals, double value) {
  return FormatFixedWidth(decimals, value, m.fmt);
}

}  // namespace

void AppendStorageAnalysisBlock(const Model& m, const std::string& workingLine,
                                std::vector<std::string>& lines) {
  const auto& e = m.engine;
  const char d = m.delim;
  lines.push_back(workingLine);
  lines.emplace_back("            Nordpool   Pump   Turbine   Pumpstorage");

  std::string annual = "Annual:   ";
  annual += d;
  annual += d;
  AppendCell(annual, Cell(m, 2, e.stat_exmarket_price[16]), d);
  AppendCell(annual, Cell(m, 2, e.stat_pump_el[16]), d);
  AppendCell(annual, Cell(m, 2, e.stat_turbine_el[16]), d);
  AppendCell(annual,
             Cell(m, 2, (e.hourarray_pumped_storage[kHoursPerYear] - e.hourarray_pumped_storage[1]) / 1e6),
             d);
  lines.push_back(std::move(annual));
  lines.emplace_back();

  const auto& labels = StorageAnalysisRowLabels();
  for (long r = 1; r <= 15; ++r) {
    std::string row(labels[static_cast<std::size_t>(r - 1)]);
    row += d;
    AppendCell(row, Cell(m, 0, e.stat_exmarket_price[r]), d);
    AppendCell(row, Cell(m, 0, e.stat_pump_el[r]), d);
    AppendCell(row, Cell(m, 0, e.stat_turbine_el[r]), d);
    AppendCell(row, Cell(m, 2, e.stat_pumped_storage[r]), d);
    lines.push_back(std::move(row));
    if (r == 12) lines.emplace_back();
  }
  lines.emplace_back();
  lines.emplace_back();

  lines.push_back("HOURVALUES (" + m.input.CapacityUnit + "):");
  for (long h = 1; h <= kHoursPerYear; ++h) {
    std::string row = Cell(m, 0, static_cast<double>(h));
    row += d;
    AppendCell(row, Cell(m, 2, e.hourarray_exmarket_price[h]), d);
    AppendCell(row, Cell(m, 2, e.hourarray_pump_el[h]), d);
    AppendCell(row, Cell(m, 2, e.hourarray_turbine_el[h]), d);
    AppendCell(row, Cell(m, 2, e.hourarray_pumped_storage[h]), d);
    lines.push_back(std::move(row));
  }
}

void AppendPriceFlowTable(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines) {
  const char d = m.delim;
  std::string levels;
  for (std::size_t k = 0; k < kPrintedPriceLevels; ++k)
    AppendCell(levels, Cell(m, 2, tables.PriceLevels[k]), d);
  lines.push_back(std::move(levels));
  for (long h = 1; h <= kHoursPerYear; ++h) {
    std::string row;
    for (std::size_t k = 0; k < kPrintedPriceLevels; ++k)
      AppendCell(row, Cell(m, 0, tables.PriceFlowMatrix.at(k)[h]), d);
    lines.push_back(std::move(row));
  }
}

void AppendPriceLevelTable(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines) {
  const char d = m.delim;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    std::string row;
    for (std::size_t k = 0; k < kFivePriceLevels; ++k) {
      if (k > 0) row += d;
      row += Cell(m, 2, tables.PriceLevelHourlyPrices.at(k)[h]);
      row += d;
      row += Cell(m, 0, tables.PriceFlowMatrix.at(k)[h]);
    }
    lines.push_back(std::move(row));
  }
}

void AppendSpecialSerialLine(const Model& m, std::vector<std::string>& lines) {
  const auto& e = m.engine;
  const TFuelVector& fuel = e.output_fuel_sum;
  // Coal, oil, natural gas, biomass, renewable, total; critical excess; the CCS term of the CO2 balance.
  const double cells2[] = {fuel[1], fuel[2], fuel[3],         fuel[4],
                           fuel[5], fuel[9], e.stat_KEOL[16], e.output_CO2[8]};
  const double cells0[] = {e.CostFuelExNgasExchange, e.CostMarginalOperation, e.CostCO2Emission};
  std::string line;
  for (double value : cells2) {
    if (!line.empty()) line += m.delim;
    line += Cell(m, 2, value);
  }
  for (double value : cells0) {
    line += m.delim;
    line += Cell(m, 0, value);
  }
  lines.push_back(std::move(line));
}

void AppendSerialResults(const Model& m, const RunModeTables& tables, std::vector<std::string>& lines) {
  const std::string& output = m.run.SerialOutput;
  std::size_t field = kSerialStepResultNames.size();
  for (std::size_t i = 0; i < kSerialStepResultNames.size(); ++i)
    if (kSerialStepResultNames[i] == output) field = i;
  const int decimals = output == "Total Costs" ? 0 : 2;
  for (int i = 1; i <= m.run.SerialCount; ++i) {
    const auto& step = tables.SerialResults.at(static_cast<std::size_t>(i - 1));
    lines.push_back(field < step.size() ? Cell(m, decimals, step[field]) : std::string());
  }
}

void AppendWarningLines(const Model& m, std::vector<std::string>& lines) {
  std::string warnings;
  for (const WarningLiteral& warning : ReportWarningLiterals())
    if (m.engine.*warning.Flag) warnings += ReportWarningText(m, warning);
  // Not among the system's original warnings: a capacity the run raised above the data set's, which the
  // results were simulated with.
  for (const std::string& raise : CapacityRaiseTexts(m)) warnings += ReportWarningOfWords(raise);
  // Nor these: a distribution file whose values below 0 were read as 0, and one of only zeros, which
  // spread an annual amount above 0 to 0.
  for (const std::string& profile : ProfileWarningTexts(m)) warnings += ReportWarningOfWords(profile);
  // Nor a value of the data set beyond its field's limits, run as it stands, as the run rules found it.
  for (const std::string& beyond : m.run.DataSetWarnings) warnings += ReportWarningOfWords(beyond);
  // Nor the key lines of the data set's file that this version does not read, whose inputs kept their
  // start-up values.
  for (const std::string& key : KeysNotReadTexts(m.input.UnreadKeys)) warnings += ReportWarningOfWords(key);
  lines.emplace_back();
  lines.push_back(std::move(warnings));
  lines.emplace_back();
}

}  // namespace zv
