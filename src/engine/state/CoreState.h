// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;

  // Marginal production prices, money/MWh; 9999 means no price (declared by the market family, which bids them).
  double PP_production_price{};  // marginal production price (market bid)
  double PP2_production_price{};  // marginal production price (market bid)
  double HydroPower_price{};  // marginal production price (market bid)
  double Geothermal_price{};  // marginal production price (market bid)
  double HH_H2CHP_price_add{};  // marginal production price (market bid)
  double HH_H2CHP_price_mul{};  // marginal production price (market bid)
  double HH_NgasCHP_price{};  // marginal production price (market bid)
  double HH_BioCHP_price{};  // marginal production price (market bid)
  double HH_HP_price{};  // marginal production price (market bid)
  double RSCB3_price{};  // marginal production price (market bid)
  double RSCCHP3_price{};  // marginal production price (market bid)
  double CHP2HP2_price{};  // marginal production price (market bid)
  double CHP3HP3_price{};  // marginal production price (market bid)
  double CHP2B2_price{};  // marginal production price (market bid)
  double V2G_price_add{};  // marginal production price (market bid)
  double V2G_price_mul{};  // marginal production price (market bid)
  double CAES_price_add{};  // marginal production price (market bid)
  double CAES_price_mul{};  // marginal production price (market bid)
  double Store2_price_add{};  // marginal production price (market bid)
  double Store2_price_mul{};  // marginal production price (market bid)
  double HydroPump_price_add{};  // marginal production price (market bid)
  double HydroPump_price_mul{};  // marginal production price (market bid)
  double SteamStorage_price_add{};  // marginal production price (market bid)
  double SteamStorage_price_mul{};  // marginal production price (market bid)
  double CHP3B3_price{};  // marginal production price (market bid)
  double B2HP2_price{};  // marginal production price (market bid)
  double B3HP3_price{};  // marginal production price (market bid)
  double B2EP2_price{};  // marginal production price (market bid)
  double B3EP3_price{};  // marginal production price (market bid)
  double CHP2ELT2_price{};  // marginal production price (market bid)
  double CHP3ELT3_price{};  // marginal production price (market bid)
  double B2ELT2_price{};  // marginal production price (market bid)
  double B3ELT3_price{};  // marginal production price (market bid)
};

}  // namespace zv
