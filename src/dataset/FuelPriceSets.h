// The fuel price sets: the working set input_fuel_price, which the engine prices with and the fuel page
// shows, and the stored sets Basic (FuelPriceBasic), Alternative 1 and Alternative 2 that it mirrors.
#pragma once

#include <string>
#include <string_view>

#include "dataset/InputDataSet.h"

namespace zv {

constexpr std::string_view kFuelPriceBasic = "Basic";
constexpr std::string_view kFuelPriceAlternative1 = "Alternative 1";
constexpr std::string_view kFuelPriceAlternative2 = "Alternative 2";

// The stored set a price-level caption names, or nullptr for any other caption.
TFuelInputArray* StoredFuelPriceSet(InputDataSet& ds, std::string_view level);

// The form read's last step: the working set goes into the stored set the caption names.
void StoreWorkingFuelPrices(InputDataSet& ds, std::string_view level);

// The level after `level`: Basic, Alternative 1, Alternative 2, Basic (any other caption gives Basic).
std::string NextFuelPriceLevel(std::string_view level);

// The data side of choosing a level: the stored set of `level` becomes the working set and FuelPriceLevel
// repeats the level. A caption that names no set changes nothing.
void ChooseFuelPriceLevel(InputDataSet& ds, std::string_view level);

// What a save does to the prices: the Basic set becomes the working set, the level "Basic", and the
// waste price (element 9) is shown as a magnitude with its sign.
void ReturnToBasicFuelPrices(InputDataSet& ds);

// The sign shown beside the waste price magnitude: "-" for a negative waste price, else "+".
std::string WastePriceSign(const InputDataSet& ds);

}  // namespace zv
