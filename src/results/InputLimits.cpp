// The run's check of the data set against the limits of the form's number fields.
#include "results/InputLimits.h"

#include <algorithm>
#include <stdexcept>

#include "binding/FormTexts.h"
#include "binding/InputLimitTable.h"
#include "dataset/Errors.h"
#include "results/RunModes.h"

namespace zv {

namespace {

// Appended once after the whole "; "-joined group of refused non-interest findings in
// CheckInputLimits, so a single reason follows every name in that group rather than each name.
constexpr std::string_view kNoNegativeValue = ": no run takes a negative value there";
constexpr std::string_view kNoSuchInterestRate =
    ": no run takes an interest rate of -100 % or below: the annual cost of an investment would be "
    "infinite or negative";

// Integer members are widened to double, so the limits check compares both kinds against the
// table's double Min and Max in the same way; any kind other than Integer is read through
// DoubleIn.
double ValueOf(const InputDataSet& in, const DataSetMember& member) {
  if (member.Kind == ValueKind::Integer) return member.IntegerIn(in);
  return member.DoubleIn(in);
}

// The capacity a serial run varies is one of the data set's own doubles, never an element of an array.
bool IsVariable(const InputDataSet& in, const DataSetMember& member, const double* variable) {
  // Compares addresses, not values: a member counts as the varied input only when its
  // pointer-to-member resolves to the very object SerialCapacityInput returned. An integer member,
  // or one without a Double pointer, is never the variable and is checked as usual.
  return member.Kind == ValueKind::Double && member.Double != nullptr && &(in.*member.Double) == variable;
}

const InputLimitTable& LimitTableOf(const Model& m) {
  // A null table raises logic_error here instead of being dereferenced further on.
  if (m.inputLimits == nullptr) throw std::logic_error("A model made without MakeModel has no limits table");
  return *m.inputLimits;
}

// "below" or "beyond" is chosen by Refused, not by comparing the value with Min. For example, a
// refused value of -500 with limits 0 to 9999999 gives "key= is -500, below its limits 0 to
// 9999999". The serial-step part appears only for steps above 0.
std::string Words(const LimitFinding& f, const Model& m) {
  std::string words = f.Key + "= is " + FloatToStr(f.Value, m.fmt);
  if (f.SerialStep > 0) words += " (serial step " + IntToStr(f.SerialStep) + " of " + m.run.SerialInput + ")";
  return words + (f.Refused ? ", below" : ", beyond") + " its limits " + FloatToStr(f.Min, m.fmt) + " to " +
         FloatToStr(f.Max, m.fmt);
}

// Keeps the findings that are not refused, in the order they were found; the refused ones are left
// for the error raised by CheckInputLimits.
std::vector<std::string> WarningsOf(const std::vector<LimitFinding>& found, const Model& m) {
  std::vector<std::string> texts;
  for (const LimitFinding& f : found)
    if (!f.Refused) texts.push_back(Words(f, m) + ": run as it stands");
  return texts;
}

}  // namespace

std::vector<LimitFinding> FindValuesBeyondLimits(const Model& m) {
  const InputLimitTable& table = LimitTableOf(m);
  const InputDataSet& in = m.input;
  // A serial run gives the renewable source it varies the capacities of its steps, not its own.
  const bool serial = m.run.RunMode != 1 && m.run.RunMode != 3 && m.run.SerialMode != "Off";
  // Null outside a serial run, and also when SerialCapacityInput yields no address. In that case
  // every field is checked at step 0 and no serial step is checked.
  const double* varied = serial ? SerialCapacityInput(in, m.run.SerialInput) : nullptr;
  std::vector<LimitFinding> found;
  // The effective minimum is the larger of the row's fixed Min and, for rows with a Computed rule,
  // the minimum worked out from the source field's value. A value passes when it lies within that
  // minimum and Max. A failing value is recorded with the effective minimum, its step, and whether
  // IsRefusedValue refuses it for the row's quantity.
  const auto check = [&](const InputLimitRow& row, int step) {
    const double value = ValueOf(in, *row.Member);
    double min = row.Min;
    if (row.Computed != nullptr)  // worked out from its source as it is stored
      min = std::max(
          min, ComputedMinimumOf(*row.Computed, FormNumberText(ValueOf(in, *row.ComputedSource), m.fmt)));
    if (value >= min && value <= row.Max) return;
    // The exemption for a value equal to the row's Startup value applies only at step 0. Serial
    // steps never get it, and the comparison is exact equality.
    if (step == 0 && row.Startup == value) return;
    found.push_back(
        {std::string(row.Key), value, min, row.Max, step, IsRefusedValue(row.Quantity, value), row.Quantity});
  };
  // The varied field is skipped at step 0 because its serial step rows are checked below in its
  // place.
  for (const InputLimitRow& row : table.Fields)
    if (varied == nullptr || !IsVariable(in, *row.Member, varied)) check(row, 0);
  if (varied != nullptr) {
    // The smallest of SerialCount, kMaxSerialSteps and the table's step rows keeps
    // SerialSteps[step - 1] in range. For example, a SerialCount of 5 checks rows 0 to 4 as steps
    // 1 to 5, and a SerialCount of 0 or less checks none.
    const int steps =
        std::min({m.run.SerialCount, kMaxSerialSteps, static_cast<int>(table.SerialSteps.size())});
    for (int step = 1; step <= steps; ++step)
      check(table.SerialSteps[static_cast<std::size_t>(step - 1)], step);
  }
  return found;
}

std::vector<std::string> InputLimitWarnings(const Model& m) {
  return WarningsOf(FindValuesBeyondLimits(m), m);
}

std::vector<std::string> CheckInputLimits(const Model& m) {
  const std::vector<LimitFinding> found = FindValuesBeyondLimits(m);
  std::string negative;  // the negative values, then the interest rate, each group with its reason
  std::string interest;
  for (const LimitFinding& f : found) {
    if (!f.Refused) continue;
    // Findings with the InterestRate quantity go to one group and every other refused quantity
    // goes to the other, so each group can end with its own reason.
    std::string& refused = f.Quantity == KeyQuantity::InterestRate ? interest : negative;
    // The first name in a group gets no leading separator.
    refused += (refused.empty() ? "" : "; ") + Words(f, m);
  }
  // When both groups hold findings, one error carries both, with the negative values first, each
  // group followed by its reason.
  if (!negative.empty() && !interest.empty())
    throw ZorvaError(negative + std::string(kNoNegativeValue) + "; " + interest +
                     std::string(kNoSuchInterestRate));
  if (!negative.empty()) throw ZorvaError(negative + std::string(kNoNegativeValue));
  if (!interest.empty()) throw ZorvaError(interest + std::string(kNoSuchInterestRate));
  // The warnings come from the same scan, so no second pass over the table is needed.
  return WarningsOf(found, m);
}

}  // namespace zv
