// Store content, price band and shortage price limit of the electricity storages and the storage tool.
#include "engine/storage/StorageOperation.h"

namespace zv {

StoreContentResult RebuildStoreContent(const THourlySeries& pump, const THourlySeries& turbine,
                                       double etaPump, double etaTurbine, THourlySeries& content) {
  auto in = pump.Raw();
  auto out = turbine.Raw();
  auto c = content.Raw();

  double level = 0;
  double smallest = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    level = level + in[i] * etaPump - out[i] / etaTurbine;
    if (i == 0 || level < smallest) smallest = level;
  }

  const double start = -smallest;
  level = start;
  double lowest = 0;
  double highest = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    level = level + in[i] * etaPump - out[i] / etaTurbine;
    c[i] = level;
    if (level > highest) highest = level;
    if (level < lowest) lowest = level;
  }
  return {start, c[c.size() - 1], (highest - lowest) / 1000};
}

ShortagePriceLimit StorageShortagePriceLimit(double costMargin, double roundTrip) {
  using Kind = ShortagePriceLimit::LimitKind;
  if (roundTrip != 1) return {Kind::Value, costMargin / (roundTrip - 1)};
  if (costMargin > 0) return {Kind::BelowEveryPrice, 0};
  if (costMargin < 0) return {Kind::AboveEveryPrice, 0};
  return {Kind::Value, 0};
}

void CoverStoreShortage(double shortage, bool pumpCovers, double pumpLimit, double etaPump, double etaTurbine,
                        double& pump, double& turbine) {
  if (!pumpCovers) {
    turbine -= shortage * etaTurbine;
    return;
  }
  // MW of pumping that refills the store, on top of what the pump already takes (that is counted in the
  // shortage): a pump and turbine running in one hour would otherwise leave the store short while it is
  // taken as empty, and the content rebuilt from the year's pump and turbine runs above the store's size.
  const double cover = shortage / etaPump;
  if (pump + cover <= pumpLimit) {
    pump += cover;
    return;
  }
  // Beyond its capacity the pump cannot cover the shortage; the turbine gives up the rest.
  const double room = pumpLimit > pump ? pumpLimit - pump : 0.0;  // MW the pump may still take
  pump += room;
  turbine -= (shortage - room * etaPump) * etaTurbine;
}

}  // namespace zv
