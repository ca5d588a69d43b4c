// The run's check of the data set against the limits of the form's number fields: which values it refuses,
// which it runs with a warning, and which it leaves alone, for single and serial runs; and that the results
// text and the cost overview refuse before they run.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "binding/BindingTable.h"
#include "binding/FieldLimits.h"
#include "binding/InputLimitTable.h"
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

// The table the check reads, as the model resolved it: every key of a number field with limits has one
// quantity and no other key has one; each row reads the variable its field carries; a quantity of which no
// run takes a negative value belongs to a field whose limits take none (its refusal says "below its limits 0
// to ..."); the serial steps stand in step order.
TEST(InputLimits, TheResolvedTableGivesEveryCheckedFieldItsVariableAndOneQuantity) {
  auto m = test::ShownDefaultModel();
  const InputLimitTable& table = *m->inputLimits;
  std::map<std::string_view, const InputLimitRow*> rows;
  for (const auto* part : {&table.Fields, &table.SerialSteps})
    for (const InputLimitRow& row : *part) {
      EXPECT_TRUE(rows.emplace(row.Key, &row).second) << row.Key;
      EXPECT_TRUE(!TakesNoNegativeValue(row.Quantity) || row.Min >= 0 || row.Computed != nullptr) << row.Key;
    }
  std::set<std::string_view> quantified;
  for (const KeyQuantityRow& row : KeyQuantities()) {
    EXPECT_TRUE(quantified.insert(row.Key).second) << "twice: " << row.Key;
    EXPECT_TRUE(rows.contains(row.Key)) << "no checked field: " << row.Key;
  }
  for (std::span<const BindingRow> bound : AllBindingTables())
    for (const BindingRow& row : bound) {
      const auto checked = rows.find(row.Variable.Name);
      if (checked == rows.end() || row.Kind != BoundKind::Edit) continue;
      const DataSetMember& member = *checked->second->Member;
      const void* read = member.Kind == ValueKind::Integer ? static_cast<void*>(&member.IntegerIn(m->input))
                                                           : static_cast<void*>(&member.DoubleIn(m->input));
      EXPECT_EQ(read, row.Variable.Address(*m)) << row.Control;
    }
  for (std::size_t i = 0; i < table.SerialSteps.size(); ++i)
    EXPECT_EQ(table.SerialSteps[i].Key, "TS_input[" + std::to_string(i + 1) + "]");
}

// Each case sets values of the data set (and the serial settings) and says what the check finds.
TEST(InputLimits, ANegativeValueOfAQuantityThatTakesNoneIsRefusedAnyOtherBeyondItsLimitsIsSaid) {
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
      // A negative price, cost or price addition, or a negative interest rate above -100 %, is a plan.
      {"a negative addition to the external price", [](Model& m) { m.input.input_nordpool_add_fac = -10; }, "",
       {"input_nordpool_add_fac= is -10, beyond its limits 0 to 99999: run as it stands"}},
      {"a negative price and investment cost",
       [](Model& m) {
         m.input.input_fuel_price[1] = -5;
         m.input.input_Inv_Wind = -0.5;
       },
       "",
       {"input_Inv_Wind= is -0.5, beyond its limits 0 to 99999: run as it stands",
        "input_fuel_price[1]= is -5, beyond its limits 0 to 99999: run as it stands"}},
      {"a negative interest rate", [](Model& m) { m.input.input_Interest = -1; }, "",
       {"input_Interest= is -1, beyond its limits 0 to 50: run as it stands"}},
      {"an interest rate of -100 %", [](Model& m) { m.input.input_Interest = -100; },
       "input_Interest= is -100, below its limits 0 to 50: no run takes an interest rate of -100 % or below: "
       "the annual cost of an investment would be infinite or negative",
       {}},
      {"a negative store size and an interest rate below -100 %, both named",
       [](Model& m) {
         m.input.input_hydro_storage = -100;
         m.input.input_Interest = -200;
       },
       "input_hydro_storage= is -100, below its limits 0 to 999999: no run takes a negative value there; "
       "input_Interest= is -200, below its limits 0 to 50: no run takes an interest rate of -100 % or below: "
       "the annual cost of an investment would be infinite or negative",
       {}},
      {"a negative share", [](Model& m) { m.input.input_V2G_MaxShare = -0.2; },
       "input_V2G_MaxShare= is -0.2, below its limits 0 to 1: no run takes a negative value there", {}},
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
