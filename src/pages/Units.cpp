// The capacity-unit choice, the currency list and the two caption writers.
#include "pages/Units.h"

#include <array>
#include <initializer_list>

#include "binding/FormTransfer.h"
#include "dataset/UnitFamily.h"
#include "forms/Chart.h"

namespace zv {

namespace {

using Three = std::array<std::string_view, 3>;

constexpr std::array<std::string_view, 3> kEnergyUnits = {"GWh/year", "TWh/year", "PWh/year"};
// The cooling demand and supply charts of Demand > Cooling, drawn in the capacity unit.
constexpr const char* kCoolingCharts[] = {"Chart4", "Chart5"};

int EnergyUnitItem(std::string_view energyUnit) {
  for (size_t i = 0; i < kEnergyUnits.size(); ++i)
    if (kEnergyUnits[i] == energyUnit) return static_cast<int>(i);
  return -1;
}

std::optional<std::string> PickByItem(int item, const Three& texts) {
  if (item < 0) return std::nullopt;
  return std::string(texts[static_cast<size_t>(item)]);
}

// Captions are joined by appending to one string (also sidesteps a false overlap warning of the
// compiler's optimiser for a literal + temporary string).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

std::string PrefixMoney(const InputDataSet& ds) {
  return Joined({ds.CapacityPrefix, ds.MonetaryUnit});
}

// input_depend_fac is a price rise per capacity unit of net import: one step of the capacity unit (a factor
// 1000) multiplies or divides it by 1000; the factor of two steps is applied in one operation.
void RescaleDependFactor(InputDataSet& ds, std::string_view oldUnit, std::string_view newUnit) {
  if (ds.input_depend_fac == 0) return;
  const int oldItem = CapacityUnitItem(oldUnit);
  const int newItem = CapacityUnitItem(newUnit);
  if (oldItem < 0 || newItem < 0 || oldItem == newItem) return;
  constexpr std::array<double, 3> kSteps = {1, 1000, 1000000};
  const int steps = newItem - oldItem;
  if (steps > 0) {
    ds.input_depend_fac *= kSteps[static_cast<size_t>(steps)];
  } else {
    ds.input_depend_fac /= kSteps[static_cast<size_t>(-steps)];
  }
}

// Which captions of a table a writer writes.
enum class Written : std::uint8_t { All, PrefixMoney, Currency };

void WriteCaptions(Model& m, std::span<const CaptionRow> rows, Written written) {
  for (const CaptionRow& row : rows) {
    if (written == Written::PrefixMoney && !IsPrefixMoneyCaption(row.Caption)) continue;
    if (written == Written::Currency && !NamesCurrency(row.Caption)) continue;
    if (std::optional<std::string> text = CaptionText(row.Caption, m.input))
      m.form.label(row.Label).Caption = std::move(*text);
  }
}

void WriteSerialOutputUnit(Model& m) {
  m.form.label("Label_serie_output").Caption = SerialOutputUnit(m.input, m.run.SerialOutput);
}

}  // namespace

bool IsPrefixMoneyCaption(UnitCaption caption) {
  return caption == UnitCaption::PrefixMoneyPerUnit || caption == UnitCaption::PrefixMoney ||
         caption == UnitCaption::AnnualCosts || caption == UnitCaption::PrefixMoneyPerYear;
}

bool NamesCurrency(UnitCaption caption) {
  switch (caption) {
    case UnitCaption::PricePerMWhAndCapacity:
    case UnitCaption::MillionMoneyPerEnergy:
    case UnitCaption::PrefixMoneyPerUnit:
    case UnitCaption::PrefixMoney:
    case UnitCaption::AnnualCosts:
    case UnitCaption::PrefixMoneyPerYear:
    case UnitCaption::MoneyPerMWh:
    case UnitCaption::MoneyPerGJ:
    case UnitCaption::MoneyPerMWhInBrackets:
    case UnitCaption::MoneyPerTonCO2:
    case UnitCaption::MoneyPerMWhHeat:
    case UnitCaption::MoneyPerMWhElectric:
    case UnitCaption::MoneyPerMWhFuelInput:
      return true;
    default:
      return false;
  }
}

std::optional<std::string> CaptionText(UnitCaption caption, const InputDataSet& ds) {
  const int capacity = CapacityUnitItem(ds.CapacityUnit);
  const int energy = EnergyUnitItem(ds.EnergyUnit);
  switch (caption) {
    case UnitCaption::Energy:
      return ds.EnergyUnit;
    case UnitCaption::EnergyInBrackets:
      return Joined({"(", ds.EnergyUnit, ")"});
    case UnitCaption::Capacity:
      return ds.CapacityUnit;
    case UnitCaption::CapacityElectric:
      return Joined({ds.CapacityUnit, "-e"});
    case UnitCaption::CapacityGas:
      return Joined({ds.CapacityUnit, "-Gas"});
    case UnitCaption::CapacityElec:
      return Joined({ds.CapacityUnit, "-elec."});
    case UnitCaption::Emission:
      return ds.EmissionUnit;
    case UnitCaption::WaterFlow:
      return ds.WaterFlowUnit;
    case UnitCaption::WaterVolume:
      return ds.WaterVolumeUnit;
    case UnitCaption::MassFlow:
      return ds.MassFlowUnit;
    case UnitCaption::StorageEnergy:
      return PickByItem(capacity, {"MWh", "GWh", "TWh"});
    case UnitCaption::HeatFlow:
      return PickByItem(capacity, {"kJ/s", "MJ/s", "GJ/s"});
    case UnitCaption::Co2Flow:
      return PickByItem(capacity, {"kg CO2/hour", "ton CO2/hour", "Mton CO2/hour"});
    case UnitCaption::N2Flow:
      return PickByItem(capacity, {"kg N2/hour", "ton N2/hour", "Mton N2/hour"});
    case UnitCaption::MassPerEnergy:
      return PickByItem(energy, {"kton/GWh", "Mton/TWh", "Gton/PWh"});
    case UnitCaption::EnergyPerMass:
      return PickByItem(energy, {"GWh/kton", "TWh/Mton", "PWh/Gton"});
    case UnitCaption::EnergyPerEnergy:
      return PickByItem(energy, {"GWh/GWh", "TWh/TWh", "PWh/PWh"});
    case UnitCaption::Distance:
      return PickByItem(capacity, {"Million km/year", "Billion km/year", "1000 Billion km/year"});
    case UnitCaption::WaterPerYear:
      return PickByItem(capacity, {"Mm3/year", "Gm3/year", "Tm3/year"});
    case UnitCaption::PricePerMWhAndCapacity:
      return Joined({ds.MonetaryUnit, "/MWh pr. ", ds.CapacityUnit});
    case UnitCaption::MillionMoneyPerEnergy:
      if (energy < 0) return std::nullopt;
      return Joined({"M", ds.MonetaryUnit, Three{"/GWh", "/TWh", "/PWh"}[static_cast<size_t>(energy)]});
    case UnitCaption::PrefixMoneyPerUnit:
      return Joined({PrefixMoney(ds), " pr. Unit"});
    case UnitCaption::PrefixMoney:
      return PrefixMoney(ds);
    case UnitCaption::AnnualCosts:
      return Joined({"Annual Costs (", PrefixMoney(ds), "/year)"});
    case UnitCaption::PrefixMoneyPerYear:
      return Joined({"(", PrefixMoney(ds), "/year)"});
    case UnitCaption::MoneyPerMWh:
      return Joined({ds.MonetaryUnit, "/MWh"});
    case UnitCaption::MoneyPerGJ:
      return Joined({"(", ds.MonetaryUnit, "/GJ)"});
    case UnitCaption::MoneyPerMWhInBrackets:
      return Joined({"(", ds.MonetaryUnit, "/MWh)"});
    case UnitCaption::MoneyPerTonCO2:
      return Joined({"(", ds.MonetaryUnit, "/t CO2)"});
    case UnitCaption::MoneyPerMWhHeat:
      return Joined({ds.MonetaryUnit, "/MWh-th"});
    case UnitCaption::MoneyPerMWhElectric:
      return Joined({ds.MonetaryUnit, "/MWh-e"});
    case UnitCaption::MoneyPerMWhFuelInput:
      return Joined({ds.MonetaryUnit, "/MWh-fuel-input"});
  }
  return std::nullopt;
}

std::string SerialOutputUnit(const InputDataSet& ds, std::string_view serialOutput) {
  if (serialOutput == "CO2" || serialOutput == "CO2 corr") return ds.EmissionUnit;
  if (serialOutput == "Export Payment" || serialOutput == "Import Payment" || serialOutput == "Total Costs")
    return PrefixMoney(ds);
  if (serialOutput == "Max PP") return ds.CapacityUnit;
  return ds.EnergyUnit;
}

void UpdateUnitLabels(Model& m) {
  WriteCaptions(m, UnitCaptionRows(), Written::All);
  WriteCaptions(m, OwnUnitCaptionRows(), Written::All);
  std::string& inputUnit = m.form.label("Label_input_unit").Caption;
  inputUnit.clear();
  const std::string& input = m.run.SerialInput;
  if (input.size() == 4 && input.starts_with("RES") && input[3] >= '1' && input[3] <= '7')
    inputUnit = m.input.CapacityUnit;
  // The table names the serial-run output's label with the energy captions; it shows the unit of the
  // output chosen, which is the energy unit for most outputs.
  WriteSerialOutputUnit(m);
  // The cooling charts' axis names the capacity unit like the captions: it follows a change at once
  // rather than at the chart's next drawing.
  for (const char* chart : kCoolingCharts)
    m.form.Get<forms::Chart>(chart).LeftAxis.Title = m.input.CapacityUnit;
}

void UpdateCurrencyLabels(Model& m) {
  WriteCaptions(m, CurrencyCaptionRows(), Written::All);
  WriteCaptions(m, UnitCaptionRows(), Written::PrefixMoney);
  WriteCaptions(m, OwnUnitCaptionRows(), Written::Currency);
  WriteSerialOutputUnit(m);
}

void rgCapacityUnitClick(Model& m, const PageContext& context) {
  context.Trace("rgCapacityUnitClick");
  const int item = m.form.radioGroup("rgCapacityUnit").ItemIndex();
  if (m.FormLoading) {
    // The item of the unit the data set being shown already holds: its values are in that unit.
    SetCapacityUnitFamily(m.input, item);
    UpdateUnitLabels(m);
    return;
  }
  context.Run(m, PageStep::ReadInputDataFromForm);
  const std::string oldUnit = m.input.CapacityUnit;
  SetCapacityUnitFamily(m.input, item);
  RescaleDependFactor(m.input, oldUnit, m.input.CapacityUnit);
  UpdateUnitLabels(m);
  context.Run(m, PageStep::ShowInputDataOnForm);
  context.RunUnlessLoading(m, std::array{PageStep::RefreshCostPages, PageStep::ResetResultGraph});
}

void cbCurrencyClick(Model& m) {
  m.input.MonetaryUnit = m.form.comboBox("cbCurrency").Text;
  UpdateCurrencyLabels(m);
  // The monetary unit beside the list and the captions the form binding builds around it follow the
  // choice at once, not at the next show of the data set.
  ShowCurrencyOnForm(m);
}

void WireUnitChoices(Model& m, std::shared_ptr<const PageContext> context) {
  Model* model = &m;
  m.form.radioGroup("rgCapacityUnit").OnClick = [model, context](forms::RadioGroup&) {
    rgCapacityUnitClick(*model, *context);
  };
  m.form.comboBox("cbCurrency").OnClick = [model, context](forms::ComboBox&) {
    context->Trace("cbCurrencyClick");
    cbCurrencyClick(*model);
  };
}

}  // namespace zv
