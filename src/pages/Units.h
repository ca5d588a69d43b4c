// Unit and currency captions: the capacity-unit choice (which sets the whole unit family and rescales the
// market dependency factor), the currency list, and the two writers of every unit and currency caption.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Model.h"
#include "forms/TableText.h"
#include "pages/PageSteps.h"

namespace zv {

// The caption kinds. A three-way kind picks one of three texts by the capacity unit ("kW", "MW", "GW") or
// by the energy unit ("GWh/year", "TWh/year", "PWh/year"), compared exactly; the others copy settings.
enum class UnitCaption : std::uint8_t {
  Energy,                  // EnergyUnit
  EnergyInBrackets,        // "(" EnergyUnit ")"
  Capacity,                // CapacityUnit
  CapacityElectric,        // CapacityUnit "-e"
  CapacityGas,             // CapacityUnit "-Gas"
  CapacityElec,            // CapacityUnit "-elec."
  Emission,                // EmissionUnit
  WaterFlow,               // WaterFlowUnit
  WaterVolume,             // WaterVolumeUnit
  MassFlow,                // MassFlowUnit
  StorageEnergy,           // "MWh" / "GWh" / "TWh" by capacity unit
  HeatFlow,                // "kJ/s" / "MJ/s" / "GJ/s" by capacity unit
  Co2Flow,                 // "kg CO2/hour" / "ton CO2/hour" / "Mton CO2/hour" by capacity unit
  N2Flow,                  // "kg N2/hour" / "ton N2/hour" / "Mton N2/hour" by capacity unit
  MassPerEnergy,           // "kton/GWh" / "Mton/TWh" / "Gton/PWh" by energy unit
  EnergyPerMass,           // "GWh/kton" / "TWh/Mton" / "PWh/Gton" by energy unit
  EnergyPerEnergy,         // "GWh/GWh" / "TWh/TWh" / "PWh/PWh" by energy unit
  Distance,                // "Million km/year" / "Billion km/year" / "1000 Billion km/year" by capacity unit
  WaterPerYear,            // "Mm3/year" / "Gm3/year" / "Tm3/year" by capacity unit
  PricePerMWhAndCapacity,  // MonetaryUnit "/MWh pr. " CapacityUnit
  MillionMoneyPerEnergy,   // "M" MonetaryUnit "/GWh" / "/TWh" / "/PWh" by energy unit
  PrefixMoneyPerUnit,      // CapacityPrefix MonetaryUnit " pr. Unit"
  PrefixMoney,             // CapacityPrefix MonetaryUnit
  AnnualCosts,             // "Annual Costs (" CapacityPrefix MonetaryUnit "/year)"
  PrefixMoneyPerYear,      // "(" CapacityPrefix MonetaryUnit "/year)"
  MoneyPerMWh,             // MonetaryUnit "/MWh"
  MoneyPerGJ,              // "(" MonetaryUnit "/GJ)"
  MoneyPerMWhInBrackets,   // "(" MonetaryUnit "/MWh)"
  MoneyPerTonCO2,          // "(" MonetaryUnit "/t CO2)"
  MoneyPerMWhHeat,         // MonetaryUnit "/MWh-th"
  MoneyPerMWhElectric,     // MonetaryUnit "/MWh-e"
  MoneyPerMWhFuelInput,    // MonetaryUnit "/MWh-fuel-input"
};

struct CaptionRow {
  TableText<48> Label;
  UnitCaption Caption;
  TableText<56> Page;  // where the label sits
};

// The captions UpdateUnitLabels writes (197) and those UpdateCurrencyLabels writes besides the 28
// prefix-and-currency captions of the unit table (53).
inline constexpr size_t kUnitCaptionCount = 197;
inline constexpr size_t kCurrencyCaptionCount = 53;
std::span<const CaptionRow> UnitCaptionRows();
std::span<const CaptionRow> CurrencyCaptionRows();

// Unit captions of our own: quantities of the pages that none of the captions above names (the hydro,
// nuclear and geothermal capacities, the figures of several summaries, a few grids). UpdateUnitLabels
// writes them all, UpdateCurrencyLabels those that name the currency, like the captions above.
std::span<const CaptionRow> OwnUnitCaptionRows();

// True for the four kinds made of the capacity prefix and the currency, which both writers write.
bool IsPrefixMoneyCaption(UnitCaption caption);
// True for every kind whose text names the currency.
bool NamesCurrency(UnitCaption caption);

// The text of a caption for the data set's unit settings; nothing for a three-way caption whose unit
// text is none of the three (the caption then keeps what it shows).
std::optional<std::string> CaptionText(UnitCaption caption, const InputDataSet& ds);

// The unit the serial-run output is counted in: the emission unit for the CO2 outputs, the capacity prefix
// and currency for the payments and total costs, the capacity unit for the largest power plant load, the
// energy unit for every other output.
std::string SerialOutputUnit(const InputDataSet& ds, std::string_view serialOutput);

// The currency codes of the list on the Settings page, sorted.
inline constexpr size_t kCurrencyCodeCount = 179;
std::span<const std::string_view> CurrencyCodes();

// Writes every unit caption from the unit settings, the serial-run input unit (the capacity unit for a
// renewable source, else empty) and the serial-run output unit.
void UpdateUnitLabels(Model& m);

// Writes every currency caption from MonetaryUnit, CapacityPrefix and EnergyUnit, and the serial-run
// output unit.
void UpdateCurrencyLabels(Model& m);

// The capacity-unit choice: reads the form, sets the unit family of the chosen item, rescales
// input_depend_fac from the old unit to the new one (times or divided by 1000 per step; 0 stays 0; the
// same or an unknown old unit leaves it), writes the unit captions, shows the data set, refreshes the cost
// pages and marks the graphs stale. While the form is being filled (a show or a load selects the item of
// the unit the data set holds) it neither reads the form nor rescales: it only sets the family and the
// captions, so the values of the data set being shown stay as they are.
void rgCapacityUnitClick(Model& m, const PageContext& context);

// The currency list: MonetaryUnit becomes the chosen code and the currency captions follow.
void cbCurrencyClick(Model& m);

void WireUnitChoices(Model& m, std::shared_ptr<const PageContext> context);

}  // namespace zv
