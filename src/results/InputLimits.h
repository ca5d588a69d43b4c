// The limits a run holds the data set to: those of the form's number fields (binding/FieldLimits.h), the
// one table the window's validation holds typed values to. A data set loaded from a file, or a value of
// it that no field was left with, can lie outside them:
//   - a value below 0 in a field that takes no negative value (a capacity, an amount, an efficiency) is
//     no input a run can simulate: the run is refused before anything runs or is written;
//   - a value beyond the field's other limits is run as it stands and said among the run's warnings.
// The serial steps TS_input[i] are checked for the steps a serial run gives its renewable source (which
// then is not run with its own capacity); fields whose limits take negative values keep them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

// A value of the data set beyond the limits of its field.
struct LimitFinding {
  std::string Key;  // the data-set key without "=": "input_RES1_capacity", "TS_input[2]"
  double Value = 0;
  double Min = 0;
  double Max = 0;
  int SerialStep = 0;    // the serial step the value is run in; 0 outside a serial run
  bool Refused = false;  // below 0 in a field that takes no negative value
};

// The values of the data set beyond their fields' limits, by the fields' names, the serial steps last. Reads the data set and the run settings only.
std::vector<LimitFinding> FindValuesBeyondLimits(const Model& m);

// "input_V2G_Eff_Inv= is 0.05, beyond its limits 0.1 to 1: run as it stands", "TS_input[2]= is
// 1000000000000 (serial step 2 of RES1), beyond its limits 0 to 9999999: run as it stands".
std::vector<std::string> InputLimitWarnings(const Model& m);

// Where a data set is made ready to run: raises ZorvaError naming every value refused ("input_RES1_capacity=
// is -500, below its limits 0 to 9999999: no run takes a negative value there"); else returns the
// warnings of InputLimitWarnings.
std::vector<std::string> CheckInputLimits(const Model& m);

}  // namespace zv
