// The rules of the printed report's blocks on a start-up model whose results are set by hand (no run):
// scales and units, the zero dash, renewable groups, strategy texts, payments, the page switch, texts
// of the data set, and values that cannot be written.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string_view>

#include "PrintedReportFixture.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

ReportDocument Build(const Model& m) {
  return BuildPrintedReport(m, test::FixedStamp());
}

std::string At(const ReportDocument& doc, int page, GridX x, GridY y) {
  return test::TextAt(doc, page, x, y).value_or("(none)");
}

// A scaled column shows thousands above 99999 (99999 itself is not), in the next larger unit and its
// total without decimals; an unknown capacity unit scales nothing, so the numbers stay true to the unit
// line. Page 1's "Imp" decides for itself, page 2's storage column too, the RES block from its total.
TEST(PrintedReportRules, ScaleThresholdsByCapacityUnit) {
  struct Case {
    const char* unit;
    double largest;
    const char* unitLine;
    const char* january;
    const char* total;
  };
  const Case cases[] = {
      {"MW", 99999, " MW ", "99999", "567.80"}, {"MW", 100000, " GW ", "100", "568"},
      {"kW", 100000, " MW ", "100", "568"},     {"GW", 100000, " TW ", "100", "568"},
      {"GW", 99999, " GW ", "99999", "567.80"}, {"mw", 100000, " mw ", "100000", "567.80"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    auto& e = m->engine;
    m->input.CapacityUnit = c.unit;
    for (TSeriesStatistics* record : {&e.stat_import, &e.stat_storage2_heat, &e.stat_res_total}) {
      (*record)[1] = c.largest;
      (*record)[16] = 567.8;
    }
    e.stat_export[1] = 640;  // never scaled by its neighbour
    e.stat_RES1[1] = 640;    // follows the scale of the RES total
    const ReportDocument doc = Build(*m);
    const std::string scaled = c.largest > 99999 && std::string(c.unit) != "mw" ? "yes" : "no";
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.largest));
    EXPECT_EQ(At(doc, 1, Col(80), Row(56)), c.unitLine);  // "Imp"
    EXPECT_EQ(At(doc, 1, Col(82), Row(59)), c.january);
    EXPECT_EQ(At(doc, 1, Col(82), Row(91)), c.total);
    EXPECT_EQ(At(doc, 1, Col(85), Row(59)), "640");       // "Exp"
    EXPECT_EQ(At(doc, 2, Col(45), Row(17)), c.unitLine);  // storage of group 2
    EXPECT_EQ(At(doc, 2, Col(47), Row(20)), c.january);
    EXPECT_EQ(At(doc, 2, Col(47), Row(54)), "(none)");    // a storage content has no total
    EXPECT_EQ(At(doc, 2, Col(96), Row(17)), c.unitLine);  // RES total
    EXPECT_EQ(At(doc, 2, Col(98), Row(54)), c.total);
    EXPECT_EQ(At(doc, 2, Col(84), Row(17)), c.unitLine);  // RES1 shares the scale
    EXPECT_EQ(At(doc, 2, Col(86), Row(20)), scaled == "yes" ? "1" : "640");
  }
}

