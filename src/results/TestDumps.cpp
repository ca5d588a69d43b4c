// The annual and hourly test dumps: the values their tables name, formatted one per line.
#include "results/TestDumps.h"

#include <cmath>
#include <iterator>

#include "dataset/TextFile.h"
#include "engine/RunDriver.h"
#include "results/CostPageTexts.h"
#include "results/RunRules.h"

namespace zv {

namespace {

// Annual figures are formatted with 4 decimals and hourly cells with 2, matching the dump
// description in the header.
constexpr int kAnnualDecimals = 4;
constexpr int kHourlyDecimals = 2;
// Fuel vectors are read from index 1 to 9 and element 9 is the total, so a FuelVector series fills
// its first 9 lines and pads the other 8775 hours with zero lines.
constexpr int kFuelElements = 9;     // coal .. total of a fuel vector
constexpr int kRecordElements = 16;  // a statistics record

// Picks the member pointer that matches the source's Origin; only InputElement and InvestmentSize
// also use Index.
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
  // Reached only for an Origin value outside the listed cases, which then reads as 0.
  return 0;
}

double AnnualValue(const EngineState& e, const AnnualDumpRow& row) {
  switch (row.Kind) {
    case AnnualDumpKind::AnnualSum:
      // Element 16 of a statistics record holds the annual sum.
      return (e.*row.Record)[16];
    case AnnualDumpKind::PaymentSum:
      // The sum is scaled by 1,000,000, the same factor the yearly section applies to payment
      // columns.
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
      // Hourly content is in MWh and the figure is in TWh: a last hour of 3,500,000 and a start of
      // 500,000 give 3.0, and Added, when set, is added to that in TWh.
      const double change = ((e.*row.Series)[kHoursPerYear] - e.*row.Value) / 1000000;
      return row.Added == nullptr ? change : change + e.*row.Added;
    }
    case AnnualDumpKind::ChangeOverYear:
      // Same scaling as above, but measured from the series' hour 1 instead of a stored start
      // value.
      return ((e.*row.Series)[kHoursPerYear] - (e.*row.Series)[1]) / 1000000;
    case AnnualDumpKind::AnnualCostsTotal:
      return e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
  }
  return 0;
}

// Where the dump's lines go: a list of lines, or the bytes of the file with CR LF after each line.
class LineSink {
 public:
  // Both sinks offer Line and Repeat, so EmitHourlyDump is written once as a template and serves
  // either output.
  explicit LineSink(std::vector<std::string>& lines) : lines_(lines) {}
  void Line(std::string text) { lines_.push_back(std::move(text)); }
  void Repeat(const std::string& text, int count) {
    lines_.insert(lines_.end(), static_cast<std::size_t>(count), text);
  }

 private:
  std::vector<std::string>& lines_;
};

class TextSink {
 public:
  explicit TextSink(std::string& text) : text_(text) {}
  void Line(const std::string& line) {
    text_ += line;
    text_ += "\r\n";
  }
  void Repeat(const std::string& line, int count) {
    // Appends one line at a time so each repeated line also gets its own CR LF.
    for (int i = 0; i < count; ++i) Line(line);
  }

 private:
  std::string& text_;
};

// The 8784 lines of one series of the hourly dump.
template <class Sink>
void EmitSeries(const Model& m, const HourlyDumpRow& row, const std::string& zero, Sink& sink) {
  // Every cell is fixed-width with 2 decimals in the model's number format.
  const auto cell = [&](double value) { return FormatFixedWidth(kHourlyDecimals, value, m.fmt); };
  switch (row.Kind) {
    case HourlyDumpKind::Hourly: {
      // Series often keep one value for many hours (zero above all): a run of equal values is
      // formatted once.
      const auto values = (m.engine.*row.Hourly).Raw();
      std::string text;
      for (std::size_t h = 0; h < values.size(); ++h) {
        // Under ==, 0.0 and -0.0 compare equal, so signbit keeps them apart and each is formatted
        // for itself; NaN never equals its neighbour and is always formatted again.
        const bool same =
            h > 0 && values[h] == values[h - 1] && std::signbit(values[h]) == std::signbit(values[h - 1]);
        if (!same) text = cell(values[h]);
        sink.Line(text);
      }
      return;
    }
    case HourlyDumpKind::FuelVector:
      for (int k = 1; k <= kFuelElements; ++k) sink.Line(cell((m.engine.*row.Fuel)[k]));
      // Every kind of series must yield exactly kHoursPerYear lines, so that line positions line
      // up across two dumps.
      return sink.Repeat(zero, kHoursPerYear - kFuelElements);
    case HourlyDumpKind::StatisticsRecord:
      for (int k = 1; k <= kRecordElements; ++k) sink.Line(cell((m.engine.*row.Record)[k]));
      return sink.Repeat(zero, kHoursPerYear - kRecordElements);
    case HourlyDumpKind::Constant:
      return sink.Repeat(cell(ScalarValue(m, row.Value)), kHoursPerYear);
    case HourlyDumpKind::Ratio: {
      const double divisor = ScalarValue(m, row.Divisor);
      // A zero divisor yields 0 instead of infinity or NaN.
      const double value = divisor == 0 ? 0 : ScalarValue(m, row.Value) / divisor;
      return sink.Repeat(cell(value), kHoursPerYear);
    }
    case HourlyDumpKind::Zero:
      return sink.Repeat(zero, kHoursPerYear);
  }
}

