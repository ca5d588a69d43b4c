// Storage market tool, strategies 1 to 3: discharge at a maximum price and charge below a threshold that
// is raised until the charged energy covers the discharged energy; strategy 2 optimises the maximum price.
#include <string>

#include "dataset/Errors.h"
#include "engine/storage/CaesToolParts.h"

namespace zv::caes {

namespace {

// Charging thresholds of the climbing passes at most: the climb starts near the smallest price and rises by
// a thousandth of a fiftieth of the price range, so about 50,000 passes reach the largest price.
constexpr std::size_t kMaxClimbingPasses = 200000;

// Maximum prices strategy 2 tries at most: the price falls by at least a hundredth of a fiftieth of the
// price range per try until it reaches the smallest price, so about 5,000 tries cover any series.
constexpr int kMaxPricesTried = 100000;

// One charging pass at `threshold`: the compressor runs at its limit in every hour whose price is at most
// the threshold. Writes the compressor and electricity-cost series and the running total of the stored
// energy into the content series; returns that total at hour 8784 (MWh).
double ChargingPass(CaesCall& call, double threshold) {
  auto& e = call.m.engine;
  auto price = e.hourarray_exmarket_price.View();
  auto limit = e.hourarray_caes_pump_limit.View();
  auto pump = e.hourarray_pump_el.Raw();
  auto cost = e.CaesCostHourly.Raw();
  auto total = e.hourarray_pumped_storage.Raw();
  double stored = 0;
  for (std::size_t i = 0; i < price.size(); ++i) {
    pump[i] = price[i] <= threshold ? limit[i] : 0;
    cost[i] = pump[i] * price[i];
    stored = stored + pump[i] * call.etaPump;
    total[i] = stored;
  }
  return stored;
}

// The total of the same pass without writing anything. Hours that do not charge add exactly nothing, so the
// total is the pass's total to the last bit.
double ChargedEnergy(const CaesCall& call, double threshold) {
  const auto& e = call.m.engine;
  auto price = e.hourarray_exmarket_price.View();
  auto limit = e.hourarray_caes_pump_limit.View();
  double stored = 0;
  for (std::size_t i = 0; i < price.size(); ++i)
    if (price[i] <= threshold) stored = stored + limit[i] * call.etaPump;
  return stored;
}

// Whether the charged energy can only grow with the threshold: every hour adds a non-negative amount.
bool ChargingGrowsWithThreshold(const CaesCall& call) {
  for (double limit : call.m.engine.hourarray_caes_pump_limit.Raw())
    if (!(limit * call.etaPump >= 0)) return false;
  return true;
}

}  // namespace

void CaesOptimiseThresholds(CaesCall& call) {
  const auto& in = call.m.input;
  auto& e = call.m.engine;
  auto price = e.hourarray_exmarket_price.View();

  // Discharge at the maximum price; the content series holds the running total taken from the store.
  {
    auto limit = e.hourarray_caes_turbine_limit.View();
    auto turbine = e.hourarray_turbine_el.Raw();
    auto income = e.CaesIncomeHourly.Raw();
    auto total = e.hourarray_pumped_storage.Raw();
    double taken = 0;
    for (std::size_t i = 0; i < price.size(); ++i) {
      turbine[i] = price[i] >= in.CaesMaxPrice ? limit[i] : 0;
      income[i] = turbine[i] * price[i];
      taken = taken + turbine[i] / call.etaTurbine;
      total[i] = taken;
    }
  }
  const double needed = e.hourarray_pumped_storage[kHoursPerYear];

  const double largest = MaxOfHours(e.hourarray_exmarket_price);
  const double smallest = MinOfHours(e.hourarray_exmarket_price);
  double stored = 0;
  int counter = 1;
  double step = (largest - smallest) / 50;
  double threshold = smallest + step;
  bool charged = false;

  // The first passes: a pass that does not cover the need sends the threshold back by its step and
  // refines the step tenfold, three times at most.
  while (stored <= needed && threshold < largest && counter < 4) {
    const double total = ChargingPass(call, threshold);
    charged = true;
    if (total > needed) {
      stored = total;
    } else {
      threshold -= step;
      step /= 10;
      ++counter;
    }
    threshold += step;
  }

  // The climb: from the fourth pass on, each pass takes its total as the energy stored and the threshold
  // rises by the finest step, until a pass covers the need or the threshold reaches the largest price.
  // The charged energy grows with the threshold, so the first covering pass is found by bisection over
  // the passes' thresholds (taken in the same sequence of additions) instead of running every pass.
  if (counter == 4 && stored <= needed && threshold < largest) {
    auto& thresholds = call.thresholds;
    thresholds.clear();
    for (double t = threshold; t < largest;) {
      if (thresholds.size() == kMaxClimbingPasses)
        throw ZorvaError("Storage market tool: the charging threshold search did not end within " +
                         std::to_string(kMaxClimbingPasses) + " passes.");
      thresholds.push_back(t);
      const double next = t + step;
      if (next == t) break;  // the step no longer moves the threshold: no later pass differs
      t = next;
    }
    std::size_t last;  // index of the last pass the search runs
    if (ChargingGrowsWithThreshold(call)) {
      std::size_t lo = 0;
      std::size_t hi = thresholds.size();  // first covering pass lies in [lo, hi); hi = none
      while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (ChargedEnergy(call, thresholds[mid]) > needed)
          hi = mid;
        else
          lo = mid + 1;
      }
      last = lo < thresholds.size() ? lo : thresholds.size() - 1;
    } else {
      last = 0;
      while (last + 1 < thresholds.size() && !(ChargedEnergy(call, thresholds[last]) > needed)) ++last;
    }
    stored = ChargingPass(call, thresholds[last]);
    charged = true;
  }

