// Benchmark: one show and one read of the full main form (goal: both together within 2 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "binding/BindingTable.h"
#include "binding/FormTransfer.h"
#include "binding/MainForm.h"

namespace {

// Gives every bound number and text a value of its own, `offset` apart from another data set's.
void FillBoundVariables(zv::Model& m, double offset) {
  int i = 0;
  for (std::span<const zv::BindingRow> table : zv::AllBindingTables()) {
    for (const zv::BindingRow& row : table) {
      ++i;
      if (row.Enc != zv::Encoding::Number && row.Enc != zv::Encoding::Text) continue;
      switch (row.Variable.Type) {
        case zv::VarType::Double:
          row.Variable.AsDouble(m) = i * 1.25 + offset;
          break;
        case zv::VarType::Int32:
          row.Variable.AsInt32(m) = i + static_cast<int>(offset);
          break;
        case zv::VarType::Text:
          row.Variable.AsText(m) = "text " + std::to_string(i + offset);
          break;
        default:
          break;
      }
    }
  }
}

// The same data set shown again: no text changes, so no change handler runs.
void BM_ShowAndRead_Unchanged(benchmark::State& state) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  FillBoundVariables(*m, 0);
  zv::ShowInputDataOnForm(*m);
  for (auto _ : state) {
    zv::ShowInputDataOnForm(*m);
    zv::ReadInputDataFromForm(*m);
  }
}
BENCHMARK(BM_ShowAndRead_Unchanged)->Unit(benchmark::kMicrosecond);

// Two data sets in turn, as after loading a file: every bound text changes on each show.
void BM_ShowAndRead_EveryTextChanges(benchmark::State& state) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  FillBoundVariables(*m, 0);
  const zv::InputDataSet first = m->input;
  FillBoundVariables(*m, 1);
  const zv::InputDataSet second = m->input;
  bool odd = false;
  for (auto _ : state) {
    state.PauseTiming();
    m->input = odd ? first : second;
    odd = !odd;
    state.ResumeTiming();
    zv::ShowInputDataOnForm(*m);
    zv::ReadInputDataFromForm(*m);
  }
}
BENCHMARK(BM_ShowAndRead_EveryTextChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
