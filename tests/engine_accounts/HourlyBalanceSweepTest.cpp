// Generated whole systems (district heating in three groups with stores, CHP, boilers from none to ample,
// heat pumps, electric boilers, electrolysers, gas-to-liquid, waste with steam mode, industrial CHP, solar
// heat; households, transport and vehicle-to-grid; CSP, hydro, nuclear, wind and solar; electricity
// stores, the rock bed, desalination, fuel conversion and electrofuels), with every switch and choice a
// run reads drawn from its values and every efficiency set to 0 and to 1, run in the technical regulation
// with each strategy, with price thresholds and in the market (now and then with small boilers, CHP thermal
// capacities entered by hand and small heat-pump shares): every hour of every run keeps its heat balances
// (its solar stores give heat only where their group lacks some, its waste steam mode adds heat only
// there, and a market group lets heat go only beside a full store), its electricity balance and exchange,
// its electrolysers' hydrogen with their stores, its units' capacities (boilers, CHP heat and, in the
// market, the heat pumps' share of the demand), its stores' bounds and its signs; every unit that makes
// energy uses some, and each of its outputs the fuel of its own efficiency; the gas grid burns the CHP gas
// the fuel balance counts, and the hydro year-end warning says what it shows. A run the engine refuses
// is a failure, but for an efficiency of 0 refused with a clear message (IsClearRefusal).
//
// A failure names its seed, which is the whole case. To rerun one seed alone:
//   ZV_SWEEP_SEED=137 build/release/bin/test_engine_accounts --gtest_filter='HourlyBalanceSweep*'
// (every instance but the one that holds the seed skips).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/FuelAndDesalinationInvariants.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"
#include "support/HydrogenIdentity.h"
#include "support/MarketBidInvariants.h"
#include "support/MarketHeatInvariants.h"
#include "support/MarketLineInvariants.h"
#include "support/PowerPlantSplitInvariants.h"
#include "support/WholeSystemDataSets.h"

