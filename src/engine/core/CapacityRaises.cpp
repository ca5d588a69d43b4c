// The table of the capacities a run raises, and their texts.
#include "engine/core/CapacityRaises.h"

#include "engine/core/Model.h"

namespace zv {

namespace {

// The capacity the run ended with, where it lies above the data set's own.
std::optional<double> RaisedAbove(double used, double entered) {
  if (used > entered) return used;
  return std::nullopt;
}

// clang-format off
constexpr CapacityRaise kCapacityRaises[] = {
    {kTransportElectrolyserUnit, [](const Model& m) {
       return RaisedAbove(m.engine.InputsAtRunEnd.input_cap_ELTtrans_el, m.input.input_cap_ELTtrans_el); }},
    {kMicroChpElectrolyserUnit, [](const Model& m) {
       return RaisedAbove(m.engine.InputsAtRunEnd.input_cap_eltCHPindv_el, m.input.input_cap_eltCHPindv_el); }},
};
// clang-format on

}  // namespace

std::span<const CapacityRaise> CapacityRaiseTable() {
  return kCapacityRaises;
}

std::string TooSmallText(std::string_view unit, double capacity, const NumberFormat& format) {
  return std::string(unit) + " is too small. Must be app.: " + WholeFigureText(capacity, format) + " MW";
}

std::vector<std::string> CapacityRaiseTexts(const Model& m) {
  std::vector<std::string> texts;
  for (const CapacityRaise& row : kCapacityRaises)
    if (const std::optional<double> capacity = row.RaisedTo(m))
      texts.push_back(TooSmallText(row.Unit, *capacity, m.fmt));
  return texts;
}

}  // namespace zv
