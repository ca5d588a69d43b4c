// The table of the capacities a run raises, and their texts.
#include "engine/core/CapacityRaises.h"

#include "dataset/UnitFamily.h"
#include "dataset/ZorvaUtils.h"
#include "engine/core/Model.h"

namespace zv {

namespace {

// The capacity the run used, where it lies above the data set's own.
std::optional<double> RaisedAbove(double used, double entered) {
  if (used > entered) return used;
  return std::nullopt;
}

// The electricity the run's capture took in its largest hour (MW): the capacity its CCS needs.
double CcsElectricityCapacity(const Model& m) {
  return MaxOfHours(m.engine.hourarray_ccs_el);
}

// A mass flow in the unit the input pages show it in beside the capacity unit ("ton CO2/hour" beside
// "MW"; tons beside a capacity unit of none of the three families).
std::string MassFlowOf(const InputDataSet& in, std::string_view substance) {
  constexpr std::string_view kPrefixes[] = {"kg ", "ton ", "Mton "};
  const int item = CapacityUnitItem(in.CapacityUnit);
  const std::string_view prefix = item >= 0 ? kPrefixes[item] : kPrefixes[1];
  return std::string(prefix) + std::string(substance) + "/hour";
}

// clang-format off
constexpr CapacityRaise kCapacityRaises[] = {
    {kTransportElectrolyserUnit, [](const Model& m) {
       return RaisedAbove(m.engine.InputsAtRunEnd.input_cap_ELTtrans_el, m.input.input_cap_ELTtrans_el); }},
    {kMicroChpElectrolyserUnit, [](const Model& m) {
       return RaisedAbove(m.engine.InputsAtRunEnd.input_cap_eltCHPindv_el, m.input.input_cap_eltCHPindv_el); }},
    {kV2GChargingUnit, [](const Model& m) -> std::optional<double> {
       // Raised when the data set was shown, and still run with the raised capacity.
       const auto& raise = m.run.V2GChargeRaisedOnShow;
       if (raise && m.input.input_V2G_Cap_Charge == raise->RaisedTo) return RaisedAbove(raise->RaisedTo, raise->Entered);
       return std::nullopt; },
     [](const Model& m) { return m.input.CapacityUnit; }},
    {"Desalination plant",
     [](const Model& m) { return RaisedAbove(m.engine.DesalinationMinCap, m.input.input_DesalinationPlantCapacity); },
     [](const Model& m) { return m.input.WaterFlowUnit; }},
    {"Fresh water pump",
     [](const Model& m) { return RaisedAbove(m.engine.FreshWaterPumpCapacityUsed, m.input.input_FreshWaterPumpCapacity); },
     [](const Model& m) { return m.input.CapacityUnit; }},
    {"Gasification plant",
     [](const Model& m) { return RaisedAbove(m.engine.GasiAveCap, m.input.Input_GasiCapInput); },
     [](const Model& m) { return m.input.CapacityUnit; }},
    {"CO2 hydrogenation",
     [](const Model& m) { return RaisedAbove(m.engine.CO2HydroAveCapacity, m.input.Input_CO2HydroMaxCapacity); },
     [](const Model& m) { return MassFlowOf(m.input, "CO2"); }},
    {"Ammonia production",
     [](const Model& m) { return RaisedAbove(m.engine.NH3AveCap, m.input.Input_NH3MaxCap); },
     [](const Model& m) { return MassFlowOf(m.input, "N2"); }},
    {"CCS",
     [](const Model& m) { return RaisedAbove(CcsElectricityCapacity(m), m.input.Input_CCS_Capacity); },
     [](const Model& m) { return m.input.CapacityUnit; }},
};
// clang-format on

}  // namespace

std::span<const CapacityRaise> CapacityRaiseTable() {
  return kCapacityRaises;
}

std::string TooSmallText(std::string_view unit, double capacity, const NumberFormat& format,
                         std::string_view measure) {
  return std::string(unit) + " is too small. Must be app.: " + WholeFigureText(capacity, format) + " " +
         std::string(measure);
}

std::vector<std::string> CapacityRaiseTexts(const Model& m) {
  std::vector<std::string> texts;
  for (const CapacityRaise& row : kCapacityRaises)
    if (const std::optional<double> capacity = row.RaisedTo(m))
      texts.push_back(TooSmallText(row.Unit, *capacity, m.fmt, row.MeasureOf ? row.MeasureOf(m) : "MW"));
  return texts;
}

}  // namespace zv
