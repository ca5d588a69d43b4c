// The window's pages offscreen: every sheet builds with one widget per visible control, the tree and the
// tabs show sheets, typing reaches the validation and the page's summaries, an opened data set shows in
// the widgets, long texts never widen the page; a screenshot of every sheet for review.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "app/Commands.h"
#include "gui/NavigationTree.h"
#include "gui/PageArea.h"
#include "gui/PageWidgets.h"
#include "gui/Text.h"
#include "pages/PageLayout.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::StartedWindow;

using test::Steady;

gui::PageArea& Area(gui::MainWindowView& window) {
  return test::AreaOf(window);
}

gui::NavigationTree& Tree(gui::MainWindowView& window) {
  return test::TreeOf(window);
}

template <class T>
T& Widget(gui::MainWindowView& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromUtf8(name));
  if (widget == nullptr) throw std::logic_error(std::string("No widget ") + name);
  return *widget;
}

bool IsStructure(const forms::Control& control) {
  return control.Kind() == forms::ControlKind::PageControl ||
         control.Kind() == forms::ControlKind::TabSheet || control.Kind() == forms::ControlKind::TreeView;
}

bool LaidOutElsewhere(std::string_view sheet) {
  const auto others = SheetsLaidOutElsewhere();
  return std::find(others.begin(), others.end(), sheet) != others.end();
}

// Whether the line that places `name` on `sheet` shows: a line whose fields are all hidden hides its
// caption and unit too, and a grid's header shows while any of its rows does.
bool LineShows(const forms::Form& form, std::string_view sheet, std::string_view name) {
  const std::span<const LayoutLine> lines = LayoutOf(sheet);
  const auto anyVisible = [&](const LayoutLine& line) {
    std::vector<std::string_view> fields = ControlsOf(line);
    if (fields.empty() && !line.Picker.empty()) fields.push_back(line.Picker);
    return fields.empty() || std::any_of(fields.begin(), fields.end(),
                                         [&](std::string_view f) { return form.Find(f)->Visible; });
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> names = NamesOf(lines[i]);
    if (std::find(names.begin(), names.end(), name) == names.end()) continue;
    if (lines[i].Kind != LayoutKind::Grid) return anyVisible(lines[i]);
    for (size_t row = i + 1; row < lines.size() && lines[row].Kind == LayoutKind::GridRow; ++row)
      if (anyVisible(lines[row])) return true;
    return false;
  }
  return true;
}

using test::Show;

void RunAction(StartedWindow& started, std::string_view action) {
  started.window().RunCommand([&] { ExecuteAction(started.w(), action); });
}

// The last node of the model's tree that shows `sheet`.
int NodeOf(const forms::TreeView& tree, std::string_view sheet) {
  int found = -1;
  for (size_t i = 0; i < tree.Nodes.size(); ++i)
    if (tree.Nodes[i].Sheet == sheet) found = static_cast<int>(i);
  return found;
}

