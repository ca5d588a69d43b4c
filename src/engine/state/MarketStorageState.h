// Engine scalars, fuel vectors and flags of market dispatch of storages, CSP, hydro, transport electrolyser, vehicle batteries and the storage tool.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct MarketStorageState {
  double CaesIncomeElectricity{};  // million money, storage 1 summary: income from electricity sold (also written by the market summary)
  double CaesCostElectricity{};  // million money, storage 1 summary: cost of electricity bought (also written by the market summary)
  double CaesCostCompressor{};  // million money, storage 1 summary: pump or compressor operation (also written by the market summary)
  double CaesCostTurbine{};  // million money, storage 1 summary: turbine operation (also written by the market summary)
  double CaesCostNaturalGas{};  // million money, storage 1 summary: natural gas of the turbine (also written by the market summary)
  double CaesNetIncome{};  // million money, storage 1 summary: net income (also written by the market summary)
  double CaesExtraResult1{};  // million money, storage 1: value of the store's change over the year (also written by the market summary)
  double CaesExtraResult2{};  // million money, storage 1 summary: pump tax (also written by the market summary)
  double CaesExtraResult3{};  // GWh, storage 1: needed store size (also written by the market summary)
  double Storage2ExtraIncome{};  // million money, storage 2: value of the store's change over the year (also written by the market summary)
};

}  // namespace zv
