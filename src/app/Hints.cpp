// Hints, highlight bands, the monetary-unit warning and the Settings window's close.
#include "app/Hints.h"

#include <iterator>

#include "binding/FormTransfer.h"
#include "binding/HintTable.h"
#include "pages/PageLayout.h"
#include "pages/Units.h"

namespace zv {

namespace {

// The bands lie behind the columns that the marked captions head or explain: the solar share, storage and
// capacity limit of individual heating, and the three groups of industrial CHP.
// clang-format off
constexpr HintBand kBands[] = {
  {"Shape7",  "Supply/Heat and Electricity", "Industrial CHP",                                             "Group 1"},
  {"Shape1",  "Supply/Heat and Electricity", "Industrial CHP",                                             "Group 2"},
  {"Shape6",  "Supply/Heat and Electricity", "Industrial CHP",                                             "Group 3"},
  {"Shape19", "Demand/Heating",              "Individual solar thermal, heat storage and capacity limits", "Solar share"},
  {"Shape18", "Demand/Heating",              "Individual solar thermal, heat storage and capacity limits", "Heat storage (days)|Capacity limit (share of peak)"},
};
// clang-format on
static_assert(std::size(kBands) == kHintBandCount);

constexpr std::string_view kWarningLabels[] = {"Label992", "Label991", "Label993", "Label994", "Label995"};

// True when `caption` is one of the "|"-separated column captions.
bool NamesColumn(std::string_view columns, std::string_view caption) {
  while (true) {
    const std::size_t bar = columns.find('|');
    if (columns.substr(0, bar) == caption) return true;
    if (bar == std::string_view::npos) return false;
    columns.remove_prefix(bar + 1);
  }
}

void ShowMonetaryUnitWarning(Model& m, bool visible) {
  for (std::string_view name : kWarningLabels) m.form.label(name).Visible = visible;
}

}  // namespace

std::span<const HintBand> HintBands() {
  return kBands;
}

std::vector<std::string_view> BandCells(const HintBand& band) {
  std::vector<std::string_view> cells;
  bool inGroup = false;
  std::vector<std::size_t> columns;  // the band's column indexes in the group's grid
  for (const LayoutLine& line : LayoutOf(band.Sheet)) {
    if (line.Kind == LayoutKind::Group) {
      inGroup = line.Caption == band.Group;
      continue;
    }
    if (!inGroup) continue;
    if (line.Kind == LayoutKind::Grid) {
      const std::vector<std::string_view> captions = ColumnsOf(line);
      for (std::size_t i = 0; i < captions.size(); ++i)
        if (NamesColumn(band.Columns, captions[i])) columns.push_back(i);
    } else if (line.Kind == LayoutKind::GridRow) {
      const std::vector<std::string_view> row = CellsOf(line);
      for (std::size_t column : columns)
        if (column < row.size() && row[column] != "-" && !IsTextCell(row[column]))
          cells.push_back(row[column]);
    }
  }
  return cells;
}

std::span<const std::string_view> MonetaryUnitWarningLabels() {
  return kWarningLabels;
}

void actShowHintExecute(TZorvaMainMenu& w) {
  Action& action = w.Commands.Get("actShowHint");
  action.Checked = !action.Checked;
  const bool on = action.Checked;
  if (on) w.HintHidePause = kLongHintHidePause;
  w.HintBandsShown = on;
  for (const HintRow& row : HintRows()) w.m.form.Find(row.Control)->ShowHint = on;
}

void SettingsExit(Model& m) {
  ShowMonetaryUnitWarning(m, false);
}

void actShowSettingsExecute(TZorvaMainMenu& w, const std::function<void()>& showWindow) {
  // The window closes before the page is left, whether the user closed it or a step failed.
  struct LeaveSettingsPage {
    Model& m;
    ~LeaveSettingsPage() { SettingsExit(m); }
  } leave{w.m};
  showWindow();
}

void actChangeCurrencyExecute(Model& m) {
  ReadInputDataFromForm(m);
  UpdateCurrencyLabels(m);
  ShowMonetaryUnitWarning(m, true);
  ShowInputDataOnForm(m);
}

void InstallHintCommands(TZorvaMainMenu& w) {
  w.Commands.SetHandler("actShowHint", [&w] { actShowHintExecute(w); });
  w.Commands.SetHandler("actChangeCurrency", [&w] { actChangeCurrencyExecute(w.m); });
}

}  // namespace zv
