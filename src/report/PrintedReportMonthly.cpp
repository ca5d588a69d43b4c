// Page 1 of the printed report: the monthly table of district heating, electricity and exchange, with the
// sums of engine series that only this table shows, computed into its own records.
#include <array>

#include "report/PrintedReportBlocks.h"
#include "report/PrintedReportColumns.h"

namespace zv {

namespace {

using E = EngineSeries;

constexpr MonthlyTableRows kRows{57, 91};

// The sums this table builds for itself from engine series. The engine's own series stay as the run left
// them: the CHP electricity here includes the households' micro CHP, which the engine's does not, and
// the graphs and the exchange file read the engine's.
enum class OwnSum {
  None = -1,
  ChpHeat,
  HpHeat,
  EltHeat,
  BalanceHeat,
  ElDemandInclCooling,
  PumpTotalEl,
  TurbineTotalEl,
  ChpEl,
  Count
};

struct OwnSumTerms {
  SeriesMember Terms[4];
};

// clang-format off
constexpr OwnSumTerms kOwnSums[] = {
  {{&E::hourarray_chp2_heat, &E::hourarray_chp3_heat}},
  {{&E::hourarray_hp2_heat, &E::hourarray_hp3_heat}},
  // All electrolyser heat the groups receive: the extra heat of the fuel plants' electrolysers and the
  // groups' own electrolysers, so that a month's row adds up to its demand.
  {{&E::hourarray_dh_extra_heat_gr2, &E::hourarray_dh_extra_heat_gr3, &E::hourarray_elt2_heat, &E::hourarray_elt3_heat}},
  {{&E::hourarray_balance2_heat, &E::hourarray_balance3_heat}},
  {{&E::hourarray_eldemand, &E::hourarray_cooling_el}},
  {{&E::hourarray_pump_el, &E::hourarray_brine_pump_el, &E::hourarray_freshwater_pump_el}},
  {{&E::hourarray_turbine_el, &E::hourarray_brine_turbine_el}},
  {{&E::hourarray_chp2_el, &E::hourarray_chp3_el, &E::hourarray_hh_chp_el_result}},
};
// clang-format on
static_assert(std::size(kOwnSums) == static_cast<std::size_t>(OwnSum::Count));

using OwnRecords = std::array<TSeriesStatistics, static_cast<std::size_t>(OwnSum::Count)>;

// Each sum hour by hour, its terms added in their order, then its statistics.
OwnRecords ComputeOwnSums(const EngineSeries& e) {
  OwnRecords records;
  for (std::size_t k = 0; k < std::size(kOwnSums); ++k) records[k] = StatisticsOfSum(e, kOwnSums[k].Terms);
  return records;
}

enum class Shown { Plain, Scaled, Percent };

struct MonthlyColumn {
  double Edge;
  const char* Line1;
  double Line1At;  // 0: at Edge - 2
  const char* Line2;
  double Line2At;  // 0: at Edge - 2
  RecordSource Source;
  OwnSum Own;
  Shown Show;
};

// clang-format off
constexpr MonthlyColumn kColumns[] = {
  {10, "Distr. ", 7,  "heating",  7,    {&E::stat_dh_demand},                                                         OwnSum::None,                Shown::Plain},
  {13, "",        0,  "Solar",    0,    {&E::stat_solar_heat},                                                        OwnSum::None,                Shown::Plain},
  {16, "Waste+",  0,  "CSHP",     0,    {&E::stat_fixed_dh_supply, nullptr, &E::stat_dh_extra_heat_gr2, &E::stat_dh_extra_heat_gr3}, OwnSum::None, Shown::Plain},
  {19, "",        0,  "DHP",      0,    {&E::stat_boiler1_heat},                                                      OwnSum::None,                Shown::Plain},
  {22, "",        0,  "CHP",      0,    {},                                                                           OwnSum::ChpHeat,             Shown::Plain},
  {25, "",        0,  " HP",      0,    {},                                                                           OwnSum::HpHeat,              Shown::Plain},
  {28, "",        0,  "ELT",      0,    {},                                                                           OwnSum::EltHeat,             Shown::Plain},
  {31, "",        0,  "Boiler",   0,    {&E::stat_boiler_heat_gr23},                                                  OwnSum::None,                Shown::Plain},
  {34, "",        0,  " EH",      0,    {&E::stat_eh_heat},                                                           OwnSum::None,                Shown::Plain},
  {37, "Ba- ",    0,  "lance",    0,    {},                                                                           OwnSum::BalanceHeat,         Shown::Plain},
  {40, "Elec.",   0,  "demand",   37.5, {},                                                                           OwnSum::ElDemandInclCooling, Shown::Scaled},
  {43, "Flex.&",  0,  "Transp.",  0,    {&E::stat_transport_el_total},                                                OwnSum::None,                Shown::Plain},
  // The engine's end-of-run step leaves the heat pumps and electric heating with the households' units,
  // the very sums this table would build.
  {46, "",        0,  " HP",      0,    {&E::stat_hp_el},                                                             OwnSum::None,                Shown::Plain},
  {49, "Elec- ",  0,  "trolyser", 46.5, {&E::stat_elt_total_el},                                                      OwnSum::None,                Shown::Plain},
  {52, "",        0,  " EH",      0,    {&E::stat_eh_incl_household},                                                 OwnSum::None,                Shown::Plain},
  {55, "Hydro",   0,  "Pump",     0,    {},                                                                           OwnSum::PumpTotalEl,         Shown::Plain},
  {58, "Tur-",    0,  "bine",     0,    {},                                                                           OwnSum::TurbineTotalEl,      Shown::Plain},
  {61, "",        0,  "RES",      0,    {&E::stat_res_total},                                                         OwnSum::None,                Shown::Scaled},
  {64, "Hy-",     0,  "dro",      0,    {&E::stat_hydro_el_net},                                                      OwnSum::None,                Shown::Plain},
  {67, "Geo-",    0,  "thermal",  64,   {&E::stat_nuclear_geo_el},                                                    OwnSum::None,                Shown::Scaled},
  {70, "Waste+",  0,  "CSHP",     0,    {&E::stat_cshp_el},                                                           OwnSum::None,                Shown::Plain},
  {73, "",        0,  "CHP",      0,    {},                                                                           OwnSum::ChpEl,               Shown::Scaled},
  {76, "",        0,  "PP",       0,    {&E::stat_pp_total_el},                                                       OwnSum::None,                Shown::Scaled},
  {79, "Stab-",   0,  "Load",     0,    {&E::stat_stabilisation_share},                                               OwnSum::None,                Shown::Percent},
  {82, "",        0,  "Imp",      0,    {&E::stat_import},                                                            OwnSum::None,                Shown::Scaled},
  {85, "",        0,  "Exp",      0,    {&E::stat_export},                                                            OwnSum::None,                Shown::Scaled},
  {88, "",        0,  "CEEP",     0,    {&E::stat_KEOL},                                                              OwnSum::None,                Shown::Scaled},
  {91, "",        0,  "EEP",      0,    {&E::stat_EEOL},                                                              OwnSum::None,                Shown::Scaled},
};

struct Heading {
  double Column, Row;
  const char* Text;
};
constexpr Heading kHeadings[] = {
  {18, 47, "District Heating"}, {65, 47, "Electricity"}, {93, 47, "Exchange"},
  {7, 49.5, "Demand"}, {20, 49.5, "Production"}, {44, 49.5, "Consumption"}, {64, 49.5, "Production"},
  {82, 49.5, "Balance"},
};
// clang-format on

void AddColumns(ReportPageBuilder& b, const Model& m) {
  const std::string& unit = m.input.CapacityUnit;
  const OwnRecords own = ComputeOwnSums(m.engine);
  for (const MonthlyColumn& c : kColumns) {
    const TSeriesStatistics values =
        c.Own == OwnSum::None ? RecordOf(m.engine, c.Source) : own[static_cast<std::size_t>(c.Own)];
    const ColumnScale scale =
        c.Show == Shown::Scaled ? ScaleOfLargest(MaxOf16(values), unit) : UnscaledColumn(unit);
    StatisticsColumn column = ColumnAt(c.Edge, c.Line1, c.Line2, kRows, scale);
    if (c.Line1At != 0) column.Line1X = Col(c.Line1At);
    if (c.Line2At != 0) column.Line2X = Col(c.Line2At);
    if (c.Show == Shown::Percent) {
      column.UnitLine = " %";
      column.ShowTotal = false;
    }
    AddStatisticsColumn(b, kRows, column, values, scale);
  }
}

// The two payment columns: monthly payments, the average price of the year's exchange and the annual
// payment, in the money unit that the unit line names.
void AddPaymentColumns(ReportPageBuilder& b, const Model& m) {
  const auto& e = m.engine;
  const std::string& money = m.input.MonetaryUnit;
  const std::string moneyUnit =
      std::string(ByCapacityUnit(m.input.CapacityUnit, {"   1000 ", " Million ", " Billion "}));
  struct Payment {
    double Edge;
    const char* Line1;
    const char* Line2;
    const TSeriesStatistics& Paid;
    const TSeriesStatistics& Exchanged;
  };
  const Payment payments[] = {
      {94, "  Payment ", "Imp", e.stat_import_payment, e.stat_import},
      {98, "", "Exp", e.stat_export_payment, e.stat_export},
  };
  for (const Payment& p : payments) {
    b.Text(Col(p.Edge - 2), Row(51), p.Line1);
    b.Text(Col(p.Edge - 2), Row(53), p.Line2);
    // One unit line heads both columns down to the annual payments. A second copy beside the annual
    // payments (column 92, row 91) would lie under the import payment, which ends at column 94, whatever
    // its value: the row has no room for it in a readable font.
    // A cut shortens the currency, never the scale before it.
    if (&p == &payments[0] && !moneyUnit.empty())
      b.Keeping(Col(92), Row(56), moneyUnit, money, m.input.CapacityUnit == "kW" ? "  " : " ");
    const GridX edge = Col(p.Edge);
    for (long i = 1; i <= 12; ++i)
      b.RightNumber(edge, StatisticsRow(kRows, i), p.Paid[i], NumberForm::Integer, p.Line2,
                    StatisticsRowLabel(i));
    if (&p == &payments[1]) {
      b.Right(edge, Row(84), "Average price");
      b.Keeping(edge, Row(86), "(", money, "/MWh)", TextAnchor::Right);
    }
    // The average price of the year: none without exchange.
    if (p.Exchanged[16] == 0)
      b.Right(edge, Row(88), "-");
    else
      b.RightNumber(edge, Row(88), p.Paid[16] / p.Exchanged[16] * 1000000, NumberForm::Integer, p.Line2,
                    "average price");
    b.RightNumber(edge, Row(kRows.TotalRow), p.Paid[16] * 1000000, NumberForm::Integer, p.Line2,
                  "annual payment");
  }
}

}  // namespace

void AddMonthlyBalanceTable(ReportPageBuilder& b, const Model& m) {
  b.Block("monthly balance table");
  for (const Heading& h : kHeadings) b.Text(Col(h.Column), Row(h.Row), h.Text);
  AddStatisticsRowLabels(b, kRows, Col(2.5), m.input.EnergyUnit, false);
  AddColumns(b, m);
  AddPaymentColumns(b, m);
}

}  // namespace zv
