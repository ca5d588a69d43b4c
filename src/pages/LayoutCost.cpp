// The layout tables of the Cost sheets (without the investment sheets).
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

namespace {

using namespace layout;

// clang-format off
constexpr LayoutLine kGeneral[] = {
  Group("General cost assumptions"),
  RowT("Interest rate",                     "Interest",                     "%"),
  Row("CO2 price",                          "CO2_Price",                    "Label152"),
  Wide("Button30 Button31"),
  Group("Annual costs"),
  Sum("Annual investment costs",            "Label657",                     "Label660"),
  Sum("Annual fixed operation and maintenance costs", "Label659",          "Label656"),
};

// Every Grid in this file names its columns in one '|'-separated string, and each Cells line below
// it holds one space-separated token per column, with '-' in a column that row leaves empty. The
// handling grid has five headers, so Coal gives "Handling_Coal_Cen Handling_Coal_Dec
// Handling_Coal_Indv - -" and leaves Transport and Biomass conversion blank, while Dry biomass
// fills only the fifth. A new header needs a new token on every Cells line of that grid so the
// counts stay equal. The Row lines after the tax grids pass a single field and a name, not a token
// string.
constexpr LayoutLine kFuel[] = {
  Group("Fuel prices"),
  Switch("Fuel price level",                "FuelPriceChoice"),
  Grid("Fuel",                              "Price", "Label148"),
  Cells("Coal",                             "Price_Coal"),
  Cells("Fuel oil",                         "Price_FuelOil"),
  Cells("Diesel and gas oil",               "Price_GasDiesel"),
  Cells("Petrol and jet fuel",              "Price_Petrol"),
  Cells("Natural gas",                      "Price_Ngas"),
  Cells("LPG",                              "Price_LPG"),
  Cells("Nuclear",                          "Price_Nuclear"),
  Cells("Biomass",                          "Price_Biomass"),
  Cells("Dry biomass",                      "Price_DryBiomass"),
  Cells("Wet biomass",                      "Price_WetBiomass"),
  Cells("Waste",                            "Price_Waste"),
  Switch("Sign of the waste price",         "PlusMinus"),
  Group("Fuel handling costs"),
  Grid("Fuel",                              "Central plants|Decentral plants|Individual|Transport|Biomass conversion", "Label417"),
  Cells("Coal",                             "Handling_Coal_Cen Handling_Coal_Dec Handling_Coal_Indv - -"),
  Cells("Oil",                              "Handling_Oil_Cen Handling_Oil_Dec Handling_Oil_Indv - -"),
  Cells("Natural gas",                      "Handling_Ngas_Cen Handling_Ngas_Dec Handling_Ngas_Indv Handling_Ngas_transp -"),
  Cells("Biomass",                          "Handling_Biomass_Cen Handling_Biomass_Dec Handling_Biomass_Indv Handling_Biomass_transp Handling_Biomass_BioCon"),
  Cells("Waste",                            "Handling_Waste_Cen Handling_Waste_Dec - - -"),
  Cells("Jet fuel",                         "- - - Handling_JP_transp -"),
  Cells("Diesel",                           "- - - Handling_Diesel_transp -"),
  Cells("Petrol",                           "- - - Handling_Petrol_transp -"),
  Cells("Dry biomass",                      "- - - - Handling_DryBiomass_BioCon"),
  Cells("Wet biomass",                      "- - - - Handling_WetBiomass_BioCon"),
  Group("Fuel taxes"),
  Grid("Fuel",                              "Individual|Industry|Boilers|CHP and power plants", "Label418"),
  Cells("Coal",                             "Tax_Coal_indv Tax_Coal_indu Tax_Coal_Boiler Tax_Coal_CHP"),
  Cells("Oil",                              "Tax_Oil_indv Tax_Oil_indu Tax_Oil_Boiler Tax_Oil_CHP"),
  Cells("Natural gas",                      "Tax_Ngas_indv Tax_Ngas_indu Tax_Ngas_Boiler Tax_Ngas_CHP"),
  Cells("Biomass",                          "Tax_Biomass_indv Tax_Biomass_indu Tax_Biomass_Boiler Tax_Biomass_CHP"),
  Cells("Waste",                            "- Tax_Waste_Indu Tax_Waste_Boiler Tax_Waste_CHP"),
  Row("Natural gas for compressed air storage", "Tax_Ngas_CAES",            "UnitTaxNgasCaes"),
  Group("Electricity taxes"),
  Grid("",                                  "District heating|Individual", "Label478"),
  Cells("Electric boilers",                 "Tax_eh_dh Tax_eh_indv"),
  Cells("Heat pumps",                       "Tax_hp_dh Tax_hp_indv"),
  Cells("Electrolysers",                    "Tax_elt_dh Tax_elt_indv"),
  Row("Electric cars",                      "Tax_cars_indv",                        "UnitTaxElectricCars"),
  Row("Compressed air storage compressor",  "Tax_PumpCAES",                         "UnitTaxCaesCompressor"),
};

// "Price||Multiplier" splits into three headers, the middle one empty. Each Cells line of the
// marginal price grid therefore gives three tokens: the price field, a Label or UnitPrice name
// under the empty header, then a multiplier field or '-'. Only the last six lines fill the
// Multiplier column, and they name their first field with _add and their third with _mul, where
// the lines above name a single _price field. Each VC_ Row above the grid pairs one field with one
// Label name.
constexpr LayoutLine kVariableOM[] = {
  Group("Variable operation and maintenance costs"),
  Row("District heating boilers",           "VC_boiler_dh",                 "Label461"),
  Row("Individual boilers",                 "VC_boiler_indv",               "Label452"),
  Row("District heating CHP",               "VC_chp_dh",                    "Label458"),
  Row("District heating heat pumps",        "VC_hp_dh",                     "Label459"),
  Row("Power plants",                       "VC_pp",                        "Label460"),
  Row("Hydro power",                        "VC_hydro",                     "Label462"),
  Row("Electric boilers",                   "VC_eh_dh",                     "Label463"),
  Row("Geothermal power",                   "VC_geothermal",                "Label464"),
  Row("Electrolysers",                      "VC_electrolyser",              "Label465"),
  Row("Electricity storage pump",           "VC_pump",                      "Label466"),
  Row("Electricity storage turbine",        "VC_turbine",                   "Label467"),
  Row("Vehicle-to-grid",                    "VC_V2G",                       "Label468"),
  Row("Hydro pump",                         "VC_HydroPump",                 "Label469"),
  Row("Steam storage",                      "VC_steamstorage",              "Label470"),
  Row("Individual CHP",                     "VC_chp_indv",                  "Label676"),
  Row("Individual heat pumps",              "VC_hp_indv",                   "Label686"),
  Row("Individual electric heating",        "VC_eh_indv",                   "Label1154"),
  Row("Gas to liquid, method 1",            "VC_RSC_M1",                    "Label587"),
  Row("Gas to liquid, method 2",            "VC_RSC_M2",                    "Label588"),
  Group("Marginal production prices"),
  Grid("Unit or unit pair",                 "Price||Multiplier"),
  Cells("Condensing Power",                  "PP_production_price Label60 -"),
  Cells("PP2",                               "PP2_production_price Label67 -"),
  Cells("Incr. CHP2 decr. HP2",              "CHP2HP2_price Label489 -"),
  Cells("Incr. CHP3 decr. HP3",              "CHP3HP3_price Label150 -"),
  Cells("Incr. CHP2 decr. B2",               "CHP2B2_price Label164 -"),
  Cells("Incr. CHP3 decr. B3",               "CHP3B3_price Label165 -"),
  Cells("Incr. B2 decr. HP2",                "B2HP2_price Label166 -"),
  Cells("Incr. B3 decr. HP3",                "B3HP3_price Label167 -"),
  Cells("Incr. B2 decr. EB2",                "B2EP2_price Label168 -"),
  Cells("Incr. B3 decr. EB3",                "B3EP3_price Label169 -"),
  Cells("incr. CHP2 decr. ELT2",             "CHP2ELT2_price Label170 -"),
  Cells("incr. CHP3 decr. ELT3",             "CHP3ELT3_price Label171 -"),
  Cells("incr. B2 decr. ELT2",               "B2ELT2_price Label492 -"),
  Cells("incr. B3 decr. ELT3",               "B3ELT3_price Label494 -"),
  Cells("incr. GTL decr. B3",                "RSCB3_price Label485 -"),
  Cells("incr. GTL decr. CHP3",              "RSCCHP3_price Label487 -"),
  Cells("Hydro Power",                       "HydroPower_price Label535 -"),
  Cells("Geothermal",                        "Geothermal_price Label537 -"),
  Cells("Incr. Ngas.CHP decr. B.",           "HH_NgasCHP_price Label591 -"),
  Cells("Incr. Bio.CHP decr. B.",            "HH_BioCHP_price Label592 -"),
  Cells("Incr. HP decrease EH",              "HH_HP_price Label564 -"),
  Cells("Incr. H2.CHP decr. Boiler",         "HH_H2CHP_price_add Label480 HH_H2CHP_price_mul"),
  Cells("V2G (Electric Vehicle)",            "V2G_price_add UnitPriceV2G V2G_price_mul"),
  Cells("Hydro Pump Storage",                "HydroPump_price_add UnitPriceHydroPump HydroPump_price_mul"),
  Cells("Steam Storage",                     "SteamStorage_price_add UnitPriceSteamStorage SteamStorage_price_mul"),
  Cells("Pump/Turbine (CAES)",               "CAES_price_add UnitPriceCaes CAES_price_mul"),
  Cells("Pump/Turbine (Store2)",             "Store2_price_add UnitPriceStore2 Store2_price_mul"),
};

// Pick takes a caption, a second name and an Hour_file name, the same kind of pair that
// five-argument Row lines carry in fourth and fifth place. The multiplication factor Row passes
// only two arguments, so unlike its neighbours it names no Label.
constexpr LayoutLine kExternalMarket[] = {
  Group("External electricity market"),
  Pick("Market price distribution",         "Button6",                      "Hour_file_prices"),
  Row("Price addition",                     "nordpool_add_fac",             "Label59"),
  Row("Price multiplication factor",        "nordpool_mult_fac"),
  Row("Price dependency factor",            "depend_fac",                   "Label61"),
  Row("Bottleneck price addition",          "Import_bottleneck_addprice_factor", "Label82"),
  Sum("Resulting average price :",          "average_price",                "Label283"),
};

// Each entry pairs a '/'-separated sheet path with one table above. The four paths here all start
// with "Cost/", and the sheets under "Cost/Investment and Fixed OM/" are listed by
// InvestmentLayouts instead. The anonymous namespace gives kSheets internal linkage, so the arrays
// of the same name in the other layout files do not clash with it.
constexpr SheetLayout kSheets[] = {
  {"Cost/General",                     kGeneral},
  {"Cost/Fuel",                        kFuel},
  {"Cost/Variable OM",                 kVariableOM},
  {"Cost/External Electricity Market", kExternalMarket},
};
// clang-format on

}  // namespace

// Hands out a view over kSheets rather than a copy. The array and every table it refers to are
// constexpr objects at namespace scope with static storage duration, so the span stays valid for
// the whole run and callers neither own nor free it. The result always holds four entries and is
// never empty.
std::span<const SheetLayout> CostLayouts() {
  // The array converts implicitly to a span over all its elements in written order, so a sheet
  // added to kSheets shows up here with no change to this function.
  return kSheets;
}

}  // namespace zv
