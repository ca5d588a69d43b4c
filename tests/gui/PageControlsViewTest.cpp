// The page controls as a person meets them in the window offscreen: the choice lists show the data set's
// texts, every hint shows on hover, each sheet opens at its top with its own scroll range, the settings
// window fits its content, no caption is clipped and cut file names show their whole name on hover.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolTip>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "app/Commands.h"
#include "app/Hints.h"
#include "binding/HintTable.h"
#include "gui/Ribbon.h"
#include "gui/SettingsDialog.h"
#include "gui/Text.h"
#include "pages/PageTree.h"
#include "pages/Units.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::ShownSheets;
using test::StartedWindow;

using test::AreaOf;
using test::ShownModal;

using test::Show;
using test::Steady;

// The name of a sheet's picture: "Sheet Supply_Waste".
std::string PictureName(const std::string& sheet) {
  std::string name = "Sheet " + SheetPath(sheet);
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

// What a choice list shows: its current item (a name no item holds is one too, after the list's items).
QString ShownChoice(const QComboBox& box) {
  return box.currentText();
}

// Every choice list of every sheet shows the text the data set gives it: after start-up, and after a
// second data set is opened whose texts are other items, or no item at all (a name of the planner's own).
TEST(PageControlsView, EveryChoiceListShowsTheDataSetsText) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const forms::Form& form = started.m().form;
  const auto checkAll = [&](const char* when) {
    SCOPED_TRACE(when);
    int checked = 0;
    for (const std::string& sheet : ShownSheets()) {
      Show(started, sheet);
      for (QComboBox* box : AreaOf(window).BuiltSheet(sheet)->findChildren<QComboBox*>()) {
        const auto* combo = dynamic_cast<const forms::ComboBox*>(form.Find(box->objectName().toStdString()));
        if (combo == nullptr) continue;
        EXPECT_EQ(ShownChoice(*box).toStdString(), gui::FromModelText(combo->Text).toStdString())
            << combo->Name();
        EXPECT_FALSE(combo->Text.empty()) << combo->Name();
        ++checked;
      }
    }
    return checked;
  };
  EXPECT_GE(checkAll("start-up"), 9);  // seven renewable types, the currency, the serial output
  // The settings window's currency list too.
  Show(started, "tsSupplyVariableRes");
  const QComboBox* res1 = window.findChild<QComboBox*>(QStringLiteral("ComboBoxRES1"));
  ASSERT_NE(res1, nullptr);
  EXPECT_EQ(ShownChoice(*res1).toStdString(), "Wind");
  test::SaveScreenshot(window, "Choice lists after start-up");

  const fs::path plan = test::VariantOfStartdata(
      started, "plan with own names.txt",
      {{"NameRES1", "Tidal"}, {"NameRES2", "Rooftop PV"}, {"NameRES7", "Wind"}, {"MonetaryUnit", "EUR"}});
  test::MessageBoxAnswers unexpected;
  EXPECT_TRUE(test::OpenThroughTheDialog(started, plan));
  EXPECT_TRUE(unexpected.Texts.empty());
  ASSERT_EQ(started.m().input.DataSetName, "plan with own names.txt");
  checkAll("after opening a second data set");
  Show(started, "tsSupplyVariableRes");
  EXPECT_EQ(ShownChoice(*res1).toStdString(), "Tidal");
  const QComboBox* res2 = window.findChild<QComboBox*>(QStringLiteral("ComboBoxRES2"));
  EXPECT_EQ(ShownChoice(*res2).toStdString(), "Rooftop PV");
  test::SaveScreenshot(window, "Choice lists after opening a data set");

  // The planner's choice by the keys reaches the data set and stays shown.
  auto* list = window.findChild<QComboBox*>(QStringLiteral("ComboBoxRES2"));
  list->setFocus();
  QTest::keyClicks(list, QStringLiteral("Ph"));
  EXPECT_EQ(started.m().input.NameRES2, "Photo Voltaic");
  EXPECT_EQ(ShownChoice(*list).toStdString(), "Photo Voltaic");
}

// Takes a shown tooltip away at once (its own hiding waits a moment), so the next hover starts clean.
void HideTip() {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel")) top->hide();
}

