// The rows of the two test dumps: the 158 annual figures of the annual dump and the 250 series of the
// hourly dump, in the order they are written, each naming the engine result, data-set input or derived
// value it shows.
#pragma once

#include <array>

#include "dataset/InputDataSet.h"
#include "engine/core/DerivedValues.h"
#include "engine/core/EngineState.h"

namespace zv {

// The annual table is sized by this count, and the static_assert at the end of the file requires
// the row at position i to carry Line i + 1. Adding a line means raising the count and appending a
// row with the next number. With the count at 159 but only 158 rows listed, the 159th element
// would be a value-initialized AnnualDumpRow whose Line is 0, and the build would fail.
constexpr int kAnnualDumpLines = 158;
// The hourly table follows the same rule as the annual count. Zero rows such as 130, 138, 140, 150
// to 152, 192, 193, 195, 249 and 250 keep the numbering without gaps, so every later series keeps
// its number and position.
constexpr int kHourlyDumpSeries = 250;

// The kind tells the dump writer which pointer fields of an AnnualDumpRow to read. Each factory in
// dump_rows sets exactly those fields and leaves the rest null; AnnualCostsTotal reads none.
enum class AnnualDumpKind {
  AnnualSum,         // element 16 of a statistics record: the annual sum / 1e6
  PaymentSum,        // element 16 of a payment record x 1e6: the annual payment
  Total,             // element 9 of a fuel vector
  TotalsAdded,       // element 9 of two fuel vectors added
  NegatedTotal,      // element 9 of a fuel vector, its sign reversed
  Value,             // an engine value
  ChangeFromStart,   // (last hour - start value) / 1e6, plus an added amount
  ChangeOverYear,    // (last hour - first hour) / 1e6
  AnnualCostsTotal,  // variable costs + annual investment + fixed operation
};

// One line of the annual dump. The factories fill it by aggregate initialization in member order:
// Line, Kind, Record, Fuel, SecondFuel, Series, Value, Added. Value and Added share a type, so
// swapping those two members would compile and silently exchange a storage's start value with its
// added amount.
struct AnnualDumpRow {
  // The 1-based line number, checked against the row's position at compile time.
  int Line = 0;
  AnnualDumpKind Kind = AnnualDumpKind::Value;
  // This field is read by AnnualSum and PaymentSum.
  TSeriesStatistics EngineState::*Record = nullptr;
  // This field is read by Total, NegatedTotal and TotalsAdded.
  TFuelVector EngineState::*Fuel = nullptr;
  TFuelVector EngineState::*SecondFuel = nullptr;
  // This field is read by ChangeFromStart and ChangeOverYear.
  THourlySeries EngineState::*Series = nullptr;
  double EngineState::*Value = nullptr;  // the value, or the storage's start value
  double EngineState::*Added = nullptr;  // amount added to a storage change (TWh), or nullptr
};

// Where a constant series of the hourly dump takes its value.
enum class ScalarOrigin { Input, InputElement, Derived, Engine, InvestmentSize };

// A scalar named by where it comes from. Origin selects the one member that is read: Input reads
// InputValue, InputElement reads InputArray with Index, Derived reads DerivedValue, Engine reads
// EngineValue, and InvestmentSize reads only Index.
struct ScalarSource {
  ScalarOrigin Origin = ScalarOrigin::Input;
  double InputDataSet::*InputValue = nullptr;
  TFuelInputArray InputDataSet::*InputArray = nullptr;
  double DerivedValues::*DerivedValue = nullptr;
  double EngineState::*EngineValue = nullptr;
  // The tables use elements 1 to 5 of input_fuel_Transport and 1 to 4 of input_fuel_Households,
  // input_fuel_CSHP and input_fuel_Various.
  int Index = 0;  // element of an input array, or slot of the investment sizes
};

// For each hourly series, the kind selects which of the row's members fill the 8784 hours.
enum class HourlyDumpKind {
  Hourly,            // an hourly series, hours 1..8784
  FuelVector,        // elements 1..9 of a fuel vector in hours 1..9, then 0
  StatisticsRecord,  // elements 1..16 of a statistics record in hours 1..16, then 0
  Constant,          // one value in every hour
  Ratio,             // one value divided by another in every hour; 0 when the divisor is exactly 0
  Zero,              // 0 in every hour
};

// One series of the hourly dump. The factories fill it positionally in the order Series, Kind,
// Hourly, Fuel, Record, Value, Divisor. A Constant row reads Value only, and a Ratio row reads
// both scalar sources.
struct HourlyDumpRow {
  int Series = 0;
  HourlyDumpKind Kind = HourlyDumpKind::Zero;
  THourlySeries EngineState::*Hourly = nullptr;
  TFuelVector EngineState::*Fuel = nullptr;
  TSeriesStatistics EngineState::*Record = nullptr;
  ScalarSource Value{};    // the constant, or the dividend
  ScalarSource Divisor{};  // of a ratio
};

namespace dump_rows {

using E = EngineState;
using In = InputDataSet;
using Dv = DerivedValues;
using Stat = TSeriesStatistics E::*;
using Fuel = TFuelVector E::*;
using Series = THourlySeries E::*;
using Scalar = double E::*;

// The brace list stops after Record, so every other member keeps its default. The row's number and
// its record are the only inputs.
constexpr AnnualDumpRow AnnualSum(int line, Stat record) {
  return {line, AnnualDumpKind::AnnualSum, record};
}
constexpr AnnualDumpRow PaymentSum(int line, Stat record) {
  return {line, AnnualDumpKind::PaymentSum, record};
}
// The null Record is what moves the vector into the Fuel member.
constexpr AnnualDumpRow Total(int line, Fuel fuel) {
  return {line, AnnualDumpKind::Total, nullptr, fuel};
}
// The second vector lands in SecondFuel, the member right after Fuel.
constexpr AnnualDumpRow TotalsAdded(int line, Fuel fuel, Fuel second) {
  return {line, AnnualDumpKind::TotalsAdded, nullptr, fuel, second};
}
constexpr AnnualDumpRow NegatedTotal(int line, Fuel fuel) {
  return {line, AnnualDumpKind::NegatedTotal, nullptr, fuel};
}
constexpr AnnualDumpRow Value(int line, Scalar value) {
  return {line, AnnualDumpKind::Value, nullptr, nullptr, nullptr, nullptr, value};
}
// The start value goes into the Value member, the same member that plain Value rows read. Added
// defaults to null, so omitting it means no added amount.
constexpr AnnualDumpRow ChangeFromStart(int line, Series series, Scalar start, Scalar added = nullptr) {
  return {line, AnnualDumpKind::ChangeFromStart, nullptr, nullptr, nullptr, series, start, added};
}
// Only Series is set; there is no start value, because the change runs from the first hour to the
// last.
constexpr AnnualDumpRow ChangeOverYear(int line, Series series) {
  return {line, AnnualDumpKind::ChangeOverYear, nullptr, nullptr, nullptr, series};
}
constexpr AnnualDumpRow AnnualCostsTotal(int line) {
  return {line, AnnualDumpKind::AnnualCostsTotal};
}

// The pointer fills InputValue, the first member after Origin.
constexpr ScalarSource Input(double In::*value) {
  return {ScalarOrigin::Input, value};
}
// The three nulls skip InputValue, DerivedValue and EngineValue, so the array and element land in
// InputArray and Index.
constexpr ScalarSource InputElement(TFuelInputArray In::*array, int element) {
  return {ScalarOrigin::InputElement, nullptr, array, nullptr, nullptr, element};
}
// The derived value is read from DerivedValues rather than from the data set or the engine.
constexpr ScalarSource Derived(double Dv::*value) {
  return {ScalarOrigin::Derived, nullptr, nullptr, value};
}
// The engine member is read once and repeated in every hour when used in a Constant row.
constexpr ScalarSource Engine(Scalar value) {
  return {ScalarOrigin::Engine, nullptr, nullptr, nullptr, value};
}
// The slot is stored in Index, the same member InputElement uses for its element; Origin alone
// tells the two apart. Series 163 is the only row that uses it.
constexpr ScalarSource InvestmentSize(int slot) {
  return {ScalarOrigin::InvestmentSize, nullptr, nullptr, nullptr, nullptr, slot};
}

// The series pointer fills Hourly, the member right after Kind.
constexpr HourlyDumpRow Hourly(int series, Series hourly) {
  return {series, HourlyDumpKind::Hourly, hourly};
}
// The null Hourly moves the vector into Fuel.
constexpr HourlyDumpRow FuelVector(int series, Fuel fuel) {
  return {series, HourlyDumpKind::FuelVector, nullptr, fuel};
}
// Series 227 and 231 to 234 are the statistics records. Per the kind's comment, they are written
// as 16 elements followed by zeros.
constexpr HourlyDumpRow StatisticsRecord(int series, Stat record) {
  return {series, HourlyDumpKind::StatisticsRecord, nullptr, nullptr, record};
}
// The scalar lands in Value, and Divisor stays at its default Input origin with null pointers.
constexpr HourlyDumpRow Constant(int series, ScalarSource value) {
  return {series, HourlyDumpKind::Constant, nullptr, nullptr, nullptr, value};
}
// Series 184 to 189 are ratios, each a capacity divided by an efficiency. For example, series 184
// is input_cap_pump_el over input_eff_pump_el, giving 0 in every hour when that efficiency is
// exactly 0.
constexpr HourlyDumpRow Ratio(int series, ScalarSource dividend, ScalarSource divisor) {
  return {series, HourlyDumpKind::Ratio, nullptr, nullptr, nullptr, dividend, divisor};
}
// Only the number and kind are set, so every pointer stays null.
constexpr HourlyDumpRow Zero(int series) {
  return {series, HourlyDumpKind::Zero};
}

}  // namespace dump_rows

// clang-format off
inline constexpr std::array<AnnualDumpRow, kAnnualDumpLines> kAnnualDumpRows = [] {
  using namespace dump_rows;
  // The outer braces belong to std::array and the inner ones to its built-in array. The
  // immediately invoked lambda keeps "using namespace dump_rows" out of the enclosing namespace
  // and builds the table at compile time. The rows are listed by line number, not by topic: RES5
  // to RES7 come at 153 to 158, after the costs.
  return std::array<AnnualDumpRow, kAnnualDumpLines>{{
    AnnualSum(1, &E::stat_eldemand),
    AnnualSum(2, &E::stat_eldemand_cooling),
    AnnualSum(3, &E::stat_fixed_exp_imp),
    AnnualSum(4, &E::stat_dh_demand),
    AnnualSum(5, &E::stat_RES1),
    AnnualSum(6, &E::stat_RES2),
    AnnualSum(7, &E::stat_RES3),
    AnnualSum(8, &E::stat_RES4to7),
    AnnualSum(9, &E::stat_hydro_el),
    AnnualSum(10, &E::stat_hydro_pump),
    ChangeFromStart(11, &E::hourarray_hydro_storage, &E::HydroStorageStart),
    AnnualSum(12, &E::stat_hydro_water_supply),
    AnnualSum(13, &E::stat_hydro_water_loss),
    AnnualSum(14, &E::stat_solar_heat),
    AnnualSum(15, &E::stat_fixed_dh_nowaste_gr1),
    AnnualSum(16, &E::stat_waste_heat_gr1),
    AnnualSum(17, &E::stat_boiler1_heat),
    AnnualSum(18, &E::stat_fixed_dh_nowaste_gr2),
    AnnualSum(19, &E::stat_waste_heat_gr2),
    AnnualSum(20, &E::stat_geoth_heat_gr2),
    AnnualSum(21, &E::stat_geoth_steam_gr2),
    ChangeFromStart(22, &E::hourarray_geoth_storage_gr2, &E::GeothStorageStartGr2, &E::GeothStorageAddGr2),
    AnnualSum(23, &E::stat_chp2_heat),
    AnnualSum(24, &E::stat_hp2_heat),
    AnnualSum(25, &E::stat_boiler2_heat),
    AnnualSum(26, &E::stat_eh2_heat),
    AnnualSum(27, &E::stat_elt2_heat),
    ChangeOverYear(28, &E::hourarray_storage2_heat),
    AnnualSum(29, &E::stat_balance2_heat),
    AnnualSum(30, &E::stat_fixed_dh_nowaste_gr3),
    AnnualSum(31, &E::stat_waste_heat_gr3),
    AnnualSum(32, &E::stat_geoth_heat_gr3),
    AnnualSum(33, &E::stat_geoth_steam_gr3),
    ChangeFromStart(34, &E::hourarray_geoth_storage_gr3, &E::GeothStorageStartGr3, &E::GeothStorageAddGr3),
    AnnualSum(35, &E::stat_chp3_heat),
    AnnualSum(36, &E::stat_hp3_heat),
    AnnualSum(37, &E::stat_boiler3_heat),
    AnnualSum(38, &E::stat_eh3_heat),
    AnnualSum(39, &E::stat_elt3_heat),
    ChangeOverYear(40, &E::hourarray_storage3_heat),
    AnnualSum(41, &E::stat_balance3_heat),
    AnnualSum(42, &E::stat_flexible_el),
    AnnualSum(43, &E::stat_hp_el),
    AnnualSum(44, &E::stat_cshp_el),
    AnnualSum(45, &E::stat_chp_el),
    AnnualSum(46, &E::stat_pp_el),
    AnnualSum(47, &E::stat_pp2_el),
    AnnualSum(48, &E::stat_nuclear_geo_el),
    AnnualSum(49, &E::stat_pump_el),
    AnnualSum(50, &E::stat_turbine_el),
    ChangeOverYear(51, &E::hourarray_pumped_storage),
    AnnualSum(52, &E::stat_elt2_el),
    ChangeOverYear(53, &E::hourarray_elt2_h2),
    AnnualSum(54, &E::stat_elt3_el),
    ChangeOverYear(55, &E::hourarray_elt3_h2),
    AnnualSum(56, &E::stat_transport_v2g),
    AnnualSum(57, &E::stat_v2g_charge),
    AnnualSum(58, &E::stat_v2g_discharge),
    ChangeFromStart(59, &E::hourarray_v2g_storage, &E::V2GStorageStart),
    AnnualSum(60, &E::stat_transport_h2_el),
    ChangeFromStart(61, &E::hourarray_transport_h2_storage, &E::TransportH2StorageStart),
    AnnualSum(62, &E::stat_co2hydro_el),
    AnnualSum(63, &E::stat_hh_chp_el_result),
    AnnualSum(64, &E::stat_hh_hp_el_result),
    AnnualSum(65, &E::stat_hh_el_result_x),
    AnnualSum(66, &E::stat_hh_eb_el_result),
    AnnualSum(67, &E::stat_hh_h2_el),
    ChangeFromStart(68, &E::hourarray_hh_h2_storage, &E::MicroChpH2StorageStart),
    AnnualSum(69, &E::stat_hh_h2_price),
    AnnualSum(70, &E::stat_hh_heat_demand),
    AnnualSum(71, &E::stat_hh_chp_hp_heat),
    AnnualSum(72, &E::stat_hh_boiler_heat),
    AnnualSum(73, &E::stat_hh_solar_heat),
    ChangeFromStart(74, &E::hourarray_hh_storage_heat, &E::HouseholdHeatStorageStart),
    AnnualSum(75, &E::stat_hh_balance_heat),
    AnnualSum(76, &E::stat_import),
    AnnualSum(77, &E::stat_export),
    AnnualSum(78, &E::stat_KEOL),
    AnnualSum(79, &E::stat_EEOL),
    AnnualSum(80, &E::stat_exmarket_price),
    AnnualSum(81, &E::stat_exmarket_prod),
    AnnualSum(82, &E::stat_system_price),
    AnnualSum(83, &E::stat_inmarket_price),
    AnnualSum(84, &E::stat_bottleneck_price),
    PaymentSum(85, &E::stat_import_payment),
    PaymentSum(86, &E::stat_export_payment),
    PaymentSum(87, &E::stat_bottleneck_payment),
    PaymentSum(88, &E::stat_addexport_payment),
    AnnualSum(89, &E::stat_gasgrid_boilers),
    AnnualSum(90, &E::stat_gasgrid_chp),
    AnnualSum(91, &E::stat_gasgrid_pp_caes),
    AnnualSum(92, &E::stat_gasgrid_individual),
    AnnualSum(93, &E::stat_gasgrid_transport),
    AnnualSum(94, &E::stat_gasgrid_industry_various),
    AnnualSum(95, &E::stat_gasgrid_demand_sum),
    AnnualSum(96, &E::stat_gasgrid_biogas),
    AnnualSum(97, &E::stat_gasgrid_syngas),
    AnnualSum(98, &E::stat_co2hydro_gridgas),
    AnnualSum(99, &E::stat_gasgrid_synhygas),
    AnnualSum(100, &E::stat_gasgrid_synfuel),
    AnnualSum(101, &E::stat_gasgrid_storage),
    AnnualSum(102, &E::stat_gasgrid_storage_content),
    AnnualSum(103, &E::stat_gasgrid_supply_sum),
    AnnualSum(104, &E::stat_gasgrid_import),
    AnnualSum(105, &E::stat_gasgrid_export),
    Total(106, &E::output_fuel_dhp),
    Total(107, &E::output_fuel_chp2),
    Total(108, &E::output_fuel_chp3),
    Total(109, &E::output_fuel_boiler2),
    Total(110, &E::output_fuel_boiler3),
    Total(111, &E::output_fuel_pp),
    Total(112, &E::output_fuel_nuclear),
    Total(113, &E::output_fuel_hydro),
    Total(114, &E::output_fuel_waste),
    TotalsAdded(115, &E::output_fuel_caes_elt, &E::output_fuel_caes),
    Total(116, &E::output_fuel_biocon),
    Total(117, &E::output_fuel_efuel),
    Total(118, &E::Output_fuel_res1),
    Total(119, &E::Output_fuel_res2),
    Total(120, &E::Output_fuel_res3),
    Total(121, &E::Output_fuel_res4),
    Total(122, &E::output_fuel_solar),
    Total(123, &E::output_fuel_transport),
    Total(124, &E::output_fuel_household),
    TotalsAdded(125, &E::output_fuel_industry, &E::output_fuel_various),
    Total(126, &E::output_fuel_sum),
    NegatedTotal(127, &E::output_fuel_misc1),
    Total(128, &E::output_fuel_sum_corrected),
    Total(129, &E::output_CO2),
    Total(130, &E::output_CO2_korrigeret),
    Value(131, &E::CostNuclear),
    Value(132, &E::CostCoal),
    Value(133, &E::CostFuelOil),
    Value(134, &E::CostGasoilDiesel),
    Value(135, &E::CostPetrolJP),
    Value(136, &E::CostGasHandling),
    Value(137, &E::CostBiomass),
    Value(138, &E::CostFoodIncome),
    Value(139, &E::CostWaste),
    Value(140, &E::CostImport),
    Value(141, &E::CostExport),
    Value(142, &E::CostBottleneck),
    Value(143, &E::CostFixedImpExp),
    Value(144, &E::CostFuelExNgasExchange),
    Value(145, &E::CostMarginalOperation),
    Value(146, &E::CostElectricityExchange),
    Value(147, &E::CostCO2Emission),
    Value(148, &E::CostNgasExchange),
    Value(149, &E::CostVariableTotal),
    Value(150, &E::CostFixedOperation),
    Value(151, &E::CostAnnualInvestment),
    AnnualCostsTotal(152),
    AnnualSum(153, &E::stat_RES5),
    AnnualSum(154, &E::stat_RES6),
    AnnualSum(155, &E::stat_RES7),
    Total(156, &E::Output_fuel_res5),
    Total(157, &E::Output_fuel_res6),
    Total(158, &E::Output_fuel_res7),
  }};
}();

// The hourly table is built the same way as the annual one. Every row is a constant expression, so
// a member pointer that names a missing member fails the build rather than a dump.
inline constexpr std::array<HourlyDumpRow, kHourlyDumpSeries> kHourlyDumpRows = [] {
  using namespace dump_rows;
  // Series 1 to 73 are hourly series and 74 to 98 fuel vectors, and constants, ratios and zeros
  // follow. Later additions such as series 141 to 144, 203 to 205 and 227 to 248 mix the kinds
  // again, so a series' kind can only be read from its own row.
  return std::array<HourlyDumpRow, kHourlyDumpSeries>{{
    Hourly(1, &E::hourarray_dh_demand_gr1),
    Hourly(2, &E::hourarray_dh_demand_gr2),
    Hourly(3, &E::hourarray_dh_demand_gr3),
    Hourly(4, &E::hourarray_solar1_heat),
    Hourly(5, &E::hourarray_solar2_heat),
    Hourly(6, &E::hourarray_solar3_heat),
    Hourly(7, &E::hourarray_cshp_heat_gr1),
    Hourly(8, &E::hourarray_fixed_dh_supply_gr2),
    Hourly(9, &E::hourarray_fixed_dh_supply_gr3),
    Hourly(10, &E::hourarray_boiler1_heat),
    Hourly(11, &E::hourarray_chp2_heat),
    Hourly(12, &E::hourarray_chp3_heat),
    Hourly(13, &E::hourarray_hp2_heat),
    Hourly(14, &E::hourarray_hp3_heat),
    Hourly(15, &E::hourarray_elt2_heat),
    Hourly(16, &E::hourarray_elt3_heat),
    Hourly(17, &E::hourarray_boiler2_heat),
    Hourly(18, &E::hourarray_boiler3_heat),
    Hourly(19, &E::hourarray_eh2_heat),
    Hourly(20, &E::hourarray_eh3_heat),
    Hourly(21, &E::hourarray_storage2_heat),
    Hourly(22, &E::hourarray_storage3_heat),
    Hourly(23, &E::hourarray_balance2_heat),
    Hourly(24, &E::hourarray_balance3_heat),
    Hourly(25, &E::hourarray_RES1),
    Hourly(26, &E::hourarray_RES2),
    Hourly(27, &E::hourarray_RES3),
    Hourly(28, &E::hourarray_RES4),
    Hourly(29, &E::hourarray_eldemand),
    Hourly(30, &E::hourarray_cooling_el),
    Hourly(31, &E::hourarray_transport_el_total),
    Hourly(32, &E::hourarray_hp2_el),
    Hourly(33, &E::hourarray_hp3_el),
    Hourly(34, &E::hourarray_hh_hp_el_result),
    Hourly(35, &E::hourarray_elt2_el),
    Hourly(36, &E::hourarray_elt3_el),
    Hourly(37, &E::hourarray_transport_h2_el),
    Hourly(38, &E::hourarray_co2hydro_el),
    Hourly(39, &E::hourarray_hh_h2_el),
    Hourly(40, &E::hourarray_pump_el),
    Hourly(41, &E::hourarray_brine_pump_el),
    Hourly(42, &E::hourarray_freshwater_pump_el),
    Hourly(43, &E::hourarray_turbine_el),
    Hourly(44, &E::hourarray_brine_turbine_el),
    Hourly(45, &E::hourarray_hydro_el_net),
    Hourly(46, &E::hourarray_nuclear_geo_el),
    Hourly(47, &E::hourarray_cshp_el),
    Hourly(48, &E::hourarray_chp2_el),
    Hourly(49, &E::hourarray_chp3_el),
    Hourly(50, &E::hourarray_hh_chp_el_result),
    Hourly(51, &E::hourarray_pp_total_el),
    Hourly(52, &E::hourarray_import),
    Hourly(53, &E::hourarray_export),
    Hourly(54, &E::hourarray_gasgrid_boilers),
    Hourly(55, &E::hourarray_gasgrid_chp),
    Hourly(56, &E::hourarray_gasgrid_pp_caes),
    Hourly(57, &E::hourarray_gasgrid_individual),
    Hourly(58, &E::hourarray_gasgrid_transport),
    Hourly(59, &E::hourarray_gasgrid_industry_various),
    Hourly(60, &E::hourarray_gasgrid_demand_sum),
    Hourly(61, &E::hourarray_gasgrid_biogas),
    Hourly(62, &E::hourarray_gasgrid_syngas),
    Hourly(63, &E::hourarray_co2hydro_gridgas),
    Hourly(64, &E::hourarray_gasgrid_synhygas),
    Hourly(65, &E::hourarray_gasgrid_synfuel),
    Hourly(66, &E::hourarray_gasgrid_storage),
    Hourly(67, &E::hourarray_gasgrid_supply_sum),
    Hourly(68, &E::hourarray_gasgrid_import),
    Hourly(69, &E::hourarray_gasgrid_export),
    Hourly(70, &E::hourarray_elt2_h2),
    Hourly(71, &E::hourarray_elt3_h2),
    Hourly(72, &E::hourarray_KEOL),
    Hourly(73, &E::hourarray_EEOL),
    FuelVector(74, &E::output_fuel_dhp),
    FuelVector(75, &E::output_fuel_chp2),
    FuelVector(76, &E::output_fuel_chp3),
    FuelVector(77, &E::output_fuel_boiler2),
    FuelVector(78, &E::output_fuel_boiler3),
    FuelVector(79, &E::output_fuel_pp),
    FuelVector(80, &E::output_fuel_nuclear),
    FuelVector(81, &E::output_fuel_hydro),
    FuelVector(82, &E::output_fuel_waste),
    FuelVector(83, &E::output_fuel_caes),
    FuelVector(84, &E::output_fuel_biocon),
    FuelVector(85, &E::output_fuel_efuel),
    FuelVector(86, &E::Output_fuel_res1),
    FuelVector(87, &E::Output_fuel_res2),
    FuelVector(88, &E::Output_fuel_res3),
    FuelVector(89, &E::Output_fuel_res4),
    FuelVector(90, &E::output_fuel_solar),
    FuelVector(91, &E::output_fuel_transport),
    FuelVector(92, &E::output_fuel_household),
    FuelVector(93, &E::output_fuel_various),
    FuelVector(94, &E::output_fuel_sum),
    FuelVector(95, &E::output_fuel_misc1),
    FuelVector(96, &E::output_fuel_sum_corrected),
    FuelVector(97, &E::output_CO2),
    FuelVector(98, &E::output_CO2_korrigeret),
    Constant(99, Input(&In::Input_Cooling_el_demand)),
    Constant(100, Input(&In::input_HH_EB_heat)),
    Constant(101, Input(&In::input_RES1_capacity)),
    Constant(102, Input(&In::input_RES2_capacity)),
    Constant(103, Input(&In::input_RES3_capacity)),
    Constant(104, Input(&In::input_RES4_capacity)),
    Constant(105, Input(&In::input_hydro_cap)),
    Constant(106, Input(&In::input_nuclear_cap)),
    Constant(107, Input(&In::input_GeoPower_cap)),
    Constant(108, Input(&In::input_dh_ann_gr1)),
    Constant(109, Derived(&Dv::cshp_th_net_gr1)),
    Constant(110, Input(&In::input_dh_ann_gr2)),
    Constant(111, Derived(&Dv::cshp_th_net_gr2)),
    Constant(112, Input(&In::input_dh_ann_gr3)),
    Constant(113, Derived(&Dv::cshp_th_net_gr3)),
    Constant(114, Input(&In::input_RES1_stab_share)),
    Constant(115, Input(&In::input_RES2_stab_share)),
    Constant(116, Input(&In::input_RES3_stab_share)),
    Constant(117, Input(&In::input_RES4_stab_share)),
    Constant(118, Input(&In::input_flexible_day_TWh)),
    Constant(119, Input(&In::input_flexible_week_TWh)),
    Constant(120, Input(&In::input_flexible_4weeks_TWh)),
    Constant(121, Input(&In::input_AddExport_TWh)),
    Constant(122, Input(&In::input_transport_TWh)),
    Constant(123, Input(&In::input_transport_TWh_V2G)),
    Constant(124, Input(&In::input_cap_chp2_el)),
    Constant(125, Input(&In::input_cap_hp2_el)),
    Constant(126, Input(&In::input_cap_chp3_el)),
    Constant(127, Input(&In::input_cap_hp3_el)),
    Constant(128, Input(&In::input_cap_pp_el)),
    Constant(129, Input(&In::input_storage_gr2_cap)),
    Zero(130),
    Constant(131, Input(&In::input_cap_boiler2_th)),
    Constant(132, Input(&In::input_cap_boiler3_th)),
    Constant(133, Input(&In::input_cshp_el_gr1)),
    Constant(134, Input(&In::input_cshp_el_gr2)),
    Constant(135, Input(&In::input_cshp_el_gr3)),
    Constant(136, Derived(&Dv::ThermalCapChp2)),
    Constant(137, Derived(&Dv::ThermalCapChp3)),
    Zero(138),
    Constant(139, Input(&In::input_storage_gr3_cap)),
    Zero(140),
    Hourly(141, &E::hourarray_pp_el),
    FuelVector(142, &E::output_fuel_pp1),
    Hourly(143, &E::hourarray_fixed_boiler2_heat),
    Hourly(144, &E::hourarray_fixed_boiler3_heat),
    Constant(145, Input(&In::input_eff_hp2_cop)),
    Constant(146, Input(&In::input_eff_hp3_cop)),
    Constant(147, Derived(&Dv::Waste1_el_prod)),
    Constant(148, Derived(&Dv::Waste2_el_prod)),
    Constant(149, Derived(&Dv::Waste3_el_prod)),
    Zero(150),
    Zero(151),
    Zero(152),
    Constant(153, Input(&In::input_stabilisation_share_min)),
    Constant(154, Input(&In::input_stabilisation_share_chp2)),
    Constant(155, Input(&In::input_chpgr3_cap_minimum)),
    Constant(156, Input(&In::input_pp_cap_minimum)),
    Constant(157, Input(&In::input_hp_maxload)),
    Constant(158, Input(&In::input_max_imp_exp)),
    Constant(159, Input(&In::input_nordpool_add_fac)),
    Constant(160, Input(&In::input_nordpool_mult_fac)),
    Constant(161, Input(&In::input_depend_fac)),
    Constant(162, Input(&In::Input_GasNetStorage)),
    Constant(163, InvestmentSize(43)),
    Constant(164, Engine(&E::BiogasPlantResult)),
    Constant(165, Input(&In::input_cap_pump_el)),
    Constant(166, Input(&In::input_cap_turbine_el)),
    Constant(167, Input(&In::input_cap_elt2_el)),
    Constant(168, Input(&In::input_cap_elt3_el)),
    Constant(169, Input(&In::input_cap_ELTtrans_el)),
    Constant(170, Input(&In::input_cap_eltCHPindv_el)),
    Constant(171, Input(&In::input_storage_pump_cap)),
    Constant(172, Input(&In::input_H2storage_gr2_cap)),
    Constant(173, Input(&In::input_H2storage_gr3_cap)),
    Constant(174, Input(&In::input_H2storage_trans_cap)),
    Constant(175, Input(&In::input_H2storage_CHPindv_cap)),
    Constant(176, Input(&In::input_CAES_fuel_ratio)),
    Constant(177, InputElement(&In::input_fuel_Households, 1)),
    Constant(178, InputElement(&In::input_fuel_CSHP, 1)),
    Constant(179, InputElement(&In::input_fuel_Various, 1)),
    Constant(180, InputElement(&In::input_fuel_Transport, 2)),
    Constant(181, InputElement(&In::input_fuel_Households, 2)),
    Constant(182, InputElement(&In::input_fuel_CSHP, 2)),
    Constant(183, InputElement(&In::input_fuel_Various, 2)),
    Ratio(184, Input(&In::input_cap_pump_el), Input(&In::input_eff_pump_el)),
    Ratio(185, Input(&In::input_cap_turbine_el), Input(&In::input_eff_turbine_el)),
    Ratio(186, Input(&In::input_cap_elt2_el), Input(&In::input_eff_elt2_fuel)),
    Ratio(187, Input(&In::input_cap_elt3_el), Input(&In::input_eff_elt3_fuel)),
    Ratio(188, Input(&In::input_cap_ELTtrans_el), Derived(&Dv::Eff_ELTsum_fuel)),
    Ratio(189, Input(&In::input_cap_eltCHPindv_el), Input(&In::input_eff_eltCHPindv_fuel)),
    Constant(190, InputElement(&In::input_fuel_Transport, 1)),
    Constant(191, InputElement(&In::input_fuel_Transport, 5)),
    Zero(192),
    Zero(193),
    Constant(194, InputElement(&In::input_fuel_Transport, 3)),
    Zero(195),
    Constant(196, InputElement(&In::input_fuel_Households, 3)),
    Constant(197, InputElement(&In::input_fuel_CSHP, 3)),
    Constant(198, InputElement(&In::input_fuel_Various, 3)),
    Constant(199, InputElement(&In::input_fuel_Transport, 4)),
    Constant(200, InputElement(&In::input_fuel_Households, 4)),
    Constant(201, InputElement(&In::input_fuel_CSHP, 4)),
    Constant(202, InputElement(&In::input_fuel_Various, 4)),
    Hourly(203, &E::hourarray_stabilisation_share),
    Hourly(204, &E::hourarray_import_payment),
    Hourly(205, &E::hourarray_export_payment),
    Constant(206, Engine(&E::CostNuclear)),
    Constant(207, Engine(&E::CostCoal)),
    Constant(208, Engine(&E::CostFuelOil)),
    Constant(209, Engine(&E::CostGasoilDiesel)),
    Constant(210, Engine(&E::CostPetrolJP)),
    Constant(211, Engine(&E::CostGasHandling)),
    Constant(212, Engine(&E::CostBiomass)),
    Constant(213, Engine(&E::CostFoodIncome)),
    Constant(214, Engine(&E::CostWaste)),
    Constant(215, Engine(&E::CostImport)),
    Constant(216, Engine(&E::CostExport)),
    Constant(217, Engine(&E::CostBottleneck)),
    Constant(218, Engine(&E::CostFixedImpExp)),
    Constant(219, Engine(&E::CostFuelExNgasExchange)),
    Constant(220, Engine(&E::CostMarginalOperation)),
    Constant(221, Engine(&E::CostElectricityExchange)),
    Constant(222, Engine(&E::CostCO2Emission)),
    Constant(223, Engine(&E::CostNgasExchange)),
    Constant(224, Engine(&E::CostVariableTotal)),
    Constant(225, Engine(&E::CostFixedOperation)),
    Constant(226, Engine(&E::CostAnnualInvestment)),
    StatisticsRecord(227, &E::stat_geothermal_el),
    Hourly(228, &E::hourarray_waste_el_gr1),
    Hourly(229, &E::hourarray_waste_el_gr2),
    Hourly(230, &E::hourarray_waste_el_gr3),
    StatisticsRecord(231, &E::stat_hp_el),
    StatisticsRecord(232, &E::stat_eh_incl_household),
    StatisticsRecord(233, &E::stat_eldemand),
    StatisticsRecord(234, &E::stat_pp_el),
    Hourly(235, &E::hourarray_exmarket_price),
    Constant(236, Input(&In::input_RES5_capacity)),
    Constant(237, Input(&In::input_RES6_capacity)),
    Constant(238, Input(&In::input_RES7_capacity)),
    Constant(239, Input(&In::input_RES5_stab_share)),
    Constant(240, Input(&In::input_RES6_stab_share)),
    Constant(241, Input(&In::input_RES7_stab_share)),
    FuelVector(242, &E::Output_fuel_res5),
    FuelVector(243, &E::Output_fuel_res6),
    FuelVector(244, &E::Output_fuel_res7),
    Hourly(245, &E::hourarray_RES5),
    Hourly(246, &E::hourarray_RES6),
    Hourly(247, &E::hourarray_RES7),
    Hourly(248, &E::hourarray_hh_hp_el),
    Zero(249),
    Zero(250),
  }};
}();
// clang-format on

static_assert(
    [] {
      for (int i = 0; i < kAnnualDumpLines; ++i)
        if (kAnnualDumpRows[static_cast<std::size_t>(i)].Line != i + 1) return false;
      // The hourly numbers are checked the same way against their positions 1 to 250.
      for (int i = 0; i < kHourlyDumpSeries; ++i)
        if (kHourlyDumpRows[static_cast<std::size_t>(i)].Series != i + 1) return false;
      // The check is true only when every row of both tables carries its position's number.
      return true;
    }(),
    "dump rows are listed in line and series order");

}  // namespace zv
