// The navigation tree and the page tabs: the tree the creation handler builds, what a click on each kind
// of node shows, the node a tab change selects, and the commands for tabs, tree, Home and Notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/Navigation.h"
#include "pages/PageTree.h"

namespace zv {
namespace {

// A started program with its window created (CA) and its first activation run.
class Navigation : public ::testing::Test {
 protected:
  Navigation() {
    CA(p.w());
    p.Start();
  }

  forms::Form& form() { return p.m().form; }
  forms::TreeView& tree() { return form().Get<forms::TreeView>(kNavigationTree); }
  forms::PageControl& pages(std::string_view name) { return form().Get<forms::PageControl>(name); }

  // A node's path: its caption and those of its parents, joined by "/".
  std::string PathOf(int node) {
    if (node < 0) return "(none)";
    const forms::TreeView::Node& n = tree().Nodes.at(static_cast<size_t>(node));
    return n.Parent < 0 ? n.Text : PathOf(n.Parent) + "/" + n.Text;
  }
  int NodeOf(std::string_view path) {
    for (size_t i = 0; i < tree().Nodes.size(); ++i)
      if (PathOf(static_cast<int>(i)) == path) return static_cast<int>(i);
    ADD_FAILURE() << "no node " << path;
    return -1;
  }
  void Click(std::string_view path) { tree().UserSelect(NodeOf(path)); }
  std::string Selected() { return PathOf(tree().Selected); }
  std::string Shown() {
    const forms::TabSheet* sheet = DeepestShownSheet(form());
    return sheet == nullptr ? "(none)" : sheet->Path;
  }
  // The active index of the main page control and of each nested one down to the sheet shown.
  std::vector<int> ActiveIndexes() {
    std::vector<int> indexes;
    const forms::PageControl* control = &pages(kMainPageControl);
    while (control != nullptr) {
      indexes.push_back(control->ActivePageIndex());
      const auto& sheet =
          SheetNamed(form(), control->Pages.at(static_cast<size_t>(control->ActivePageIndex())));
      control = sheet.SubControl.empty() ? nullptr : &pages(sheet.SubControl);
    }
    return indexes;
  }
  std::vector<std::string> ChildrenOf(std::string_view path) {
    const int parent = path.empty() ? -1 : NodeOf(path);
    std::vector<std::string> children;
    for (const forms::TreeView::Node& node : tree().Nodes)
      if (node.Parent == parent) children.push_back(node.Text);
    return children;
  }