// A picture of the window with the tooltip it shows drawn where it stands (a window of its own).
void SaveWithTip(QWidget& window, const std::string& name) {
  QApplication::processEvents();
  QPixmap picture = window.grab();
  QPainter painter(&picture);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible())
      painter.drawPixmap(top->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), top->grab());
  painter.end();
  QDir().mkpath(QStringLiteral(ZV_TEST_OUTPUT_DIR));
  picture.save(QStringLiteral(ZV_TEST_OUTPUT_DIR "/") + QString::fromStdString(name) + ".png");
}

// The tooltip a hover over `widget` shows (a help event at its middle, as the window system sends it when
// the mouse rests there); empty when none shows.
QString HoverTip(QWidget& widget) {
  HideTip();
  const QPoint middle = widget.rect().center();
  QHelpEvent help(QEvent::ToolTip, middle, widget.mapToGlobal(middle));
  QApplication::sendEvent(&widget, &help);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The widget of a hint control on its sheet, shown and scrolled into view.
QWidget* ShownHintWidget(StartedWindow& started, const HintRow& row) {
  const forms::Form& form = started.m().form;
  const forms::Control& control = *form.Find(row.Control);
  Show(started, SheetOfPath(form, control.Page())->Name());
  QWidget* widget = started.window().Bindings().WidgetOf(control);
  if (widget != nullptr) started.window().PageScrollArea()->ensureWidgetVisible(widget);
  return widget;
}

// With "&Show Hints*" on, every one of the 25 hinted controls shows its hint when the mouse rests on it;
// with it off, none does.
TEST(PageControlsView, EveryHintShowsOnHoverWhileHintsAreOn) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  ASSERT_EQ(HintRows().size(), kHintCount);
  for (const HintRow& row : HintRows()) {
    SCOPED_TRACE(row.Control);
    QWidget* widget = ShownHintWidget(started, row);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(HoverTip(*widget).indexOf(QString::fromUtf8(row.Text.data(), row.Text.size())), -1);
  }
  window.ribbon().ActionsOf("actShowHint").front()->trigger();
  for (const HintRow& row : HintRows()) {
    SCOPED_TRACE(row.Control);
    QWidget* widget = ShownHintWidget(started, row);
    ASSERT_NE(widget, nullptr);
    const QString tip = HoverTip(*widget);
    EXPECT_TRUE(tip.endsWith(gui::FromModelText(std::string(row.Text)))) << tip.toStdString();
    EXPECT_EQ(widget->toolTipDuration(), kLongHintHidePause);
  }
  // The mouse resting on a caption, through the window system's own hover.
  QWidget* total = ShownHintWidget(started, HintRows()[8]);  // "Total electricity demand*"
  ASSERT_EQ(std::string(HintRows()[8].Control), "Label38");
  HideTip();
  QTest::mouseMove(total, total->rect().center());
  EXPECT_TRUE(test::ProcessEventsUntil([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text().toStdString(), HintRows()[8].Text);
  SaveWithTip(window, "Hint on hover");
  QToolTip::hideText();
}

// A distribution's file name cut in its label shows its whole name when the mouse rests on it; one shown
// whole has no tooltip. On every sheet, and through the window system's own hover on the transport
// sheet, whose names differ only at their end.
TEST(PageControlsView, CutFileNamesShowTheirWholeNameOnHover) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const forms::Form& form = started.m().form;
  int cut = 0;
  for (const SheetLayout& layout : SheetLayouts()) {
    for (const LayoutLine& line : layout.Lines) {
      if (line.File.empty()) continue;
      SCOPED_TRACE(std::string(line.File));
      Show(started, SheetOfPath(form, layout.Sheet)->Name());
      auto* label = qobject_cast<QLabel*>(window.Bindings().WidgetOf(*form.Find(line.File)));
      ASSERT_NE(label, nullptr);
      if (!label->isVisible()) continue;
      window.PageScrollArea()->ensureWidgetVisible(label);
      const QString name = gui::FromModelText(form.label(line.File).Caption);
      const bool whole = label->fontMetrics().horizontalAdvance(name) <= label->contentsRect().width();
      EXPECT_EQ(HoverTip(*label), whole ? QString() : name) << name.toStdString();
      cut += whole ? 0 : 1;
    }
  }
  EXPECT_GE(cut, 3);  // the transport sheet's long names at least

  Show(started, "tsDemandTransport");
  for (const char* file : {"Hour_file_transport_h2", "Hour_file_transport_V2G"}) {
    SCOPED_TRACE(file);
    QWidget* label = window.Bindings().WidgetOf(form.label(file));
    HideTip();
    QTest::mouseMove(label, label->rect().center());
    EXPECT_TRUE(test::ProcessEventsUntil([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), gui::FromModelText(form.label(file).Caption));
    SaveWithTip(window, std::string("File name on hover ") + file);
    QTest::mouseMove(window.TreePanel());  // away, so the next rest is a new one
  }
  HideTip();
}

// Runs `look` on the settings window while "Se&ttings" shows it, then closes it.
void WithSettingsWindow(StartedWindow& started, const std::function<void(QDialog&)>& look) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = ShownModal<gui::SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();  // the layout's pending requests, as before the first paint
    look(*dialog);
    shown = true;
    dialog->reject();
  });
  started.window().ribbon().ActionsOf("actShowSettings").front()->trigger();
  EXPECT_TRUE(shown);
}

