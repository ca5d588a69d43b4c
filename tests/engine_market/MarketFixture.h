// Small market fixtures: a fresh model with a transmission line and a price response, and helpers to
// fill hourly series with a pattern repeated over the year.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "binding/MainForm.h"
#include "dataset/DataSetKeys.h"
#include "dataset/FloatingPoint.h"
#include "dataset/StartupDefaults.h"
#include "engine/core/Model.h"
#include "engine/market/MarketSteps.h"

namespace zv::test {

// The names of the distribution files of the start-up data set, every amount and capacity left at 0, so
// that the steps that read a profile find one.
inline void UseStartupProfiles(Model& m) {
  auto defaults = std::make_unique<InputDataSet>();
  RunOptions run;
  SetDefaultInputData(*defaults, run, m.form);
  for (const DataSetKey& key : DataSetKeys()) {
    const std::string_view text = key.Key;
    const auto name = text.substr(text.find_first_not_of(' '));
    if (key.Member.Kind != ValueKind::Text || !(name.starts_with("Filnavn_") || name.starts_with("filnavn_")))
      continue;
    m.input.*key.Member.Text = (*defaults).*key.Member.Text;
  }
}

// A fresh model whose price moves by P0 / 40 x 0.1 per MW of need (0.1 money/MWh per MW at a price of 40)
// with a 1000 MW transmission line and the transmission option 1; its CHP plants convert by their
// efficiencies (thermal capacities derived, "Auto"), and its group heat pumps may cover the whole demand
// of an hour.
inline std::unique_ptr<Model> MakeMarketModel() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  UseStartupProfiles(*m);
  auto& in = m->input;
  in.Input_chp_thermal_cap_button = "Auto";
  in.input_hp_maxload = in.input_hp_maxload2 = 1;
  in.Input_transys = 1;
  in.input_max_imp_exp = 1000;
  in.input_import_bottleneck_addprice_factor = 40;
  in.input_depend_fac = 0.1;
  m->engine.MarketImportCapacity = in.input_max_imp_exp;
  m->engine.MarketExportCapacity = in.input_max_imp_exp;
  return m;
}

// Fills the series with the pattern, repeated from hour 1 to hour 8784.
inline void FillPattern(THourlySeries& series, std::initializer_list<double> pattern) {
  const std::vector<double> values(pattern);
  for (int h = 1; h <= kHoursPerYear; ++h)
    series[h] = values[static_cast<std::size_t>(h - 1) % values.size()];
}

// The market simulation as the run driver runs it: floating-point errors end it with an error.
inline void RunMarketSimulation(Model& m) {
  RunCheckedStep("SimulateMarketEconomic", [&] { SimulateMarketEconomic(m); });
}

}  // namespace zv::test