  test::StartedProgram p;
};

TEST_F(Navigation, TheTreeMirrorsThePagesWithVisibleTabs) {
  using Captions = std::vector<std::string>;
  EXPECT_EQ(ChildrenOf(""),
            (Captions{"Demand", "Supply", "Balancing and Storage", "Cost", "Simulation", "Output"}));
  EXPECT_EQ(ChildrenOf("Demand"), (Captions{"Electricity", "Heating", "Cooling", "Industry and Fuel",
                                            "Transport", "Desalination"}));
  EXPECT_EQ(ChildrenOf("Supply"),
            (Captions{"Heat and Electricity", "Central Power Production", "Variable Renewable Electricity",
                      "Heat Only", "Fuel Distribution", "Waste", "Liquid and Gas Fuels", "CO2"}));
  EXPECT_EQ(ChildrenOf("Supply/Liquid and Gas Fuels"),
            (Captions{"Biofuels", "Biogases", "Hydrogen", "Electrofuels", "Gas to Liquid"}));
  EXPECT_EQ(ChildrenOf("Cost"), (Captions{"General", "Investment and Fixed OM", "Fuel", "Variable OM",
                                          "External Electricity Market"}));
  EXPECT_EQ(ChildrenOf("Cost/Investment and Fixed OM").size(), 8u);
  EXPECT_EQ(ChildrenOf("Output"), (Captions{"Overview", "TabScreen", "Graphics"}));
  // A root holds its page control's first sheet; a node of a sheet holds that sheet.
  EXPECT_EQ(tree().Nodes.at(static_cast<size_t>(NodeOf("Cost"))).Sheet, "tsCostGeneral");
  EXPECT_EQ(tree().Nodes.at(static_cast<size_t>(NodeOf("Simulation"))).Sheet, "Regulation");
  // The Tags the click goes by: a second-level sheet its main sheet's index, a third-level one its own.
  EXPECT_EQ(SheetNamed(form(), "tsSupplyWaste").Tag, 2);
  EXPECT_EQ(SheetNamed(form(), "tsGraphics").Tag, 6);
  EXPECT_EQ(SheetNamed(form(), "tsElectrofuels").Tag, 3);
  EXPECT_EQ(SheetNamed(form(), "Hoveddata").Tag, -1);
}

TEST_F(Navigation, ATreeClickShowsTheNodesSheetAndKeepsTheNodeSelected) {
  struct Case {
    std::string Node;
    std::vector<int> Active;  // main page control, then each nested one down to the sheet shown
    std::string Shown;
  };
  const Case cases[] = {
      {"Supply/Liquid and Gas Fuels/Hydrogen", {2, 6, 2}, "Supply/Liquid and Gas Fuels/Hydrogen"},
      {"Cost", {4, 0}, "Cost/General"},
      {"Demand/Desalination", {1, 5}, "Demand/Desalination"},
      {"Simulation", {5}, "Simulation"},
      {"Cost/Investment and Fixed OM/Water", {4, 1, 6}, "Cost/Investment and Fixed OM/Water"},
      {"Supply/Liquid and Gas Fuels", {2, 6, 0}, "Supply/Liquid and Gas Fuels/Biofuels"},
      {"Balancing and Storage/Thermal", {3, 1}, "Balancing and Storage/Thermal"},
      {"Output/Graphics", {6, 2}, "Output/Graphics"},
      {"Supply", {2, 0}, "Supply/Heat and Electricity"},
      {"Cost/Investment and Fixed OM", {4, 1, 0}, "Cost/Investment and Fixed OM/Heat and Electricity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Node);
    Click(c.Node);
    EXPECT_EQ(ActiveIndexes(), c.Active);
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(Selected(), c.Node);
  }
}

// A tab change (the user's, or a command's) selects the node of the sheet shown, down to the deepest page
// control, and no node for a sheet outside the tree: the tree never keeps a stale node.
TEST_F(Navigation, ATabChangeSelectsTheNodeOfTheSheetShown) {
  struct Case {
    std::string Control;
    int Index;
    std::string Selected;
  };
  const Case cases[] = {
      {"pageCtrlMain", 2, "Supply/Heat and Electricity"},
      {"pagectrlSubSupply", 5, "Supply/Waste"},
      {"pageCtrlMain", 4, "Cost/General"},
      {"pageCtrlMain", 2, "Supply/Waste"},
      {"pagectrlSubSupply", 6, "Supply/Liquid and Gas Fuels/Biofuels"},
      {"pcLiquidGasFuels", 3, "Supply/Liquid and Gas Fuels/Electrofuels"},
      {"pageCtrlMain", 5, "Simulation"},
      {"pageCtrlMain", 4, "Cost/General"},
      {"pagectrlSubCost", 1, "Cost/Investment and Fixed OM/Heat and Electricity"},
      {"pcInvestment", 3, "Cost/Investment and Fixed OM/Heat Infrastructure"},
      {"pageCtrlMain", 8, "(none)"},
      {"pageCtrlMain", 6, "Output/Overview"},
      {"pagectrlOutput", 2, "Output/Graphics"},
      {"pageCtrlMain", 3, "Balancing and Storage/Electricity"},
      {"pagectrlSubBalStorage", 2, "Balancing and Storage/Liquid and Gas Fuel"},
      {"pageCtrlMain", 1, "Demand/Electricity"},
      {"pageCtrlSubDemand", 4, "Demand/Transport"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Control + " " + std::to_string(c.Index));
    pages(c.Control).SetActivePageIndex(c.Index);
    EXPECT_EQ(Selected(), c.Selected);
  }
}

// Home is shown while the first node, where the inputs begin, stays selected from the creation's "T&abs";
// a click on it shows its sheet.
TEST_F(Navigation, StartUpShowsHomeWithTabsHiddenAndTheFirstNodeSelected) {
  EXPECT_EQ(Shown(), "Home");
  EXPECT_EQ(Selected(), "Demand");
  for (const SheetRow& row : SheetRows()) EXPECT_FALSE(SheetNamed(form(), row.Name).TabVisible) << row.Name;
  EXPECT_FALSE(pages(kMainPageControl).TabsVisible);
  EXPECT_EQ(p.w().Commands.Get("actShowMenuTabs").Tag, 1);
  EXPECT_FALSE(p.w().Commands.Get("actShowMenuTabs").Checked);
  // The creation handler's "T&abs" showed the first node's page before the start-up defaults chose Home.
  EXPECT_EQ(pages("pageCtrlSubDemand").ActivePageIndex(), 0);
  Click("Demand");
  EXPECT_EQ(Shown(), "Demand/Electricity");
  EXPECT_EQ(Selected(), "Demand");
}

TEST_F(Navigation, TabsCommandShowsAndHidesTheTabsAndGoesToTheFirstNode) {
  actShowMenuTabsExecute(p.w());
  EXPECT_TRUE(p.w().Commands.Get("actShowMenuTabs").Checked);
  for (const SheetRow& row : SheetRows()) {
    const bool neverShown = row.Owner == kMainPageControl && row.Tag < 0;
    EXPECT_EQ(SheetNamed(form(), row.Name).TabVisible, !neverShown) << row.Name;
  }
  EXPECT_TRUE(pages("pcInvestment").TabsVisible);
  EXPECT_EQ(Shown(), "Demand/Electricity");
  EXPECT_EQ(Selected(), "Demand");

  actShowMenuTabsExecute(p.w());
  EXPECT_FALSE(p.w().Commands.Get("actShowMenuTabs").Checked);
  for (const SheetRow& row : SheetRows()) EXPECT_FALSE(SheetNamed(form(), row.Name).TabVisible) << row.Name;
  EXPECT_FALSE(pages("pagectrlSubSupply").TabsVisible);
}

TEST_F(Navigation, TreeviewCommandHidesAndShowsTheTreePanel) {
  EXPECT_EQ(p.w().TreePanelWidth, 180);
  EXPECT_TRUE(p.w().Commands.Get("actShowTreeview").Checked);
  actShowTreeviewExecute(p.w());
  EXPECT_EQ(p.w().TreePanelWidth, 0);
  EXPECT_FALSE(p.w().Commands.Get("actShowTreeview").Checked);
  actShowTreeviewExecute(p.w());
  EXPECT_EQ(p.w().TreePanelWidth, 180);
  EXPECT_TRUE(p.w().Commands.Get("actShowTreeview").Checked);
}

TEST_F(Navigation, ExpandAndCollapseKeepThePageAndSelectTheShownSheetsNode) {
  Click("Cost");
  buExpandAllClick(p.w());
  for (const forms::TreeView::Node& node : tree().Nodes) EXPECT_TRUE(node.Expanded) << node.Text;
  EXPECT_EQ(Shown(), "Cost/General");
  EXPECT_EQ(Selected(), "Cost/General");

  Click("Supply/Liquid and Gas Fuels/Gas to Liquid");
  buCollapseAllClick(p.w());
  for (const forms::TreeView::Node& node : tree().Nodes) EXPECT_FALSE(node.Expanded) << node.Text;
  EXPECT_EQ(Shown(), "Supply/Liquid and Gas Fuels/Gas to Liquid");
  EXPECT_EQ(Selected(), "Supply/Liquid and Gas Fuels/Gas to Liquid");

  actHomeExecute(p.w());
  buExpandAllClick(p.w());
  EXPECT_EQ(Selected(), "(none)");
}

TEST_F(Navigation, TheHomePageShowsTheBannerAndTheDataSetsName) {
  EXPECT_EQ(form().label("HomeBanner").Caption, "Zorvanelle 15.1");
  EXPECT_EQ(form().label("HomeDataSetName").Caption, "Startdata");
}

TEST_F(Navigation, HomeAndNotesShowTheirPagesWithoutTabs) {
  Click("Supply/Waste");
  actNotesExecute(p.w());
  EXPECT_EQ(Shown(), "Notes");
  EXPECT_EQ(Selected(), "(none)");
  EXPECT_FALSE(SheetNamed(form(), "tabsNotes").TabVisible);
  actHomeExecute(p.w());
  EXPECT_EQ(Shown(), "Home");
  actShowMenuTabsExecute(p.w());
  EXPECT_FALSE(SheetNamed(form(), "tabsNotes").TabVisible);
  EXPECT_FALSE(SheetNamed(form(), "Hoveddata").TabVisible);
}

}  // namespace
}  // namespace zv