// The settings window fits what it shows at every opening: with the monetary-unit warning after
// "Currency" (nothing squashed) and without it again (no empty band); never below the design's size.
TEST(PageControlsView, TheSettingsWindowFitsItsContentAtEveryOpening) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const auto check = [](QDialog& dialog, bool warning) {
    SCOPED_TRACE(warning ? "with the warning" : "without the warning");
    auto* panel = dialog.findChild<QWidget*>(QStringLiteral("paSettings"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label991"))->isVisible(), warning);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // the user cannot drag its border
    EXPECT_EQ(dialog.size(), dialog.sizeHint().expandedTo(QSize(gui::kSettingsWidth, gui::kSettingsHeight)));
    const QPoint off = dialog.frameGeometry().center() - dialog.screen()->availableGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << "centred on the screen";
    // Every widget shown has at least the height it asks for: no row is squashed.
    for (QWidget* widget : panel->findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->minimumSizeHint().height() <= 0) continue;
      EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << widget->objectName().toStdString();
    }
    for (QAbstractButton* unit : panel->findChildren<QAbstractButton*>())
      EXPECT_GE(unit->height(), unit->sizeHint().height()) << unit->text().toStdString();
  };
  QSize plain;
  WithSettingsWindow(started, [&](QDialog& dialog) {
    check(dialog, false);
    plain = dialog.size();
  });
  window.ribbon().ActionsOf("actChangeCurrency").front()->trigger();
  WithSettingsWindow(started, [&](QDialog& dialog) {
    check(dialog, true);
    EXPECT_GT(dialog.height(), plain.height());
    test::SaveScreenshot(dialog, "Settings window after Currency");
  });
  WithSettingsWindow(started, [&](QDialog& dialog) {
    check(dialog, false);
    EXPECT_EQ(dialog.size(), plain);
    test::SaveScreenshot(dialog, "Settings window");
  });
}

// No caption is clipped at the window's start size, on any sheet, also with the lines that switches show
// (the storage market panel, the kilometres of transport, the hydro storage content, the CHP thermal
// capacity as entered, the heat pump storage limits): a wrapped caption has the height of all its lines,
// and a one-line text narrower than its place ends in "..." and shows its whole text on hover.
TEST(PageControlsView, NoCaptionIsClippedOnAnySheet) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const std::map<std::string, std::vector<const char*>> switches = {
      {"tsBalElectricity", {"CAES"}},
      {"tsDemandTransport", {"Help"}},
      {"tsSupplyCentralPower", {"HydroPowerContentButton"}},
      {"tsSupplyHeatElectricity", {"chp_thermal_cap_button"}},
      {"tsBalThermal", {"Button36"}},
  };
  int wrapped = 0;
  for (const std::string& sheet : ShownSheets()) {
    SCOPED_TRACE(sheet);
    Show(started, sheet);
    if (const auto found = switches.find(sheet); found != switches.end()) {
      for (const char* name : found->second) window.findChild<QPushButton*>(QString::fromUtf8(name))->click();
      QApplication::processEvents();
    }
    gui::SheetView& view = *AreaOf(window).BuiltSheet(sheet);
    for (QLabel* label : view.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      const std::string text = label->text().toStdString();
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << text;
        ++wrapped;
      } else if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width()) {
        window.PageScrollArea()->ensureWidgetVisible(label);
        EXPECT_TRUE(HoverTip(*label).startsWith(label->text())) << text;
      } else {
        EXPECT_GE(label->height(), label->fontMetrics().height()) << text;
      }
    }
    if (switches.count(sheet) > 0) test::SaveScreenshot(view, PictureName(sheet) + " opened");
  }
  EXPECT_GT(wrapped, 10);
  HideTip();
}

