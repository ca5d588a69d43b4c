// Page 2 of the printed report: the annual costs, the monthly natural gas exchange of the gas grid and the
// line of renewable shares.
#include <string>

#include "report/PrintedReportBlocks.h"
#include "report/PrintedReportColumns.h"
#include "results/CostPageTexts.h"

namespace zv {

namespace {

using A = AccountsState;
using E = EngineSeries;

constexpr MonthlyTableRows kGasRows{68, 104};

struct CostLine {
  double Row;
  const char* Label;
  double A::*Value;  // null: the total of the three lines above it, summed here
  double Column;     // 15: an item of a group; 20: a total or a single line
};

// clang-format off
constexpr CostLine kCostLines[] = {
  {65,  "Total Fuel ex Ngas exchange  =   ", &A::CostFuelExNgasExchange,  20},
  {67,  "Uranium      = ",                   &A::CostNuclear,             15},
  {69,  "Coal         = ",                   &A::CostCoal,                15},
  {71,  "FuelOil      = ",                   &A::CostFuelOil,             15},
  {73,  "Gasoil/Diesel= ",                   &A::CostGasoilDiesel,        15},
  {75,  "Petrol/JP   = ",                    &A::CostPetrolJP,            15},
  {77,  "Gas handling = ",                   &A::CostGasHandling,         15},
  {79,  "Biomass      = ",                   &A::CostBiomass,             15},
  {81,  "Food income  = ",                   &A::CostFoodIncome,          15},
  {83,  "Waste        = ",                   &A::CostWaste,               15},
  {86,  "Total Ngas Exchange costs = ",      &A::CostNgasExchange,        20},
  {89,  "Marginal operation costs  =   ",    &A::CostMarginalOperation,   20},
  {92,  "Total Electricity exchange =  ",    &A::CostElectricityExchange, 20},
  {94,  "Import      = ",                    &A::CostImport,              15},
  {96,  "Export      = ",                    &A::CostExport,              15},
  {98,  "Bottleneck  = ",                    &A::CostBottleneck,          15},
  {100, "Fixed imp/ex= ",                    &A::CostFixedImpExp,         15},
  {103, "Total CO2 emission costs = ",       &A::CostCO2Emission,         20},
  {106, "Total variable costs  =    ",       &A::CostVariableTotal,       20},
  {108, "Fixed operation costs =    ",       &A::CostFixedOperation,      20},
  {111, "Annual Investment costs =  ",       &A::CostAnnualInvestment,    20},
  {114, "TOTAL ANNUAL COSTS  =      ",       nullptr,                     20},
};

struct GasColumn {
  const char* Line1;
  const char* Line2;
  RecordSource Source;
};

constexpr GasColumn kGasColumns[] = {
  {"DHP &",    "Boilers", {&E::stat_gasgrid_boilers}},
  {"CHP2",     "CHP3",    {&E::stat_gasgrid_chp}},
  {"PP",       "CAES",    {&E::stat_gasgrid_pp_caes}},
  {"Indi-",    "vidual",  {&E::stat_gasgrid_individual}},
  {"Trans",    "port",    {&E::stat_gasgrid_transport}},
  {"Indu.",    "Var.",    {&E::stat_gasgrid_industry_various}},
  {"Demand",   " Sum",    {&E::stat_gasgrid_demand_sum}},
  {" Bio-",    " gas",    {&E::stat_gasgrid_biogas}},
  {" Syn-",    " gas",    {&E::stat_gasgrid_syngas}},
  {"CO2Hy",    " gas",    {&E::stat_co2hydro_gridgas, &E::stat_co2hydro_gridgas_shift}},
  {"SynHy",    " gas",    {&E::stat_gasgrid_synhygas}},
  {" SynFuel", " gas",    {&E::stat_gasgrid_synfuel}},
  {" Stor-",   " age",    {&E::stat_gasgrid_storage}},
  {" Sum",     " ",       {&E::stat_gasgrid_supply_sum}},
  {" Im-",     " port",   {&E::stat_gasgrid_import}},
  {" Ex-",     " port",   {&E::stat_gasgrid_export}},
};
// clang-format on

// All labels first, then the item values, then the totals: a value drawn over the end of a long label
// stays readable.
void AddAnnualCosts(ReportPageBuilder& b, const Model& m) {
  b.Block("annual costs");
  const auto& e = m.engine;
  // The heading ends before the gas table's column of month names; a cut shortens the currency, never the
  // scale before it or the parenthesis after it.
  const std::string money = CostOverviewMoneyUnit(m.input);  // the scale and the currency, or nothing
  const std::size_t scale = money.empty() ? 0 : money.size() - m.input.MonetaryUnit.size();
  b.Keeping(Col(3), Row(63), "ANNUAL COSTS    (" + money.substr(0, scale), money.substr(scale), ")");
  b.LastText().Fit.Limit = Col(30);
  for (const CostLine& line : kCostLines) b.Text(Col(3), Row(line.Row), line.Label);
  for (double column : {15.0, 20.0})
    for (const CostLine& line : kCostLines) {
      if (line.Column != column) continue;
      const double value = line.Value != nullptr
                               ? e.*line.Value
                               : e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
      b.RightNumber(Col(column), Row(line.Row), value, NumberForm::Pattern0, line.Label);
    }
}

void AddGasTable(ReportPageBuilder& b, const Model& m) {
  b.Block("natural gas exchange");
  AddStatisticsRowLabels(b, kGasRows, Col(30), m.input.EnergyUnit, true);
  // The third heading line names the capacity unit as it stands, whatever it is.
  const ColumnScale scale = UnscaledColumn(m.input.CapacityUnit);
  for (std::size_t k = 0; k < std::size(kGasColumns); ++k) {
    const GasColumn& c = kGasColumns[k];
    StatisticsColumn column = ColumnAt(37 + 4.0 * static_cast<double>(k), c.Line1, c.Line2, kGasRows, scale);
    AddStatisticsColumn(b, kGasRows, column, RecordOf(m.engine, c.Source), scale);
  }
}

void AddRenewableShares(ReportPageBuilder& b, const Model& m) {
  b.Block("RES shares");
  const auto& e = m.engine;
  b.Text(Col(3), Row(117), "RES Share:");
  b.RightNumber(Col(11), Row(117), e.ResSharePercent, NumberForm::Pattern0_0, "ResSharePercent");
  b.Text(Col(11.5), Row(117), "Percent of Primary Energy");
  b.RightNumber(Col(25), Row(117), e.ResShareElecPercent, NumberForm::Pattern0_0, "ResShareElecPercent");
  b.Text(Col(25.5), Row(117), "Percent of Electricity");
  b.RightNumber(Col(40), Row(117), e.ResProduction, NumberForm::Pattern0_0, "ResProduction");
  b.Text(Col(40.5), Row(117),
         ByCapacityUnit(m.input.CapacityUnit, {"GWh electricity from RES", "TWh electricity from RES",
                                               "PWh electricity from RES"}));
}

}  // namespace

void AddCostsGasAndShares(ReportPageBuilder& b, const Model& m) {
  b.Block("natural gas exchange");
  b.Text(Col(60), Row(61), "NATURAL GAS EXCHANGE");
  AddAnnualCosts(b, m);
  AddGasTable(b, m);
  AddRenewableShares(b, m);
}

}  // namespace zv
