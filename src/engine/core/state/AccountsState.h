// Engine scalars, fuel vectors and flags of exchange payments, heat balances, fuel balance, gas grid, CO2,
// renewable shares and costs.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

// Slots of the investment cost rows (FixedOMCosts elements 1..101) plus the unwritten 102..104 and the
// total in 105.
constexpr int kInvestmentSlots = 101;
using TInvestmentCosts = OneBasedArray<105>;  // millions per year by slot; 105 = total
using TInvestmentRowValues = OneBasedArray<kInvestmentSlots>;

// Working series of the whole-year account steps. Kept with the state so that a pass allocates nothing
// and no step puts half a megabyte on the stack; their contents mean nothing between calls.
struct AccountsScratch {
  // Hourly fuel (MW) of CHP2, boiler 2, CHP3, boiler 3 and power plant 1 while the hydrogen stores of
  // groups 2 and 3 place the electrolysers' hydrogen.
  THourlySeries FuelChp2, FuelBoiler2, FuelChp3, FuelBoiler3, FuelPp1;
  // Gas grid: net gas import before syngas (MW) and before the storage.
  THourlySeries GasImportBeforeSyngas, GasImportBeforeStorage;
};

struct AccountsState {
  // Fuel balance (TWh/year by fuel: 1 coal, 2 oil, 3 natural gas, 4 biomass, 5 renewable, 6 hydrogen and
  // other, 7 biofuel, 8 nuclear/CCS, 9 total; 10..12 only copied along with an input array).
  TFuelVector output_fuel_dhp, output_fuel_chp2, output_fuel_chp3, output_fuel_boiler2, output_fuel_boiler3;
  TFuelVector output_fuel_pp1, output_fuel_pp2, output_fuel_pp;
  TFuelVector output_fuel_waste, output_fuel_household, output_fuel_various, output_fuel_industry;
  TFuelVector output_fuel_transport, output_fuel_caes;
  TFuelVector output_fuel_biogas, output_fuel_gasification, output_fuel_biodiesel, output_fuel_biopetrol,
      output_fuel_biojp, output_fuel_biocon;
  TFuelVector output_fuel_elt2, output_fuel_elt3, output_fuel_elt_microchp, output_fuel_elt_transport,
      output_fuel_caes_elt;
  TFuelVector output_fuel_efuel;
  TFuelVector Output_fuel_res1, Output_fuel_res2, Output_fuel_res3, Output_fuel_res4, Output_fuel_res5,
      Output_fuel_res6, Output_fuel_res7;
  TFuelVector output_fuel_misc2, output_fuel_hydro, output_fuel_solar, output_fuel_nuclear;
  TFuelVector output_fuel_sum, output_fuel_misc1, output_fuel_sum_corrected;

  double FuelBalanceResult1 = 0;  // MWh, group-2 hydrogen store content at the start of the year
  double FuelBalanceResult2 = 0;  // MWh, group-3 hydrogen store content at the start of the year

  // Biofuels made from waste (TWh/year).
  double Waste1_biofueltrans_prod = 0, Waste2_biofueltrans_prod = 0, Waste3_biofueltrans_prod = 0;
  double Waste1_biofuelCHP_prod = 0, Waste2_biofuelCHP_prod = 0, Waste3_biofuelCHP_prod = 0;
  double Sum_Waste_Biofueltrans_prod = 0, Sum_Waste_biofuelCHP_prod = 0;
  // Oil products for the fuel costs (TWh/year).
  double GasoilDieselTotal = 0, PetrolTotal = 0, JetFuelTotal = 0, FuelOilTotal = 0;

  // Gas grid: annual net natural-gas import (TWh/year).
  double NgasExchangeNet = 0;

  // CO2 emissions (Mt for TWh): 1 coal, 2 oil, 3 natural gas with LPG, 4 waste, 8 minus stored CO2, 9 total.
  TFuelVector output_CO2, output_CO2_korrigeret;

  // Carbon capture (Mt/year for TWh). The capture the CCS electricity is for: the entered amount, within
  // what the entered CCS capacity can capture and, where the run driver ran the year again, within the
  // CO2 the fuels gave off (`CcsCaptureCeiling`, when `CcsCaptureCeilingSet`). What the fuels gave off
  // (coal, oil, natural gas with LPG and waste) and what the run captured of it.
  double CcsCaptureAimed = 0;
  bool CcsCaptureCeilingSet = false;
  double CcsCaptureCeiling = 0;
  double CcsCO2GivenOff = 0;
  double CcsCaptured = 0;

  // Renewable shares.
  double ResSharePercent = 0;      // % of primary energy
  double ResProduction = 0;        // TWh/year of renewable electricity
  double ResShareElecPercent = 0;  // % of electricity use

  // Annual fuel, operation, exchange and CO2 costs (millions per year).
  double CostNuclear = 0, CostCoal = 0, CostFuelOil = 0, CostGasoilDiesel = 0, CostPetrolJP = 0;
  double CostGasHandling = 0, CostBiomass = 0, CostFoodIncome = 0, CostWaste = 0;
  double CostFuelExNgasExchange = 0;
  double CostImport = 0, CostExport = 0, CostBottleneck = 0, CostFixedImpExp = 0, CostElectricityExchange = 0;
  double CostMarginalOperation = 0, CostNgasExchange = 0, CostCO2Emission = 0, CostVariableTotal = 0;

  // Investment costs by slot of the investment row table (InvestmentCostRows.h, which also gives each
  // slot's cost-page names such as "Size43" and "Ann43"): the size the unit investment applies to, and
  // the annual investment (millions per year).
  TInvestmentRowValues InvestmentSize;
  TInvestmentRowValues AnnualInvestment;
  TInvestmentCosts FixedOMCosts;       // fixed O&M by slot (millions per year), 105 = CostFixedOperation
  TInvestmentCosts FixedOMCostsShown;  // the copy the cost pages show
  double CostAnnualInvestment = 0;     // millions per year
  double CostFixedOperation = 0;       // millions per year

  AccountsScratch AccountsWork;
};

}  // namespace zv
