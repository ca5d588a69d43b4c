// FindLines: the form read, the runs of the current run mode and the dispatch to the report blocks.
#include "results/ResultsText.h"

#include <stdexcept>

#include "dataset/FloatingPoint.h"
#include "engine/RunDriver.h"
#include "engine/core/StepWords.h"
#include "engine/storage/MarketStorageSteps.h"
#include "results/AnnualCostsPage.h"
#include "results/CostPageTexts.h"
#include "results/ReportBlocks.h"
#include "results/RunRules.h"

namespace zv {

namespace {

bool StorageAnalysisOn(const Model& m) {
  return m.form.button("Show_CAES").Caption == "On";
}

// The full report of a single run: warnings, annual-costs page, headers, yearly, monthly, hourly.
void AppendSingleRunReport(Model& m, const ReportHourRange& hours, std::vector<std::string>& lines) {
  AppendWarningLines(m, lines);
  if (m.run.ReportColumnFlags[13]) AppendAnnualCostsPage(m, lines);
  const std::vector<const ReportColumn*> columns = ActiveReportColumns(m.run, m.input);
  AppendHeaderLines(m, columns, lines);
  AppendYearlySection(m, columns, lines);
  AppendMonthlySection(m, columns, lines);
  AppendHourlySection(m, columns, hours.First, hours.Last, lines);
}

}  // namespace

ReportHourRange CheckedReportHourRange(const RunOptions& run, const NumberFormat& fmt) {
  const double first = run.ReportStartHour;
  const double last = run.ReportEndHour;
  // The rounded hours (halves to even) must lie within 1..8784; values outside 0.5..8784.5 (NaN too) are
  // refused before the rounding, so that no huge value reaches the integer conversion.
  auto inRange = [](double hour) { return hour >= 0.5 && hour <= kHoursPerYear + 0.5; };
  ReportHourRange hours;
  if (inRange(first) && inRange(last)) {
    hours.First = RoundToInt32(first);
    hours.Last = RoundToInt32(last);
  }
  if (!inRange(first) || !inRange(last) || hours.First < 1 || hours.Last > kHoursPerYear)
    throw std::logic_error("The hours of the hourly values must be between 1 and 8784 (from " +
                           FloatToStr(first, fmt) + " to " + FloatToStr(last, fmt) + ")");
  return hours;
}

void FindLines(Model& m, std::vector<std::string>& Lines) {
  ReadFormForRun(m);
  const RunOptions& run = m.run;
  const bool storageAnalysis = StorageAnalysisOn(m);
  const bool priceModes = run.RunMode == 1 || run.RunMode == 3;
  const bool singleRun = !priceModes && run.SerialMode == "Off";

  // The hour range is checked before any run, so that a bad range never ends a report half written.
  ReportHourRange hours;
  if (!storageAnalysis && singleRun && run.ReportColumnFlags[2]) hours = CheckedReportHourRange(run, m.fmt);

  RunModeTables tables;
  if (run.RunMode == 1)
    RunPriceFlowMode(m, tables);
  else if (run.RunMode == 3)
    RunFivePriceLevelMode(m, tables);
  else if (run.SerialMode == "Off")
    RunSimulationWithInvestmentCosts(m);  // the annual-costs page shows them
  else
    RunSerialSteps(m, tables);

  if (storageAnalysis) {
    RunCheckedStep(StepWordsOf("CalculateCaesTool"), [&] { CalculateCaesTool(m); });
    AppendStorageAnalysisBlock(m, tables.WorkingLine, Lines);
  } else if (run.RunMode == 1) {
    AppendPriceFlowTable(m, tables, Lines);
  } else if (run.RunMode == 3) {
    AppendPriceLevelTable(m, tables, Lines);
  } else if (run.SerialMode == "speciel") {
    AppendSpecialSerialLine(m, Lines);
  } else if (run.SerialMode == "Off") {
    AppendSingleRunReport(m, hours, Lines);
  } else {
    AppendSerialResults(m, tables, Lines);
  }
}

}  // namespace zv
