// The resolution of the numbers a run checks against their fields' limits, once for the program.
#include "binding/InputLimitTable.h"

#include <algorithm>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "binding/BindingTable.h"
#include "dataset/DataSetKeys.h"
#include "dataset/StartupDefaults.h"

namespace zv {

namespace {

struct KeyedField {
  std::string_view Key;
  const DataSetMember* Member;
};

// The number fields bound to a key of the data set, by the edit's name, with the key's variable.
std::map<std::string_view, KeyedField, std::less<>> KeyedNumberFields() {
  std::map<std::string_view, KeyedField, std::less<>> fields;
  std::string line;  // the key line: a blank (17 keys have one), the name, "="
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table) {
      const bool number =
          row.Enc == Encoding::Number || row.Enc == Encoding::NumberRead || row.Enc == Encoding::DependFactor;
      if (row.Kind != BoundKind::Edit || !number) continue;
      if (row.Variable.Type != VarType::Double && row.Variable.Type != VarType::Int32) continue;
      line.assign(" ").append(row.Variable.Name).append("=");
      const ReaderKey* found = FindReaderKey(std::string_view(line).substr(1));
      if (found == nullptr) found = FindReaderKey(line);
      if (found != nullptr) fields.try_emplace(row.Control, KeyedField{row.Variable.Name, &found->Member});
    }
  return fields;
}

// Where a variable lies in a data set: the start-up values and the fields meet at the same address.
const void* AddressIn(InputDataSet& ds, const DataSetMember& member) {
  if (member.Kind == ValueKind::Integer) return &member.IntegerIn(ds);
  return &member.DoubleIn(ds);
}

}  // namespace

std::shared_ptr<const InputLimitTable> BuildInputLimitTable() {
  const auto keyed = KeyedNumberFields();

  // Every field's limits: where several handlers check a field, the value must pass them all, as it must
  // when the field is left in the window.
  struct Limits {
    double Min = std::numeric_limits<double>::lowest();
    double Max = std::numeric_limits<double>::max();
    const ComputedLimit* Computed = nullptr;
    const DataSetMember* ComputedSource = nullptr;
  };
  std::map<std::string_view, Limits, std::less<>> limits;
  for (const FieldLimit& limit : FieldLimits()) {
    Limits& l = limits[limit.Field.View()];
    l.Min = std::max(l.Min, limit.Min);
    l.Max = std::min(l.Max, limit.Max);
  }
  for (const ComputedLimit& limit : ComputedLimits()) {
    const auto source = keyed.find(limit.Source);
    if (source == keyed.end()) continue;  // the hours of the report are no data set's
    Limits& l = limits[limit.Field];
    l.Max = std::min(l.Max, limit.Max);
    l.Computed = &limit;
    l.ComputedSource = source->second.Member;
  }

  std::unordered_map<std::string_view, KeyQuantity> quantities;
  for (const KeyQuantityRow& row : KeyQuantities()) quantities.emplace(row.Key, row.Quantity);

  // The start-up values by the address of their variable in a data set of its own.
  auto scratch = std::make_unique<InputDataSet>();
  std::unordered_map<const void*, double> startup;
  for (const StartupValue& value : StartupValues())
    if (value.Member.Kind == ValueKind::Double || value.Member.Kind == ValueKind::Integer)
      startup.emplace(AddressIn(*scratch, value.Member), value.Number);

  auto table = std::make_shared<InputLimitTable>();
  table->Fields.reserve(limits.size());
  for (const auto& [field, l] : limits) {
    const auto found = keyed.find(field);
    if (found == keyed.end()) continue;
    const KeyedField& f = found->second;
    const auto quantity = quantities.find(f.Key);
    if (quantity == quantities.end())
      throw std::logic_error("The field " + std::string(field) + " has limits, but its key " +
                             std::string(f.Key) + " has no quantity");
    InputLimitRow row{f.Key, f.Member, l.Min, l.Max, l.Computed, l.ComputedSource, quantity->second, {}};
    if (const auto own = startup.find(AddressIn(*scratch, *f.Member)); own != startup.end())
      row.Startup = own->second;
    (f.Member->SerialArray != nullptr ? table->SerialSteps : table->Fields).push_back(row);
  }
  std::sort(table->SerialSteps.begin(), table->SerialSteps.end(),
            [](const InputLimitRow& a, const InputLimitRow& b) { return a.Member->Index < b.Member->Index; });
  return table;
}

}  // namespace zv
