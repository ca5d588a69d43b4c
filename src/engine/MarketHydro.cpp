// Market dispatch of the hydro plant with its reservoir and pumping: a search for the threshold price at
// which the reservoir ends the year at its target, with the result texts of the search.
#include <array>
#include <string>

#include "engine/CoreSteps.h"
#include "engine/MarketSteps.h"
#include "engine/MarketStorageSteps.h"
#include "engine/StorageMarketPrice.h"

namespace zv {

namespace {

constexpr int kStages = 9;  // each stage refines the threshold step tenfold
constexpr int kYearsPerStage = 199;
// Searches with a lowered start content at most; then the start content is lowered by the whole lowest
// content of the last search (the reservoir then just runs empty) and one more search stands.
constexpr int kStartContentSearches = 20;

std::string RoundedText(double value) {
  return IntToStr(RoundToInt64(value));
}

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
                         RoundedText(technicalLoss);

    capacity_ = in_.input_hydro_storage * 1000;
    pumping_ = in_.input_hydro_pump_cap != 0 && in_.input_hydro_pump_eff != 0;
    const bool fixedLevels = m_.form.button("HydroPowerContentButton").Caption == "On";
    PriceEveryHourWithTechnicalOperation();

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

    texts[3] = "Optimal Hydro Power bidding price identified to " + RoundedText(threshold);
    texts[4] = "Optimal Pump Hydro bidding price identified to " + RoundedText(pumping_ ? last.pumpBid : 0);
    CalcMonthlyStatistics(e_.hourarray_hydro_water_loss, e_.stat_hydro_water_loss);
    const double marketLoss = e_.stat_hydro_water_loss[16];
    texts[5] = marketLoss == 0
                   ? "Possible to use all water to sell electricity on market"
                   : "NOT possible to use all water to sell electricity on market. Loss equal to : " +
                         RoundedText(marketLoss);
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
      double x = elastic ? bids_.ProducerOffer(h, need, threshold, cap) : (exPrice - threshold) * cap;
      if (x < need - room) x = need - room;
      if (x > need + room) x = need + room;
      double el = e_.StorageSeriesCopy[h] + x;
      if (el < 0) el = 0;
      if (el > cap) el = cap;

      if (pumping_) {
        double pump = elastic ? bids_.ConsumerBid(h, need, pumpBid, pumpCap) : (pumpBid - exPrice) * pumpCap;
        if (pump > pumpCap) pump = pumpCap;
        const double reservoirRoom = (capacity_ - content - e_.hourarray_hydro_water_supply[h]) / pumpEff;
        if (pump > reservoirRoom) pump = reservoirRoom;
        if (pump < 0) pump = 0;
        e_.hourarray_hydro_pump[h] = pump;
      }
      if (eff != 0)
        content =
            content + e_.hourarray_hydro_water_supply[h] - el / eff + e_.hourarray_hydro_pump[h] * pumpEff;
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
};

}  // namespace

void SimulateHydroMarket(Model& m) {
  HydroSearch(m).Run();
}

}  // namespace zv
