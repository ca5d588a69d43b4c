// The widgets of a sheet of inputs, built from its layout table: groups as titled boxes, rows as
// caption | fields | unit | picker | file name in the columns of one grid per group (so fields line up),
// grids with row and column captions, switches in a flow, summaries in a panel beside or below the inputs
// they derive from, and wide lines (charts, memos, command buttons). Every control's widget comes from the
// registry of bound widgets, so it follows the model both ways.
#pragma once

#include <QWidget>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "forms/Form.h"
#include "pages/PageLayout.h"

namespace zv::gui {

class BoundControls;
class ElidingPainter;
class MainWindowView;

// A built sheet (or one group of it). A line shows while any of its fields is visible in the model, a
// group while any of its lines shows; a hidden line hides its caption and unit too.
class SheetView : public QWidget {
 public:
  SheetView(std::string sheet, QWidget* parent);
  const std::string& Sheet() const { return sheet_; }

  // Shows and hides the lines, grid headers, summary panels and groups as their fields' visibility in
  // the model says. Cheap: the window runs it at every sync while the sheet is shown.
  void SyncShown();

  // The widgets that show and hide together with the fields that decide it (none: always shown).
  void AddLine(std::vector<const forms::Control*> fields, std::vector<QWidget*> widgets);
  ElidingPainter& Eliding() { return *eliding_; }

 private:
  struct Line {
    std::vector<const forms::Control*> Fields;
    std::vector<QWidget*> Widgets;
  };
  std::string sheet_;
  std::vector<Line> lines_;
  ElidingPainter* eliding_;
};

class PageGenerator {
 public:
  // Gathers what the tables do not say: which labels show units, which edits hold names.
  PageGenerator(BoundControls& bindings, const forms::Form& form);

  // The whole sheet whose path is `sheet`: its table's groups, then "Other inputs" with the controls no
  // line places (under a readable name).
  SheetView* BuildSheet(std::string_view sheet, QWidget* parent = nullptr) const;
  // Only the group of `sheet` headed `heading` (for a view that shows it on its own); null without one.
  SheetView* BuildGroup(std::string_view sheet, std::string_view heading, QWidget* parent = nullptr) const;

  BoundControls& Bindings() const { return bindings_; }
  const forms::Form& Form() const { return form_; }
  bool IsUnitLabel(std::string_view name) const { return unitLabels_.count(name) > 0; }
  bool IsTextEdit(std::string_view name) const { return textEdits_.count(name) > 0; }

 private:
  BoundControls& bindings_;
  const forms::Form& form_;
  std::unordered_set<std::string_view> unitLabels_;
  std::unordered_set<std::string_view> textEdits_;
};

// For a view of its own (the settings window): builds the sheet, or with `group` only that group of it,
// and keeps its lines following the model at every sync of the window while it lives.
SheetView* BuildSheetView(MainWindowView& window, std::string_view sheet, QWidget* parent,
                          std::string_view group = {});

}  // namespace zv::gui