template <class Sink>
void EmitHourlyDump(const Model& m, Sink& sink) {
  // The zero cell is formatted once and reused for all padding lines.
  const std::string zero = FormatFixedWidth(kHourlyDecimals, 0, m.fmt);
  for (const HourlyDumpRow& row : kHourlyDumpRows) EmitSeries(m, row, zero, sink);
}

// Appends the lines built apart, so that a failure while they are built leaves the caller's list as it
// was.
void AppendAll(std::vector<std::string>& lines, std::vector<std::string>&& built) {
  // When the caller's list is empty, the built vector is moved in whole instead of being moved
  // element by element.
  if (lines.empty()) {
    lines = std::move(built);
    return;
  }
  lines.insert(lines.end(), std::make_move_iterator(built.begin()), std::make_move_iterator(built.end()));
}

}  // namespace

std::array<double, kAnnualDumpLines> AnnualDumpValues(const Model& m) {
  std::array<double, kAnnualDumpLines> values{};
  // Line i of the dump is row i of kAnnualDumpRows.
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
  std::vector<std::string> built;
  built.reserve(kHourlyDumpLines);
  LineSink sink(built);
  EmitHourlyDump(m, sink);
  AppendAll(lines, std::move(built));
}

void AppendHourlyDumpText(const Model& m, std::string& text) {
  // 2,196,000 lines at 10 bytes reserve about 22 MB, so the string rarely has to grow.
  constexpr std::size_t kBytesPerLine = 10;  // 8 characters and CR LF for nearly every value
  std::string built;
  built.reserve(static_cast<std::size_t>(kHourlyDumpLines) * kBytesPerLine);
  TextSink sink(built);
  EmitHourlyDump(m, sink);
  // As in AppendAll, the caller's text is touched only after the whole dump is built.
  if (text.empty())
    text = std::move(built);
  else
    text += built;
}

// The dumps show the capacities the run simulated, not the smaller ones the data set may hold.
void FindLinesTest(Model& m, std::vector<std::string>& Lines) {
  // The run rules are applied before the simulation runs; the capacities object is created after
  // the run and lives until return, so the lines are built while it is in force.
  ApplyRunRules(m);
  RunSimulationWithInvestmentCosts(m);
  const RunCapacitiesInForce used(m);
  AppendAnnualDumpLines(m, Lines);
}

void FindLinesTest2(Model& m, std::vector<std::string>& Lines) {
  ApplyRunRules(m);
  RunSimulationWithInvestmentCosts(m);
  const RunCapacitiesInForce used(m);
  AppendHourlyDumpLines(m, Lines);
}

bool ChoosesHourlyDump(std::string_view switchValue) {
  // The comparison is exact and case-sensitive; any other value, the empty one included, selects
  // the annual dump.
  return switchValue == "BrennixDataTransport";
}

void WriteTestDump(std::string_view switchValue, Model& m, const std::filesystem::path& file) {
  std::string text;
  if (ChoosesHourlyDump(switchValue)) {
    ApplyRunRules(m);
    RunSimulationWithInvestmentCosts(m);
    const RunCapacitiesInForce used(m);
    AppendHourlyDumpText(m, text);
  } else {
    std::vector<std::string> lines;
    FindLinesTest(m, lines);
    // The annual lines are joined with CR LF, the same bytes TextSink produces for the hourly
    // dump.
    for (const std::string& line : lines) {
      text += line;
      text += "\r\n";
    }
  }
  // The file is written only once, after the full text exists.
  WriteFileBytes(file, text);
}

// Applies the same switch test as WriteTestDump, but returns lines instead of writing a file.
void FindLinesTestFor(std::string_view switchValue, Model& m, std::vector<std::string>& Lines) {
  if (ChoosesHourlyDump(switchValue))
    FindLinesTest2(m, Lines);
  else
    FindLinesTest(m, Lines);
}

}  // namespace zv
