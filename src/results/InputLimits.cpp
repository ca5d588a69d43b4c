// The run's check of the data set against the limits of the form's number fields.
#include "results/InputLimits.h"

#include <algorithm>
#include <map>

#include "binding/BindingTable.h"
#include "binding/FieldLimits.h"
#include "binding/FormTexts.h"
#include "dataset/DataSetKeys.h"
#include "dataset/Errors.h"
#include "dataset/StartupDefaults.h"
#include "results/RunModes.h"

namespace zv {

namespace {

// The number fields bound to a key of the data set, by the edit's name.
std::map<std::string_view, const BindingRow*, std::less<>> KeyedNumberRows() {
  std::map<std::string_view, const BindingRow*, std::less<>> rows;
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table) {
      const bool number =
          row.Enc == Encoding::Number || row.Enc == Encoding::NumberRead || row.Enc == Encoding::DependFactor;
      if (row.Kind != BoundKind::Edit || !number) continue;
      if (row.Variable.Type != VarType::Double && row.Variable.Type != VarType::Int32) continue;
      const std::string key = std::string(row.Variable.Name) + "=";
      if (FindReaderKey(key) != nullptr || FindReaderKey(" " + key) != nullptr) rows.emplace(row.Control, &row);
    }
  return rows;
}

// The binding rows address their variables through a model they may write; the check only reads.
double ValueOf(const Model& m, const BindingRow& row) {
  Model& model = const_cast<Model&>(m);
  if (row.Variable.Type == VarType::Int32) return row.Variable.AsInt32(model);
  return row.Variable.AsDouble(model);
}

struct Limits {
  double Min;
  double Max;
};

// Every field's limits: where several handlers check a field, the value must pass them all, as it must
// when the field is left in the window. A computed minimum is worked out from its source as it is stored.
std::map<std::string_view, Limits, std::less<>> FieldLimitsByName(
    const Model& m, const std::map<std::string_view, const BindingRow*, std::less<>>& rows) {
  std::map<std::string_view, Limits, std::less<>> limits;
  const auto add = [&](std::string_view field, double min, double max) {
    const auto [it, added] = limits.try_emplace(field, Limits{min, max});
    if (!added) it->second = {std::max(it->second.Min, min), std::min(it->second.Max, max)};
  };
  for (const FieldLimit& limit : FieldLimits()) add(limit.Field.View(), limit.Min, limit.Max);
  for (const ComputedLimit& limit : ComputedLimits()) {
    const auto source = rows.find(limit.Source);
    if (source == rows.end()) continue;  // the hours of the report are no data set's
    add(limit.Field, ComputedMinimumOf(limit, FormNumberText(ValueOf(m, *source->second), m.fmt)), limit.Max);
  }
  return limits;
}

// The numbers of the start-up data set, by key (with its "="). It holds one value beyond its field's limits,
// the syngas hydrogenation's efficiency of 1.018 (the field's limits are 0 to 1): the program's own value
// is no slip of the planner's and is run unsaid.
std::map<std::string_view, double, std::less<>> StartupNumbers() {
  std::map<std::string_view, double, std::less<>> numbers;
  for (const StartupValue& value : StartupValues())
    if (const DataSetKey* key = FindKeyOf(value.Member)) {
      std::string_view text = key->Key.View();
      if (text.starts_with(' ')) text.remove_prefix(1);  // the key's variable is named without it
      numbers.emplace(text, value.Number);
    }
  return numbers;
}

std::string Words(const LimitFinding& f, const Model& m) {
  std::string words = f.Key + "= is " + FloatToStr(f.Value, m.fmt);
  if (f.SerialStep > 0) words += " (serial step " + IntToStr(f.SerialStep) + " of " + m.run.SerialInput + ")";
  return words + (f.Refused ? ", below" : ", beyond") + " its limits " + FloatToStr(f.Min, m.fmt) + " to " +
         FloatToStr(f.Max, m.fmt);
}

}  // namespace

std::vector<LimitFinding> FindValuesBeyondLimits(const Model& m) {
  const auto rows = KeyedNumberRows();
  const auto limits = FieldLimitsByName(m, rows);
  // A serial run gives the renewable source it varies the capacities of its steps, not its own.
  const bool serial = m.run.RunMode != 1 && m.run.RunMode != 3 && m.run.SerialMode != "Off";
  const double* varied =
      serial ? SerialCapacityInput(m.input, m.run.SerialInput) : nullptr;
  const auto startup = StartupNumbers();
  std::vector<LimitFinding> found;
  const auto check = [&](const BindingRow& row, const Limits& l, int step) {
    const double value = ValueOf(m, row);
    if (value >= l.Min && value <= l.Max) return;
    const auto own = startup.find(std::string(row.Variable.Name) + "=");
    if (step == 0 && own != startup.end() && own->second == value) return;
    found.push_back({std::string(row.Variable.Name), value, l.Min, l.Max, step, value < 0 && l.Min >= 0});
  };
  for (const auto& [field, l] : limits) {
    const auto row = rows.find(field);
    if (row == rows.end() || row->second->Variable.Name.starts_with("TS_input[")) continue;
    if (varied != nullptr && row->second->Variable.Address(const_cast<Model&>(m)) == varied) continue;
    check(*row->second, l, 0);
  }
  if (varied != nullptr)
    for (int step = 1; step <= std::min(m.run.SerialCount, kMaxSerialSteps); ++step) {
      const std::string field = "TS_input_" + IntToStr(step);
      const auto row = rows.find(field);
      const auto l = limits.find(field);
      if (row != rows.end() && l != limits.end()) check(*row->second, l->second, step);
    }
  return found;
}

std::vector<std::string> InputLimitWarnings(const Model& m) {
  std::vector<std::string> texts;
  for (const LimitFinding& f : FindValuesBeyondLimits(m))
    if (!f.Refused) texts.push_back(Words(f, m) + ": run as it stands");
  return texts;
}

std::vector<std::string> CheckInputLimits(const Model& m) {
  std::string refused;
  for (const LimitFinding& f : FindValuesBeyondLimits(m))
    if (f.Refused) refused += (refused.empty() ? "" : "; ") + Words(f, m);
  if (!refused.empty()) throw ZorvaError(refused + ": no run takes a negative value there");
  return InputLimitWarnings(m);
}

}  // namespace zv
