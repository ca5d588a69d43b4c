// Engine scalars, fuel vectors and flags of the market-economic simulation: hourly market price and market
// dispatch.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

// The terms of the hourly net import need that can be non-zero while the market simulation runs, so that
// pricing an hour sums only those (in their fixed order). Valid only while Active; outside the market
// simulation every term is summed.
struct MarketNeedTermList {
  static constexpr int kMaxTerms = 40;
  bool Active = false;
  std::uint64_t Live = 0;  // bit k: term k may be non-zero in some hour
  int Count = 0;
  std::array<const double*, kMaxTerms> Values{};  // hour 1 of each live term's series
  std::array<double, kMaxTerms> Signs{};          // +1 added, -1 subtracted
  // The price model's inputs, constant while the market simulation runs.
  double Option = 0;           // transmission option, 1 or 2
  double LineCapacity = 0;     // MW
  bool PriceResponds = false;  // the basic price level is not 0
  THourlySeries Slope;         // money/MWh per MW of need, per hour
};

struct MarketState {
  // Hourly market price (the hour last priced).
  double MarketImportNeed{};  // MW; positive: the system needs import, negative: it has a surplus
  double MarketHourPrice{};   // money/MWh

  // Market driver.
  double MarketImportCapacity{};  // MW, import room of the market steps
  double MarketExportCapacity{};  // MW, export room of the market steps
  double MarketExportNeed{};      // MW, surplus of the hour while the final prices are fixed
  bool MarketFinalPass{};         // true in the third pass
  int MarketRepeatedPasses{};     // passes of the last run that repeated the pass before, not computed again

  // CHP3 minimum production: the capacity before the minimum was taken out of it, restored after the
  // passes and on every exit.
  double Chp3CapacityBeforeMinimum{};  // MW
  double Chp3MinimumInput{};           // MW, the minimum production of the data set
  bool Chp3MinimumTaken{};

  // Economic summary of electricity storage 2 (million money units), laid out as that of storage 1.
  double Storage2IncomeElectricity{};
  double Storage2CostElectricity{};
  double Storage2CostPump{};
  double Storage2CostTurbine{};
  double Storage2CostNaturalGas{};
  double Storage2NetIncome{};
  double Storage2PumpTax{};

  MarketNeedTermList NeedTerms;

  // Working series of the market steps (allocated once with the state).
  THourlySeries MarketSeriesCopy;        // a renewable series before its curtailment
  THourlySeries HouseholdSolarPart;      // MWh, solar part of a household heat storage after each hour
  THourlySeries HouseholdDemandCopy;     // MW, heat-pump house demand while its base load is taken out
  THourlySeries MarketExportLimitBound;  // 1 where a producer's output was cut at the export room
  // MWh the store of group 2 / 3 holds after each hour that it lets go later beside a full store, as the
  // line's duty last reckoned it.
  THourlySeries StoreHeatLetGo2, StoreHeatLetGo3;
  // MW, the critical excess of each hour before the market dispatches anything, which the electric
  // boilers and heat pumps take on top of what their bids ask in every pass.
  THourlySeries MarketCriticalExcess;
};

}  // namespace zv
