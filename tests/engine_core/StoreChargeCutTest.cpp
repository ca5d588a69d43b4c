// The cut of a store's charge in an hour that imports beyond the line: a store that gives to the grid keeps
// only the charge its own later use needs and gives the grid as much less after; a store that only keeps
// what it took gives up what it holds in every later hour.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StoreMargin.h"

namespace zv {
namespace {

// A store over the first hours of the year (the content stays as the last hour left it to the year's end).
struct Store {
  std::unique_ptr<THourlySeries> charge = std::make_unique<THourlySeries>();     // MW
  std::unique_ptr<THourlySeries> content = std::make_unique<THourlySeries>();    // MWh after the hour
  std::unique_ptr<THourlySeries> discharge = std::make_unique<THourlySeries>();  // MW to the grid
  std::unique_ptr<THourlySeries> room = std::make_unique<THourlySeries>();       // MW the grid takes instead

  // Hours 1.. from the vectors; `use` is the store's own use of the hour (the driving), MWh; efficiency 1
  // out of the store, `efficiency` into it.
  Store(const std::vector<double>& charges, const std::vector<double>& discharges,
        const std::vector<double>& use, double efficiency) {
    double c = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      (*charge)[h] = i < charges.size() ? charges[i] : 0;
      (*discharge)[h] = i < discharges.size() ? discharges[i] : 0;
      c += (*charge)[h] * efficiency - (*discharge)[h] - (i < use.size() ? use[i] : 0);
      (*content)[h] = c;
      (*room)[h] = 1000;
    }
  }

  StoreChargeCut CutGivingToTheGrid(double efficiency) {
    StoreChargeCut cut(*charge, *content, efficiency, false);
    cut.GivesToTheGrid(*discharge, 1, [this](int t, double released) { return (*room)[t] - released; });
    return cut;
  }

