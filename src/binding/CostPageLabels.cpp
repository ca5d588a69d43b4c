// The labels of the investment cost pages that the reports copy: the fixed row names and the value
// labels (total investment, annual investment, annual fixed O&M) that the cost-page refresh fills.
#include <iterator>
#include <string>

#include "binding/MainForm.h"

namespace zv {

namespace {

// One fixed-caption label on a cost page. Name becomes the control name and Tab is joined after
// kInvestmentPages to give the page, so Navn1 lands on "Cost/Investment and Fixed OM/Renewable
// Energy". Rows are added in table order, which here puts Navn44 before Navn43.
struct CostNameLabel {
  // The control name is used verbatim, so the mixed forms in the table ("Navn…", "Name…",
  // "name_cost_…", "Label…" and plain words) must stay exactly as written.
  std::string_view Name;
  std::string_view Caption;  // fixed in the form; trailing blanks are part of it
  // Only the last segment of the page path; the shared prefix comes from kInvestmentPages.
  std::string_view Tab;      // sheet of Cost / Investment and Fixed OM
};

// Value labels of one cost row: Inv<k> (unless the row has no total investment), Ann<k>, FOM<k>.
struct CostValueRow {
  // Written in plain decimal after each prefix, with no padding: row 7 gives Inv7, Ann7 and FOM7.
  // The numbers need not be contiguous, as 665 and 666 show.
  int Number;
  // Joined after kInvestmentPages like CostNameLabel::Tab. All labels of one row share this page.
  std::string_view Tab;
  // When false, the Inv label is skipped and only Ann<k> and FOM<k> are created. In the table this
  // holds for the "Additional" rows 30–39 and 58–67.
  bool HasInvestment;
  // Copied to every label the row creates. In the table only rows 665 and 666 are false, so their
  // Inv, Ann and FOM labels start hidden.
  bool Visible;
};

// clang-format off
constexpr CostNameLabel kNameLabels[] = {
  {"Navn1",                  "Solar thermal ",          "Renewable Energy"},
  {"Navn2",                  "Small CHP units",         "Heat and Electricity"},
  {"Navn3",                  "Heat Pump gr. 2",         "Heat and Electricity"},
  {"Navn4",                  "Heat Storage CHP",        "Heat and Electricity"},
  {"Navn5",                  "Large CHP units",         "Heat and Electricity"},
  {"Navn6",                  "Heat Pump gr. 3",         "Heat and Electricity"},
  {"Navn7",                  "Heat Storage Solar",      "Renewable Energy"},
  {"Navn8",                  "Boilers gr. 2 and 3",     "Heat and Electricity"},
  {"Navn9",                  "Large Power Plants",      "Heat and Electricity"},
  {"Navn10",                 "Wind",                    "Renewable Energy"},
  {"Navn11",                 "Wind offshore",           "Renewable Energy"},
  {"Navn12",                 "Photo Voltaic",           "Renewable Energy"},
  {"Navn13",                 "Wave power",              "Renewable Energy"},
  {"Navn14",                 "River of hydro",          "Renewable Energy"},
  {"Navn15",                 "Hydro Power",             "Renewable Energy"},
  {"Navn16",                 "Hydro Storage",           "Renewable Energy"},
  {"Navn17",                 "Hydro Pump",              "Renewable Energy"},
  {"Navn18",                 "Nuclear",                 "Heat and Electricity"},
  {"Navn19",                 "Geothermal Electr.",      "Renewable Energy"},
  {"Navn20",                 "Electrolyser",            "Liquid and Gas Fuels"},
  {"Navn21",                 "Hydrogen Storage",        "Liquid and Gas Fuels"},
  {"Navn22",                 "Charge el1 storage",      "Heat and Electricity"},
  {"Navn23",                 "Discharge el1 storage",   "Heat and Electricity"},
  {"Navn24",                 "El1 storage cap",         "Heat and Electricity"},
  {"Navn25",                 "Indv. boilers",           "Heat Infrastructure"},
  {"Navn26",                 "Indv. CHP",               "Heat Infrastructure"},
  {"Navn27",                 "Indv. Heat Pump",         "Heat Infrastructure"},
  {"Navn28",                 "Indv. Electric heat",     "Heat Infrastructure"},
  {"Navn29",                 "Indv. Solar thermal",     "Heat Infrastructure"},
  {"Navn30",                 "BioGas Upgrade",          "Liquid and Gas Fuels"},
  {"Name31",                 "Gasification Upgrade",    "Liquid and Gas Fuels"},
  {"Navn32",                 "DHP Boiler group 1",      "Heat and Electricity"},
  {"Navn33",                 "Waste CHP",               "Heat and Electricity"},
  {"Navn34",                 "Absorp. HP (Waste) ",     "Heat and Electricity"},
  {"Navn35",                 "Biogas Plant",            "Liquid and Gas Fuels"},
  {"Navn36",                 "Gasification Plant ",     "Liquid and Gas Fuels"},
  {"Navn37",                 "BioDiesel Plant ",        "Liquid and Gas Fuels"},
  {"Navn38",                 "BioPetrol Plant ",        "Liquid and Gas Fuels"},
  {"Navn39",                 "BioJPPlant",              "Liquid and Gas Fuels"},
  {"Navn40",                 "Tidal Power ",            "Renewable Energy"},
  {"Navn41",                 "CSP Solar Power",         "Renewable Energy"},
  {"Navn42",                 "Carbon Recycling",        "Liquid and Gas Fuels"},
  {"Navn44",                 "Methanation (CO2)",       "Liquid and Gas Fuels"},
  {"Navn43",                 "JP Synthesis",            "Liquid and Gas Fuels"},
  {"Navn45",                 "Desalination Plant",      "Water"},
  {"Name46",                 "Water storage",           "Water"},
  {"Name47",                 "Gas Storage",             "Liquid and Gas Fuels"},
  {"Name48",                 "Oil Storage",             "Liquid and Gas Fuels"},
  {"Name49",                 "Methanol Storage",        "Liquid and Gas Fuels"},
  {"Name50",                 "Interconnection",         "Heat and Electricity"},
  {"Name51",                 "Geothermal Heat",         "Renewable Energy"},
  {"Name52",                 "Indust. Excess Heat",     "Renewable Energy"},
  {"name_cost_ind_CHP_elec", "Indust. CHP Electr.",     "Heat and Electricity"},
  {"name_cost_ind_CHP_heat", "Indust. CHP Heat",        "Heat and Electricity"},
  {"Label895",               "Electr Boiler Gr 2+3",    "Heat and Electricity"},
  {"bicycles",               "Bicycles",                "Road Vehicles"},
  {"motorbikes",             "Motorbikes",              "Road Vehicles"},
  {"electric_cars",          "Electric Cars",           "Road Vehicles"},
  {"conventional_cars",      "Conventional Cars",       "Road Vehicles"},
  {"electric_busses",        "DME Buses",               "Road Vehicles"},
  {"diesel_busses",          "Diesel Buses",            "Road Vehicles"},
  {"electric_trucks",        "DME Trucks",              "Road Vehicles"},
  {"diesel_trucks",          "Diesel Trucks",           "Road Vehicles"},
  {"Label1091",              "Rock Steam Storage",      "Heat and Electricity"},
};

// There are 91 rows (1 to 89, plus 665 and 666). 20 of them have no investment, so the loop
// creates 71 × 3 + 20 × 2 = 253 value labels.
constexpr CostValueRow kValueRows[] = {
  {1,    "Renewable Energy",      true,  true},
  {2,    "Heat and Electricity",  true,  true},
  {3,    "Heat and Electricity",  true,  true},
  {4,    "Heat and Electricity",  true,  true},
  {5,    "Heat and Electricity",  true,  true},
  {6,    "Heat and Electricity",  true,  true},
  {7,    "Renewable Energy",      true,  true},
  {8,    "Heat and Electricity",  true,  true},
  {9,    "Heat and Electricity",  true,  true},
  {10,   "Renewable Energy",      true,  true},
  {11,   "Renewable Energy",      true,  true},
  {12,   "Renewable Energy",      true,  true},
  {13,   "Renewable Energy",      true,  true},
  {14,   "Renewable Energy",      true,  true},
  {15,   "Renewable Energy",      true,  true},
  {16,   "Renewable Energy",      true,  true},
  {17,   "Renewable Energy",      true,  true},
  {18,   "Heat and Electricity",  true,  true},
  {19,   "Renewable Energy",      true,  true},
  {20,   "Liquid and Gas Fuels",  true,  true},
  {21,   "Liquid and Gas Fuels",  true,  true},
  {22,   "Heat and Electricity",  true,  true},
  {23,   "Heat and Electricity",  true,  true},
  {24,   "Heat and Electricity",  true,  true},
  {25,   "Heat Infrastructure",   true,  true},
  {26,   "Heat Infrastructure",   true,  true},
  {27,   "Heat Infrastructure",   true,  true},
  {28,   "Heat Infrastructure",   true,  true},
  {29,   "Heat Infrastructure",   true,  true},
  {30,   "Additional",            false, true},
  {31,   "Additional",            false, true},
  {32,   "Additional",            false, true},
  {33,   "Additional",            false, true},
  {34,   "Additional",            false, true},
  {35,   "Additional",            false, true},
  {36,   "Additional",            false, true},
  {37,   "Additional",            false, true},
  {38,   "Additional",            false, true},
  {39,   "Additional",            false, true},
  {40,   "Heat and Electricity",  true,  true},
  {41,   "Heat and Electricity",  true,  true},
  {42,   "Liquid and Gas Fuels",  true,  true},
  {43,   "Liquid and Gas Fuels",  true,  true},
  {44,   "Liquid and Gas Fuels",  true,  true},
  {45,   "Liquid and Gas Fuels",  true,  true},
  {46,   "Liquid and Gas Fuels",  true,  true},
  {47,   "Renewable Energy",      true,  true},
  {48,   "Renewable Energy",      true,  true},
  {49,   "Liquid and Gas Fuels",  true,  true},
  {50,   "Liquid and Gas Fuels",  true,  true},
  {51,   "Liquid and Gas Fuels",  true,  true},
  {52,   "Liquid and Gas Fuels",  true,  true},
  {53,   "Liquid and Gas Fuels",  true,  true},
  {54,   "Water",                 true,  true},
  {55,   "Water",                 true,  true},
  {56,   "Heat and Electricity",  true,  true},
  {57,   "Heat and Electricity",  true,  true},
  {58,   "Additional",            false, true},
  {59,   "Additional",            false, true},
  {60,   "Additional",            false, true},
  {61,   "Additional",            false, true},
  {62,   "Additional",            false, true},
  {63,   "Additional",            false, true},
  {64,   "Additional",            false, true},
  {65,   "Additional",            false, true},
  {66,   "Additional",            false, true},
  {67,   "Additional",            false, true},
  {68,   "Liquid and Gas Fuels",  true,  true},
  {69,   "Liquid and Gas Fuels",  true,  true},
  {70,   "Liquid and Gas Fuels",  true,  true},
  {71,   "Heat and Electricity",  true,  true},
  {72,   "Renewable Energy",      true,  true},
  {73,   "Renewable Energy",      true,  true},
  {74,   "Road Vehicles",         true,  true},
  {75,   "Road Vehicles",         true,  true},
  {76,   "Road Vehicles",         true,  true},
  {77,   "Road Vehicles",         true,  true},
  {78,   "Road Vehicles",         true,  true},
  {79,   "Road Vehicles",         true,  true},
  {80,   "Road Vehicles",         true,  true},
  {81,   "Road Vehicles",         true,  true},
  {82,   "Other Vehicles",        true,  true},
  {83,   "Other Vehicles",        true,  true},
  {84,   "Other Vehicles",        true,  true},
  {85,   "Other Vehicles",        true,  true},
  {86,   "Other Vehicles",        true,  true},
  {87,   "Heat and Electricity",  true,  true},
  {88,   "Heat and Electricity",  true,  true},
  {89,   "Heat and Electricity",  true,  true},
  {665,  "Liquid and Gas Fuels",  true,  false},
  {666,  "Liquid and Gas Fuels",  true,  false},
};
// clang-format on

static_assert(std::size(kNameLabels) == 64);
// Together with the assert above, this pins both table sizes. Adding or removing a row stops the
// build until the expected count is changed too, which keeps the counts stated here and in the
// tests in step.
static_assert(std::size(kValueRows) == 91);

// The trailing "/" is what separates the sheet name when a row's Tab is appended. Without it,
// "…Fixed OM" and "Water" would run together into one page name.
constexpr std::string_view kInvestmentPages = "Cost/Investment and Fixed OM/";

}  // namespace

// Adds 64 captioned name labels and then 253 value labels, 317 labels in all, each in its table's
// order. Only the name labels get a caption here; the value labels are created empty of content
// and only their visibility is set.
void AddCostPageLabels(forms::Form& form) {
  for (const CostNameLabel& row : kNameLabels) {
    // Add returns the new label by reference, and the caption is set through that reference.
    auto& label =
        form.Add<forms::Label>(std::string(row.Name), std::string(kInvestmentPages) + std::string(row.Tab));
    // The caption is copied with its trailing blanks, so "Solar thermal " keeps its final space.
    label.Caption = row.Caption;
  }
  for (const CostValueRow& row : kValueRows) {
    // Built once per row and reused for that row's two or three labels.
    const std::string page = std::string(kInvestmentPages) + std::string(row.Tab);
    // For example, row 665 yields "665", giving Inv665, Ann665 and FOM665.
    const std::string number = std::to_string(row.Number);
    // The prefix order is fixed, so a row's labels are added next to each other as Inv, Ann, FOM.
    for (std::string_view prefix : {"Inv", "Ann", "FOM"}) {
      // This compares the contents of the view with the literal. For row 30 the check skips Inv30
      // and leaves Ann30 and FOM30.
      if (prefix == "Inv" && !row.HasInvestment) continue;
      // Each label gets its row's visibility directly after it is added, so the hidden rows never
      // show a label.
      form.Add<forms::Label>(std::string(prefix) + number, page).Visible = row.Visible;
    }
  }
}

}  // namespace zv
