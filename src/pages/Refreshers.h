// The derived-display refreshers of the input pages: each computes the figures shown next to the inputs
// of its pages (and the derived values the engine reads) from the data set and the form.
#pragma once

#include "engine/Model.h"

namespace zv {

void RefreshCentralPowerSummary(Model& m);
void RefreshHydrogenSummary(Model& m);
void RefreshWasteSummary(Model& m);
void RefreshBiogasSummary(Model& m);
void RefreshRenewableHeatSummary(Model& m);
void RefreshElectricityDemandSummary(Model& m);
void RefreshIndividualHeatingSummary(Model& m);
void RefreshCoolingSummary(Model& m);
void RefreshTransportFuelSummary(Model& m);
void RefreshElectrofuelSummary(Model& m);
void RefreshDesalinationSummary(Model& m);
void RefreshMarketPriceSummary(Model& m);
void RefreshCcsSummary(Model& m);
void RefreshCostPages(Model& m);

}  // namespace zv
