// The annual and hourly test dumps: the values their tables name, formatted one per line.
#include "results/TestDumps.h"

#include <iterator>

#include "results/CostPageTexts.h"

namespace zv {

namespace {

constexpr int kAnnualDecimals = 4;
constexpr int kHourlyDecimals = 2;
constexpr int kFuelElements = 9;     // coal .. total of a fuel vector
constexpr int kRecordElements = 16;  // a statistics record

double ScalarValue(const Model& m, const ScalarSource& source) {
  switch (source.Origin) {
    case ScalarOrigin::Input:
      return m.input.*source.InputValue;
    case ScalarOrigin::InputElement:
      return (m.input.*source.InputArray)[source.Index];
    case ScalarOrigin::Derived:
      return m.derived.*source.DerivedValue;
    case ScalarOrigin::Engine:
      return m.engine.*source.EngineValue;
    case ScalarOrigin::InvestmentSize:
      return m.engine.InvestmentSize[source.Index];
  }
  return 0;
}

double AnnualValue(const EngineState& e, const AnnualDumpRow& row) {
  switch (row.Kind) {
    case AnnualDumpKind::AnnualSum:
      return (e.*row.Record)[16];
    case AnnualDumpKind::PaymentSum:
      return (e.*row.Record)[16] * 1000000;
    case AnnualDumpKind::Total:
      return (e.*row.Fuel)[9];
    case AnnualDumpKind::TotalsAdded:
      return (e.*row.Fuel)[9] + (e.*row.SecondFuel)[9];
    case AnnualDumpKind::NegatedTotal:
      return -(e.*row.Fuel)[9];
    case AnnualDumpKind::Value:
      return e.*row.Value;
    case AnnualDumpKind::ChangeFromStart: {
      const double change = ((e.*row.Series)[kHoursPerYear] - e.*row.Value) / 1000000;
      return row.Added == nullptr ? change : change + e.*row.Added;
    }
    case AnnualDumpKind::ChangeOverYear:
      return ((e.*row.Series)[kHoursPerYear] - (e.*row.Series)[1]) / 1000000;
    case AnnualDumpKind::AnnualCostsTotal:
      return e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
  }
  return 0;
}

// Appends `count` copies of one formatted value.
void AppendRepeated(std::vector<std::string>& lines, const std::string& text, int count) {
  lines.insert(lines.end(), static_cast<std::size_t>(count), text);
}

// The 8784 lines of one series of the hourly dump.
void AppendSeries(const Model& m, const HourlyDumpRow& row, const std::string& zero,
                  std::vector<std::string>& lines) {
  const auto cell = [&](double value) { return FormatFixedWidth(kHourlyDecimals, value, m.fmt); };
  switch (row.Kind) {
    case HourlyDumpKind::Hourly:
      for (double value : (m.engine.*row.Hourly).Raw()) lines.push_back(cell(value));
      return;
    case HourlyDumpKind::FuelVector:
      for (int k = 1; k <= kFuelElements; ++k) lines.push_back(cell((m.engine.*row.Fuel)[k]));
      return AppendRepeated(lines, zero, kHoursPerYear - kFuelElements);
    case HourlyDumpKind::StatisticsRecord:
      for (int k = 1; k <= kRecordElements; ++k) lines.push_back(cell((m.engine.*row.Record)[k]));
      return AppendRepeated(lines, zero, kHoursPerYear - kRecordElements);
    case HourlyDumpKind::Constant:
      return AppendRepeated(lines, cell(ScalarValue(m, row.Value)), kHoursPerYear);
    case HourlyDumpKind::Ratio: {
      const double divisor = ScalarValue(m, row.Divisor);
      const double value = divisor == 0 ? 0 : ScalarValue(m, row.Value) / divisor;
      return AppendRepeated(lines, cell(value), kHoursPerYear);
    }
    case HourlyDumpKind::Zero:
      return AppendRepeated(lines, zero, kHoursPerYear);
  }
}

// Appends the lines built apart, so that a failure while they are built leaves the caller's list as it
// was.
void AppendAll(std::vector<std::string>& lines, std::vector<std::string>&& built) {
  if (lines.empty()) {
    lines = std::move(built);
    return;
  }
  lines.insert(lines.end(), std::make_move_iterator(built.begin()), std::make_move_iterator(built.end()));
}

}  // namespace

std::array<double, kAnnualDumpLines> AnnualDumpValues(const Model& m) {
  std::array<double, kAnnualDumpLines> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = AnnualValue(m.engine, kAnnualDumpRows[i]);
  return values;
}

void AppendAnnualDumpLines(const Model& m, std::vector<std::string>& lines) {
  const auto values = AnnualDumpValues(m);
  std::vector<std::string> built;
  built.reserve(values.size());
  for (double value : values) built.push_back(FormatFixedWidth(kAnnualDecimals, value, m.fmt));
  AppendAll(lines, std::move(built));
}

void AppendHourlyDumpLines(const Model& m, std::vector<std::string>& lines) {
  const std::string zero = FormatFixedWidth(kHourlyDecimals, 0, m.fmt);
  std::vector<std::string> built;
  built.reserve(kHourlyDumpLines);
  for (const HourlyDumpRow& row : kHourlyDumpRows) AppendSeries(m, row, zero, built);
  AppendAll(lines, std::move(built));
}

void FindLinesTest(Model& m, std::vector<std::string>& Lines) {
  RunSimulationWithInvestmentCosts(m);
  AppendAnnualDumpLines(m, Lines);
}

void FindLinesTest2(Model& m, std::vector<std::string>& Lines) {
  RunSimulationWithInvestmentCosts(m);
  AppendHourlyDumpLines(m, Lines);
}

bool ChoosesHourlyDump(std::string_view switchValue) {
  return switchValue == "BrennixDataTransport";
}

void FindLinesTestFor(std::string_view switchValue, Model& m, std::vector<std::string>& Lines) {
  if (ChoosesHourlyDump(switchValue))
    FindLinesTest2(m, Lines);
  else
    FindLinesTest(m, Lines);
}

}  // namespace zv
