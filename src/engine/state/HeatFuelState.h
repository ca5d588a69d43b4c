// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {
  double HouseholdH2ChpStorageStart{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdNgasChpStorageStart{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdBioChpStorageStart{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdHpStorageStart{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdHeatStorageStart{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdH2ChpStorageCap{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdNgasChpStorageCap{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdBioChpStorageCap{};  // MWh, household heat storage (also written by the market dispatch of household units)
  double HouseholdHpStorageCap{};  // MWh, household heat storage (also written by the market dispatch of household units)
};

}  // namespace zv
