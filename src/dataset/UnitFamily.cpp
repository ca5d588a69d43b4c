// Unit family of the capacity unit and the rescaling of input_depend_fac.
#include "dataset/UnitFamily.h"

namespace zv {

// Compares the exact text with each family's CapacityUnit in item order, so "mw" or an empty text
// gives -1.
int CapacityUnitItem(std::string_view capacityUnit) {
  for (int item = 0; item < static_cast<int>(kCapacityUnitFamilies.size()); ++item)
    if (kCapacityUnitFamilies[static_cast<size_t>(item)].CapacityUnit == capacityUnit) return item;
  return -1;
}

void SetCapacityUnitFamily(InputDataSet& ds, int item) {
  // An item outside 0..2 returns before any field is touched, so the nine unit texts are never
  // left half from one family and half from another.
  if (item < 0 || item >= static_cast<int>(kCapacityUnitFamilies.size())) return;
  const CapacityUnitFamily& f = kCapacityUnitFamilies[static_cast<size_t>(item)];
  ds.CapacityPrefix = f.CapacityPrefix;
  ds.CapacityUnit = f.CapacityUnit;
  ds.EmissionUnit = f.EmissionUnit;
  ds.EnergyUnit = f.EnergyUnit;
  ds.StorageUnit = f.StorageUnit;
  ds.WaterFlowUnit = f.WaterFlowUnit;
  ds.WaterVolumeUnit = f.WaterVolumeUnit;
  ds.MassFlowUnit = f.MassFlowUnit;
  ds.VehicleUnit = f.VehicleUnit;
}

void ApplyCapacityUnit(InputDataSet& ds, int item) {
  if (item < 0 || item >= static_cast<int>(kCapacityUnitFamilies.size())) return;
  // Read before SetCapacityUnitFamily overwrites CapacityUnit, as the step count depends on the
  // old unit.
  const int oldItem = CapacityUnitItem(ds.CapacityUnit);
  if (oldItem >= 0 && ds.input_depend_fac != 0) {
    // One factor 1000 per step, as the unit steps are taken one at a time.
    for (int step = oldItem; step < item; ++step) ds.input_depend_fac *= 1000;
    // Going from "GW" (2) to "kW" (0) divides twice, so 5000000 becomes 5; going from "kW" to "GW"
    // multiplies twice, so 5 becomes 5000000.
    for (int step = oldItem; step > item; --step) ds.input_depend_fac /= 1000;
  }
  SetCapacityUnitFamily(ds, item);
}

void SetStorageUnitFromCapacityUnit(InputDataSet& ds) {
  const int item = CapacityUnitItem(ds.CapacityUnit);
  // Only StorageUnit follows the capacity unit here; the other eight texts keep what was read.
  if (item >= 0) ds.StorageUnit = kCapacityUnitFamilies[static_cast<size_t>(item)].StorageUnit;
}

}  // namespace zv
