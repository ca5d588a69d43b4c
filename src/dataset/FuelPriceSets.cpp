// The working and stored fuel price sets.
#include "dataset/FuelPriceSets.h"

namespace zv {

namespace {
constexpr int kWastePrice = 9;  // element of the waste price, which may be negative
}

TFuelInputArray* StoredFuelPriceSet(InputDataSet& ds, std::string_view level) {
  if (level == kFuelPriceBasic) return &ds.FuelPriceBasic;
  if (level == kFuelPriceAlternative1) return &ds.input_fuel_price_alt1;
  if (level == kFuelPriceAlternative2) return &ds.input_fuel_price_alt2;
  return nullptr;
}

void StoreWorkingFuelPrices(InputDataSet& ds, std::string_view level) {
  if (TFuelInputArray* stored = StoredFuelPriceSet(ds, level)) *stored = ds.input_fuel_price;
}

std::string NextFuelPriceLevel(std::string_view level) {
  if (level == kFuelPriceBasic) return std::string(kFuelPriceAlternative1);
  if (level == kFuelPriceAlternative1) return std::string(kFuelPriceAlternative2);
  return std::string(kFuelPriceBasic);
}

void ChooseFuelPriceLevel(InputDataSet& ds, std::string_view level) {
  TFuelInputArray* stored = StoredFuelPriceSet(ds, level);
  if (stored == nullptr) return;
  ds.input_fuel_price = *stored;
  ds.FuelPriceLevel = level;
}

void ReturnToBasicFuelPrices(InputDataSet& ds) {
  ds.input_fuel_price = ds.FuelPriceBasic;
  ds.FuelPriceLevel = kFuelPriceBasic;
  const double waste = ds.input_fuel_price[kWastePrice];
  ds.WastePriceMagnitude = waste < 0 ? -ds.FuelPriceBasic[kWastePrice] : waste;
}

std::string WastePriceSign(const InputDataSet& ds) {
  return ds.input_fuel_price[kWastePrice] < 0 ? "-" : "+";
}

}  // namespace zv
