// The layout tables of the Output page's sheets "TabScreen" (the report's sections with the hour range,
// and its column groups by set, one switch per row, from the table of report switches) and "Graphics"
// (the three graphs large, with their commands, copy buttons and explanation lines).
#include <algorithm>
#include <array>
#include <stdexcept>

#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"
#include "pages/ReportFlagTable.h"

namespace zv {

namespace {

using namespace layout;  // NOLINT: the table constructors

// The column groups' sets in the order shown, each under its heading.
struct ColumnGroup {
  FlagSet Set;
  std::string_view Heading;
};
constexpr ColumnGroup kColumnGroups[] = {
    {FlagSet::Electricity, "Electricity columns"},
    {FlagSet::Heat, "Heat columns"},
    {FlagSet::Market, "Market prices and payments"},
    {FlagSet::Other, "Gas grid, desalination and cooling"},
};

constexpr int kHourlySection = 2;  // the hour range stands under its switch

// The sections: heading, one switch each, the two hour edits; the column groups: heading with "Change
// all" and "Swap", then per set a heading, the grid's header and one row per switch.
constexpr std::size_t kTabScreenLines = 1 + ReportFlagCount(FlagSet::Section) + 2 + 2 +
                                        2 * std::size(kColumnGroups) +
                                        (std::size(kReportFlagRows) - ReportFlagCount(FlagSet::Section));

constexpr auto kTabScreen = [] {
  std::array<LayoutLine, kTabScreenLines> lines{};
  std::size_t n = 0;
  lines[n++] = Group("Sections of the results");
  for (const ReportFlagRow& row : kReportFlagRows) {
    if (row.Set != FlagSet::Section) continue;
    lines[n++] = Switch(row.Label, row.Button);
    if (row.Index == kHourlySection) {
      lines[n++] = Row("From hour", "EditStartHour");
      lines[n++] = Row("To hour", "EditEndHour");
    }
  }
  lines[n++] = Group("Columns of the hourly values");
  lines[n++] = Wide("Button_ChangeAll Button_SwapElectricityHeat");
  for (const ColumnGroup& group : kColumnGroups) {
    lines[n++] = Group(group.Heading);
    lines[n++] = Grid("Column group", "Shown");
    for (const ReportFlagRow& row : kReportFlagRows)
      if (row.Set == group.Set) lines[n++] = Cells(row.Label, row.Button);
  }
  // Reached only in a miscounted table: a compile error, as the table is built while compiling.
  if (n != lines.size()) throw std::logic_error("The lines of TabScreen are miscounted");
  return lines;
}();

// clang-format off
constexpr LayoutLine kGraphics[] = {
  Group("Hourly graphs"),
  Wide("Button20 ButtonGraficName ButtonGraficHours ButtonGraficDHGroup ButtonGraficBack ButtonGraficNext ButtonStorageBalanceChange buColorMonocrome"),
  Wide("Chart1"),
  Wide("CopyChart1"),
  Wide("Chart2"),
  Wide("CopyChart2"),
  Wide("Chart3"),
  Wide("CopyChart3"),
  Group("Explanations"),
  Wide("Label275"),
  Wide("Label276"),
  Wide("Label277"),
  Wide("Label278"),
  Wide("Label279"),
  Wide("Label667"),
};

constexpr SheetLayout kSheets[] = {
  {"Output/TabScreen", kTabScreen},
  {"Output/Graphics",  kGraphics},
};
// clang-format on

}  // namespace

std::span<const SheetLayout> ResultsLayouts() {
  return kSheets;
}

}  // namespace zv
