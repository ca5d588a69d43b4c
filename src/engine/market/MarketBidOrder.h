// The units that bid in the market, in the order the market driver tests them: flexible demands (taken in
// falling order of their prices) and producers (taken in rising order). Between equal prices the table
// order decides.
#pragma once

#include <array>
#include <stdexcept>
#include <string_view>

#include "engine/core/Model.h"
#include "engine/market/MarketSteps.h"

namespace zv {

struct MarketBidRow {
  double CoreState::*Price;      // the unit's marginal price slot
  std::string_view Status;       // status text while it runs
  bool (*RunsIf)(const Model&);  // nullptr: always
  void (*WholeYear)(Model&);     // a step over the whole year, or
  void (*Hourly)(Model&, int);   // a step the driver calls for hours 1..8784 (both nullptr: status only)
};

namespace market_bid_rules {

inline bool HouseholdHeatPumps(const Model& m) {
  return m.input.input_HH_HP_heat > 0;
}
inline bool RockbedStorage(const Model& m) {
  return m.input.input_rock_store_cap > 0;
}
inline bool ElectricBoilerGr2(const Model& m) {
  return m.input.input_eh2 > 0;
}
inline bool ElectricBoilerGr3(const Model& m) {
  return m.input.input_eh3 > 0;
}
inline bool HeatPumpGr2(const Model& m) {
  return m.input.input_cap_hp2_el > 0;
}
inline bool HeatPumpGr3(const Model& m) {
  return m.input.input_cap_hp3_el > 0;
}
inline bool ElectrolyserGr2(const Model& m) {
  return m.input.input_cap_elt2_el > 0;
}
inline bool ElectrolyserGr3(const Model& m) {
  return m.input.input_cap_elt3_el > 0;
}
inline bool NuclearGeothermal(const Model& m) {
  return m.input.input_nuclear_cap > 0;
}
inline bool PowerPlant(const Model& m) {
  return m.input.input_cap_pp_el > 0;
}
inline bool PowerPlant2(const Model& m) {
  return m.input.input_cap_pp2_el > 0;
}
inline bool NgasMicroChp(const Model& m) {
  return m.input.input_HH_NgasCHP_heat > 0;
}
inline bool BioMicroChp(const Model& m) {
  return m.input.input_HH_BioCHP_heat > 0;
}
inline bool GasToLiquid(const Model& m) {
  return m.derived.Sum_RSC > 0;
}
inline bool Chp2WithHp2(const Model& m) {
  return m.input.input_cap_chp2_el > 0 && m.input.input_cap_hp2_el > 0;
}
inline bool Chp3WithHp3(const Model& m) {
  return m.input.input_cap_chp3_el > 0 && m.input.input_cap_hp3_el > 0;
}
inline bool Chp2WithElt2(const Model& m) {
  return m.input.input_cap_chp2_el > 0 && m.input.input_cap_elt2_el > 0;
}
inline bool Chp3WithElt3(const Model& m) {
  return m.input.input_cap_chp3_el > 0 && m.input.input_cap_elt3_el > 0;
}

// The micro-CHP storages carry their content at the end of the year into their next dispatch.
inline void NgasMicroChpCarried(Model& m) {
  DispatchHouseholdNgasChp(m);
  m.engine.HouseholdNgasChpStorageStart = m.engine.hourarray_hh_ngaschp_storage[kHoursPerYear];
}
inline void BioMicroChpCarried(Model& m) {
  DispatchHouseholdBioChp(m);
  m.engine.HouseholdBioChpStorageStart = m.engine.hourarray_hh_biochp_storage[kHoursPerYear];
}

}  // namespace market_bid_rules

// clang-format off
inline constexpr std::array<MarketBidRow, 8> kFlexibleDemandBids = {{
    {&CoreState::HH_HP_price,            "Individual HP",        &market_bid_rules::HouseholdHeatPumps, &DispatchHouseholdHeatPumps, nullptr},
    {&CoreState::SteamStorage_price_add, "Steam Storage",        &market_bid_rules::RockbedStorage,     &DispatchRockbedStorage,     nullptr},
    {&CoreState::B2EP2_price,            "Electric boiler gr 2", &market_bid_rules::ElectricBoilerGr2,  nullptr, &DispatchElectricBoilerGr2},
    {&CoreState::B3EP3_price,            "Electric boiler gr 3", &market_bid_rules::ElectricBoilerGr3,  nullptr, &DispatchElectricBoilerGr3},
    {&CoreState::B2HP2_price,            "Heat Pump gr 2",       &market_bid_rules::HeatPumpGr2,        &DispatchHeatPumpGr2,        nullptr},
    {&CoreState::B3HP3_price,            "Heat Pump gr 3",       &market_bid_rules::HeatPumpGr3,        &DispatchHeatPumpGr3,        nullptr},
    {&CoreState::B2ELT2_price,           "Electrolyser gr 2",    &market_bid_rules::ElectrolyserGr2,    nullptr, &DispatchElectrolyserGr2},
    {&CoreState::B3ELT3_price,           "Electrolyser gr 3",    &market_bid_rules::ElectrolyserGr3,    nullptr, &DispatchElectrolyserGr3},
}};

// The first row's status text is "Nuclear" or "Geothermal", chosen by the caption of Button19.
inline constexpr std::array<MarketBidRow, 13> kProducerBids = {{
    {&CoreState::Geothermal_price,       "",                       &market_bid_rules::NuclearGeothermal, &DispatchNuclearGeothermal,             nullptr},
    {&CoreState::PP_production_price,    "Power plant",            &market_bid_rules::PowerPlant,        nullptr, &DispatchPowerPlant},
    {&CoreState::PP2_production_price,   "Power plant 2",          &market_bid_rules::PowerPlant2,       nullptr, &DispatchPowerPlant2},
    {&CoreState::HH_NgasCHP_price,       "Indv Ngas CHP",          &market_bid_rules::NgasMicroChp,      &market_bid_rules::NgasMicroChpCarried, nullptr},
    {&CoreState::HH_BioCHP_price,        "Indv Bio CHP",           &market_bid_rules::BioMicroChp,       &market_bid_rules::BioMicroChpCarried,  nullptr},
    {&CoreState::CHP2B2_price,           "CHP gr 2",               nullptr,                              &DispatchChpGr2,                        nullptr},
    {&CoreState::CHP3B3_price,           "CHP gr 3",               nullptr,                              &DispatchChpGr3,                        nullptr},
    {&CoreState::RSCB3_price,            "Gasification To Liquid", &market_bid_rules::GasToLiquid,       &DispatchGasToLiquid,                   nullptr},
    {&CoreState::RSCCHP3_price,          "Gasification To Liquid", &market_bid_rules::GasToLiquid,       nullptr,                                nullptr},
    {&CoreState::CHP2HP2_price,          "CHP gr 2",               &market_bid_rules::Chp2WithHp2,       nullptr, &DispatchChp2WithHp2},
    {&CoreState::CHP3HP3_price,          "CHP gr 3",               &market_bid_rules::Chp3WithHp3,       nullptr, &DispatchChp3WithHp3},
    {&CoreState::CHP2ELT2_price,         "CHP gr 2",               &market_bid_rules::Chp2WithElt2,      nullptr, &DispatchChp2WithElectrolyser2},
    {&CoreState::CHP3ELT3_price,         "CHP gr 3",               &market_bid_rules::Chp3WithElt3,      nullptr, &DispatchChp3WithElectrolyser3},
}};
// clang-format on

enum class MarketSide {
  FlexibleDemands,  // falling prices; done marker -99999, end -99998
  Producers,        // rising prices; done marker +99999, end +99998
};

// The rows in the order they get their turn. Each round takes the highest (flexible demands) or lowest
// (producers) remaining price, clamped at the end value, and gives every row at exactly that price its
// turn in table order; the rounds end with the one that finds the end value. A price beyond the end value
// never gets a turn; one exactly at it gets its turn in the last round. Returns the number of turns.
template <std::size_t N>
std::size_t MarketBidTurns(std::array<double, N> prices, MarketSide side, std::array<std::size_t, N>& turns) {
  const bool falling = side == MarketSide::FlexibleDemands;
  const double end = falling ? -99998 : 99998;
  const double done = falling ? -99999 : 99999;
  std::size_t count = 0;
  for (std::size_t round = 0;; ++round) {
    if (round > N) throw std::logic_error("Market simulation: the order of the bids does not come to an end");
    double current = end;
    for (double price : prices)
      current = falling ? (price > current ? price : current) : (price < current ? price : current);
    for (std::size_t i = 0; i < N; ++i) {
      if (prices[i] != current) continue;
      turns[count++] = i;
      prices[i] = done;
    }
    if (current == end) return count;
  }
}

}  // namespace zv