TEST(PagesView, EverySheetBuildsWithOneWidgetPerVisibleControlAndNothingUnplaced) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const forms::Form& form = started.m().form;
  // Every line names controls of the program's form on its own sheet (other layers add controls too).
  for (const SheetLayout& layout : SheetLayouts())
    for (const LayoutLine& line : layout.Lines)
      for (std::string_view name : NamesOf(line)) {
        const forms::Control* control = form.Find(name);
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->Page(), layout.Sheet) << name;
      }
  const std::size_t before = window.Bindings().Count();
  EXPECT_EQ(Area(window).BuiltSheet("tsSupplyWaste"), nullptr) << "built before it was shown";
  for (const SheetRow& row : SheetRows()) {
    if (!row.SubControl.empty()) continue;
    SCOPED_TRACE(row.Name);
    test::ShowSheet(form, row.Name);
    window.SyncFromModel();
    const gui::SheetView* view = Area(window).BuiltSheet(row.Name);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    const std::string path = SheetPath(row.Name);
    for (const auto& control : form.Controls()) {
      // A sheet laid out elsewhere shows its controls in its own window (the import window's panel).
      if (control->Page() != path || LaidOutElsewhere(path) || IsStructure(*control) ||
          IsKeptHidden(*control) || !control->Visible || !LineShows(form, path, control->Name()))
        continue;
      const auto widgets = window.findChildren<QWidget*>(QString::fromStdString(control->Name()));
      ASSERT_EQ(widgets.size(), 1) << control->Name();
      EXPECT_TRUE(widgets.front()->isVisible()) << control->Name();
    }
    // At the window's start size the sheet fits beside the tree: no page scrolls sideways.
    QApplication::processEvents();
    EXPECT_LE(view->width(), window.PageScrollArea()->viewport()->width()) << path;
    if (!LaidOutElsewhere(path)) {
      for (const QGroupBox* box : view->findChildren<QGroupBox*>())
        EXPECT_NE(box->title().toStdString(), kOtherInputsCaption) << path;
    }
    if (row.Name == "TabSheet3" || row.Name == "tsImportFromExcel") continue;  // never shown in the window
    std::string name = "Sheet " + path;
    std::replace(name.begin(), name.end(), '/', '_');
    test::SaveScreenshot(window, name);
    test::SaveScreenshot(*Area(window).BuiltSheet(row.Name), name + " (whole)");
  }
  EXPECT_GT(window.Bindings().Count(), before + 1500);
}

TEST(PagesView, TreeClickShowsThatSheetAndKeepsTheClickedNodeSelected) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  gui::NavigationTree& tree = Tree(window);
  const forms::TreeView& model = started.m().form.Get<forms::TreeView>(kNavigationTree);
  struct Case {
    const char* Node;  // the sheet the clicked node holds (a root holds its first sub sheet)
    bool Root;
    const char* Shown;
  };
  const Case cases[] = {
      {"tsHydrogen", false, "tsHydrogen"},
      {"tsCostGeneral", true, "tsCostGeneral"},
      {"Regulation", true, "Regulation"},
      {"tsInvRoadVehicles", false, "tsInvRoadVehicles"},
      {"tsDemandDesalination", false, "tsDemandDesalination"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Node);
    int node = NodeOf(model, c.Node);
    if (c.Root)
      while (model.Nodes[static_cast<size_t>(node)].Parent >= 0)
        node = model.Nodes[static_cast<size_t>(node)].Parent;
    QTreeWidgetItem* item = tree.ItemOf(node);
    ASSERT_NE(item, nullptr);
    for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent())
      tree.expandItem(parent);  // as the user opens the branches
    test::Click(*tree.viewport(), tree.visualItemRect(item).center());
    const forms::TabSheet* shown = DeepestShownSheet(started.m().form);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), c.Shown);
    ASSERT_NE(Area(window).BuiltSheet(c.Shown), nullptr);
    EXPECT_TRUE(Area(window).BuiltSheet(c.Shown)->isVisible());
    EXPECT_EQ(model.Selected, node);
    EXPECT_EQ(tree.currentItem(), item);
  }
  // A move by the keys shows the next node's sheet.
  test::PressKey(tree, Qt::Key_Down);
  EXPECT_EQ(model.Selected, NodeOf(model, "tsDemandDesalination") + 1);
  EXPECT_EQ(DeepestShownSheet(started.m().form)->Name(),
            model.Nodes[static_cast<size_t>(model.Selected)].Sheet);
}

