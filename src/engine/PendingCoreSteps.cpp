// Steps of demand and supply series, electricity balance, marginal prices, run driver and warnings that are not written yet: each does nothing until its real definition replaces it here.
#include "engine/CoreSteps.h"

namespace zv {

void ResetResultSeries(Model&) {}
void ShowCalculationWarnings(Model&) {}
void ShowElectrolyserWarnings(Model&) {}
void SignalGasShortage(Model&) {}
void CalcElectricityDemand(Model&) {}
void CalcCoolingDemand(Model&) {}
void CalcFixedExport(Model&) {}
void CalcWishedImportExport(Model&) {}
void CalcDesalinationDemand(Model&) {}
void CalcFreshWaterStorage(Model&) {}
void CalcDistrictHeatingDemand(Model&) {}
void CalcFixedBoilerShares(Model&) {}
void CalcFlexibleAndTransportDemand(Model&) {}
void RegulateDesalination(Model&) {}
void PrepareMarketPrices(Model&) {}
void CalcExchangeAndExcess(Model&) {}
void CalcNetElectricityDemand(Model&) {}
void DispatchPowerPlants(Model&) {}
void CalcMarginalProductionPrices(Model&) {}
void CalcRes1Res2Production(Model&) {}
void CalcRes3Production(Model&) {}
void CalcRes4Production(Model&) {}
void CalcRes5Production(Model&) {}
void CalcRes6Production(Model&) {}
void CalcRes7Production(Model&) {}
void SumRes4To7(Model&) {}
void CalcCSPProduction(Model&) {}
void RegulateCSPStorage(Model&) {}
void CalcHydroPower(Model&) {}
void CalcV2GTransportDemand(Model&) {}
void CalcNuclearAndGeoPower(Model&) {}
void CalcFixedDHSupply(Model&) {}
void CalcSolarThermalDH(Model&) {}
void SumRenewableProduction(Model&) {}

}  // namespace zv
