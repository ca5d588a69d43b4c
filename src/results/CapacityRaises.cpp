// The capacity raises of a run, one row per plant the steps size to the need.
#include "results/CapacityRaises.h"

#include <initializer_list>

#include "dataset/NumberText.h"

namespace zv {

namespace {

// A mass flow in the unit the input pages show it in beside the capacity unit ("ton CO2/hour" beside
// "MW").
std::string MassFlowOf(const InputDataSet& in, const std::string& substance) {
  const std::string prefix = in.CapacityUnit == "kW" ? "kg " : in.CapacityUnit == "GW" ? "Mton " : "ton ";
  return prefix + substance + "/hour";
}

CapacityRaise Row(const Model& m, const std::string& plant, double entered, double used,
                  const std::string& unit) {
  CapacityRaise row;
  row.Raised = used > entered;
  row.Text = plant + " is too small. Must be app.: " + WholeFigureText(used, m.fmt) + " " + unit;
  return row;
}

}  // namespace

std::vector<CapacityRaise> CapacityRaises(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  return {
      Row(m, "Desalination plant", in.input_DesalinationPlantCapacity, e.DesalinationMinCap, in.WaterFlowUnit),
      Row(m, "Fresh water pump", in.input_FreshWaterPumpCapacity, e.FreshWaterPumpCapacityUsed,
          in.CapacityUnit),
      Row(m, "Gasification plant", in.Input_GasiCapInput, e.GasiAveCap, in.CapacityUnit),
      Row(m, "CO2 hydrogenation", in.Input_CO2HydroMaxCapacity, e.CO2HydroAveCapacity, MassFlowOf(in, "CO2")),
      Row(m, "Ammonia production", in.Input_NH3MaxCap, e.NH3AveCap, MassFlowOf(in, "N2")),
  };
}

std::vector<std::string> RaisedCapacityTexts(const Model& m) {
  std::vector<std::string> texts;
  for (CapacityRaise& row : CapacityRaises(m))
    if (row.Raised) texts.push_back(std::move(row.Text));
  return texts;
}

}  // namespace zv