TEST(PagesView, TabsCommandShowsTheTabBarsAndATabClickShowsItsSheet) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  QTabBar& main = *Area(window).TabBarOf(kMainPageControl);
  EXPECT_FALSE(main.isVisible());

  RunAction(started, "actShowMenuTabs");
  ASSERT_TRUE(main.isVisible());
  // Only the sheets with a tab: Home, Settings, Notes, Delete and Import From Excel have none.
  QStringList captions;
  for (int i = 0; i < main.count(); ++i) captions << main.tabText(i);
  EXPECT_EQ(captions,
            QStringList({"Demand", "Supply", "Balancing and Storage", "Cost", "Simulation", "Output"}));
  EXPECT_TRUE(Area(window).TabBarOf("pageCtrlSubDemand")->isVisible());
  test::SaveScreenshot(window, "Pages with tabs");

  test::Click(main, main.tabRect(1).center());
  QTabBar& supply = *Area(window).TabBarOf("pagectrlSubSupply");
  ASSERT_TRUE(supply.isVisible());
  EXPECT_EQ(supply.count(), 8);
  test::Click(supply, supply.tabRect(5).center());
  EXPECT_EQ(DeepestShownSheet(started.m().form)->Name(), "tsSupplyWaste");
  EXPECT_TRUE(Area(window).BuiltSheet("tsSupplyWaste")->isVisible());
  // The tree follows the tab: the node of the sheet shown, not its root.
  ASSERT_NE(Tree(window).currentItem(), nullptr);
  EXPECT_EQ(Tree(window).currentItem()->text(0), QStringLiteral("Waste"));

  // From Home, which has no tab, the tab the bar still marks leads back.
  RunAction(started, "actHome");
  test::Click(main, main.tabRect(main.currentIndex()).center());
  EXPECT_EQ(DeepestShownSheet(started.m().form)->Name(), "tsSupplyWaste");

  RunAction(started, "actShowMenuTabs");
  EXPECT_FALSE(main.isVisible());
  EXPECT_FALSE(Area(window).TabBarOf("pageCtrlSubDemand")->isVisible());
}

TEST(PagesView, ExpandCollapseAndTheTreeviewCommand) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  gui::NavigationTree& tree = Tree(window);
  const forms::TreeView& model = started.m().form.Get<forms::TreeView>(kNavigationTree);
  Show(started, "tsBiogases");
  Widget<QToolButton>(window, "buExpandAll").click();
  for (size_t i = 0; i < model.Nodes.size(); ++i)
    EXPECT_TRUE(tree.ItemOf(static_cast<int>(i))->isExpanded()) << i;
  EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("Biogases"));
  Widget<QToolButton>(window, "buCollapseAll").click();
  EXPECT_FALSE(tree.ItemOf(0)->isExpanded());
  EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("Biogases"));

  RunAction(started, "actShowTreeview");
  EXPECT_FALSE(window.TreePanel()->isVisible());
  EXPECT_EQ(window.TreePanel()->maximumWidth(), 0);
  RunAction(started, "actShowTreeview");
  EXPECT_TRUE(window.TreePanel()->isVisible());
  EXPECT_EQ(window.TreePanel()->width(), gui::kTreePanelWidth);
}

TEST(PagesView, TypingReachesTheValidationAndTheSummaryOfThePage) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Show(started, "tsDemandElectricity");
  auto& field = Widget<QLineEdit>(window, "El_demand_TWh");
  auto& total = Widget<QLabel>(window, "sum_eldemand");
  field.selectAll();
  test::Type(field, QStringLiteral("35"));
  EXPECT_EQ(started.m().form.edit("El_demand_TWh").Text(), "35");
  EXPECT_EQ(total.text().trimmed(), QStringLiteral("35.00"));

  // Beyond the field's limits: the validation says why at once, and holds the number to the limit when
  // the field is left.
  field.selectAll();
  test::Type(field, QStringLiteral("123456"));
  EXPECT_EQ(field.text(), QStringLiteral("123456"));
  EXPECT_NE(window.StatusPanel(3).toolTip().indexOf(QStringLiteral("Must be between 0 and 99999")), -1)
      << window.StatusPanel(3).toolTip().toStdString();
  started.m().form.edit("El_demand_TWh").Exit();
  window.SyncFromModel();
  EXPECT_EQ(field.text(), QStringLiteral("99999"));
  EXPECT_EQ(total.text().trimmed(), QStringLiteral("99999.00"));
}

