// The main window's design-time controls: the unbound controls that the data set, the engine and the
// reports use, and the design-time state (captions, visibility, item lists) of bound controls. One row
// per control; the bound controls without design-time state come from the binding tables.
#include "binding/MainFormControls.h"
#include "binding/MainForm.h"

namespace zv {

namespace {

using K = MainControlKind;

// On this page, Button28 is the only visible row. Button29, the storage market panel's buttons and
// edits, the two capacity-limit file labels, the result labels and their captions all start
// hidden. The panel edits get their design-time texts through SetText: "24" for CAES_hour_period
// and Max_price, and "100" for Ngas_price. SummaryCaptionLabels.cpp holds its own constant with
// the same text, so its panel buttons and captions land on the same page string as these rows.
constexpr std::string_view kBalElectricity = "Balancing and Storage/Electricity";
// HydroPowerContentButton, captioned "Off", is the only visible row on this page here. The two
// storage edits for the year's begin and end, and the six labels beside them, start hidden.
// SummaryCaptionLabels.cpp places its visible central-power summaries under a constant with the
// same text.
constexpr std::string_view kCentralPower = "Supply/Central Power Production";
// Three rows sit on this page. The RichEdit "Input" and "Button19" (captioned "Nuclear Power:")
// start hidden. The label "MarketModel" is visible with the caption "1", so any reader of that
// control sees the text "1" rather than a number.
constexpr std::string_view kDelete = "Delete";
// Eleven labels go here, all visible and with empty captions, from Label259 through Km_NH3_Output.
// The transport output summaries in SummaryCaptionLabels.cpp use a constant with the same text, so
// both sets share one page string.
constexpr std::string_view kDemandTransport = "Demand/Transport";
// Eleven rows, all visible: the container paImportFromExcel and the buttons, labels, combo box and
// edit of the import panel. The combo box cbDateSetsInExcelFile starts with no items and index -1,
// and the edit edSaveAs starts empty. The button captions are the texts shown at design time.
constexpr std::string_view kImportFromExcel = "Import From Excel";
// Button_antal starts with the caption "11" and Button_serie_input with "No input".
// ComboBoxSerialCalc gets twelve items with index 0, so AddMainControl sets its text to "CEEP".
// The two labels start empty. Button_Inform_Serie_Calculation spells this page out as a literal
// with the same text and starts hidden.
constexpr std::string_view kOutputOverview = "Output/Overview";

// clang-format off
constexpr MainControlRow kMainControls[] = {
  // Window frame
  {K::StatusBar,   "StatusBar1",                     "",                     "",                 true,  -1},
  {K::Label,       "laWarning",                      "",                     "",                 true,  -1},
  {K::Timer,       "Timer1",                         "",                     "",                 true,  -1},
  {K::Timer,       "Statustimer",                    "",                     "",                 true,  -1},
  {K::PageControl, "pageCtrlMain",                   "",                     "Hoveddata|Inputpage|TabSheet2|Balancing|Cost|Regulation|Output|Settings|tabsNotes|TabSheet3|tsImportFromExcel", true, -1},
  // Settings
  {K::RadioGroup,  "rgCapacityUnit",                 "Settings",             "kW|MW|GW",         true,   1, "Capacity units"},
  {K::ComboBox,    "cbCurrency",                     "Settings",             "",                 true,  -1},
  // The monetary-unit warning: "Currency" shows it, leaving the Settings page hides it
  {K::Label,       "Label992",                       "Settings",             "Warning:",         false, -1},
  {K::Label,       "Label991",                       "Settings",             "If you change Monetary Unit, it will affect the following Tabsheet:", false, -1},
  {K::Label,       "Label993",                       "Settings",             "Supply -> Liquid & Gas Fuels -> Biofuels Tabsheet: Value of food  (2 inputs)", false, -1},
  {K::Label,       "Label994",                       "Settings",             "Supply -> Waste tabsheet: Value of food", false, -1},
  {K::Label,       "Label995",                       "Settings",             "Cost tabsheet: More or less all inputs", false, -1},
  // Cost / Fuel: the price set chooser and the waste price's sign
  {K::Button,      "FuelPriceChoice",                "Cost/Fuel",            "Basic",            true,  -1},
  {K::Button,      "PlusMinus",                      "Cost/Fuel",            "+",                true,  -1},
  // Cost / General
  {K::Button,      "buCostClpBrd",                   "Cost/General",         "Export Costs to Clipboard", false, -1},
  // Supply switches and the controls they show or hide
  {K::Button,      "ButtonWaste",                    "Supply/Waste",         "1.Coal/2.Biomass", true,  -1},
  {K::Button,      "ButtonExcessHeatToSolarStorage", "Supply/Heat Only",     "No",               true,  -1},
  {K::Button,      "chp_thermal_cap_button",         "Supply/Heat and Electricity", "Auto",      true,  -1},
  {K::Edit,        "cap_chp2_thermal",               "Supply/Heat and Electricity", "",          false, -1},
  {K::Edit,        "cap_chp3_thermal",               "Supply/Heat and Electricity", "",          false, -1},
  {K::Button,      "HydroPowerContentButton",        kCentralPower,          "Off",              true,  -1},
  {K::Edit,        "HydroPowerStorageYearBegin",     kCentralPower,          "",                 false, -1},
  {K::Edit,        "HydroPowerStorageYearEnd",       kCentralPower,          "",                 false, -1},
  {K::Label,       "Label998",                       kCentralPower,          "Begin (share of capacity)", false, -1},
  {K::Label,       "Label1000",                      kCentralPower,          "End (share of capacity)",   false, -1},
  {K::Label,       "Label1008",                      kCentralPower,          "GWh",              false, -1},
  {K::Label,       "Label1030",                      kCentralPower,          "GWh",              false, -1},
  {K::Label,       "StaticText35",                   kCentralPower,          "",                 false, -1},
  {K::Label,       "StaticText36",                   kCentralPower,          "",                 false, -1},
  {K::ComboBox,    "ComboBoxRES1",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES2",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES3",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES4",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES5",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES6",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::ComboBox,    "ComboBoxRES7",                   "Supply/Variable Renewable Electricity", "Wind|Offshore Wind|Photo Voltaic|Wave Power|River Hydro|Tidal|CSP Solar Power", true, -1},
  {K::Button,      "Button52",                       "Supply/Liquid and Gas Fuels/Electrofuels", "Reg1", true, -1},
  // Simulation: the simulation type and the strategy groups
  {K::RadioButton, "radio_tech_optimisation",        "Simulation",           "Technical Simulation",        true, -1},
  {K::RadioButton, "radio_market_optimisation",      "Simulation",           "Market Economic Simulation",  true, -1},
  {K::RadioGroup,  "radio_tech_regulation",          "Simulation",           "1 Balancing heat demands|2 Balancing both heat and electricity demands|3 Balancing both heat and electricity demands  (Reducing CHP also when partly needed for grid stabilisation)|4 Balancing heat demands using tripple tariff", true, 0},
  {K::RadioGroup,  "radio_heatpump_regulation",      "Simulation",           "1 Individual Heat Pumps and Electric Boilers seek to utilise only Critical Excess Production|2 Indivivual Heat Pumps and Electric Boilers seek to utilise all electricity export", true, 0},
  {K::RadioGroup,  "radio_V2G_regulation",           "Simulation",           "1 No limitations|2 Limitation: Smart Charge/V2G charge <= PowerPlant-cap + import-max - electricity demand|3 V2G seeks to minimise PP max", true, 0},
  {K::RadioGroup,  "Radio_V2G_TechnicalRegulation",  "Simulation",           "1 V2G seek to balance only Critical Excess and Power Plant Production|2 V2G seek to balance Power Plants and all electricity import and export", true, 0},
  {K::RadioGroup,  "Radio_transys",                  "Simulation",           "Transmission capacity does not limit the effect on the system price|Transmission capacity limits the effect on system price", true, -1},
  {K::RadioGroup,  "Radio_RESZeroOrNegativePrices",  "Simulation",           "Zero bidding price (RES can stop)|Negative bidding price (RES cannot stop)", true, -1},
  {K::RadioGroup,  "Radio_rockbed",                  "Simulation",           "1 Rock bed storage seek to balance only Critical Excess and Power Plant Production|2 Rock bed storage seek to balance Power Plants and all electricity import and export", true, 0},
  // Balancing and Storage / Electricity: storage switches the engine reads
  {K::Button,      "Button28",                       kBalElectricity,        "Yes",              true,  -1},
  {K::Button,      "Button29",                       kBalElectricity,        "Yes",              false, -1},
  // The storage market tool's panel, hidden until the user opens it
  {K::Button,      "Strategy",                       kBalElectricity,        "Strategy 4",       false, -1},
  {K::Button,      "Button26",                       kBalElectricity,        "NonActive",        false, -1},
  {K::Button,      "Button27",                       kBalElectricity,        "Yes",              false, -1},
  {K::Edit,        "CAES_hour_time",                 kBalElectricity,        "",                 false, -1},
  {K::Edit,        "ElecStorProfitMargin",           kBalElectricity,        "",                 false, -1},
  {K::Edit,        "CAES_hour_period",               kBalElectricity,        "24",               false, -1},
  {K::Edit,        "Max_price",                      kBalElectricity,        "24",               false, -1},
  {K::Edit,        "Ngas_price",                     kBalElectricity,        "100",              false, -1},
  {K::Button,      "wait",                           kBalElectricity,        "",                 false, -1},
  {K::Button,      "Show_CAES",                      kBalElectricity,        "Off",              false, -1},
  // The storage tool's capacity-limit files: shown from their settings, which have no key
  {K::Label,       "Hour_file_CAESTurbineCapLimit",  kBalElectricity,        "",                 false, -1},
  {K::Label,       "Hour_file_CAESPumpCapLimit",     kBalElectricity,        "",                 false, -1},
  // The tool's results: empty until a calculation writes them
  {K::Label,       "StaticText16",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText17",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText18",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText19",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText20",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText21",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText22",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText23",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText24",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "StaticText28",                   kBalElectricity,        "",                 false, -1},
  {K::Label,       "Label227",                       kBalElectricity,        "Compressor variable operation costs (DKK/MWh)", false, -1},
  {K::Label,       "Label373",                       kBalElectricity,        "Natural Gas price (DKK/MWh):",                  false, -1},
  {K::Label,       "Label374",                       kBalElectricity,        "Turbine variable operation cost (DKK/MWh)",     false, -1},
  {K::Label,       "Label375",                       kBalElectricity,        "Market average price (DKK/MWh):",               false, -1},
  {K::Label,       "Label376",                       kBalElectricity,        "Average period (hours)",                        false, -1},
  {K::Label,       "Label378",                       kBalElectricity,        "Income electricity (MDKK)",                     false, -1},
  {K::Label,       "Label379",                       kBalElectricity,        "Cost electricity (MDKK)",                       false, -1},
  {K::Label,       "Label380",                       kBalElectricity,        "Cost compressor operation (MDKK)",              false, -1},
  {K::Label,       "Label381",                       kBalElectricity,        "Cost natural gas (MDKK)",                       false, -1},
  {K::Label,       "Label382",                       kBalElectricity,        "Cost turbine operation (MDKK)",                 false, -1},
  {K::Label,       "Label383",                       kBalElectricity,        "Net income (MDKK)",                             false, -1},
  {K::Label,       "Label384",                       kBalElectricity,        "Value of storage diff (MDKK)",                  false, -1},
  {K::Label,       "Label385",                       kBalElectricity,        "Max storage (GWh)",                             false, -1},
  {K::Label,       "LabelCompressorTaxes",           kBalElectricity,        "Cost compressor Taxes",                         false, -1},
  {K::Label,       "Label688",                       kBalElectricity,        "Compressor taxes  (DKK/MWh)",                   false, -1},
  // Output
  {K::Button,      "Button_Inform_Serie_Calculation", "Output/Overview",     "Off",              false, -1},
  {K::Button,      "Buttonhour",                     "Output/TabScreen",     "No",               true,  -1},
  {K::Edit,        "EditStartHour",                  "Output/TabScreen",     "",                 false, -1},
  {K::Edit,        "EditEndHour",                    "Output/TabScreen",     "",                 false, -1},
  // The hidden sheet of leftover controls
  {K::RichEdit,    "Input",                          kDelete,                "",                 false, -1},
  {K::Label,       "MarketModel",                    kDelete,                "1",                true,  -1},
  {K::Button,      "Button19",                       kDelete,                "Nuclear Power:",   false, -1},
  // The spreadsheet import's panel on its hidden page, which the import window borrows
  {K::Container,   "paImportFromExcel",              kImportFromExcel,       "",                 true,  -1},
  {K::Button,      "buSelectexcelFile",              kImportFromExcel,       "Select excel file", true, -1},
  {K::Label,       "laSelectedExcelFile1",           kImportFromExcel,       "Selected excel file : ", true, -1},
  {K::Label,       "laSelectedExcelfile2",           kImportFromExcel,       "",                 true,  -1},
  {K::Label,       "laSelectdataSet",                kImportFromExcel,       "Select dataset",   true,  -1},
  {K::ComboBox,    "cbDateSetsInExcelFile",          kImportFromExcel,       "",                 true,  -1},
  {K::Button,      "buSaveDatasetFilePath",          kImportFromExcel,       "Save dataset file path", true, -1},
  {K::Label,       "laSaveDatasetFilePath",          kImportFromExcel,       "",                 true,  -1},
  {K::Label,       "laSaveInFolder",                 kImportFromExcel,       "Save data as ",    true,  -1},
  {K::Edit,        "edSaveAs",                       kImportFromExcel,       "",                 true,  -1},
  {K::Button,      "buImportandSave",                kImportFromExcel,       "Import,  Save and Load dataset", true, -1},
  // Set by the start-up defaults
  {K::Label,       "Label259",                       kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Label260",                       kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Diesel_Km_output",               kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Petrol_Km_output",               kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Ngas_Km_output",                 kDemandTransport,       "",                 true,  -1},
  {K::Label,       "LPG_Km_output",                  kDemandTransport,       "",                 true,  -1},
  {K::Label,       "H2_Km_output",                   kDemandTransport,       "",                 true,  -1},
  {K::Label,       "EV_km_output",                   kDemandTransport,       "",                 true,  -1},
  {K::Label,       "V2G_km_output",                  kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Total_km_output",                kDemandTransport,       "",                 true,  -1},
  {K::Label,       "Km_NH3_Output",                  kDemandTransport,       "",                 true,  -1},
  {K::Button,      "Button_antal",                   kOutputOverview,        "11",               true,  -1},
  {K::Button,      "Button_serie_input",             kOutputOverview,        "No input",         true,  -1},
  {K::ComboBox,    "ComboBoxSerialCalc",             kOutputOverview,        "CEEP|Total Costs|Fuel Total|Fuel excl. RES|CO2|CO2 corr|RES|Export|Import|Export Payment|Import Payment|Max PP", true, 0},
  {K::Label,       "Label_input_unit",               kOutputOverview,        "",                 true,  -1},
  {K::Label,       "Label_serie_output",             kOutputOverview,        "",                 true,  -1},
};
// clang-format on

}  // namespace

// The span covers the whole constexpr array, and its rows and their string_views point into static
// storage, so they stay valid for the program's life. BuildMainForm adds the rows in array order.
// A row naming a bound control must use the kind its binding expects; otherwise BuildMainForm
// throws MissingControl when the binding tables reach that name.
std::span<const MainControlRow> MainFormControlRows() {
  return kMainControls;
}

}  // namespace zv