// Texts chosen by the capacity unit are empty for any other unit; the gas table and the dependency factor's
// unit (row 31, a price rise per capacity unit, as the cost page's caption names it) name it as it stands.
TEST(PrintedReportRules, UnitTextsForEachCapacityUnit) {
  struct Case {
    const char* unit;
    const char* group2;
    const char* storage;
    const char* co2;
    const char* payments;
    const char* resUnit;
  };
  const Case cases[] = {
      {"kW", "Group 2:                kW-e   kJ/s     elec.   Ther     COP", "MWh",
       "CO2 emission (kt):", "   1000 EUR  ", "GWh electricity from RES"},
      {"MW", "Group 2:                MW-e   MJ/s     elec.   Ther     COP", "GWh",
       "CO2 emission (Mt):", " Million EUR ", "TWh electricity from RES"},
      {"GW", "Group 2:                GW-e   GJ/s     elec.   Ther     COP", "TWh",
       "CO2 emission (Gt):", " Billion EUR ", "PWh electricity from RES"},
      {"Mw", "(none)", "(none)", "(none)", "(none)", "(none)"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    m->input.CapacityUnit = c.unit;
    m->input.MonetaryUnit = "EUR";
    const ReportDocument doc = Build(*m);
    SCOPED_TRACE(c.unit);
    EXPECT_EQ(At(doc, 1, Col(35), Row(9.5)), c.group2);
    EXPECT_EQ(At(doc, 1, Col(45), Row(28.5)), c.storage);
    EXPECT_EQ(At(doc, 1, Col(71), Row(35)), c.storage);
    EXPECT_EQ(At(doc, 1, Col(90), Row(94)), c.co2);
    EXPECT_EQ(At(doc, 1, Col(92), Row(56)), c.payments);
    // The payments' unit stands once: beside the annual payments the import payment would cover it.
    EXPECT_EQ(At(doc, 1, Col(92), Row(91)), "(none)");
    EXPECT_EQ(At(doc, 2, Col(40.5), Row(117)), c.resUnit);
    EXPECT_EQ(At(doc, 2, Col(35), Row(67)), " " + std::string(c.unit) + " ");
    EXPECT_EQ(At(doc, 1, Col(71), Row(31)), "EUR/MWh pr. " + std::string(c.unit));
  }
}

// A heat store beyond 99999 of the storage unit prints thousands in the next larger unit, each store for
// itself (its place between "gr.2:" and the unit holds five digits in a readable font; a national store of
// 2,500,000 MWh printed in half the font); an unknown capacity unit scales nothing and shows no unit, its
// figure ending where the unit would (columns 47 and 56).
TEST(PrintedReportRules, ALargeHeatStorePrintsThousandsInTheNextUnit) {
  struct Case {
    const char* unit;
    double store2, store3;
    const char *figure2, *unit2, *figure3, *unit3;
  };
  const Case cases[] = {
      {"kW", 99999, 2500000, "99999", "MWh", "2500", "GWh"},
      {"kW", 100000, 123456789, "100", "GWh", "123457", "GWh"},
      {"MW", 2500.4, 100000, "2500", "GWh", "100", "TWh"},
      {"GW", 250000, 0, "250", "PWh", "0", "TWh"},
      {"Mw", 2500000, 2500000, "2500000", "(none)", "2500000", "(none)"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    m->input.CapacityUnit = c.unit;
    m->input.input_storage_gr2_cap = c.store2;
    m->input.input_storage_gr3_cap = c.store3;
    const ReportDocument doc = Build(*m);
    SCOPED_TRACE(std::string(c.unit) + " " + std::to_string(c.store2));
    const double unitPlace = std::string_view(c.unit2) == "(none)" ? 2.5 : 0;
    EXPECT_EQ(At(doc, 1, Col(44.5 + unitPlace), Row(28.5)), c.figure2);
    EXPECT_EQ(At(doc, 1, Col(45), Row(28.5)), c.unit2);
    EXPECT_EQ(At(doc, 1, Col(53.5 + unitPlace), Row(28.5)), c.figure3);
    EXPECT_EQ(At(doc, 1, Col(54), Row(28.5)), c.unit3);
  }
}

TEST(PrintedReportRules, MoneyUnitOfTheAnnualCostsFollowsTheEnergyUnit) {
  struct Case {
    const char* energy;
    const char* money;
    const char* heading;
  };
  const Case cases[] = {
      {"GWh/year", "EUR", "ANNUAL COSTS    (1000 EUR)"},
      {"TWh/year", "DKK", "ANNUAL COSTS    (Million DKK)"},
      {"PWh/year", "USD", "ANNUAL COSTS    (Billion USD)"},
      {"twh/year", "DKK", "ANNUAL COSTS    ()"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    m->input.EnergyUnit = c.energy;
    m->input.MonetaryUnit = c.money;
    m->engine.CostVariableTotal = 100.4;
    m->engine.CostAnnualInvestment = 200.4;
    m->engine.CostFixedOperation = 0.4;
    m->engine.CostImport = 122.5;  // halves away from zero
    m->engine.CostFoodIncome = -2.5;
    const ReportDocument doc = Build(*m);
    EXPECT_EQ(At(doc, 2, Col(3), Row(63)), c.heading);
    EXPECT_EQ(At(doc, 2, Col(20), Row(114)), "301");  // summed here, not an engine value
    EXPECT_EQ(At(doc, 2, Col(15), Row(94)), "123");
    EXPECT_EQ(At(doc, 2, Col(15), Row(81)), "-3");
  }
}

// " -  " stands only for an exact zero (also -0), only in the plant and sector columns; the CAES column
// tests the sum of its two vectors; the import/export correction is shown with its sign reversed.
TEST(PrintedReportRules, FuelBalanceZeroDashAndSigns) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  e.output_fuel_dhp[2] = 0.004;
  e.output_fuel_dhp[3] = -0.0;
  e.output_fuel_caes_elt[1] = 1.5;
  e.output_fuel_caes[1] = -1.5;
  e.output_fuel_caes_elt[2] = 1.5;
  e.output_fuel_misc1[1] = 1.5;
  const ReportDocument doc = Build(*m);
  EXPECT_EQ(At(doc, 1, Col(10), Row(99)), " -  ");
  EXPECT_EQ(At(doc, 1, Col(10), Row(101)), "0.00");
  EXPECT_EQ(At(doc, 1, Col(10), Row(103)), " -  ");
  EXPECT_EQ(At(doc, 1, Col(10), Row(116)), " -  ");
  EXPECT_EQ(At(doc, 1, Col(41.5), Row(99)), " -  ");
  EXPECT_EQ(At(doc, 1, Col(41.5), Row(101)), "1.50");
  EXPECT_EQ(At(doc, 1, Col(80), Row(99)), "0.00");  // Total
  EXPECT_EQ(At(doc, 1, Col(84), Row(99)), "-1.50");
  EXPECT_EQ(At(doc, 1, Col(84), Row(101)), "0.00");
  EXPECT_EQ(At(doc, 1, Col(93), Row(116)), "0.00");
}

// The group columns collect the sources by their exact type names; PV and hydro have start values even
// without a named source.
TEST(PrintedReportRules, RenewableGroupsByTypeName) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.NameRES1 = "Wind";
  in.NameRES2 = "Wind";
  in.NameRES3 = "wind";   // another case: no group
  in.NameRES4 = "Wind ";  // a trailing blank: no group
  in.NameRES5 = "Offshore Wind";
  in.NameRES6 = "Photo Voltaic";
  in.NameRES7 = "";
  const double amounts[] = {1, 2, 4, 8, 16, 32, 64};
  TFuelVector* sources[] = {&e.Output_fuel_res1, &e.Output_fuel_res2, &e.Output_fuel_res3,
                            &e.Output_fuel_res4, &e.Output_fuel_res5, &e.Output_fuel_res6,
                            &e.Output_fuel_res7};
  for (std::size_t r = 0; r < 7; ++r) (*sources[r])[5] = (*sources[r])[9] = amounts[r];
  e.output_fuel_misc2[5] = 0.5;
  e.hourarray_hydro_el.Fill(100);  // MW all year: 0.8784 TWh
  const ReportDocument doc = Build(*m);
  EXPECT_EQ(At(doc, 1, Col(51.5), Row(107)), "3.00");  // Wind: 1 + 2
  EXPECT_EQ(At(doc, 1, Col(51.5), Row(99)), " -  ");
  EXPECT_EQ(At(doc, 1, Col(55), Row(107)), "32.50");  // PV and CSP: 0.5 + 32
  EXPECT_EQ(At(doc, 1, Col(55), Row(116)), "32.50");
  EXPECT_EQ(At(doc, 1, Col(58.5), Row(107)), "16.00");  // offshore and wave
  EXPECT_EQ(At(doc, 1, Col(62), Row(107)), "0.88");     // hydro production
  EXPECT_EQ(At(doc, 1, Col(34.5), Row(107)), " -  ");   // the first hydro column is the plants' fuel
}

TEST(PrintedReportRules, StrategyTextOfTheRegulationChoice) {
  struct Case {
    const char* choice;
    const char* text;
  };
  const Case cases[] = {
      {"No", "Technical regulation no. 3"},
      {"Yes", "Market regulation no. 2"},
      {"New", "Market regulation NEW"},
      {"no", "(none)"},  // an unknown choice prints nothing there
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    m->input.Input_Button_Price = c.choice;
    m->input.input_regulation = 3;
    m->input.input_marketmodel = 2;
    EXPECT_EQ(At(Build(*m), 1, Col(78), Row(8)), c.text) << c.choice;
  }
}

TEST(PrintedReportRules, PaymentColumnsAndAveragePrices) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  e.stat_export[16] = 2;               // TWh/year
  e.stat_export_payment[16] = 0.0001;  // million: 100 in the money unit
  e.stat_import_payment[1] = 2.5;      // a month's payment, halves to even
  const ReportDocument doc = Build(*m);
  EXPECT_EQ(At(doc, 1, Col(94), Row(88)), "-");  // no import over the year: no price
  EXPECT_EQ(At(doc, 1, Col(94), Row(59)), "2");
  EXPECT_EQ(At(doc, 1, Col(98), Row(88)), "50");
  EXPECT_EQ(At(doc, 1, Col(98), Row(91)), "100");
  EXPECT_EQ(At(doc, 1, Col(98), Row(86)), "(DKK/MWh)");
}

