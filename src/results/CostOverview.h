// The cost overview for the Export Costs to Clipboard command: the annual costs of the run and the
// investment-cost table of the Cost pages, 111 lines with the column separator `delim`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

constexpr int kCostOverviewLines = 111;

// A local date and time to the minute, as the overview's second line shows it.
struct LocalDateTime {
  int Year = 2000;
  int Month = 1;  // 1..12
  int Day = 1;
  int Hour = 0;  // 0..23
  int Minute = 0;
};

// Where the overview takes the current local time; tests give a fixed one.
using CostOverviewClock = std::function<LocalDateTime()>;

// The computer's local time now.
LocalDateTime SystemLocalTime();

// "dd-mmmm-yyyy [hh:mm]": "05-March-2024 [09:07]".
std::string CostOverviewDateText(const LocalDateTime& time);

// The same form with a month name and time separator of the caller's (the printed report takes the
// locale's): two-digit day, the month name, four-digit year, 24-hour time in brackets.
std::string DayMonthYearTimeText(const LocalDateTime& time, std::string_view monthName, char timeSeparator);

// The Export Costs to Clipboard command's lines (with `delim` as set by the caller): reads the form, runs
// the data set once ("Off") or through the serial loop (any other SerialMode; its results are not
// printed), then appends the storage market analysis block when Show_CAES is "On", otherwise the cost
// overview of the last run with its investment figures. The run modes of the results text play no part.
// An error ends the call with the lines added so far left in `Lines`.
void FindLinesCost(Model& m, std::vector<std::string>& Lines,
                   const CostOverviewClock& clock = SystemLocalTime);

// Appends the 111 lines of the cost overview from the results the engine holds and the texts of the
// Cost pages.
void AppendCostOverview(const Model& m, const LocalDateTime& now, std::vector<std::string>& lines);

}  // namespace zv
