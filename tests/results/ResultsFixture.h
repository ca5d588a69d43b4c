// Test helpers of the results text: the start-up model shown on its form (as the program holds it
// after its start-up sequence), flag settings and separator counts.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "binding/FormTransfer.h"
#include "support/DefaultModel.h"

namespace zv::test {

// The start-up data set shown on the form, with a TAB separator.
inline std::unique_ptr<Model> ShownDefaultModel() {
  auto m = MakeDefaultModel();
  ShowInputDataOnForm(*m);
  m->delim = '\t';
  return m;
}

// Every group flag on or off; the section flags 0, 1, 2 and the annual-costs page 13 as given.
inline void SetColumnGroups(RunOptions& run, bool on) {
  for (std::size_t i = 0; i < run.ReportColumnFlags.size(); ++i)
    if (i > 2 && i != 13) run.ReportColumnFlags[i] = on;
}

inline void SetSections(RunOptions& run, bool yearly, bool monthly, bool hourly, bool annualCosts) {
  run.ReportColumnFlags[0] = yearly;
  run.ReportColumnFlags[1] = monthly;
  run.ReportColumnFlags[2] = hourly;
  run.ReportColumnFlags[13] = annualCosts;
}

// The hour range as the Output page holds it: the edits that the form read copies into the run options.
inline void SetReportHours(Model& m, std::string_view first, std::string_view last) {
  m.form.edit("EditStartHour").SetText(std::string(first));
  m.form.edit("EditEndHour").SetText(std::string(last));
}

// The cells of a report row after its label, split at the separator "|".
inline std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t start = row.find('|') + 1;
  for (std::size_t bar = row.find('|', start); bar != std::string::npos; bar = row.find('|', start)) {
    cells.push_back(row.substr(start, bar - start));
    start = bar + 1;
  }
  return cells;
}

// Waste incineration in groups 2 and 3 (1.5 TWh/year of waste each) whose steam mode has the higher heat
// efficiency (0.6 against 0.5), with a steam storage and a steam heat pump; group 2 also receives 0.3
// TWh/year of industrial CHP heat, group 3 none.
inline void WasteSteamMode(InputDataSet& in) {
  struct Group {
    double *waste, *th, *el, *thSteam, *elSteam, *steam, *cop, *copStore, *store, *loss;
  };
  for (const Group& g :
       {Group{&in.input_Waste2_Waste, &in.input_Waste2_Eff_th, &in.input_Waste2_Eff_el,
              &in.input_Waste2_eff_th_geo, &in.input_Waste2_eff_el_geo, &in.input_Waste2_eff_steam,
              &in.input_Waste2_cop_GeoHP_steam, &in.input_Waste2_cop_GeoHP_steamstorage,
              &in.input_Waste2_cap_steamstorage, &in.input_Waste2_loss_steamstorage},
        Group{&in.input_Waste3_Waste, &in.input_Waste3_Eff_th, &in.input_Waste3_Eff_el,
              &in.input_Waste3_eff_th_geo, &in.input_Waste3_eff_el_geo, &in.input_Waste3_eff_steam,
              &in.input_Waste3_cop_GeoHP_steam, &in.input_Waste3_cop_GeoHP_steamstorage,
              &in.input_Waste3_cap_steamstorage, &in.input_Waste3_loss_steamstorage}}) {
    *g.waste = 1.5;  // TWh/year
    *g.th = 0.5;
    *g.el = 0.25;
    *g.thSteam = 0.6;
    *g.elSteam = 0.15;
    *g.steam = 0.2;
    *g.cop = 1.5;
    *g.copStore = 1.4;
    *g.store = 5;  // GWh
    *g.loss = 1;   // % per hour
  }
  in.input_cshp_th_gr2 = 0.3;  // TWh/year
}

inline std::size_t CountOf(std::string_view line, char c) {
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), c));
}

}  // namespace zv::test
