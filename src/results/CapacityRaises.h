// Plants whose capacity a run raised above the data set's: the desalination plant and its fresh-water
// pumps, the gasification plant, CO2 hydrogenation and ammonia production. The steps size these plants to
// what the year asks of them (and the investment costs follow the larger size), so the report and a batch
// run say each raise as the window says the electrolysers' ones.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

struct CapacityRaise {
  bool Raised = false;  // the run used more than the data set holds
  std::string Text;     // "Desalination plant is too small. Must be app.: 57 1000 m3 fresh water/hour"
};

// One row per plant, in the order above, from the run's results.
std::vector<CapacityRaise> CapacityRaises(const Model& m);

// The texts of the rows raised, in their order.
std::vector<std::string> RaisedCapacityTexts(const Model& m);

}  // namespace zv
