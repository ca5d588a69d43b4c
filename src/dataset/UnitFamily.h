// The unit family that the capacity unit chooses: one capacity unit ("kW", "MW", "GW") sets the energy,
// emission, storage, water, mass-flow and vehicle units at once. Units are display labels; stored values
// are not converted, except input_depend_fac.
#pragma once

#include <array>
#include <string_view>

#include "dataset/InputDataSet.h"

namespace zv {

struct CapacityUnitFamily {
  std::string_view CapacityPrefix;
  std::string_view CapacityUnit;
  std::string_view EmissionUnit;
  std::string_view EnergyUnit;
  std::string_view StorageUnit;
  std::string_view WaterFlowUnit;
  std::string_view WaterVolumeUnit;
  std::string_view MassFlowUnit;
  std::string_view VehicleUnit;
};

// Items of the capacity-unit choice, in its order: 0 "kW", 1 "MW", 2 "GW".
// clang-format off
constexpr std::array<CapacityUnitFamily, 3> kCapacityUnitFamilies = {{
  {"k", "kW", "kt", "GWh/year", "MWh", "m3 fresh water/hour",      "1000 m3", "kg/hour",    "Units"},
  {"M", "MW", "Mt", "TWh/year", "GWh", "1000 m3 fresh water/hour", "Mm3",     "t/hour",     "1000-Units"},
  {"G", "GW", "Gt", "PWh/year", "TWh", "Mm3 fresh water/hour",     "Gm3",     "1000t/hour", "Mio-Units"},
}};
// clang-format on

// The item of a capacity unit text (exact, case-sensitive), or -1 for any other text.
int CapacityUnitItem(std::string_view capacityUnit);

// Sets the nine unit texts of the family of `item` (0..2; any other item changes nothing).
void SetCapacityUnitFamily(InputDataSet& ds, int item);

// The data side of choosing a capacity unit: input_depend_fac is multiplied by 1000 for each step from
// the old capacity unit up towards "GW" and divided by 1000 for each step down (unchanged when it is 0,
// when the units are equal or when the old unit is none of the three), then the family is set.
void ApplyCapacityUnit(InputDataSet& ds, int item);

// StorageUnit after a read: "MWh", "GWh" or "TWh" for "kW", "MW" or "GW"; any other capacity unit keeps it.
void SetStorageUnitFromCapacityUnit(InputDataSet& ds);

}  // namespace zv
