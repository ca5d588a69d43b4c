// The layout tables of the input form: per sheet of inputs, the groups, rows, grids, switches and summary
// panels that a view lays out without placing any control by hand.
//
// A sheet is a vertical list of groups. A group holds rows and switches (in order, one per line), at most
// one grid, wide controls (charts, memos, notes) and a summary panel of derived figures shown beside its
// inputs. A row reads [caption][fields][unit][picker][file name]; a grid row the same with one cell per
// column. Every control of a sheet of inputs stands in exactly one line of its sheet's table, unless it is
// one the window keeps hidden (HiddenControls); one that no line places falls into the sheet's trailing
// "Other inputs" group (UnplacedControls), so it stays reachable while a table grows. A control hidden at
// design time (a handler shows it) stands in its line like any other; a line whose fields are all hidden
// is not shown, caption and unit included, and a group with no line shown is not shown.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"

namespace zv {

enum class LayoutKind : std::uint8_t {
  Group,    // starts a group; Caption is its heading
  Row,      // [caption][Controls][unit][picker][file name]
  Grid,     // starts the group's grid: Caption (or the label CaptionLabel) heads the row captions, Columns
            // names the columns, Unit is the unit label of the grid's amounts; Controls, when given, names
            // one label per column that heads it in place of its text ("-" keeps the text)
  GridRow,  // a row of the grid: caption, one control per column ("-" leaves the cell empty, "=share" holds
            // the unit text "share" of the cell beside it), then as Row
  Switch,   // option controls (toggle buttons, radio buttons, a radio group) with their caption
  Summary,  // a derived figure beside the group's inputs: [caption][value labels][unit]
  Wide,     // controls across the group's width: a chart, a memo, a note, a line of command buttons
};

struct LayoutLine {
  LayoutKind Kind;
  std::string_view Caption;       // the caption as written (empty when CaptionLabel gives it, or none)
  std::string_view CaptionLabel;  // a label control whose caption is the line's caption
  std::string_view Controls;      // control names separated by blanks; "-" an empty grid cell
  std::string_view Unit;          // the unit label control beside the fields (Grid: of the whole grid)
  std::string_view UnitText;      // a unit no label control shows; never one the unit settings change
  std::string_view Picker;        // the distribution picker's button
  std::string_view File;          // the label showing the distribution file's name
  std::string_view Columns;       // Grid: the column captions, separated by "|"
};

struct SheetLayout {
  std::string_view Sheet;  // the sheet's path, as every control on it names its page ("Supply/Waste")
  std::span<const LayoutLine> Lines;
};

// Every sheet of inputs with its table, in the order of the page tree.
std::vector<SheetLayout> SheetLayouts();
// The table of a sheet; empty for a sheet without one (or laid out elsewhere).
std::span<const LayoutLine> LayoutOf(std::string_view sheet);

// Sheets whose lines other parts of the window lay out (the panel the import window borrows): they have
// no table here.
std::span<const std::string_view> SheetsLaidOutElsewhere();

// A control the window never shows, with the reason. Besides these, every control of the leftover sheet
// "Delete" stays hidden: that sheet has no tab and no node.
struct HiddenControl {
  std::string_view Name;
  std::string_view Reason;
};
std::span<const HiddenControl> HiddenControls();
bool IsKeptHidden(const forms::Control& control);

// The control names of a line's Controls, without the "-" of empty cells and the texts of text cells; the
// column captions of a grid.
std::vector<std::string_view> ControlsOf(const LayoutLine& line);
std::vector<std::string_view> CellsOf(const LayoutLine& line);  // with "-" and the text cells
// A grid cell that holds a unit no setting changes ("=share"), and its text ("share"). Units with blanks
// are written with "_" in place of each blank ("=%_loss_per_hour").
bool IsTextCell(std::string_view cell);
std::string TextOfCell(std::string_view cell);
std::vector<std::string_view> ColumnsOf(const LayoutLine& line);
// Every control a line names: its fields, caption label, unit, picker and file name.
std::vector<std::string_view> NamesOf(const LayoutLine& line);

// The heading of the group that holds a sheet's unplaced controls.
inline constexpr std::string_view kOtherInputsCaption = "Other inputs";

// A control of a sheet that no line places and the window does not keep hidden, with a caption made
// from its name.
struct UnplacedControl {
  const forms::Control* Control;
  std::string Caption;
};
// The controls of `sheet` that its table does not place, in the form's order: the "Other inputs" group.
// None for a sheet laid out elsewhere.
std::vector<UnplacedControl> UnplacedControls(const forms::Form& form, std::string_view sheet);

// The name a planner reads for a field in messages: the caption of its row, followed in a grid by its
// column's caption ("Boiler thermal efficiency, Group 2"; "One day, Maximum effect"); the readable form of
// its control name where no line of its sheet's table places it.
std::string FieldCaption(const forms::Form& form, std::string_view field);

// A caption made from a control's name: underscores become blanks and a word is split where a small
// letter meets a capital ("HH_Ngasboiler_SolarShare" reads "HH Ngasboiler Solar Share").
std::string ReadableName(std::string_view name);

}  // namespace zv
