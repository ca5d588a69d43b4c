// The words a message uses for a calculation step: a step that fails ("Floating point overflow in ...")
// is named as a planner knows that part of the system, never by the procedure that computes it.
#pragma once

#include <array>
#include <string_view>

namespace zv {

// One row of kStepWords, pairing a step name with the phrase a message uses for it. Several steps
// may share the same phrase: RegulateChpHpForBalance and DeriveChpHpHeatFromElectricity both read
// "the CHP and heat pump regulation of the electricity balance", so a phrase does not identify a
// single step.
struct StepWordsRow {
  // StepWordsOf compares this name for exact, case-sensitive equality with the name it is asked
  // for. A step listed twice would only ever yield the words of its first row.
  std::string_view Step;   // the procedure
  // This view refers to a string literal, which lives for the whole program, so the view that
  // StepWordsOf returns stays valid wherever it is kept.
  std::string_view Words;  // what the message says
};

// clang-format off
inline constexpr std::array kStepWords = std::to_array<StepWordsRow>({
  // The run: prologue, common steps, technical and market branches, post steps.
  {"ResetResultSeries",                    "the start of a calculation pass"},
  {"CalcBiogasPlant",                      "the biogas plant"},
  {"CalcGasificationPlant",                "the gasification plant"},
  {"CalcBioDieselPlant",                   "the biodiesel plant"},
  {"CalcBioPetrolPlant",                   "the biopetrol plant"},
  {"CalcBioJetFuelPlant",                  "the bio jet fuel plant"},
  {"CalcCcsElectricity",                   "the electricity of carbon capture and storage (CCS)"},
  {"CalcElectricityDemand",                "the electricity demand"},
  {"CalcIndividualHeating",                "the individual heating of the households"},
  {"CalcTransportHydrogen",                "the hydrogen for transport"},
  {"CalcFixedExport",                      "the fixed import/export"},
  {"CalcWishedImportExport",               "the wished import/export"},
  {"PrepareMarketPrices",                  "the electricity market prices"},
  {"CalcRes1Res2Production",               "the production of renewable sources 1 and 2"},
  {"CalcRes1Production",                   "the production of renewable source 1"},
  {"CalcRes2Production",                   "the production of renewable source 2"},
  {"CalcRes3Production",                   "the production of renewable source 3"},
  {"CalcRes4Production",                   "the production of renewable source 4"},
  {"CalcRes5Production",                   "the production of renewable source 5"},
  {"CalcRes6Production",                   "the production of renewable source 6"},
  {"CalcRes7Production",                   "the production of renewable source 7"},
  {"SumRes4To7",                           "the sum of renewable sources 4 to 7"},
  {"CalcExchangeAndExcess",                "the electricity import, export and excess production"},
  {"CalcCSPProduction",                    "the CSP solar power production"},
  {"RegulateCSPStorage",                   "the CSP storage"},
  {"SetCO2HydrogenationBaseLoad",          "the base load of CO2 hydrogenation (electrofuels)"},
  {"SetAmmoniaBaseLoad",                   "the base load of ammonia production"},
  {"CalcDesalinationDemand",               "the desalination demand"},
  {"CalcFreshWaterStorage",                "the fresh water storage"},
  {"CalcHydroPower",                       "the hydro power"},
  {"CalcNuclearAndGeoPower",               "the nuclear and geothermal power"},
  {"CalcDistrictHeatingDemand",            "the district heating demand"},
  {"CalcFixedBoilerShares",                "the fixed boiler shares of district heating"},
  {"CalcFixedDHSupply",                    "the fixed district heating supply (industrial CHP, waste, geothermal)"},
  {"CalcSolarThermalDH",                   "the solar thermal heat of district heating"},
  {"CalcDHGroup1Boilers",                  "the boilers of district heating group 1"},
  {"RegulateWasteHeatStorage",             "the waste incineration and its steam storage"},
  {"CalcChp2InitialProduction",            "the CHP production of district heating group 2"},
  {"CalcChp3InitialProduction",            "the CHP production of district heating group 3"},
  {"CalcHp2InitialProduction",             "the heat pump production of district heating group 2"},
  {"CalcHp3InitialProduction",             "the heat pump production of district heating group 3"},
  {"CalcChpAndHeatPumpElectricity",        "the electricity of the CHP plants and heat pumps"},
  {"CalcFlexibleAndTransportDemand",       "the flexible and transport electricity demand"},
  {"CalcNetElectricityDemand",             "the net electricity demand"},
  {"RegulateChpHpForBalance",              "the CHP and heat pump regulation of the electricity balance"},
  {"DeriveChpHpHeatFromElectricity",       "the CHP and heat pump regulation of the electricity balance"},
  {"DispatchPowerPlants",                  "the power plant dispatch"},
  {"RegulateIndividualHeatPumps",          "the households' heat pumps"},
  {"RegulateMicroChpElectrolyser",         "the electrolyser of the households' micro CHP"},
  {"RegulateTransportElectrolyser",        "the transport electrolyser"},
  {"RegulateCO2HydrogenationElectrolyser", "the electrolyser of CO2 hydrogenation"},
  {"RegulateDesalination",                 "the desalination plant"},
  {"CalcBoilerGroup2",                     "the boilers of district heating group 2"},
  {"CalcBoilerGroup3",                     "the boilers of district heating group 3"},
  {"RegulateGasToLiquidPlants",            "the gas-to-liquid plants"},
  {"RegulateElectrolyserGroup3",           "the electrolyser of district heating group 3"},
  {"RegulateThermalStorageGr3Seasonal",    "the heat storage of district heating group 3 (seasonal)"},
  {"RegulateThermalStorageGr3Weekly",      "the heat storage of district heating group 3 (weekly)"},
  {"RegulateElectrolyserGroup2",           "the electrolyser of district heating group 2"},
  {"RegulateThermalStorageGr2Seasonal",    "the heat storage of district heating group 2 (seasonal)"},
  {"RegulateThermalStorageGr2Weekly",      "the heat storage of district heating group 2 (weekly)"},
  {"DispatchHeatPumpsByPrice",             "the price regulation of the heat pumps"},
  {"DispatchElectricBoilersByPrice",       "the price regulation of the electric boilers"},
  {"RegulateHydroPumpStorage",             "the pumped hydro storage"},
  {"RegulateV2G",                          "vehicle-to-grid"},
  {"KeepVehicleChargeWithinTheLine",       "the vehicles' charge within the transmission line"},
  {"RegulateElectricityStorage1",          "electricity storage 1"},
  {"RegulateElectricityStorage2",          "electricity storage 2"},
  {"RegulateRockbedStorage",               "the rock bed storage"},
  {"ShiftCO2HydroLiquidFuelToExcess",      "the electrofuel iteration (liquid fuel)"},
  {"ShiftCO2HydroGridGasToExcess",         "the electrofuel iteration (grid gas)"},
  {"ElectrofuelIteration",                 "the electrofuel iteration"},
  {"MarkCeepHours",                        "the hours of critical excess"},
  {"ApplyCeepRegulation",                  "the critical excess regulation"},
  {"KeepElectricBoilersWithinTheLine",     "the electric boilers within the transmission line"},
  {"CalcExchangePricesAndPayments",        "the exchange prices and payments"},
  {"SplitPowerPlants",                     "the split of the power plants' production into PP1 and PP2"},
  {"LoadTransportDemandMarket",            "the transport demand of the market regulation"},
  {"SimulateMarketEconomic",               "the market-economic simulation"},
  {"MergeFixedBoilerHeat",                 "the heat of the fixed boilers"},
  {"EnforceGridStabilisationMarket",       "the grid stabilisation of the market regulation"},
  {"KeepMarketWithinTheLine",              "the flexible demands within the transmission line"},
  {"CalcMarketExchangePayments",           "the exchange payments of the market regulation"},
  {"CalcMarketPayments",                   "the added export and bottleneck payments"},
  {"CheckMicroChpBackupBoilers",           "the backup boilers of the households' micro CHP"},
  {"CheckFuelledUnitEfficiencies",         "the efficiencies of the units that burn fuel"},
  {"CalcGridStabilisationShare",           "the grid stabilisation share"},
  {"CalcHeatBalanceGr2",                   "the heat balance of district heating group 2"},
  {"CalcHeatBalanceGr3",                   "the heat balance of district heating group 3"},
  {"SumRenewableProduction",               "the renewable production"},
  {"CalcFuelBalance",                      "the fuel balance"},
  {"CalcGasGridBalance",                   "the gas grid balance"},
  {"CalcCO2Emissions",                     "the CO2 emissions"},
  {"CalcTotals",                           "the totals of power plant and transport electricity"},
  {"CalcFuelCosts",                        "the fuel costs"},
  {"CalcResShares",                        "the renewable shares"},
  {"ShowCalculationWarnings",              "the warnings of the calculation"},
  {"AddPowerPlantCapacities",              "the power plant capacities (input_cap_pp_el, input_cap_pp2_el)"},
  {"CalcCO2HydrogenationFigures",          "the electrofuel targets (Input_CO2HydroLiqFuel, Input_CO2HydroSynGridGas)"},
  // Figures of the data set that runs and the input pages compute.
  {"CalcMarginalProductionPrices",         "the marginal production prices"},
  {"CalcThermalCapacities",                "the thermal capacities of the CHP plants, heat pumps and electrolysers"},
  {"CalcSynHydroFuels",                    "the synthetic gas from gasification gas and hydrogen"},
  {"CalcSynMethanFuels",                   "the synthetic gas from biogas and hydrogen"},
  {"CalcCoolingDemand",                    "the cooling demand"},
  {"ShowElectrolyserWarnings",             "the electrolyser warnings"},
  {"ComputeInvestmentCosts",               "the investment costs"},
  {"CalculateCaesTool",                    "the storage market analysis"},
  // The summaries of the input pages.
  {"RefreshCentralPowerSummary",           "the summary of the central power plants"},
  {"RefreshMarketPriceSummary",            "the summary of the market prices"},
  {"RefreshRenewableHeatSummary",          "the summary of the renewable heat"},
  {"RefreshWasteSummary",                  "the summary of the waste incineration"},
  {"RefreshElectrofuelSummary",            "the summary of the electrofuels"},
  {"RefreshBiogasSummary",                 "the summary of the biogas and biofuel plants"},
  {"RefreshHydrogenSummary",               "the summary of the hydrogen"},
  {"RefreshTransportFuelSummary",          "the summary of the transport fuels"},
  {"RefreshIndividualHeatingSummary",      "the summary of the individual heating"},
  {"RefreshCoolingSummary",                "the summary of the cooling"},
  {"RefreshElectricityDemandSummary",      "the summary of the electricity demand"},
  {"RefreshDesalinationSummary",           "the summary of the desalination"},
  {"RefreshCcsSummary",                    "the summary of carbon capture and storage (CCS)"},
  {"RefreshCostPages",                     "the cost pages"},
  {"CostShow",                             "the prices on the cost pages"},
});
// clang-format on

// The words of a step; a step without a row does not compile where its words are asked for.
consteval std::string_view StepWordsOf(std::string_view step) {
  // A linear search in table order that runs during compilation, so a longer table costs build
  // time but nothing at run time. For example, StepWordsOf("RegulateV2G") stops at the row reading
  // "vehicle-to-grid" and returns those words.
  for (const StepWordsRow& row : kStepWords)
    if (row.Step == step) return row.Words;
  // This line is reached by any name with no exact match, such as an empty name or
  // "CalcHydropower" with a lowercase p. A throw during constant evaluation makes the consteval
  // call ill-formed, so a new step cannot be named in a message until a row for it is added.
  throw "a calculation step without words for its messages";  // no constant: the build stops here
}

}  // namespace zv
