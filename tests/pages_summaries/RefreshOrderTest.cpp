// The start-up and load orders: every refresher runs after those whose figures it reads, a failing
// refresher does not keep the others from showing the new data set, and the distribution files are
// read once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "SummariesFixture.h"
#include "dataset/Errors.h"
#include "dataset/ProgramFolders.h"
#include "pages/RefreshOrder.h"
#include "pages/Refreshers.h"

namespace zv {
namespace {

struct ReadsFrom {
  std::string_view Reader;
  std::string_view Writer;
  const char* What;
};

// clang-format off
constexpr ReadsFrom kDependencies[] = {
  {"RefreshElectricityDemandSummary", "RefreshIndividualHeatingSummary", "HH_HP_el"},
  {"RefreshElectricityDemandSummary", "RefreshCoolingSummary",           "Cooling_sum_eldemand"},
  {"RefreshElectricityDemandSummary", "RefreshBiogasSummary",            "electricity of the conversion plants"},
  {"RefreshIndividualHeatingSummary", "RefreshRenewableHeatSummary",     "sum_dh_demand"},
  {"RefreshHydrogenSummary",          "RefreshElectrofuelSummary",       "the electrofuel hydrogen demands"},
  {"RefreshHydrogenSummary",          "RefreshMarketPriceSummary",       "average_price"},
  {"RefreshTransportFuelSummary",     "RefreshHydrogenSummary",          "Eff_ELTsum_fuel"},
  {"RefreshTransportFuelSummary",     "RefreshBiogasSummary",            "the biofuels for transport"},
  {"RefreshCostPages",                "RefreshRenewableHeatSummary",     "sum_cshp_th, sum_cshp_el, sum_geo_th, ..."},
  {"RefreshCostPages",                "RefreshIndividualHeatingSummary", "the boiler heats, HH_total_heat"},
  {"RefreshCostPages",                "RefreshWasteSummary",             "Waste2_cap_GeoHP, Waste3_cap_GeoHP"},
  {"RefreshCostPages",                "RefreshBiogasSummary",            "the conversion plants' sizes"},
  {"RefreshCostPages",                "RefreshElectrofuelSummary",       "the electrofuel capacities"},
  {"RefreshCostPages",                "RefreshDesalinationSummary",      "DesalinationMinCap"},
};
// clang-format on

std::ptrdiff_t Position(std::span<const RefresherRow> order, std::string_view name) {
  const auto it =
      std::find_if(order.begin(), order.end(), [&](const RefresherRow& r) { return r.Name == name; });
  return it == order.end() ? -1 : it - order.begin();
}

TEST(RefreshOrder, EveryRefresherRunsAfterThoseWhoseFiguresItReads) {
  for (auto order : {StartupRefreshOrder(), LoadRefreshOrder()}) {
    ASSERT_EQ(order.size(), 14u);
    for (const RefresherRow& row : order)
      EXPECT_EQ(std::count_if(order.begin(), order.end(),
                              [&](const RefresherRow& r) { return r.Name == row.Name; }),
                1)
          << row.Name;
    for (const ReadsFrom& d : kDependencies) {
      ASSERT_GE(Position(order, d.Reader), 0) << d.Reader;
      EXPECT_GT(Position(order, d.Reader), Position(order, d.Writer))
          << d.Reader << " reads " << d.What << " from " << d.Writer;
    }
  }
}

// After loading a second data set the electricity total includes that data set's heat pumps and
// cooling, as a refresh of the electricity page alone would show it.
TEST(RefreshOrder, TheElectricityTotalAfterALoadIsTheLoadedDataSets) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const std::string first = f.Caption("sum_eldemand");
  f.Load([](InputDataSet& in) {
    in.input_HH_HP_heat = 12;
    in.Input_Cooling_el_demand = 3;
  });
  RefreshAllAfterLoad(f.m());
  const std::string afterLoad = f.Caption("sum_eldemand");
  EXPECT_NE(afterLoad, first);
  RefreshElectricityDemandSummary(f.m());
  EXPECT_EQ(afterLoad, f.Caption("sum_eldemand"));
}

// A distribution file that cannot be read empties the captions that need it; the others still show the
// loaded data set, and the missing file is reported once, in a message, without failing the load.
TEST(RefreshOrder, AFailingRefresherLeavesTheOthersRunning) {
  test::SummariesFixture f;
  f.Load([](InputDataSet& in) { in.Filnavn_prices = "missing prices.txt"; });
  RefreshAllAfterLoad(f.m());
  ASSERT_EQ(f.messages.Shown.size(), 1u);
  EXPECT_TRUE(f.messages.Shown[0].starts_with("File not found: "));
  EXPECT_TRUE(f.messages.Shown[0].ends_with("missing prices.txt"));
  EXPECT_EQ(f.Caption("average_price"), "");
  EXPECT_EQ(f.Caption("CCS_Capaity_CO2"), "    1000");
  EXPECT_NE(f.Caption("Label657"), "");
  EXPECT_NE(f.Caption("sum_eldemand"), "");
}

// The refreshers serve a distribution file from the cache while it is unchanged, but a file replaced by
// one of the same size and modification time (as cp -p does) is read again.
TEST(RefreshOrder, AReplacedDistributionFileIsReadAgain) {
  test::SummariesFixture f;
  RefreshAllAfterLoad(f.m());
  const std::string wind = f.Caption("Prod_RES1_cor");
  const auto path = *FindInFolder(f.folder.Path(), f.in().Filnavn_wave);  // the profile of RES1
  const auto time = std::filesystem::last_write_time(path);
  const auto size = std::filesystem::file_size(path);
  // Same length, other numbers: every digit 1 becomes 2 (the comment lines keep theirs).
  std::string bytes = ReadFileBytes(path);
  bool comment = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 0 || bytes[i - 1] == '\n') comment = bytes[i] == '/';
    if (!comment && bytes[i] == '1') bytes[i] = '2';
  }
  WriteFileBytes(path, bytes);
  ASSERT_EQ(std::filesystem::file_size(path), size);
  std::filesystem::last_write_time(path, time);
  RefreshRenewableHeatSummary(f.m());
  EXPECT_NE(f.Caption("Prod_RES1_cor"), wind);
}

}  // namespace
}  // namespace zv
