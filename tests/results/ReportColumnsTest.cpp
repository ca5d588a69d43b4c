// The report column catalogue against the switch table of the Output page, its header texts, the header
// lines by renewable type name and switches, and the values of the combined columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ResultsFixture.h"
#include "binding/MainForm.h"
#include "results/ReportColumns.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> numbers;
  for (const auto& part : parts) numbers.insert(numbers.end(), part.begin(), part.end());
  return numbers;
}

// The Output page's switches and the columns each one shows, as the switch table lists them; a second
// transcription against which the catalogue's group column is checked.
std::map<int, std::vector<int>> ColumnsBySwitch() {
  return {
      {3, {1}},
      {4, {3}},
      {5, {4}},
      {6, Range(5, 14)},
      {7, Range(15, 19)},
      {8, {20, 24, 25, 36, 37, 50, 51}},
      {9, {21, 22, 26, 27, 40, 41}},
      {10, {23}},
      {11, Range(92, 99)},
      {12, Range(85, 88)},
      {14, Range(114, 130)},
      {15, {31}},
      {16, {32}},
      {17, {33}},
      {18, {38}},
      {19, {39}},
      {20, {45}},
      {21, {46}},
      {22, {47}},
      {23, {52}},
      {24, {53}},
      {25, {54}},
      {26, {55}},
      {27, {56}},
      {28, {57}},
      {29, {58, 59}},
      {30, {34}},
      {31, {48}},
      {32, {62, 65}},
      {33, Join({{63, 66}, Range(68, 70)})},
      {34, {64, 67}},
      {35, {35}},
      {36, {49}},
      {37, {71, 72}},
      {38, {73, 74}},
      {39, Range(75, 78)},
      {40, Range(89, 91)},
      {41, Range(79, 84)},
      {42, {60, 61}},
      {43, {100}},
      {44, {101}},
      {45, {102}},
      {46, {103}},
      {47, {104}},
      {48, {105, 106}},
      {49, {2}},
      {50, Join({Range(28, 30), Range(42, 44)})},
      {51, Range(107, 109)},
      {52, {110}},
      {53, {111, 112}},
      {54, {113}},
      {55, Range(131, 139)},
      {56, Range(140, 150)},
  };
}

TEST(ReportColumns, EveryColumnBelongsToTheSwitchThatListsIt) {
  const auto catalogue = ReportColumnCatalogue();
  ASSERT_EQ(catalogue.size(), 150u);
  EXPECT_EQ(ColumnsBySwitch().size(), 53u);
  std::set<int> listed;
  for (const auto& [group, numbers] : ColumnsBySwitch()) {
    for (int number : numbers) {
      EXPECT_EQ(catalogue[static_cast<std::size_t>(number - 1)].Group, group) << "column " << number;
      listed.insert(number);
    }
  }
  EXPECT_EQ(listed.size(), 150u);
  for (const ReportColumn& column : catalogue) {
    EXPECT_EQ(column.NeedsIndvHPStorage, column.Number == 97 || column.Number == 98) << column.Number;
    EXPECT_EQ(column.Record == nullptr, column.Number == 97 || column.Number == 98) << column.Number;
    EXPECT_NE(column.Series, nullptr);
  }
}

TEST(ReportColumns, HeaderTextsAreEightCharactersWideExceptTheListedOnes) {
  // Column -> {width of line 1, width of line 2} where they are not 8.
  const std::map<int, std::pair<std::size_t, std::size_t>> exceptions = {
      {1, {8, 7}}, {4, {8, 7}}, {24, {9, 9}}, {92, {7, 8}}, {93, {9, 8}}};
  for (const ReportColumn& column : ReportColumnCatalogue()) {
    auto widths = std::pair<std::size_t, std::size_t>{8, 8};
    if (auto it = exceptions.find(column.Number); it != exceptions.end()) widths = it->second;
    if (column.Header1 != nullptr) {
      EXPECT_EQ(std::string_view(column.Header1).size(), widths.first) << column.Number;
    }
    EXPECT_EQ(std::string_view(column.Header2).size(), widths.second) << column.Number;
    EXPECT_EQ(column.Header1 == nullptr, column.Number >= 5 && column.Number <= 11) << column.Number;
  }
}

