// The 20 additional cost items of the Cost pages (tab Additional) as both cost reports list them: the
// edit that names item k, its total investment in the data set and the number of its Ann and FOM labels.
#pragma once

#include <array>
#include <string>

#include "dataset/InputDataSet.h"

namespace zv {

constexpr int kAdditionalCostItems = 20;
constexpr int kOtherVehicleKinds = 5;

// clang-format off
inline constexpr std::array<double InputDataSet::*, kAdditionalCostItems> kAdditionalItemInvestment = {
  &InputDataSet::input_Inv_Various1,  &InputDataSet::input_Inv_Various2,  &InputDataSet::input_Inv_Various3,
  &InputDataSet::input_Inv_Various4,  &InputDataSet::input_Inv_Various5,  &InputDataSet::input_Inv_Various6,
  &InputDataSet::input_Inv_Various7,  &InputDataSet::input_Inv_Various8,  &InputDataSet::input_Inv_Various9,
  &InputDataSet::input_Inv_Various10, &InputDataSet::input_Inv_Various11, &InputDataSet::input_Inv_Various12,
  &InputDataSet::input_Inv_Various13, &InputDataSet::input_Inv_Various14, &InputDataSet::input_Inv_Various15,
  &InputDataSet::input_Inv_Various16, &InputDataSet::input_Inv_Various17, &InputDataSet::input_Inv_Various18,
  &InputDataSet::input_Inv_Various19, &InputDataSet::input_Inv_Various20,
};
// clang-format on

// Ann and FOM labels of additional item k (1..20): 30..39 for the first ten, 58..67 for the others.
constexpr int AdditionalItemLabelNumber(int k) {
  return k <= 10 ? 29 + k : 47 + k;
}

// The edit that names additional item k ("Various1".."Various20") and other vehicle kind j
// ("other_vehicles1".."other_vehicles5").
inline std::string AdditionalItemNameEdit(int k) {
  return "Various" + std::to_string(k);
}
inline std::string OtherVehicleNameEdit(int j) {
  return "other_vehicles" + std::to_string(j);
}

// Inv, Ann and FOM labels of other vehicle kind j (1..5): 82..86.
constexpr int OtherVehicleLabelNumber(int j) {
  return 81 + j;
}

}  // namespace zv
