// The binding tables and the main form built from them: counts per page and kind, every row's control
// and variable real and of the right type, no variable read from two controls, design-time state.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "BindingTestSupport.h"
#include "dataset/DataSetKeys.h"

namespace zv {
namespace {

// Flattens every binding table into one list of pointers to the rows themselves, not copies, kept
// in table order and then row order; every test below walks the rows through it.
std::vector<const BindingRow*> AllRows() {
  std::vector<const BindingRow*> rows;
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table) rows.push_back(&row);
  return rows;
}

// Tallies the rows three ways (per page, per control kind and per control name), and these tallies
// must agree: the page counts sum to 1022, the kind counts sum to 1022 (913+1+74+18+7+7+2), and
// there are 1022 distinct control names.
TEST(BindingTables, CountBoundControlsPerPage) {
  const std::map<std::string, int> expected = {
      {"Demand/Electricity", 14},
      {"Demand/Heating", 62},
      {"Demand/Cooling", 21},
      {"Demand/Industry and Fuel", 15},
      {"Demand/Transport", 34},
      {"Demand/Desalination", 15},
      {"Supply/Heat and Electricity", 28},
      {"Supply/Central Power Production", 29},
      {"Supply/Variable Renewable Electricity", 42},
      {"Supply/Heat Only", 26},
      {"Supply/Fuel Distribution", 39},
      {"Supply/Waste", 37},  // 36 and the waste fuel switch, which shows the data set's choice
      {"Supply/CO2", 10},
      {"Supply/Liquid and Gas Fuels/Biofuels", 20},
      {"Supply/Liquid and Gas Fuels/Biogases", 21},
      {"Supply/Liquid and Gas Fuels/Hydrogen", 33},
      {"Supply/Liquid and Gas Fuels/Electrofuels", 39},
      {"Supply/Liquid and Gas Fuels/Gas to Liquid", 9},
      {"Balancing and Storage/Electricity", 49},  // 47 and the storage tool's two file names
      {"Balancing and Storage/Thermal", 12},
      {"Balancing and Storage/Liquid and Gas Fuel", 3},
      {"Simulation", 10},
      {"Output/Overview", 11},
      {"Output/TabScreen", 2},
      {"Notes", 4},
      {"Settings", 4},
      {"Delete", 3},
      {"Cost/General", 2},
      {"Cost/Fuel", 63},
      {"Cost/Variable OM", 19},
      {"Cost/External Electricity Market", 5},
      {"Cost/Investment and Fixed OM/Heat and Electricity", 66},
      {"Cost/Investment and Fixed OM/Renewable Energy", 45},
      {"Cost/Investment and Fixed OM/Liquid and Gas Fuels", 72},
      {"Cost/Investment and Fixed OM/Heat Infrastructure", 15},
      {"Cost/Investment and Fixed OM/Road Vehicles", 32},
      {"Cost/Investment and Fixed OM/Other Vehicles", 25},
      {"Cost/Investment and Fixed OM/Water", 6},
      {"Cost/Investment and Fixed OM/Additional", 80},
  };
  // The page is copied into a std::string key, so pages compare by text. Comparing the whole map
  // with `expected` fails on a missing page, an extra page, or a wrong count alike.
  std::map<std::string, int> counted;
  std::map<BoundKind, int> byKind;
  // Holds views of each row's Control. insert().second is false when a name is already present,
  // which reports the second row that binds the same control.
  std::set<std::string_view> controls;
  for (const BindingRow* row : AllRows()) {
    ++counted[std::string(row->Page)];
    ++byKind[row->Kind];
    EXPECT_TRUE(controls.insert(row->Control).second) << "control bound twice: " << row->Control;
  }
  EXPECT_EQ(counted, expected);
  // With 1022 rows in all, 1022 distinct names means no control is bound by two rows.
  EXPECT_EQ(controls.size(), 1022u);
  const std::map<BoundKind, int> expectedKinds = {{BoundKind::Edit, 913},     {BoundKind::RichEdit, 1},
                                                  {BoundKind::Label, 74},     {BoundKind::Button, 18},
                                                  {BoundKind::ComboBox, 7},   {BoundKind::RadioGroup, 7},
                                                  {BoundKind::RadioButton, 2}};
  EXPECT_EQ(byKind, expectedKinds);
}

// Double and Int32 are the two variable types that the numeric encodings accept.
bool IsNumberType(VarType t) {
  return t == VarType::Double || t == VarType::Int32;
}

// The variable type and control kind that each encoding can carry.
void ExpectRowFits(const BindingRow& row) {
  // The switch has no default. An encoding without a case checks nothing for its row, so a new
  // encoding needs its own case here.
  const VarType t = row.Variable.Type;
  const BoundKind k = row.Kind;
  switch (row.Enc) {
    case Encoding::Number:
    case Encoding::NumberShown:
      EXPECT_TRUE(IsNumberType(t));
      EXPECT_TRUE(k == BoundKind::Edit || k == BoundKind::Label);
      break;
    case Encoding::NumberRead:
      EXPECT_EQ(t, VarType::Double);
      EXPECT_TRUE(k == BoundKind::Edit || k == BoundKind::Label);
      break;
    case Encoding::WasteMagnitude:
    case Encoding::DependFactor:
    case Encoding::BalancingPriority:
      EXPECT_EQ(t, VarType::Double);
      EXPECT_EQ(k, BoundKind::Edit);
      break;
    case Encoding::Text:
    case Encoding::TextShown:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_NE(k, BoundKind::RadioGroup);
      EXPECT_NE(k, BoundKind::RadioButton);
      EXPECT_NE(k, BoundKind::RichEdit);
      break;
    case Encoding::RegulationCode:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_EQ(k, BoundKind::Edit);
      break;
    case Encoding::Notes:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_EQ(k, BoundKind::RichEdit);
      break;
    case Encoding::CurrencyCaption:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_EQ(k, BoundKind::Label);
      // A currency caption's text must contain the "{}" marker; a caption without it fails here.
      EXPECT_NE(row.Text.find("{}"), std::string_view::npos);
      break;
    case Encoding::FixedCaption:
      EXPECT_EQ(t, VarType::None);
      // A fixed caption binds no variable, so its text in the row is all it shows and must not be
      // empty.
      EXPECT_FALSE(row.Text.empty());
      break;
    case Encoding::HydroContentVisibility:
      EXPECT_EQ(t, VarType::None);
      break;
    case Encoding::FuelPriceSet:
      EXPECT_EQ(t, VarType::None);
      EXPECT_EQ(k, BoundKind::Button);
      break;
    case Encoding::WasteSign:
      EXPECT_EQ(t, VarType::Double);
      EXPECT_EQ(k, BoundKind::Button);
      break;
    case Encoding::HydroSwitch:
      EXPECT_EQ(t, VarType::Int32);
      EXPECT_EQ(k, BoundKind::Button);
      break;
    case Encoding::YesNoSwitch:
      EXPECT_EQ(t, VarType::Bool);
      EXPECT_EQ(k, BoundKind::Button);
      break;
    case Encoding::ChpThermalSwitch:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_EQ(k, BoundKind::Button);
      break;
    case Encoding::CcsCaption:
      EXPECT_EQ(t, VarType::Double);
      EXPECT_EQ(k, BoundKind::Label);
      break;
    case Encoding::StrategyGroup:
    case Encoding::StrategyGroupShown:
      EXPECT_EQ(t, VarType::Double);
      EXPECT_EQ(k, BoundKind::RadioGroup);
      break;
    case Encoding::OptimisationStart:
    case Encoding::OptimisationEnd:
      EXPECT_EQ(t, VarType::Text);
      EXPECT_EQ(k, BoundKind::RadioButton);
      break;
  }
}

// True for the encodings whose control is counted as a source the variable is read from; the
// "Shown" variants, captions and switches that only display return false. For example,
// StrategyGroup reads but StrategyGroupShown does not, and OptimisationEnd reads but
// OptimisationStart does not.
bool Reads(Encoding e) {
  switch (e) {
    case Encoding::Number:
    case Encoding::NumberRead:
    case Encoding::Text:
    case Encoding::Notes:
    case Encoding::RegulationCode:
    case Encoding::BalancingPriority:
    case Encoding::WasteMagnitude:
    case Encoding::DependFactor:
    case Encoding::HydroSwitch:
    case Encoding::YesNoSwitch:
    case Encoding::StrategyGroup:
    case Encoding::OptimisationEnd:
      return true;
    default:
      return false;
  }
}

// For each row: the encoding must fit its type and kind, the control must exist on the form on the
// row's page, and any variable must lie inside the Model object. Across all rows, variable names
// and addresses must map one to one.
TEST(BindingTables, EveryRowNamesARealControlAndVariableOfItsType) {
  auto m = test::NewModel();
  // first and last bound the Model's own bytes. An address in that range is a member stored inline
  // in the model, not in memory the model points to.
  const auto* first = reinterpret_cast<const char*>(m.get());
  const auto* last = first + sizeof(Model);
  std::map<const void*, std::string_view> nameAt;
  std::map<std::string_view, const void*> addressOf;
  for (const BindingRow* row : AllRows()) {
    SCOPED_TRACE(std::string(row->Control));
    ExpectRowFits(*row);
    const forms::Control* control = m->form.Find(row->Control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->Page(), row->Page);
    // Rows of type None bind no variable; only their control and page are checked.
    if (row->Variable.Type == VarType::None) continue;
    ASSERT_NE(row->Variable.Address, nullptr);
    ASSERT_FALSE(row->Variable.Name.empty());
    const void* address = row->Variable.Address(*m);
    const auto* byte = static_cast<const char*>(address);
    EXPECT_TRUE(byte >= first && byte < last) << "the variable lies outside the model";
    // One name, one variable: the name of a row and the variable it reaches agree across all rows.
    auto [named, newName] = nameAt.emplace(address, row->Variable.Name);
    // emplace keeps the first entry for an address. If two rows reach one address under different
    // names, the earlier name comes back here and the comparison fails; the next map catches one
    // name reaching two addresses.
    EXPECT_EQ(named->second, row->Variable.Name);
    auto [placed, newAddress] = addressOf.emplace(row->Variable.Name, address);
    EXPECT_EQ(placed->second, address);
  }
}

// Returns where the member chosen by its Kind lives inside `ds`. The final nullptr is reached only
// for a Kind outside the four handled.
const void* AddressOf(InputDataSet& ds, const DataSetMember& member) {
  switch (member.Kind) {
    case ValueKind::Double:
      return &member.DoubleIn(ds);
    case ValueKind::Integer:
      return &member.IntegerIn(ds);
    case ValueKind::Text:
      return &member.TextIn(ds);
    case ValueKind::Boolean:
      return &member.BooleanIn(ds);
  }
  return nullptr;
}

// Every bound variable of the data set is the variable of the key it is named after, or one of the few
// settings without key; the others are run options and derived values.
TEST(BindingTables, EveryBoundVariableIsTheVariableOfItsKey) {
  auto m = test::NewModel();
  std::map<std::string, const void*> keyed;
  // Each key's text is turned into a bare name by dropping an optional leading blank and the
  // trailing "=". For example, " Input_X=" becomes "Input_X", which is then mapped to the address
  // of the data-set member behind the key.
  for (const DataSetKey& key : DataSetKeys()) {
    std::string_view name = key.Key;
    if (name.front() == ' ') name.remove_prefix(1);
    name.remove_suffix(1);  // "="
    keyed.emplace(std::string(name), AddressOf(m->input, key.Member));
  }
  // Bound variables that lie in the data set but have no key of their own.
  const std::set<std::string_view> withoutKey = {
      "WastePriceMagnitude",   "CaesMaxPrice",  "CaesHourPeriod",  "CaesNgasPrice",
      "ElectrofuelRegulation", "WaterFlowUnit", "WaterVolumeUnit", "CaesTurbineCapLimitFile",
      "CaesPumpCapLimitFile"};
  // Bound variables that live elsewhere in the model, not in the input data set.
  const std::set<std::string_view> outsideTheDataSet = {"ReportStartHour", "ReportEndHour", "ThermalCapElt2",
                                                        "ThermalCapElt3"};
  const auto* first = reinterpret_cast<const char*>(&m->input);
  int boundKeys = 0;
  for (const BindingRow* row : AllRows()) {
    if (row->Variable.Type == VarType::None) continue;
    SCOPED_TRACE(std::string(row->Control));
    const void* address = row->Variable.Address(*m);
    const auto* byte = static_cast<const char*>(address);
    // A variable counts as in the data set when its first byte falls within the bytes of m->input.
    const bool inDataSet = byte >= first && byte < first + sizeof(InputDataSet);
    // Lying outside the data set must match membership in outsideTheDataSet exactly, in both
    // directions.
    EXPECT_EQ(inDataSet, outsideTheDataSet.count(row->Variable.Name) == 0);
    if (!inDataSet || withoutKey.count(row->Variable.Name) != 0) continue;
    auto it = keyed.find(std::string(row->Variable.Name));
    ASSERT_NE(it, keyed.end()) << row->Variable.Name << " is no key";
    EXPECT_EQ(it->second, address) << row->Variable.Name;
    ++boundKeys;
  }
  // Over 900 keyed matches ensures the loop really compared addresses and did not pass by skipping
  // most rows.
  EXPECT_GT(boundKeys, 900);
}

TEST(BindingTables, NoVariableIsReadFromTwoControlsAndFewAreShownTwice) {
  auto m = test::NewModel();
  // `shown` counts every row that has a variable; `read` counts only rows whose encoding satisfies
  // Reads.
  std::map<std::string_view, int> read, shown;
  for (const BindingRow* row : AllRows()) {
    if (row->Variable.Type == VarType::None) continue;
    ++shown[row->Variable.Name];
    if (Reads(row->Enc)) ++read[row->Variable.Name];
  }
  for (const auto& [name, count] : read) {
    // A count above 1 means two controls would each supply the same variable.
    EXPECT_EQ(count, 1) << name;
  }
  // Names bound by more than one row of any encoding. This set must equal `expected` exactly, so a
  // new duplicate fails the test.
  std::set<std::string_view> shownTwice;
  for (const auto& [name, count] : shown)
    if (count > 1) shownTwice.insert(name);
  // A strategy number beside its radio group, the CCS strategy as number and text, the simulation type
  // in its two radio buttons, and the monetary unit in every currency caption.
  const std::set<std::string_view> expected = {"Input_V2GRegulation", "Input_HeatPumpRegulation",
                                               "input_CCS_Regulation_number", "Input_Button_Price",
                                               "MonetaryUnit"};
  EXPECT_EQ(shownTwice, expected);
}

// The state of a freshly built model's form before anything is loaded: captions, edit texts,
// visibility, radio items and selection.
TEST(MainForm, DesignTimeState) {
  auto m = test::NewModel();
  const forms::Form& f = m->form;
  EXPECT_EQ(f.label("MarketModel").Caption, "1");
  EXPECT_EQ(f.button("FuelPriceChoice").Caption, "Basic");
  EXPECT_EQ(f.button("HydroPowerContentButton").Caption, "Off");
  EXPECT_EQ(f.button("ButtonExcessHeatToSolarStorage").Caption, "No");
  EXPECT_EQ(f.button("chp_thermal_cap_button").Caption, "Auto");
  EXPECT_EQ(f.button("ButtonWaste").Caption, "1.Coal/2.Biomass");
  EXPECT_EQ(f.edit("Max_price").Text(), "24");
  EXPECT_EQ(f.edit("CAES_hour_period").Text(), "24");
  EXPECT_EQ(f.edit("Ngas_price").Text(), "100");
  EXPECT_EQ(f.button("Show_CAES").Caption, "Off");
  EXPECT_EQ(f.button("Button_Inform_Serie_Calculation").Caption, "Off");
  EXPECT_FALSE(f.button("Button_Inform_Serie_Calculation").Visible);
  // Each of these controls must exist, because Find's result is dereferenced, and must start
  // hidden.
  for (const char* name : {"HydroPowerStorageYearBegin", "HydroPowerStorageYearEnd", "Label998", "Label1000",
                           "Label1008", "Label1030", "StaticText35", "StaticText36", "Max_price",
                           "EditStartHour", "EditEndHour", "buCostClpBrd", "Input"})
    EXPECT_FALSE(f.Find(name)->Visible) << name;
  const std::map<std::string, size_t> items = {{"radio_tech_regulation", 4},
                                               {"radio_V2G_regulation", 3},
                                               {"radio_heatpump_regulation", 2},
                                               {"Radio_V2G_TechnicalRegulation", 2},
                                               {"Radio_transys", 2},
                                               {"Radio_RESZeroOrNegativePrices", 2},
                                               {"Radio_rockbed", 2}};
  for (const auto& [name, count] : items) {
    EXPECT_EQ(f.radioGroup(name).Items.size(), count) << name;
  }
  // An ItemIndex of -1 means no item of Radio_transys is chosen, while radio_tech_regulation
  // starts on its first item.
  EXPECT_EQ(f.radioGroup("Radio_transys").ItemIndex(), -1);
  EXPECT_EQ(f.radioGroup("radio_tech_regulation").ItemIndex(), 0);
  EXPECT_EQ(f.comboBox("ComboBoxRES4").Items.size(), 7u);
}

TEST(MainForm, CostPageLabelsThatTheReportsCopy) {
  auto m = test::NewModel();
  const forms::Form& f = m->form;
  // Fixed captions, trailing blanks included.
  EXPECT_EQ(f.label("Navn1").Caption, "Solar thermal ");
  EXPECT_EQ(f.label("Navn34").Caption, "Absorp. HP (Waste) ");
  EXPECT_EQ(f.label("Name31").Caption, "Gasification Upgrade");
  EXPECT_EQ(f.label("Label1091").Caption, "Rock Steam Storage");
  EXPECT_EQ(f.label("electric_busses").Caption, "DME Buses");
  EXPECT_EQ(f.label("Navn1").Page(), "Cost/Investment and Fixed OM/Renewable Energy");
  // Names the value labels of cost line k. For k = 5 these are Ann5 and FOM5, plus Inv5 when
  // withInvestment is true.
  auto valueLabelsOf = [](int k, bool withInvestment) {
    std::vector<std::string> names = {"Ann" + std::to_string(k), "FOM" + std::to_string(k)};
    if (withInvestment) names.push_back("Inv" + std::to_string(k));
    return names;
  };
  for (int k = 1; k <= 89; ++k) {
    const bool additional = (k >= 30 && k <= 39) || (k >= 58 && k <= 67);
    for (const std::string& name : valueLabelsOf(k, !additional)) {
      EXPECT_TRUE(f.Has(name)) << name;
    }
    if (additional) {
      EXPECT_FALSE(f.Has("Inv" + std::to_string(k)));
    }
  }
  for (int k : {665, 666}) {
    for (const std::string& name : valueLabelsOf(k, true)) EXPECT_FALSE(f.label(name).Visible) << name;
  }
}

}  // namespace
}  // namespace zv
