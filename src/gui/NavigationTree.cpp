// The navigation tree's view and its header buttons.
#include "gui/NavigationTree.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolButton>

#include "app/Navigation.h"
#include "gui/MainWindowView.h"
#include "gui/Text.h"
#include "pages/PageTree.h"

namespace zv::gui {

namespace {

constexpr int kTreeIndent = 19;        // px
constexpr int kHeaderButtonSize = 20;  // px

// Makes a flat (auto-raised) square tool button, kHeaderButtonSize px each way, owned by `parent`;
// the caller still has to add it to a layout.
QToolButton* HeaderButton(QWidget* parent, const char* name, const QString& text, const QString& tip) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromUtf8(name));
  button->setText(text);
  button->setToolTip(tip);
  button->setAutoRaise(true);
  button->setFixedSize(kHeaderButtonSize, kHeaderButtonSize);
  return button;
}

}  // namespace

// Builds no items: the first Sync does that, since the empty shownNodes_ then differs from any
// non-empty model tree. A click selects a node, and an expand or collapse writes the node's
// Expanded flag into the model.
NavigationTree::NavigationTree(MainWindowView& window, forms::TreeView& tree, QWidget* parent)
    : QTreeWidget(parent), window_(window), tree_(tree) {
  setObjectName(QString::fromStdString(tree.Name()));
  setHeaderHidden(true);
  setIndentation(kTreeIndent);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformRowHeights(true);
  // The node of the page shown stays marked when the focus is elsewhere.
  QPalette colours = palette();
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  setPalette(colours);
  // Fires only for mouse clicks; keyboard moves are handled in keyPressEvent.
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { UserSelects(item); });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { UserExpands(item, true); });
  connect(this, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem* item) { UserExpands(item, false); });
}

// Returns null for -1 (no selection) and for any index past the items built, so callers need no
// bounds check of their own.
QTreeWidgetItem* NavigationTree::ItemOf(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= items_.size()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

// Reads the model node index that Rebuild stored in each item's UserRole.
int NavigationTree::IndexOf(const QTreeWidgetItem* item) const {
  return item != nullptr ? item->data(0, Qt::UserRole).toInt() : -1;
}

void NavigationTree::UserSelects(const QTreeWidgetItem* item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  // The model does the selecting; RunUserEvent syncs afterwards, so Sync, not this method, moves
  // the highlight.
  window_.RunUserEvent([this, index] { tree_.UserSelect(index); });
}

void NavigationTree::UserExpands(const QTreeWidgetItem* item, bool expanded) {
  const int index = IndexOf(item);
  // Checked against the model's nodes, which may have changed since the items were built.
  if (index < 0 || static_cast<size_t>(index) >= tree_.Nodes.size()) return;
  window_.RunUserEvent(
      [this, index, expanded] { tree_.Nodes[static_cast<size_t>(index)].Expanded = expanded; });
}

void NavigationTree::keyPressEvent(QKeyEvent* event) {
  // The base handler runs first so that currentItem() is already the moved-to item. Comparing with
  // the model's Selected skips keys that move nothing, such as Right on an open node.
  QTreeWidget::keyPressEvent(event);
  // A move by the keys shows the page as a click does.
  const int current = IndexOf(currentItem());
  if (current >= 0 && current != tree_.Selected) UserSelects(currentItem());
}

// Relies on each parent coming before its children in Nodes: with [A(-1), B(0), C(1)], B goes
// under A and C under B. A node whose parent is not built yet goes to the top level.
void NavigationTree::Rebuild() {
  clear();
  items_.clear();
  shownNodes_.clear();
  for (size_t i = 0; i < tree_.Nodes.size(); ++i) {
    const forms::TreeView::Node& node = tree_.Nodes[i];
    QTreeWidgetItem* parent = node.Parent >= 0 ? ItemOf(node.Parent) : nullptr;
    auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, FromModelText(node.Text));
    item->setToolTip(0, item->text(0));  // a caption longer than the panel is cut
    item->setData(0, Qt::UserRole, static_cast<int>(i));
    items_.push_back(item);
    shownNodes_.emplace_back(node.Text, node.Parent);
  }
  // -2 equals no value of Selected, -1 included, so the next Sync applies the selection again.
  shownSelected_ = -2;  // select again
}

void NavigationTree::Sync() {
  // Keeps setExpanded from firing itemExpanded or itemCollapsed, which would run user events in
  // the middle of a sync.
  const QSignalBlocker blocker(this);
  // Only a changed text or parent rebuilds, so open branches and the scroll position survive every
  // other sync.
  bool same = shownNodes_.size() == tree_.Nodes.size();
  for (size_t i = 0; same && i < shownNodes_.size(); ++i)
    same = shownNodes_[i].first == tree_.Nodes[i].Text && shownNodes_[i].second == tree_.Nodes[i].Parent;
  if (!same) Rebuild();
  const int selected = tree_.Selected;
  if (selected != shownSelected_) {
    // The node selected shows: its parents open, as a tree control opens them for the selection.
    for (int parent = selected >= 0 && static_cast<size_t>(selected) < tree_.Nodes.size()
                          ? tree_.Nodes[static_cast<size_t>(selected)].Parent
                          : -1;
         parent >= 0; parent = tree_.Nodes[static_cast<size_t>(parent)].Parent)
      tree_.Nodes[static_cast<size_t>(parent)].Expanded = true;
  }
  // After the rebuild check, items_ and Nodes have the same size.
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i]->isExpanded() != tree_.Nodes[i].Expanded) items_[i]->setExpanded(tree_.Nodes[i].Expanded);
  if (selected != shownSelected_) {
    QTreeWidgetItem* item = ItemOf(selected);
    if (item != nullptr) {
      setCurrentItem(item);
      scrollToItem(item);
    } else {
      clearSelection();
      setCurrentItem(nullptr);
    }
    shownSelected_ = selected;
  }
}

void InstallNavigationTree(MainWindowView& window) {
  TZorvaMainMenu& w = window.w();
  auto* tree = new NavigationTree(window, w.m.form.Get<forms::TreeView>(kNavigationTree));
  window.SetTreeContent(tree);
  // The buttons belong to the widget that holds the header layout.
  QWidget* header = window.TreeHeader()->parentWidget();
  QToolButton* expand =
      HeaderButton(header, "buExpandAll", QStringLiteral("+"), QStringLiteral("Expand all"));
  QToolButton* collapse =
      HeaderButton(header, "buCollapseAll", QStringLiteral("\u2212"), QStringLiteral("Collapse all"));
  window.TreeHeader()->addWidget(expand);
  window.TreeHeader()->addWidget(collapse);
  // With `tree` as the context, the connection is dropped when the tree is destroyed.
  QObject::connect(expand, &QToolButton::clicked, tree,
                   [&window, &w] { window.RunUserEvent([&w] { buExpandAllClick(w); }); });
  QObject::connect(collapse, &QToolButton::clicked, tree,
                   [&window, &w] { window.RunUserEvent([&w] { buCollapseAllClick(w); }); });
  // The QPointer skips a destroyed tree. `width` starts at -1, so the first pass always applies
  // the model's width, and later passes apply it only when it changes.
  window.AddSyncStep([&window, &w, tree = QPointer<NavigationTree>(tree), width = -1]() mutable {
    if (tree) tree->Sync();
    if (w.TreePanelWidth != width) {
      window.SetTreePanelWidth(w.TreePanelWidth);
      width = w.TreePanelWidth;
    }
  });
}

}  // namespace zv::gui
