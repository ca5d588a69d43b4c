// The Cost pages: marginal production prices, the size, investment, annual investment and fixed O&M of
// every investment row, the group sums and the two totals. The reports copy the Inv, Ann and FOM
// captions, so they are written for the batch modes exactly as for the window.
#include <initializer_list>
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/DerivedValues.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"
#include "pages/CostPagesRows.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

constexpr double kNoPrice = 9999;

void ShowPrice(Model& m, const PriceCaptionRow& row) {
  const double price = m.engine.*row.Slot;
  if (price == kNoPrice)
    ShowText(m, row.Caption, "        -");
  else
    ShowFigure(m, row.Caption, row.Decimals, price);
}

// "k", "M" or "G" by the capacity unit, else nothing.
const char* CapacityScale(const std::string& capacityUnit) {
  if (capacityUnit == "kW") return "k";
  if (capacityUnit == "MW") return "M";
  if (capacityUnit == "GW") return "G";
  return "";
}

std::string SizeUnitText(const InputDataSet& in, SizeUnit unit) {
  switch (unit) {
    case SizeUnit::None:
      return {};
    case SizeUnit::Energy:
      return in.EnergyUnit;
    case SizeUnit::CapacityE:
      return in.CapacityUnit + "-e";
    case SizeUnit::CapacityTh:
      return in.CapacityUnit + "-th";
    case SizeUnit::CapacityBio:
      return in.CapacityUnit + "-bio";
    case SizeUnit::Capacity:
      return in.CapacityUnit;
    case SizeUnit::Storage:
      return in.StorageUnit;
    case SizeUnit::Vehicle:
      return in.VehicleUnit;
    case SizeUnit::WaterFlow:
      return in.WaterFlowUnit;
    case SizeUnit::WaterVolume:
      return in.WaterVolumeUnit;
    case SizeUnit::CO2PerYear: {
      const std::string scale = CapacityScale(in.CapacityUnit);
      return scale.empty() ? std::string() : scale + "tCO2/y";
    }
    case SizeUnit::N2PerYear: {
      const std::string scale = CapacityScale(in.CapacityUnit);
      return scale.empty() ? std::string() : scale + "tN2/y";
    }
  }
  return {};
}

// The total investment of a row: its cost capacity times its investment per unit (millions).
double RowInvestment(const Model& m, int slot) {
  return m.engine.InvestmentSize[slot] *
         (m.input.*kInvestmentCostRows[static_cast<std::size_t>(slot - 1)].Investment);
}

// Rows sized by a figure of a step that reads distribution files; while that step's figures are another
// data set's (FiguresCurrent), the row and the two totals show nothing.
struct RowOfFileStep {
  int Slot;
  void (*Step)(Model&);
};

// clang-format off
constexpr RowOfFileStep kRowsOfFileSteps[] = {
  {41, RefreshWaste},                  // geothermal heat pumps, by the peak of the waste distribution
  {43, CalcGasificationPlant},
  {44, CalcBioDieselPlant},
  {45, CalcBioPetrolPlant},
  {46, CalcBioJetFuelPlant},
  {52, CalcBiogasPlant},
  {53, CalcGasificationPlant},
  {54, CalcDesalinationDemand},
  {56, CalcDistrictHeatingDemand},     // group-1 boilers, by the peak demand
};
// clang-format on

bool RowCurrent(const Model& m, int slot) {
  for (const RowOfFileStep& row : kRowsOfFileSteps)
    if (row.Slot == slot && !FiguresCurrent(m, row.Step)) return false;
  return true;
}

bool AllRowsCurrent(const Model& m) {
  for (const RowOfFileStep& row : kRowsOfFileSteps)
    if (!FiguresCurrent(m, row.Step)) return false;
  return true;
}

// `current` false: the row's size could not be worked out for this data set, and its captions are empty.
void ShowCostRow(Model& m, const CostPageRow& row, bool current) {
  const auto& e = m.engine;
  if (!row.Size.empty())
    ShowText(m, row.Size,
             current ? FigureText(row.SizeDecimals, e.InvestmentSize[row.Slot], m.fmt, row.Size) + " " +
                           SizeUnitText(m.input, row.Unit)
                     : std::string());
  if (!row.Inv.empty()) ShowFigureIf(m, current, row.Inv, 0, RowInvestment(m, row.Slot));
  ShowFigureIf(m, current, row.Ann, 0, e.AnnualInvestment[row.Slot]);
  ShowFigureIf(m, current, row.FOM, 0, e.FixedOMCostsShown[row.Slot]);
}

