// Steps of the market-economic simulation that are not written yet: each does nothing until its real
// definition replaces it here.
#include "engine/MarketSteps.h"

namespace zv {

void LoadTransportDemandMarket(Model&) {}
void SimulateMarketEconomic(Model&) {}
void CalcHourPrice(Model&, int) {}

}  // namespace zv
