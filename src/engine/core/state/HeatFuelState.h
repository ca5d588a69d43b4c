// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and
// district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {
  // Individual heating: storage capacities (MWh). The four boiler kinds have only a solar store.
  double HouseholdCoalBoilerSolarStorageCap = 0;
  double HouseholdOilBoilerSolarStorageCap = 0;
  double HouseholdNgasBoilerSolarStorageCap = 0;
  double HouseholdBioBoilerSolarStorageCap = 0;
  double HouseholdH2ChpStorageCap = 0;
  double HouseholdNgasChpStorageCap = 0;
  double HouseholdBioChpStorageCap = 0;
  double HouseholdHpStorageCap = 0;
  double HouseholdEbStorageCap = 0;
  // Peak heat demands (MW); a kind's unit capacity is its peak x its capacity limit.
  double HouseholdH2ChpPeakHeat = 0;
  double HouseholdNgasChpPeakHeat = 0;
  double HouseholdBioChpPeakHeat = 0;
  double HouseholdHpPeakHeat = 0;
  // Heat-store contents at the start of the regulated year (MWh) and their sum.
  double HouseholdH2ChpStorageStart = 0;
  double HouseholdNgasChpStorageStart = 0;
  double HouseholdBioChpStorageStart = 0;
  double HouseholdHpStorageStart = 0;
  double HouseholdEbStorageStart = 0;
  double HouseholdHeatStorageStart = 0;

  // Biogas plant (TWh/year unless stated).
  double BiogasPlantResult = 0;  // MW, peak upgraded biogas
  double BiogasGridOutput = 0;
  // Gasification plant (TWh/year unless stated).
  double GasiDH3Output = 0;
  double GasiElDemand = 0;
  double SyngasOutput = 0;
  double GasiAveCap = 0;  // MW
  double SyngasGridOutput = 0;
  // Bio-petrol and bio-jet-fuel plants (TWh/year; food value in money).
  double BioPetrolBiomassOutput = 0;
  double BioPetrolDH3Output = 0;
  double BioPetrolElDemand = 0;
  double Output_BioPetrol_Transport = 0;
  double BioPetrolFoodOutput = 0;
  double BioPetrolFoodValueOutput = 0;
  double BioJPBiomassOutput = 0;
  double BioJPDH3Output = 0;
  double BioJPElDemand = 0;
  double Output_BioJP_Transport = 0;
  double BioJPFoodOutput = 0;
  double BioJPFoodValueOutput = 0;
  // Bio-diesel plant (TWh/year).
  double BioDieselDryBiomass_output = 0;
  double BioDieselElDemand = 0;
  double BioDieselTransportOutput = 0;
  double BioDiesel_Biomass_output = 0;

  // Syngas hydrogenation and biogas methanation (TWh/year; capacities MW).
  double SynHydroHydrogenOutput = 0;
  double SynHydroGasiGasOutput = 0;
  double SynHydroAveCapOutput = 0;
  double LiqHydroAveCapOutput = 0;
  double SynMethanHydrogenOutput = 0;
  double SynMethanBiogasOutput = 0;
  double SynMethanAveCapOutput = 0;
  double LiqMethanAveCapOutput = 0;
  double LiqFuelDemand = 0;
  // CO2 hydrogenation (TWh/year; CO2HydroAveCapacity in MW of CO2). The run driver also sets them.
  // Ammonia (TWh/year; NH3AveCap in MW of nitrogen).
  double NH3ElecDem = 0;
  double NH3H2_dem = 0;
  double N2HydroN2 = 0;
  double NH3AveCap = 0;

  // Electrolysers of transport and of the hydrogen micro-CHP houses.
  double TransportH2StorageStart = 0;  // MWh
  double MicroChpH2StorageStart = 0;   // MWh

  // District heat of groups 2 and 3 that no unit covers in the technical regulation, MW per hour: the
  // boilers' step leaves here what lies beyond their capacity, and every later step whose heat would take
  // over boiler heat gives it to this first (TakeOverBoilerHeat). The heat balance shows what remains.
  THourlySeries HeatMissingGr2;
  THourlySeries HeatMissingGr3;

  // Working series of the steps above (copies and shifted amounts), kept here so that no step
  // allocates during a run.
  THourlySeries HeatFuelWorkA;
  THourlySeries HeatFuelWorkB;
  THourlySeries HeatFuelWorkC;
};

}  // namespace zv
