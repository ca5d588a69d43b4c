// Stand-ins for the derived-display refreshers until the summaries are built: they show nothing.
#include "pages/Refreshers.h"

namespace zv {

void RefreshCentralPowerSummary(Model&) {}
void RefreshHydrogenSummary(Model&) {}
void RefreshWasteSummary(Model&) {}
void RefreshBiogasSummary(Model&) {}
void RefreshRenewableHeatSummary(Model&) {}
void RefreshElectricityDemandSummary(Model&) {}
void RefreshIndividualHeatingSummary(Model&) {}
void RefreshCoolingSummary(Model&) {}
void RefreshTransportFuelSummary(Model&) {}
void RefreshElectrofuelSummary(Model&) {}
void RefreshDesalinationSummary(Model&) {}
void RefreshMarketPriceSummary(Model&) {}
void RefreshCcsSummary(Model&) {}
void RefreshCostPages(Model&) {}

}  // namespace zv
