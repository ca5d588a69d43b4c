// Market dispatch of the hydro plant with its reservoir and pumping: a search for the threshold price at
// which the reservoir ends the year at its target, with the result texts of the search.
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/CoreSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"
#include "engine/storage/StorageOperation.h"

namespace zv {

namespace {

// Operands of at most this magnitude, divided by at least its inverse, cannot overflow in the few
// additions, subtractions and one division of an offer: the results stay below 2^1003.
constexpr double kModest = 0x1p500;

bool Modest(double value) {
  return std::islessequal(std::fabs(value), kModest);  // a quiet comparison: a NaN is not modest
}

constexpr int kStages = 9;  // each stage refines the threshold step tenfold
constexpr int kYearsPerStage = 199;
// Searches with a lowered start content at most; then the start content is lowered by the whole lowest
// content of the last search (the reservoir then just runs empty) and one more search stands.
constexpr int kStartContentSearches = 20;

struct SimulatedYear {
  double endContent;  // MWh, reservoir at the end of hour 8784
  double lowest;      // MWh, lowest content before spill (from the reservoir size down)
  double highest;     // MWh, highest content before spill (from 0 up)
  double pumpBid;     // money/MWh, the pump's bid in the last hour
};

class HydroSearch {
 public:
  explicit HydroSearch(Model& model) : m_(model), in_(model.input), e_(model.engine), bids_(model) {}

  void Run() {
    const YearPrices range = PriceEveryHour(m_, nullptr, nullptr);
    highest_ = range.Highest;
    lowest_ = range.Lowest;

    CalcHydroPower(m_);
    e_.StorageSeriesCopy = e_.hourarray_hydro_el;  // the technical operation, where every year starts
    double startContent = e_.HydroStorageStart;

    auto& texts = e_.HydroMarketMessages;
    texts[1] = "Result of Hydro market simulation:";
    const double technicalLoss = e_.stat_hydro_water_loss[16];
    texts[2] = technicalLoss == 0
                   ? "Technically possible to use all water to produce electricity"
                   : "NOT Technically possible to use all water to produce electricity. Loss equal to: " +
                         WholeFigureText(technicalLoss, m_.fmt);

    capacity_ = in_.input_hydro_storage * 1000;
    // A pump lifts water only for a turbine to give back as electricity. Beside a turbine of capacity 0
    // or efficiency 0 every MWh it bought would be lost, and no threshold of the search would bring the
    // reservoir to its target (nothing draws it down), so the search would try every year of every
    // stage for every start content: such a pump never runs, as in the technical regulation.
    const bool turbine = in_.input_hydro_cap > 0 && in_.input_hydro_eff != 0;
    pumping_ = turbine && in_.input_hydro_pump_cap != 0 && in_.input_hydro_pump_eff != 0;
    if (!pumping_ && in_.input_hydro_pump_cap != 0) e_.hourarray_hydro_pump.Fill(0);
    const bool fixedLevels = m_.form.button("HydroPowerContentButton").Caption == "On";
    PriceEveryHourWithTechnicalOperation();
    idleTurbine_ = years_ == HydroYears::IdleTurbineOnce && !pumping_ &&
                   std::bit_cast<std::uint64_t>(in_.input_hydro_cap) == 0 &&
                   HasOnlyPositiveZeroHours(e_.StorageSeriesCopy) && ModestOfferOperands();
    noWaterTurned_ = years_ == HydroYears::IdleTurbineOnce && in_.input_hydro_eff == 0;

    double threshold = 0;
    SimulatedYear last{};
    for (int search = 1;; ++search) {
      const double target =
          fixedLevels ? in_.input_hydro_storage * in_.input_HydroPowerStorageYearEnd * 1000 : startContent;
      threshold = Search(startContent, target, last);
      const bool settled = fixedLevels || startContent == 0 || last.highest <= capacity_ ||
                           last.lowest <= 0 || search > kStartContentSearches;
      if (settled) break;
      // The reservoir overflows without ever running empty: the year starts with less water.
      startContent = startContent - (search == kStartContentSearches ? last.lowest : last.lowest / 10);
      if (startContent < 0) startContent = 0;
    }
    e_.HydroStorageStart = startContent;

    texts[3] = "Optimal Hydro Power bidding price identified to " + WholeFigureText(threshold, m_.fmt);
    texts[4] = "Optimal Pump Hydro bidding price identified to " +
               WholeFigureText(pumping_ ? last.pumpBid : 0, m_.fmt);
    CalcMonthlyStatistics(e_.hourarray_hydro_water_loss, e_.stat_hydro_water_loss);
    const double marketLoss = e_.stat_hydro_water_loss[16];
    texts[5] = marketLoss == 0
                   ? "Possible to use all water to sell electricity on market"
                   : "NOT possible to use all water to sell electricity on market. Loss equal to : " +
                         WholeFigureText(marketLoss, m_.fmt);
  }

