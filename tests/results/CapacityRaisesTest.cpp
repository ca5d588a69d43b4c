// The capacities a run raised above the data set's: one row per unit, raised exactly where the run used
// more than the data set holds, in the measure of the unit's input page.
#include <gtest/gtest.h>

#include "engine/core/CapacityRaises.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

TEST(CapacityRaises, EachPlantIsRaisedWhereTheRunUsedMoreThanItsInput) {
  auto model = MakeDefaultModel();
  auto& in = model->input;
  auto& e = model->engine;
  e.InputsAtRunEnd.input_cap_ELTtrans_el = in.input_cap_ELTtrans_el;  // the electrolysers as entered
  e.InputsAtRunEnd.input_cap_eltCHPindv_el = in.input_cap_eltCHPindv_el;
  in.input_DesalinationPlantCapacity = 20;  // 1000 m3/hour
  e.DesalinationMinCap = 56.9;
  in.input_FreshWaterPumpCapacity = 48.4;  // MW: as large as used
  e.FreshWaterPumpCapacityUsed = 48.4;
  in.Input_GasiCapInput = 500;  // MW, more than used
  e.GasiAveCap = 474.3;
  in.Input_CO2HydroMaxCapacity = 10;  // t CO2/hour
  e.CO2HydroAveCapacity = 20.2;
  in.Input_NH3MaxCap = 0;  // t N2/hour: none entered
  e.NH3AveCap = 16.6;
  in.Input_CCS_Capacity = 100;  // MW of the capture's electricity
  e.hourarray_ccs_el.Fill(210.6);
  EXPECT_EQ(
      CapacityRaiseTexts(*model),
      (std::vector<std::string>{"Desalination plant is too small. Must be app.: 57 1000 m3 fresh water/hour",
                                "CO2 hydrogenation is too small. Must be app.: 20 ton CO2/hour",
                                "Ammonia production is too small. Must be app.: 17 ton N2/hour",
                                "CCS is too small. Must be app.: 211 MW"}));
  // A raised electrolyser comes first, in MW.
  e.InputsAtRunEnd.input_cap_ELTtrans_el = in.input_cap_ELTtrans_el + 846.6;
  EXPECT_EQ(CapacityRaiseTexts(*model).front(),
            "Transport Electrolyser is too small. Must be app.: " +
                WholeFigureText(in.input_cap_ELTtrans_el + 846.6, model->fmt) + " MW");
}

}  // namespace
}  // namespace zv
