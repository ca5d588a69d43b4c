// The left block of the annual-costs page, one row per page line: banner, data set, regulation, timing
// rows, CO2 emissions, renewable shares, fuel consumption and annual costs of the run.
#include <cmath>
#include <iterator>

#include "dataset/Errors.h"
#include "results/AnnualCostsBlocks.h"

namespace zv {

namespace {

// Numbers of the block (energy unit, emission unit or money unit of the data set).
double CO2Total(const Model& m) {
  // Reads element 9 of the CO2 vector, which row 14 prints as the total with three decimals in the
  // emission unit of the data set.
  return m.engine.output_CO2[9];
}
double CO2Corrected(const Model& m) {
  // The same element 9 of the corrected CO2 vector, printed on row 15 beside the uncorrected
  // total.
  return m.engine.output_CO2_korrigeret[9];
}
double ResShare(const Model& m) {
  // A percentage as the engine holds it; row 18 prints it with one decimal and the literal
  // "percent".
  return m.engine.ResSharePercent;
}
double ResShareElec(const Model& m) {
  return m.engine.ResShareElecPercent;
}
double ResProduction(const Model& m) {
  // Printed on row 20 with two decimals, followed by the data set's energy unit.
  return m.engine.ResProduction;
}
double FuelTotal(const Model& m) {
  // Element 9 of the fuel sums is the total; elements 1 to 4 and 8 feed the single-fuel rows
  // below, and the block prints no row of its own for elements 5 to 7.
  return m.engine.output_fuel_sum[9];
}
double CaesNaturalGas(const Model& m) {
  // Element 3 of the CAES vector, the same element NaturalGas reads from the fuel sums, printed on
  // row 24.
  return m.engine.output_fuel_caes[3];
}
double FuelCorrected(const Model& m) {
  return m.engine.output_fuel_sum_corrected[9];
}
double Coal(const Model& m) {
  // Element numbers follow the fuel balance's order: 1 coal, 2 oil, 3 natural gas, 4 biomass, 8
  // nuclear fuel.
  return m.engine.output_fuel_sum[1];
}
double Oil(const Model& m) {
  return m.engine.output_fuel_sum[2];
}
double NaturalGas(const Model& m) {
  return m.engine.output_fuel_sum[3];
}
double Biomass(const Model& m) {
  return m.engine.output_fuel_sum[4];
}
double NuclearFuel(const Model& m) {
  return m.engine.output_fuel_sum[8];
}
double HouseholdCoal(const Model& m) {
  // The household figures of elements 1 to 4 fill the HOUSEHOLDS column beside the totals on rows
  // 28 to 31.
  return m.engine.output_fuel_household[1];
}
double HouseholdOil(const Model& m) {
  return m.engine.output_fuel_household[2];
}
double HouseholdNaturalGas(const Model& m) {
  return m.engine.output_fuel_household[3];
}
double HouseholdBiomass(const Model& m) {
  return m.engine.output_fuel_household[4];
}
double V2GPreLoad(const Model& m) {
  // Printed on row 34 with two decimals, although its label counts hours rather than energy.
  return m.engine.V2GPreLoadHours;
}

// A: the total fuel less the renewable electricity, hydro power, solar heat and the renewable parts of
// waste and geothermal/nuclear, subtracted in this order.
double FuelExclRenewables(const Model& m) {
  const auto& e = m.engine;
  // Example: total 100, the seven RES entries summing to 20, hydro 5, solar 2, waste element 5 at
  // 1 and nuclear element 5 at 3 give 100 - 20 - 5 - 2 - 1 - 3 = 69.
  return e.output_fuel_sum[9] - e.stat_RES1[16] - e.stat_RES2[16] - e.stat_RES3[16] - e.stat_RES4[16] -
         e.stat_RES5[16] - e.stat_RES6[16] - e.stat_RES7[16] - e.stat_hydro_el_net[16] -
         e.output_fuel_solar[9] - e.output_fuel_waste[5] - e.output_fuel_nuclear[5];
}

// B: the total fuel less the hydrogen of the CAES/electrolyser and waste vectors.
double FuelInclHydrogen(const Model& m) {
  const auto& e = m.engine;
  // Example: total 100 less CAES/electrolyser element 6 at 4 and waste element 6 at 1 gives 95.
  return e.output_fuel_sum[9] - e.output_fuel_caes_elt[6] - e.output_fuel_waste[6];
}

// C: the waste input of the three district-heating groups as the data set holds it.
double WasteInput(const Model& m) {
  const auto& in = m.input;
  // Read from the data set, not the engine, so row 33 shows the entered waste input even where the
  // run used a different amount.
  return in.input_Waste1_Waste + in.input_Waste2_Waste + in.input_Waste3_Waste;
}

double FuelExNgasExchange(const Model& m) {
  // Printed in the VARIABLE column of row 37; rows 38 to 45 break it down in the BREAKDOWN column.
  return m.engine.CostFuelExNgasExchange;
}
double CoalCost(const Model& m) {
  // Each breakdown figure is printed with no decimals in the money unit of the page heading.
  return m.engine.CostCoal;
}
double FuelOilCost(const Model& m) {
  return m.engine.CostFuelOil;
}
double GasoilDieselCost(const Model& m) {
  return m.engine.CostGasoilDiesel;
}
double PetrolJPCost(const Model& m) {
  return m.engine.CostPetrolJP;
}
double GasHandlingCost(const Model& m) {
  return m.engine.CostGasHandling;
}
double BiomassCost(const Model& m) {
  return m.engine.CostBiomass;
}
double FoodIncome(const Model& m) {
  return m.engine.CostFoodIncome;
}
double WasteCost(const Model& m) {
  return m.engine.CostWaste;
}
double NgasExchange(const Model& m) {
  return m.engine.CostNgasExchange;
}
double MarginalOperation(const Model& m) {
  // VARIABLE column of row 49, between empty separator rows.
  return m.engine.CostMarginalOperation;
}
double ElectricityExchange(const Model& m) {
  // VARIABLE column of row 51; rows 52 to 55 break it into import, export, bottleneck and fixed
  // import/export.
  return m.engine.CostElectricityExchange;
}
double ImportCost(const Model& m) {
  return m.engine.CostImport;
}
double ExportCost(const Model& m) {
  return m.engine.CostExport;
}
double BottleneckCost(const Model& m) {
  return m.engine.CostBottleneck;
}
double FixedImpExp(const Model& m) {
  return m.engine.CostFixedImpExp;
}
double CO2EmissionCost(const Model& m) {
  return m.engine.CostCO2Emission;
}
double VariableTotal(const Model& m) {
  // Taken from the engine as it stands, not summed here from the rows above it.
  return m.engine.CostVariableTotal;
}
double FixedOperation(const Model& m) {
  return m.engine.CostFixedOperation;
}
double AnnualInvestment(const Model& m) {
  return m.engine.CostAnnualInvestment;
}

// D: the variable costs, the annual investment and the fixed operation, added in this order.
double TotalAnnualCosts(const Model& m) {
  const auto& e = m.engine;
  // Example: variable 500, annual investment 200 and fixed operation 100 give 800 on row 65, so
  // the total always matches rows 59, 61 and 63 as the engine holds them.
  return e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
}

// Texts of the block.
std::string DataSetName(const CostsPageContext& p) {
  // The name as the data set holds it, placed in the second cell of row 2, the only row with eight
  // cells.
  return p.m.input.DataSetName;
}

// The regulation the run used: the market-economic simulation runs only for "New".
std::string RegulationText(const CostsPageContext& p) {
  const auto& in = p.m.input;
  // Only the exact text "New" chooses the market text; any other value, the empty text included,
  // falls to the technical line. Example: a strategy of 2.5 is rounded by std::round to 3.
  if (in.Input_Button_Price == "New") return "Market regulation NEW";
  // The mask "0": the strategy number rounded to a whole number, halves away from zero.
  return "Technical regulation no. " + IntToStr(RoundToInt64(std::round(in.input_regulation)));
}

std::string CriticalExcessText(const CostsPageContext& p) {
  // The data set's strategy text is appended as it stands after the label's two blanks.
  return "Critical Excess Regulation Strategy:  " + p.m.input.input_keol_reg;
}

std::string CO2Heading(const CostsPageContext& p) {
  // The emission unit comes from the data set, so the heading changes with it while the CO2
  // figures are not converted.
  return "ANNUAL CO2 EMISSIONS (" + p.m.input.EmissionUnit + "):";
}

std::string EnergyUnit(const CostsPageContext& p) {
  return p.m.input.EnergyUnit;
}

std::string FuelHeading(const CostsPageContext& p) {
  // The trailing blanks pad the heading's cell; the TOTAL and HOUSEHOLDS column titles follow it
  // as separate cells.
  return "ANNUAL FUEL CONSUMPTIONS (" + p.m.input.EnergyUnit + ")  ";
}

std::string CostsHeading(const CostsPageContext& p) {
  // The money label comes from the page context, built once per page from the data set.
  return "ANNUAL COSTS (" + p.MoneyLabel + ")                 ";
}

using namespace page_cells;

// clang-format off
constexpr PageRow kAnnualResultsRows[] = {
  Row(1,  L("Zorvanelle model 15.1"), E, E, E, E, B(64)),
  PageRow{2, 8, {L("RESULT: Data-set:                    "), T(DataSetName), E, E, E, E, B(58), E}},
  Row(3,  T(RegulationText), E, E, E, E, B(59)),
  Row(4,  T(CriticalExcessText), E, E, E, E, E),
  Row(5,  E, E, E, E, E, B(85)),
  Row(6,  L("Total Calculation Time               "), L("12:00:00"), E, E, E, B(40)),
  Row(7,  L("Loading of Data                      "), L("12:00:00"), E, E, E, B(40)),
  Row(8,  L("Calculating Strategy 1               "), L("12:00:00"), E, E, E, B(40)),
  Row(9,  L("Calculating Strategy 2               "), L("12:00:00"), E, E, E, B(40)),
  Row(10, L("Calculating Heatstorage              "), L("12:00:00"), E, E, E, B(40)),
  Row(11, L("Calc. economy and Fuel               "), L("12:00:00"), E, E, E, B(40)),
  Row(12, E, E, E, E, E, B(85)),
  Row(13, T(CO2Heading), E, E, E, E, B(59)),
  Row(14, L("CO2-emission (total)                 "), N(CO2Total, 3), E, E, E, B(40)),
  Row(15, L("CO2-emission (corrected)             "), N(CO2Corrected, 3), E, E, E, B(40)),
  Row(16, E, E, E, E, E, B(85)),
  Row(17, L("SHARE OF RES (incl. Biomass):        "), E, E, E, E, B(48)),
  Row(18, L("RES share of PES                     "), N(ResShare, 1), L("percent"), E, E, B(33)),
  Row(19, L("RES share of elec. prod.             "), N(ResShareElec, 1), L("percent"), E, E, B(33)),
  Row(20, L("RES electricity prod.                "), N(ResProduction, 2), T(EnergyUnit), E, E, B(32)),
  Row(21, E, E, E, E, E, B(85)),
  Row(22, T(FuelHeading), L("TOTAL:  "), L("HOUSEHOLDS:"), E, E, B(29)),
  Row(23, L("Fuel Consumption (total)             "), N(FuelTotal, 2), E, E, E, B(40)),
  Row(24, L("CAES Fuel Consumption                "), N(CaesNaturalGas, 2), E, E, E, B(40)),
  Row(25, L("Fuel(incl.Biomass excl.RES)          "), N(FuelExclRenewables, 2), E, E, E, B(40)),
  Row(26, L("Fuel Consumption (incl. H2)          "), N(FuelInclHydrogen, 2), E, E, E, B(40)),
  Row(27, L("Fuel Consumption (corrected)         "), N(FuelCorrected, 2), E, E, E, B(40)),
  Row(28, L("Coal Consumption                     "), N(Coal, 2), N(HouseholdCoal, 2), E, E, B(32)),
  Row(29, L("Oil Consumption                      "), N(Oil, 2), N(HouseholdOil, 2), E, E, B(32)),
  Row(30, L("Ngas Consumption                     "), N(NaturalGas, 2), N(HouseholdNaturalGas, 2), E, E, B(32)),
  Row(31, L("Biomass Consumption                  "), N(Biomass, 2), N(HouseholdBiomass, 2), E, E, B(32)),
  Row(32, L("Nuclear Fuel Consumption             "), N(NuclearFuel, 2), E, E, E, B(40)),
  Row(33, L("Waste Input                          "), N(WasteInput, 2), E, E, E, B(40)),
  Row(34, L("V2G Pre Load Hours                   "), N(V2GPreLoad, 2), E, E, E, B(40)),
  Row(35, E, E, E, E, E, B(85)),
  Row(36, T(CostsHeading), L("TOTAL:  "), L("VARIABLE:"), L("BREAKDOWN:"), E, B(21)),
  Row(37, L("Fuel ex. Ngas exchange                       "), E, N(FuelExNgasExchange, 0), E, E, B(32)),
  Row(38, L("Coal                                                   "), E, E, N(CoalCost, 0), E, B(22)),
  Row(39, L("FuelOil                                                "), E, E, N(FuelOilCost, 0), E, B(22)),
  Row(40, L("Gasoil/Diesel                                          "), E, E, N(GasoilDieselCost, 0), E, B(22)),
  Row(41, L("Petrol/JP                                              "), E, E, N(PetrolJPCost, 0), E, B(22)),
  Row(42, L("Gas handling                                           "), E, E, N(GasHandlingCost, 0), E, B(22)),
  Row(43, L("Biomass                                                "), E, E, N(BiomassCost, 0), E, B(22)),
  Row(44, L("Food income                                            "), E, E, N(FoodIncome, 0), E, B(22)),
  Row(45, L("Waste                                                  "), E, E, N(WasteCost, 0), E, B(22)),
  Row(46, E, E, E, E, E, B(85)),
  Row(47, L("Ngas Exchange costs                          "), E, N(NgasExchange, 0), E, E, B(32)),
  Row(48, E, E, E, E, E, B(85)),
  Row(49, L("Marginal operation costs                     "), E, N(MarginalOperation, 0), E, E, B(32)),
  Row(50, E, E, E, E, E, B(85)),
  Row(51, L("Electricity exchange                         "), E, N(ElectricityExchange, 0), E, E, B(32)),
  Row(52, L("Import                                                 "), E, E, N(ImportCost, 0), E, B(22)),
  Row(53, L("Export                                                 "), E, E, N(ExportCost, 0), E, B(22)),
  Row(54, L("Bottleneck                                             "), E, E, N(BottleneckCost, 0), E, B(22)),
  Row(55, L("Fixed imp/exp                                          "), E, E, N(FixedImpExp, 0), E, B(22)),
  Row(56, B(59), E, E, E, E, B(26)),
  Row(57, L("CO2 emission costs                           "), E, N(CO2EmissionCost, 0), E, E, B(32)),
  Row(58, B(63), E, E, E, E, B(22)),
  Row(59, L("Variable costs                       "), N(VariableTotal, 0), E, E, E, B(40)),
  PageRow{60, 1, {B(63)}},
  Row(61, L("Fixed operation costs                "), N(FixedOperation, 0), E, E, E, B(40)),
  Row(62, B(63), E, E, E, E, B(22)),
  Row(63, L("Annual Investment costs              "), N(AnnualInvestment, 0), E, E, E, B(40)),
  Row(64, B(63), E, E, E, E, B(22)),
  Row(65, L("TOTAL ANNUAL COSTS                   "), N(TotalAnnualCosts, 0), E, E, E, B(40)),
  Row(66, E, E, E, E, E, B(85)),
  Row(67, E, E, E, E, E, B(85)),
  Row(68, E, E, E, E, E, B(85)),
  Row(69, E, E, E, E, E, B(85)),
};
// clang-format on

static_assert(std::size(kAnnualResultsRows) == kAnnualCostsBlockLines);

// Checked at compile time together with the count assertion: row i must carry page line i + 1,
// which is what lets AddAnnualResultsCells index the table by line - 1.
constexpr bool RowsInLineOrder() {
  for (std::size_t i = 0; i < std::size(kAnnualResultsRows); ++i)
    if (kAnnualResultsRows[i].Line != static_cast<int>(i) + 1) return false;
  return true;
}
// A row inserted or moved out of order stops the build instead of shifting every later line of the
// page.
static_assert(RowsInLineOrder());

}  // namespace

std::span<const PageRow> AnnualResultsRows() {
  // A view of the static table, valid for the whole program.
  return kAnnualResultsRows;
}

void AddAnnualResultsCells(const CostsPageContext& page, int line, std::vector<std::string>& cells) {
  // Lines outside 1..69 append nothing, so a caller looping past the block gets no cells from it.
  if (line < 1 || line > kAnnualCostsBlockLines) return;
  // Direct indexing is sound because of the two static assertions above the table.
  const PageRow& row = kAnnualResultsRows[static_cast<std::size_t>(line - 1)];
  try {
    // A conversion error from any cell is rethrown with the page place and the row's label in
    // quotes, so the message names the row whose figure failed.
    AppendRowCells(page, row, cells);
  } catch (const ZorvaError&) {
    // A figure too large for its cell is named by its row, as the page labels it.
    RethrowAtPlace(std::string(kAnnualCostsPagePlace) + ", \"" + RowLabel(row) + "\"");
  }
}

}  // namespace zv
