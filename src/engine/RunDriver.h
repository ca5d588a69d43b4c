// The engine's single entry point for a whole run, and helpers of the run driver that its callers use too.
#pragma once

#include <string>

namespace zv {

struct Model;

// Simulates one year for the data set in m.input and leaves every series, record, annual value and
// warning of the engine filled. The engine state is re-initialised first and the derived values are
// recomputed, so the results depend on the data set alone. The inputs a run changes while it works are
// restored on every exit, also when a step raises an error.
void RunSimulation(Model& m);

// While it lives, the data set holds the electrolyser capacities the last run used in place of its own. A
// run raises the transport and micro-CHP electrolysers to what their hydrogen needs and restores the
// data set at its end; the outputs of that run (its investment costs, the test dumps) price and print the
// capacities it simulated. The data set's own come back when it ends.
class RunCapacitiesInForce {
 public:
  explicit RunCapacitiesInForce(Model& m);
  ~RunCapacitiesInForce();
  RunCapacitiesInForce(const RunCapacitiesInForce&) = delete;
  RunCapacitiesInForce& operator=(const RunCapacitiesInForce&) = delete;

 private:
  Model& m_;
  double transport_, microChp_;  // MW, the data set's own capacities
};

// The end of the technical branch, where the two condensing plants were dispatched as one: PP output
// above `ppCapacity` (MW, PP alone) moves to PP2, and the records of both are recomputed.
void SplitPowerPlants(Model& m, double ppCapacity);

// An elapsed time in seconds as the status text shows it: hours, minutes and seconds, "0:00:03".
std::string FormatElapsedTime(double seconds);

}  // namespace zv
