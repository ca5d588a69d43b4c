// The cost pages: prices, the investment rows with their annuities, group sums and totals, and the
// captions the reports copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SummariesFixture.h"
#include "dataset/Errors.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "pages/CostPagesRows.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"
#include "results/CostOverview.h"
#include "results/CostPageTexts.h"

namespace zv {
namespace {

std::string Text0(double value) {
  return FigureText(0, value, NumberFormat{}, "test");
}

const InvestmentCostRow& EngineRow(int slot) {
  return kInvestmentCostRows[static_cast<std::size_t>(slot - 1)];
}

double Investment(const Model& m, int slot) {
  const InvestmentCostRow& row = EngineRow(slot);
  return row.HasSize ? m.engine.InvestmentSize[slot] * (m.input.*row.Investment) : m.input.*row.Investment;
}

// The page rows name the engine's rows as the engine's table does, and every row is on the page once.
TEST(CostPages, RowTableMatchesTheInvestmentRows) {
  std::array<int, 102> seen{};
  for (const CostPageRow& row : kCostPageRows) {
    ASSERT_GE(row.Slot, 1);
    ++seen[static_cast<std::size_t>(row.Slot)];
    const InvestmentCostRow& engine = EngineRow(row.Slot);
    EXPECT_EQ(row.Ann, engine.AnnualName) << row.Slot;
    if (*engine.SizeName != '\0') {
      EXPECT_EQ(row.Size, engine.SizeName) << row.Slot;
    }
    EXPECT_EQ(row.Inv.empty(), !engine.HasSize) << row.Slot;
  }
  for (int slot = 1; slot <= 101; ++slot) EXPECT_EQ(seen[static_cast<std::size_t>(slot)], 1) << slot;
}

// Every row: the total investment is the cost capacity times the unit investment, the annual
// investment is the total over the annuity's present-value factor, and the fixed O&M its share of the
// total; each caption shows its figure.
TEST(CostPages, RowsShowInvestmentAnnuityAndFixedCosts) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const auto& e = f.e();
  const auto& in = f.in();
  int nonZero = 0;
  for (const CostPageRow& row : kCostPageRows) {
    const InvestmentCostRow& engine = EngineRow(row.Slot);
    const double investment = Investment(f.m(), row.Slot);
    const double factor = AnnuityPresentValueFactor(in.*engine.Lifetime, in.input_Interest);
    EXPECT_DOUBLE_EQ(e.AnnualInvestment[row.Slot], investment / factor) << row.Ann;
    EXPECT_DOUBLE_EQ(e.FixedOMCostsShown[row.Slot], investment * (in.*engine.FixedShare) / 100) << row.FOM;
    if (!row.Inv.empty()) {
      EXPECT_EQ(f.Caption(row.Inv), Text0(investment)) << row.Inv;
    }
    EXPECT_EQ(f.Caption(row.Ann), Text0(e.AnnualInvestment[row.Slot])) << row.Ann;
    EXPECT_EQ(f.Caption(row.FOM), Text0(e.FixedOMCostsShown[row.Slot])) << row.FOM;
    if (e.AnnualInvestment[row.Slot] >= 0.5) ++nonZero;
  }
  EXPECT_GT(nonZero, 25);  // the busy data set gives many rows a size
  EXPECT_EQ(f.Caption("Size2"), "    1000 MW-e");
  EXPECT_EQ(f.Caption("Size40"), "    8.00 TWh/year");
  EXPECT_EQ(f.Caption("Size4"), "      20 GWh");
  EXPECT_EQ(f.Caption("Size_n2_air"), FigureText(2, e.N2HydroN2, NumberFormat{}, "x") + " MtN2/y");
}

TEST(CostPages, TotalsAreTheSumsOfTheirRows) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const auto& e = f.e();
  auto sum = [&](std::initializer_list<int> slots, auto figure) {
    double total = 0;
    for (int slot : slots) total += figure(slot);
    return total;
  };
  auto annual = [&](int s) { return e.AnnualInvestment[s]; };
  auto fixed = [&](int s) { return e.FixedOMCostsShown[s]; };
  auto invest = [&](int s) { return Investment(f.m(), s); };
  EXPECT_EQ(f.Caption("Ann665"), Text0(sum({50, 91, 93}, annual)));
  EXPECT_EQ(f.Caption("Inv665"), Text0(sum({50, 91, 93}, invest)));
  EXPECT_EQ(f.Caption("Ann666"), Text0(sum({51, 90, 92, 94}, annual)));
  EXPECT_EQ(f.Caption("FOM666"), Text0(sum({51, 90, 92, 94}, fixed)));
  EXPECT_EQ(f.Caption("Inv666"), Text0(sum({51, 90, 92, 94}, invest)));
  const auto additional = {29, 30, 31, 33, 34, 35, 36, 37, 38, 39, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
  double various = 0, allAnnual = 0, allFixed = 0;
  for (int s : additional) various += e.AnnualInvestment[s];
  EXPECT_EQ(f.Caption("Ann_various_sum"), Text0(various));
  for (const InvestmentCostRow& row : kInvestmentCostRows) {
    if (CountsInAnnualInvestment(row.Slot)) allAnnual += e.AnnualInvestment[row.Slot];
    allFixed += e.FixedOMCostsShown[row.Slot];
  }
  EXPECT_DOUBLE_EQ(e.CostAnnualInvestment, allAnnual);
  EXPECT_EQ(f.Caption("Label657"), Text0(allAnnual));
  EXPECT_EQ(f.Caption("Label659"), Text0(allFixed));
  const auto& in = f.in();
  EXPECT_EQ(f.Caption("Label1201"),
            Text0(in.Input_Size_transport_bicycles + in.Input_Size_transport_motorbikes));
  EXPECT_EQ(f.Caption("Label1101"), "1000-Units");
}

// The captions that the results text and the cost overview copy: every one is written, none is empty.
TEST(CostPages, CaptionsTheReportsCopyAreWritten) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  std::vector<std::string> copied;
  auto add = [&](const char* prefix, int first, int last) {
    for (int k = first; k <= last; ++k) copied.push_back(prefix + std::to_string(k));
  };
  for (const char* prefix : {"Inv"}) {
    add(prefix, 1, 29), add(prefix, 40, 57), add(prefix, 68, 89);
  }
  for (const char* prefix : {"Ann", "FOM"}) add(prefix, 1, 89);
  for (const char* name : {"Inv665", "Inv666", "Ann665", "Ann666", "FOM665", "FOM666"})
    copied.push_back(name);
  for (const std::string& name : copied) EXPECT_EQ(f.Caption(name).size() >= 8, true) << name;
}