TEST(PrintedReportRules, OnePageWithoutTheSecond) {
  auto m = MakeDefaultModel();
  m->run.PrintExtraPage = false;
  const ReportDocument doc = Build(*m);
  ASSERT_EQ(doc.Pages.size(), 1u);
  const auto* date = std::get_if<ReportText>(&doc.Pages[0].Items.back());
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->Text, "05-March-2026 [14:07]");
  EXPECT_EQ(date->Y, Row(119));
  m->run.PrintExtraPage = true;
  EXPECT_EQ(Build(*m).Pages.size(), 2u);
}

// The heading beside the stabilisation shares starts where the sum of "Demand after solar and CSHP"
// starts, whatever its width.
TEST(PrintedReportRules, StabilisationHeadingStartsWhereTheDemandSumStarts) {
  auto m = MakeDefaultModel();
  m->input.input_dh_ann_gr2 = 12345.678;
  m->input.input_dh_ann_gr3 = 0;
  const ReportDocument doc = Build(*m);
  const auto& items = doc.Pages[0].Items;
  int headings = 0;
  for (const ReportItem& item : items) {
    const auto* t = std::get_if<ReportText>(&item);
    if (t == nullptr || t->Anchor != TextAnchor::StartOfItem) continue;
    ++headings;
    const auto& sum = std::get<ReportText>(items.at(static_cast<std::size_t>(t->Ref)));
    EXPECT_EQ(sum.X, Col(32));
    EXPECT_EQ(sum.Y, Row(25));
    EXPECT_EQ(sum.Text, "12345.68");
  }
  EXPECT_EQ(headings, 4);
}

