// Stand-ins for the results text and the test dumps while the results module is not part of the build:
// they run the simulation as the real ones do and write a short report and dumps of the right length
// from the online file's series.
#include "app/ResultsServices.h"

#if !__has_include("results/ResultsText.h") || !__has_include("results/TestDumps.h")
#include <algorithm>

#include "app/OnlineFileBlocks.h"
#include "binding/FormTransfer.h"
#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#endif

namespace zv {

#if !__has_include("results/ResultsText.h")
void FindLines(Model& m, std::vector<std::string>& Lines) {
  ReadInputDataFromForm(m);
  RunSimulation(m);
  const EngineState& e = m.engine;
  Lines.push_back("RESULT: Data-set: " + m.input.DataSetName);
  Lines.push_back("TOTAL FOR ONE YEAR (" + m.input.EnergyUnit + "):");
  for (const OnlineHourBlock& block : kOnlineHourBlocks)
    Lines.push_back(std::string(block.Key) + m.delim + FormatFixed(AnnualSumTWh(e.*block.Series), 2, m.fmt));
  if (!m.run.ReportColumnFlags[2]) return;
  Lines.push_back("HOURLY VALUES (" + m.input.CapacityUnit + "):");
  const int first = RoundToInt32(m.run.ReportStartHour);
  const int last = RoundToInt32(m.run.ReportEndHour);
  for (int h = std::max(first, 1); h <= std::min(last, kHoursPerYear); ++h) {
    std::string row = IntToStr(h);
    for (const OnlineHourBlock& block : kOnlineHourBlocks) {
      row += m.delim;
      row += FormatFixed((e.*block.Series)[h], 0, m.fmt);
    }
    Lines.push_back(std::move(row));
  }
}
#endif

#if !__has_include("results/TestDumps.h")
void FindLinesTest(Model& m, std::vector<std::string>& Lines) {
  RunSimulation(m);
  constexpr int kAnnualLines = 158;
  for (int i = 0; i < kAnnualLines; ++i) {
    const OnlineHourBlock& block = kOnlineHourBlocks[static_cast<std::size_t>(i) % kOnlineHourBlocks.size()];
    TSeriesStatistics record;
    CalcMonthlyStatistics(m.engine.*block.Series, record);
    Lines.push_back(FormatFixed(record[1 + i / static_cast<int>(kOnlineHourBlocks.size())], 4, m.fmt));
  }
}

void FindLinesTest2(Model& m, std::vector<std::string>& Lines) {
  RunSimulation(m);
  constexpr std::size_t kHourlySeries = 250;
  Lines.reserve(Lines.size() + kHourlySeries * kHoursPerYear);
  for (std::size_t i = 0; i < kHourlySeries; ++i)
    for (double value : (m.engine.*kOnlineHourBlocks[i % kOnlineHourBlocks.size()].Series).Raw())
      Lines.push_back(FormatFixed(value, 2, m.fmt));
}
#endif

}  // namespace zv
