// The numbers of the data set a run checks against the limits of their fields, resolved once from the
// tables they come from: the number fields bound to a key (the binding tables), their limits (FieldLimits,
// the tightest where several handlers check a field), the key's variable (the reader's keys), what the key
// stands for (KeyQuantities) and the program's own start-up value. The program builds it when it makes its
// model (MakeModel); a run's check only reads it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "binding/FieldLimits.h"
#include "dataset/DataSetMember.h"
#include "dataset/KeyQuantities.h"

namespace zv {

// The variables are those of the reader's key table, whose rows live as long as the program.
struct InputLimitRow {
  std::string_view Key;                   // the key without "=": "input_RES1_capacity", "TS_input[2]"
  const DataSetMember* Member = nullptr;  // its variable (a double or a 32-bit whole number)
  double Min = 0;                         // the field's limits
  double Max = 0;
  // A minimum worked out from another field's value as it is stored (the flexible demands' maximum
  // effects from their annual amounts), besides Min; nullptr for the others.
  const ComputedLimit* Computed = nullptr;
  const DataSetMember* ComputedSource = nullptr;
  KeyQuantity Quantity = KeyQuantity::Amount;
  // The start-up data set's value: a value the program itself gives is no slip of the planner's and is
  // run unsaid (the syngas hydrogenation's efficiency of 1.018, whose field's limits are 0 to 1).
  std::optional<double> Startup;
};

struct InputLimitTable {
  std::vector<InputLimitRow> Fields;       // by the fields' names; the serial steps are not among them
  std::vector<InputLimitRow> SerialSteps;  // TS_input[1] to TS_input[kMaxSerialSteps], by step
};

// Resolves the table; a number field with limits whose key has no row in KeyQuantities is a programming
// error (std::logic_error).
std::shared_ptr<const InputLimitTable> BuildInputLimitTable();

}  // namespace zv