// The hidden total rows of the synthesis plants that the results text copies.
void ShowCombinedRows(Model& m, const char* number, std::initializer_list<int> slots) {
  const auto& e = m.engine;
  double investment = 0, annual = 0, fixed = 0;
  for (int slot : slots) {
    investment += RowInvestment(m, slot);
    annual += e.AnnualInvestment[slot];
    fixed += e.FixedOMCostsShown[slot];
  }
  ShowFigure(m, std::string("Inv") + number, 0, investment);
  ShowFigure(m, std::string("Ann") + number, 0, annual);
  ShowFigure(m, std::string("FOM") + number, 0, fixed);
}

// Slots of the twenty additional investments (rows 30..39 and 58..67).
constexpr int kAdditionalSlots[] = {29, 30, 31, 33, 34, 35, 36, 37, 38, 39,
                                    58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

// Houses heated by the individual heat (1000 units): none without heat. A heat demand per house of 0 with
// heat to count never gets here: the investment step refuses such a data set first, with its message,
// and the cost captions keep their texts. The dash only guards the division.
void ShowHeatedHouses(Model& m) {
  const auto& in = m.input;
  const double heat = m.summaries.HH_total_heat;
  if (in.input_Heatdemand_PerHouse != 0)
    ShowText(m, "sumbuildings",
             FigureText(0, heat / in.input_Heatdemand_PerHouse * 1000000, m.fmt, "sumbuildings") + " " +
                 in.VehicleUnit);
  else if (heat == 0)
    ShowText(m, "sumbuildings", FigureText(0, 0, m.fmt, "sumbuildings") + " " + in.VehicleUnit);
  else
    ShowText(m, "sumbuildings", "        - " + in.VehicleUnit);
}

}  // namespace

void ShowCostPages(Model& m) {
  RunSummaryStep(m, StepWordsOf("CalcMarginalProductionPrices"), CalcMarginalProductionPrices);
  // Without the district-heating distribution every row but the group-1 boilers and the two totals
  // still shows this data set's costs.
  RunFileStep(m, StepWordsOf("CalcDistrictHeatingDemand"), CalcDistrictHeatingDemand);
  RunSummaryStep(m, StepWordsOf("ComputeInvestmentCosts"), ComputeInvestmentCostsOfDemand);
  const bool totals = AllRowsCurrent(m);
  for (const PriceCaptionRow& row : kPriceCaptionRows) ShowPrice(m, row);

  const auto& in = m.input;
  const auto& e = m.engine;
  for (const CostPageRow& row : kCostPageRows) {
    ShowCostRow(m, row, RowCurrent(m, row.Slot));
    if (row.Slot == 25) {
      ShowText(m, "Label1101", in.VehicleUnit);
      ShowHeatedHouses(m);
    }
  }
  ShowCombinedRows(m, "665", {50, 91, 93});
  ShowCombinedRows(m, "666", {51, 90, 92, 94});

  ShowFigure(m, "Label1201", 0, in.Input_Size_transport_bicycles + in.Input_Size_transport_motorbikes);
  ShowFigure(m, "Label1129", 0,
             in.Input_Size_transport_electric_cars + in.Input_Size_transport_conventional_cars);
  ShowFigure(m, "Label1169", 0,
             in.Input_Size_transport_electric_busses + in.Input_Size_transport_diesel_busses);
  ShowFigure(m, "Label1174", 0,
             in.Input_Size_transport_electric_trucks + in.Input_Size_transport_diesel_trucks);
  ShowFigure(m, "Label1116", 0,
             in.Input_Size_transport_other_vehicles1 + in.Input_Size_transport_other_vehicles2 +
                 in.Input_Size_transport_other_vehicles3 + in.Input_Size_transport_other_vehicles4 +
                 in.Input_Size_transport_other_vehicles5);
  double variousAnnual = 0, variousFixed = 0;
  for (int slot : kAdditionalSlots) {
    variousAnnual += e.AnnualInvestment[slot];
    variousFixed += e.FixedOMCostsShown[slot];
  }
  ShowFigure(m, "Ann_various_sum", 0, variousAnnual);
  ShowFigure(m, "FOM_various_sum", 0, variousFixed);
  ShowFigureIf(m, totals, "Label657", 0, e.CostAnnualInvestment);
  ShowFigureIf(m, totals, "Label659", 0, e.CostFixedOperation);
}

void CostShow(Model& m) {
  RunCheckedStep(StepWordsOf("CostShow"), [&] {
    RunSummaryStep(m, StepWordsOf("CalcMarginalProductionPrices"), CalcMarginalProductionPrices);
    for (const PriceCaptionRow& row : kPriceCaptionRows)
      if (row.OnCostShow) ShowPrice(m, row);
  });
}

void RefreshCostPages(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshCostPages"), FormRead::Always, ShowCostPages);
}

}  // namespace zv
