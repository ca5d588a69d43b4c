// The summaries behind the refreshers: each shows its page group's figures for the data set as it
// stands, without reading the form first (the refreshers and the start-up and load orders read it).
#pragma once

#include "engine/core/Model.h"

namespace zv {

void ShowCentralPowerSummary(Model& m);
void ShowHydrogenSummary(Model& m);
void ShowWasteSummary(Model& m);
void ShowBiogasSummary(Model& m);
void ShowRenewableHeatSummary(Model& m);
void ShowElectricityDemandSummary(Model& m);
void ShowIndividualHeatingSummary(Model& m);
void ShowCoolingSummary(Model& m);
void ShowTransportFuelSummary(Model& m);
void ShowElectrofuelSummary(Model& m);
void ShowDesalinationSummary(Model& m);
void ShowMarketPriceSummary(Model& m);
void ShowCcsSummary(Model& m);
void ShowCostPages(Model& m);

}  // namespace zv