// Every quantity stands next to its unit: each unit caption (those of the unit tables and our own) shows on
// its sheet the text the unit settings give, after start-up and after the planner picks GW and EUR in the
// Settings page's own widgets; the quantities that had none have theirs beside them.
TEST(PageControlsView, EveryQuantityShowsItsUnitAndTheUnitFollowsTheSettings) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const forms::Form& form = started.m().form;
  const auto checkAll = [&](const char* when) {
    SCOPED_TRACE(when);
    int checked = 0;
    for (const auto rows : {UnitCaptionRows(), CurrencyCaptionRows(), OwnUnitCaptionRows()}) {
      for (const CaptionRow& row : rows) {
        SCOPED_TRACE(std::string(row.Label));
        if (row.Label == "Label_serie_output") continue;  // the serial output's own unit
        Show(started, SheetOfPath(form, row.Page)->Name());
        const std::optional<std::string> text = CaptionText(row.Caption, started.m().input);
        ASSERT_TRUE(text.has_value());
        auto* label = qobject_cast<QLabel*>(window.Bindings().WidgetOf(form.label(row.Label)));
        ASSERT_NE(label, nullptr);
        if (!label->isVisible()) continue;  // a line a switch shows: it takes its text when it shows
        EXPECT_EQ(label->text().toStdString(), *text);
        ++checked;
      }
    }
    EXPECT_GT(checked, 250);
  };
  checkAll("start-up");

  // The quantities that had no unit, with theirs beside them in their group.
  struct Case {
    const char* Sheet;
    const char* Field;
    const char* Unit;
    const char* Shown;  // at MW and DKK
    bool Beside;        // beside the field in its row, else above it at the head of its column
  };
  const Case cases[] = {
      {"tsSupplyCentralPower", "Hydro_cap", "UnitHydroCapacity", "MW-e", true},
      {"tsSupplyCentralPower", "Hydro_pump_cap", "UnitHydroPumpCapacity", "MW-e", true},
      {"tsSupplyCentralPower", "Nuclear_cap", "UnitNuclearCapacity", "MW-e", true},
      {"tsSupplyCentralPower", "GeoPower_cap", "UnitGeothermalCapacity", "MW-e", true},
      {"tsSupplyCentralPower", "StaticText8", "UnitHydroProduction", "TWh/year", true},
      {"tsSupplyCentralPower", "Sum_WishImport", "UnitWishImportExport", "TWh/year", true},
      {"tsSupplyCentralPower", "Sum_WishImportPotential", "UnitWishImportExport", "TWh/year", true},
      {"tsDemandHeating", "HH_total_el", "UnitIndividualHeating", "TWh/year", true},
      {"tsDemandHeating", "HH_EB_heat", "UnitIndividualHeating", "TWh/year", true},
      {"tsDemandHeating", "HH_Total_solar", "UnitIndividualSolarProduction", "TWh/year", false},
      {"tsSupplyHeatElectricity", "cap_chp3_thermal", "UnitChpThermalCapacityEntered", "MJ/s", true},
      {"tsSupplyHeatElectricity", "sum_geo_th", "UnitGeothermalHeat", "TWh/year", true},
      {"tsInvAdditional", "FOM30", "UnitFixedOmAdditional", "(MDKK/year)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    Show(started, c.Sheet);
    if (std::string(c.Field) == "cap_chp3_thermal")  // shown with "Manual"
      window.findChild<QPushButton*>(QStringLiteral("chp_thermal_cap_button"))->click();
    QWidget* field = window.Bindings().WidgetOf(*form.Find(c.Field));
    auto* unit = qobject_cast<QLabel*>(window.Bindings().WidgetOf(*form.Find(c.Unit)));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(unit->isVisible());
    EXPECT_EQ(unit->text().toStdString(), c.Shown);
    QWidget* group = field->parentWidget();
    while (group != nullptr && qobject_cast<QGroupBox*>(group) == nullptr) group = group->parentWidget();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isAncestorOf(unit)) << "in the field's group";
    const QRect at(unit->mapTo(group, QPoint(0, 0)), unit->size());
    const QRect of(field->mapTo(group, QPoint(0, 0)), field->size());
    if (c.Beside) {
      EXPECT_GT(at.left(), of.right()) << "right of the field";
    } else {
      EXPECT_LT(at.bottom(), of.top()) << "above the field";
      EXPECT_TRUE(at.left() < of.right() && of.left() < at.right()) << "in the field's column";
    }
  }
  test::SaveScreenshot(*AreaOf(window).BuiltSheet("tsSupplyCentralPower"),
                       "Units of central power production");

  // The planner's choice of GW and EUR on the Settings page.
  Show(started, "Settings");
  window.findChild<QRadioButton*>(QStringLiteral("rgCapacityUnit_2"))->click();
  auto* currency = window.findChild<QComboBox*>(QStringLiteral("cbCurrency"));
  const int eur = currency->findText(QStringLiteral("EUR"));
  ASSERT_GE(eur, 0);
  currency->setCurrentIndex(eur);
  emit currency->activated(eur);
  ASSERT_EQ(started.m().input.CapacityUnit, "GW");
  ASSERT_EQ(started.m().input.MonetaryUnit, "EUR");
  checkAll("at GW and EUR");
  Show(started, "tsSupplyCentralPower");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("UnitHydroCapacity"))->text(), QStringLiteral("GW-e"));
  Show(started, "tsInvAdditional");
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("UnitFixedOmAdditional"))->text(),
            QStringLiteral("(GEUR/year)"));
}

