// The capacities a run raises above those the data set entered, because a step found its unit too small
// for what the unit must supply: the transport and the micro-CHP electrolyser are raised to the hydrogen
// asked of them; the desalination plant and its fresh-water pumps, the gasification plant and CO2
// hydrogenation are sized to what the year asks of them (and their investment costs follow the larger
// size); ammonia production and carbon capture (CCS, in MW of its electricity) run what the year asks of
// them whatever capacity was entered (ammonia's investment is that of its average flow). The run simulates
// the raised capacity, and the planner must hear of it: each
// unit whose step raises its capacity is one row of the table, the results text says the raises of the last
// run among its warnings, and a batch says them on stderr, in the words of the window's warning line
// ("Transport Electrolyser is too small. Must be app.: 847 MW"). The V2G charging capacity, which the
// transport page raises when a data set is shown, is one row too: the run follows the raised capacity.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/NumberText.h"

namespace zv {

struct Model;

struct CapacityRaise {
  std::string_view Unit;  // the words before " is too small. Must be app.: N MEASURE"
  // The capacity the last run gave the unit above the one the data set entered, in the unit's measure;
  // none where the run kept the entered one. Read after the run, with the data set's own inputs back in
  // place.
  std::optional<double> (*RaisedTo)(const Model& m);
  // The measure of N as the unit's input page shows it ("1000 m3 fresh water/hour", "ton CO2/hour");
  // none: "MW", as the window's electrolyser warnings say.
  std::string (*MeasureOf)(const Model& m) = nullptr;
};

inline constexpr std::string_view kTransportElectrolyserUnit = "Transport Electrolyser";
inline constexpr std::string_view kMicroChpElectrolyserUnit = "Indv. CHP Electrolyser";
inline constexpr std::string_view kV2GChargingUnit = "V2G grid to battery connection";

// The rows, in the order the texts are said.
std::span<const CapacityRaise> CapacityRaiseTable();

// "<unit> is too small. Must be app.: N MEASURE", with N the capacity in whole units (beyond the 64-bit
// integers as "1.2E19"), as the window's warning line writes it.
std::string TooSmallText(std::string_view unit, double capacity, const NumberFormat& format,
                         std::string_view measure = "MW");

// The texts of the raises the last run made, in the table's order; empty where it raised nothing.
std::vector<std::string> CapacityRaiseTexts(const Model& m);

}  // namespace zv