namespace zv {
namespace {

using test::Draw;
using test::DrawnSwitches;
using test::EfficiencyEnd;
using test::kEfficiencyEnds;
using test::kSweepRegulations;
using test::SweepRegulation;

// Seeds 1..kSwitchSeeds draw whole systems, kSwitchSeedsPerRegulation of each regulation in turn.
// Seeds from kEndSeeds on set one efficiency to an end: four seeds per efficiency (0 and 1, each in a
// technical and in a market run).
constexpr int kSwitchSeedsPerRegulation = 40;
constexpr int kSwitchPartsPerRegulation = 4;
constexpr int kSwitchSeedsPerPart = kSwitchSeedsPerRegulation / kSwitchPartsPerRegulation;
constexpr std::uint64_t kSwitchSeeds = std::size(kSweepRegulations) * kSwitchSeedsPerRegulation;
constexpr std::uint64_t kEndSeeds = 100001;

struct SweepCase {
  std::uint64_t seed = 0;
  const SweepRegulation* regulation = nullptr;
  const EfficiencyEnd* end = nullptr;  // with `endValue`, or none
  double endValue = 0;
  DrawnSwitches drawn;
};

// The case of a seed, its data set put into `m`.
SweepCase MakeCase(std::uint64_t seed, Model& m) {
  SweepCase c;
  c.seed = seed;
  Draw draw(seed);
  if (seed < kEndSeeds) {
    c.regulation = &kSweepRegulations[(seed - 1) / kSwitchSeedsPerRegulation];
  } else {
    const std::uint64_t k = seed - kEndSeeds;
    c.end = &kEfficiencyEnds[k / 4];
    c.endValue = k % 4 < 2 ? 0 : 1;
    // A technical regulation of the five, or the market.
    const bool market = k % 2 == 1;
    c.regulation = market ? &kSweepRegulations[5] : &kSweepRegulations[k / 4 % 5];
  }
  // The first system of each part of a regulation is short of boilers.
  const bool shortOfBoilers = seed < kEndSeeds && (seed - 1) % kSwitchSeedsPerPart == 0;
  test::GenerateWholeSystem(m, draw, *c.regulation, c.drawn, shortOfBoilers);
  test::SometimesChp3AbovePp1(m.input, draw);
  test::SometimesSmallHeatStores(m.input, draw);
  if (c.end != nullptr) {
    c.end->unitRuns(m.input);
    test::SetKeyedVariable(m.input, c.end->key, c.endValue == 0 ? "0" : "1");
  }
  return c;
}

std::string Describe(const SweepCase& c) {
  std::ostringstream text;
  text << "seed " << c.seed << " (" << c.regulation->name;
  if (c.end != nullptr) text << ", " << c.end->key << " = " << c.endValue;
  text << "; drawn:";
  for (const auto& [name, value] : c.drawn) text << " " << name << "=" << value;
  text << ")";
  return text.str();
}

// The seed the environment asks for alone, or 0.
std::uint64_t OnlySeed() {
  const char* text = std::getenv("ZV_SWEEP_SEED");
  return text != nullptr ? std::strtoull(text, nullptr, 10) : 0;
}

// Whether heat is missing in some hour of group 2 or 3: the run's boilers are too small somewhere.
bool SomeHeatIsMissing(const Model& m) {
  for (int group = 2; group <= 3; ++group)
    for (int h = 2; h <= kHoursPerYear; ++h)
      if (test::HeatOfGroup(m, group, h).missing > test::kHourTolerance) return true;
  return false;
}

// A clear refusal of an efficiency of 0: the message names the key (with or without its "input_"), or
// stands as it is in the list of error messages.
bool IsClearRefusal(std::string_view message, std::string_view key) {
  const std::string_view bare = key.substr(key.find('_') + 1);
  if (message.find(key) != std::string_view::npos || message.find(bare) != std::string_view::npos)
    return true;
  static const std::string documented = [] {
    std::ifstream file(ZV_SOURCE_DIR "/docs/error-messages.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }();
  return documented.find("| " + std::string(message) + " |") != std::string::npos;
}

// Runs the seed's case and checks every hour; true where heat is missing somewhere.
bool RunAndCheck(std::uint64_t seed) {
  auto m = MakeDefaultModel();
  const SweepCase c = MakeCase(seed, *m);
  SCOPED_TRACE(Describe(c));
  try {
    RunSimulation(*m);
  } catch (const std::exception& error) {
    EXPECT_TRUE(c.end != nullptr && c.endValue == 0 && IsClearRefusal(error.what(), c.end->key))
        << "refused: " << error.what();
    return false;
  }
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
  EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
  EXPECT_TRUE(test::ElectricityStoresWithinTheirSizes(*m));
  EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
  EXPECT_TRUE(test::HouseholdUnitsNeverBelowZero(*m));
  EXPECT_TRUE(test::FixedSupplyAndPlantsNeverBelowZero(*m));
  EXPECT_TRUE(test::PumpedHydroPumpsOrGenerates(*m));
  EXPECT_TRUE(test::ElectricityStoresPumpOrGenerate(*m));
  EXPECT_TRUE(test::SteamIsMadeAsItIsUsedAndStored(*m));
  EXPECT_TRUE(test::SteamHeatPumpsWithinTheirCapacity(*m));
  EXPECT_TRUE(test::UnitsThatMakeEnergyUseSome(*m));
  EXPECT_TRUE(test::HydroTurbineUsesItsWater(*m));
  EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
  EXPECT_TRUE(test::ChpWithinTheirThermalCapacity(*m));
  EXPECT_TRUE(test::SolarStoresGiveOnlyWhereTheirGroupLacksHeat(*m));
  EXPECT_TRUE(test::HydrogenStoresWithinTheirSizes(*m));
  EXPECT_TRUE(test::HydrogenIsMadeAsItIsUsedAndStored(*m));
  EXPECT_TRUE(test::HydroPumpRunsOnlyBesideAWorkingTurbine(*m));
  EXPECT_TRUE(test::ElectricityBalancesEveryHour(*m));
  // The condensing plants make what the dispatch and the later steps asked of them, also where CHP3 leaves
  // PP no room.
  EXPECT_TRUE(test::PowerPlantsMakeWhatTheDispatchAsked(*m));
  EXPECT_TRUE(test::GasGridBurnsTheChpGasOfTheFuelBalance(*m));
  EXPECT_TRUE(test::HydroYearEndWarnsAsItShows(*m));
  // The transmission line and the flexible demands' bids.
  EXPECT_TRUE(test::NoFlexibleDemandBesideImportBeyondTheLine(*m));
  EXPECT_TRUE(test::HouseholdHeatPumpHousesAreHeated(*m));
  // No cheaper CHP plant idle with room in an hour a power plant holds at the line (seeds 100008, 100176
  // and 100226 left one where the power plants alone could hold it in a cheaper order).
  EXPECT_TRUE(test::NoCheaperChpIdleAtTheLine(*m));
  EXPECT_TRUE(test::PowerPlantsFallBackOnceChpHoldsTheLine(*m));
  // The flexible demands of the district heat buy only at or below their bids, but by rules of their own.
  EXPECT_TRUE(test::FlexibleDemandsRunOnlyAtOrBelowTheirBids(*m));
  // Desalination, carbon capture, the fuel balance and the electrofuels.
  EXPECT_TRUE(test::BrineTurbineWithinItsSize(*m));
  EXPECT_TRUE(test::DesalinationRecordsAreItsHours(*m));
  EXPECT_TRUE(test::CaptureWithinTheCO2GivenOff(*m));
  EXPECT_TRUE(test::FuelBalanceRowsAddUp(*m));
  EXPECT_TRUE(test::AnnualFuelIsTheHoursFuel(*m));
  EXPECT_TRUE(test::ElectrofuelsAreWhatTheirPlantMakes(*m));
  // The district heat within what the planner entered, the market's stores and the waste steam mode.
  EXPECT_TRUE(test::HeatPumpsWithinTheirShareOfDemand(*m));
  EXPECT_TRUE(test::NoSurplusBesideAStoreWithRoom(*m));
  EXPECT_TRUE(test::WasteSteamModeAddsHeatOnlyWhereItsGroupLacksSome(*m));
  // The whole systems only run the data set a second time, without the stores of groups that have no
  // demand; an efficiency end differs from its system in that efficiency alone.
  if (c.end == nullptr) {
    EXPECT_TRUE(test::StoresWithoutDemandChangeNothing(*m, [seed] {
      auto again = MakeDefaultModel();
      MakeCase(seed, *again);
      return again;
    }));
  }
  return SomeHeatIsMissing(*m);
}

// One part of one regulation's whole systems. Each part has runs that miss heat somewhere (its first
// system is short of boilers; the market's boilers keep their capacity too), so that the check of heat
// missing beside idle boilers bites.
class SweepOfSwitches : public ::testing::TestWithParam<int> {};

TEST_P(SweepOfSwitches, EveryHourKeepsItsBalancesBoundsAndSigns) {
  const int regulation = GetParam() / kSwitchPartsPerRegulation;
  const int part = GetParam() % kSwitchPartsPerRegulation;
  constexpr int kPerPart = kSwitchSeedsPerPart;
  const std::uint64_t first =
      1 + static_cast<std::uint64_t>(regulation * kSwitchSeedsPerRegulation + part * kPerPart);
  const std::uint64_t only = OnlySeed();
  if (only != 0 && (only < first || only >= first + kPerPart)) GTEST_SKIP();
  int missingHeat = 0;
  for (std::uint64_t seed = first; seed < first + kPerPart; ++seed)
    if (only == 0 || only == seed) missingHeat += RunAndCheck(seed) ? 1 : 0;
  if (only == 0) {
    EXPECT_GE(missingHeat, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(HourlyBalanceSweep, SweepOfSwitches,
                         ::testing::Range(0, static_cast<int>(std::size(kSweepRegulations)) *
                                                 kSwitchPartsPerRegulation),
                         [](const ::testing::TestParamInfo<int>& info) {
                           std::string name = kSweepRegulations[info.param / kSwitchPartsPerRegulation].name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name + "_part" + std::to_string(info.param % kSwitchPartsPerRegulation + 1);
                         });

// One efficiency at 0 and at 1, technical and market.
class SweepOfEfficiencyEnds : public ::testing::TestWithParam<int> {};

TEST_P(SweepOfEfficiencyEnds, EveryHourKeepsItsBalancesBoundsAndSigns) {
  const std::uint64_t first = kEndSeeds + static_cast<std::uint64_t>(GetParam()) * 4;
  const std::uint64_t only = OnlySeed();
  if (only != 0 && (only < first || only >= first + 4)) GTEST_SKIP();
  for (std::uint64_t seed = first; seed < first + 4; ++seed)
    if (only == 0 || only == seed) RunAndCheck(seed);
}

INSTANTIATE_TEST_SUITE_P(HourlyBalanceSweep, SweepOfEfficiencyEnds,
                         ::testing::Range(0, static_cast<int>(std::size(kEfficiencyEnds))),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kEfficiencyEnds[info.param].key);
                         });

// --- Every switch the engine reads is drawn ---

// The text of every engine source a run compiles from. The storage tool (files "Caes*") is a command of
// its own that no run calls.
std::map<std::string, std::string> EngineSources() {
  std::map<std::string, std::string> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ZV_SOURCE_DIR "/src/engine")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if ((ext != ".cpp" && ext != ".h" && ext != ".inc") || name.starts_with("Caes")) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    sources[std::filesystem::relative(entry.path(), ZV_SOURCE_DIR).string()] = text.str();
  }
  return sources;
}

// The engine sources that read `name` as a word.
std::vector<std::string> SourcesReading(const std::map<std::string, std::string>& sources,
                                        const std::string& name) {
  const std::regex word("\\b" + name + "\\b");
  std::vector<std::string> paths;
  for (const auto& [path, text] : sources)
    if (std::regex_search(text, word)) paths.push_back(path);
  return paths;
}

// A key of the key table as its variable is named ("input_fuel_PP[1]" keeps its index).
std::string KeyName(const DataSetKey& key) {
  std::string name(key.Key.View());
  name = name.substr(name.front() == ' ' ? 1 : 0);
  name.pop_back();  // "="
  return name;
}

struct EngineRead {
  std::string name;   // variable or control; empty where the comparison names none
  std::string value;  // the text or number it is compared with
  std::string where;  // file
};

bool IsKeyOrSetting(const std::string& name) {
  return FindReaderKey(name + "=") != nullptr || name == "ElectrofuelRegulation" || name == "CaesStrategyNo";
}

// What the engine compares a switch with: a variable or a caption compared with a text, a keyed
// variable compared with a whole number from 1 on (the choices), and the captions it reads.
std::vector<EngineRead> EngineSwitchReads() {
  static const std::regex captionText(R"rx(button\("(\w+)"\)\.Caption\s*[!=]=\s*"([^"]*)")rx");
  static const std::regex captionRead(R"rx(button\("(\w+)"\)\.Caption(?!\s*=[^=]))rx");
  static const std::regex memberText(R"rx(\b(\w+)\s*[!=]=\s*"([^"]*)")rx");
  static const std::regex anyText(R"rx([!=]=\s*"([^"]*)")rx");
  static const std::regex memberNumber(R"rx(\.(\w+)\s*(?:==|!=|<=|>=|<|>)\s*([1-9])(?![\d.]))rx");
  std::vector<EngineRead> reads;
  for (const auto& [path, text] : EngineSources()) {
    auto each = [&](const std::regex& pattern, auto add) {
      for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) add(*it);
    };
    each(captionText, [&](const std::smatch& m) { reads.push_back({m[1], m[2], path}); });
    each(captionRead, [&](const std::smatch& m) { reads.push_back({m[1], "", path}); });
    each(memberText, [&](const std::smatch& m) {
      if (m[1] != "Caption") reads.push_back({m[1], m[2], path});
    });
    each(anyText, [&](const std::smatch& m) { reads.push_back({"", m[1], path}); });
    each(memberNumber, [&](const std::smatch& m) {
      if (IsKeyOrSetting(m[1])) reads.push_back({m[1], m[2], path});
    });
  }
  return reads;
}

bool IsValueOf(const test::SweepSwitch& s, const std::string& value) {
  for (std::string_view v : s.values)
    if (v == value) return true;
  return false;
}

// Every switch the engine compares is a row of the table, and every text or number it compares one with
// is among the row's values; a comparison whose switch the scan cannot name compares with some row's value.
TEST(HourlyBalanceSweep, EverySwitchTheEngineReadsIsDrawnWithEveryValueItComparesWith) {
  const auto reads = EngineSwitchReads();
  ASSERT_GT(reads.size(), 30u);
  for (const EngineRead& r : reads) {
    if (r.name.empty()) {
      bool known = false;
      for (const test::SweepSwitch& s : test::SweepSwitches()) known = known || IsValueOf(s, r.value);
      EXPECT_TRUE(known) << r.where << ": compares with \"" << r.value << "\", which no drawn switch takes";
      continue;
    }
    const test::SweepSwitch* s = test::FindSweepSwitch(r.name);
    EXPECT_NE(s, nullptr) << r.where << ": reads " << r.name << ", which the sweep never draws";
    if (s != nullptr && !r.value.empty()) {
      EXPECT_TRUE(IsValueOf(*s, r.value))
          << r.where << ": compares " << r.name << " with \"" << r.value << "\", which the sweep never draws";
    }
  }
}

// Every switch text and Boolean of the key table is drawn (as a row or the key a drawn caption is bound
// to), or is one that no run reads.
TEST(HourlyBalanceSweep, EverySwitchTextOfTheDataSetIsDrawnOrReadByNoRun) {
  std::set<std::string, std::less<>> drawn;
  for (const test::SweepSwitch& s : test::SweepSwitches()) {
    drawn.insert(std::string(s.name));
    if (!s.boundKey.empty()) drawn.insert(std::string(s.boundKey));
  }
  const auto sources = EngineSources();
  for (const DataSetKey& key : DataSetKeys()) {
    const DataSetMember& member = key.Member;
    const std::string name = KeyName(key);
    const bool switchText = member.Kind == ValueKind::Text && !name.starts_with("Filnavn_") &&
                            !name.starts_with("filnavn_") && !name.ends_with("Text") &&
                            !name.ends_with("Unit") && !name.starts_with("NameRES");
    if (!switchText && member.Kind != ValueKind::Boolean && member.Kind != ValueKind::Integer) continue;
    if (member.Kind == ValueKind::Integer && name.find("eriod") != std::string::npos) continue;  // lifetimes
    if (drawn.contains(name)) continue;
    bool noRunReads = false;
    for (std::string_view unread : test::kSwitchTextsNoRunReads) noRunReads = noRunReads || unread == name;
    EXPECT_TRUE(noRunReads) << name << " is a switch the sweep never draws";
    for (const std::string& path : SourcesReading(sources, name))
      ADD_FAILURE() << path << " reads " << name << ", which the sweep never draws";
  }
}

// Every efficiency and COP of the key table (a number whose key names an "eff" or a "cop") that the engine
// reads is set to 0 and to 1 by the sweep.
TEST(HourlyBalanceSweep, EveryEfficiencyTheEngineReadsIsSetToItsEnds) {
  std::set<std::string, std::less<>> ends;
  for (const EfficiencyEnd& end : kEfficiencyEnds) ends.insert(std::string(end.key));
  const auto sources = EngineSources();
  int efficiencies = 0;
  for (const DataSetKey& key : DataSetKeys()) {
    const std::string name = KeyName(key);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (key.Member.Kind != ValueKind::Double ||
        (lower.find("eff") == std::string::npos && lower.find("cop") == std::string::npos))
      continue;
    ++efficiencies;
    if (ends.contains(name)) continue;
    for (const std::string& path : SourcesReading(sources, name))
      ADD_FAILURE() << path << " reads " << name << ", an efficiency the sweep never sets to 0 and 1";
  }
  EXPECT_GT(efficiencies, 100);  // the scan finds the efficiencies of the key table
}

// Over the sweep's seeds every value of every switch is drawn, every measure stands in some
// critical-excess code, every efficiency end is set in a technical and in a market run, and some market
// system has a hydro pump beside no turbine.
TEST(HourlyBalanceSweep, EveryValueOfEverySwitchAndEveryEfficiencyEndIsDrawn) {
  std::map<std::string, std::set<std::string>, std::less<>> seen;
  std::set<std::string> ends;
  int marketPumpsWithoutTurbine = 0;  // whole systems, market: a hydro pump beside a turbine of capacity 0
  auto collect = [&](std::uint64_t seed) {
    auto m = MakeDefaultModel();
    const SweepCase c = MakeCase(seed, *m);
    const auto& in = m->input;
    if (c.end == nullptr && std::string_view(c.regulation->price) == "New" && in.input_hydro_pump_cap > 0 &&
        in.input_hydro_cap == 0)
      ++marketPumpsWithoutTurbine;
    for (const auto& [name, value] : c.drawn) {
      if (name == "input_keol_reg")
        for (char digit : value) seen[name].insert(std::string(1, digit));
      else
        seen[name].insert(value);
    }
    if (c.end != nullptr)
      ends.insert(std::string(c.end->key) + (c.endValue == 0 ? " = 0" : " = 1") +
                  (std::string_view(c.regulation->price) == "New" ? " market" : " technical"));
  };
  for (std::uint64_t seed = 1; seed <= kSwitchSeeds; ++seed) collect(seed);
  for (std::uint64_t k = 0; k < std::size(kEfficiencyEnds) * 4; ++k) collect(kEndSeeds + k);
  for (const test::SweepSwitch& s : test::SweepSwitches())
    for (std::string_view value : s.values)
      EXPECT_TRUE(seen[std::string(s.name)].contains(std::string(value)))
          << s.name << " is never drawn as \"" << value << "\"";
  EXPECT_GE(marketPumpsWithoutTurbine, 1);
  for (const EfficiencyEnd& end : kEfficiencyEnds) {
    const std::string key(end.key);
    EXPECT_TRUE(ends.contains(key + " = 0 technical")) << key;
    EXPECT_TRUE(ends.contains(key + " = 0 market")) << key;
    EXPECT_TRUE(ends.contains(key + " = 1 technical")) << key;
    EXPECT_TRUE(ends.contains(key + " = 1 market")) << key;
  }
}

}  // namespace
}  // namespace zv
