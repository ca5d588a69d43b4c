// A reference to one keyed variable of the data set as a pointer-to-member (and an element index for
// the one-based arrays), usable in constexpr tables: the key table, the start-up values, the older labels.
#pragma once

#include <cstdint>
#include <string>

#include "dataset/InputDataSet.h"

namespace zv {

// How a keyed variable is held and how its value line is written and read.
enum class ValueKind : std::uint8_t { Double, Integer, Text, Boolean };

struct DataSetMember {
  ValueKind Kind = ValueKind::Double;
  double InputDataSet::*Double = nullptr;
  std::int32_t InputDataSet::*Integer = nullptr;
  std::string InputDataSet::*Text = nullptr;
  bool InputDataSet::*Boolean = nullptr;
  TFuelInputArray InputDataSet::*FuelArray = nullptr;      // with Index 1..12
  TSerialInputArray InputDataSet::*SerialArray = nullptr;  // with Index 1..11
  int Index = 0;

  constexpr DataSetMember() = default;
  constexpr DataSetMember(double InputDataSet::*m) : Kind(ValueKind::Double), Double(m) {}
  constexpr DataSetMember(std::int32_t InputDataSet::*m) : Kind(ValueKind::Integer), Integer(m) {}
  constexpr DataSetMember(std::string InputDataSet::*m) : Kind(ValueKind::Text), Text(m) {}
  constexpr DataSetMember(bool InputDataSet::*m) : Kind(ValueKind::Boolean), Boolean(m) {}
  constexpr DataSetMember(TFuelInputArray InputDataSet::*m, int index)
      : Kind(ValueKind::Double), FuelArray(m), Index(index) {}
  constexpr DataSetMember(TSerialInputArray InputDataSet::*m, int index)
      : Kind(ValueKind::Double), SerialArray(m), Index(index) {}

  // The variable itself; the kind must match (a programming error otherwise, caught by the table tests).
  double& DoubleIn(InputDataSet& ds) const {
    if (FuelArray != nullptr) return (ds.*FuelArray)[Index];
    if (SerialArray != nullptr) return (ds.*SerialArray)[Index];
    return ds.*Double;
  }
  double DoubleIn(const InputDataSet& ds) const {
    if (FuelArray != nullptr) return (ds.*FuelArray)[Index];
    if (SerialArray != nullptr) return (ds.*SerialArray)[Index];
    return ds.*Double;
  }
  std::int32_t& IntegerIn(InputDataSet& ds) const { return ds.*Integer; }
  std::int32_t IntegerIn(const InputDataSet& ds) const { return ds.*Integer; }
  std::string& TextIn(InputDataSet& ds) const { return ds.*Text; }
  const std::string& TextIn(const InputDataSet& ds) const { return ds.*Text; }
  bool& BooleanIn(InputDataSet& ds) const { return ds.*Boolean; }
  bool BooleanIn(const InputDataSet& ds) const { return ds.*Boolean; }

  // Two references name the same variable.
  constexpr bool operator==(const DataSetMember&) const = default;
};

}  // namespace zv
