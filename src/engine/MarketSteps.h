// Engine steps of the market-economic simulation. Each step reads and writes the model's state;
// a step that produces a reported series recomputes its statistics record.
#pragma once

#include "engine/Model.h"

namespace zv {

void LoadTransportDemandMarket(Model& m);
void SimulateMarketEconomic(Model& m);
void CalcHourPrice(Model& m, int hour);

}  // namespace zv
