// The layout tables by page group; PageLayout.cpp joins them in the order of the page tree.
#pragma once

#include <span>

#include "pages/PageLayout.h"

namespace zv {

std::span<const SheetLayout> HomeAndDemandLayouts();
std::span<const SheetLayout> SupplyLayouts();
std::span<const SheetLayout> LiquidGasFuelLayouts();
std::span<const SheetLayout> BalancingAndSimulationLayouts();
std::span<const SheetLayout> CostLayouts();
std::span<const SheetLayout> InvestmentLayouts();
std::span<const SheetLayout> ResultsLayouts();

}  // namespace zv