// Each sheet opens at its top, and the scroll range is its own: going to a short sheet from the bottom of
// a long one leaves no empty room to scroll through.
TEST(PageControlsView, EachSheetOpensAtItsTopWithItsOwnScrollRange) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  QScrollArea& scroll = *window.PageScrollArea();
  QScrollBar& bar = *scroll.verticalScrollBar();
  test::ClickNode(started, "TabScreen");  // the first sheet after start-up
  test::ProcessEventsUntil([] { return false; }, 100);
  EXPECT_EQ(bar.value(), 0);
  test::SaveScreenshot(window, "Sheet Output_TabScreen opened");
  test::ClickNode(started, "tsBalElectricity");
  ASSERT_GT(bar.maximum(), 0) << "the storage sheet is longer than the window";
  const forms::TreeView& tree = started.m().form.Get<forms::TreeView>(kNavigationTree);
  std::vector<std::string> sheets{"tsSupplyVariableRes", "TabScreen"};
  for (const forms::TreeView::Node& node : tree.Nodes)
    if (std::find(sheets.begin(), sheets.end(), node.Sheet) == sheets.end()) sheets.push_back(node.Sheet);
  for (const std::string& sheet : sheets) {
    SCOPED_TRACE(sheet);
    bar.setValue(bar.maximum());  // the sheet before, scrolled to its bottom
    test::ClickNode(started, sheet);
    const gui::SheetView* view = AreaOf(window).BuiltSheet(sheet);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(bar.value(), 0);
    // The page area is as high as the sheet needs at its width (wrapped captions included), or the
    // window's room where that is more.
    const int needed =
        view->hasHeightForWidth() ? view->heightForWidth(view->width()) : view->minimumSizeHint().height();
    const int room = scroll.viewport()->height();
    EXPECT_EQ(window.PageArea()->height(), std::max(needed, room)) << needed << " " << room;
    EXPECT_EQ(bar.maximum(), std::max(0, needed - room));
    EXPECT_EQ(view->mapTo(window.PageArea(), QPoint(0, 0)).y(), 0);
  }
}

}  // namespace
}  // namespace zv
