// Transport demand and the day, week and four-week flexible electricity demands, placed step by step
// into the hours of largest electricity surplus of each period.
#include <limits>
#include <stdexcept>
#include <string>

#include "dataset/Errors.h"
#include "engine/core/AnnualAmount.h"
#include "engine/core/CoreSteps.h"

namespace zv {

namespace {

constexpr double kNoHourBelow = -100000;  // MW; an hour must beat this surplus to be chosen
constexpr double kExcluded = std::numeric_limits<double>::lowest();  // an hour at its maximum

// Max-tree over the hours of one period: the root holds the largest key and, among equal keys, the
// earliest hour, exactly as a scan from the first hour with a strict "larger than" would choose.
class PeriodTree {
 public:
  PeriodTree(CoreScratch& scratch, int first, int hours)
      : key_(scratch.TreeKey), hour_(scratch.TreeHour), first_(first), hours_(hours) {
    leaves_ = 1;
    while (leaves_ < hours) leaves_ *= 2;
    if (leaves_ > CoreScratch::kTreeLeaves)
      throw std::logic_error("Flexible demand: period longer than the search tree");  // periods: 24 to 720 h
  }
  void Build(const double* surplus, const double* placed, double limit) {
    for (int j = 0; j < leaves_; ++j) {
      key_[leaves_ + j] = j < hours_ ? Key(surplus, placed, limit, j) : kExcluded;
      hour_[leaves_ + j] = j;
    }
    for (int n = leaves_ - 1; n >= 1; --n) Pull(n);
  }
  void Update(int j, const double* surplus, const double* placed, double limit) {
    int n = leaves_ + j;
    key_[n] = Key(surplus, placed, limit, j);
    for (n /= 2; n >= 1; n /= 2) Pull(n);
  }
  double BestKey() const { return key_[1]; }
  int BestHour() const { return hour_[1]; }  // 0-based within the period

 private:
  double Key(const double* surplus, const double* placed, double limit, int j) const {
    const int i = first_ + j;
    return placed[i] < limit ? surplus[i] - placed[i] : kExcluded;
  }
  void Pull(int n) {
    const int l = 2 * n, r = 2 * n + 1;
    const bool right = key_[r] > key_[l];  // equal keys: the left, earlier hour wins
    key_[n] = right ? key_[r] : key_[l];
    hour_[n] = right ? hour_[r] : hour_[l];
  }
  std::array<double, 2 * CoreScratch::kTreeLeaves>& key_;
  std::array<int, 2 * CoreScratch::kTreeLeaves>& hour_;
  int first_, hours_, leaves_ = 1;
};

// Places `energy` (MWh) into the hours first..first+hours-1 (0-based) of `placedSeries` in steps of
// `limit` / `stepsPerMax`, always into the hour with the largest surplus left.
void PlaceSteps(CoreScratch& scratch, const double* surplus, double* placed, int first, int hours,
                double limit, double stepsPerMax, double& energy) {
  const double step = limit / stepsPerMax;
  PeriodTree tree(scratch, first, hours);
  tree.Build(surplus, placed, limit);
  // Each step takes `step` off an energy of at most `limit` x hours plus one step.
  const long maxSteps = static_cast<long>(stepsPerMax) * (hours + 2) + 10;
  long steps = 0;
  while (energy > 0) {
    if (++steps > maxSteps) throw ZorvaError("Flexible demand: placement does not end");
    int j;
    if (tree.BestKey() > kNoHourBelow) {
      j = tree.BestHour();
    } else if (tree.BestKey() != kExcluded) {
      // No hour beats the floor: the hour with the largest surplus left (earliest on ties) still in the
      // period takes the step, so energy never leaves its period.
      j = tree.BestHour();
    } else {
      break;  // every hour is at its maximum; what is left is below one step of rounding
    }
    placed[first + j] += step;
    energy -= step;
    tree.Update(j, surplus, placed, limit);
  }
}

void PlaceFlexibleDemand(Model& m, double annual, double limit, int periods, int hoursPerPeriod,
                         int lastPeriodHours, double periodsPerYear, double lastPeriodsPerYear,
                         THourlySeries& series) {
  auto& e = m.engine;
  series.Fill(0);
  if (annual <= 0) return;
  const double average = annual * 1000000 / kHoursPerYear;  // MW
  auto placed = series.Raw();
  if (average > limit) {  // more than the maximum allows: flat
    for (double& value : placed) value = average;
    return;
  }
  const double* surplus = e.hourarray_el_net_surplus.Raw().data();
  for (int p = 0; p < periods; ++p) {
    const bool last = p == periods - 1;
    const int first = p * hoursPerPeriod;
    const int hours = last ? lastPeriodHours : hoursPerPeriod;
    double energy = annual * 1000000 / (last ? lastPeriodsPerYear : periodsPerYear);  // MWh
    PlaceSteps(e.Scratch, surplus, placed.data(), first, hours, limit, 100, energy);
    for (int i = first; i < first + hours; ++i)
      if (placed[i] > 0 && placed[i] != limit) {  // take back a coarse step to refine
        placed[i] -= limit / 100;
        energy += limit / 100;
      }
    PlaceSteps(e.Scratch, surplus, placed.data(), first, hours, limit, 5000, energy);
  }
}

void SubtractFromSurplus(EngineState& e, const THourlySeries& series) {
  auto surplus = e.hourarray_el_net_surplus.Raw();
  auto values = series.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) surplus[i] -= values[i];
}

}  // namespace

void CalcFlexibleAndTransportDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  if (in.input_transport_TWh != 0)
    LoadProfileForAny(m, true, in.Filnavn_transport, d);
  else
    d.Fill(0);
  SpreadAnnualAmount(in.input_transport_TWh, d, e.hourarray_transport);
  SubtractFromSurplus(e, e.hourarray_transport);

  e.hourarray_flexible_day.Fill(0);
  e.hourarray_flexible_week.Fill(0);
  e.hourarray_flexible_4weeks.Fill(0);
  PlaceFlexibleDemand(m, in.input_flexible_day_TWh, in.input_flexible_day_max, 366, 24, 24, 366.0, 366.0,
                      e.hourarray_flexible_day);
  SubtractFromSurplus(e, e.hourarray_flexible_day);
  PlaceFlexibleDemand(m, in.input_flexible_week_TWh, in.input_flexible_week_max, 52, 168, 216, 366.0 / 7,
                      366.0 / 9, e.hourarray_flexible_week);
  SubtractFromSurplus(e, e.hourarray_flexible_week);
  PlaceFlexibleDemand(m, in.input_flexible_4weeks_TWh, in.input_flexible_4weeks_max, 13, 672, 720, 366.0 / 28,
                      366.0 / 30, e.hourarray_flexible_4weeks);
  SubtractFromSurplus(e, e.hourarray_flexible_4weeks);

  SeriesWriter flexible(e.hourarray_flexible_el);
  auto transport = e.hourarray_transport.View();
  auto day = e.hourarray_flexible_day.View();
  auto week = e.hourarray_flexible_week.View();
  auto fourWeeks = e.hourarray_flexible_4weeks.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i)
    flexible.Set(i, transport[i] + day[i] + week[i] + fourWeeks[i]);
  CalcMonthlyStatistics(e.hourarray_transport, e.stat_transport);
  CalcMonthlyStatistics(e.hourarray_flexible_el, e.stat_flexible_el);
}

}  // namespace zv
