// The numeric field validator in both decimal-separator locales, and the limit table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>

#include "binding/MainForm.h"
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
  bool NoValue = false;  // the text holds no value yet: a form read keeps the data set's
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

// A field as it stands when it is left (or a command reads it, or another field of its group changed).
// A text that is no number (or none yet) holds no value and stays as it is: the field's exit gives it one.
// clang-format off
const ValidationCase kLeftCases[] = {
  {"1.5",     0, 99999,    "1.5",      "untouched"},
  {"1,5",     0, 99999,    "1,5",      "untouched"},         // the other separator, kept as typed
  {"0.5",     0, 1,        "0.5",      "untouched"},
  {"1.5",     0, 1,        "1",        "Must be between 0 and 1"},  // clamped to the nearest limit
  {"12.",     0, 100,      "12.",      "untouched"},         // a number being typed keeps its separator
  {"2.5E-1",  0, 1,        "2.5E-1",   "untouched"},         // an exponent, kept as typed
  {"1e-4",    0, 1,        "1e-4",     "untouched"},
  {"1e5",     0, 1,        "1",        "Must be between 0 and 1"},
  {"-3e2",    -500, 99999, "-3e2",     "untouched"},
  {"-3e2",    0, 100,      "0",        "Must be between 0 and 100"},  // a negative number, never 300
  {"+5",      0, 100,      "+5",       "untouched"},
  {"-5",      0, 100,      "0",        "Must be between 0 and 100"},
  {"-5",      -500, 99999, "-5",       "untouched"},
  {"1.2.3",   0, 99999,    "1.2.3",    "untouched", true},   // no number: never 1.23
  {"12a3",    0, 100,      "12a3",     "untouched", true},
  {"5-",      -500, 99999, "5-",       "untouched", true},
  {"1 234",   0, 99999,    "1 234",    "untouched", true},
  {"abc",     0, 100,      "abc",      "untouched", true},
  {"-",       -500, 99999, "-",        "untouched", true},   // a number begun: no value yet
  {"-",       0, 100,      "-",        "untouched", true},
  {"-",       -0.99999, 0.99999, "-",  "untouched", true},
  {"-0",      -0.99999, 0.99999, "-0", "untouched", true},
  {"-.",      -0.99999, 0.99999, "-.", "untouched", true},
  {"-0.",     -0.99999, 0.99999, "-0.", "untouched", true},
  {".",       0, 1,        ".",        "untouched", true},
  {"1e",      0, 1,        "1e",       "untouched", true},
  {"-0.25",   -0.99999, 0.99999, "-0.25", "untouched"},
  {"-20",     -500, 99999, "-20",      "untouched"},
  {"-600",    -500, 99999, "-500",     "Must be between -500 and 99999"},
  {"-1.5",    -0.99999, 0.99999, "-0.99999", "Must be between -0.99999 and 0.99999"},
  {"-00",     -500, 99999, "0",        "untouched"},
  {"007",     0, 100,      "7",        "untouched"},
  {"",        0, 100,      "",         "untouched"},
  {"0,",      1, 999999,   "1",        "Must be between 1 and 999999"},  // never a divisor of 0
  {"5",       0, 9999999999, "5",      "untouched"},
  {"99999999999", 0, 9999999999, "9999999999", "Must be between 0 and 9999999999"},
  {"2",       -0.99999, 0.99999, "0.99999", "Must be between -0.99999 and 0.99999"},
  {"7",       10, 5,       "5",        "Must be between 10 and 5"},  // inverted limits: the maximum wins
  {"0.0000015", 0, 1,      "0.0000015", "untouched"},
};

