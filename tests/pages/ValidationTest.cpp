// The numeric field validator in both decimal-separator locales, and the limit table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "binding/MainForm.h"
#include "dataset/Errors.h"
#include "pages/PageHandlers.h"
#include "pages/Validation.h"

namespace zv {
namespace {

std::string& StatusOf(Model& m) {
  return m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
}

// Texts in the "." locale; the "," locale swaps the separator of the typed and of the expected text.
struct ValidationCase {
  const char* Typed;
  double Min, Max;
  const char* Expected;  // the field's text afterwards
  const char* Status;    // the status text afterwards ("untouched" when it stays as it was)
};

std::string InLocale(std::string text, char separator) {
  if (separator == '.') return text;
  for (char& c : text) {
    if (c == '.') {
      c = ',';
    } else if (c == ',') {
      c = '.';
    }
  }
  return text;
}

// clang-format off
const ValidationCase kCases[] = {
  {"12a3",    0, 100,      "100",      "Must be between 0 and 100"},
  {"1.5",     0, 99999,    "1.5",      "untouched"},
  {"1.2.3",   0, 99999,    "1.23",     "untouched"},         // two separators: the value in its general form
  {"0.5",     0, 1,        "0.5",      "untouched"},
  {"1.5",     0, 1,        "1",        "Must be between 0 and 1"},  // clamped at once, never left out of range
  {"12.",     0, 100,      "12.",      "untouched"},         // a number being typed keeps its separator
  {"-5",      0, 100,      "5",        "untouched"},         // a minus is dropped where no negative is allowed
  {"-5",      -500, 99999, "-5",       "untouched"},
  {"5-",      -500, 99999, "5",        "untouched"},
  {"-",       -500, 99999, "-",        "untouched"},         // a negative number begun: no value yet
  {"-",       -0.99999, 0.99999, "-",  "untouched"},
  {"-0",      -0.99999, 0.99999, "-0", "untouched"},
  {"-.",      -0.99999, 0.99999, "-.", "untouched"},
  {"-0.",     -0.99999, 0.99999, "-0.", "untouched"},
  {"-a",      -500, 99999, "-",        "untouched"},
  {"-0.25",   -0.99999, 0.99999, "-0.25", "untouched"},
  {"-20",     -500, 99999, "-20",      "untouched"},
  {"-600",    -500, 99999, "-500",     "Must be between -500 and 99999"},
  {"-1.5",    -0.99999, 0.99999, "-0.99999", "Must be between -0.99999 and 0.99999"},
  {"-",       0, 100,      "0",        "untouched"},         // no negative number taken: the minus goes
  {"-00",     -500, 99999, "0",        "untouched"},
  {"007",     0, 100,      "7",        "untouched"},
  {"abc",     0, 100,      "0",        "untouched"},
  {"abc",     1, 10,       "1",        "untouched"},
  {"",        0, 100,      "",         "untouched"},
  {"0,",      1, 999999,   "1",        "Must be between 1 and 999999"},  // never a divisor of 0
  {"1 234",   0, 99999,    "1234",     "untouched"},
  {"5",       0, 9999999999, "5",      "untouched"},
  {"99999999999", 0, 9999999999, "9999999999", "Must be between 0 and 9999999999"},
  {"2",       -0.99999, 0.99999, "0.99999", "Must be between -0.99999 and 0.99999"},
  {"7",       10, 5,       "5",        "Must be between 10 and 5"},  // inverted limits: the maximum wins
  {"0.0000015", 0, 1,      "0.0000015", "untouched"},
};
// clang-format on

class ValidateNumericEditTest : public ::testing::TestWithParam<char> {};

TEST_P(ValidateNumericEditTest, CleansClampsAndReportsAsTyped) {
  const char separator = GetParam();
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = separator;
  for (const ValidationCase& c : kCases) {
    SCOPED_TRACE(std::string("typed \"") + c.Typed + "\"");
    forms::Edit field("field", "");
    field.SetText(InLocale(c.Typed, separator));
    int changes = 0;
    field.OnChange = [&](forms::Edit&) { ++changes; };
    StatusOf(*m) = "untouched";
    ValidateNumericEdit(*m, field, c.Min, c.Max);
    const std::string expected = InLocale(c.Expected, separator);
    EXPECT_EQ(field.Text(), expected);
    EXPECT_EQ(StatusOf(*m), InLocale(c.Status, separator));
    // The text is written only when it changes, and each write runs the change handler once.
    EXPECT_EQ(changes, expected == InLocale(c.Typed, separator) ? 0 : 1);
  }
}

TEST_P(ValidateNumericEditTest, ASeparatorWithoutDigitIsNoNumber) {
  const char separator = GetParam();
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = separator;
  for (const char* typed : {",", ".", "a.b"}) {
    forms::Edit field("field", "");
    field.SetText(typed);
    try {
      ValidateNumericEdit(*m, field, -500, 100);
      ADD_FAILURE() << typed << " passed";
    } catch (const ConversionError& error) {
      EXPECT_EQ(std::string(error.what()),
                "'" + std::string(1, separator) + "' is not a valid floating point value");
    }
    EXPECT_EQ(field.Text(), typed);  // the field keeps what was typed
  }
}

TEST_P(ValidateNumericEditTest, DigitsBeyondTheRangeOfADoubleClampToTheLimits) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = GetParam();
  forms::Edit field("field", "");
  field.SetText(std::string(400, '9'));
  ValidateNumericEdit(*m, field, 0, 99999);
  EXPECT_EQ(field.Text(), "99999");
  field.SetText("0" + std::string(1, GetParam()) + std::string(400, '0') + "1");
  ValidateNumericEdit(*m, field, 0.5, 99999);
  EXPECT_EQ(field.Text(), "0" + std::string(1, GetParam()) + "5");
}

INSTANTIATE_TEST_SUITE_P(DecimalSeparators, ValidateNumericEditTest, ::testing::Values('.', ','));

TEST(FieldLimits, TheTableHoldsEveryHandlersFieldsInTwentySevenLimitClasses) {
  const auto limits = FieldLimits();
  ASSERT_EQ(limits.size(), 879u);
  std::map<std::pair<double, double>, int> classes;
  std::map<std::string_view, int> byHandler;
  std::set<std::string_view> fields;
  for (const FieldLimit& l : limits) {
    ++classes[{l.Min, l.Max}];
    ++byHandler[ChangeHandlerName(l.Handler)];
    fields.insert(l.Field);
    EXPECT_LE(l.Min, l.Max) << l.Field;
  }
  EXPECT_EQ(classes.size(), 27u);
  EXPECT_EQ((classes[{0, 99999}]), 347);
  EXPECT_EQ((classes[{0, 1}]), 158);
  EXPECT_EQ((classes[{0, 100}]), 127);
  EXPECT_EQ((classes[{0, 999999}]), 60);
  EXPECT_EQ((classes[{-0.99999, 0.99999}]), 7);
  EXPECT_EQ(fields.size(), 868u);
  const std::map<std::string_view, int> expected = {{"FUELChange", 451},
                                                    {"RESChange", 60},
                                                    {"IndividualChange", 55},
                                                    {"STORAGEChange", 51},
                                                    {"eff_hp3_copChange", 46},
                                                    {"WasteChange", 44},
                                                    {"Transport_BiomassChange", 41},
                                                    {"BiomassChange", 39},
                                                    {"Transport_TWh_V2GChange", 21},
                                                    {"CoolingChange", 18},
                                                    {"RegulationChange", 17},
                                                    {"DesalinationChange", 14},
                                                    {"UNITChange", 11},
                                                    {"DemandChange", 7},
                                                    {"CCSChange", 3},
                                                    {"SetupChange", 1}};
  EXPECT_EQ(byHandler, expected);
  // Each handler's entries stand together, so a handler validates its group in one sweep.
  size_t total = 0;
  for (size_t h = 0; h < kChangeHandlerCount; ++h)
    total += FieldLimitsOf(static_cast<ChangeHandler>(h)).size();
  EXPECT_EQ(total, limits.size());
}

TEST(FieldLimits, EveryValidatedFieldIsAnEditOfTheMainForm) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  WirePageHandlers(*m);
  for (const FieldLimit& l : FieldLimits()) EXPECT_NO_THROW(m->form.edit(l.Field)) << l.Field;
  for (const ComputedLimit& l : ComputedLimits()) {
    EXPECT_NO_THROW(m->form.edit(l.Field)) << l.Field;
    EXPECT_NO_THROW(m->form.edit(l.Source)) << l.Source;
  }
}

TEST(ComputedLimits, TheMinimumFollowsItsSourceField) {
  const NumberFormat comma{','};
  const ComputedLimit& flexible = ComputedLimits()[0];
  EXPECT_EQ(flexible.Field, "flexible_day_max");
  EXPECT_EQ(ComputedMinimumOf(flexible, "8,784", comma), 1);
  EXPECT_EQ(ComputedMinimumOf(flexible, "", comma), 0);
  EXPECT_EQ(ComputedMinimumOf(flexible, "21,96", comma), 2);  // 2.5 rounds to the even 2
  const ComputedLimit& endHour = ComputedLimits()[3];
  EXPECT_EQ(endHour.Field, "EditEndHour");
  EXPECT_EQ(ComputedMinimumOf(endHour, "100,5", comma), 100);
  EXPECT_EQ(ComputedMinimumOf(endHour, "101,5", comma), 102);
}

}  // namespace
}  // namespace zv
