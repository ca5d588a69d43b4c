// Engine scalars, fuel vectors and flags of individual heating, fuel conversion plants, electrofuels and district-heating production.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct HeatFuelState {
  double NeededCapTransportElectrolyser{};  // MW, transport electrolyser capacity found necessary
  double TransportH2StorageStart{};         // MWh, transport hydrogen store content before hour 1
};

}  // namespace zv