// A field as the user types it, one text per key. A number that more keys can still bring within the
// limits holds no value and says nothing; one that no key can is told at once; neither is clamped. A text
// that is no number (which the window's judge refuses before the field takes it) holds no value, and the
// status says why.
const ValidationCase kTypingCases[] = {
  {"0",       0.01, 1,     "0",        "untouched", true},   // on the way to 0.85
  {"0.",      0.01, 1,     "0.",       "untouched", true},
  {"0.0",     0.01, 1,     "0.0",      "untouched", true},   // 0.01 to 0.09 are still ahead
  {"0.00",    0.01, 1,     "0.00",     "Must be between 0.01 and 1", true},  // below 0.01 whatever follows
  {"0.8",     0.01, 1,     "0.8",      "untouched"},
  {"0.85",    0.01, 1,     "0.85",     "untouched"},
  {"5",       100, 8784,   "5",        "untouched", true},   // on the way to 500
  {"50",      100, 8784,   "50",       "untouched", true},
  {"500",     100, 8784,   "500",      "untouched"},
  {"9000",    100, 8784,   "9000",     "Must be between 100 and 8784", true},
  {"0",       1, 10,       "0",        "untouched", true},   // "01" is still ahead
  {"0.",      1, 10,       "0.",       "Must be between 1 and 10", true},
  {".",       1, 10,       ".",        "Must be between 1 and 10", true},
  {".",       0, 1,        ".",        "untouched", true},   // on the way to .5
  {"1.5",     0, 1,        "1.5",      "Must be between 0 and 1", true},
  {"2.5E",    0.01, 1,     "2.5E",     "untouched", true},   // on the way to 2.5E-1
  {"2.5E-",   0.01, 1,     "2.5E-",    "untouched", true},
  {"2.5E-1",  0.01, 1,     "2.5E-1",   "untouched"},
  {"0e",      0.01, 1,     "0e",       "Must be between 0.01 and 1", true},  // 0 whatever the exponent
  {"12a3",    0, 100,      "12a3",     "Not taken: '12a3' has 'a', which is no part of a number", true},
  {"1.2.",    0, 99999,    "1.2.",     "Not taken: '1.2.' has a second decimal separator: \".\" and \",\" both mark the decimals", true},
  {"5-",      -500, 99999, "5-",       "Not taken: '5-' has a sign that stands neither first nor right after E", true},
  {"12 3",    0, 99999,    "12 3",     "Not taken: '12 3' has a blank: write the digits without groups", true},
  {"1e400",   0, 99999,    "1e400",    "Not taken: '1e400' lies beyond the range of numbers", true},
  {"-",       -500, 99999, "-",        "untouched", true},
  {"-6",      -500, 99999, "-6",       "untouched"},
  {"-600",    -500, 99999, "-600",     "Must be between -500 and 99999", true},
  {"-9",      -0.99999, 0.99999, "-9", "Must be between -0.99999 and 0.99999", true},
  {"-0.",     -0.99999, 0.99999, "-0.", "untouched", true},
  {"007",     0, 100,      "7",        "untouched"},
  {"",        1, 10,       "",         "untouched"},
};
// clang-format on

class ValidateNumericEditTest : public ::testing::TestWithParam<char> {};

void ExpectCases(std::span<const ValidationCase> cases, NumberEntry entry, char separator) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = separator;
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(std::string("typed \"") + c.Typed + "\" in " + std::to_string(c.Min) + ".." +
                 std::to_string(c.Max));
    forms::Edit field("field", "");
    field.SetText(InLocale(c.Typed, separator));
    int changes = 0;
    field.OnChange = [&](forms::Edit&) { ++changes; };
    StatusOf(*m) = "untouched";
    ValidateNumericEdit(*m, field, c.Min, c.Max, entry);
    const std::string expected = InLocale(c.Expected, separator);
    EXPECT_EQ(field.Text(), expected);
    // The message names the field: the test's field, which no sheet places, by its name. A refused text
    // is quoted as it stands; a range message writes its limits with the form's separator.
    std::string status = c.Status == std::string("untouched") ? c.Status : c.Status + std::string(" (field)");
    const std::string quoted = std::string("'") + c.Typed + "'";
    if (status.find(quoted) != std::string::npos)
      status.replace(status.find(quoted), quoted.size(), "'" + InLocale(c.Typed, separator) + "'");
    else
      status = InLocale(status, separator);
    EXPECT_EQ(StatusOf(*m), status);
    EXPECT_EQ(field.HoldsNoValue, c.NoValue);
    // The text is written only when it changes, and each write runs the change handler once.
    EXPECT_EQ(changes, expected == InLocale(c.Typed, separator) ? 0 : 1);
  }
}