// The annual-costs section of the results text and the cost overview print the Inv, Ann and FOM texts
// of the cost pages: what they print is what the pages show.
TEST(CostPages, ReportsPrintTheCaptionsThePagesShow) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  struct Copied {
    const char* prefix;
    CostValueColumn column;
    int first, last;
  };
  int compared = 0;
  for (const Copied& c :
       {Copied{"Inv", CostValueColumn::Inv, 1, 29}, Copied{"Inv", CostValueColumn::Inv, 40, 57},
        Copied{"Inv", CostValueColumn::Inv, 68, 89}, Copied{"Ann", CostValueColumn::Ann, 1, 89},
        Copied{"FOM", CostValueColumn::FOM, 1, 89}, Copied{"Inv", CostValueColumn::Inv, 665, 666},
        Copied{"Ann", CostValueColumn::Ann, 665, 666}, Copied{"FOM", CostValueColumn::FOM, 665, 666}}) {
    for (int k = c.first; k <= c.last; ++k) {
      const std::string name = c.prefix + std::to_string(k);
      EXPECT_EQ(CostValueText(f.m(), c.column, k), f.Caption(name)) << name;
      ++compared;
    }
  }
  EXPECT_EQ(compared, 29 + 18 + 22 + 89 + 89 + 6);
}

