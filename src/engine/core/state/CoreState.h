// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices,
// demand and supply.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/ZorvaUtils.h"

namespace zv {

// Working series and arrays of the core steps, kept with the state so that no step allocates per pass
// or hour. Their contents mean nothing between steps.
struct CoreScratch {
  // RegulateDesalination: the series as they stood before its two passes.
  THourlySeries DesalKeolCopy, DesalPpCopy, DesalTurbineCopy, DesalPlantCopy, DesalPumpCopy;
  // CalcSolarThermalDH: raw solar production and fixed supply of the group being regulated.
  THourlySeries SolarRaw, FixedSupplyRaw;
  // RegulateCSPStorage: import need of every hour (MW).
  THourlySeries CspNeed;
  // Flexible demand: max-tree over the hours of one period (value and hour index per node).
  static constexpr int kTreeLeaves = 1024;  // at least the longest period (720 hours)
  std::array<double, 2 * kTreeLeaves> TreeKey{};
  std::array<int, 2 * kTreeLeaves> TreeHour{};
};

// The inputs of the data set that a run changes, as the run left them. The run restores the data set
// itself on every exit; the report can show what the run worked with from here.
struct RunAdjustedInputs {
  double input_imp_reg_fac = 0;
  double input_exp_pp_reg_fac = 0;
  double input_exp_chp_reg_fac = 0;
  double input_exp_hp_reg_fac = 0;
  double input_cap_hp2_el = 0;
  double input_cap_hp3_el = 0;
  double input_cap_eltCHPindv_el = 0;
  double input_cap_ELTtrans_el = 0;
  double Input_CO2HydroLiqFuel = 0;
  double Input_CO2HydroSynGridGas = 0;
};

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;
  // Distributions of the fixed district-heating supply that are held at the same time as LoadedDistribution.
  THourlySeries WasteDistributionBuffer, SurplusHeatDistributionBuffer, GeoHeatDistributionBuffer;
  // The extra liquid electrofuel of the last liquid-fuel shift, put back in the grid-gas passes (MW).
  THourlySeries LiquidFuelExtraSaved;
  CoreScratch Scratch;

  // Run driver -------------------------------------------------------------------------------------
  // Regulation price thresholds without key (money/MWh; 9999 = no limit).
  double Chp2RegulationPrice = 0, Chp3RegulationPrice = 0;
  double Chp2BoilerRegulationPrice = 0, Chp3BoilerRegulationPrice = 0;
  double Hp2RegulationPrice = 0, Hp3RegulationPrice = 0;
  double StabilisationShareChp2 = 0;              // fraction
  double ElBoilerCapGr2 = 0, ElBoilerCapGr3 = 0;  // MW of heat pumps with COP 1
  // Electrofuel targets and annual CO2-hydrogenation figures (TWh/year; capacity in MW).
  double CO2HydroLiqFuelTarget = 0, CO2HydroGridGasTarget = 0;
  double CO2HydroSequestrationElecDemand = 0, CO2HydroHydrogen = 0, CO2HydroCO2 = 0, CO2HydroAveCapacity = 0;
  double CO2HydroHydrogenStart = 0, CO2HydroSequestrationElecDemandStart = 0;
  double NH3H2_demStart = 0, NH3ElecDemStart = 0;
  double LoadSaveTime = 0;    // s; the elapsed time of the run after each pass
  int ElectrofuelPasses = 0;  // passes the last run made
  RunAdjustedInputs InputsAtRunEnd;

  // Electricity balance ----------------------------------------------------------------------------
  double average_price = 0;  // money/MWh, annual average of the external market price
  // MW, what the condensing plants PP and PP2 were asked to make together in each hour: kept by the steps
  // that set or move both (StabilisationTerms.h). Not a reported series: what the plants make is checked
  // against it.
  THourlySeries PowerPlantsAsked;