TEST_P(ValidateNumericEditTest, AFieldLeftIsClampedToTheNearestLimitAndNoTextIsReadAsAnotherNumber) {
  ExpectCases(kLeftCases, NumberEntry::Left, GetParam());
}

TEST_P(ValidateNumericEditTest, ANumberBeingTypedIsNeverClampedAndHoldsNoValueOutsideTheLimits) {
  ExpectCases(kTypingCases, NumberEntry::Typing, GetParam());
}

// Whether more keys can bring a text within the limits, at the edges of the limits.
TEST(CanStillReach, AnyExtensionOfTheTextWithinTheLimits) {
  struct Case {
    const char* Text;
    double Min, Max;
    bool Reaches;
  };
  const Case cases[] = {
      {"0", 0.01, 1, true},
      {"0.00", 0.01, 1, false},
      {"0,00", 0.01, 1, false},
      {"0.01", 0.01, 1, true},
      {"0.009", 0.01, 1, false},
      {"1", 0.01, 1, true},
      {"1.", 0.01, 1, true},
      {"1,0", 0.01, 1, true},
      {"1.01", 0.01, 1, false},
      {"2", 0.01, 1, false},
      {"8", 100, 8784, true},
      {"87", 100, 8784, true},
      {"879", 100, 8784, true},
      {"9", 100, 8784, true},
      {"9000", 100, 8784, false},
      {"8785", 100, 8784, false},
      {"87840", 100, 8784, false},
      {"0.", 100, 8784, false},
      {"99.", 100, 8784, false},
      {"", 1, 10, true},
      {".", 1, 10, false},
      {"0", 1, 10, true},
      {"+0.", 1, 10, false},
      {"-", -500, 99999, true},
      {"-5", -500, 99999, true},
      {"-50", -500, 99999, true},
      {"-600", -500, 99999, false},
      {"-0", -0.99999, 0.99999, true},
      {"-1", -0.99999, 0.99999, false},
      {"-0.9", -0.99999, 0.99999, true},
      {"2.5E", 0.01, 1, true},  // an exponent can bring any digits but zeros anywhere
      {"9e-", 100, 8784, true},
      {"0.0e", 0.01, 1, false},
      {"0e", 0, 1, true},
      {"5", 10, 5, false},  // no number lies within inverted limits
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanStillReach(c.Text, c.Min, c.Max), c.Reaches) << c.Text << " in " << c.Min << ".." << c.Max;
}

// Digits beyond the range of a double are no number; a magnitude below the smallest double reads as 0.
TEST_P(ValidateNumericEditTest, DigitsBeyondTheRangeOfADoubleHoldNoValue) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = GetParam();
  forms::Edit field("field", "");
  field.SetText(std::string(400, '9'));
  ValidateNumericEdit(*m, field, 0, 99999);
  EXPECT_EQ(field.Text(), std::string(400, '9'));
  EXPECT_TRUE(field.HoldsNoValue);
  field.SetText("0" + std::string(1, GetParam()) + std::string(400, '0') + "1");
  ValidateNumericEdit(*m, field, 0.5, 99999);
  EXPECT_EQ(field.Text(), "0" + std::string(1, GetParam()) + "5");
  EXPECT_FALSE(field.HoldsNoValue);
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
  const ComputedLimit& flexible = ComputedLimits()[0];
  EXPECT_EQ(flexible.Field, "flexible_day_max");
  EXPECT_EQ(ComputedMinimumOf(flexible, "8,784"), 1);
  EXPECT_EQ(ComputedMinimumOf(flexible, ""), 0);
  EXPECT_EQ(ComputedMinimumOf(flexible, "21,96"), 2);  // 2.5 rounds to the even 2
  const ComputedLimit& endHour = ComputedLimits()[3];
  EXPECT_EQ(endHour.Field, "EditEndHour");
  EXPECT_EQ(ComputedMinimumOf(endHour, "100,5"), 100);
  EXPECT_EQ(ComputedMinimumOf(endHour, "101,5"), 102);
}

}  // namespace
}  // namespace zv