  // The content as charge, discharge and use give it, hour by hour, never below empty.
  void ExpectContentFollows(const std::vector<double>& use, double efficiency) const {
    double c = 0;
    for (int h = 1; h <= 12; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      c += (*charge)[h] * efficiency - (*discharge)[h] - (i < use.size() ? use[i] : 0);
      EXPECT_NEAR((*content)[h], c, 1e-9) << "hour " << h;
      EXPECT_GE((*content)[h], -1e-9) << "hour " << h;
    }
    EXPECT_EQ((*content)[kHoursPerYear], (*content)[12]);
  }
};

struct GridCase {
  const char* name;
  std::vector<double> charges, discharges, use;
  double efficiency;
  std::vector<std::pair<int, double>> cuts;  // hour, MW over the line
  std::vector<double> roomOfHours;           // MW the grid takes instead, hours 1.. (1000 where not given)
  std::vector<double> cutsTaken;             // MW each cut took
  std::vector<double> dischargesAfter;       // hours 1..
  double endContent;                         // MWh
};

TEST(StoreChargeCut, AStoreGivingToTheGridKeepsOnlyWhatItsOwnUseNeeds) {
  const GridCase cases[] = {
      // The next discharges fall by the charge given up, in the order of their hours; the end stays.
      {"sold again later", {10}, {0, 0, 6, 0, 4}, {}, 1, {{1, 8}}, {}, {8}, {0, 0, 0, 0, 2}, 0},
      // Half the charge stays in the store: half as much comes out of the discharge.
      {"efficiency 0.5", {20}, {0, 0, 6, 0, 4}, {}, 0.5, {{1, 8}}, {}, {8}, {0, 0, 2, 0, 4}, 0},
      // The driving needs all of it: nothing goes.
      {"driving needs it", {10}, {}, {0, 4, 6}, 1, {{1, 8}}, {}, {0}, {}, 0},
      // The driving needs 4 of it and the grid gets 6 later: 6 go.
      {"driving and sale", {10}, {0, 0, 6}, {0, 4}, 1, {{1, 8}}, {}, {6}, {0, 0, 0}, 0},
      // Hour 3 is at the line but for 1 MW: 1 of its 6 MW may go, then hour 5's 4.
      {"at the line", {10}, {0, 0, 6, 0, 4}, {}, 1, {{1, 8}}, {1000, 1000, 1}, {5}, {0, 0, 5, 0, 0}, 0},
      // The store holds 3 to the year's end that no discharge accounts for: it holds that less.
      {"kept to the year's end", {13}, {0, 0, 6, 0, 4}, {}, 1, {{1, 13}}, {}, {13}, {0, 0, 0, 0, 0}, 0},
      // Two hours share the later discharge: the second sees what the first gave up.
      {"two hours", {5, 5}, {0, 0, 0, 10}, {}, 1, {{1, 5}, {2, 5}}, {}, {5, 5}, {0, 0, 0, 0}, 0},
      // Only as much as the line asks goes.
      {"line asks less", {10}, {0, 0, 6, 0, 4}, {}, 1, {{1, 3}}, {}, {3}, {0, 0, 3, 0, 4}, 0},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    Store s(c.charges, c.discharges, c.use, c.efficiency);
    for (int h = 1; h <= static_cast<int>(c.roomOfHours.size()); ++h)
      (*s.room)[h] = c.roomOfHours[static_cast<std::size_t>(h - 1)];
    StoreChargeCut cut = s.CutGivingToTheGrid(c.efficiency);
    std::vector<double> taken;
    for (const auto& [hour, over] : c.cuts) taken.push_back(cut.Cut(hour, over));
    cut.LowerLaterContent();
    ASSERT_EQ(taken.size(), c.cutsTaken.size());
    for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_NEAR(taken[i], c.cutsTaken[i], 1e-9) << "cut " << i;
    for (int h = 1; h <= static_cast<int>(c.dischargesAfter.size()); ++h)
      EXPECT_NEAR((*s.discharge)[h], c.dischargesAfter[static_cast<std::size_t>(h - 1)], 1e-9)
          << "hour " << h;
    EXPECT_EQ(cut.Any(), c.cutsTaken != std::vector<double>(c.cutsTaken.size(), 0.0));
    s.ExpectContentFollows(c.use, c.efficiency);
    EXPECT_NEAR((*s.content)[kHoursPerYear], c.endContent, 1e-9);
  }
}

// Without a room the next discharges fall whatever the line of their hours (hour 3 may be at the line),
// and the grid is told of each release, to make it in the store's stead.
TEST(StoreChargeCut, WithoutARoomTheNextSalesFallWhateverTheLine) {
  Store s({10}, {0, 0, 6, 0, 4}, {}, 1);
  StoreChargeCut cut(*s.charge, *s.content, 1, false);
  std::vector<std::pair<int, double>> told;  // hour, MW released
  cut.GivesToTheGrid(*s.discharge, 1, {},
                     [&told](int t, double released) { told.emplace_back(t, released); });
  EXPECT_EQ(cut.Cut(1, 8), 8);
  cut.LowerLaterContent();
  EXPECT_EQ(told, (std::vector<std::pair<int, double>>{{3, 6}, {5, 2}}));
  EXPECT_EQ((*s.discharge)[3], 0);
  EXPECT_EQ((*s.discharge)[5], 2);
  s.ExpectContentFollows({}, 1);
}

TEST(StoreChargeCut, AStoreThatKeepsWhatItTookGivesUpWhatItHoldsInEveryLaterHour) {
  // 10 in, 7 out in hour 3: 3 held to the year's end, and the later discharge stays.
  Store s({10}, {0, 0, 7}, {}, 1);
  StoreChargeCut cut(*s.charge, *s.content, 1, false);
  EXPECT_EQ(cut.Cut(1, 8), 3);
  EXPECT_EQ(cut.Cut(2, 8), 0);  // no charge
  cut.LowerLaterContent();
  EXPECT_EQ((*s.discharge)[3], 7);
  s.ExpectContentFollows({}, 1);
  EXPECT_EQ((*s.content)[kHoursPerYear], 0);
}

TEST(StoreChargeCut, AChargeOfEfficiencyZeroGoesWholeOnlyWhereAllowed) {
  Store s({10}, {}, {}, 0);
  StoreChargeCut keeps(*s.charge, *s.content, 0, false);
  EXPECT_EQ(keeps.Cut(1, 8), 0);
  StoreChargeCut goes(*s.charge, *s.content, 0, true);
  EXPECT_EQ(goes.Cut(1, 8), 8);
  EXPECT_EQ((*s.charge)[1], 2);
}

}  // namespace
}  // namespace zv
