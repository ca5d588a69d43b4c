// The hourly values section: one row per hour of the chosen range with the hourly quantity of every
// switched-on column.
#include <algorithm>
#include <array>

#include "dataset/Errors.h"
#include "results/ReportBlocks.h"

namespace zv {

namespace {

constexpr std::size_t kMaxTerms = 3;  // the CSHP columns combine three series

// Where the cells of one column come from: its series (and those of a combined column's further terms)
// as 0-based hour arrays, and the factor of the payment columns.
struct HourlySource {
  std::array<const double*, kMaxTerms> Series{};
  std::array<double, kMaxTerms> Sign{};
  std::size_t Count = 0;
  double Factor = 1;

  double At(std::size_t hourIndex) const {
    double value = Series[0][hourIndex];
    for (std::size_t t = 1; t < Count; ++t) value += Sign[t] * Series[t][hourIndex];
    return value * Factor;
  }
};

HourlySource SourceOf(const EngineState& e, const ReportColumn& column) {
  HourlySource source;
  source.Series[0] = (e.*column.Series).Raw().data();
  source.Sign[0] = 1;
  source.Count = 1;
  for (const ColumnTerm& term : column.Terms) {
    source.Series.at(source.Count) = (e.*term.Series).Raw().data();
    source.Sign.at(source.Count) = term.Sign;
    ++source.Count;
  }
  // The payment series (millions per hour) are shown in thousands.
  if (column.Yearly == YearlyRule::Payment) source.Factor = 1000;
  return source;
}

}  // namespace

void AppendHourlySection(const Model& m, std::span<const ReportColumn* const> columns, int firstHour,
                         int lastHour, std::vector<std::string>& lines) {
  if (!m.run.ReportColumnFlags[2]) return;
  lines.push_back("HOURLY VALUES (" + m.input.CapacityUnit + "):");
  if (lastHour < firstHour) return;
  if (firstHour < 1 || lastHour > kHoursPerYear)
    ThrowIndexOutOfRange(firstHour < 1 ? firstHour : lastHour, 1, kHoursPerYear);

  std::vector<HourlySource> sources;
  sources.reserve(columns.size());
  for (const ReportColumn* column : columns) sources.push_back(SourceOf(m.engine, *column));

  // The series are read a block of hours at a time, column by column, so that each is read in order
  // rather than 150 series at once hour by hour (which leaves most reads waiting for memory).
  constexpr int kBlockHours = 256;
  std::vector<double> block(sources.size() * kBlockHours);
  const char d = m.delim;
  const std::size_t rowSize = 16 + 9 * columns.size();
  lines.reserve(lines.size() + static_cast<std::size_t>(lastHour - firstHour + 1));
  for (int blockFirst = firstHour; blockFirst <= lastHour; blockFirst += kBlockHours) {
    const int blockHours = std::min(kBlockHours, lastHour - blockFirst + 1);
    for (std::size_t c = 0; c < sources.size(); ++c)
      for (int j = 0; j < blockHours; ++j)
        block[c * kBlockHours + static_cast<std::size_t>(j)] =
            sources[c].At(static_cast<std::size_t>(blockFirst - 1 + j));
    for (int j = 0; j < blockHours; ++j) {
      std::string row;
      row.reserve(rowSize);
      row = "      ";
      AppendFixedWidth(row, 0, blockFirst + j, m.fmt);
      row += d;
      std::size_t c = 0;
      try {
        for (; c < sources.size(); ++c) {
          AppendFixedWidth(row, 0, block[c * kBlockHours + static_cast<std::size_t>(j)], m.fmt);
          row += d;
        }
      } catch (const ZorvaError&) {
        RethrowAtPlace("Results report, hourly values, " + ColumnWords(m.input, *columns[c]) + ", hour " +
                       std::to_string(blockFirst + j));
      }
      lines.push_back(std::move(row));
    }
  }
}

}  // namespace zv
