// Page 1 of the printed report: the inputs in four columns between the title rule and the
// "Output" line: demands, district heating, power sources, plants of groups 2 and 3, storages, regulation,
// market, fuel price level, storage and electrolyser plants and fuel use by sector.
#include <string>

#include "engine/accounts/InvestmentCostRows.h"
#include "report/PrintedReportBlocks.h"

namespace zv {

namespace {

using D = InputDataSet;
using ValueOf = double (*)(const Model&);

// Reads one input member as a double. This lets a table row name its field through a non-type
// template parameter and still fit the plain ValueOf function pointer.
template <auto Member>
double In(const Model& m) {
  return m.input.*Member;
}
// Reads one element of an array member of the input. For example,
// InArray<&D::input_fuel_Households, 1> reads input_fuel_Households[1].
template <auto Member, long Element>
double InArray(const Model& m) {
  return (m.input.*Member)[Element];
}
// Same as In, but it reads from the model's derived values.
template <auto Member>
double Derived(const Model& m) {
  return m.derived.*Member;
}
// Same as In, but it reads from the model's summaries.
template <auto Member>
double Summary(const Model& m) {
  return m.summaries.*Member;
}

// A label, and a number right-aligned at its column; Name names the number's cell in an error.
struct Label {
  // Grid coordinates, passed to Row() and Col() when drawn. Half steps such as 7.5 are used
  // throughout.
  double Row, Column;
  const char* Text;
  // Left by default. The heat headings and "CSHP" use Right so that they end at the given column.
  TextAnchor Anchor = TextAnchor::Left;
};
struct Value {
  double Row, Column;
  // Evaluated only while drawing, against the model being printed.
  ValueOf Of;
  NumberForm Form;
  // Passed to RightNumber as the cell's name.
  const char* Name;
};

// Draws the labels in table order, each with its own anchor.
void AddLabels(ReportPageBuilder& b, std::span<const Label> labels) {
  for (const Label& l : labels) b.Text(Col(l.Column), Row(l.Row), l.Text, l.Anchor);
}

// Returns the item of the last value.
int AddValues(ReportPageBuilder& b, const Model& m, std::span<const Value> values) {
  // Returns the item RightNumber gave the last entry, or -1 for an empty span.
  // AddDemandAndPlantInputs relies on this to know where the heat block's last sum was placed.
  int last = -1;
  for (const Value& v : values) last = b.RightNumber(Col(v.Column), Row(v.Row), v.Of(m), v.Form, v.Name);
  return last;
}

// Block 1: electricity demand (TWh/year) ------------------------------------------------------------

double FixedDemand(const Model& m) {
  // The annual TWh total of the engine's hourly fixed electricity demand.
  return AnnualSumTWh(m.engine.hourarray_eldemand);
}
double FlexibleDemand(const Model& m) {
  const auto& in = m.input;
  // The day, week and four-week flexible demands summed into one figure.
  return in.input_flexible_day_TWh + in.input_flexible_week_TWh + in.input_flexible_4weeks_TWh;
}
double ElectricHeating(const Model& m) {
  // input_HH_EB_heat less the summaries' HH_HP_el.
  return m.input.input_HH_EB_heat - m.summaries.HH_HP_el;
}
double Transportation(const Model& m) {
  // Transport demand with its V2G part added.
  return m.input.input_transport_TWh + m.input.input_transport_TWh_V2G;
}
// Adds the same terms as the block's other six figures: fixed, flexible, fixed export, heating,
// transport and cooling. With 30, 2, 1, 3, 4 and 0.5 it prints 40.5. A term changed in one of
// those functions must change here too.
double DemandTotal(const Model& m) {
  const auto& in = m.input;
  return FixedDemand(m) + in.input_transport_TWh + in.input_flexible_day_TWh + in.input_flexible_week_TWh +
         in.input_flexible_4weeks_TWh + in.input_AddExport_TWh + in.input_HH_EB_heat +
         in.Input_Cooling_el_demand + in.input_transport_TWh_V2G - m.summaries.HH_HP_el;
}

// clang-format off
constexpr Label kDemandLabels[] = {
  {7.5, 17, "Flexible demand"},
  {9.5, 3, "Fixed demand"},          {9.5, 17, "Fixed imp/exp."},
  {11.5, 3, "Electric heating + HP"}, {11.5, 17, "Transportation"},
  {13.5, 3, "Electric cooling"},     {13.5, 17, "Total"},
};
// Left-column figures end at column 14.5, right-column figures at 26. Each one matches a label in
// kDemandLabels on its row.
constexpr Value kDemandValues[] = {
  {7.5,  26,   FlexibleDemand,                       NumberForm::Pattern0_00, "Flexible demand"},
  {9.5,  14.5, FixedDemand,                          NumberForm::Pattern0_00, "Fixed demand"},
  {9.5,  26,   In<&D::input_AddExport_TWh>,          NumberForm::Pattern0_00, "input_AddExport_TWh"},
  {11.5, 14.5, ElectricHeating,                      NumberForm::Pattern0_00, "Electric heating + HP"},
  {11.5, 26,   Transportation,                       NumberForm::Pattern0_00, "Transportation"},
  {13.5, 14.5, In<&D::Input_Cooling_el_demand>,      NumberForm::Pattern0_00, "Input_Cooling_el_demand"},
  {13.5, 26,   DemandTotal,                          NumberForm::Pattern0_00, "Total electricity demand"},
};
// clang-format on

// Block 2: district heating per group (TWh/year) -------------------------------------------------------

template <int Group>
double DemandAfterSolarAndCshp(const Model& m) {
  // Returns the group's annual demand less its solar result and net CSHP heat; 10 - 1.5 - 0.5
  // gives 8. if constexpr picks the group's three members at compile time.
  const auto& in = m.input;
  const auto& s = m.summaries;
  const auto& d = m.derived;
  if constexpr (Group == 1) return in.input_dh_ann_gr1 - s.Solar_result_gr1 - d.cshp_th_net_gr1;
  if constexpr (Group == 2) return in.input_dh_ann_gr2 - s.Solar_result_gr2 - d.cshp_th_net_gr2;
  if constexpr (Group == 3) return in.input_dh_ann_gr3 - s.Solar_result_gr3 - d.cshp_th_net_gr3;
}
// The three groups' annual district heating demands added together.
double DemandSum(const Model& m) {
  return m.input.input_dh_ann_gr1 + m.input.input_dh_ann_gr2 + m.input.input_dh_ann_gr3;
}
// The three groups' solar thermal results added together.
double SolarSum(const Model& m) {
  return m.summaries.Solar_result_gr1 + m.summaries.Solar_result_gr2 + m.summaries.Solar_result_gr3;
}
// The three groups' net CSHP heat added together.
double CshpSum(const Model& m) {
  return m.derived.cshp_th_net_gr1 + m.derived.cshp_th_net_gr2 + m.derived.cshp_th_net_gr3;
}
// Equals the sum of the three DemandAfterSolarAndCshp figures, written out term by term.
double AfterSum(const Model& m) {
  const auto& in = m.input;
  const auto& s = m.summaries;
  const auto& d = m.derived;
  return in.input_dh_ann_gr1 + in.input_dh_ann_gr2 + in.input_dh_ann_gr3 - s.Solar_result_gr1 -
         s.Solar_result_gr2 - s.Solar_result_gr3 - d.cshp_th_net_gr1 - d.cshp_th_net_gr2 - d.cshp_th_net_gr3;
}

// clang-format off
// The group headings end at the edges of their groups' figures, "Sum" a column before the sums' edge.
constexpr Label kHeatHeadings[] = {
  {17, 19, "Gr.1", TextAnchor::Right}, {17, 23, "Gr.2", TextAnchor::Right}, {17, 27, "Gr.3", TextAnchor::Right},
  {17, 31, "Sum", TextAnchor::Right},
};
// Row labels for the heat block. Their figures sit at columns 19, 23 and 27, with sums at 32.
constexpr Label kHeatLabels[] = {
  {19, 3, "District heating demand"}, {21, 3, "Solar Thermal"}, {23, 3, "Industrial CHP (CSHP)"},
  {25, 3, "Demand after solar and CSHP"},
};
// The sum of the last line comes last: the heading beside the stabilisation shares starts where it starts.
constexpr Value kHeatValues[] = {
  {19, 19, In<&D::input_dh_ann_gr1>,                    NumberForm::Pattern0_00, "input_dh_ann_gr1"},
  {19, 23, In<&D::input_dh_ann_gr2>,                    NumberForm::Pattern0_00, "input_dh_ann_gr2"},
  {19, 27, In<&D::input_dh_ann_gr3>,                    NumberForm::Pattern0_00, "input_dh_ann_gr3"},
  {19, 32, DemandSum,                                   NumberForm::Pattern0_00, "District heating demand, sum"},
  {21, 19, Summary<&SummaryFigures::Solar_result_gr1>,  NumberForm::Pattern0_00, "Solar_result_gr1"},
  {21, 23, Summary<&SummaryFigures::Solar_result_gr2>,  NumberForm::Pattern0_00, "Solar_result_gr2"},
  {21, 27, Summary<&SummaryFigures::Solar_result_gr3>,  NumberForm::Pattern0_00, "Solar_result_gr3"},
  {21, 32, SolarSum,                                    NumberForm::Pattern0_00, "Solar Thermal, sum"},
  {23, 19, Derived<&DerivedValues::cshp_th_net_gr1>,    NumberForm::Pattern0_00, "cshp_th_net_gr1"},
  {23, 23, Derived<&DerivedValues::cshp_th_net_gr2>,    NumberForm::Pattern0_00, "cshp_th_net_gr2"},
  {23, 27, Derived<&DerivedValues::cshp_th_net_gr3>,    NumberForm::Pattern0_00, "cshp_th_net_gr3"},
  {23, 32, CshpSum,                                     NumberForm::Pattern0_00, "Industrial CHP (CSHP), sum"},
  {25, 19, DemandAfterSolarAndCshp<1>,                  NumberForm::Pattern0_00, "Demand after solar and CSHP, gr.1"},
  {25, 23, DemandAfterSolarAndCshp<2>,                  NumberForm::Pattern0_00, "Demand after solar and CSHP, gr.2"},
  {25, 27, DemandAfterSolarAndCshp<3>,                  NumberForm::Pattern0_00, "Demand after solar and CSHP, gr.3"},
  {25, 32, AfterSum,                                    NumberForm::Pattern0_00, "Demand after solar and CSHP, sum"},
};
// clang-format on

// Block 3: renewable and other power sources ----------------------------------------------------------

double GeoNuclearCapacity(const Model& m) {
  // Nuclear and geothermal capacities share one line, so they are added together.
  return m.input.input_nuclear_cap + m.input.input_GeoPower_cap;
}
template <auto Series>
double Production(const Model& m) {
  return AnnualSumTWh(m.engine.*Series);
}

// One line of the power sources block: a type name or fixed label, then capacity and unit,
// production and unit, and an optional grid stabilisation share.
struct SourceLine {
  double Row;
  const std::string D::*Name;  // null: the fixed label
  // Printed when Name is null. It is also the cell name for every figure on the line.
  const char* Label;
  ValueOf Capacity;
  ValueOf Produced;
  NumberForm ProducedForm;
  ValueOf StabilisationShare;  // null: none
};

using S = EngineSeries;
// The fourth line bears RES4's name and capacity; its production is that of RES4 to RES7 together.
// clang-format off
constexpr SourceLine kSources[] = {
  {29, &D::NameRES1, "NameRES1", In<&D::input_RES1_capacity>, Production<&S::hourarray_RES1>,           NumberForm::Pattern0_00, In<&D::input_RES1_stab_share>},
  {31, &D::NameRES2, "NameRES2", In<&D::input_RES2_capacity>, Production<&S::hourarray_RES2>,           NumberForm::Hundredths,  In<&D::input_RES2_stab_share>},
  {33, &D::NameRES3, "NameRES3", In<&D::input_RES3_capacity>, Production<&S::hourarray_RES3>,           NumberForm::Hundredths,  In<&D::input_RES3_stab_share>},
  {35, &D::NameRES4, "NameRES4", In<&D::input_RES4_capacity>, Production<&S::hourarray_RES4to7>,        NumberForm::Hundredths,  In<&D::input_RES4_stab_share>},
  {37, nullptr, "Hydro Power",   In<&D::input_hydro_cap>,     Production<&S::hourarray_hydro_el>,       NumberForm::Hundredths,  nullptr},
  {39, nullptr, "Geothermal/Nuclear", GeoNuclearCapacity,     Production<&S::hourarray_nuclear_geo_el>, NumberForm::Hundredths,  nullptr},
};
// One word per source row, 29, 31, 33 and 35, beside the four RES lines that carry a share.
constexpr const char* kStabilisationHeading[] = {"Grid", "stabili-", "sation", "share"};
// clang-format on

void AddPowerSources(ReportPageBuilder& b, const Model& m, int demandAfterSum) {
  const auto& in = m.input;
  for (const SourceLine& s : kSources) {
    // Each line's row is converted once, then used for all five or six items on it.
    const GridY y = Row(s.Row);
    // A type name ends half a column after "Geothermal/Nuclear", the units before the next figure's room: the
    // figures drawn after them keep the rest of the line.
    b.TextBefore(Col(3), y, s.Name != nullptr ? std::string_view(in.*s.Name) : std::string_view(s.Label),
                 Col(11.5));
    // Capacity is printed as an integer and named "<label> capacity" in errors.
    b.RightNumber(Col(14.5), y, s.Capacity(m), NumberForm::Integer, s.Label, "capacity");
    // The capacity unit must end before column 17. The production figure that follows ends at
    // column 21.
    b.TextBefore(Col(15), y, in.CapacityUnit, Col(17));
    b.RightNumber(Col(21), y, s.Produced(m), s.ProducedForm, s.Label, "production");
    // The energy unit must end before column 26.5, which leaves room for the share figure ending
    // at 29.
    b.TextBefore(Col(22), y, in.EnergyUnit, Col(26.5));
    // Only the four RES lines have a share function, so the hydro and geothermal/nuclear lines
    // print nothing there.
    if (s.StabilisationShare != nullptr)
      b.RightNumber(Col(29), y, s.StabilisationShare(m), NumberForm::Pattern0_00, s.Label,
                    "stabilisation share");
  }
  // The heading starts where the sum of "Demand after solar and CSHP" starts, so it moves with its width.
  for (int i = 0; i < 4; ++i) b.StartOf(demandAfterSum, Row(29 + 2 * i), kStabilisationHeading[i]);
}

// Blocks 4 to 6: groups 2 and 3, heat storage and fixed boilers, CSHP and waste electricity -----------

// clang-format off
constexpr Label kGroupLabels[] = {
  {7.5,  35, "                                Capacities           Efficiencies"},
  {17.5, 35, "Group 3:"},
  {11.5, 35, "CHP"}, {13.5, 35, "Heat Pump"}, {15.5, 35, "Boiler"},
  {19.5, 35, "CHP"}, {21.5, 35, "Heat Pump"}, {23.5, 35, "Boiler"},
  {25.5, 35, "Condensing"},
};
// Columns 44, 47, 50, 53 and 56 carry electric capacity, thermal capacity, electric efficiency,
// thermal efficiency and COP. That is the order of the Group 2 heading line. A plant without a
// given quantity just leaves its column empty.
constexpr Value kGroupValues[] = {
  {11.5, 44, In<&D::input_cap_chp2_el>,                 NumberForm::Pattern0,    "input_cap_chp2_el"},
  {11.5, 47, Derived<&DerivedValues::ThermalCapChp2>,   NumberForm::Pattern0,    "ThermalCapChp2"},
  {11.5, 50, In<&D::input_eff_chp2_el>,                 NumberForm::Pattern0_00, "input_eff_chp2_el"},
  {11.5, 53, In<&D::input_eff_chp2_th>,                 NumberForm::Pattern0_00, "input_eff_chp2_th"},
  {13.5, 44, In<&D::input_cap_hp2_el>,                  NumberForm::Pattern0,    "input_cap_hp2_el"},
  {13.5, 47, Derived<&DerivedValues::ThermalCapHp2>,    NumberForm::Pattern0,    "ThermalCapHp2"},
  {13.5, 56, In<&D::input_eff_hp2_cop>,                 NumberForm::Pattern0_00, "input_eff_hp2_cop"},
  {15.5, 47, In<&D::input_cap_boiler2_th>,              NumberForm::Pattern0,    "input_cap_boiler2_th"},
  {15.5, 53, In<&D::input_eff_boiler2_th>,              NumberForm::Pattern0_00, "input_eff_boiler2_th"},
  {19.5, 44, In<&D::input_cap_chp3_el>,                 NumberForm::Pattern0,    "input_cap_chp3_el"},
  {19.5, 47, Derived<&DerivedValues::ThermalCapChp3>,   NumberForm::Pattern0,    "ThermalCapChp3"},
  {19.5, 50, In<&D::input_eff_chp3_el>,                 NumberForm::Pattern0_00, "input_eff_chp3_el"},
  {19.5, 53, In<&D::input_eff_chp3_th>,                 NumberForm::Pattern0_00, "input_eff_chp3_th"},
  {21.5, 44, In<&D::input_cap_hp3_el>,                  NumberForm::Pattern0,    "input_cap_hp3_el"},
  {21.5, 47, Derived<&DerivedValues::ThermalCapHp3>,    NumberForm::Pattern0,    "ThermalCapHp3"},
  {21.5, 56, In<&D::input_eff_hp3_cop>,                 NumberForm::Pattern0_00, "input_eff_hp3_cop"},
  {23.5, 47, In<&D::input_cap_boiler3_th>,              NumberForm::Pattern0,    "input_cap_boiler3_th"},
  {23.5, 53, In<&D::input_eff_boiler3_th>,              NumberForm::Pattern0_00, "input_eff_boiler3_th"},
  {25.5, 44, In<&D::input_cap_pp_el>,                   NumberForm::Pattern0,    "input_cap_pp_el"},
  {25.5, 50, In<&D::input_eff_pp_el>,                   NumberForm::Pattern0_00, "input_eff_pp_el"},
};

// Blank padding inside the strings puts "gr.3:" about nine columns after "gr.2:". The figures at
// 44.5 and 53.5 and the units at 45 and 54 depend on that spacing.
constexpr Label kStorageLabels[] = {
  {28.5, 35, "Heatstorage:   gr.2:                             gr.3:"},
  {30.5, 35, "Fixed Boiler:   gr.2:                             gr.3:"},
  {30.5, 45, "Per cent"}, {30.5, 54, "Per cent"},
};
// Fixed boiler shares are printed with one decimal, ending at 44.5 and 53.5 before the "Per cent"
// labels.
constexpr Value kFixedBoilerValues[] = {
  {30.5, 44.5, In<&D::input_FixedBoiler2>,    NumberForm::Pattern0_0, "input_FixedBoiler2"},
  {30.5, 53.5, In<&D::input_FixedBoiler3>,    NumberForm::Pattern0_0, "input_FixedBoiler3"},
};

// "CSHP" is right-anchored at 47, the edge of the CSHP figures. "Waste" starts at 48, before the
// waste figures that end at 50.
constexpr Label kIndustryHeadings[] = {
  {33.5, 35, "Electricity prod. from"}, {33.5, 47, "CSHP", TextAnchor::Right}, {33.5, 48, "Waste"},
};
constexpr Label kIndustryLabels[] = {
  {35.5, 35, "Gr.1:"}, {37.5, 35, "Gr.2:"}, {39.5, 35, "Gr.3:"},
};
// Rows 35.5, 37.5 and 39.5 pair with the Gr.1 to Gr.3 labels. CSHP electricity ends at 47 and
// waste electricity at 50.
constexpr Value kIndustryValues[] = {
  {35.5, 47, In<&D::input_cshp_el_gr1>,                 NumberForm::Pattern0_00, "input_cshp_el_gr1"},
  {35.5, 50, Derived<&DerivedValues::Waste1_el_prod>,   NumberForm::Pattern0_00, "Waste1_el_prod"},
  {37.5, 47, In<&D::input_cshp_el_gr2>,                 NumberForm::Pattern0_00, "input_cshp_el_gr2"},
  {37.5, 50, Derived<&DerivedValues::Waste2_el_prod>,   NumberForm::Pattern0_00, "Waste2_el_prod"},
  {39.5, 47, In<&D::input_cshp_el_gr3>,                 NumberForm::Pattern0_00, "input_cshp_el_gr3"},
  {39.5, 50, Derived<&DerivedValues::Waste3_el_prod>,   NumberForm::Pattern0_00, "Waste3_el_prod"},
};

// Block 7: regulation --------------------------------------------------------------------------------

constexpr Label kRegulationLabels[] = {
  {8, 59, "Regulation Strategy:"}, {10, 59, "CEEP regulation"}, {12, 59, "Minimum Stabilisation share"},
  {14, 59, "Stabilisation share of CHP"}, {16, 59, "Minimum CHP gr 3 load"}, {18, 59, "Minimum PP "},
  {20, 59, "Heat Pump maximum share"}, {22, 59, "Maximum import/export"},
};
// All figures end at column 74. Text at 75 follows only those rows listed in kCapacityUnitRows.
constexpr Value kRegulationValues[] = {
  {12, 74, In<&D::input_stabilisation_share_min>,  NumberForm::Pattern0_00, "input_stabilisation_share_min"},
  {14, 74, In<&D::input_stabilisation_share_chp2>, NumberForm::Pattern0_00, "input_stabilisation_share_chp2"},
  {16, 74, In<&D::input_chpgr3_cap_minimum>,       NumberForm::Pattern0,    "input_chpgr3_cap_minimum"},
  {18, 74, In<&D::input_pp_cap_minimum>,           NumberForm::Pattern0,    "input_pp_cap_minimum"},
  {20, 74, In<&D::input_hp_maxload>,               NumberForm::Pattern0_00, "input_hp_maxload"},
  {22, 74, In<&D::input_max_imp_exp>,              NumberForm::Pattern0,    "input_max_imp_exp"},
};
// The rows with minimum CHP gr 3 load, minimum PP and maximum import/export. These get the
// capacity unit after their figures.
constexpr double kCapacityUnitRows[] = {16, 18, 22};

// Block 8: market and gas ------------------------------------------------------------------------------

double Size43(const Model& m) { return m.engine.InvestmentSize[FindInvestmentCostRow(43)->Slot]; }

// The distribution name on row 25 is drawn separately, right-aligned at 74. The other rows get
// figures ending at 70 and units starting at 71.
constexpr Label kMarketLabels[] = {
  {25, 59, "Distr. Name :"}, {27, 59, "Addition factor"}, {29, 59, "Multiplication factor"},
  {31, 59, "Dependency factor"}, {33, 59, "Average Market Price"}, {35, 59, "Gas Storage"},
  {37, 59, "Syngas capacity"}, {39, 59, "Biogas max to grid"},
};
// The lambdas capture nothing, so they convert to ValueOf function pointers like the templates do.
constexpr Value kMarketValues[] = {
  {27, 70, In<&D::input_nordpool_add_fac>,  NumberForm::Pattern0_00, "input_nordpool_add_fac"},
  {29, 70, In<&D::input_nordpool_mult_fac>, NumberForm::Pattern0_00, "input_nordpool_mult_fac"},
  {31, 70, In<&D::input_depend_fac>,        NumberForm::Pattern0_00, "input_depend_fac"},
  {33, 70, [](const Model& m) { return m.engine.average_price; },      NumberForm::Pattern0, "average_price"},
  {35, 70, In<&D::Input_GasNetStorage>,     NumberForm::Pattern0,    "Input_GasNetStorage"},
  {37, 70, Size43,                          NumberForm::Pattern0,    "Size43"},
  {39, 70, [](const Model& m) { return m.engine.BiogasPlantResult; }, NumberForm::Pattern0, "BiogasPlantResult"},
};

// Block 9: fuel price level, storage and electrolyser plants --------------------------------------------

constexpr Label kPlantLabels[] = {
  {11, 80, "                      Capacities Storage Efficiencies"},  // 3 blanks less: it ended on the frame
  {15, 80, "Hydro Pump:"}, {17, 80, "Hydro Turbine:"}, {19, 80, "Electrol. Gr.2:"}, {21, 80, "Electrol. Gr.3:"},
  {23, 80, "Electrol. trans.:"}, {25, 80, "Ely. MicroCHP:"}, {27, 80, "CAES fuel ratio:"},
};
// Column 89 holds capacity, 92 storage, 95 efficiency and 98 a second (thermal) efficiency. The
// CAES fuel ratio uses only the storage column and prints three decimals.
constexpr Value kPlantValues[] = {
  {15, 89, In<&D::input_cap_pump_el>,            NumberForm::Pattern0,     "input_cap_pump_el"},
  {15, 92, In<&D::input_storage_pump_cap>,       NumberForm::Pattern0,     "input_storage_pump_cap"},
  {15, 95, In<&D::input_eff_pump_el>,            NumberForm::Pattern0_00,  "input_eff_pump_el"},
  {17, 89, In<&D::input_cap_turbine_el>,         NumberForm::Pattern0,     "input_cap_turbine_el"},
  {17, 95, In<&D::input_eff_turbine_el>,         NumberForm::Pattern0_00,  "input_eff_turbine_el"},
  {19, 89, In<&D::input_cap_elt2_el>,            NumberForm::Pattern0,     "input_cap_elt2_el"},
  {19, 92, In<&D::input_H2storage_gr2_cap>,      NumberForm::Pattern0,     "input_H2storage_gr2_cap"},
  {19, 95, In<&D::input_eff_elt2_fuel>,          NumberForm::Pattern0_00,  "input_eff_elt2_fuel"},
  {19, 98, In<&D::input_eff_elt2_th>,            NumberForm::Pattern0_00,  "input_eff_elt2_th"},
  {21, 89, In<&D::input_cap_elt3_el>,            NumberForm::Pattern0,     "input_cap_elt3_el"},
  {21, 92, In<&D::input_H2storage_gr3_cap>,      NumberForm::Pattern0,     "input_H2storage_gr3_cap"},
  {21, 95, In<&D::input_eff_elt3_fuel>,          NumberForm::Pattern0_00,  "input_eff_elt3_fuel"},
  {21, 98, In<&D::input_eff_elt3_th>,            NumberForm::Pattern0_00,  "input_eff_elt3_th"},
  {23, 89, In<&D::input_cap_ELTtrans_el>,        NumberForm::Pattern0,     "input_cap_ELTtrans_el"},
  {23, 92, In<&D::input_H2storage_trans_cap>,    NumberForm::Pattern0,     "input_H2storage_trans_cap"},
  {23, 95, In<&D::input_eff_ELTtrans_fuel>,      NumberForm::Pattern0_00,  "input_eff_ELTtrans_fuel"},
  {25, 89, In<&D::input_cap_eltCHPindv_el>,      NumberForm::Pattern0,     "input_cap_eltCHPindv_el"},
  {25, 92, In<&D::input_H2storage_CHPindv_cap>,  NumberForm::Pattern0,     "input_H2storage_CHPindv_cap"},
  {25, 95, In<&D::input_eff_eltCHPindv_fuel>,    NumberForm::Pattern0_00,  "input_eff_eltCHPindv_fuel"},
  {27, 92, In<&D::input_CAES_fuel_ratio>,        NumberForm::Pattern0_000, "input_CAES_fuel_ratio"},
};

// Block 10: fuel use by sector (TWh/year) ------------------------------------------------------------------

// Transport as the engine's fuel balance counts it: oil from elements 1, 2 and 5, natural gas from element
// 3 and element 12 (the key "input_fuel_Transport[9]="), biomass from element 4, no coal.
double TransportOil(const Model& m) {
  // The oil figure for the transport row: elements 1, 2 and 5 of input_fuel_Transport.
  const auto& t = m.input.input_fuel_Transport;
  return t[1] + t[2] + t[5];
}
// The natural gas figure for the transport row: elements 3 and 12 of input_fuel_Transport.
double TransportGas(const Model& m) { return m.input.input_fuel_Transport[3] + m.input.input_fuel_Transport[12]; }

// Headings over the four fuel columns, whose figures end at 88, 91, 94 and 97.
constexpr Label kFuelUseHeadings[] = {
  {30, 86, "Coal"}, {30, 89, "Oil"}, {30, 91.5, "Ngas"}, {30, 94, "Biomass"},
};
// Sector rows. Industry reads input_fuel_CSHP.
constexpr Label kFuelUseLabels[] = {
  {33, 80, "Transport"}, {35, 80, "Household"}, {37, 80, "Industry"}, {39, 80, "Various"},
};
// The transport coal cell is a constant 0 rather than an input element, matching the transport
// rule above.
constexpr Value kFuelUseValues[] = {
  {33, 88, [](const Model&) { return 0.0; },             NumberForm::Pattern0_00, "Transport coal"},
  {33, 91, TransportOil,                                  NumberForm::Pattern0_00, "Transport oil"},
  {33, 94, TransportGas,                                  NumberForm::Pattern0_00, "Transport natural gas"},
  {33, 97, InArray<&D::input_fuel_Transport, 4>,          NumberForm::Pattern0_00, "input_fuel_Transport[4]"},
  {35, 88, InArray<&D::input_fuel_Households, 1>,         NumberForm::Pattern0_00, "input_fuel_Households[1]"},
  {35, 91, InArray<&D::input_fuel_Households, 2>,         NumberForm::Pattern0_00, "input_fuel_Households[2]"},
  {35, 94, InArray<&D::input_fuel_Households, 3>,         NumberForm::Pattern0_00, "input_fuel_Households[3]"},
  {35, 97, InArray<&D::input_fuel_Households, 4>,         NumberForm::Pattern0_00, "input_fuel_Households[4]"},
  {37, 88, InArray<&D::input_fuel_CSHP, 1>,               NumberForm::Pattern0_00, "input_fuel_CSHP[1]"},
  {37, 91, InArray<&D::input_fuel_CSHP, 2>,               NumberForm::Pattern0_00, "input_fuel_CSHP[2]"},
  {37, 94, InArray<&D::input_fuel_CSHP, 3>,               NumberForm::Pattern0_00, "input_fuel_CSHP[3]"},
  {37, 97, InArray<&D::input_fuel_CSHP, 4>,               NumberForm::Pattern0_00, "input_fuel_CSHP[4]"},
  {39, 88, InArray<&D::input_fuel_Various, 1>,            NumberForm::Pattern0_00, "input_fuel_Various[1]"},
  {39, 91, InArray<&D::input_fuel_Various, 2>,            NumberForm::Pattern0_00, "input_fuel_Various[2]"},
  {39, 94, InArray<&D::input_fuel_Various, 3>,            NumberForm::Pattern0_00, "input_fuel_Various[3]"},
  {39, 97, InArray<&D::input_fuel_Various, 4>,            NumberForm::Pattern0_00, "input_fuel_Various[4]"},
};
// clang-format on

// The strategy line: technical regulation and its number, market regulation and its number, or the new
// market regulation. Any other switch text prints nothing there.
std::string StrategyText(ReportPageBuilder& b, const InputDataSet& in) {
  // Compares the whole switch text exactly. The regulation number is formatted by the builder with
  // Pattern0 and named "input_regulation" in errors.
  if (in.Input_Button_Price == "No")
    return "Technical regulation no. " +
           b.Number(in.input_regulation, NumberForm::Pattern0, "input_regulation");
  if (in.Input_Button_Price == "Yes")
    return "Market regulation no. " +
           b.Number(in.input_marketmodel, NumberForm::Pattern0, "input_marketmodel");
  if (in.Input_Button_Price == "New") return "Market regulation NEW";
  // An empty string, so the right-aligned strategy cell is drawn with no text.
  return {};
}

}  // namespace

// Draws the left two input columns block by block. The heat block must be drawn before the power
// sources, because its last sum's item positions the stabilisation heading.
void AddDemandAndPlantInputs(ReportPageBuilder& b, const Model& m) {
  const auto& in = m.input;
  b.Block("electricity demand");
  // A cut shortens the words, never the unit.
  b.Keeping(Col(3), Row(7.5), "", "Electricity demand", " (" + in.EnergyUnit + "):");
  b.LastText().Fit.Limit = Col(16.5);
  AddLabels(b, kDemandLabels);
  AddValues(b, m, kDemandValues);

  b.Block("district heating");
  // The group headings end at their figures' edges whatever the unit; a long unit gives way to them.
  b.UnitLabel(Col(3), Row(17), "District heating (", in.EnergyUnit, ")");
  AddLabels(b, kHeatHeadings);
  AddLabels(b, kHeatLabels);
  // AfterSum is the last entry of kHeatValues, so this is the item of the "Demand after solar and
  // CSHP" sum.
  const int demandAfterSum = AddValues(b, m, kHeatValues);

  b.Block("renewable and other power sources");
  AddPowerSources(b, m, demandAfterSum);

  b.Block("groups 2 and 3");
  AddLabels(b, kGroupLabels);
  // One of three spacings of the Group 2 heading is picked by the capacity unit. Only the unit
  // names in the line differ.
  b.Text(Col(35), Row(9.5),
         ByCapacityUnit(in.CapacityUnit, {"Group 2:                kW-e   kJ/s     elec.   Ther     COP",
                                          "Group 2:                MW-e   MJ/s     elec.   Ther     COP",
                                          "Group 2:                GW-e   GJ/s     elec.   Ther     COP"}));
  AddValues(b, m, kGroupValues);

  b.Block("heat storage and fixed boiler");
  AddLabels(b, kStorageLabels);
  // The place between "gr.2:" and the unit holds five digits in a readable font: a national store
  // (2,500,000 MWh) printed in half the font, so a store beyond 99999 shows thousands in the next unit.
  const StoredAmount stores[] = {StorageAsPrinted(in.input_storage_gr2_cap, in.CapacityUnit),
                                 StorageAsPrinted(in.input_storage_gr3_cap, in.CapacityUnit)};
  // Where no unit is shown (a capacity unit other than kW, MW and GW: nothing is scaled) the store's figure
  // takes the unit's place too, to its end: a store of 250000 printed in half the font otherwise.
  const auto edge = [&](int k, double column) { return Col(stores[k].Unit.empty() ? column + 2.5 : column); };
  // The printed figure is the store divided by the chosen divisor, so a scaled store shows in the
  // larger unit named beside it.
  b.RightNumber(edge(0, 44.5), Row(28.5), in.input_storage_gr2_cap / stores[0].Divisor, NumberForm::Pattern0,
                "input_storage_gr2_cap");
  b.RightNumber(edge(1, 53.5), Row(28.5), in.input_storage_gr3_cap / stores[1].Divisor, NumberForm::Pattern0,
                "input_storage_gr3_cap");
  // Drawn after the store figures and before the store units.
  AddValues(b, m, kFixedBoilerValues);
  // The units start just past each store figure's edge (44.5 and 53.5). When no unit is shown, the
  // text is empty.
  b.Text(Col(45), Row(28.5), stores[0].Unit);
  b.Text(Col(54), Row(28.5), stores[1].Unit);

  b.Block("electricity from industrial CHP and waste");
  AddLabels(b, kIndustryHeadings);
  // The energy unit follows "Waste", from column 51.
  b.UnitLabel(Col(51), Row(33.5), "(", in.EnergyUnit, ")");
  AddLabels(b, kIndustryLabels);
  AddValues(b, m, kIndustryValues);
}

// Draws the right two input columns: regulation, market and gas, fuel price level with storage and
// electrolyser plants, and fuel use by sector.
void AddRegulationMarketAndFuelInputs(ReportPageBuilder& b, const Model& m) {
  const auto& in = m.input;
  b.Block("regulation");
  AddLabels(b, kRegulationLabels);
  // The strategy text ends at column 78, further right than the regulation figures at 74.
  b.Right(Col(78), Row(8), StrategyText(b, in));
  // The CEEP regulation input is printed as text, right-aligned with the figures below it.
  b.Right(Col(74), Row(10), in.input_keol_reg);
  AddValues(b, m, kRegulationValues);
  // Places the capacity unit after the three capacity figures in the regulation block.
  for (double row : kCapacityUnitRows) b.Text(Col(75), Row(row), in.CapacityUnit);

  b.Block("market and gas");
  AddLabels(b, kMarketLabels);
  // The price distribution file name is right-aligned at 74, on the "Distr. Name" row.
  b.Right(Col(74), Row(25), in.Filnavn_prices);
  AddValues(b, m, kMarketValues);
  // Where a currency is too long for its place, the cut shortens the currency, never the unit after it.
  b.Keeping(Col(71), Row(27), "", in.MonetaryUnit, "/MWh");
  // The factor is a price rise per capacity unit of net import, in the data set's capacity unit, as the
  // cost page's caption names it.
  b.Keeping(Col(71), Row(31), "", in.MonetaryUnit, "/MWh pr. " + in.CapacityUnit);
  // The unit for the average market price on row 33, kept like the addition factor's unit.
  b.Keeping(Col(71), Row(33), "", in.MonetaryUnit, "/MWh");
  // The gas storage row's unit is derived from the capacity unit rather than being the capacity
  // unit itself.
  b.Text(Col(71), Row(35), StorageUnitOf(in.CapacityUnit));
  // Syngas capacity is in the capacity unit.
  b.Text(Col(71), Row(37), in.CapacityUnit);
  // Biogas max to grid is in the capacity unit.
  b.Text(Col(71), Row(39), in.CapacityUnit);

  // Until a level is chosen the working prices are the Basic set, as the fuel page's button shows.
  b.Block("fuel price level, storage and electrolysers");
  // An empty FuelPriceLevel prints as "Basic". Any other text is printed as it stands.
  b.Text(Col(80), Row(8),
         "Fuel Price level:  " + (in.FuelPriceLevel.empty() ? std::string("Basic") : in.FuelPriceLevel));
  AddLabels(b, kPlantLabels);
  // One of three spacings of the plant heading is picked by the capacity unit. Only the unit names
  // differ.
  b.Text(Col(80), Row(13),
         ByCapacityUnit(in.CapacityUnit, {"                           kW-e   MWh   elec.   Ther.",
                                          "                           MW-e   GWh   elec.   Ther.",
                                          "                           GW-e   TWh   elec.   Ther."}));
  AddValues(b, m, kPlantValues);

  b.Block("fuel use by sector");
  // The energy unit heads the fuel use block from column 80, on the same row as the fuel headings.
  b.UnitLabel(Col(80), Row(30), "(", in.EnergyUnit, ")");
  AddLabels(b, kFuelUseHeadings);
  AddLabels(b, kFuelUseLabels);
  // The last block on the page. Its figures end at 88, 91, 94 and 97, under the headings.
  AddValues(b, m, kFuelUseValues);
}

}  // namespace zv
