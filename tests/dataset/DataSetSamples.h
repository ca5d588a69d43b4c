// Data sets and file texts for the file tests: a data set with a distinct, non-default value in every
// keyed variable, and helpers to build and edit file lines.
#pragma once

#include <charconv>
#include <string>
#include <vector>

#include "dataset/DataSetKeys.h"
#include "dataset/InputDataSet.h"

namespace zv::test {

// Every keyed variable gets a value of its kind that no other variable has: doubles with 15 significant
// digits, negative ones, tiny and huge ones; lifetimes; texts with blanks and the line-break code; True.
inline void FillEveryKey(InputDataSet& ds) {
  int n = 0;
  for (const DataSetKey& k : DataSetKeys()) {
    if (k.Occurrence == KeyLine::Again) continue;
    ++n;
    switch (k.Member.Kind) {
      case ValueKind::Double: {
        double value = n * 1.23456789012345;
        if (n % 7 == 0) value = -value;
        if (n % 11 == 0) value *= 1e-9;
        if (n % 13 == 0) value *= 1e17;
        k.Member.DoubleIn(ds) = value;
        break;
      }
      case ValueKind::Integer:
        k.Member.IntegerIn(ds) = n % 5 == 0 ? -n : n;
        break;
      case ValueKind::Text:
        k.Member.TextIn(ds) = "text " + std::to_string(n) + " line oneqQzZxXline two";
        break;
      case ValueKind::Boolean:
        k.Member.BooleanIn(ds) = true;
        break;
    }
  }
  // Units that belong together, as a read sets the family of the capacity unit.
  ds.EnergyUnit = "PWh/year";
  ds.CapacityUnit = "GW";
  ds.EmissionUnit = "Gt";
  ds.MonetaryUnit = "EUR";
  ds.input_fuel_price[9] = -15;  // a negative waste price
  ds.FuelPriceBasic = ds.input_fuel_price;
}

// The value as a 15-significant-digit text holds it.
inline double RoundTo15Digits(double value) {
  if (value == 0) return 0;
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  double rounded = 0;
  std::from_chars(buffer, written.ptr, rounded);
  return rounded;
}

}  // namespace zv::test
