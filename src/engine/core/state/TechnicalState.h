// Engine scalars, fuel vectors and flags of technical regulation: critical excess, grid stabilisation,
// storages, thermal stores, waste, CHP regulation.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

// Working series of the technical regulation steps, kept with the state so that a step allocates
// nothing and keeps no large arrays on the stack. Their contents mean nothing between steps.
struct TechnicalScratch {
  THourlySeries Work1, Work2, Work3, Work4, Work5, Work6, Work7;
};

struct TechnicalState {
  // Electrofuel shifts to critical excess: hydrogen of the extra fuel of the year, TWh/year.
  double CO2HydroShiftTotal = 0;

  // Vehicle to grid: battery content before hour 1 of the last pass (MWh) and the look-ahead length of
  // the pre-load (hours, 1..24).
  double V2GStorageStart = 0;
  int V2GPreLoadHours = 1;

  // Electricity storages 1 and 2: content before hour 1 of the reported (last) pass, MWh.
  double PumpedStorageStart = 0;
  double Pumped2StorageStart = 0;

  // Group-3 thermal storage: content before hour 1 of the final pass, MWh.
  double ThermalStorageStartGr3 = 0;

  // Steam storages of the waste plants: content reported as start content (MWh) and the losses of the
  // year (TWh).
  double GeothStorageStartGr2 = 0;
  double GeothStorageStartGr3 = 0;
  double GeothStorageAddGr2 = 0;
  double GeothStorageAddGr3 = 0;

  TechnicalScratch TechWork;
};

}  // namespace zv
