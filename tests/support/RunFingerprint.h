// Whole runs pinned to the exact numbers they give: the sum of every reported series and a bit-for-bit
// hash of all series and records. A change meant only to make the engine faster must leave both exactly
// as they are. A test file lists its data sets as cases and pins them with ZV_PIN_RUNS.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "engine/RunDriver.h"
#include "engine/core/ReportedSeries.h"
#include "engine/market/MarketPassReuse.h"
#include "support/DefaultModel.h"

namespace zv::test {

// Every hourly value of every reported series, added in table order.
inline double SumOfReportedSeries(const Model& m) {
  double sum = 0;
  for (const ReportedSeries& row : ReportedSeriesTable())
    for (double value : (m.engine.*row.Series).Raw()) sum += value;
  return sum;
}

struct FingerprintCase {
  const char* name;
  std::function<void(InputDataSet&)> setUp;  // changes the start-up data set
  double sum;                                // of every reported series
  std::uint64_t hash;                        // EngineSeriesFingerprint
};

// The electrofuel iteration ("Reg2") as the benchmarks run it: 1 TWh/year of liquid fuel and of grid gas.
inline void SetElectrofuelIteration(InputDataSet& in) {
  in.ElectrofuelRegulation = "Reg2";
  in.Input_CO2HydroLiqFuel = 1;       // TWh/year
  in.Input_CO2HydroSynGridGas = 1;    // TWh/year
  in.Input_CO2HydroMaxCapacity = 60;  // MW
}

// Runs the case on a fresh model; a mismatch shows the numbers the run gave, ready to paste.
inline void ExpectRunFingerprint(const FingerprintCase& c) {
  auto m = MakeDefaultModel();
  c.setUp(m->input);
  RunSimulation(*m);
  const double sum = SumOfReportedSeries(*m);
  const std::uint64_t hash = EngineSeriesFingerprint(*m);
  char shown[96];
  std::snprintf(shown, sizeof shown, "%a, 0x%016llxULL", sum, static_cast<unsigned long long>(hash));
  EXPECT_EQ(sum, c.sum) << shown;
  EXPECT_EQ(hash, c.hash) << shown;
}

inline std::string FingerprintCaseName(const ::testing::TestParamInfo<FingerprintCase>& info) {
  return info.param.name;
}

}  // namespace zv::test

// Pins a file's cases under a fixture of the file's own: a value-parameterised test runs on every
// instantiation of its fixture in the program, so files sharing one would run each other's cases.
#define ZV_PIN_RUNS(suite, fixture, cases)                                         \
  class fixture : public ::testing::TestWithParam<::zv::test::FingerprintCase> {}; \
  TEST_P(fixture, GivesExactlyTheNumbersItGaveBefore) {                            \
    ::zv::test::ExpectRunFingerprint(GetParam());                                  \
  }                                                                                \
  INSTANTIATE_TEST_SUITE_P(suite, fixture, ::testing::ValuesIn(cases), ::zv::test::FingerprintCaseName)