  if (!charged) {
    // A price series without spread runs no pass: the compressor stays off.
    e.hourarray_pump_el.Fill(0);
    e.CaesCostHourly.Fill(0);
  }
  call.energyStored = stored;
  call.energyNeeded = needed;
  call.startContent = stored;
  call.endContent = needed;
}

void CaesLimitStorage(CaesCall& call) {
  auto& e = call.m.engine;
  auto price = e.hourarray_exmarket_price.View();
  auto pump = e.hourarray_pump_el.Raw();
  auto turbine = e.hourarray_turbine_el.Raw();
  auto content = e.hourarray_pumped_storage.Raw();
  auto income = e.CaesIncomeHourly.Raw();
  auto cost = e.CaesCostHourly.Raw();

  const double lowest = MinOfHours(e.hourarray_pumped_storage);
  double level = lowest < 0 ? -lowest : call.energyStored;
  if (level > call.capacity) level = call.capacity;
  if (level < 0) level = 0;

  for (std::size_t i = 0; i < content.size(); ++i) {
    level = level + pump[i] * call.etaPump - turbine[i] / call.etaTurbine;
    if (level > call.capacity) {
      if (call.etaPump != 0) pump[i] -= (level - call.capacity) / call.etaPump;
      level = call.capacity;
    } else if (level < 0) {
      if (call.etaTurbine != 0) turbine[i] -= -level * call.etaTurbine;
      level = 0;
    }
    content[i] = level;
    income[i] = turbine[i] * price[i];
    cost[i] = pump[i] * price[i];
  }
}

void CaesStrategy2(CaesCall& call) {
  auto& in = call.m.input;
  auto& e = call.m.engine;
  const double largest = MaxOfHours(e.hourarray_exmarket_price);
  const double smallest = MinOfHours(e.hourarray_exmarket_price);

  double step = (largest - smallest) / 50;
  in.CaesMaxPrice = largest - step;
  CaesOptimiseThresholds(call);
  CaesStorageContent(call);
  CaesResultBlock(call);
  double previous = e.CaesNetIncome;
  double current = e.CaesNetIncome;
  int refinements = 1;

  // Lower the maximum price while the net income does not fall; a fall refines the step twice at most,
  // a third fall ends the search one step below the best price. Once the maximum price is at or below
  // the smallest price every hour discharges and any lower price gives the same operation, so the search
  // ends there with the price it has (as it does with a price series without spread, where the step is 0).
  bool fell = false;
  for (int tried = 0; current >= previous; ++tried) {
    if (!(step > 0) || in.CaesMaxPrice <= smallest || in.CaesMaxPrice - step == in.CaesMaxPrice) break;
    if (tried == kMaxPricesTried)
      throw ZorvaError("Storage market tool: the search for the best maximum price did not end within " +
                       std::to_string(kMaxPricesTried) + " prices.");
    previous = current;
    in.CaesMaxPrice -= step;
    CaesOptimiseThresholds(call);
    CaesResultBlock(call);
    if (e.CaesNetIncome >= previous || refinements == 3) {
      current = e.CaesNetIncome;
    } else {
      in.CaesMaxPrice += step;
      step /= 10;
      ++refinements;
    }
    if (current < previous) fell = true;
  }
  if (fell) in.CaesMaxPrice += step;
  CaesOptimiseThresholds(call);
  CaesStorageContent(call);
  CaesResultBlock(call);
}

}  // namespace zv::caes
