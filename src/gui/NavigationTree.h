// The navigation tree on the left: a read-only view of the model's tree TreeView1. A click (or a move by
// the keys) shows that node's sheet; the selection, the expanded nodes and the panel's width follow the
// model at each sync.
#pragma once

#include <QTreeWidget>
#include <string>
#include <vector>

#include "forms/Controls.h"

namespace zv::gui {

class MainWindowView;

class NavigationTree : public QTreeWidget {
 public:
  NavigationTree(MainWindowView& window, forms::TreeView& tree, QWidget* parent = nullptr);

  // Model -> view: the nodes (built again only when the model's nodes differ), their expanded state and
  // the selected node, shown and scrolled into view when the selection moved.
  void Sync();
  // The item of node `index` of the model's tree, or null.
  QTreeWidgetItem* ItemOf(int index) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Rebuild();
  int IndexOf(const QTreeWidgetItem* item) const;
  void UserSelects(const QTreeWidgetItem* item);
  void UserExpands(const QTreeWidgetItem* item, bool expanded);

  MainWindowView& window_;
  forms::TreeView& tree_;
  std::vector<QTreeWidgetItem*> items_;
  std::vector<std::pair<std::string, int>> shownNodes_;  // text and parent of each node the items show
  int shownSelected_ = -1;
};

// The tree in the window's tree panel, with the expand and collapse buttons in its header, and the panel
// as wide as the model says (0 hides it).
void InstallNavigationTree(MainWindowView& window);

}  // namespace zv::gui
