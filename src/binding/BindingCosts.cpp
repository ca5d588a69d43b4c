// Bound controls of the general, fuel, variable operation and external market cost pages.
#include <iterator>

#include "binding/BindingTable.h"

namespace zv {

namespace {

using C = BoundKind;
using E = Encoding;

// Cost rows use the same column order as the other binding tables: control name, kind, bound
// field, encoding, page. The two General rows are Number edits bound to scalar fields through
// ZV_IN. Most Fuel rows differ, because they bind one element of an array field through ZV_INA.
constexpr std::string_view kCostGeneral = "Cost/General";
// input_fuel_price is bound by Price_ edits at indices 1 to 6, 8 and 10 to 12. The PlusMinus
// button binds index 9 with WasteSign, and no row here binds index 7. Price_Waste instead binds
// WastePriceMagnitude with WasteMagnitude, so the waste price needs two controls. By control name,
// the handling and tax arrays reuse the fuel price indices, with 1 for coal, 2 for oil, 3 for
// Ngas, 4 for biomass and 9 for waste. The exception is input_Handling_Transp, whose indices 1 to
// 5 follow their own order: JP, diesel, Ngas, biomass, petrol. FuelPriceChoice binds ZV_NONE with
// FuelPriceSet.
constexpr std::string_view kCostFuel = "Cost/Fuel";
// The Variable OM page has nineteen Number edits, each bound through ZV_IN to a scalar field. The
// field prefixes vary between input_ and Input_, as with Input_VC_eh_dh. Case also differs between
// control and field, as with VC_steamstorage, which binds input_VC_SteamStorage. VC_RSC_M1 and
// VC_RSC_M2 cover the same M1 and M2 that the Gas to Liquid page of the liquid and gas fuel table
// parameterises.
constexpr std::string_view kCostVariableOM = "Cost/Variable OM";
// This page has three Number edits for the add factor, the multiply factor and the import
// bottleneck factor. Hour_file_prices is a Label bound to Filnavn_prices with Text encoding.
// depend_fac is the only row on this page that uses the DependFactor encoding rather than Number,
// even though it is also an Edit control.
constexpr std::string_view kCostExternalElectricityMarket = "Cost/External Electricity Market";

// clang-format off
constexpr BindingRow kRows[] = {
  // Cost / General
  {"Interest",                           C::Edit,    ZV_IN(input_Interest),                           E::Number,          kCostGeneral},
  {"CO2_Price",                          C::Edit,    ZV_IN(input_CO2_price),                          E::Number,          kCostGeneral},
  // Cost / Fuel
  {"Price_Coal",                         C::Edit,    ZV_INA(input_fuel_price, 1),                     E::Number,          kCostFuel},
  {"Price_FuelOil",                      C::Edit,    ZV_INA(input_fuel_price, 2),                     E::Number,          kCostFuel},
  {"Price_Ngas",                         C::Edit,    ZV_INA(input_fuel_price, 3),                     E::Number,          kCostFuel},
  {"Price_Biomass",                      C::Edit,    ZV_INA(input_fuel_price, 4),                     E::Number,          kCostFuel},
  {"Price_GasDiesel",                    C::Edit,    ZV_INA(input_fuel_price, 5),                     E::Number,          kCostFuel},
  {"Price_Petrol",                       C::Edit,    ZV_INA(input_fuel_price, 6),                     E::Number,          kCostFuel},
  {"Price_LPG",                          C::Edit,    ZV_INA(input_fuel_price, 8),                     E::Number,          kCostFuel},
  {"Price_DryBiomass",                   C::Edit,    ZV_INA(input_fuel_price, 10),                    E::Number,          kCostFuel},
  {"Price_WetBiomass",                   C::Edit,    ZV_INA(input_fuel_price, 11),                    E::Number,          kCostFuel},
  {"Price_Nuclear",                      C::Edit,    ZV_INA(input_fuel_price, 12),                    E::Number,          kCostFuel},
  {"Handling_Biomass_BioCon",            C::Edit,    ZV_INA(input_Handling_BioCon, 4),                E::Number,          kCostFuel},
  {"Handling_DryBiomass_BioCon",         C::Edit,    ZV_INA(input_Handling_BioCon, 10),               E::Number,          kCostFuel},
  {"Handling_WetBiomass_BioCon",         C::Edit,    ZV_INA(input_Handling_BioCon, 11),               E::Number,          kCostFuel},
  {"Handling_Coal_Cen",                  C::Edit,    ZV_INA(input_Handling_Cen, 1),                   E::Number,          kCostFuel},
  {"Handling_Oil_Cen",                   C::Edit,    ZV_INA(input_Handling_Cen, 2),                   E::Number,          kCostFuel},
  {"Handling_Ngas_Cen",                  C::Edit,    ZV_INA(input_Handling_Cen, 3),                   E::Number,          kCostFuel},
  {"Handling_Biomass_Cen",               C::Edit,    ZV_INA(input_Handling_Cen, 4),                   E::Number,          kCostFuel},
  {"Handling_Waste_Cen",                 C::Edit,    ZV_INA(input_Handling_Cen, 9),                   E::Number,          kCostFuel},
  {"Handling_Coal_Dec",                  C::Edit,    ZV_INA(input_Handling_Dec, 1),                   E::Number,          kCostFuel},
  {"Handling_Oil_Dec",                   C::Edit,    ZV_INA(input_Handling_Dec, 2),                   E::Number,          kCostFuel},
  {"Handling_Ngas_Dec",                  C::Edit,    ZV_INA(input_Handling_Dec, 3),                   E::Number,          kCostFuel},
  {"Handling_Biomass_Dec",               C::Edit,    ZV_INA(input_Handling_Dec, 4),                   E::Number,          kCostFuel},
  {"Handling_Waste_Dec",                 C::Edit,    ZV_INA(input_Handling_Dec, 9),                   E::Number,          kCostFuel},
  {"Handling_Coal_Indv",                 C::Edit,    ZV_INA(input_Handling_Indv, 1),                  E::Number,          kCostFuel},
  {"Handling_Oil_Indv",                  C::Edit,    ZV_INA(input_Handling_Indv, 2),                  E::Number,          kCostFuel},
  {"Handling_Ngas_Indv",                 C::Edit,    ZV_INA(input_Handling_Indv, 3),                  E::Number,          kCostFuel},
  {"Handling_Biomass_Indv",              C::Edit,    ZV_INA(input_Handling_Indv, 4),                  E::Number,          kCostFuel},
  {"Handling_JP_transp",                 C::Edit,    ZV_INA(input_Handling_Transp, 1),                E::Number,          kCostFuel},
  {"Handling_Diesel_transp",             C::Edit,    ZV_INA(input_Handling_Transp, 2),                E::Number,          kCostFuel},
  {"Handling_Ngas_transp",               C::Edit,    ZV_INA(input_Handling_Transp, 3),                E::Number,          kCostFuel},
  {"Handling_Biomass_transp",            C::Edit,    ZV_INA(input_Handling_Transp, 4),                E::Number,          kCostFuel},
  {"Handling_Petrol_transp",             C::Edit,    ZV_INA(input_Handling_Transp, 5),                E::Number,          kCostFuel},
  {"Tax_Coal_indv",                      C::Edit,    ZV_INA(input_Tax_Indv, 1),                       E::Number,          kCostFuel},
  {"Tax_Oil_indv",                       C::Edit,    ZV_INA(input_Tax_Indv, 2),                       E::Number,          kCostFuel},
  {"Tax_Ngas_indv",                      C::Edit,    ZV_INA(input_Tax_Indv, 3),                       E::Number,          kCostFuel},
  {"Tax_Biomass_indv",                   C::Edit,    ZV_INA(input_Tax_Indv, 4),                       E::Number,          kCostFuel},
  {"Tax_Coal_indu",                      C::Edit,    ZV_INA(input_Tax_Indu, 1),                       E::Number,          kCostFuel},
  {"Tax_Oil_indu",                       C::Edit,    ZV_INA(input_Tax_Indu, 2),                       E::Number,          kCostFuel},
  {"Tax_Ngas_indu",                      C::Edit,    ZV_INA(input_Tax_Indu, 3),                       E::Number,          kCostFuel},
  {"Tax_Biomass_indu",                   C::Edit,    ZV_INA(input_Tax_Indu, 4),                       E::Number,          kCostFuel},
  {"Tax_Waste_Indu",                     C::Edit,    ZV_INA(input_Tax_Indu, 9),                       E::Number,          kCostFuel},
  {"Tax_Coal_Boiler",                    C::Edit,    ZV_INA(input_Tax_Boiler, 1),                     E::Number,          kCostFuel},
  {"Tax_Oil_Boiler",                     C::Edit,    ZV_INA(input_Tax_Boiler, 2),                     E::Number,          kCostFuel},
  {"Tax_Ngas_Boiler",                    C::Edit,    ZV_INA(input_Tax_Boiler, 3),                     E::Number,          kCostFuel},
  {"Tax_Biomass_Boiler",                 C::Edit,    ZV_INA(input_Tax_Boiler, 4),                     E::Number,          kCostFuel},
  {"Tax_Waste_Boiler",                   C::Edit,    ZV_INA(input_Tax_Boiler, 9),                     E::Number,          kCostFuel},
  {"Tax_Coal_CHP",                       C::Edit,    ZV_INA(input_Tax_CHP, 1),                        E::Number,          kCostFuel},
  {"Tax_Oil_CHP",                        C::Edit,    ZV_INA(input_Tax_CHP, 2),                        E::Number,          kCostFuel},
  {"Tax_Ngas_CHP",                       C::Edit,    ZV_INA(input_Tax_CHP, 3),                        E::Number,          kCostFuel},
  {"Tax_Biomass_CHP",                    C::Edit,    ZV_INA(input_Tax_CHP, 4),                        E::Number,          kCostFuel},
  {"Tax_Waste_CHP",                      C::Edit,    ZV_INA(input_Tax_CHP, 9),                        E::Number,          kCostFuel},
  {"Tax_Ngas_CAES",                      C::Edit,    ZV_IN(input_Tax_CAES),                           E::Number,          kCostFuel},
  {"Tax_PumpCAES",                       C::Edit,    ZV_IN(input_Tax_PumpCAES),                       E::Number,          kCostFuel},
  {"Tax_eh_dh",                          C::Edit,    ZV_IN(Input_Tax_eh_dh),                          E::Number,          kCostFuel},
  {"Tax_hp_dh",                          C::Edit,    ZV_IN(Input_Tax_hp_dh),                          E::Number,          kCostFuel},
  {"Tax_elt_dh",                         C::Edit,    ZV_IN(Input_Tax_elt_dh),                         E::Number,          kCostFuel},
  {"Tax_eh_indv",                        C::Edit,    ZV_IN(Input_Tax_eh_indv),                        E::Number,          kCostFuel},
  {"Tax_hp_indv",                        C::Edit,    ZV_IN(Input_Tax_hp_indv),                        E::Number,          kCostFuel},
  {"Tax_elt_indv",                       C::Edit,    ZV_IN(Input_Tax_elt_indv),                       E::Number,          kCostFuel},
  {"Tax_cars_indv",                      C::Edit,    ZV_IN(Input_Tax_cars_indv),                      E::Number,          kCostFuel},
  {"PlusMinus",                          C::Button,  ZV_INA(input_fuel_price, 9),                     E::WasteSign,       kCostFuel},
  {"Price_Waste",                        C::Edit,    ZV_IN(WastePriceMagnitude),                      E::WasteMagnitude,  kCostFuel},
  {"FuelPriceChoice",                    C::Button,  ZV_NONE,                                         E::FuelPriceSet,    kCostFuel},
  // Cost / Variable OM
  {"VC_boiler_dh",                       C::Edit,    ZV_IN(input_VC_boiler_dh),                       E::Number,          kCostVariableOM},
  {"VC_chp_dh",                          C::Edit,    ZV_IN(input_VC_chp_dh),                          E::Number,          kCostVariableOM},
  {"VC_hp_dh",                           C::Edit,    ZV_IN(input_VC_hp_dh),                           E::Number,          kCostVariableOM},
  {"VC_pp",                              C::Edit,    ZV_IN(input_VC_pp),                              E::Number,          kCostVariableOM},
  {"VC_hydro",                           C::Edit,    ZV_IN(input_VC_hydro),                           E::Number,          kCostVariableOM},
  {"VC_eh_dh",                           C::Edit,    ZV_IN(Input_VC_eh_dh),                           E::Number,          kCostVariableOM},
  {"VC_geothermal",                      C::Edit,    ZV_IN(input_VC_geothermal),                      E::Number,          kCostVariableOM},
  {"VC_electrolyser",                    C::Edit,    ZV_IN(input_VC_electrolyser),                    E::Number,          kCostVariableOM},
  {"VC_pump",                            C::Edit,    ZV_IN(input_VC_pump),                            E::Number,          kCostVariableOM},
  {"VC_turbine",                         C::Edit,    ZV_IN(input_VC_turbine),                         E::Number,          kCostVariableOM},
  {"VC_V2G",                             C::Edit,    ZV_IN(input_VC_V2G),                             E::Number,          kCostVariableOM},
  {"VC_HydroPump",                       C::Edit,    ZV_IN(input_VC_HydroPump),                       E::Number,          kCostVariableOM},
  {"VC_steamstorage",                    C::Edit,    ZV_IN(input_VC_SteamStorage),                    E::Number,          kCostVariableOM},
  {"VC_boiler_indv",                     C::Edit,    ZV_IN(input_VC_boiler_indv),                     E::Number,          kCostVariableOM},
  {"VC_chp_indv",                        C::Edit,    ZV_IN(input_VC_chp_indv),                        E::Number,          kCostVariableOM},
  {"VC_hp_indv",                         C::Edit,    ZV_IN(input_VC_hp_indv),                         E::Number,          kCostVariableOM},
  {"VC_eh_indv",                         C::Edit,    ZV_IN(input_VC_eh_indv),                         E::Number,          kCostVariableOM},
  {"VC_RSC_M1",                          C::Edit,    ZV_IN(input_VC_RSC_M1),                          E::Number,          kCostVariableOM},
  {"VC_RSC_M2",                          C::Edit,    ZV_IN(input_VC_RSC_M2),                          E::Number,          kCostVariableOM},
  // Cost / External Electricity Market
  {"nordpool_add_fac",                   C::Edit,    ZV_IN(input_nordpool_add_fac),                   E::Number,          kCostExternalElectricityMarket},
  {"nordpool_mult_fac",                  C::Edit,    ZV_IN(input_nordpool_mult_fac),                  E::Number,          kCostExternalElectricityMarket},
  {"Import_bottleneck_addprice_factor",  C::Edit,    ZV_IN(input_import_bottleneck_addprice_factor),  E::Number,          kCostExternalElectricityMarket},
  {"Hour_file_prices",                   C::Label,   ZV_IN(Filnavn_prices),                           E::Text,            kCostExternalElectricityMarket},
  {"depend_fac",                         C::Edit,    ZV_IN(input_depend_fac),                         E::DependFactor,    kCostExternalElectricityMarket},
};
// clang-format on

static_assert(std::size(kRows) == 89);

}  // namespace

// This returns all 89 cost rows as a span in the listed page order. The array is a constexpr with
// static storage in an unnamed namespace, so the span never dangles and this function is the only
// way other files read it. Any added or removed row has to be matched in the static_assert of 89,
// or the build stops.
std::span<const BindingRow> CostBindingRows() {
  return kRows;
}

}  // namespace zv