 private:
  // The need each hour's turbine offer and pump bid answer: the plant's turbine at its technical operation
  // and the pump at 0, taken once for the whole search. Bidding against a need that already holds the
  // pumping of the year before would undo that pumping instead of setting it, and each simulated year
  // would half cancel the one before.
  void PriceEveryHourWithTechnicalOperation() {
    e_.hourarray_hydro_el = e_.StorageSeriesCopy;
    if (pumping_) e_.hourarray_hydro_pump.Fill(0);  // every simulated year writes each hour's pumping
    PriceEveryHour(m_, nullptr, &e_.StorageNeedOfHour);
  }

  // One stage after another, each simulating years at falling thresholds until the reservoir ends the year
  // at or below its target; returns the final threshold and leaves the last simulated year in the series.
  double Search(double startContent, double target, SimulatedYear& last) {
    double step = (highest_ - lowest_) / 10;
    double threshold = highest_ - step;
    for (int stage = 1; stage <= kStages; ++stage) {
      // The thresholds of the stage's years, in the order the search tries them.
      std::array<double, kYearsPerStage> thresholds;
      thresholds[0] = threshold;
      for (int y = 1; y < kYearsPerStage; ++y)
        thresholds[static_cast<std::size_t>(y)] = thresholds[static_cast<std::size_t>(y - 1)] - step;

      int ending;  // the year that ends the stage
      if (pumping_) {
        // With pumping the years are simulated in turn: the pump's bid need not fall with the threshold
        // (it follows the pump's price factor), so the end content need not either.
        ending = kYearsPerStage - 1;
        for (int y = 0; y < kYearsPerStage; ++y) {
          last = SimulateYear(startContent, thresholds[static_cast<std::size_t>(y)], true);
          if (!(last.endContent > target)) {
            ending = y;
            break;
          }
        }
      } else if (noWaterTurned_ ||
                 (idleTurbine_ && Modest(thresholds.front()) && Modest(thresholds.back()))) {
        // Every year of the stage is the idle turbine's year (see IdleTurbineYear), so the bisection
        // below would go all one way.
        ending = IdleTurbineYear(startContent, thresholds[kYearsPerStage / 2]).endContent > target
                     ? kYearsPerStage - 1
                     : 0;
        if (stage == kStages)
          last = SimulateYear(startContent, thresholds[static_cast<std::size_t>(ending)], true);
      } else {
        // Without pumping a year depends on its threshold alone, and a lower threshold only produces more,
        // so the year that ends the stage is found by bisection.
        int lo = 0;
        int hi = kYearsPerStage;  // none reaches the target
        while (lo < hi) {
          const int mid = lo + (hi - lo) / 2;
          if (!(SimulateYear(startContent, thresholds[static_cast<std::size_t>(mid)], false).endContent >
                target))
            hi = mid;
          else
            lo = mid + 1;
        }
        ending = lo < kYearsPerStage ? lo : kYearsPerStage - 1;
        if (stage == kStages)
          last = SimulateYear(startContent, thresholds[static_cast<std::size_t>(ending)], true);
      }
      threshold = thresholds[static_cast<std::size_t>(ending)];
      threshold += step;
      step /= 10;
      threshold -= step;
    }
    return threshold;
  }

  // The year of a turbine that can only offer +0, taken at `threshold`, the bisection's first try, or
  // as taken before from the same start content. Its offer in hour h is +0 + x limited to 0..+0, which
  // is +0 for any number x, so every threshold gives this year. With the operands of the offers modest
  // (ModestOfferOperands) and every threshold of the stage modest (they lie between its first and its
  // last), no offer overflows at any of them; what an offer computes apart from the threshold is the
  // same at every threshold, and done here. A turbine of efficiency 0 makes no offer at all, so every
  // threshold gives its year too.
  SimulatedYear IdleTurbineYear(double startContent, double threshold) {
    const auto start = std::bit_cast<std::uint64_t>(startContent);
    if (!idleYear_ || idleYearStart_ != start) {
      idleYear_ = SimulateYear(startContent, threshold, false);
      idleYearStart_ = start;
    }
    return *idleYear_;
  }