// Every sheet is bound both ways: each field shows the model's text (the start-up data set as loaded),
// and a value typed into the first field the user can type into reaches the model.
TEST(PagesView, EverySheetShowsTheModelsValuesAndTakesTyping) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  forms::Form& form = started.m().form;
  int typedInto = 0;
  for (const SheetRow& row : SheetRows()) {
    if (!row.SubControl.empty() || row.Name == "TabSheet3" || row.Name == "tsImportFromExcel") continue;
    SCOPED_TRACE(row.Name);
    Show(started, row.Name);
    const gui::SheetView* view = Area(window).BuiltSheet(row.Name);
    ASSERT_NE(view, nullptr);
    QLineEdit* first = nullptr;
    for (QLineEdit* line : view->findChildren<QLineEdit*>()) {
      const forms::Control* control = form.Find(line->objectName().toStdString());
      if (control == nullptr || control->Kind() != forms::ControlKind::Edit || !line->isVisible()) continue;
      EXPECT_EQ(line->text(), gui::FromModelText(form.edit(control->Name()).Text())) << control->Name();
      if (first == nullptr && line->isEnabled() && !line->isReadOnly()) first = line;
    }
    if (first == nullptr) continue;  // a sheet of switches, figures or charts only
    const std::string name = first->objectName().toStdString();
    const QString typed = form.edit(name).Text() == "0" ? QStringLiteral("1") : QStringLiteral("0");
    first->selectAll();
    test::Type(*first, typed);
    EXPECT_EQ(form.edit(name).Text(), typed.toStdString()) << name;
    EXPECT_EQ(first->text(), typed) << name;
    ++typedInto;
  }
  EXPECT_GT(typedInto, 30);
}

TEST(PagesView, OpeningADataSetPutsItsValuesIntoTheBuiltWidgets) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Show(started, "tsDemandElectricity");
  auto& field = Widget<QLineEdit>(window, "El_demand_TWh");
  EXPECT_EQ(field.text(), QStringLiteral("20"));

  // The start-up data set with another electricity demand.
  std::ifstream in(started.folder().DataSets() / "Startdata.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  const std::string key = "Input_el_demand_Twh=";
  const size_t at = content.find(key);
  ASSERT_NE(at, std::string::npos);
  const size_t value = content.find('\n', at) + 1;
  content.replace(value, content.find_first_of("\r\n", value) - value, "42");
  const fs::path plan = started.folder().DataSets() / "plan 2030.txt";
  std::ofstream(plan, std::ios::binary) << content;

  started.w().ChooseFileToOpen = [plan](const FileDialogRequest&) { return std::optional<fs::path>(plan); };
  RunAction(started, "FileOpen1");
  EXPECT_EQ(started.m().input.DataSetName, "plan 2030.txt");
  EXPECT_EQ(field.text(), QStringLiteral("42"));
  EXPECT_EQ(Widget<QLabel>(window, "sum_eldemand").text().trimmed(), QStringLiteral("42.00"));
}

TEST(PagesView, LongTextsShortenOrWrapAndNeverWidenThePage) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  Show(started, "tsDemandElectricity");
  QApplication::processEvents();
  const int pageWidth = window.PageArea()->minimumSizeHint().width();
  const std::string longName(300, 'x');
  started.m().form.label("Hour_file_el").Caption = longName + ".txt";
  started.m().form.label("Label20").Caption =
      "TWh/year of electricity as measured at the consumers " + longName;
  window.SyncFromModel();
  QApplication::processEvents();
  EXPECT_EQ(window.PageArea()->minimumSizeHint().width(), pageWidth);
  auto& file = Widget<QLabel>(window, "Hour_file_el");
  // The name takes the room of its line, up to its group's edge, and is cut there.
  QWidget* group = file.parentWidget();
  while (qobject_cast<QGroupBox*>(group) == nullptr) group = group->parentWidget();
  EXPECT_GT(file.width(), gui::kFileNameWidth);
  EXPECT_LE(file.mapTo(group, QPoint(file.width(), 0)).x(), group->contentsRect().right() + 1);
  // The full name is the shortened name's tooltip.
  QHelpEvent help(QEvent::ToolTip, file.rect().center(), file.mapToGlobal(file.rect().center()));
  QApplication::sendEvent(&file, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), longName + ".txt");
  QToolTip::hideText();
}

}  // namespace
}  // namespace zv
