// The binding tables in transfer order, and the typed access to a row's variable.
#include "binding/BindingTable.h"

#include <stdexcept>

namespace zv {

void* BoundVariable::Checked(Model& m, VarType wanted) const {
  // A row whose encoding does not fit its variable's type is a fault of the tables (the table tests
  // check every row), never of the data.
  if (Type != wanted || Address == nullptr)
    throw std::logic_error("Bound variable " + std::string(Name) + " is not of the type its row needs");
  return Address(m);
}

std::array<std::span<const BindingRow>, kBindingTableCount> AllBindingTables() {
  return {DemandBindingRows(),        SupplyBindingRows(),
          LiquidGasFuelBindingRows(), BalancingSimulationBindingRows(),
          CostBindingRows(),          InvestmentBindingRows()};
}

}  // namespace zv
