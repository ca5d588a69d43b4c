// The cost overview: its driver (form read, the single or serial runs, the storage analysis when it is
// switched on) and its lines: heading with date and data set, the annual cost rows, the interest rate
// and the investment table copied from the Cost pages.
#include "results/CostOverview.h"

#include <array>
#include <ctime>
#include <string_view>

#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "engine/RunDriver.h"
#include "engine/core/StepWords.h"
#include "engine/storage/MarketStorageSteps.h"
#include "results/AdditionalCostItems.h"
#include "results/CostOverviewTable.h"
#include "results/CostPageTexts.h"
#include "results/ReportBlocks.h"
#include "results/RunModes.h"
#include "results/RunRules.h"

namespace zv {

namespace {

// Indexed by month minus one; CostOverviewDateText checks the range before it indexes.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// Pads with leading zeros to two characters: 7 gives "07", while 12, 123 and -5 stay as they are.
std::string TwoDigits(int value) {
  std::string text = IntToStr(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

// Empty rows never reach here, so the one row without a pointer is the grand total: variable costs
// + annual investment + fixed operation, e.g. 900 + 250 + 50 = 1200.
double RowValue(const EngineState& e, const CostOverviewRow& row) {
  if (row.Value != nullptr) return e.*row.Value;
  return e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
}

void AppendAnnualCostRows(const Model& m, const std::string& money, std::vector<std::string>& lines) {
  const char d = m.delim;
  for (const CostOverviewRow& row : kCostOverviewAnnualRows) {
    if (row.Kind == CostRowKind::Empty) {
      lines.emplace_back();
      continue;
    }
    std::string line(row.Label);
    // Totals take three separators and parts one, so the totals and their parts land in different
    // columns.
    line.append(row.Kind == CostRowKind::Total ? 3 : 1, d);
    // A formatting error is rethrown with the row's trimmed label as its place, so the message
    // names the failing row.
    try {
      line += FormatFixedWidth(0, RowValue(m.engine, row), m.fmt);
    } catch (const ZorvaError&) {
      RethrowAtPlace("Cost overview, \"" + TrimmedLabel(row.Label) + "\"");
    }
    line += d;
    line += money;
    lines.push_back(std::move(line));
  }
}

// Every field is followed by a separator, the last included, as in the column header.
std::string InvestmentRow(char d, const std::string& name, const std::string& investment,
                          const std::string& annual, const std::string& fixed) {
  return name + d + investment + d + annual + d + fixed + d;
}

void AppendInvestmentRows(const Model& m, std::vector<std::string>& lines) {
  const char d = m.delim;
  for (const CostOverviewInvestmentRow& row : kCostOverviewInvestmentRows) {
    lines.push_back(InvestmentRow(d, ControlText(m, row.NameLabel),
                                  CostValueText(m, CostValueColumn::Inv, row.ValueNumber),
                                  CostValueText(m, CostValueColumn::Ann, row.ValueNumber),
                                  CostValueText(m, CostValueColumn::FOM, row.ValueNumber)));
  }
  // The additional items follow the 46 table rows. Their total investment has no value label, so
  // it is formatted here from the data set's input field. Their annual and fixed O&M texts still
  // come from the value labels.
  for (int k = 1; k <= kAdditionalCostItems; ++k) {
    const int number = AdditionalItemLabelNumber(k);
    // k counts from 1, while the member-pointer table counts from 0.
    const double investment = m.input.*kAdditionalItemInvestment[static_cast<std::size_t>(k - 1)];
    const std::string& name = ControlText(m, AdditionalItemNameEdit(k));
    std::string investmentText;
    try {
      investmentText = FormatFixedWidth(0, investment, m.fmt);
    } catch (const ZorvaError&) {
      RethrowAtPlace("Cost overview, \"" + AdditionalItemInMessage(m, k) + "\", investment");
    }
    lines.push_back(InvestmentRow(d, name, investmentText, CostValueText(m, CostValueColumn::Ann, number),
                                  CostValueText(m, CostValueColumn::FOM, number)));
  }
}

}  // namespace

LocalDateTime SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// A month outside 1..12 gives an empty name instead of reading past the array: month 13 gives
// "05--2024 [09:07]".
std::string CostOverviewDateText(const LocalDateTime& time) {
  const std::string_view month =
      time.Month >= 1 && time.Month <= 12 ? kMonthNames[static_cast<std::size_t>(time.Month - 1)] : "";
  return DayMonthYearTimeText(time, month, ':');
}

// The year is not padded: year 987 prints as "987".
std::string DayMonthYearTimeText(const LocalDateTime& time, std::string_view monthName, char timeSeparator) {
  return TwoDigits(time.Day) + "-" + std::string(monthName) + "-" + IntToStr(time.Year) + " [" +
         TwoDigits(time.Hour) + timeSeparator + TwoDigits(time.Minute) + "]";
}

void AppendCostOverview(const Model& m, const LocalDateTime& now, std::vector<std::string>& lines) {
  const char d = m.delim;
  const std::string money = CostOverviewMoneyUnit(m.input);
  // This call adds 111 lines: the first 5 lines up to ANNUAL COSTS, then 31 annual rows, 7 header
  // lines, 66 investment rows and 2 trailing blanks.
  lines.emplace_back();
  lines.push_back("Zorvanelle model 15.1, " + CostOverviewDateText(now));
  lines.push_back("COST OVERVIEW: " + m.input.DataSetName);
  lines.emplace_back();
  lines.emplace_back("ANNUAL COSTS");
  AppendAnnualCostRows(m, money, lines);
  lines.emplace_back("INVESTMENT COSTS");
  lines.emplace_back();
  lines.push_back("Interest Rate (%)       = " + std::string(1, d) +
                  FormatFixedWidth(3, m.input.input_Interest, m.fmt));
  lines.emplace_back();
  // Twelve spaces fill the name column, so the three headings sit over the value columns.
  lines.push_back(std::string(12, ' ') + d + "Total Inv. Costs" + d + "Annual Inv. Costs" + d + "Fixed O&M" +
                  d);
  lines.emplace_back();
  lines.push_back("COSTS (" + money + "):");
  AppendInvestmentRows(m, lines);
  lines.emplace_back();
  lines.emplace_back();
}

void FindLinesCost(Model& m, std::vector<std::string>& Lines, const CostOverviewClock& clock) {
  ReadFormForRun(m);
  // The tables are filled only by the serial loop; after a single run, the storage block gets a
  // default-constructed WorkingLine.
  RunModeTables tables;
  if (m.run.SerialMode == "Off")
    RunSimulation(m);
  else
    RunSerialSteps(m, tables);

  // With Show_CAES "On" the call returns before the investment costs are computed, and no overview
  // line is added.
  if (m.form.button("Show_CAES").Caption == "On") {
    RunCheckedStep(StepWordsOf("CalculateCaesTool"), [&] { CalculateCaesTool(m); });
    AppendStorageAnalysisBlock(m, tables.WorkingLine, Lines);
    return;
  }
  // The last run started from a fresh engine state: the investment figures the overview shows are those
  // of the data set that run used (after a serial loop, of its last step).
  ComputeInvestmentCostsOfTheRun(m);
  // An empty clock falls back to the system time.
  AppendCostOverview(m, clock ? clock() : SystemLocalTime(), Lines);
}

}  // namespace zv