// Header cells 5-14 (group 6 alone) for the given type names of RES1..RES7.
std::vector<std::string> RenewableHeaderCells(const std::array<const char*, 7>& names) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->delim = '|';
  m->run.ReportColumnFlags[6] = true;
  std::string* fields[] = {&m->input.NameRES1, &m->input.NameRES2, &m->input.NameRES3, &m->input.NameRES4,
                           &m->input.NameRES5, &m->input.NameRES6, &m->input.NameRES7};
  for (std::size_t i = 0; i < 7; ++i) *fields[i] = names[i];
  const auto columns = ActiveReportColumns(m->run, m->input);
  std::vector<std::string> lines;
  AppendHeaderLines(*m, columns, lines);
  std::vector<std::string> cells;
  std::string_view rest = std::string_view(lines[0]).substr(18);
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    cells.emplace_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  return cells;
}

TEST(ReportColumns, RenewableHeadersFollowTheTypeNames) {
  EXPECT_EQ(RenewableHeaderCells({"Wind", "Photo Voltaic", "Offshore Wind", "River Hydro", "Tidal",
                                  "Wave Power", "CSP Solar Power"}),
            (std::vector<std::string>{"  Wind  ", "   PV   ", "Offshore", "  River ", "  Tidal ", "  Wave  ",
                                      "   CSP  ", "   CSP2 ", "   CSP2 ", "   CSP2 "}));
  // "Photo Voltaic" stands differently on RES1; two sources of one type share its texts.
  EXPECT_EQ(
      RenewableHeaderCells({"Photo Voltaic", "Photo Voltaic", "Wind", "Wind", "Tidal", "Tidal", "Tidal"}),
      (std::vector<std::string>{"  PV    ", "   PV   ", "  Wind  ", "  Wind  ", "  Tidal ", "  Tidal ",
                                "  Tidal ", "   CSP2 ", "   CSP2 ", "   CSP2 "}));
  // A type name the table does not know (any text a file holds is accepted) still gives its cell.
  EXPECT_EQ(RenewableHeaderCells({"wind", "", "Offshore Wind", "Geothermal", "Tidal", "Wave Power", "CSP"}),
            (std::vector<std::string>{"  RES1  ", "  RES2  ", "Offshore", "  RES4  ", "  Tidal ", "  Wave  ",
                                      "  RES7  ", "   CSP2 ", "   CSP2 ", "   CSP2 "}));
}

TEST(ReportColumns, HeaderLinesOfSwitchedGroups) {
  struct Case {
    const char* name;
    std::vector<int> groups;
    const char* storage;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {"no group", {}, "Active", "                 |", "                 |"},
      {"households, storage not active",
       {11},
       "Not active",
       "                 |HH Dem.|HH CHP+HP|HH Boil.|HH Solar|HH Store|HH Balan|",
       "                 |  Heat  |  Heat  |  Heat  |  Heat  |  Heat  |  Heat  |"},
      {"households, storage active",
       {11},
       "Active",
       "                 |HH Dem.|HH CHP+HP|HH Boil.|HH Solar|HH Store| HH HP  | HH HP  |HH Balan|",
       "                 |  Heat  |  Heat  |  Heat  |  Heat  |  Heat  |Max-Dec |Max-Inc |  Heat  |"},
      {"transport hydrogen",
       {41},
       "Not active",
       "                 |Trans H2|Trans H2|CO2Hydro|NH3Hydro|CO2Hydro|NH3Hydro|",
       "                 | Electr.| Storage| Electr.| Electr.|liq.fuel| Ammonia|"},
      {"groups interleave in print order",
       {49, 3},
       "Not active",
       "                 |Electr. |Elec.dem|",
       "                 | Demand| Cooling|"},
  };
  for (const Case& c : cases) {
    auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    m->delim = '|';
    m->input.Input_Button_IndvHPStorage = c.storage;
    for (int group : c.groups) m->run.ReportColumnFlags[static_cast<std::size_t>(group)] = true;
    std::vector<std::string> lines;
    AppendHeaderLines(*m, ActiveReportColumns(m->run, m->input), lines);
    EXPECT_EQ(lines, (std::vector<std::string>{c.line1, c.line2, ""})) << c.name;
  }
}

