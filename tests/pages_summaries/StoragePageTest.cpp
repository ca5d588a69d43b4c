// The storage market analysis panel: opening, the strategy cycle, the example storage and the tool's run.
#include <gtest/gtest.h>

#include <string>

#include "SummariesFixture.h"
#include "dataset/Errors.h"
#include "pages/PageHandlers.h"
#include "pages/StoragePage.h"
#include "pages/StoragePageTables.h"
#include "pages/SummariesCaptions.h"

namespace zv {
namespace {

bool Visible(test::SummariesFixture& f, std::string_view name) {
  return f.m().form.Find(name)->Visible;
}

TEST(StoragePage, TheCaesButtonOpensAndClosesThePanel) {
  test::SummariesFixture f;
  for (std::string_view name : kStoragePanelControls) EXPECT_FALSE(Visible(f, name)) << name;
  CAESClick(f.m());
  for (std::string_view name : kStoragePanelControls) {
    const bool decidedByStrategy =
        name == "StaticText23" || name == "Max_price" || name == "CAES_hour_period";
    EXPECT_EQ(Visible(f, name), !decidedByStrategy) << name;
  }
  // A strategy shows the end-hour field; closing the panel hides it with the rest.
  f.m().form.button("Strategy").Caption = "Strategy 7";
  StrategyClick(f.m());
  ASSERT_TRUE(Visible(f, "CAES_hour_period"));
  f.m().form.Find("Max_price")->Visible = true;
  f.m().form.Find("StaticText23")->Visible = true;
  CAESClick(f.m());
  for (std::string_view name : kStoragePanelControls) EXPECT_FALSE(Visible(f, name)) << name;
}

// Every result text of the panel has its caption beside it, the compressor taxes included.
TEST(StoragePage, EveryResultHasItsCaption) {
  test::SummariesFixture f;
  CAESClick(f.m());
  struct Caption {
    const char* label;
    const char* text;
  };
  for (const Caption& c :
       {Caption{"Label378", "Income electricity (MDKK)"}, Caption{"Label379", "Cost electricity (MDKK)"},
        Caption{"Label380", "Cost compressor operation (MDKK)"},
        Caption{"LabelCompressorTaxes", "Cost compressor Taxes"},
        Caption{"Label382", "Cost turbine operation (MDKK)"}, Caption{"Label381", "Cost natural gas (MDKK)"},
        Caption{"Label384", "Value of storage diff (MDKK)"}, Caption{"Label383", "Net income (MDKK)"},
        Caption{"Label385", "Max storage (GWh)"}}) {
    EXPECT_EQ(f.Caption(c.label), c.text) << c.label;
    EXPECT_TRUE(Visible(f, c.label)) << c.label;
  }
}

// The window's clicks reach the panel's handlers once the input pages are wired.
TEST(StoragePage, TheWiredButtonsRunTheirHandlers) {
  test::SummariesFixture f;
  WirePageHandlers(f.m());
  f.m().form.button("CAES").Click();
  EXPECT_TRUE(Visible(f, "Ngas_price"));
  f.m().form.button("Strategy").Click();
  EXPECT_EQ(f.m().form.button("Strategy").Caption, "Strategy 5");
  f.m().form.button("Show_CAES").Click();
  EXPECT_EQ(f.m().form.button("Show_CAES").Caption, "On");
  f.m().form.button("CAEScalculate").Click();
  EXPECT_NE(f.Caption("StaticText16"), "");
  EXPECT_NE(f.m().form.button("wait").Caption, "Please Wait!!!");
}

TEST(StoragePage, TheStrategyButtonCyclesFromFourToEight) {
  test::SummariesFixture f;
  auto& strategy = f.m().form.button("Strategy");
  ASSERT_EQ(strategy.Caption, "Strategy 4");
  struct Expected {
    const char* Caption;
    bool HourPeriod;
    const char* Label376;
    const char* Label560;
  };
  // clang-format off
  const Expected cycle[] = {
    {"Strategy 5", false, "Average period (hours)",              "Practical Historical Strategy"},
    {"Strategy 6", false, "Max Number of Iterations",            "Optimal Strategy"},
    {"Strategy 7", false, "Max Number of Iterations",            "Optimal Strategy 24 hours"},
    {"Strategy 8", true,  "Starthour(prior to x)& no. of hours", "Define your own hours"},
    {"Strategy 4", false, "Average period (hours)",              "Practical Prognostic Strategy"},
  };
  // clang-format on
  for (const Expected& step : cycle) {
    StrategyClick(f.m());
    EXPECT_EQ(strategy.Caption, step.Caption);
    EXPECT_EQ(Visible(f, "CAES_hour_period"), step.HourPeriod) << step.Caption;
    EXPECT_FALSE(Visible(f, "Max_price")) << step.Caption;
    EXPECT_TRUE(Visible(f, "CAES_hour_time")) << step.Caption;
    EXPECT_TRUE(Visible(f, "wait")) << step.Caption;
    EXPECT_EQ(f.Caption("Label376"), step.Label376);
    EXPECT_EQ(f.Caption("Label560"), step.Label560);
  }
}

TEST(StoragePage, StrategiesOneToThreeFollowEachOther) {
  test::SummariesFixture f;
  auto& strategy = f.m().form.button("Strategy");
  strategy.Caption = "Strategy 1";
  StrategyClick(f.m());
  EXPECT_EQ(strategy.Caption, "Strategy 2");
  EXPECT_EQ(f.m().form.button("wait").Caption, "Press calculate");
  EXPECT_TRUE(Visible(f, "wait"));
  EXPECT_FALSE(Visible(f, "Max_price"));
  StrategyClick(f.m());
  EXPECT_EQ(strategy.Caption, "Strategy 3");
  EXPECT_TRUE(Visible(f, "Max_price"));
  EXPECT_FALSE(Visible(f, "CAES_hour_time"));
  EXPECT_FALSE(Visible(f, "wait"));
  StrategyClick(f.m());
  EXPECT_EQ(strategy.Caption, "Strategy 4");
  EXPECT_EQ(f.Caption("Label560"), "Practical Prognostic Strategy");
}

// The example storage is loaded whichever way the caption turns.
TEST(StoragePage, ExampleStorageIsLoadedOnBothToggles) {
  test::SummariesFixture f;
  auto& button = f.m().form.button("Show_CAES");
  for (const char* caption : {"On", "Off"}) {
    f.in().input_cap_pump_el = 1;
    f.in().Filnavn_prices = "Hour_nordpool.txt";
    Show_CAESClick(f.m());
    EXPECT_EQ(button.Caption, caption);
    EXPECT_EQ(f.in().input_cap_pump_el, 214);
    EXPECT_EQ(f.in().input_eff_turbine_el, 2.441);
    EXPECT_EQ(f.in().Filnavn_prices, "Price_DKV_2003.txt");
    EXPECT_EQ(f.m().form.edit("cap_pump_el").Text(), "214");
    EXPECT_EQ(f.Caption("StaticText26"), "      17");
    EXPECT_EQ(f.Caption("average_price"), f.Caption("StaticText1"));
  }
}

TEST(StoragePage, CalculateShowsTheResultsAndTheElapsedTime) {
  test::SummariesFixture f;
  f.m().form.edit("Max_price").SetText("35.5");
  CAEScalculateClick(f.m());
  EXPECT_EQ(f.Caption("StaticText23"), "   35.50");
  EXPECT_EQ(f.Caption("StaticText21").size(), 8u);  // the net income with five decimals
  EXPECT_EQ(f.m().form.button("wait").Caption, "0:00:00");
}

// The example storage run through the storage market tool: every result text shows the figure the tool
// left, with the table's decimals, and a storage that trades on the example prices sells and pumps.
TEST(StoragePage, CalculateShowsWhatTheStorageMarketToolComputed) {
  test::SummariesFixture f;
  Show_CAESClick(f.m());
  for (const char* strategy : {"Strategy 4", "Strategy 6", "Strategy 8"}) {
    SCOPED_TRACE(strategy);
    f.m().form.button("Strategy").Caption = strategy;
    CAEScalculateClick(f.m());
    const auto& e = f.e();
    EXPECT_GT(e.CaesIncomeElectricity, 0);
    EXPECT_GT(e.CaesCostCompressor, 0);  // the price file has negative hours: the electricity may pay
    EXPECT_GT(e.CaesExtraResult3, 0);
    struct Shown {
      const char* text;
      double value;
      int decimals;
    };
    for (const Shown& s :
         {Shown{"StaticText16", e.CaesIncomeElectricity, 2}, Shown{"StaticText17", e.CaesCostElectricity, 2},
          Shown{"StaticText18", e.CaesCostCompressor, 2}, Shown{"StaticText28", e.CaesExtraResult2, 2},
          Shown{"StaticText19", e.CaesCostTurbine, 2}, Shown{"StaticText20", e.CaesCostNaturalGas, 2},
          Shown{"StaticText22", e.CaesExtraResult1, 2}, Shown{"StaticText21", e.CaesNetIncome, 5},
          Shown{"StaticText24", e.CaesExtraResult3, 2}, Shown{"StaticText23", f.in().CaesMaxPrice, 2}})
      EXPECT_EQ(f.Caption(s.text), FigureText(s.decimals, s.value, f.m().fmt, s.text)) << s.text;
    // The net income is what the texts beside it add up to.
    EXPECT_NEAR(e.CaesNetIncome,
                e.CaesIncomeElectricity + e.CaesExtraResult1 - e.CaesCostElectricity - e.CaesCostCompressor -
                    e.CaesCostTurbine - e.CaesCostNaturalGas - e.CaesExtraResult2,
                1e-9);
  }
}

// A price file that cannot be read ends the run: the results stay empty and the wait button shows again
// what it showed before, not "Please Wait!!!" for ever.
TEST(StoragePage, AFailedCalculationLeavesNoStaleResults) {
  test::SummariesFixture f;
  CAEScalculateClick(f.m());
  f.m().form.button("wait").Caption = "Press calculate";
  f.in().Filnavn_prices = "missing.txt";
  f.m().form.label("Hour_file_prices").Caption = "missing.txt";
  EXPECT_THROW(CAEScalculateClick(f.m()), FileNotFoundError);
  for (const char* result : {"StaticText16", "StaticText21", "StaticText23", "StaticText24"})
    EXPECT_EQ(f.Caption(result), "") << result;
  EXPECT_EQ(f.m().form.button("wait").Caption, "Press calculate");
}

}  // namespace
}  // namespace zv