// A figure wider than its caption: the page shows it in full, and the reports print the same text, so
// neither hides a real cost behind an empty caption.
TEST(CostPages, AHugeFigureShowsTheSameTextOnThePageAndInTheReports) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) { in.input_Inv_HP2 = 1e12; });
  RefreshCostPages(f.m());
  const std::string investment = f.Caption("Inv3");
  const std::string annual = f.Caption("Ann3");
  ASSERT_GE(investment.size(), 10u);
  ASSERT_GE(annual.size(), 10u);
  EXPECT_EQ(investment, Text0(f.m().engine.InvestmentSize[3] * 1e12));
  EXPECT_EQ(investment.find(' '), std::string::npos);
  EXPECT_EQ(CostValueText(f.m(), CostValueColumn::Inv, 3), investment);
  EXPECT_EQ(CostValueText(f.m(), CostValueColumn::Ann, 3), annual);

  // The cost overview prints the row as the page shows it.
  std::vector<std::string> lines;
  AppendCostOverview(f.m(), LocalDateTime{2024, 3, 5, 9, 7}, lines);
  const char d = f.m().delim;
  const std::string cells = d + investment + d + annual + d + f.Caption("FOM3") + d;
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) { return line.find(cells) != std::string::npos; }),
            1);
}

TEST(CostPages, NoPriceShowsADashAndCostShowReadsNoForm) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) { in.input_eff_pp_el = 0; });
  RefreshCostPages(f.m());
  EXPECT_EQ(f.Caption("PP_production_price"), "        -");
  EXPECT_EQ(f.Caption("HydroPower_price"), "       0");
  EXPECT_EQ(f.Caption("HydroPump_price_mul").size(), 8u);

  // The Cost tab shows the prices of the data set as it stands, and only twenty of them.
  f.in().input_eff_pp_el = 0.4;
  f.in().input_VC_hydro = 7;
  f.in().input_VC_pp = 3;
  for (const PriceCaptionRow& row : kPriceCaptionRows)
    f.m().form.label(row.Caption).Caption = std::string(1, 'x');
  CostShow(f.m());
  int rewritten = 0;
  for (const PriceCaptionRow& row : kPriceCaptionRows) {
    EXPECT_EQ(f.Caption(row.Caption) != "x", row.OnCostShow) << row.Caption;
    rewritten += row.OnCostShow;
  }
  EXPECT_EQ(rewritten, 20);
  EXPECT_EQ(f.Caption("HydroPower_price"), "       7");
  EXPECT_NE(f.Caption("PP_production_price"), "        -");
}

TEST(CostPages, GigawattScaleUnits) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) {
    in.CapacityUnit = "GW";
    in.EnergyUnit = "PWh/year";
    in.StorageUnit = "TWh";
    in.MonetaryUnit = "EUR";
  });
  RefreshCostPages(f.m());
  const std::string carbon = f.Caption("Size49");
  EXPECT_EQ(carbon.substr(carbon.size() - 8), " GtCO2/y");
  EXPECT_EQ(f.Caption("Size_n2_air").substr(f.Caption("Size_n2_air").size() - 7), " GtN2/y");
  EXPECT_EQ(f.Caption("Size2"), "    1000 GW-e");
  EXPECT_EQ(f.Caption("Size44").substr(8), " GW-bio");
}

// Without a heat demand per house the number of heated houses cannot be given: a dash when there is
// individual heat (the investment rows then refuse with a message), 0 when there is none.
TEST(CostPages, HeatedHousesWithoutAHeatDemandPerHouse) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  EXPECT_EQ(f.Caption("sumbuildings"),
            Text0(f.m().summaries.HH_total_heat / 15000 * 1000000) + " 1000-Units");

  f.Load([](InputDataSet& in) { in.input_Heatdemand_PerHouse = 0; });
  EXPECT_THROW(RefreshAllAfterLoad(f.m()), ZorvaError);
  // The other pages still show the loaded data set.
  EXPECT_EQ(f.Caption("CCS_Capaity_CO2"), "    1000");

  test::SummariesFixture none(false);
  none.Load([](InputDataSet& in) { in.input_Heatdemand_PerHouse = 0; });
  RefreshAllAfterLoad(none.m());
  EXPECT_EQ(none.Caption("sumbuildings"), "       0 1000-Units");
}

}  // namespace
}  // namespace zv