TEST(ReportColumns, CombinedColumnsCombineTheirTermsHourByHourAndRecordByRecord) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& e = m->engine;
  e.hourarray_fixed_dh_supply_gr2[7] = 100;
  e.hourarray_waste_heat_gr2[7] = 10;
  e.hourarray_geoth_heat_gr2[7] = 20;
  e.hourarray_geoth_steam_gr2[7] = 30;
  e.hourarray_rock_out_steam1[7] = 4;
  e.hourarray_rock_out_steam2[7] = 5;
  e.stat_co2hydro_gridgas[16] = 0.25;
  e.stat_co2hydro_gridgas_shift[16] = 0.5;
  const auto catalogue = ReportColumnCatalogue();
  EXPECT_EQ(ColumnHourValue(e, catalogue[25], 7), 70);        // column 26: 100 - 10 - 20, the steam apart
  EXPECT_EQ(ColumnHourValue(e, catalogue[68], 7), 9);         // column 69
  EXPECT_EQ(ColumnRecordValue(e, catalogue[122], 16), 0.75);  // column 123
  e.hourarray_hh_hp_max_dec[7] = 2e6;
  EXPECT_EQ(ColumnRecordValue(e, catalogue[96], 16), 2);  // column 97: from its hourly values (TWh)
  EXPECT_EQ(ColumnRecordValue(e, catalogue[96], 14), 2e6);
}

// The maximum and minimum of a combined column are those of its hourly values, not the extremes of its
// terms combined, which need not fall in one hour: a group-3 supply that is all waste heat in one hour
// and all heat-pump heat in another leaves column 40 at 0 in every hour (its terms' extremes would give a
// maximum of 144 - 144 - 60 below a minimum of 0); two steam outputs of 200 MW in different hours give
// column 69 a maximum of 200, not 400. The averages and the annual sum stay the terms' combined.
TEST(ReportColumns, CombinedColumnsTakeTheirExtremesFromTheirHourlyValues) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& e = m->engine;
  e.hourarray_fixed_dh_supply_gr3[3] = 144;
  e.hourarray_waste_heat_gr3[3] = 144;
  e.hourarray_fixed_dh_supply_gr3[4] = 60;
  e.hourarray_geoth_heat_gr3[4] = 60;
  e.hourarray_rock_out_steam1[5] = 200;
  e.hourarray_rock_out_steam2[6] = 200;
  e.hourarray_rock_out_steam2[7] = -1;
  for (auto [series, record] : {std::pair{&e.hourarray_fixed_dh_supply_gr3, &e.stat_fixed_dh_supply_gr3},
                                std::pair{&e.hourarray_waste_heat_gr3, &e.stat_waste_heat_gr3},
                                std::pair{&e.hourarray_geoth_heat_gr3, &e.stat_geoth_heat_gr3},
                                std::pair{&e.hourarray_rock_out_steam1, &e.stat_rock_out_steam1},
                                std::pair{&e.hourarray_rock_out_steam2, &e.stat_rock_out_steam2}})
    CalcMonthlyStatistics(*series, *record);
  const auto catalogue = ReportColumnCatalogue();
  const ReportColumn& cshp3 = catalogue[39];
  const ReportColumn& rockSteam = catalogue[68];
  EXPECT_EQ(ColumnRecordValue(e, cshp3, 14), 0);
  EXPECT_EQ(ColumnRecordValue(e, cshp3, 15), 0);
  EXPECT_NEAR(ColumnRecordValue(e, cshp3, 16), 0, 1e-18);  // TWh
  EXPECT_EQ(ColumnRecordValue(e, rockSteam, 14), 200);
  EXPECT_EQ(ColumnRecordValue(e, rockSteam, 15), -1);
  EXPECT_DOUBLE_EQ(ColumnRecordValue(e, rockSteam, 1), 399.0 / 744);  // January's average
  EXPECT_DOUBLE_EQ(ColumnRecordValue(e, rockSteam, 16), 399e-6);
}

