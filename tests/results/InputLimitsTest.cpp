// The run's check of the data set against the limits of the form's number fields: which values it refuses,
// which it runs with a warning, and which it leaves alone, for single and serial runs; and that the results
// text and the cost overview refuse before they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "binding/FieldLimits.h"
#include "dataset/Errors.h"
#include "results/CostOverview.h"
#include "results/InputLimits.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

// Serial runs of two steps over the wind capacity.
void serial(Model& m) {
  m.run.SerialMode = "On";
  m.run.SerialInput = "RES1";
  m.run.SerialCount = 2;
}

TEST(InputLimits, TheStartUpDataSetLiesWithinEveryLimit) {
  auto m = test::ShownDefaultModel();
  EXPECT_TRUE(FindValuesBeyondLimits(*m).empty());
}

// Each case sets values of the data set (and the serial settings) and says what the check finds.
TEST(InputLimits, ANegativeValueWhereTheFieldTakesNoneIsRefusedAnyOtherBeyondItsLimitsIsSaid) {
  struct Case {
    const char* Name;
    void (*Set)(Model& m);
    std::string Refused;                // the error's text; empty: the run goes on
    std::vector<std::string> Warnings;  // when it goes on
  };
  const Case cases[] = {
      {"negative wind capacity", [](Model& m) { m.input.input_RES1_capacity = -500; },
       "input_RES1_capacity= is -500, below its limits 0 to 9999999: no run takes a negative value there", {}},
      {"two negative values, both named",
       [](Model& m) {
         m.input.input_RES1_capacity = -500;
         m.input.input_eff_pp_el = -0.4;
       },
       "input_RES1_capacity= is -500, below its limits 0 to 9999999; input_eff_pp_el= is -0.4, below its "
       "limits 0 to 1: no run takes a negative value there",
       {}},
      {"a negative lifetime (a whole number)", [](Model& m) { m.input.input_Period_PP = -5; },
       "input_Period_PP= is -5, below its limits 0 to 100: no run takes a negative value there", {}},
      {"a negative value below a minimum above 0", [](Model& m) { m.input.input_V2G_Eff_Inv = -0.5; },
       "input_V2G_Eff_Inv= is -0.5, below its limits 0.1 to 1: no run takes a negative value there", {}},
      {"an efficiency above 1", [](Model& m) { m.input.input_eff_pp_el = 1.2; }, "",
       {"input_eff_pp_el= is 1.2, beyond its limits 0 to 1: run as it stands"}},
      {"below a minimum above 0", [](Model& m) { m.input.input_V2G_Eff_Inv = 0.05; }, "",
       {"input_V2G_Eff_Inv= is 0.05, beyond its limits 0.1 to 1: run as it stands"}},
      {"a field checked twice: the tighter limits", [](Model& m) { m.input.Input_CSP_Power_cap = 500000; },
       "", {"Input_CSP_Power_cap= is 500000, beyond its limits 0 to 99999: run as it stands"}},
      {"a correction factor takes negative values", [](Model& m) { m.input.input_RES1_factor = -0.5; }, "",
       {}},
      {"the CAES gas tax below its negative minimum", [](Model& m) { m.input.input_Tax_CAES = -600; },
       "", {"input_Tax_CAES= is -600, beyond its limits -500 to 99999: run as it stands"}},
      {"a serial step below 0 is refused, one beyond its maximum said",
       [](Model& m) {
         serial(m);
         m.input.TS_input[1] = -500;
         m.input.TS_input[2] = 1e12;
       },
       "TS_input[1]= is -500 (serial step 1 of RES1), below its limits 0 to 9999999: no run takes a negative "
       "value there",
       {}},
      {"a serial step beyond its maximum",
       [](Model& m) {
         serial(m);
         m.input.TS_input[1] = 100;
         m.input.TS_input[2] = 1e12;
       },
       "", {"TS_input[2]= is 1000000000000 (serial step 2 of RES1), beyond its limits 0 to 9999999: run as it stands"}},
      {"steps the serial run does not reach, and the capacity its steps replace",
       [](Model& m) {
         serial(m);
         m.input.TS_input[1] = 100;
         m.input.TS_input[2] = 200;
         m.input.TS_input[3] = -500;
         m.input.input_RES1_capacity = -500;
       },
       "", {}},
      {"serial steps in a single run", [](Model& m) { m.input.TS_input[1] = -500; }, "", {}},
      {"serial steps without a varied input",
       [](Model& m) {
         serial(m);
         m.run.SerialInput = "No input";
         m.input.TS_input[1] = -500;
       },
       "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto m = test::ShownDefaultModel();
    c.Set(*m);
    if (!c.Refused.empty()) {
      try {
        CheckInputLimits(*m);
        ADD_FAILURE() << "not refused";
      } catch (const ZorvaError& e) {
        EXPECT_EQ(e.what(), c.Refused);
      }
      continue;
    }
    EXPECT_EQ(CheckInputLimits(*m), c.Warnings);
  }
}

// The results text and the cost overview check the data set as the form gives it, before they run: a
// refused value leaves no line, and a value run as it stands is said in the results' warning line.
TEST(InputLimits, TheResultsTextRefusesBeforeItRunsAndSaysTheWarningInItsLine) {
  auto m = test::ShownDefaultModel();
  m->form.edit("RES1_capacity").SetText("-500");
  std::vector<std::string> lines;
  EXPECT_THROW(FindLines(*m, lines), ZorvaError);
  EXPECT_THROW(FindLinesCost(*m, lines), ZorvaError);
  EXPECT_TRUE(lines.empty());

  m->form.edit("RES1_capacity").SetText("1000");
  m->form.edit("eff_pp_el").SetText("1.2");
  test::SetSections(m->run, true, false, false, false);
  FindLines(*m, lines);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1],
            " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: input_eff_pp_el= is 1.2, beyond its limits 0 to 1: run as it "
            "stands \xA7\xA7\xA7\xA7\xA7 ");
}

}  // namespace
}  // namespace zv