TEST(PrintedReportRules, TextsOfTheDataSetAndTheLocale) {
  auto m = MakeDefaultModel();
  m->fmt = NumberFormat{','};
  m->input.DataSetName = "Vind\xE6rk.txt";  // Windows-1252 bytes
  m->input.NameRES1 = "Vind\xC3\xA6rk";     // already UTF-8
  m->input.NameRES2 = "";
  m->engine.WarningText = "Critical excess;";
  m->input.input_AddExport_TWh = 1.5;
  PrintStamp stamp = test::FixedStamp();
  stamp.MonthNames[2] = "M\xC3\xA4rz";
  const ReportDocument doc = BuildPrintedReport(*m, stamp);
  EXPECT_EQ(At(doc, 1, Col(3), Row(3)), "Input         Vind\xC3\xA6rk.txt");
  EXPECT_EQ(At(doc, 1, Col(3), Row(29)), "Vind\xC3\xA6rk");
  EXPECT_EQ(At(doc, 1, Col(3), Row(31)), "(none)");  // an empty name prints nothing
  EXPECT_EQ(At(doc, 1, Col(26), Row(9.5)), "1,50");
  EXPECT_EQ(At(doc, 1, ColW(3), Row(119)), "05-M\xC3\xA4rz-2026 [14:07]");
  const auto& output = std::get<ReportText>(doc.Pages[0].Items.at(36));
  EXPECT_EQ(output.Text, "Output          Critical excess;");
  EXPECT_EQ(output.Font, ReportFont::Title);
  EXPECT_EQ(output.Fit.WhenTooWide, TooWide::BreakOnce);
}

// A value that cannot be written ends the build with an error naming the page, the block and the cell.
TEST(PrintedReportRules, AValueThatCannotBeWrittenNamesItsCell) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::function<void(Model&)> set;
    const char* message;
  };
  const Case cases[] = {
      {[](Model& m) { m.engine.stat_import[1] = 1e23; },  // thousands of it still too large
       "Printed report page 1, monthly balance table, \"Imp\", January: Range check error"},
      {[&](Model& m) { m.engine.stat_KEOL[16] = nan; },
       "Printed report page 1, monthly balance table, \"CEEP\", annual total: Invalid floating point "
       "operation"},
      {[](Model& m) { m.input.input_cap_chp2_el = std::numeric_limits<double>::infinity(); },
       "Printed report page 1, groups 2 and 3, \"input_cap_chp2_el\": Invalid floating point operation"},
      {[](Model& m) { m.engine.output_fuel_pp[3] = -1e19; },
       "Printed report page 1, fuel balance, \"  PP\", N.Gas: Range check error"},
      {[&](Model& m) { m.engine.CostCoal = nan; },
       "Printed report page 2, annual costs, \"Coal         = \": Invalid floating point operation"},
      {[](Model& m) { m.engine.stat_gasgrid_import[13] = 1e300; },
       "Printed report page 2, natural gas exchange, \" port\", Average: Range check error"},
  };
  for (const Case& c : cases) {
    auto m = MakeDefaultModel();
    c.set(*m);
    try {
      Build(*m);
      ADD_FAILURE() << "no error: " << c.message;
    } catch (const PrintedReportError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace zv