// The steam of the waste plants is no heat of the fixed supply (the steam heat pump's heat is): the CSHP
// columns show the industrial CHP heat each group receives, never below 0, and with the waste and heat-pump
// columns they add up to the fixed supply the group's heat balance counts.
TEST(ReportColumns, CshpHeatInWasteSteamModeIsTheIndustrialHeatTheGroupReceives) {
  for (const char* regulation : {"No", "New"}) {  // technical, market-economic
    SCOPED_TRACE(regulation);
    auto m = MakeDefaultModel();
    test::WasteSteamMode(m->input);
    m->input.Input_Button_Price = regulation;
    ShowInputDataOnForm(*m);
    m->delim = '|';
    test::SetColumnGroups(m->run, false);
    m->run.ReportColumnFlags[9] = true;  // columns 21, 22, 26, 27, 40 and 41
    test::SetSections(m->run, true, false, true, false);
    test::SetReportHours(*m, "1", "8784");
    std::vector<std::string> lines;
    FindLines(*m, lines);
    const auto& e = m->engine;
    ASSERT_GT(e.stat_geoth_steam_gr2[16], 0.1);  // TWh of steam a year
    ASSERT_GT(e.stat_geoth_steam_gr3[16], 0.1);
    ASSERT_GT(e.stat_geoth_heat_gr2[16], 0.1);
    ASSERT_GT(e.stat_geoth_heat_gr3[16], 0.1);

    const auto annual = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& line) { return line.starts_with("Annual:"); });
    ASSERT_NE(annual, lines.end());
    EXPECT_EQ(test::Cells(*annual)[2], "    0.30");  // column 26, TWh/year
    EXPECT_EQ(test::Cells(*annual)[4], "    0.00");  // column 40
    const auto hourly = std::find(lines.begin(), lines.end(), "HOURLY VALUES (MW):");
    ASSERT_GE(lines.end() - hourly, kHoursPerYear + 1);
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const auto cells = test::Cells(hourly[h]);
      ASSERT_EQ(cells[2].find('-'), std::string::npos) << "hour " << h << ": " << cells[2];
      ASSERT_EQ(cells[4].find('-'), std::string::npos) << "hour " << h << ": " << cells[4];
    }

    const auto catalogue = ReportColumnCatalogue();
    struct Group {
      int cshp;  // index of the CSHP column in the catalogue; waste and heat-pump heat follow it
      const THourlySeries &industry, &demand, &solar, &chp, &hp, &boiler, &eh, &elt, &balance;
    };
    for (const Group& g :
         {Group{25, e.hourarray_fixed_dh_nowaste_gr2, e.hourarray_dh_demand_gr2, e.hourarray_solar2_heat,
                e.hourarray_chp2_heat, e.hourarray_hp2_heat, e.hourarray_boiler2_heat, e.hourarray_eh2_heat,
                e.hourarray_elt2_heat, e.hourarray_balance2_heat},
          Group{39, e.hourarray_fixed_dh_nowaste_gr3, e.hourarray_dh_demand_gr3, e.hourarray_solar3_heat,
                e.hourarray_chp3_heat, e.hourarray_hp3_heat, e.hourarray_boiler3_heat, e.hourarray_eh3_heat,
                e.hourarray_elt3_heat, e.hourarray_balance3_heat}}) {
      const auto i = static_cast<std::size_t>(g.cshp);
      for (int h = 1; h <= kHoursPerYear; ++h) {
        const double cshp = ColumnHourValue(e, catalogue[i], h);
        ASSERT_NEAR(cshp, g.industry[h], 1e-9) << "column " << g.cshp + 1 << ", hour " << h;
        const double fixed =
            cshp + ColumnHourValue(e, catalogue[i + 1], h) + ColumnHourValue(e, catalogue[i + 2], h);
        const double balance =
            g.demand[h] - g.solar[h] - fixed - g.chp[h] - g.hp[h] - g.boiler[h] - g.eh[h] - g.elt[h];
        ASSERT_NEAR(balance, g.balance[h], 1e-6) << "column " << g.cshp + 1 << ", hour " << h;
      }
    }
  }
}

}  // namespace
}  // namespace zv
