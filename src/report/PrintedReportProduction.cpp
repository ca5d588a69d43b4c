// Page 2 of the printed report: the monthly district-heating production of the three groups, the
// renewable-source columns beside them, and the own use of industrial CHP heat.
#include <string>

#include "report/PrintedReportBlocks.h"
#include "report/PrintedReportColumns.h"

namespace zv {

namespace {

using E = EngineSeries;

constexpr MonthlyTableRows kRows{18, 54};

struct RuleRow {
  double X1, Y1, X2, Y2;
  bool ToRightEdge;  // X2 is column W-X2
};

// clang-format off
constexpr RuleRow kRules[] = {
  {7,    10,   91,   10,   false},
  {7,    12.5, 2,    12.5, true},
  {2,    19.5, 2,    19.5, true},
  {2,    44.5, 2,    44.5, true},
  {2,    51.5, 2,    51.5, true},
  {2,    56,   2,    56,   true},
  {19.5, 10,   19.5, 56,   false},
  {50.5, 10,   50.5, 56,   false},
  {82,   10,   82,   56,   false},
};

enum class Kind { Plain, Demand, Storage };

struct HeatColumn {
  double Edge;
  const char* Line1;
  const char* Line2;
  RecordSource Source;
  Kind Show;
  SeriesMember SumOf[2] = {};  // set: the statistics of these series' hourly sum, in place of Source
};

constexpr HeatColumn kHeatColumns[] = {
  {10, " District", " heating", {&E::stat_dh_demand_gr1},                                          Kind::Demand},
  {13, "",          "Solar",    {&E::stat_solar1_heat},                                            Kind::Plain},
  {16, "",          "CSHP",     {&E::stat_cshp_heat_gr1},                                          Kind::Plain},
  {19, "",          "DHP",      {&E::stat_boiler1_heat},                                           Kind::Plain},
  {23, " District", " heating", {&E::stat_dh_demand_gr2},                                          Kind::Demand},
  {26, "",          "Solar",    {&E::stat_solar2_heat},                                            Kind::Plain},
  {29, "",          "CSHP",     {&E::stat_fixed_dh_supply_gr2, nullptr, &E::stat_dh_extra_heat_gr2}, Kind::Plain},
  {32, "",          "CHP",      {&E::stat_chp2_heat},                                              Kind::Plain},
  {35, "",          " HP",      {&E::stat_hp2_heat},                                               Kind::Plain},
  // All electrolyser heat the group receives: the extra heat of the fuel plants' electrolysers and the
  // group's own electrolysers, so that a month's row adds up to its demand.
  {38, "",          "ELT",      {},                                                                Kind::Plain, {&E::hourarray_dh_extra_heat_gr2, &E::hourarray_elt2_heat}},
  {41, "",          "Boiler",   {&E::stat_boiler2_heat},                                           Kind::Plain},
  {44, "",          " EH",      {&E::stat_eh2_heat},                                               Kind::Plain},
  {47, "Stor- ",    "age",      {&E::stat_storage2_heat},                                          Kind::Storage},
  {50, "Ba- ",      "lance",    {&E::stat_balance2_heat},                                          Kind::Plain},
  {54, " District", " heating", {&E::stat_dh_demand_gr3},                                          Kind::Demand},
  {57, "",          "Solar",    {&E::stat_solar3_heat},                                            Kind::Plain},
  {60, "",          "CSHP",     {&E::stat_fixed_dh_supply_gr3, nullptr, &E::stat_dh_extra_heat_gr3}, Kind::Plain},
  {63, "",          "CHP",      {&E::stat_chp3_heat},                                              Kind::Plain},
  {66, "",          " HP",      {&E::stat_hp3_heat},                                               Kind::Plain},
  {69, "",          "ELT",      {},                                                                Kind::Plain, {&E::hourarray_dh_extra_heat_gr3, &E::hourarray_elt3_heat}},
  {72, "",          "Boiler",   {&E::stat_boiler3_heat},                                           Kind::Plain},
  {75, "",          " EH",      {&E::stat_eh3_heat},                                               Kind::Plain},
  {78, "Stor- ",    "age",      {&E::stat_storage3_heat},                                          Kind::Storage},
  {81, "Ba- ",      "lance",    {&E::stat_balance3_heat},                                          Kind::Plain},
};

struct Heading {
  double Column, Row;
  const char* Text;
};
constexpr Heading kHeadings[] = {
  {40, 8, "District Heating Production"},
  {10, 10.5, "Gr.1"}, {36, 10.5, "Gr.2"}, {64, 10.5, "Gr.3"}, {85, 10.5, "RES specification"},
};
// clang-format on

// Which of RES1..RES3 a column names, or 0.
struct RenewableColumn {
  double Edge;
  const char* Line1;
  int Named;  // 1..3: line 2 is a blank and NameRESn; 0: line 2 is Line2
  const char* Line2;
  RecordMember Record;
};
constexpr RenewableColumn kRenewableColumns[] = {
    {86, " RES1", 1, "", &E::stat_RES1},      {89, "  RES2", 2, "", &E::stat_RES2},
    {92, "  RES3", 3, "", &E::stat_RES3},     {95, "  RES", 0, " 4-7 ", &E::stat_RES4to7},
    {98, "Total", 0, "", &E::stat_res_total},
};

void AddHeatColumns(ReportPageBuilder& b, const Model& m) {
  const std::string& unit = m.input.CapacityUnit;
  for (const HeatColumn& c : kHeatColumns) {
    const TSeriesStatistics values =
        c.SumOf[0] != nullptr ? StatisticsOfSum(m.engine, c.SumOf) : RecordOf(m.engine, c.Source);
    const ColumnScale scale =
        c.Show == Kind::Storage ? ScaleOfLargest(MaxOf16(values), unit) : UnscaledColumn(unit);
    StatisticsColumn column =
        ColumnAt(c.Edge, c.Line1, c.Line2, kRows, scale, c.Show == Kind::Demand ? 3 : 2);
    column.ShowTotal = c.Show != Kind::Storage;  // a storage content has no annual total
    AddStatisticsColumn(b, kRows, column, values, scale);
  }
}

// The five columns share one scale, chosen from the total.
void AddRenewableColumns(ReportPageBuilder& b, const Model& m) {
  const auto& e = m.engine;
  const ColumnScale scale = ScaleOfLargest(MaxOf16(e.stat_res_total), m.input.CapacityUnit);
  const std::string* names[] = {&m.input.NameRES1, &m.input.NameRES2, &m.input.NameRES3};
  for (const RenewableColumn& c : kRenewableColumns) {
    const std::string line2 = c.Named > 0 ? " " + *names[c.Named - 1] : std::string(c.Line2);
    StatisticsColumn column = ColumnAt(c.Edge, c.Line1, line2, kRows, scale, 3);
    // A type name wider than its column ("Photo Voltaic") would run into the next one: it ends before the
    // next column's heading, in a smaller font or cut, so that every heading stays in its column under
    // its "RESn".
    if (c.Named > 0) column.Line2Limit = Col(c.Edge);
    AddStatisticsColumn(b, kRows, column, e.*c.Record, scale);
  }
}

}  // namespace

void AddPage2Rules(ReportPageBuilder& b) {
  for (const RuleRow& r : kRules)
    b.Rule(Col(r.X1), Row(r.Y1), r.ToRightEdge ? ColW(r.X2) : Col(r.X2), Row(r.Y2));
}

void AddHeatAndRenewableProduction(ReportPageBuilder& b, const Model& m) {
  b.Block("district heating production table");
  for (const Heading& h : kHeadings) b.Text(Col(h.Column), Row(h.Row), h.Text);
  AddStatisticsRowLabels(b, kRows, Col(3), m.input.EnergyUnit, true);
  AddHeatColumns(b, m);
  b.Block("RES specification");
  AddRenewableColumns(b, m);

  // The own use is the sum of the three groups' inputs, as the renewable-heat summary shows it.
  b.Block("own use of industrial CHP heat");
  const auto& in = m.input;
  const double ownUse = in.input_cshp_th_own_gr1 + in.input_cshp_th_own_gr2 + in.input_cshp_th_own_gr3;
  b.Text(Col(3), Row(57), "Own use of heat from industrial CHP:");
  b.RightNumber(Col(20), Row(57), ownUse, NumberForm::Pattern0_00, "sum_cshp_own_th");
  b.Text(Col(20), Row(57), " " + in.EnergyUnit + " ");
}

}  // namespace zv
