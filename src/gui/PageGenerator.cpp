// Building a sheet's widgets from its layout table.
#include "gui/PageGenerator.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/BindingTable.h"
#include "gui/ChartWidget.h"
#include "gui/ControlBinding.h"
#include "gui/MainWindowView.h"
#include "gui/PageWidgets.h"
#include "pages/Units.h"

namespace zv::gui {

namespace {

using forms::ControlKind;

// The width a sheet has beside the tree in the window's start size, px; a summary panel goes beside its
// inputs only where both fit in it.
constexpr int kSheetWidth = 1000;
constexpr int kSummaryPanelWidth = 440;
constexpr int kPickerWidth = 120;
constexpr int kColumnSpacing = 6;

QString FromTable(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines of one group: its heading and what follows it up to the next group.
struct GroupLines {
  std::string_view Heading;
  std::vector<LayoutLine> Lines;
};

std::vector<GroupLines> SplitGroups(std::span<const LayoutLine> lines) {
  std::vector<GroupLines> groups;
  for (const LayoutLine& line : lines) {
    if (line.Kind == LayoutKind::Group || groups.empty())
      groups.push_back({line.Kind == LayoutKind::Group ? line.Caption : std::string_view(), {}});
    if (line.Kind != LayoutKind::Group) groups.back().Lines.push_back(line);
  }
  return groups;
}

// The controls no line places, as rows of a trailing group: their captions live in `unplaced`.
GroupLines OtherInputs(const std::vector<UnplacedControl>& unplaced) {
  GroupLines group{kOtherInputsCaption, {}};
  for (const UnplacedControl& control : unplaced)
    group.Lines.push_back(
        {LayoutKind::Row, control.Caption, {}, control.Control->Name(), {}, {}, {}, {}, {}});
  return group;
}

bool IsRowLike(const LayoutLine& line) {
  return line.Kind == LayoutKind::Row || line.Kind == LayoutKind::GridRow || line.Kind == LayoutKind::Switch;
}

// The caption column of every group of a sheet is as wide as its widest written caption (within
// kCaptionWidth), so fields of one sheet stand in one column from group to group.
int CaptionColumnWidth(const std::vector<GroupLines>& groups) {
  const QFontMetrics metrics(QApplication::font());
  int widest = 0;
  for (const GroupLines& group : groups)
    for (const LayoutLine& line : group.Lines)
      if (IsRowLike(line)) widest = std::max(widest, metrics.horizontalAdvance(FromTable(line.Caption)));
  return std::min(widest + 4, kCaptionWidth);
}

// Builds one group box: its grid of rows, its grid header and rows, switches and wide lines in table
// order, and its summary panel.
class GroupBuilder {
 public:
  GroupBuilder(const PageGenerator& generator, SheetView& view, int captionWidth)
      : gen_(generator), view_(view), captionWidth_(captionWidth) {}

  QWidget* Build(const GroupLines& group) {
    Plan(group.Lines);
    auto* box = new QGroupBox(FromTable(group.Heading), &view_);
    inputs_ = new QWidget(box);
    OpenArea(inputs_);
    for (const LayoutLine& line : group.Lines) {
      // A grid starts a block of its own, and so do the lines after it: a row below a grid never reads
      // as one of its rows, under its column captions.
      const bool afterGrid = lastKind_ == LayoutKind::GridRow || lastKind_ == LayoutKind::Grid;
      if (line.Kind == LayoutKind::Grid ||
          (line.Kind != LayoutKind::GridRow && line.Kind != LayoutKind::Summary && afterGrid))
        NewBlock();
      if (line.Kind != LayoutKind::Summary) lastKind_ = line.Kind;
      switch (line.Kind) {
        case LayoutKind::Row:
        case LayoutKind::GridRow:
          AddRow(line);
          break;
        case LayoutKind::Grid:
          FlushHeader();
          AddGridHeader(line);
          break;
        case LayoutKind::Switch:
          AddSwitch(line);
          break;
        case LayoutKind::Summary:
          AddSummary(line);
          break;
        case LayoutKind::Wide:
          AddWide(line);
          break;
        case LayoutKind::Group:
          break;
      }
    }
    FlushHeader();
    CloseBlock();
    // The charts of a group stand one above the other across its width: hours line up from one to the next.
    if (charts_.size() > 1) SharePlotEdges(charts_);
    if (summary_ != nullptr) view_.AddLine(summaryFields_, {summary_});
    Arrange(*box);
    view_.AddLine(groupFields_, {box});
    return box;
  }

 private:
  // Where lines go: blocks of aligned columns, one under the other, in the group's area of inputs or in
  // a framed part of the group (a container line).
  struct Target {
    QVBoxLayout* Blocks = nullptr;
    QWidget* Widget = nullptr;  // the current block
    QGridLayout* Grid = nullptr;
    int Row = 0;
  };

  void OpenArea(QWidget* area) {
    CloseBlock();
    target_.Blocks = new QVBoxLayout(area);
    // A framed part keeps the style's margins inside its frame; the group's area has its box's.
    if (area == inputs_) target_.Blocks->setContentsMargins(0, 0, 0, 0);
    target_.Blocks->setSpacing(10);
    target_.Widget = nullptr;
    NewBlock();
  }

  void NewBlock() {
    if (target_.Widget != nullptr && target_.Row == 0) return;  // the current block is still empty
    CloseBlock();
    target_.Widget = new QWidget(target_.Blocks->parentWidget());
    target_.Blocks->addWidget(target_.Widget);
    target_.Grid = NewGrid(target_.Widget);
    target_.Row = 0;
  }

  // A block shows while any of its lines does (its spacing goes with it).
  void CloseBlock() {
    if (target_.Widget != nullptr && target_.Row > 0) view_.AddLine(blockFields_, {target_.Widget});
    blockFields_.clear();
    target_.Widget = nullptr;
  }

  // The group's columns: caption, the fields (as many as its widest row or grid), unit, picker, file.
  int FieldColumns() const { return fieldColumns_; }
  int PickerColumn() const { return fieldColumns_ + 2; }
  int FileColumn() const { return fieldColumns_ + 3; }

  void Plan(const std::vector<LayoutLine>& lines) {
    bool units = false;
    bool pickers = false;
    for (const LayoutLine& line : lines) {
      if (line.Kind == LayoutKind::Grid) {
        fieldColumns_ = std::max(fieldColumns_, static_cast<int>(ColumnsOf(line).size()));
        gridColumns_ = static_cast<int>(ColumnsOf(line).size());
      }
      if (line.Kind == LayoutKind::Row || line.Kind == LayoutKind::GridRow)
        fieldColumns_ = std::max(fieldColumns_, static_cast<int>(CellsOf(line).size()));
      units = units || !line.Unit.empty() || !line.UnitText.empty();
      pickers = pickers || !line.Picker.empty();
      fieldPickers_ = fieldPickers_ || (!line.Picker.empty() && !ControlsOf(line).empty());
      if (line.Kind == LayoutKind::Wide)
        for (std::string_view name : ControlsOf(line)) growing_ = growing_ || IsWideKind(name);
    }
    // Summaries stand beside the inputs where both fit in the window's start width, else below them.
    const int inputsWidth = captionWidth_ + fieldColumns_ * (kFieldWidth + kColumnSpacing) +
                            (units ? kUnitWidth / 2 : 0) + (pickers ? kPickerWidth + kFileNameWidth : 0);
    summaryBeside_ = !growing_ && gridColumns_ <= 3 && inputsWidth + kSummaryPanelWidth <= kSheetWidth;
  }

  bool IsWideKind(std::string_view name) const {
    const ControlKind kind = ControlNamed(name).Kind();
    return kind == ControlKind::Chart || kind == ControlKind::RichEdit;
  }

  forms::Control& ControlNamed(std::string_view name) const { return gen_.Form().Get<forms::Control>(name); }

  QGridLayout* NewGrid(QWidget* widget) const {
    auto* grid = new QGridLayout(widget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, captionWidth_);
    // Everything stands at the left; the room to the right goes to the file names (a chart or memo spans
    // it), and stays empty in a block without them.
    grid->setColumnStretch(FileColumn(), 1);
    return grid;
  }

  QWidget* Bound(std::string_view name, QWidget* parent, FieldRole role) {
    forms::Control& control = ControlNamed(name);
    QWidget* widget = gen_.Bindings().Create(control, parent);
    ShapeField(*widget, control, role, gen_.IsTextEdit(name), view_.Eliding());
    if (auto* chart = dynamic_cast<ChartWidget*>(widget)) charts_.push_back(chart);
    return widget;
  }

  // A label, unit, picker or file name of a line: held in a frame of the line's own, so that the line
  // can hide it whatever the model says of the control itself.
  QWidget* Held(std::string_view name, QWidget* parent, FieldRole role, std::vector<QWidget*>& own) {
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // Aligned vertically only: an item aligned sideways counts as unbounded in width, and a wrapped caption
    // would then be given the height of one line (its height taken at a width it never gets).
    layout->addWidget(Bound(name, holder, role), 0, Qt::AlignVCenter);
    own.push_back(holder);
    return holder;
  }

  // The line's caption: as written, or a label control's; null when it has none.
  QWidget* Caption(const LayoutLine& line, QWidget* parent, std::vector<QWidget*>& own) {
    if (!line.Caption.empty()) {
      QLabel* caption = MakeCaption(FromTable(line.Caption), parent);
      own.push_back(caption);
      return caption;
    }
    if (!line.CaptionLabel.empty()) return Held(line.CaptionLabel, parent, FieldRole::Caption, own);
    return nullptr;
  }

  QWidget* UnitOf(const LayoutLine& line, QWidget* parent, std::vector<QWidget*>& own) {
    if (!line.Unit.empty()) return Held(line.Unit, parent, FieldRole::Unit, own);
    if (line.UnitText.empty()) return nullptr;
    QLabel* unit = MakeCaption(FromTable(line.UnitText), parent, kUnitWidth);
    own.push_back(unit);
    return unit;
  }

  // A line shows while any of its fields is visible; a line of only a picker by its picker.
  std::vector<const forms::Control*> FieldsOf(const LayoutLine& line) const {
    std::vector<const forms::Control*> fields;
    for (std::string_view name : ControlsOf(line)) fields.push_back(&ControlNamed(name));
    if (fields.empty() && !line.Picker.empty()) fields.push_back(&ControlNamed(line.Picker));
    return fields;
  }

  // The line is done: it shows and hides with its fields, and so do its block (unless it is a summary) and
  // its group.
  void Finish(const std::vector<const forms::Control*>& fields, std::vector<QWidget*> own,
              bool inBlock = true) {
    groupFields_.insert(groupFields_.end(), fields.begin(), fields.end());
    if (inBlock) blockFields_.insert(blockFields_.end(), fields.begin(), fields.end());
    view_.AddLine(fields, std::move(own));
  }

  void AddRow(const LayoutLine& line) {
    const bool inGrid = line.Kind == LayoutKind::GridRow;
    ++inputLines_;
    QWidget* parent = target_.Widget;
    QGridLayout& grid = *target_.Grid;
    const int row = target_.Row++;
    std::vector<QWidget*> own;
    if (QWidget* caption = Caption(line, parent, own)) grid.addWidget(caption, row, 0, Qt::AlignVCenter);
    const std::vector<std::string_view> cells = inGrid ? CellsOf(line) : ControlsOf(line);
    int column = 1;
    for (size_t i = 0; i < cells.size(); ++i, ++column) {
      if (cells[i] == "-") continue;
      const bool underCaption = inGrid && i < columns_.size() && !columns_[i].empty();
      if (IsTextCell(cells[i])) {
        // A unit no setting changes, beside the field it belongs to or centred under its column.
        QLabel* unit = MakeCaption(QString::fromStdString(TextOfCell(cells[i])), parent,
                                   underCaption ? kColumnCaptionWidth : kUnitWidth);
        if (underCaption) unit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        own.push_back(unit);
        grid.addWidget(unit, row, column,
                       (underCaption ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        continue;
      }
      FieldRole role = FieldRole::Field;
      if (ControlNamed(cells[i]).Kind() == ControlKind::Label && gen_.IsUnitLabel(cells[i])) {
        role = underCaption ? FieldRole::CellUnit : FieldRole::Unit;
      }
      const Qt::Alignment alignment =
          role == FieldRole::Unit ? Qt::AlignLeft : (inGrid ? Qt::AlignHCenter : Qt::AlignLeft);
      QWidget* field = Bound(cells[i], parent, role);
      // The serial steps: eleven fields in a row fit the page beside the tree only when narrower.
      if (inGrid && role == FieldRole::Field && columns_.size() > kNarrowGridColumns)
        field->setFixedWidth(kNarrowFieldWidth);
      grid.addWidget(field, row, column, alignment | Qt::AlignVCenter);
    }
    if (QWidget* unit = UnitOf(line, parent, own)) grid.addWidget(unit, row, column, Qt::AlignLeft);
    if (cells.empty() && !fieldPickers_) {
      // Only a picker, in a group whose fields have none: picker and file name follow the caption.
      auto* flow = new QWidget(parent);
      auto* layout = new QHBoxLayout(flow);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->setSpacing(kColumnSpacing);
      if (!line.Picker.empty()) layout->addWidget(Bound(line.Picker, flow, FieldRole::Text));
      // The file name takes the rest of the line.
      if (!line.File.empty())
        layout->addWidget(Bound(line.File, flow, FieldRole::FileName), 1);
      else
        layout->addStretch(1);
      own.push_back(flow);
      grid.addWidget(flow, row, 1, 1, -1);
    } else {
      // Pickers and file names in columns of their own, lined up from row to row.
      if (!line.Picker.empty())
        grid.addWidget(Held(line.Picker, parent, FieldRole::Text, own), row, PickerColumn(), Qt::AlignLeft);
      if (!line.File.empty())
        grid.addWidget(Held(line.File, parent, FieldRole::FileName, own), row, FileColumn(),
                       Qt::AlignVCenter);
    }
    const std::vector<const forms::Control*> fields = FieldsOf(line);
    if (inGrid) headerFields_.insert(headerFields_.end(), fields.begin(), fields.end());
    Finish(fields, std::move(own));
  }

  void AddGridHeader(const LayoutLine& line) {
    ++inputLines_;
    QWidget* parent = target_.Widget;
    QGridLayout& grid = *target_.Grid;
    const int row = target_.Row++;
    headerOwn_.clear();
    headerFields_.clear();
    headerOpen_ = true;
    columns_ = ColumnsOf(line);
    if (!line.Caption.empty()) {
      QLabel* corner = MakeCaption(FromTable(line.Caption), parent);
      QFont bold = corner->font();
      bold.setBold(true);
      corner->setFont(bold);
      headerOwn_.push_back(corner);
      grid.addWidget(corner, row, 0, Qt::AlignLeft | Qt::AlignBottom);
    } else if (!line.CaptionLabel.empty()) {  // a label control heads the row captions
      grid.addWidget(Held(line.CaptionLabel, parent, FieldRole::Caption, headerOwn_), row, 0,
                     Qt::AlignLeft | Qt::AlignBottom);
    }
    // A column may be headed by a label control (one with a hint) in place of its text.
    const std::vector<std::string_view> headings = CellsOf(line);
    for (size_t i = 0; i < columns_.size(); ++i) {
      if (i < headings.size() && headings[i] != "-") {
        grid.addWidget(Held(headings[i], parent, FieldRole::Caption, headerOwn_), row,
                       static_cast<int>(i) + 1, Qt::AlignHCenter | Qt::AlignBottom);
        continue;
      }
      if (columns_[i].empty()) continue;
      QLabel* caption = MakeCaption(FromTable(columns_[i]), parent, kColumnCaptionWidth);
      caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
      headerOwn_.push_back(caption);
      grid.addWidget(caption, row, static_cast<int>(i) + 1, Qt::AlignHCenter | Qt::AlignBottom);
    }
    if (QWidget* unit = UnitOf(line, parent, headerOwn_))
      grid.addWidget(unit, row, static_cast<int>(columns_.size()) + 1, Qt::AlignLeft | Qt::AlignBottom);
  }

  // A grid's header shows while any of its rows does.
  void FlushHeader() {
    if (!headerOpen_) return;
    view_.AddLine(headerFields_, headerOwn_);
    headerOpen_ = false;
    columns_.clear();
  }

  void AddSwitch(const LayoutLine& line) {
    ++inputLines_;
    QWidget* parent = target_.Widget;
    const int row = target_.Row++;
    std::vector<QWidget*> own;
    QWidget* caption = Caption(line, parent, own);
    if (caption != nullptr) target_.Grid->addWidget(caption, row, 0, Qt::AlignVCenter);
    QWidget* flow = Flow(line, parent, own);
    target_.Grid->addWidget(flow, row, caption != nullptr ? 1 : 0, 1, -1);
    Finish(FieldsOf(line), std::move(own));
  }

  // The controls of a line side by side; a chart or memo takes the whole width.
  QWidget* Flow(const LayoutLine& line, QWidget* parent, std::vector<QWidget*>& own) {
    auto* flow = new QWidget(parent);
    auto* layout = new QHBoxLayout(flow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kColumnSpacing);
    bool grows = false;
    for (std::string_view name : ControlsOf(line)) {
      const bool wide = IsWideKind(name);
      layout->addWidget(Bound(name, flow, wide ? FieldRole::Wide : FieldRole::Text), wide ? 1 : 0);
      grows = grows || wide;
    }
    if (!grows) layout->addStretch(1);
    own.push_back(flow);
    return flow;
  }

  void AddWide(const LayoutLine& line) {
    const std::vector<std::string_view> names = ControlsOf(line);
    if (names.size() == 1 && ControlNamed(names[0]).Kind() == ControlKind::Container) {
      // A frame with a caption: the lines that follow in the group stand inside it.
      QWidget* frame = Bound(names[0], target_.Widget, FieldRole::Text);
      target_.Grid->addWidget(frame, target_.Row++, 0, 1, -1);
      ++inputLines_;
      Finish({&ControlNamed(names[0])}, {});
      OpenArea(frame);
      return;
    }
    std::vector<QWidget*> own;
    ++inputLines_;
    target_.Grid->addWidget(Flow(line, target_.Widget, own), target_.Row++, 0, 1, -1);
    Finish(FieldsOf(line), std::move(own));
  }

  void AddSummary(const LayoutLine& line) {
    if (summary_ == nullptr) {
      summary_ = new QFrame(inputs_->parentWidget());
      summary_->setObjectName(QStringLiteral("SummaryPanel"));
      summary_->setFrameShape(QFrame::StyledPanel);
      // Derived figures read apart from the inputs on a lighter ground.
      summary_->setAutoFillBackground(true);
      summary_->setBackgroundRole(QPalette::AlternateBase);
      summaryGrid_ = new QGridLayout(summary_);
      summaryGrid_->setHorizontalSpacing(kColumnSpacing);
      summaryGrid_->setVerticalSpacing(4);
    }
    const int row = summaryRow_++;
    std::vector<QWidget*> own;
    if (QWidget* caption = Caption(line, summary_, own)) summaryGrid_->addWidget(caption, row, 0);
    int column = 1;
    for (std::string_view name : ControlsOf(line))
      summaryGrid_->addWidget(Bound(name, summary_, FieldRole::Field), row, column++, Qt::AlignRight);
    if (QWidget* unit = UnitOf(line, summary_, own))
      summaryGrid_->addWidget(unit, row, column, Qt::AlignLeft);
    const std::vector<const forms::Control*> fields = FieldsOf(line);
    summaryFields_.insert(summaryFields_.end(), fields.begin(), fields.end());
    Finish(fields, std::move(own), false);
  }

  void Arrange(QGroupBox& box) {
    if (inputLines_ == 0) {
      // Figures only: the panel is the group's content.
      delete inputs_;
      auto* layout = new QVBoxLayout(&box);
      if (summary_ != nullptr) layout->addWidget(summary_, 0, Qt::AlignLeft);
      return;
    }
    if (summary_ != nullptr && summaryBeside_) {
      auto* layout = new QHBoxLayout(&box);
      layout->addWidget(inputs_, 0, Qt::AlignTop);
      layout->addSpacing(16);
      layout->addWidget(summary_, 0, Qt::AlignTop);
      layout->addStretch(1);
      return;
    }
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(inputs_);
    if (summary_ != nullptr) layout->addWidget(summary_, 0, Qt::AlignLeft);
  }

  const PageGenerator& gen_;
  SheetView& view_;
  int captionWidth_;
  int fieldColumns_ = 1;
  int gridColumns_ = 0;
  bool growing_ = false;
  bool fieldPickers_ = false;  // a row of fields has a picker: pickers get a column of their own
  bool summaryBeside_ = false;
  QWidget* inputs_ = nullptr;
  Target target_;
  LayoutKind lastKind_ = LayoutKind::Group;
  std::vector<const forms::Control*> blockFields_;
  int inputLines_ = 0;
  std::vector<const forms::Control*> groupFields_;
  // The open grid: its column captions, its header's widgets and the fields of its rows.
  bool headerOpen_ = false;
  std::vector<std::string_view> columns_;
  std::vector<QWidget*> headerOwn_;
  std::vector<const forms::Control*> headerFields_;
  QFrame* summary_ = nullptr;
  QGridLayout* summaryGrid_ = nullptr;
  int summaryRow_ = 0;
  std::vector<const forms::Control*> summaryFields_;
  std::vector<ChartWidget*> charts_;
};

SheetView* BuildGroups(const PageGenerator& generator, std::string sheet,
                       const std::vector<GroupLines>& groups, QWidget* parent) {
  auto* view = new SheetView(std::move(sheet), parent);
  auto* layout = new QVBoxLayout(view);
  layout->setContentsMargins(10, 8, 10, 10);
  layout->setSpacing(10);
  const int captionWidth = CaptionColumnWidth(groups);
  for (const GroupLines& group : groups)
    layout->addWidget(GroupBuilder(generator, *view, captionWidth).Build(group));
  layout->addStretch(1);
  return view;
}

}  // namespace

SheetView::SheetView(std::string sheet, QWidget* parent)
    : QWidget(parent), sheet_(std::move(sheet)), eliding_(new ElidingPainter(this)) {}

void SheetView::AddLine(std::vector<const forms::Control*> fields, std::vector<QWidget*> widgets) {
  lines_.push_back({std::move(fields), std::move(widgets)});
}

void SheetView::SyncShown() {
  for (const Line& line : lines_) {
    const bool shown =
        line.Fields.empty() || std::any_of(line.Fields.begin(), line.Fields.end(),
                                           [](const forms::Control* field) { return field->Visible; });
    for (QWidget* widget : line.Widgets)
      if (widget->isHidden() == shown) widget->setVisible(shown);
  }
}

PageGenerator::PageGenerator(BoundControls& bindings, const forms::Form& form)
    : bindings_(bindings), form_(form) {
  for (const CaptionRow& row : UnitCaptionRows()) unitLabels_.insert(row.Label);
  for (const CaptionRow& row : CurrencyCaptionRows()) unitLabels_.insert(row.Label);
  for (const CaptionRow& row : OwnUnitCaptionRows()) unitLabels_.insert(row.Label);
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table)
      if (row.Kind == BoundKind::Edit && row.Enc == Encoding::Text) textEdits_.insert(row.Control);
}

SheetView* PageGenerator::BuildSheet(std::string_view sheet, QWidget* parent) const {
  std::vector<GroupLines> groups = SplitGroups(LayoutOf(sheet));
  const std::vector<UnplacedControl> unplaced = UnplacedControls(form_, sheet);
  if (!unplaced.empty()) groups.push_back(OtherInputs(unplaced));
  SheetView* view = BuildGroups(*this, std::string(sheet), groups, parent);
  view->SyncShown();
  return view;
}

SheetView* PageGenerator::BuildGroup(std::string_view sheet, std::string_view heading,
                                     QWidget* parent) const {
  for (GroupLines& group : SplitGroups(LayoutOf(sheet))) {
    if (group.Heading != heading) continue;
    SheetView* view = BuildGroups(*this, std::string(sheet), {std::move(group)}, parent);
    view->SyncShown();
    return view;
  }
  return nullptr;
}

SheetView* BuildSheetView(MainWindowView& window, std::string_view sheet, QWidget* parent,
                          std::string_view group) {
  const PageGenerator generator(window.Bindings(), window.w().m.form);
  SheetView* view =
      group.empty() ? generator.BuildSheet(sheet, parent) : generator.BuildGroup(sheet, group, parent);
  if (view != nullptr)
    window.AddSyncStep([shown = QPointer<SheetView>(view)] {
      if (shown && shown->isVisible()) shown->SyncShown();
    });
  return view;
}

}  // namespace zv::gui