  // Marginal production prices (money/MWh; 9999 = no price), in their storage order.
  double PP_production_price = 0, PP2_production_price = 0, HydroPower_price = 0, Geothermal_price = 0;
  double HH_H2CHP_price_add = 0, HH_H2CHP_price_mul = 0, HH_NgasCHP_price = 0, HH_BioCHP_price = 0;
  double HH_HP_price = 0, RSCB3_price = 0, RSCCHP3_price = 0, CHP2HP2_price = 0, CHP3HP3_price = 0;
  double CHP2B2_price = 0, V2G_price_add = 0, V2G_price_mul = 0, CAES_price_add = 0, CAES_price_mul = 0;
  double Store2_price_add = 0, Store2_price_mul = 0, HydroPump_price_add = 0, HydroPump_price_mul = 0;
  double SteamStorage_price_add = 0, SteamStorage_price_mul = 0, CHP3B3_price = 0, B2HP2_price = 0;
  double B3HP3_price = 0, B2EP2_price = 0, B3EP3_price = 0, CHP2ELT2_price = 0, CHP3ELT3_price = 0;
  double B2ELT2_price = 0, B3ELT3_price = 0;

  // Warnings ---------------------------------------------------------------------------------------
  bool WarnV2GConnection = false;
  bool WarnIndvChpElectrolyser = false;
  bool WarnTransportElectrolyser = false;
  bool WarnCriticalExcess = false;
  bool WarnPPImport = false;
  bool WarnGridStab = false;
  bool WarnBiogasShortage = false;
  bool WarnSyngasShortage = false;
  bool WarnNegativeElDemand = false;
  int NegativeElDemandHours = 0;  // the hours of the electricity demand that were below 0, set to 0
  // Distribution files of only zeros that the run read under an annual amount other than 0, which then
  // came to 0: the key and the file, once each, in the order met.
  struct ZeroProfile {
    std::string_view Key;
    std::string File;
  };
  std::vector<ZeroProfile> ZeroProfiles;
  // Profiles whose quantity cannot be below 0 that the run read with values below 0, which it read as 0:
  // the key, the file, the hours below 0 and the lowest value as the file writes it, once each, in the
  // order met.
  struct NegativeProfile {
    std::string_view Key;
    std::string File;
    int Hours = 0;
    std::string Lowest;
  };
  std::vector<NegativeProfile> NegativeProfiles;
  // The electrofuel iteration ended its last pass without meeting its annual targets.
  bool WarnElectrofuelTarget = false;
  // The hydro reservoir's content at the year's end is fixed, and the year ended far from it: the level
  // reached and the target, as shares of the reservoir (0.5 = half full).
  bool WarnHydroYearEndLevel = false;
  double HydroYearEndReached = 0, HydroYearEndTarget = 0;
  // Carbon capture captured less than the data set enters (the fuels give off less CO2, or the CCS
  // capacity cannot capture it).
  bool WarnCcsCapture = false;
  std::string WarningText;
  double NeededCapIndvChpElectrolyser = 0, NeededCapTransportElectrolyser = 0;  // MW

  // Demand: desalination results (TWh/year, MW) ----------------------------------------------------
  double FreshWaterPumpMinCap = 0, FreshWaterPumpCapacityUsed = 0, ElectricityDemandPump = 0;
  double DesalinationMinCap = 0, FreshWaterStorageDifference = 0, SaltWaterDemand = 0;
  double BrineProduction = 0, ElectricityDemandDesalination = 0, ElectricityProduction = 0;

  // Supply -----------------------------------------------------------------------------------------
  double Prod_RES1 = 0, Prod_RES2 = 0, Prod_RES3 = 0, Prod_RES4 = 0, Prod_RES5 = 0, Prod_RES6 = 0,
         Prod_RES7 = 0;                            // TWh/year before the correction factor
  double NuclearResult = 0, GeothermalResult = 0;  // TWh/year
  double HydroStorageStart = 0;                    // MWh at the start of the reported year
  double HydroResult1 = 0;                         // TWh/year
  double HydroResult2 = 0;                         // GWh, storage content change over the year
  double CspStorageStart = 0;                      // MWh
  double Solarstorage_result_gr1 = 0;              // TWh, solar-storage change of the three groups
};

}  // namespace zv
