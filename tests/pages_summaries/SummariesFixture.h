// Fixtures of the summary tests: the start-up data set with much of every page in use, shown on the
// form as a load leaves it, and a private copy of the distribution files that a test may change.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "dataset/TextFile.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "forms/Form.h"
#include "support/DefaultModel.h"
#include "support/TempFolder.h"

namespace zv::test {

// Fills the data set with a system that uses every summary: renewables, district heating, industrial CHP,
// waste, gas-to-liquid, electrofuels, ammonia, individual heating, cooling, transport, desalination,
// CCS, and a cost for every investment row.
inline void MakeBusy(InputDataSet& in) {
  in.input_RES1_capacity = 9000;
  in.input_RES3_capacity = 1500;
  in.input_cap_hp2_el = 200;
  in.input_cap_hp3_el = 300;
  in.input_cap_elt2_el = 100;
  in.input_eh2 = 100;
  in.input_dh_ann_gr1 = 2;
  in.input_dh_ann_loss_gr1 = 0.2;
  in.input_solar_ann_gr2 = 0.5;
  in.input_cshp_th_gr3 = 3;
  in.input_cshp_th_own_gr3 = 1;
  in.input_cshp_el_gr3 = 1.5;
  in.input_ind_surplus_heat2 = 0.4;
  in.input_geo_th_gr3 = 0.3;
  in.input_hydro_cap = 500;
  in.input_hydro_storage = 1000;
  in.input_hydro_watersupply = 1.2;
  in.input_hydro_eff = 0.9;
  in.input_nuclear_cap = 800;
  in.input_Waste2_Waste = 5;
  in.input_Waste2_Eff_th = 0.6;
  in.input_Waste2_Eff_el = 0.2;
  in.input_Waste2_eff_steam = 0.1;
  in.input_Waste2_cop_GeoHP_steam = 2;
  in.input_Waste3_Waste = 2;
  in.input_Waste3_Eff_various = 0.1;
  in.input_Waste3_price_various = 30;
  in.input_Waste1_Waste = 1;
  in.input_Waste1_Eff_biofueltrans = 0.2;
  in.Filnavn_waste = "Hour_distr-heat.txt";
  in.input_RSC_Waste = 1;
  in.input_RSC_Biomass = 2;
  in.Input_CO2HydroSynGridGas = 1;
  in.Input_CO2HydroLiqFuel = 0.5;
  in.Input_NH3Output = 1;
  in.Input_SynHydroSynGridGas = 1;
  in.Input_SynMethanSynGridGas = 0.7;
  in.Input_LiqHydroLiqFuel = 0.3;
  in.input_fuel_Households[2] = 5;
  in.input_fuel_Households[3] = 10;
  in.input_fuel_Households[4] = 8;
  in.input_HH_HP_heat = 6;
  in.input_HH_EB_heat = 2;
  in.input_HH_NgasCHP_heat = 1;
  in.Input_Cooling_el_demand = 1;
  in.Input_Cooling_DHgr2_Heatdemand = 0.5;
  in.input_Cooling_gr2_network_loss = 0.1;
  in.input_Cooling_Chillers_demand = 0.4;
  in.input_fuel_Transport[2] = 20;
  in.input_fuel_Transport[5] = 10;
  in.input_fuel_Transport[6] = 3;
  in.input_fuel_CSHP[6] = 1;
  in.input_transport_TWh = 2;
  in.Input_SynDiesel = 1;
  in.input_CO2_CCS = 8.784;
  in.input_CCS_El_PerUnit = 0.1;
  in.input_Interest = 3;
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    in.*row.Investment = 0.5 + row.Slot / 100.0;
    in.*row.Lifetime = 15 + row.Slot % 10;
    in.*row.FixedShare = 2;
  }
}

// A model with the start-up data set (busy or not) shown on the form, as a load leaves it, reading its
// distributions from a private copy of the shipped ones.
class SummariesFixture {
 public:
  explicit SummariesFixture(bool busy = true) : model(MakeDefaultModel()) {
    std::filesystem::copy(model->distributions.Folder(), folder.Path());
    model->distributions.SetFolder(folder.Path());
    model->form.Messages = &messages;
    if (busy) MakeBusy(model->input);
    ShowInputDataOnForm(*model);
  }

  // Writes a distribution file with the value of every hour h = 1..8784 given by `value`.
  void WriteProfile(const std::string& name, const std::function<double(int)>& value) {
    std::vector<std::string> lines{"/Comment: written by a test"};
    for (int h = 1; h <= kHoursPerYear; ++h) lines.push_back(FloatToStr(value(h), NumberFormat{}));
    WriteTextLines(folder.Path() / name, lines);
  }

  // Changes the data set as a load would: the variables, then the form.
  template <class Change>
  void Load(Change change) {
    change(model->input);
    ShowInputDataOnForm(*model);
  }

  const std::string& Caption(std::string_view name) const { return model->form.label(name).Caption; }

  Model& m() { return *model; }
  InputDataSet& in() { return model->input; }
  EngineState& e() { return model->engine; }

  TempFolder folder;
  forms::RecordingMessageSink messages;
  std::unique_ptr<Model> model;
};

}  // namespace zv::test
