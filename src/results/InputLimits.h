// The limits a run holds the data set to: those of the form's number fields (binding/FieldLimits.h), the
// one table the window's validation holds typed values to. A data set loaded from a file, or a value of
// it that no field was left with, can lie outside them. What a run does with such a value depends on what
// its key stands for (dataset/KeyQuantities.h):
//   - a value below 0 of a capacity, store size, amount, share, efficiency, output factor, lifetime or
//     duration is no input a run can simulate, nor is an interest rate at or below -100 %: the run is
//     refused before anything runs or is written;
//   - any other value beyond its field's limits (a negative price, tax, cost, price addition or factor, an
//     interest rate between -100 % and 0) is run as it stands and said among the run's warnings.
// The serial steps TS_input[i] are checked for the steps a serial run gives its renewable source (which
// then is not run with its own capacity); fields whose limits take negative values keep them. The check
// reads the table the model resolved when it was made (binding/InputLimitTable.h).
#pragma once

#include <string>
#include <vector>

#include "dataset/KeyQuantities.h"
#include "engine/core/Model.h"

namespace zv {

// A value of the data set beyond the limits of its field.
struct LimitFinding {
  std::string Key;  // the data-set key without "=": "input_RES1_capacity", "TS_input[2]"
  double Value = 0;
  double Min = 0;
  double Max = 0;
  int SerialStep = 0;    // the serial step the value is run in; 0 outside a serial run
  bool Refused = false;  // a value no run takes (IsRefusedValue)
  KeyQuantity Quantity = KeyQuantity::Amount;
};

// The values of the data set beyond their fields' limits, by the fields' names, the serial steps last. Reads
// the data set and the run settings only, through the model's resolved table (Model::inputLimits).
std::vector<LimitFinding> FindValuesBeyondLimits(const Model& m);

// "input_V2G_Eff_Inv= is 0.05, beyond its limits 0.1 to 1: run as it stands", "TS_input[2]= is
// 1000000000000 (serial step 2 of RES1), beyond its limits 0 to 9999999: run as it stands".
std::vector<std::string> InputLimitWarnings(const Model& m);

// Where a data set is made ready to run: raises ZorvaError naming every value refused ("input_RES1_capacity=
// is -500, below its limits 0 to 9999999: no run takes a negative value there", "input_Interest= is -100,
// below its limits 0 to 50: no run takes an interest rate of -100 % or below: the annual cost of an
// investment would be infinite or negative"; the negative values before the interest rate where both
// stand); else returns the warnings of InputLimitWarnings.
std::vector<std::string> CheckInputLimits(const Model& m);

}  // namespace zv
