// The hint table: 25 marked captions of the input pages with their hint texts (spelling as in the form).
#include "binding/HintTable.h"

#include <iterator>
#include <string>

namespace zv {

namespace {

// Page paths of the sheets, section first and sheet after. A row's Page is what AddHintLabels
// hands to Form::Add when it creates a missing label.
constexpr std::string_view kDemandElectricity = "Demand/Electricity";
constexpr std::string_view kDemandHeating = "Demand/Heating";
constexpr std::string_view kDemandIndustry = "Demand/Industry and Fuel";
constexpr std::string_view kDemandTransport = "Demand/Transport";
constexpr std::string_view kHeatAndElectricity = "Supply/Heat and Electricity";
constexpr std::string_view kHeatOnly = "Supply/Heat Only";
constexpr std::string_view kCentralPower = "Supply/Central Power Production";
constexpr std::string_view kWaste = "Supply/Waste";
constexpr std::string_view kBiofuels = "Supply/Liquid and Gas Fuels/Biofuels";
constexpr std::string_view kHydrogen = "Supply/Liquid and Gas Fuels/Hydrogen";

// One hint text shared by the two "n/a*" captions on the central power page.
constexpr std::string_view kNotYetKnown =
    "The annual production for power plants is determined during the analysis, so it is only available after "
    "the model is run.";
// Shared by the two "Food bi-product*" captions on the biofuels page.
constexpr std::string_view kFoodProxy = "A proxy used for this in the past is 400 DKK/MWh";
// Shared by the "DH gr2*" and "DH gr3*" captions on the hydrogen page.
constexpr std::string_view kHydrogenEfficiency = "Efficiency measured based on hydrogen output";

// clang-format off
constexpr HintRow kHints[] = {
  {"Label86",                "Fuel Losses*",                      kDemandIndustry,     "Fuel losses represent the energy lost while producing the fuel such as in refineries, own use, and transportation losses. For bioenergy, many of these are included in the biofuel production tabsheets. The fuel losses are expressed here as a percentage of the total fuel consumed at the end of the analysis. Hence, this loss is added onto the other fuel consumed."},
  {"chp_thermal_cap_button", "Auto",                              kHeatAndElectricity, "Using 'Auto', the thermal capacity of the CHP plants are calculated based on the electric and thermal efficiencies. Sometimes the CHP thermal efficiency represents both condensing and back-pressure mode. Hence, when the thermal capacity is can be underestimated. The 'Manual' function enables you to overwrite this, but defining your own specific thermal capacity for the CHP, independent of the efficiencies."},
  {"Label308",               "Storage*",                          kDemandHeating,      "The capacity of the heat storage is given in days of average heat demand"},
  {"Label71",                "Share*",                            kDemandHeating,      "Share of heat consumers with solar thermal"},
  {"Label310",               "Limit*",                            kDemandHeating,      "The capcity limit of the CHP and HP is given in share (between 0 and 10) of maximum heat demand"},
  {"Various",                "Various*",                          kDemandIndustry,     "Various can include any fuels which have not been accounted for elsewhere, such as fuels for non-energy use."},
  {"Label807",               "Waste*",                            kDemandTransport,    "Defined under Waste Incineration on the \"Supply->Heat and Electricity\" TabSheet"},
  {"Label256",               "Ngas* (Grid Gas)",                  kDemandTransport,    "Distribution is used to define gas demand when calculating gas import/export"},
  {"Label38",                "Total electricity demand*",         kDemandElectricity,  "Does not include electricity needed for district heating heat pumps and electric boilers."},
  {"Label670",               "Loss*",                             kHeatOnly,           "Loss in percent of storage content"},
  {"Label664",               "Share*",                            kHeatOnly,           "Share of district heating demand with solar thermal"},
  {"Label241",               "(Estimated)*",                      kCentralPower,       "The annual production for hydro is determined during the optimisation in Zorvanelle. However, this is an estimated value based on the original specifciations such as water supply distribution, power capacity, and storage available."},
  {"Label357",               "n/a*",                              kCentralPower,       kNotYetKnown},
  {"Label295",               "n/a*",                              kCentralPower,       kNotYetKnown},
  {"Label234",               "Dammed Hydro Water supply*",        kCentralPower,       "These are hydro power plants with a dam. Hence the water can be stored if there is a storage capacity available behind the dam."},
  {"Label246",               "CHP Condensing Mode Operation*",    kHeatAndElectricity, "This is the way the CHP plants operate when they produce eletricity only. CHP3 is the only group that can do this, since these plants are usually beside a heat sink such as cooling towers or the sea. PP1 includes the electric capacity of CHP Group 3, so always check the CHP3 electric capacity after changing PP1 capacity."},
  {"Label822",               "Food bi-product*",                  kBiofuels,           kFoodProxy},
  {"Label787",               "Food bi-product*",                  kBiofuels,           kFoodProxy},
  {"Label1123",              "Income from Various*",              kWaste,              "A proxy used for this in the past is 1 MDKK/TWh"},
  {"Label352",               "Industrial Excess Heat*",           kHeatOnly,           "This is excess heat which is delivered to district heating systems (and not the total excess heat available)."},
  {"Label229",               "CHP Heat Delivered*",               kHeatAndElectricity, "This is the net heat delivered to district heating by industrial CHP. It is the total heat produced by industrial CHP minus the heat consumed onsite."},
  {"Label153",               "CHP Back Pressure Mode Operation*", kHeatAndElectricity, "In this mode, the CHP extraction plants produce the maximum amount of heat."},
  {"Label172",               "PP1 (CHP3 Condensing Mode)*",       kCentralPower,       "This is the electric capacity for CHP plants when they operate in condensing mode. It is only possible for CHP plants in group 3 to do this, since these are located near a heat sink such as cooling towers or the sea."},
  {"Label180",               "DH gr2*",                           kHydrogen,           kHydrogenEfficiency},
  {"Label928",               "DH gr3*",                           kHydrogen,           kHydrogenEfficiency},
};
// clang-format on
static_assert(std::size(kHints) == kHintCount);

}  // namespace

// Rows come in table order. The static_assert after the table ties their count to kHintCount, so
// the span always holds 25 rows.
std::span<const HintRow> HintRows() {
  return kHints;
}

void AddHintLabels(forms::Form& form) {
  // Each control name appears in only one row, so each hint control gets exactly one hint text.
  for (const HintRow& row : kHints) {
    // A control already on the form keeps its own caption and page; only its hint text and hint
    // switch change.
    forms::Control* control = form.Find(row.Control);
    if (control == nullptr) {
      // A missing control is created as a label on the row's page with the table's caption, so
      // every row ends with a control that carries its hint.
      auto& label = form.Add<forms::Label>(std::string(row.Control), std::string(row.Page));
      label.Caption = row.Caption;
      control = &label;
    }
    // The hint text is set on created and existing controls alike, such as the CHP thermal
    // capacity button, which keeps the caption the form gives it.
    control->Hint = row.Text;
    // Hints start off for every control; the show-hints switch turns them on and off afterwards.
    control->ShowHint = false;
  }
}

}  // namespace zv
