// Engine scalars, fuel vectors and flags of market dispatch of storages, CSP, hydro, transport electrolyser,
// vehicle batteries and the storage tool.
#pragma once

#include <array>
#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

// The result texts of the hydro market search, elements 1..20 (the search writes 1..5).
struct HydroMarketTexts {
  std::array<std::string, 20> Values{};
  std::string& operator[](long i) {
    if (i < 1 || i > 20) [[unlikely]]
      ThrowIndexOutOfRange(i, 1, 20);
    return Values[static_cast<std::size_t>(i - 1)];
  }
  const std::string& operator[](long i) const {
    if (i < 1 || i > 20) [[unlikely]]
      ThrowIndexOutOfRange(i, 1, 20);
    return Values[static_cast<std::size_t>(i - 1)];
  }
};

struct MarketStorageState {
  // Economic summary of electricity storage 1, written by the storage market tool and by the market
  // simulation's summary (million money units; the store size in GWh).
  double CaesIncomeElectricity{};  // income from the electricity sold
  double CaesCostElectricity{};    // cost of the electricity bought
  double CaesCostCompressor{};     // operation of the pump or compressor
  double CaesCostTurbine{};        // operation of the turbine
  double CaesCostNaturalGas{};     // natural gas of the turbine
  double CaesNetIncome{};          // net income
  double CaesExtraResult1{};       // value of the store's change over the year
  double CaesExtraResult2{};       // taxes on the pump's electricity
  double CaesExtraResult3{};       // GWh, store size the operation needs
  double Storage2ExtraIncome{};    // electricity storage 2: value of the store's change over the year

  // Hydro market search.
  HydroMarketTexts HydroMarketMessages;

  // The transport electrolyser's store could not supply the demand at any bid in the last market pass,
  // so the electrolyser produced the demand hour by hour without the store (reported with the warnings).
  bool TransportH2StoreGaveUp = false;

  // Working series of the market storage steps and the storage tool (allocated once with the state;
  // their contents mean nothing between steps).
  THourlySeries StoragePriceWindow;   // money/MWh, the market price of each hour as a step found it
  THourlySeries StorageAveragePrice;  // money/MWh, moving average of the price window
  THourlySeries StorageNeedOfHour;    // MW, net import need of each hour as a step found it
  THourlySeries StorageSlopeOfHour;   // money/MWh per MW, how each hour's price moves with its need
  THourlySeries StorageSeriesCopy;    // a series as the step found it (hydro: the technical operation)
  THourlySeries StorageSeriesCopy2;   // a second one (hydro: the pumping each hour was last priced with)
  THourlySeries CaesIncomeHourly;     // money, turbine electricity x price in each hour
  THourlySeries CaesCostHourly;       // money, compressor electricity x price in each hour
};

}  // namespace zv