  // Whether the operands of the turbine's offers other than the threshold are modest: every hour's
  // external price and need, the slope of every hour whose price responds to the need, and the pump's
  // price slots, which every year's pump bid divides (none is run without a pump, but the bid is
  // still taken).
  bool ModestOfferOperands() const {
    for (int h = 1; h <= kHoursPerYear; ++h) {
      if (!Modest(e_.hourarray_exmarket_price[h]) || !Modest(e_.StorageNeedOfHour[h])) return false;
      if (elastic_ && !bids_.NoPriceResponse(h) &&
          !std::isgreaterequal(e_.StorageSlopeOfHour[h], 1 / kModest))
        return false;
    }
    const double mul = e_.HydroPump_price_mul;
    return Modest(e_.HydroPump_price_add) && (mul == 0 || std::isgreaterequal(std::fabs(mul), 1 / kModest));
  }

  SimulatedYear SimulateYear(double startContent, double threshold, bool write) {
    const double cap = in_.input_hydro_cap;
    const double eff = in_.input_hydro_eff;
    const double pumpCap = in_.input_hydro_pump_cap;
    const double pumpEff = in_.input_hydro_pump_eff;
    const double room = e_.MarketExportCapacity;
    const double pumpBid =
        e_.HydroPump_price_mul != 0 ? (threshold + e_.HydroPump_price_add) / e_.HydroPump_price_mul : 0;

    double content = startContent;
    SimulatedYear year{0, capacity_, 0, pumpBid};
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double need = e_.StorageNeedOfHour[h];
      // Without price elasticity the offer and the pump's bid grow with the gap between the external
      // price and the bid.
      const bool elastic = in_.input_depend_fac != 0;
      const double exPrice = e_.hourarray_exmarket_price[h];
      double el = 0;  // MW; a turbine of efficiency 0 turns no water into electricity
      if (eff != 0) {
        double x = elastic ? bids_.ProducerOffer(h, need, threshold, cap) : (exPrice - threshold) * cap;
        if (x < need - room) x = need - room;
        if (x > need + room) x = need + room;
        el = e_.StorageSeriesCopy[h] + x;
        if (el < 0) el = 0;
        if (el > cap) el = cap;
      }

      if (pumping_) {
        double pump = elastic ? bids_.ConsumerBid(h, need, pumpBid, pumpCap) : (pumpBid - exPrice) * pumpCap;
        if (pump > pumpCap) pump = pumpCap;
        const double reservoirRoom = (capacity_ - content - e_.hourarray_hydro_water_supply[h]) / pumpEff;
        if (pump > reservoirRoom) pump = reservoirRoom;
        if (pump < 0) pump = 0;
        // The plant generates or pumps, never both: where the turbine's offer and the pump's bid both
        // ask for operation (their thresholds overlap, or the turbine keeps part of its technical
        // operation in a cheap hour), it runs the difference. Pumping less never overfills the
        // reservoir, and generating less never empties it.
        NetTurbineAndPump(el, pump);
        e_.hourarray_hydro_pump[h] = pump;
      }
      if (eff != 0)
        content =
            content + e_.hourarray_hydro_water_supply[h] - el / eff + e_.hourarray_hydro_pump[h] * pumpEff;
      else
        content = content + e_.hourarray_hydro_water_supply[h];  // kept or spilled, never turbined
      if (content < 0) {
        el = el + content * eff;
        content = 0;
      }
      if (content < year.lowest) year.lowest = content;
      if (content > year.highest) year.highest = content;
      double spilled = 0;
      if (content > capacity_) {
        spilled = content - capacity_;
        content = capacity_;
      }
      if (write) {
        e_.hourarray_hydro_el[h] = el;
        e_.hourarray_hydro_water_loss[h] = spilled;
        e_.hourarray_hydro_storage[h] = content;
      }
    }
    year.endContent = content;
    return year;
  }

  Model& m_;
  const InputDataSet& in_;
  EngineState& e_;
  const StorageBids bids_;
  double highest_ = 0;
  double lowest_ = 0;
  double capacity_ = 0;
  bool pumping_ = false;
  const bool elastic_ = in_.input_depend_fac != 0;
  const HydroYears years_ = ThreadChoice<HydroYears>::Current();
  bool idleTurbine_ = false;
  bool noWaterTurned_ = false;  // a turbine of efficiency 0: every threshold gives one year
  std::optional<SimulatedYear> idleYear_;
  std::uint64_t idleYearStart_ = 0;  // the bits of the idle year's start content
};

}  // namespace

template <>
HydroYears& ThreadChoice<HydroYears>::Current() {
  thread_local HydroYears choice = HydroYears::IdleTurbineOnce;
  return choice;
}

void SimulateHydroMarket(Model& m) {
  HydroSearch(m).Run();
}

}  // namespace zv
