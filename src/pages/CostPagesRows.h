// The cost pages as data: the marginal-price captions of Cost > Variable OM, and the captions of every
// investment row (size, total investment, annual investment, fixed O&M) with the unit of its size.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EngineState.h"

namespace zv {

// A marginal production price slot and the caption that shows it.
struct PriceCaptionRow {
  // The name of the caption the price is written into. In kPriceCaptionRows each Caption is
  // spelled exactly like the EngineState member its Slot points to, e.g. "CAES_price_mul" goes
  // with &E::CAES_price_mul, so a new row should keep the two names in step. The views refer to
  // string literals, so they stay valid for the whole run.
  std::string_view Caption;
  // A pointer to a double member, not to a value: the table holds no state and is read as
  // state.*row.Slot against whichever EngineState the caller has, so one constexpr table serves
  // every model. The 9999 marker is a value of the member itself, so it arrives through the same
  // read as a real price.
  double EngineState::*Slot;  // money/MWh; 9999 = no price
  // Digits after the decimal point when the price is written. In the table every row whose name
  // ends in _mul has 2 and every other row has 0, so the six multipliers show as e.g. 1.25 while
  // prices and _add terms show as whole numbers such as 312.
  int Decimals;
  // In the table 20 of the 33 rows are true. The false ones are PP2_production_price, RSCB3_price,
  // RSCCHP3_price and both the _add and _mul rows of V2G, HydroPump, SteamStorage, CAES and
  // Store2, while the HH_H2CHP pair is true.
  bool OnCostShow;  // also rewritten when the Cost tab is shown
};

// The unit written after a size: a unit setting of the data set with its suffix.
enum class SizeUnit : unsigned char {
  // Used by every row whose Size name is empty, and only by those: slots 29 to 39 except 32, slots
  // 58 to 67 and slots 74 to 86. Such a row has no size caption, so no unit is written.
  None,         // no size caption
  // Energy is used by slots 1, 32, 40, 42, 72, 73, 87 and 88. Four of them (40, 42, 87, 88) show
  // their size with two decimals.
  Energy,       // EnergyUnit
  // CapacityE, CapacityTh, CapacityBio and Capacity all take CapacityUnit and differ only in the
  // suffix appended, so all four follow one setting.
  CapacityE,    // CapacityUnit + "-e"
  // Slots 8, 41 and 56.
  CapacityTh,   // CapacityUnit + "-th"
  // Slots 44, 45 and 46, the only rows with this suffix.
  CapacityBio,  // CapacityUnit + "-bio"
  // Capacity with no suffix: slots 43, 47, 48, 50 to 53, 71, 90 to 96 and 101.
  Capacity,     // CapacityUnit
  // Slots 4, 7, 16, 21, 24, 68, 69, 70, 89 and 99.
  Storage,      // StorageUnit
  // Slots 25 to 28.
  Vehicle,      // VehicleUnit
  // Only slot 54 uses it.
  WaterFlow,    // WaterFlowUnit
  // Only slot 55 uses it.
  WaterVolume,  // WaterVolumeUnit
  // Only slot 49 uses it, with two decimals. The k, M or G prefix is picked from CapacityUnit
  // rather than from the energy or storage unit.
  CO2PerYear,   // "ktCO2/y", "MtCO2/y" or "GtCO2/y" by CapacityUnit
  // Only slot 100 uses it, also with two decimals.
  N2PerYear,    // "ktN2/y", "MtN2/y" or "GtN2/y" by CapacityUnit
};

// One investment row in page order: the slot of the investment-cost figures and the names of its four
// captions (an empty name: the row has no such caption).
struct CostPageRow {
  // The index of the investment-cost figures, which is not the row's position. The array is in
  // page order, so slots 97 to 99 follow 24 and slot 32 comes before 29. Each slot from 1 to 101
  // appears exactly once across the 101 rows, so a lookup by slot finds one row. Caption numbers
  // do not always match the slot: slot 32 uses Size29/Inv29/Ann29/FOM29, and slots 29, 30 and 31
  // use Ann30/FOM30, Ann31/FOM31 and Ann32/FOM32.
  int Slot;
  // Three shapes occur. A row has all four names; or Inv, Ann and FOM without Size (slots 74 to
  // 86); or only Ann and FOM (slots 29 to 31, 33 to 39 and 58 to 67). Ann and FOM are never empty.
  // Slots 97 to 101 use descriptive names whose case varies ("total_Pump2" beside
  // "Total_Turbine2"), so captions must be matched by the exact string.
  std::string_view Size, Inv, Ann, FOM;
  // Digits after the decimal point for the size: 2 for slots 40, 42, 49, 87, 88 and 100, and 0 for
  // every other row, including those with no size caption.
  int SizeDecimals;
  // None exactly when Size is empty, so every row with a Size name carries a real unit.
  SizeUnit Unit;
};

namespace cost_pages_detail {
using E = EngineState;
using U = SizeUnit;
}  // namespace cost_pages_detail

// clang-format off
inline constexpr std::array<PriceCaptionRow, 33> kPriceCaptionRows = [] {
  using cost_pages_detail::E;
  // The initializer is an immediately invoked lambda so that the alias E stays inside it. The 33
  // in the type must equal the number of rows. With more rows compilation fails, but with fewer
  // the missing elements are value-initialized, leaving an empty Caption and a null Slot that must
  // not be dereferenced. A new row therefore needs the count raised in both places.
  return std::array<PriceCaptionRow, 33>{{
  {"PP_production_price",     &E::PP_production_price,     0, true},
  {"PP2_production_price",    &E::PP2_production_price,    0, false},
  {"CHP2HP2_price",           &E::CHP2HP2_price,           0, true},
  {"CHP3HP3_price",           &E::CHP3HP3_price,           0, true},
  {"CHP2B2_price",            &E::CHP2B2_price,            0, true},
  {"CHP3B3_price",            &E::CHP3B3_price,            0, true},
  {"B2HP2_price",             &E::B2HP2_price,             0, true},
  {"B3HP3_price",             &E::B3HP3_price,             0, true},
  {"B2EP2_price",             &E::B2EP2_price,             0, true},
  {"B3EP3_price",             &E::B3EP3_price,             0, true},
  {"CHP2ELT2_price",          &E::CHP2ELT2_price,          0, true},
  {"CHP3ELT3_price",          &E::CHP3ELT3_price,          0, true},
  {"B2ELT2_price",            &E::B2ELT2_price,            0, true},
  {"B3ELT3_price",            &E::B3ELT3_price,            0, true},
  {"RSCB3_price",             &E::RSCB3_price,             0, false},
  {"RSCCHP3_price",           &E::RSCCHP3_price,           0, false},
  {"HydroPower_price",        &E::HydroPower_price,        0, true},
  {"Geothermal_price",        &E::Geothermal_price,        0, true},
  {"HH_NgasCHP_price",        &E::HH_NgasCHP_price,        0, true},
  {"HH_H2CHP_price_add",      &E::HH_H2CHP_price_add,      0, true},
  {"HH_H2CHP_price_mul",      &E::HH_H2CHP_price_mul,      2, true},
  {"V2G_price_add",           &E::V2G_price_add,           0, false},
  {"V2G_price_mul",           &E::V2G_price_mul,           2, false},
  {"HydroPump_price_add",     &E::HydroPump_price_add,     0, false},
  {"HydroPump_price_mul",     &E::HydroPump_price_mul,     2, false},
  {"SteamStorage_price_add",  &E::SteamStorage_price_add,  0, false},
  {"SteamStorage_price_mul",  &E::SteamStorage_price_mul,  2, false},
  {"CAES_price_add",          &E::CAES_price_add,          0, false},
  {"CAES_price_mul",          &E::CAES_price_mul,          2, false},
  {"Store2_price_add",        &E::Store2_price_add,        0, false},
  {"Store2_price_mul",        &E::Store2_price_mul,        2, false},
  {"HH_BioCHP_price",         &E::HH_BioCHP_price,         0, true},
  {"HH_HP_price",             &E::HH_HP_price,             0, true},
  }};
}();

// The rows in page order, one per investment slot. A row's index in this array is its place on the
// page and maps to its figures only through Slot.
inline constexpr std::array<CostPageRow, 101> kCostPageRows = [] {
  using cost_pages_detail::U;
  // As with the price table, 101 must match the rows. A missing row would give, without error, an
  // element with Slot 0, empty names, SizeDecimals 0 and the zero enumerator of SizeUnit, which is
  // None.
  return std::array<CostPageRow, 101>{{
  {1,   "Size1",                   "Inv1",               "Ann1",             "FOM1",                   0, U::Energy},
  {2,   "Size2",                   "Inv2",               "Ann2",             "FOM2",                   0, U::CapacityE},
  {3,   "Size3",                   "Inv3",               "Ann3",             "FOM3",                   0, U::CapacityE},
  {4,   "Size4",                   "Inv4",               "Ann4",             "FOM4",                   0, U::Storage},
  {5,   "Size5",                   "Inv5",               "Ann5",             "FOM5",                   0, U::CapacityE},
  {6,   "Size6",                   "Inv6",               "Ann6",             "FOM6",                   0, U::CapacityE},
  {7,   "Size7",                   "Inv7",               "Ann7",             "FOM7",                   0, U::Storage},
  {8,   "Size8",                   "Inv8",               "Ann8",             "FOM8",                   0, U::CapacityTh},
  {9,   "Size9",                   "Inv9",               "Ann9",             "FOM9",                   0, U::CapacityE},
  {10,  "Size10",                  "Inv10",              "Ann10",            "FOM10",                  0, U::CapacityE},
  {11,  "Size11",                  "Inv11",              "Ann11",            "FOM11",                  0, U::CapacityE},
  {12,  "Size12",                  "Inv12",              "Ann12",            "FOM12",                  0, U::CapacityE},
  {13,  "Size13",                  "Inv13",              "Ann13",            "FOM13",                  0, U::CapacityE},
  {14,  "Size14",                  "Inv14",              "Ann14",            "FOM14",                  0, U::CapacityE},
  {15,  "Size15",                  "Inv15",              "Ann15",            "FOM15",                  0, U::CapacityE},
  {16,  "Size16",                  "Inv16",              "Ann16",            "FOM16",                  0, U::Storage},
  {17,  "Size17",                  "Inv17",              "Ann17",            "FOM17",                  0, U::CapacityE},
  {18,  "Size18",                  "Inv18",              "Ann18",            "FOM18",                  0, U::CapacityE},
  {19,  "Size19",                  "Inv19",              "Ann19",            "FOM19",                  0, U::CapacityE},
  {20,  "Size20",                  "Inv20",              "Ann20",            "FOM20",                  0, U::CapacityE},
  {21,  "Size21",                  "Inv21",              "Ann21",            "FOM21",                  0, U::Storage},
  {22,  "Size22",                  "Inv22",              "Ann22",            "FOM22",                  0, U::CapacityE},
  {23,  "Size23",                  "Inv23",              "Ann23",            "FOM23",                  0, U::CapacityE},
  {24,  "Size24",                  "Inv24",              "Ann24",            "FOM24",                  0, U::Storage},
  {97,  "size_charge_elstore2",    "total_Pump2",        "Ann_Pump2",        "FOM_Pump2_label",        0, U::CapacityE},
  {98,  "size_discharge_elstore2", "Total_Turbine2",     "Ann_Turbine2",     "FOM_Turbine2_Label",     0, U::CapacityE},
  {99,  "Size_cap_elstore2",       "Total_PumpStorage2", "Ann_PumpStorage2", "FOM_PumpStorage2_Label", 0, U::Storage},
  {25,  "Size25",                  "Inv25",              "Ann25",            "FOM25",                  0, U::Vehicle},
  {26,  "Size26",                  "Inv26",              "Ann26",            "FOM26",                  0, U::Vehicle},
  {27,  "Size27",                  "Inv27",              "Ann27",            "FOM27",                  0, U::Vehicle},
  {28,  "Size28",                  "Inv28",              "Ann28",            "FOM28",                  0, U::Vehicle},
  {32,  "Size29",                  "Inv29",              "Ann29",            "FOM29",                  0, U::Energy},
  {29,  "",                        "",                   "Ann30",            "FOM30",                  0, U::None},
  {30,  "",                        "",                   "Ann31",            "FOM31",                  0, U::None},
  {31,  "",                        "",                   "Ann32",            "FOM32",                  0, U::None},
  {33,  "",                        "",                   "Ann33",            "FOM33",                  0, U::None},
  {34,  "",                        "",                   "Ann34",            "FOM34",                  0, U::None},
  {35,  "",                        "",                   "Ann35",            "FOM35",                  0, U::None},
  {36,  "",                        "",                   "Ann36",            "FOM36",                  0, U::None},
  {37,  "",                        "",                   "Ann37",            "FOM37",                  0, U::None},
  {38,  "",                        "",                   "Ann38",            "FOM38",                  0, U::None},
  {39,  "",                        "",                   "Ann39",            "FOM39",                  0, U::None},
  {58,  "",                        "",                   "Ann58",            "FOM58",                  0, U::None},
  {59,  "",                        "",                   "Ann59",            "FOM59",                  0, U::None},
  {60,  "",                        "",                   "Ann60",            "FOM60",                  0, U::None},
  {61,  "",                        "",                   "Ann61",            "FOM61",                  0, U::None},
  {62,  "",                        "",                   "Ann62",            "FOM62",                  0, U::None},
  {63,  "",                        "",                   "Ann63",            "FOM63",                  0, U::None},
  {64,  "",                        "",                   "Ann64",            "FOM64",                  0, U::None},
  {65,  "",                        "",                   "Ann65",            "FOM65",                  0, U::None},
  {66,  "",                        "",                   "Ann66",            "FOM66",                  0, U::None},
  {67,  "",                        "",                   "Ann67",            "FOM67",                  0, U::None},
  {40,  "Size40",                  "Inv40",              "Ann40",            "FOM40",                  2, U::Energy},
  {41,  "Size41",                  "Inv41",              "Ann41",            "FOM41",                  0, U::CapacityTh},
  {42,  "Size42",                  "Inv42",              "Ann42",            "FOM42",                  2, U::Energy},
  {43,  "Size43",                  "Inv43",              "Ann43",            "FOM43",                  0, U::Capacity},
  {44,  "Size44",                  "Inv44",              "Ann44",            "FOM44",                  0, U::CapacityBio},
  {45,  "Size45",                  "Inv45",              "Ann45",            "FOM45",                  0, U::CapacityBio},
  {46,  "Size46",                  "Inv46",              "Ann46",            "FOM46",                  0, U::CapacityBio},
  {47,  "Size47",                  "Inv47",              "Ann47",            "FOM47",                  0, U::Capacity},
  {48,  "Size48",                  "Inv48",              "Ann48",            "FOM48",                  0, U::Capacity},
  {49,  "Size49",                  "Inv49",              "Ann49",            "FOM49",                  2, U::CO2PerYear},
  {50,  "Size50",                  "Inv50",              "Ann50",            "FOM50",                  0, U::Capacity},
  {51,  "Size51",                  "Inv51",              "Ann51",            "FOM51",                  0, U::Capacity},
  {52,  "Size52",                  "Inv52",              "Ann52",            "FOM52",                  0, U::Capacity},
  {53,  "Size53",                  "Inv53",              "Ann53",            "FOM53",                  0, U::Capacity},
  {54,  "Size54",                  "Inv54",              "Ann54",            "FOM54",                  0, U::WaterFlow},
  {55,  "Size55",                  "Inv55",              "Ann55",            "FOM55",                  0, U::WaterVolume},
  {56,  "Size56",                  "Inv56",              "Ann56",            "FOM56",                  0, U::CapacityTh},
  {57,  "Size57",                  "Inv57",              "Ann57",            "FOM57",                  0, U::CapacityE},
  {68,  "Size68",                  "Inv68",              "Ann68",            "FOM68",                  0, U::Storage},
  {69,  "Size69",                  "Inv69",              "Ann69",            "FOM69",                  0, U::Storage},
  {70,  "Size70",                  "Inv70",              "Ann70",            "FOM70",                  0, U::Storage},
  {71,  "Size71",                  "Inv71",              "Ann71",            "FOM71",                  0, U::Capacity},
  {72,  "Size72",                  "Inv72",              "Ann72",            "FOM72",                  0, U::Energy},
  {73,  "Size73",                  "Inv73",              "Ann73",            "FOM73",                  0, U::Energy},
  {74,  "",                        "Inv74",              "Ann74",            "FOM74",                  0, U::None},
  {75,  "",                        "Inv75",              "Ann75",            "FOM75",                  0, U::None},
  {76,  "",                        "Inv76",              "Ann76",            "FOM76",                  0, U::None},
  {77,  "",                        "Inv77",              "Ann77",            "FOM77",                  0, U::None},
  {78,  "",                        "Inv78",              "Ann78",            "FOM78",                  0, U::None},
  {79,  "",                        "Inv79",              "Ann79",            "FOM79",                  0, U::None},
  {80,  "",                        "Inv80",              "Ann80",            "FOM80",                  0, U::None},
  {81,  "",                        "Inv81",              "Ann81",            "FOM81",                  0, U::None},
  {82,  "",                        "Inv82",              "Ann82",            "FOM82",                  0, U::None},
  {83,  "",                        "Inv83",              "Ann83",            "FOM83",                  0, U::None},
  {84,  "",                        "Inv84",              "Ann84",            "FOM84",                  0, U::None},
  {85,  "",                        "Inv85",              "Ann85",            "FOM85",                  0, U::None},
  {86,  "",                        "Inv86",              "Ann86",            "FOM86",                  0, U::None},
  {87,  "Size87",                  "Inv87",              "Ann87",            "FOM87",                  2, U::Energy},
  {88,  "Size88",                  "Inv88",              "Ann88",            "FOM88",                  2, U::Energy},
  {89,  "Size89",                  "Inv89",              "Ann89",            "FOM89",                  0, U::Storage},
  {90,  "Size90",                  "Inv90",              "Ann90",            "FOM90",                  0, U::Capacity},
  {91,  "Size91",                  "Inv91",              "Ann91",            "FOM91",                  0, U::Capacity},
  {92,  "Size92",                  "Inv92",              "Ann92",            "FOM92",                  0, U::Capacity},
  {93,  "Size93",                  "Inv93",              "Ann93",            "FOM93",                  0, U::Capacity},
  {94,  "Size94",                  "Inv94",              "Ann94",            "FOM94",                  0, U::Capacity},
  {95,  "Size95",                  "Inv95",              "Ann95",            "FOM95",                  0, U::Capacity},
  {96,  "Size96",                  "Inv96",              "Ann96",            "FOM96",                  0, U::Capacity},
  {100, "Size_n2_air",             "Total_inv_n2_air",   "ann_n2_air",       "Total_FOM_N2_air",       2, U::N2PerYear},
  {101, "Size_ammonia",            "Total_NH3",          "Annual_NH3",       "Total_FOM_NH3",          0, U::Capacity},
  }};
}();
// clang-format on

}  // namespace zv
