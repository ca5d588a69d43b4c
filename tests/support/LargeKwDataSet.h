// A national data set at kW: the start-up data set with its demands, plant capacities and heat stores
// 250,000 times as large (5,000,000 GWh/year of electricity, 2,500,000 MWh of heat store in groups 2 and
// 3), whose heat store contents pass 2^31 kWh.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zv::test {

// Keys (without their "=") and the value lines that replace the start-up data set's.
inline const std::vector<std::pair<std::string, std::string>> kLargeKwDataSet = {
    {"EnergyUnit", "GWh/year"},
    {"CapacityUnit", "kW"},
    {"Input_el_demand_Twh", "5000000"},
    {"input_RES1_capacity", "250000000"},
    {"input_RES2_capacity", "125000000"},
    {"input_dh_ann_gr2", "2500000"},
    {"input_dh_ann_gr3", "2500000"},
    {"input_cap_chp2_el", "250000000"},
    {"input_cap_chp3_el", "375000000"},
    {"input_cap_chp2_thermal", "375000000"},
    {"input_cap_chp3_thermal", "375000000"},
    {"input_cap_hp3_el", "25000000"},
    {"input_cap_boiler2_th", "1250000000"},
    {"input_cap_boiler3_th", "1250000000"},
    {"input_cap_pp_el", "1000000000"},
    {"input_storage_gr2_cap", "2500000"},
    {"input_storage_gr3_cap", "2500000"},
    {"input_max_imp_exp", "400000000"},
};

}  // namespace zv::test
