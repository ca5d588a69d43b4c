// What each number of the data set that a run checks against its field's limits stands for, and so whether a
// negative value of it has a meaning: one row per key (KeyQuantityTable.cpp).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zv {

enum class KeyQuantity : std::uint8_t {
  // A negative value would run a unit backwards or make a physical quantity negative.
  Capacity,      // a unit's or a line's capacity (MW, t/h, m3/h), a minimum capacity, a capacity per demand
  StoreSize,     // a store's size (GWh, days of demand), the vehicles' battery
  Amount,        // an annual amount (TWh/year, Mt/year): a demand, a production, a fuel, a fuel's CO2 content
  Share,         // a share, a loss, a part load, a store's level at the year's ends (fraction or percent)
  Efficiency,    // an efficiency, a COP, a conversion ratio, a specific use, km per unit of fuel
  OutputFactor,  // multiplies a plant's production
  Lifetime,      // years an investment lasts
  Duration,      // hours
  // A negative value has a meaning: a price, a cost or a factor of a price below 0.
  Price,             // a fuel, CO2 or waste price, the value of a by-product
  Tax,               // a tax (below 0: a subsidy)
  Cost,              // an investment, a fixed or variable operation cost, a handling cost
  PriceAddition,     // added to the external market price in every hour
  PriceFactor,       // scales a price or its response: the external price, its dependency, a margin
  CorrectionFactor,  // corrects a renewable source's profile; its field takes negative values
  InterestRate,      // percent per year; at or below -100 % an annuity is infinite or negative
};

// True for the physical quantities, of which a run takes no negative value.
constexpr bool TakesNoNegativeValue(KeyQuantity quantity) {
  return quantity <= KeyQuantity::Duration;
}

// The interest rate at or below which the annuity of an investment is infinite or negative (percent).
inline constexpr double kLowestInterestRate = -100;

// True for a value no run takes: below 0 for a physical quantity, at or below kLowestInterestRate for an
// interest rate. Every other value is run, with a warning where it lies beyond its field's limits.
constexpr bool IsRefusedValue(KeyQuantity quantity, double value) {
  if (quantity == KeyQuantity::InterestRate) return value <= kLowestInterestRate;
  return TakesNoNegativeValue(quantity) && value < 0;
}

struct KeyQuantityRow {
  std::string_view Key;  // the key without "=" and without a leading blank: "input_RES1_capacity"
  KeyQuantity Quantity;
};

// Every number of the data set bound to a field with limits, by input page.
std::span<const KeyQuantityRow> KeyQuantities();

}  // namespace zv
