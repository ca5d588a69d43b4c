// The layout tables joined, the controls the window keeps hidden, and the "Other inputs" fallback.
#include "pages/PageLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "pages/LayoutTables.h"
#include "pages/PageTree.h"

namespace zv {

namespace {

// Any control whose page equals this sheet is kept hidden by IsKeptHidden. In the page tree this
// sheet's path is just its caption, because it sits on the main page control, and its tab is
// hidden because its tag is -1.
constexpr std::string_view kLeftoverSheet = "Delete";

// The import window lays out the panel of the hidden page "Import From Excel" itself.
constexpr std::string_view kLaidOutElsewhere[] = {"Import From Excel"};

// clang-format off
constexpr HiddenControl kHiddenControls[] = {
  {"buCostClpBrd", "hidden and never shown; no ribbon command either: the window has no cost overview"},
  {"Button29",     "hidden in the form with its caption; the storage regulation reads its \"Yes\""},
  {"Inv665",       "hidden total of the methanation plants, kept for the results text"},
  {"Ann665",       "hidden total of the methanation plants, kept for the results text"},
  {"FOM665",       "hidden total of the methanation plants, kept for the results text"},
  {"Inv666",       "hidden total of the liquid-fuel synthesis plants, kept for the results text"},
  {"Ann666",       "hidden total of the liquid-fuel synthesis plants, kept for the results text"},
  {"FOM666",       "hidden total of the liquid-fuel synthesis plants, kept for the results text"},
};
// clang-format on

std::array<std::span<const SheetLayout>, 7> LayoutGroups() {
  // LayoutOf returns the first table whose sheet path matches, searching these seven groups in
  // this order. SheetLayouts, by contrast, keeps every match, so one path listed in two groups
  // appears twice there.
  return {
      HomeAndDemandLayouts(), SupplyLayouts(),     LiquidGasFuelLayouts(), BalancingAndSimulationLayouts(),
      CostLayouts(),          InvestmentLayouts(), ResultsLayouts()};
}

// The parts of `text` between separators; empty parts are kept when asked (a column without caption).
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
  // Separators split the text into parts. Empty text gives no parts, not one empty part. With
  // keepEmpty, "a||b" gives "a", "", "b"; without it, it gives "a", "b".
  std::vector<std::string_view> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  // Using <= lets the loop run once more after a trailing separator. So with keepEmpty, "a|" gives
  // "a" and a final "".
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string_view::npos) end = text.size();
    if (keepEmpty || end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Page controls, tab sheets and the tree are the window's frame, not inputs. UnplacedControls
// therefore never lists them under "Other inputs".
bool IsStructure(const forms::Control& control) {
  const forms::ControlKind kind = control.Kind();
  return kind == forms::ControlKind::PageControl || kind == forms::ControlKind::TabSheet ||
         kind == forms::ControlKind::TreeView;
}

}  // namespace

// Walks the page tree's rows in table order and skips rows that own a nested page control, since
// those sheets hold only another page control. Each remaining sheet's path is looked up in every
// group. A sheet with no table adds nothing.
std::vector<SheetLayout> SheetLayouts() {
  std::vector<SheetLayout> sheets;
  for (const SheetRow& row : SheetRows()) {
    if (!row.SubControl.empty()) continue;
    const std::string path = SheetPath(row.Name);
    for (std::span<const SheetLayout> group : LayoutGroups())
      for (const SheetLayout& layout : group)
        if (layout.Sheet == path) sheets.push_back(layout);
  }
  return sheets;
}

// Returns the first table whose sheet path matches, or an empty span, which the callers treat as a
// sheet with no lines.
std::span<const LayoutLine> LayoutOf(std::string_view sheet) {
  for (std::span<const SheetLayout> group : LayoutGroups())
    for (const SheetLayout& layout : group)
      if (layout.Sheet == sheet) return layout.Lines;
  return {};
}

std::span<const std::string_view> SheetsLaidOutElsewhere() {
  return kLaidOutElsewhere;
}

std::span<const HiddenControl> HiddenControls() {
  return kHiddenControls;
}

// A control is hidden either for the sheet it is on or because its name is in kHiddenControls. The
// second check compares names only.
bool IsKeptHidden(const forms::Control& control) {
  if (control.Page() == kLeftoverSheet) return true;
  return std::any_of(std::begin(kHiddenControls), std::end(kHiddenControls),
                     [&](const HiddenControl& hidden) { return hidden.Name == control.Name(); });
}

// Blanks separate the cells, and repeated blanks give no empty cells. "a  - =share" gives "a",
// "-", "=share".
std::vector<std::string_view> CellsOf(const LayoutLine& line) {
  return Split(line.Controls, ' ', false);
}

// Removes "-" and the text cells, so "a - =share" leaves only "a".
std::vector<std::string_view> ControlsOf(const LayoutLine& line) {
  std::vector<std::string_view> names = CellsOf(line);
  std::erase_if(names, [](std::string_view cell) { return cell == "-" || IsTextCell(cell); });
  return names;
}

// A lone "=" has size 1, so it is not a text cell and passes through ControlsOf as if it were a
// control name.
bool IsTextCell(std::string_view cell) {
  return cell.size() > 1 && cell.front() == '=';
}

// Call this only on a cell that IsTextCell accepts. For example, "=%_loss_per_hour" becomes "%
// loss per hour".
std::string TextOfCell(std::string_view cell) {
  std::string text(cell.substr(1));
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Empty captions are kept so each column keeps its index: "|Min|Max" gives "", "Min", "Max".
// FieldCaption relies on these indexes matching the cells of a grid row.
std::vector<std::string_view> ColumnsOf(const LayoutLine& line) {
  return Split(line.Columns, '|', true);
}

// UnitText is left out because it names no control. Empty caption-label, unit, picker and file
// entries are skipped.
std::vector<std::string_view> NamesOf(const LayoutLine& line) {
  std::vector<std::string_view> names = ControlsOf(line);
  for (std::string_view name : {line.CaptionLabel, line.Unit, line.Picker, line.File})
    if (!name.empty()) names.push_back(name);
  return names;
}

// First collects every name the sheet's lines mention. Then it walks the form's controls on that
// sheet in form order. A control that is not frame, not kept hidden and not named by any line is
// returned with a caption made by ReadableName.
std::vector<UnplacedControl> UnplacedControls(const forms::Form& form, std::string_view sheet) {
  // Those sheets place their controls themselves: none of them is left over.
  const auto elsewhere = SheetsLaidOutElsewhere();
  if (std::find(elsewhere.begin(), elsewhere.end(), sheet) != elsewhere.end()) return {};
  // The set holds views into the static layout tables, so the names stay valid after this function
  // returns.
  std::set<std::string_view> placed;
  for (const LayoutLine& line : LayoutOf(sheet))
    for (std::string_view name : NamesOf(line)) placed.insert(name);
  std::vector<UnplacedControl> unplaced;
  for (const auto& control : form.Controls()) {
    if (control->Page() != sheet || IsStructure(*control) || IsKeptHidden(*control)) continue;
    if (placed.count(control->Name()) == 0)
      unplaced.push_back({control.get(), ReadableName(control->Name())});
  }
  return unplaced;
}

namespace {

// The text of a line's caption: written in the table, or the caption of the label the table names.
std::string LineCaption(const forms::Form& form, const LayoutLine& line) {
  // The label's caption wins only when the named control exists and is a label. Otherwise the
  // written caption is used, which may be empty.
  if (!line.CaptionLabel.empty())
    if (const auto* label = dynamic_cast<const forms::Label*>(form.Find(line.CaptionLabel)))
      return label->Caption;
  return std::string(line.Caption);
}

}  // namespace

// Scans the field's sheet table for the first non-grid line whose cells contain the field. A
// control missing from the form, or found on no line, gets ReadableName.
std::string FieldCaption(const forms::Form& form, std::string_view field) {
  const forms::Control* control = form.Find(field);
  if (control == nullptr) return ReadableName(field);
  const LayoutLine* grid = nullptr;
  for (const LayoutLine& line : LayoutOf(control->Page())) {
    // A new group ends the previous grid. A grid row after that, with no grid of its own, falls
    // back to its row caption alone.
    if (line.Kind == LayoutKind::Group) grid = nullptr;
    if (line.Kind == LayoutKind::Grid) grid = &line;
    const std::vector<std::string_view> cells = CellsOf(line);
    const auto cell = std::find(cells.begin(), cells.end(), field);
    // A grid line's cells are heading labels, not fields, so a field that appears there is
    // ignored.
    if (cell == cells.end() || line.Kind == LayoutKind::Grid) continue;
    std::string caption = LineCaption(form, line);
    if (line.Kind != LayoutKind::GridRow || grid == nullptr)
      return caption.empty() ? ReadableName(field) : caption;
    // The column's caption: the label heading it where the grid names one, else its text.
    const size_t column = static_cast<size_t>(cell - cells.begin());
    const std::vector<std::string_view> columns = ColumnsOf(*grid);
    const std::vector<std::string_view> headings = CellsOf(*grid);
    std::string heading = column < columns.size() ? std::string(columns[column]) : std::string();
    // A heading label named for the column replaces the column text. A "-" in that position keeps
    // the text.
    if (column < headings.size() && headings[column] != "-")
      if (const auto* label = dynamic_cast<const forms::Label*>(form.Find(headings[column])))
        heading = label->Caption;
    if (caption.empty()) return heading.empty() ? ReadableName(field) : heading;
    return heading.empty() ? caption : caption + ", " + heading;
  }
  // The field is on the form but no line of its sheet places it.
  return ReadableName(field);
}

// "HH_Ngasboiler_SolarShare" becomes "HH Ngasboiler Solar Share". Leading underscores vanish
// because nothing has been written yet, and runs of capitals or digits such as "HH" or "Inv665"
// are not split.
std::string ReadableName(std::string_view name) {
  std::string readable;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (c == '_') {
      if (!readable.empty() && readable.back() != ' ') readable += ' ';
      continue;
    }
    // A word break needs a small letter directly before a capital. So "SolarShare" splits but
    // "HHSolar" does not.
    const bool wordStart = i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
                           std::islower(static_cast<unsigned char>(name[i - 1]));
    if (wordStart && !readable.empty() && readable.back() != ' ') readable += ' ';
    readable += c;
  }
  while (!readable.empty() && readable.back() == ' ') readable.pop_back();
  return readable;
}

}  // namespace zv
