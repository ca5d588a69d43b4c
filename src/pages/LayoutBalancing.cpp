// The layout tables of the Balancing and Storage sheets, Simulation, the output overview, Notes and
// Settings.
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

namespace {

using namespace layout;

// A distribution picker of the storage market panel, captioned by its own label.
constexpr LayoutLine PickL(V captionLabel, V picker, V file) {
  // Fills only the kind and the third, seventh and eighth fields (caption label, picker, hour-file
  // control); every other field is initialized from empty braces. In kBalElectricity it pairs
  // Label558 with Button24 and Hour_file_CAESTurbineCapLimit, and Label559 with Button25 and
  // Hour_file_CAESPumpCapLimit.
  return {K::Row, {}, captionLabel, {}, {}, {}, picker, file, {}};
}
// Like PickL, the line takes its caption from a label control, but it is a K::Switch line with the
// control names in the fourth field. These names are separated by spaces, so SwitchL("Label561",
// "Strategy Label560") puts two controls on one line.
constexpr LayoutLine SwitchL(V captionLabel, V controls) {
  return {K::Switch, {}, captionLabel, controls, {}, {}, {}, {}, {}};
}

// clang-format off
constexpr LayoutLine kBalElectricity[] = {
  Group("Critical excess electricity regulation"),
  Row("Regulation code",                    "keol_reg"),
  Group("Grid stabilisation"),
  RowT("Minimum stabilisation share",       "stabilisation_share_min",              "share"),
  RowT("Stabilisation share of CHP group 2", "stabilisation_share_chp2",            "share"),
  RowT("Stabilisation share of waste CHP",  "stabilisation_share_waste",            "share"),
  RowT("Stabilisation share of V2G",        "stabilisation_share_V2G",              "share"),
  RowT("Stabilisation share of the transmission line", "stabilisation_share_TransmissionLine", "share"),
  Row("Minimum CHP group 3 capacity",       "chp3_cap_minimum",                     "Label323"),
  Row("Minimum power plant capacity",       "pp_cap_minimum",                       "Label644"),
  Group("Electric boilers"),
  Row("Group 2 capacity",                   "EH2",                                  "Label734"),
  Row("Group 3 capacity",                   "EH3",                                  "Label806"),
  Group("Electricity storage"),
  Grid("",                                  "Storage 1||Storage 2|"),
  Cells("Pump capacity",                    "cap_pump_el Label645 cap_pump_el2 Label1339"),
  Cells("Pump efficiency",                  "eff_pump_el =share eff_pump_el2 =share"),
  Cells("Turbine capacity",                 "cap_turbine_el Label16 cap_turbine_el2 Label1340"),
  // Storage 1 may be a compressed-air storage whose turbine also burns fuel: more electricity out than
  // was stored (up to 5), so no share.
  Cells("Turbine efficiency",               "eff_turbine_el =MWh-e/MWh_stored eff_turbine_el2 =share"),
  Cells("Storage capacity",                 "storage_pump_cap Label188 storage_pump_cap2 Label1341"),
  RowT("CAES fuel ratio",                   "CAES_fuel_ratio",                      "MWh-fuel/MWh-e"),
  Switch("Allow for simultaneous operation of turbine and pump:", "Button28"),
  Group("Rock bed steam storage"),
  Row("Electric capacity",                  "cap_rock_el",                          "Label1165"),
  Row("Steam capacity",                     "cap_rock_steam",                       "Label237"),
  Row("Storage capacity",                   "rock_store_cap",                       "Label648"),
  RowT("Storage loss",                      "rock_store_loss",                      "%"),
  RowT("Share of storage",                  "share_rock_store",                     "share"),
  RowT("Steam output efficiency",           "rock_steam_output_eff",                "share"),
  Group("Compressed air storage on the market"),
  Wide("CAES"),
  SwitchL("Label561",                       "Strategy Label560"),
  RowL("Label376",                          "CAES_hour_time CAES_hour_period"),
  Row("Price limit",                        "Max_price StaticText23"),
  RowL("Label373",                          "Ngas_price"),
  RowL("Label689",                          "ElecStorProfitMargin"),
  PickL("Label558",                         "Button24",                             "Hour_file_CAESTurbineCapLimit"),
  PickL("Label559",                         "Button25",                             "Hour_file_CAESPumpCapLimit"),
  Switch("Use the capacity limits",         "Button26"),
  SwitchL("Label1318",                      "Button27"),
  Switch("Example storage",                 "Show_CAES"),
  Wide("CAEScalculate wait"),
  SumL("Label375",                          "StaticText1"),
  SumL("Label227",                          "StaticText26"),
  SumL("Label374",                          "StaticText25"),
  SumL("Label688",                          "StaticText27"),
  SumL("Label378",                          "StaticText16"),
  SumL("Label379",                          "StaticText17"),
  SumL("Label380",                          "StaticText18"),
  SumL("LabelCompressorTaxes",              "StaticText28"),
  SumL("Label381",                          "StaticText20"),
  SumL("Label382",                          "StaticText19"),
  SumL("Label384",                          "StaticText22"),
  SumL("Label383",                          "StaticText21"),
  SumL("Label385",                          "StaticText24"),
};

// The Grid header "Group 2||Group 3|" has four columns, and each Cells list under it names four
// entries, so a new Cells row needs four as well. The two RowLT lines take their caption from a
// label control and end in the text "share of peak".
constexpr LayoutLine kBalThermal[] = {
  Group("District heating storage"),
  Grid("",                                  "Group 2||Group 3|"),
  Cells("Heat storage capacity",            "storage_gr2_cap Label244 storage_gr3_cap Label55"),
  Cells("Heat pump maximum load (share)",   "hp_maxload2 - hp_maxload -"),
  Cells("Storage regulation",               "Button53 - Button51 -"),
  Cells("Include excess heat from electric boilers", "Button54 - Button55 -"),
  RowT("Thermal storage optimisation period", "ThermalStorageDays",                "days"),
  Group("Individual heat pump storage"),
  Switch("Heat pump storage regulation",    "Button36"),
  RowLT("Label766",                         "HH_HP_StorageMaxCapLimit",             "share of peak"),
  RowLT("Label768",                         "HH_HP_StorageMinCapLimit",             "share of peak"),
};

// One group of three rows, each naming a storage value control followed by its label: Label727 for
// gas, and UnitOilStorage and UnitMethanolStorage for the other two.
constexpr LayoutLine kBalLiquidGasFuel[] = {
  Group("Fuel storage"),
  Row("Gas storage",                        "GasNetStorage",                        "Label727"),
  Row("Oil storage",                        "OilNetStorage",                        "UnitOilStorage"),
  Row("Methanol storage",                   "MethanolNetStorage",                   "UnitMethanolStorage"),
};

// Switch lines with an empty caption carry radio buttons only. The first holds both simulation
// types on one line, and the technical and market groups list their radio buttons one per line. Of
// the Wide lines, one holds three labels side by side, and the row after them is captioned by the
// fourth label, BalLab4.
constexpr LayoutLine kSimulation[] = {
  Group("Simulation type"),
  Switch("",                                "radio_tech_optimisation radio_market_optimisation"),
  Group("Technical simulation"),
  Switch("",                                "radio_tech_regulation"),
  Switch("",                                "radio_heatpump_regulation"),
  Switch("",                                "Radio_V2G_TechnicalRegulation"),
  Switch("",                                "Radio_rockbed"),
  Wide("BalElFrame"),
  Wide("BalLab1 BalLab2 BalLab3"),
  RowL("BalLab4",                           "Bal_pri"),
  Group("Market economic simulation"),
  Switch("",                                "radio_V2G_regulation"),
  Switch("",                                "Radio_transys"),
  Switch("",                                "Radio_RESZeroOrNegativePrices"),
};

// The Grid header "1|2|...|11" gives eleven step columns, and the Cells line names the eleven
// controls TS_input_1 to TS_input_11 with Label_input_unit as a third argument. Changing the
// number of steps means changing both lists together.
constexpr LayoutLine kOutputOverview[] = {
  Group("Results of a run"),
  Row("Results to the clipboard",           "buCopytoClipbrd"),
  Row("Results to a file",                  "buAscii"),
  Switch("Additonal print page:",           "Button_print_page"),
  Group("Serial calculation"),
  Switch("Serial calculation",              "Button_Tidsserie"),
  Switch("Varied input",                    "Button_serie_input"),
  Sum("Type of the varied source",          "SerialSelectionName"),
  Switch("Number of steps",                 "Button_antal"),
  Grid("Step",                              "1|2|3|4|5|6|7|8|9|10|11"),
  Cells("Input value",                      "TS_input_1 TS_input_2 TS_input_3 TS_input_4 TS_input_5 TS_input_6 TS_input_7 TS_input_8 TS_input_9 TS_input_10 TS_input_11", "Label_input_unit"),
  Row("Output",                             "ComboBoxSerialCalc",                   "Label_serie_output"),
  Wide("Button_Inform_Serie_Calculation"),
};

// Three single-control rows for the data set's area and years, then the notes control across the
// full width under its own group.
constexpr LayoutLine kNotes[] = {
  Group("About this data set"),
  Row("Area",                               "notes_model_area"),
  Row("Model year",                         "notes_model_year"),
  Row("Year of development",                "notes_developed_year"),
  Group("Notes"),
  Wide("general_notes"),
};

// The lines here are of several kinds: the capacity unit is a Switch, the currency a Row, and the
// energy, water and monetary units are Sum lines naming label controls. Each closing Wide line
// holds labels, the first two of them side by side.
constexpr LayoutLine kSettings[] = {
  Group("Units"),
  Switch("Capacity unit",                   "rgCapacityUnit"),
  Sum("Energy unit",                        "LabelEnergyUnit"),
  Sum("Water flow unit",                    "LabelDesalinationUnit"),
  Sum("Water storage unit",                 "LabelWaterStorageUnit"),
  Group("Monetary unit"),
  Row("Currency",                           "cbCurrency"),
  Sum("Monetary unit",                      "LabelMonetaryUnit"),
  Wide("Label992 Label991"),
  Wide("Label993"),
  Wide("Label994"),
  Wide("Label995"),
};

// Pairs each sheet path with its line table; three paths share the "Balancing and Storage/"
// prefix, one for each of its sheets. BalancingAndSimulationLayouts hands the seven entries out in
// this order, so reordering them changes what callers receive.
constexpr SheetLayout kSheets[] = {
  {"Balancing and Storage/Electricity",         kBalElectricity},
  {"Balancing and Storage/Thermal",             kBalThermal},
  {"Balancing and Storage/Liquid and Gas Fuel", kBalLiquidGasFuel},
  {"Simulation",                                kSimulation},
  {"Output/Overview",                           kOutputOverview},
  {"Notes",                                     kNotes},
  {"Settings",                                  kSettings},
};
// clang-format on

}  // namespace

// Returns a view of the constant table with no copy. It stays valid for the whole run and holds
// the seven sheets in the order of kSheets.
std::span<const SheetLayout> BalancingAndSimulationLayouts() {
  return kSheets;
}

}  // namespace zv
