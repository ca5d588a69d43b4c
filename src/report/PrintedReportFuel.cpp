// Page 1 of the printed report: the fuel balance by plant group and sector, the renewable sources grouped
// by their type names, the totals, the import/export correction and the CO2 emissions.
#include <array>
#include <string>
#include <string_view>

#include "report/PrintedReportBlocks.h"

namespace zv {

namespace {

using A = AccountsState;
using FuelMember = TFuelVector AccountsState::*;

// The renewable group columns: the sources whose type name is one of the group's names, exactly, added to
// the group's start values.
enum class GroupStart { None, SolarResidual, HydroProduction };
// One renewable column's matching rule: a RES source joins the group only when its type name
// equals one of the two Names exactly, with no case folding or partial match. Start chooses which
// figure the group begins from before the sources are added.
struct RenewableGroup {
  std::array<std::string_view, 2> Names;
  GroupStart Start;
};
// Only a source named "Wind" joins this group. The empty second slot never matches, because
// GroupVector skips sources whose type name is empty before it compares.
constexpr RenewableGroup kWindGroup{{"Wind", ""}, GroupStart::None};
// The solar group begins from the engine's output_fuel_misc2[5]. Sources named "Photo Voltaic" or
// "CSP Solar Power" are added on top of it.
constexpr RenewableGroup kSolarGroup{{"Photo Voltaic", "CSP Solar Power"}, GroupStart::SolarResidual};
constexpr RenewableGroup kOffshoreGroup{{"Wave Power", "Offshore Wind"}, GroupStart::None};
// The hydro group begins from the annual TWh sum of hourarray_hydro_el, then adds any RES source
// named "River Hydro".
constexpr RenewableGroup kHydroGroup{{"River Hydro", ""}, GroupStart::HydroProduction};

// Describes one column of the fuel balance. Edge is the right edge of the nine figures. Both
// heading lines sit at Edge - 2 unless Line1At moves the first line.
struct FuelColumn {
  double Edge;
  const char* Line1;  // null: the CO2 heading
  double Line1At;     // 0: at Edge - 2
  const char* Line2;
  FuelMember Vector;  // null for a renewable group
  // An optional second vector, added element by element to Vector for elements 1..9. The CAES
  // column, for example, adds output_fuel_caes to output_fuel_caes_elt.
  FuelMember Plus;
  // The factor each shown element is multiplied by, after Plus has been added. Only the Imp/Exp
  // column uses -1, so a misc1 figure of 2.5 prints as -2.5.
  double Sign;
  // When set, ColumnVector returns the group's vector straight away, and Vector, Plus and Sign are
  // not read.
  const RenewableGroup* Group;
  bool ZeroDash;  // an exact 0 shows " -  "
};

// clang-format off
constexpr FuelColumn kColumns[] = {
  {10,   "",         0,  " DHP",      &A::output_fuel_dhp,       nullptr,               1, nullptr,         true},
  {13.5, "",         0,  "CHP2",      &A::output_fuel_chp2,      nullptr,               1, nullptr,         true},
  {17,   "",         0,  "CHP3",      &A::output_fuel_chp3,      nullptr,               1, nullptr,         true},
  {20.5, "",         0,  "Boiler2",   &A::output_fuel_boiler2,   nullptr,               1, nullptr,         true},
  {24,   "",         0,  "Boiler3",   &A::output_fuel_boiler3,   nullptr,               1, nullptr,         true},
  {27.5, "",         0,  "  PP",      &A::output_fuel_pp,        nullptr,               1, nullptr,         true},
  {31,   "",         0,  "Geo/Nu.",   &A::output_fuel_nuclear,   nullptr,               1, nullptr,         true},
  {34.5, "",         0,  "Hydro",     &A::output_fuel_hydro,     nullptr,               1, nullptr,         true},
  {38,   "",         0,  "Waste",     &A::output_fuel_waste,     nullptr,               1, nullptr,         true},
  {41.5, "CAES",     0,  "Elc.ly.",   &A::output_fuel_caes_elt,  &A::output_fuel_caes,  1, nullptr,         true},
  {44.5, "BioCon-",  0,  "version",   &A::output_fuel_biocon,    nullptr,               1, nullptr,         true},
  {48,   "Electro-", 0,  "Fuel",      &A::output_fuel_efuel,     nullptr,               1, nullptr,         true},
  {51.5, "",         0,  "Wind",      nullptr,                   nullptr,               1, &kWindGroup,     true},
  {55,   "PV and",   0,  "CSP",       nullptr,                   nullptr,               1, &kSolarGroup,    true},
  {58.5, "Wind off", 0,  "Wave",      nullptr,                   nullptr,               1, &kOffshoreGroup, true},
  {62,   "",         0,  "Hydro",     nullptr,                   nullptr,               1, &kHydroGroup,    true},
  {65.5, "",         0,  "Solar.Th.", &A::output_fuel_solar,     nullptr,               1, nullptr,         true},
  {69,   "",         0,  " Transp.",  &A::output_fuel_transport, nullptr,               1, nullptr,         true},
  {72.5, "",         0,  "househ.",   &A::output_fuel_household, nullptr,               1, nullptr,         true},
  {76,   "Industry", 0,  "Various",   &A::output_fuel_industry,  &A::output_fuel_various, 1, nullptr,       true},
  {80,   "",         0,  "Total",     &A::output_fuel_sum,       nullptr,               1, nullptr,         false},
  {84,   "Imp/Exp Corrected", 81, "Imp/Exp", &A::output_fuel_misc1, nullptr,          -1, nullptr,         false},
  {88,   "",         0,  "Net",       &A::output_fuel_sum_corrected, nullptr,           1, nullptr,         false},
  // Line 1 of the first CO2 column is the CO2 heading, chosen by the capacity unit.
  {93,   nullptr,    90, "Total",     &A::output_CO2,            nullptr,               1, nullptr,         false},
  {96,   "",         0,  "Net",       &A::output_CO2_korrigeret, nullptr,               1, nullptr,         false},
};

// Labels for elements 1..9 in order. Element k uses kFuelLabels[k - 1].
constexpr const char* kFuelLabels[] = {
  "Coal", "Oil", "N.Gas", "Biomass", "Renewable", "H2 etc.", "Biofuel", "Nuclear/CCS", "Total",
};
// clang-format on

constexpr const TFuelVector A::*kRenewableSources[] = {
    &A::Output_fuel_res1, &A::Output_fuel_res2, &A::Output_fuel_res3, &A::Output_fuel_res4,
    &A::Output_fuel_res5, &A::Output_fuel_res6, &A::Output_fuel_res7,
};

// Row of fuel element k (1..9).
GridY FuelRow(long k) {
  // Elements 1..8 take every second row from 99 to 113. Total (k = 9) drops to row 116, leaving a
  // wider gap above the totals line.
  return Row(k <= 8 ? 97 + 2.0 * static_cast<double>(k) : 116);
}

// Builds a renewable group's column. It places the group's start value in both element 5
// (Renewable) and element 9 (Total), then adds elements 1..9 of every RES source whose type name
// matches. That keeps the total in step with the rows above it.
TFuelVector GroupVector(const Model& m, const RenewableGroup& group) {
  const auto& e = m.engine;
  TFuelVector v;  // elements 10..12 are not shown
  if (group.Start == GroupStart::SolarResidual) v[5] = v[9] = e.output_fuel_misc2[5];
  if (group.Start == GroupStart::HydroProduction) v[5] = v[9] = AnnualSumTWh(e.hourarray_hydro_el);
  // names[r] pairs with kRenewableSources[r] by position, so both lists must stay in RES1..RES7
  // order.
  const std::string* names[] = {&m.input.NameRES1, &m.input.NameRES2, &m.input.NameRES3, &m.input.NameRES4,
                                &m.input.NameRES5, &m.input.NameRES6, &m.input.NameRES7};
  for (std::size_t r = 0; r < std::size(names); ++r) {
    const std::string& name = *names[r];
    // A source named "Offshore Wind" lands only in the offshore group. A name that matches no
    // group appears in none of the four columns.
    if (name.empty() || (name != group.Names[0] && name != group.Names[1])) continue;
    const TFuelVector& source = e.*kRenewableSources[r];
    // Two sources that share a type name are both added, so one column can sum several RES series.
    for (long k = 1; k <= 9; ++k) v[k] += source[k];
  }
  return v;
}

// Returns a copy of the column's engine vector, adjusted only in elements 1..9. For a group column
// it returns the group vector instead.
TFuelVector ColumnVector(const Model& m, const FuelColumn& c) {
  if (c.Group != nullptr) return GroupVector(m, *c.Group);
  TFuelVector v = m.engine.*c.Vector;
  for (long k = 1; k <= 9; ++k) {
    // Plus is added before Sign is applied, so a negative sign flips the sum, not just the first
    // vector.
    if (c.Plus != nullptr) v[k] += (m.engine.*c.Plus)[k];
    v[k] *= c.Sign;
  }
  return v;
}

}  // namespace

// Draws the heading and the nine row labels, then, for each entry of kColumns, its two heading
// lines and its nine right-aligned figures. The columns are drawn in table order.
void AddFuelBalance(ReportPageBuilder& b, const Model& m) {
  b.Block("fuel balance");
  b.Keeping(Col(3), Row(94), "", "FUEL BALANCE", " (" + m.input.EnergyUnit + "):");
  // The limit makes the heading give way before the "CAES" heading line at column 39.5.
  b.LastText().Fit.Limit = Col(39);  // "CAES" at 39.5
  for (long k = 1; k <= 9; ++k) b.Text(Col(3), FuelRow(k), kFuelLabels[k - 1]);
  const std::string_view co2Heading = ByCapacityUnit(
      m.input.CapacityUnit, {"CO2 emission (kt):", "CO2 emission (Mt):", "CO2 emission (Gt):"});
  for (const FuelColumn& c : kColumns) {
    // When Line1At is 0 the first line goes to Edge - 2. Otherwise it goes where Line1At says:
    // column 81 for "Imp/Exp Corrected", column 90 for the CO2 heading.
    const GridX line1X = Col(c.Line1At != 0 ? c.Line1At : c.Edge - 2);
    b.Text(line1X, Row(94), c.Line1 != nullptr ? std::string_view(c.Line1) : co2Heading);
    b.Text(Col(c.Edge - 2), Row(96), c.Line2);
    const TFuelVector v = ColumnVector(m, c);
    // The two CO2 columns are recognised by their member pointers. Their cell names get a "CO2 "
    // prefix so they differ from the fuel columns' "Total" and "Net".
    const bool co2 = c.Vector == &A::output_CO2 || c.Vector == &A::output_CO2_korrigeret;
    const std::string name = (co2 ? "CO2 " : "") + std::string(c.Line2);
    for (long k = 1; k <= 9; ++k) {
      // Only an exact zero becomes a dash. The last five columns (Total, Imp/Exp, Net and both CO2
      // columns) set ZeroDash false and print the number even when it is zero.
      if (c.ZeroDash && v[k] == 0)
        b.Right(Col(c.Edge), FuelRow(k), " -  ");
      else
        b.RightNumber(Col(c.Edge), FuelRow(k), v[k], NumberForm::Pattern0_00, name, kFuelLabels[k - 1]);
    }
  }
}

}  // namespace zv
