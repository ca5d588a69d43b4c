// The 150 report columns in print order: number, group flag, header texts, hourly series and record, and
// the rules by which the yearly, monthly and hourly cells depart from the plain record and series.
#include <array>

#include "results/ReportColumns.h"

namespace zv {

namespace {

// Expands to two pointer-to-members: the hourly array hourarray_<stem> first, then the record
// stat_<stem>. These fill the series and record fields of a column or term in that order. Columns
// whose array and record do not share a stem spell both out: column 87 does, and columns 97 and 98
// give nullptr for the record together with Y::NoRecord. Entries that stop after the macro leave
// the later fields at their defaults through aggregate initialisation. The macro is undefined
// after the static_asserts, so it is visible only to this table.
#define ZV_COL(stem) &EngineSeries::hourarray_##stem, &EngineSeries::stat_##stem

using Y = YearlyRule;
using S = StorageStart;
using P = PaymentKind;

// Columns 26 and 40: the fixed district-heating supply less the waste heat and the steam heat pump's heat
// it holds, so the industrial CHP (and surplus, geothermal and electrofuel) heat the group receives. The
// steam itself is no part of the fixed supply: the heat pump's heat is what the group gets from it.
constexpr ColumnTerm kCshpGr2Terms[] = {
    {-1, ZV_COL(waste_heat_gr2)},
    {-1, ZV_COL(geoth_heat_gr2)},
};
// These terms follow the group-2 ones for column 40. The hourly section adds each term times its
// sign to the column's own series. An hour with fixed_dh_supply_gr3 at 100, waste_heat_gr3 at 30
// and geoth_heat_gr3 at 10 therefore prints 60 (100 − 30 − 10). The hourly source holds three
// series, so a column can carry at most two terms after its own series; these two fill both
// places.
constexpr ColumnTerm kCshpGr3Terms[] = {
    {-1, ZV_COL(waste_heat_gr3)},
    {-1, ZV_COL(geoth_heat_gr3)},
};
// Column 69: steam to the power plant plus steam to the group-3 CHP.
constexpr ColumnTerm kRockOutSteamTerms[] = {
    {+1, ZV_COL(rock_out_steam2)},
};
// Column 123: CO2-hydrogenation grid gas plus the part shifted to critical excess.
constexpr ColumnTerm kCo2HydroGridGasTerms[] = {
    {+1, ZV_COL(co2hydro_gridgas_shift)},
};

// clang-format off
constexpr ReportColumn kReportColumns[] = {
    {1, 3, "Electr. ", " Demand", ZV_COL(eldemand)},
    {2, 49, "Elec.dem", " Cooling", ZV_COL(eldemand_cooling)},
    {3, 4, " Fixed  ", " Exp/Imp", ZV_COL(fixed_exp_imp)},
    {4, 5, "   DH   ", " Demand", ZV_COL(dh_demand)},
    {5, 6, nullptr, " Electr.", ZV_COL(RES1)},
    {6, 6, nullptr, " Electr.", ZV_COL(RES2)},
    {7, 6, nullptr, " Electr.", ZV_COL(RES3)},
    {8, 6, nullptr, " Electr.", ZV_COL(RES4)},
    {9, 6, nullptr, " Electr.", ZV_COL(RES5)},
    {10, 6, nullptr, " Electr.", ZV_COL(RES6)},
    {11, 6, nullptr, " Electr.", ZV_COL(RES7)},
    {12, 6, "   CSP2 ", " Electr.", ZV_COL(csp_el)},
    {13, 6, "   CSP2 ", " Storage", ZV_COL(csp_storage), Y::LastMinusStart, S::Csp},
    {14, 6, "   CSP2 ", " loss   ", ZV_COL(csp_loss)},
    {15, 7, " Hydro  ", " Electr.", ZV_COL(hydro_el)},
    {16, 7, " Hydro  ", " pump   ", ZV_COL(hydro_pump)},
    {17, 7, " Hydro  ", " storage", ZV_COL(hydro_storage), Y::LastMinusStart, S::Hydro},
    {18, 7, " Hydro  ", " Wat-Sup", ZV_COL(hydro_water_supply)},
    {19, 7, " Hydro  ", "Wat-Loss", ZV_COL(hydro_water_loss)},
    {20, 8, " Solar  ", "  Heat  ", ZV_COL(solar_heat)},
    {21, 9, " CSHP 1 ", "  Heat  ", ZV_COL(cshp_heat_gr1)},
    {22, 9, "Waste 1 ", "  Heat  ", ZV_COL(waste_heat_gr1)},
    {23, 10, "Boiler 1", "  Heat  ", ZV_COL(boiler1_heat)},
    {24, 8, " Solar 1 ", "   Heat  ", ZV_COL(solar1_heat)},
    {25, 8, "Sol1 Str", "  Heat  ", ZV_COL(sol1_storage), Y::LastMinusFirst},
    {26, 9, " CSHP 2 ", "  Heat  ", ZV_COL(fixed_dh_supply_gr2), Y::Record, S::None, false, P::None, kCshpGr2Terms},
    {27, 9, "Waste 2 ", "  Heat  ", ZV_COL(waste_heat_gr2)},
    {28, 50, "Geoth 2 ", "  Heat  ", ZV_COL(geoth_heat_gr2)},
    {29, 50, "Geoth 2 ", " Steam  ", ZV_COL(geoth_steam_gr2)},
    {30, 50, "Geoth 2 ", "Storage ", ZV_COL(geoth_storage_gr2), Y::LastMinusStart, S::GeothGr2},
    {31, 15, " CHP 2  ", "  Heat  ", ZV_COL(chp2_heat)},
    {32, 16, "  HP 2  ", "  Heat  ", ZV_COL(hp2_heat)},
    {33, 17, "Boiler 2", "  Heat  ", ZV_COL(boiler2_heat)},
    {34, 30, "  EH 2  ", "  Heat  ", ZV_COL(eh2_heat)},
    {35, 35, " ELT 2  ", "  Heat  ", ZV_COL(elt2_heat)},
    {36, 8, " Solar2 ", "  Heat  ", ZV_COL(solar2_heat)},
    {37, 8, "Sol2 Str", "  Heat  ", ZV_COL(sol2_storage), Y::LastMinusFirst},
    {38, 18, "Storage2", "  Heat  ", ZV_COL(storage2_heat), Y::LastMinusFirst},
    {39, 19, "Balance2", "  Heat  ", ZV_COL(balance2_heat)},
    {40, 9, " CSHP 3 ", "  Heat  ", ZV_COL(fixed_dh_supply_gr3), Y::Record, S::None, false, P::None, kCshpGr3Terms},
    {41, 9, "Waste 3 ", "  Heat  ", ZV_COL(waste_heat_gr3)},
    {42, 50, "Geoth 3 ", "  Heat  ", ZV_COL(geoth_heat_gr3)},
    {43, 50, "Geoth 3 ", " Steam  ", ZV_COL(geoth_steam_gr3)},
    {44, 50, "Geoth 3 ", "Storage ", ZV_COL(geoth_storage_gr3), Y::LastMinusStart, S::GeothGr3},
    {45, 20, "  CHP 3 ", "  Heat  ", ZV_COL(chp3_heat)},
    {46, 21, "  HP 3  ", "  Heat  ", ZV_COL(hp3_heat)},
    {47, 22, "Boiler 3", "  Heat  ", ZV_COL(boiler3_heat)},
    {48, 31, "  EH 3  ", "  Heat  ", ZV_COL(eh3_heat)},
    {49, 36, " ELT 3  ", "  Heat  ", ZV_COL(elt3_heat)},
    {50, 8, " Solar3 ", "   Heat ", ZV_COL(solar3_heat)},
    {51, 8, "Sol3 Str", "  Heat  ", ZV_COL(sol3_storage), Y::LastMinusFirst},
    {52, 23, "Storage3", "  Heat  ", ZV_COL(storage3_heat), Y::LastMinusStart, S::ThermalGr3},
    {53, 24, "Balance3", "  Heat  ", ZV_COL(balance3_heat)},
    {54, 25, "Flexible", " Electr.", ZV_COL(flexible_el)},
    {55, 26, "   HP   ", " Electr.", ZV_COL(hp_el)},
    {56, 27, "  CSHP  ", " Electr.", ZV_COL(cshp_el)},
    {57, 28, "  CHP   ", " Electr.", ZV_COL(chp_el)},
    {58, 29, "   PP   ", " Electr.", ZV_COL(pp_el)},
    {59, 29, "  PP2   ", " Electr.", ZV_COL(pp2_el)},
    {60, 42, "Nuclear ", " Electr.", ZV_COL(nuclear_el)},
    {61, 42, "Geother.", " Electr.", ZV_COL(geothermal_el)},
    {62, 32, "  Pump  ", " Electr.", ZV_COL(pump_el)},
    {63, 33, "Turbine ", " Electr.", ZV_COL(turbine_el)},
    {64, 34, " Pumped ", "Storage ", ZV_COL(pumped_storage), Y::LastMinusStart, S::Pumped},
    {65, 32, " Pump2  ", " Electr.", ZV_COL(pump2_el)},
    {66, 33, "Turbine2", " Electr.", ZV_COL(turbine2_el)},
    {67, 34, " Pumped2", "Storage ", ZV_COL(pumped2_storage), Y::LastMinusStart, S::Pumped2},
    {68, 33, "Rock in ", " Electr.", ZV_COL(rock_in_el)},
    {69, 33, "Rock out", " Steam  ", ZV_COL(rock_out_steam1), Y::Record, S::None, false, P::None, kRockOutSteamTerms},
    {70, 33, "Rock str", " Storage", ZV_COL(rock_storage)},
    {71, 37, " ELT 2  ", " Electr.", ZV_COL(elt2_el)},
    {72, 37, "ELT 2 H2", "  ELT 2 ", ZV_COL(elt2_h2), Y::LastMinusFirst},
    {73, 38, " ELT 3  ", " Electr.", ZV_COL(elt3_el)},
    {74, 38, "ELT 3 H2", "  ELT 3 ", ZV_COL(elt3_h2), Y::LastMinusFirst},
    {75, 39, "  V2G   ", " Demand ", ZV_COL(transport_v2g)},
    {76, 39, "  V2G   ", " Charge ", ZV_COL(v2g_charge)},
    {77, 39, "  V2G   ", " Discha.", ZV_COL(v2g_discharge)},
    {78, 39, "  V2G   ", " Storage", ZV_COL(v2g_storage), Y::LastMinusStart, S::V2G},
    {79, 41, "Trans H2", " Electr.", ZV_COL(transport_h2_el)},
    {80, 41, "Trans H2", " Storage", ZV_COL(transport_h2_storage), Y::LastMinusStart, S::TransportH2},
    {81, 41, "CO2Hydro", " Electr.", ZV_COL(co2hydro_el)},
    {82, 41, "NH3Hydro", " Electr.", ZV_COL(nh3hydro_el)},
    {83, 41, "CO2Hydro", "liq.fuel", ZV_COL(co2hydro_liqfuel)},
    {84, 41, "NH3Hydro", " Ammonia", ZV_COL(nh3hydro_ammonia)},
    {85, 12, " HH-CHP ", " Electr.", ZV_COL(hh_chp_el_result)},
    {86, 12, " HH-HP  ", " Electr.", ZV_COL(hh_hp_el_result)},
    {87, 12, "HH-HP/EB", " Electr.", &EngineSeries::hourarray_hh_hp_eb_el_result, &EngineSeries::stat_hh_el_result_x},
    {88, 12, " HH-EB  ", " Electr.", ZV_COL(hh_eb_el_result)},
    {89, 40, " HH-H2  ", " Electr.", ZV_COL(hh_h2_el)},
    {90, 40, " HH-H2  ", " Storage", ZV_COL(hh_h2_storage), Y::LastMinusStart, S::MicroChpH2},
    {91, 40, " HH-H2  ", " Prices ", ZV_COL(hh_h2_price)},
    {92, 11, "HH Dem.", "  Heat  ", ZV_COL(hh_heat_demand)},
    {93, 11, "HH CHP+HP", "  Heat  ", ZV_COL(hh_chp_hp_heat)},
    {94, 11, "HH Boil.", "  Heat  ", ZV_COL(hh_boiler_heat)},
    {95, 11, "HH Solar", "  Heat  ", ZV_COL(hh_solar_heat)},
    {96, 11, "HH Store", "  Heat  ", ZV_COL(hh_storage_heat), Y::LastMinusStart, S::HouseholdHeat},
    {97, 11, " HH HP  ", "Max-Dec ", &EngineSeries::hourarray_hh_hp_max_dec, nullptr, Y::NoRecord, S::None, true},
    {98, 11, " HH HP  ", "Max-Inc ", &EngineSeries::hourarray_hh_hp_max_inc, nullptr, Y::NoRecord, S::None, true},
    {99, 11, "HH Balan", "  Heat  ", ZV_COL(hh_balance_heat)},
    {100, 43, " Stabil.", " Load   ", ZV_COL(stabilisation_share), Y::PercentText},
    {101, 44, " Import ", " Electr.", ZV_COL(import)},
    {102, 45, " Export ", " Electr.", ZV_COL(export)},
    {103, 46, "  CEEP  ", " Electr.", ZV_COL(KEOL)},
    {104, 47, "  EEEP  ", " Electr.", ZV_COL(EEOL)},
    {105, 48, "ExMarket", " Prices ", ZV_COL(exmarket_price)},
    {106, 48, "ExMarket", "  Prod  ", ZV_COL(exmarket_prod)},
    {107, 51, " System ", " Prices ", ZV_COL(system_price)},
    {108, 51, "InMarket", " Prices ", ZV_COL(inmarket_price)},
    {109, 51, "Btl-neck", " Prices ", ZV_COL(bottleneck_price)},
    {110, 52, " Import ", "Payment ", ZV_COL(import_payment), Y::Payment, S::None, false, P::Import},
    {111, 53, " Export ", "Payment ", ZV_COL(export_payment), Y::Payment, S::None, false, P::Export},
    {112, 53, "Blt-neck", "Payment ", ZV_COL(bottleneck_payment), Y::Payment, S::None, false, P::Bottleneck},
    {113, 54, "Add-exp ", "Payment ", ZV_COL(addexport_payment), Y::Payment, S::None, false, P::AddExport},
    {114, 14, "Boilers ", "        ", ZV_COL(gasgrid_boilers)},
    {115, 14, " CHP2+3 ", "        ", ZV_COL(gasgrid_chp)},
    {116, 14, "   PP   ", " CAES   ", ZV_COL(gasgrid_pp_caes)},
    {117, 14, " Indi-  ", " vidual ", ZV_COL(gasgrid_individual)},
    {118, 14, " Transp.", "        ", ZV_COL(gasgrid_transport)},
    {119, 14, " Indust.", " Various", ZV_COL(gasgrid_industry_various)},
    {120, 14, " Demand ", " Sum    ", ZV_COL(gasgrid_demand_sum)},
    {121, 14, " Biogas ", "        ", ZV_COL(gasgrid_biogas)},
    {122, 14, " Syngas ", "        ", ZV_COL(gasgrid_syngas)},
    {123, 14, "CO2HyGas", "        ", ZV_COL(co2hydro_gridgas), Y::Record, S::None, false, P::None, kCo2HydroGridGasTerms},
    {124, 14, "SynHyGas", "        ", ZV_COL(gasgrid_synhygas)},
    {125, 14, " SynFuel", "        ", ZV_COL(gasgrid_synfuel)},
    {126, 14, "Storage ", "        ", ZV_COL(gasgrid_storage)},
    {127, 14, "Storage ", " Content", ZV_COL(gasgrid_storage_content)},
    {128, 14, "  Sum   ", "        ", ZV_COL(gasgrid_supply_sum)},
    {129, 14, " Import ", " Gas    ", ZV_COL(gasgrid_import)},
    {130, 14, " Export ", " Gas    ", ZV_COL(gasgrid_export)},
    {131, 55, " FreshW ", " Demand ", ZV_COL(freshwater_demand)},
    {132, 55, " FreshW ", " Storage", ZV_COL(freshwater_storage)},
    {133, 55, " SaltW  ", " Demand ", ZV_COL(saltwater_demand)},
    {134, 55, " Brine  ", " Prod.  ", ZV_COL(brine_prod)},
    {135, 55, " Brine  ", " Storage", ZV_COL(brine_storage)},
    {136, 55, "Desal.Pl", " Electr.", ZV_COL(desal_plant_el)},
    {137, 55, " FWPump ", " Electr.", ZV_COL(freshwater_pump_el)},
    {138, 55, "Turbine ", " Electr.", ZV_COL(brine_turbine_el)},
    {139, 55, "  Pump  ", " Electr.", ZV_COL(brine_pump_el)},
    {140, 56, "CoolGr1 ", " Demand ", ZV_COL(cooling_demand_gr1)},
    {141, 56, "CoolGr2 ", " Demand ", ZV_COL(cooling_demand_gr2)},
    {142, 56, "CoolGr3 ", " Demand ", ZV_COL(cooling_demand_gr3)},
    {143, 56, "Cool-El ", " Demand ", ZV_COL(cooling_demand_el)},
    {144, 56, "CoolGr1 ", "Natural ", ZV_COL(natural_cooling_gr1)},
    {145, 56, "CoolGr2 ", "Natural ", ZV_COL(natural_cooling_gr2)},
    {146, 56, "CoolGr3 ", "Natural ", ZV_COL(natural_cooling_gr3)},
    {147, 56, "Cooling ", " DHgr1  ", ZV_COL(cooling_heat_dhgr1)},
    {148, 56, "Cooling ", " DHgr2  ", ZV_COL(cooling_heat_dhgr2)},
    {149, 56, "Cooling ", " DHgr3  ", ZV_COL(cooling_heat_dhgr3)},
    {150, 56, "Cooling ", " Electr.", ZV_COL(cooling_el)},
};
// clang-format on

static_assert(std::size(kReportColumns) == kReportColumnCount);

// Checks that every entry's Number equals its position plus one, so column n sits at index n − 1.
// Together with the size assertion above, this means the catalogue holds exactly columns 1 to
// kReportColumnCount with no gap, duplicate or reordering.
constexpr bool NumberedInPrintOrder() {
  for (int i = 0; i < kReportColumnCount; ++i)
    if (kReportColumns[i].Number != i + 1) return false;
  return true;
}
// Evaluated at compile time: a row inserted out of place stops the build instead of silently
// shifting every later column.
static_assert(NumberedInPrintOrder());

#undef ZV_COL

// Header line 1 of the renewable columns by type name; "Photo Voltaic" stands differently on RES1.
struct RenewableType {
  // Matched exactly against the type name given to RenewableHeader1; there is no trimming or case
  // folding, so a name with an extra blank falls through to the RES header.
  std::string_view Name;
  // Used only when res is 1. It differs from HeaderOthers only for "Photo Voltaic", where PV
  // stands one place further left.
  std::string_view HeaderRes1;
  // Used for every res other than 1. Like HeaderRes1, each text here is eight characters long.
  std::string_view HeaderOthers;
};

// clang-format off
constexpr RenewableType kRenewableTypes[] = {
    {"Wind",            "  Wind  ", "  Wind  "},
    {"Offshore Wind",   "Offshore", "Offshore"},
    {"Photo Voltaic",   "  PV    ", "   PV   "},
    {"Wave Power",      "  Wave  ", "  Wave  "},
    {"River Hydro",     "  River ", "  River "},
    {"Tidal",           "  Tidal ", "  Tidal "},
    {"CSP Solar Power", "   CSP  ", "   CSP  "},
};
// clang-format on

// The cell of a source whose type name is none of the above.
constexpr std::array<std::string_view, 7> kUnknownRenewableHeaders = {
    "  RES1  ", "  RES2  ", "  RES3  ", "  RES4  ", "  RES5  ", "  RES6  ", "  RES7  "};

}  // namespace

// Returns a span over the constant array, which has static storage, so the span stays valid for
// the whole program. Index n − 1 holds column n, as the assertions above guarantee. The sections
// build their hourly sources from these entries: the hourly section combines each column's series
// with its terms and multiplies the Y::Payment columns 110 to 113 by 1000.
std::span<const ReportColumn> ReportColumnCatalogue() {
  return kReportColumns;
}

// A linear search over the seven known types. For example, res 3 with "Wind" gives "  Wind  ", res
// 1 with "Photo Voltaic" gives "  PV    ", and res 3 with a name that matches none gives "  RES3
// ".
std::string_view RenewableHeader1(int res, std::string_view typeName) {
  for (const RenewableType& type : kRenewableTypes)
    if (type.Name == typeName) return res == 1 ? type.HeaderRes1 : type.HeaderOthers;
  // Reached only when no type name matched. at throws std::out_of_range for res outside 1 to 7,
  // whereas a matched name returns a header for any res.
  return kUnknownRenewableHeaders.at(static_cast<std::size_t>(res - 1));
}

}  // namespace zv
