// The details a planner reads and sets on the input pages, through the real widgets of the real window:
// the storage market panel's file names and results, renewable type names no list item holds, the units of
// efficiencies, ratios and factors, the currency on the Settings page, a minus typed where no negative
// number is taken, the room the distribution names get, and fields set without keystrokes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "binding/BindingTable.h"
#include "binding/FormTransfer.h"
#include "engine/core/MainWindowTexts.h"
#include "gui/PageWidgets.h"
#include "gui/SettingsDialog.h"
#include "gui/Text.h"
#include "pages/PageLayout.h"
#include "pages/PageTree.h"
#include "pages/Pickers.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::ShownSheets;
using test::StartedWindow;
using test::Widget;

using test::Show;
using test::Steady;

gui::SheetView& Sheet(StartedWindow& started, std::string_view sheet) {
  gui::SheetView* view = test::AreaOf(started.window()).BuiltSheet(std::string(sheet));
  if (view == nullptr) throw std::logic_error("Not built: " + std::string(sheet));
  return *view;
}

// A click on the real widget, scrolled into view first as the user would scroll to it.
void ClickInView(StartedWindow& started, QWidget& widget) {
  started.window().PageScrollArea()->ensureWidgetVisible(&widget);
  QTest::mouseClick(&widget, Qt::LeftButton);
  QApplication::processEvents();
}

// What a screen reader reads of a widget: its value where it has one (a field, a choice list), else its
// name (a label).
QString ReadOut(QWidget& widget, QAccessible::Text kind) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return accessible != nullptr ? accessible->text(kind) : QString();
}

// The binding row of a control, or null.
const BindingRow* RowOf(std::string_view control) {
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table)
      if (row.Control == control) return &row;
  return nullptr;
}

// Answers the next file dialog with `file` while `open` runs (a click on a picker).
bool ChooseInTheFileDialog(const fs::path& file, const std::function<void()>& open) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = test::ShownModal<QFileDialog>();
    if (dialog == nullptr) return;
    dialog->selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog*>(dialog)->accept();
    answered = true;
  });
  open();
  return answered;
}

const std::vector<std::string> kCapacityLimitFiles = {"Hour_file_CAESTurbineCapLimit",
                                                      "Hour_file_CAESPumpCapLimit"};
const std::vector<std::string> kStorageResults = {
    "StaticText16", "StaticText17", "StaticText18", "StaticText28", "StaticText19",
    "StaticText20", "StaticText22", "StaticText21", "StaticText24", "StaticText23"};

// Opens the storage market panel with its own button when it is closed.
void OpenStoragePanel(StartedWindow& started) {
  Show(started, "tsBalElectricity");
  if (started.m().form.edit("Ngas_price").Visible) return;
  ClickInView(started, Widget<QPushButton>(started, "CAES"));
  ASSERT_TRUE(started.m().form.edit("Ngas_price").Visible);
}

// The panel's two file names as the window shows and reads them out, beside their pickers.
void ExpectCapacityLimitFiles(StartedWindow& started, const std::string& turbine, const std::string& pump) {
  const std::map<std::string, std::string> expected = {{kCapacityLimitFiles[0], turbine},
                                                       {kCapacityLimitFiles[1], pump}};
  for (const auto& [name, file] : expected) {
    SCOPED_TRACE(name);
    auto& label = Widget<QLabel>(started, name);
    EXPECT_TRUE(label.isVisible());
    EXPECT_EQ(label.text().toStdString(), file);
    EXPECT_EQ(ReadOut(label, QAccessible::Name).toStdString(), file);
  }
  EXPECT_EQ(started.m().input.CaesTurbineCapLimitFile, turbine);
  EXPECT_EQ(started.m().input.CaesPumpCapLimitFile, pump);
}

// The storage market panel: its capacity-limit files show their names from start-up, after a pick and
// after another data set is opened (they are the tool's settings, without key: a load leaves them), and
// its ten results stay empty until "Calculate" fills them; a data set opened afterwards empties them again.
TEST(StorageMarketPanel, FileNamesAlwaysShowAndResultsOnlyAfterACalculation) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  test::MessageBoxAnswers messages;
  OpenStoragePanel(started);
  const auto expectResults = [&](bool filled) {
    for (const std::string& name : kStorageResults) {
      SCOPED_TRACE(name);
      auto& label = Widget<QLabel>(started, name);
      const QString text = label.text().trimmed();
      if (!filled) {
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        EXPECT_TRUE(ReadOut(label, QAccessible::Name).trimmed().isEmpty());
      } else if (label.isVisible()) {  // the price limit's result shows with strategy 3 only
        bool number = false;
        text.toDouble(&number);
        EXPECT_TRUE(number) << text.toStdString();
      }
    }
  };
  ExpectCapacityLimitFiles(started, "const.txt", "const.txt");
  expectResults(false);
  test::SaveScreenshot(Sheet(started, "tsBalElectricity"), "Storage market panel at start-up");

  const fs::path limits = started.folder().Distributions() / "turbine limits.txt";
  fs::copy_file(started.folder().Distributions() / "const.txt", limits);
  EXPECT_TRUE(
      ChooseInTheFileDialog(limits, [&] { ClickInView(started, Widget<QPushButton>(started, "Button24")); }));
  ExpectCapacityLimitFiles(started, "turbine limits.txt", "const.txt");

  ClickInView(started, Widget<QPushButton>(started, "Show_CAES"));  // the example storage
  ClickInView(started, Widget<QPushButton>(started, "CAEScalculate"));
  expectResults(true);
  test::SaveScreenshot(Sheet(started, "tsBalElectricity"), "Storage market panel after Calculate");

  const fs::path plan = test::VariantOfStartdata(started, "plan 2035.txt", {{"Input_el_demand_Twh", "30"}});
  EXPECT_TRUE(test::OpenThroughTheDialog(started, plan));
  ASSERT_EQ(started.m().input.DataSetName, "plan 2035.txt");
  OpenStoragePanel(started);
  ExpectCapacityLimitFiles(started, "turbine limits.txt", "const.txt");
  expectResults(false);
  test::SaveScreenshot(Sheet(started, "tsBalElectricity"), "Storage market panel after opening a data set");
  EXPECT_TRUE(messages.Texts.empty());
}

// Dark pixels in the text area of a choice list's picture (left of its arrow): the name is painted.
int DarkPixelsOfText(QWidget& box) {
  const QImage picture = box.grab().toImage();
  int dark = 0;
  for (int y = 3; y < picture.height() - 3; ++y)
    for (int x = 4; x < picture.width() - 24; ++x)
      if (qGray(picture.pixel(x, y)) < 110) ++dark;
  return dark;
}

// Type names of renewable sources that no list item holds (a source the planner named, an older data
// set's spelling) show in their boxes after a load: the box's text, what a screen reader reads, and the
// picture. Choosing a list item replaces the name; the name chosen again changes nothing.
TEST(RenewableTypes, NamesNoItemHoldsShowInTheirBoxesAfterALoad) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const fs::path plan = test::VariantOfStartdata(started, "older names.txt",
                                                 {{"NameRES1", "Geothermal"},
                                                  {"NameRES2", "Offshore wind"},
                                                  {"NameRES5", "Wave"},
                                                  {"NameRES6", "Tidal"}});
  test::MessageBoxAnswers messages;
  EXPECT_TRUE(test::OpenThroughTheDialog(started, plan));
  EXPECT_TRUE(messages.Texts.empty());
  Show(started, "tsSupplyVariableRes");
  const std::map<std::string, std::string> shown = {{"ComboBoxRES1", "Geothermal"},
                                                    {"ComboBoxRES2", "Offshore wind"},
                                                    {"ComboBoxRES3", "Offshore Wind"},  // an item
                                                    {"ComboBoxRES5", "Wave"},
                                                    {"ComboBoxRES6", "Tidal"}};
  for (const auto& [name, text] : shown) {
    SCOPED_TRACE(name);
    auto& box = Widget<QComboBox>(started, name);
    EXPECT_EQ(box.currentText().toStdString(), text);
    EXPECT_EQ(ReadOut(box, QAccessible::Value).toStdString(), text);
    EXPECT_GT(DarkPixelsOfText(box), 20) << "the name is painted";
  }
  test::SaveScreenshot(window, "Renewable types of an older data set");
  EXPECT_EQ(started.m().input.NameRES1, "Geothermal");

  // The popup offers the seven types; the keys choose among them, and the name goes with the choice.
  auto& first = Widget<QComboBox>(started, "ComboBoxRES1");
  auto* popup = qobject_cast<QListView*>(first.view());
  ASSERT_NE(popup, nullptr);
  int offered = 0;
  for (int row = 0; row < first.count(); ++row) offered += popup->isRowHidden(row) ? 0 : 1;
  EXPECT_EQ(offered, 7);
  first.setFocus();
  QTest::keyClick(&first, Qt::Key_End);
  EXPECT_EQ(started.m().input.NameRES1, "CSP Solar Power");
  QTest::keyClick(&first, Qt::Key_Home);
  EXPECT_EQ(started.m().input.NameRES1, "Wind");
  EXPECT_EQ(first.currentText(), QStringLiteral("Wind"));
  EXPECT_EQ(first.count(), 7);  // the own name is gone with the choice
}

// The label nearest to `field` in its group on the side given: right of it in its row, or above it in its
// column.
QLabel* UnitBeside(QWidget& field, bool above) {
  QWidget* group = field.parentWidget();
  while (group != nullptr && qobject_cast<QGroupBox*>(group) == nullptr) group = group->parentWidget();
  if (group == nullptr) return nullptr;
  const QRect of(field.mapTo(group, QPoint(0, 0)), field.size());
  QLabel* nearest = nullptr;
  int distance = 1 << 20;
  for (QLabel* label : group->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->text().isEmpty()) continue;
    const QRect at(label->mapTo(group, QPoint(0, 0)), label->size());
    int gap = -1;
    if (!above && at.left() > of.right() && at.center().y() >= of.top() && at.center().y() <= of.bottom())
      gap = at.left() - of.right();
    if (above && at.bottom() < of.top() && at.center().x() >= of.left() && at.center().x() <= of.right())
      gap = of.top() - at.bottom();
    if (gap >= 0 && gap < distance) {
      distance = gap;
      nearest = label;
    }
  }
  return nearest;
}

// The quantities that stood without unit have theirs beside them (in a grid's unit column or under their
// column's caption), and the industry's fuel losses, a share, no longer stand under "TWh/year".
TEST(UnitCaptions, EfficienciesRatiosAndFactorsShowTheirUnits) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  struct Case {
    const char* Sheet;
    const char* Field;
    const char* Unit;
    bool Above;  // under a column's caption, else beside the field
  };
  const Case cases[] = {
      {"tsSupplyVariableRes", "CSP_storage_eff", "% loss per hour", false},
      {"tsBalElectricity", "eff_pump_el", "share", false},
      {"tsBalElectricity", "eff_pump_el2", "share", false},
      {"tsBalElectricity", "eff_turbine_el", "MWh-e/MWh stored", false},
      {"tsBalElectricity", "eff_turbine_el2", "share", false},
      {"tsBalElectricity", "CAES_fuel_ratio", "MWh-fuel/MWh-e", false},
      {"tsBalElectricity", "cap_pump_el", "MW", false},  // the grid's other units stay as they were
      {"tsBiofuels", "BioPetrolSteamEff", "MWh steam/MWh biomass", false},
      {"tsBiofuels", "BioJPSteamEff", "MWh steam/MWh biomass", false},
      {"tsBiogases", "GasiSteamEff", "MWh steam/MWh biomass", false},
      {"tsSupplyCentralPower", "Nuclear_factor", "multiplier", false},
      {"tsSupplyCentralPower", "GeoPower_factor", "multiplier", false},
      {"tsDemandIndustryFuel", "coal_ann_losses", "share", true},
      {"tsDemandIndustryFuel", "bio_ann_losses", "share", true},
      {"tsDemandIndustryFuel", "CSHP_Coal", "TWh/year", true},
      {"tsDemandIndustryFuel", "Various_Biomass", "TWh/year", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    Show(started, c.Sheet);
    auto& field = Widget<QLineEdit>(started, c.Field);
    ASSERT_TRUE(field.isVisible());
    QLabel* unit = UnitBeside(field, c.Above);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text().toStdString(), c.Unit);
  }
  // Nothing in the losses' column or to their right reads as an amount per year.
  Show(started, "tsDemandIndustryFuel");
  auto& losses = Widget<QLineEdit>(started, "coal_ann_losses");
  for (QLabel* label : Sheet(started, "tsDemandIndustryFuel").findChildren<QLabel*>()) {
    if (label->isVisible() && label->text() == QStringLiteral("TWh/year")) {
      EXPECT_LT(label->mapTo(&window, QPoint(label->width(), 0)).x(),
                losses.mapTo(&window, QPoint(0, 0)).x());
    }
  }
  test::SaveScreenshot(window, "Units of the industry's fuels");
  Show(started, "tsBalElectricity");
  test::SaveScreenshot(Sheet(started, "tsBalElectricity"), "Units of the electricity storages");

  // They follow no unit setting: the same at GW.
  Show(started, "Settings");
  ClickInView(started, Widget<QRadioButton>(started, "rgCapacityUnit_2"));
  ASSERT_EQ(started.m().input.CapacityUnit, "GW");
  Show(started, "tsDemandIndustryFuel");
  EXPECT_EQ(UnitBeside(losses, true)->text(), QStringLiteral("share"));
  EXPECT_EQ(UnitBeside(Widget<QLineEdit>(started, "CSHP_Coal"), true)->text(), QStringLiteral("PWh/year"));
}

// Choosing another currency in the settings window shows it at once beside "Monetary unit", and the
// captions around the currency elsewhere follow without a refresh of the form.
TEST(SettingsWindow, TheMonetaryUnitFollowsTheCurrencyChosenAtOnce) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  bool looked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = test::ShownModal<gui::SettingsDialog>();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    auto* currency = dialog->findChild<QComboBox*>(QStringLiteral("cbCurrency"));
    auto* unit = dialog->findChild<QLabel*>(QStringLiteral("LabelMonetaryUnit"));
    ASSERT_NE(currency, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), QStringLiteral("DKK"));
    currency->setFocus();
    QTest::keyClicks(currency, QStringLiteral("EUR"));  // the keys choose the code
    EXPECT_EQ(currency->currentText(), QStringLiteral("EUR"));
    EXPECT_EQ(started.m().input.MonetaryUnit, "EUR");
    EXPECT_EQ(unit->text(), QStringLiteral("EUR"));
    EXPECT_EQ(ReadOut(*unit, QAccessible::Name), QStringLiteral("EUR"));
    test::SaveScreenshot(*dialog, "Settings window after choosing EUR");
    QTest::qWait(QApplication::keyboardInputInterval() + 100);  // a new search, not "EURUSD"
    QTest::keyClicks(currency, QStringLiteral("USD"));
    EXPECT_EQ(unit->text(), QStringLiteral("USD"));
    looked = true;
    dialog->reject();
  });
  window.ribbon().ActionsOf("actShowSettings").front()->trigger();
  EXPECT_TRUE(looked);
  OpenStoragePanel(started);
  EXPECT_EQ(Widget<QLabel>(started, "Label373").text(), QStringLiteral("Natural Gas price (USD/MWh):"));
  EXPECT_EQ(Widget<QLabel>(started, "Label383").text(), QStringLiteral("Net income (MUSD)"));
}

// "-" and then "5" typed into a field that takes no negative number: the minus is refused (the field
// keeps its text and selection, the form is untouched) and the status says why, naming the field and its
// range; the 5 is kept, and where 5 lies beyond the field's maximum the range message follows at once (it
// is held to the maximum when left). A field that takes negative numbers takes the minus.
TEST(NumberFields, AMinusIsRefusedWhereNoNegativeNumberIsTaken) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  forms::Form& form = started.m().form;
  struct Case {
    const char* Sheet;
    const char* Field;
    std::string Range;  // the field's range message
    bool Beyond;        // 5 lies beyond its maximum
  };
  const Case cases[] = {
      {"tsDemandElectricity", "El_demand_TWh", "Must be between 0 and 99999 (Annual electricity demand)",
       false},
      // the storage tool's
      {"tsBalElectricity", "Ngas_price", "Must be between 0 and 99999 (Natural Gas price (DKK/MWh):)", false},
      {"tsSupplyCentralPower", "Nuclear_factor", "Must be between 0 and 10 (Correction factor)", false},
      {"tsCostFuel", "Price_Coal", "Must be between 0 and 99999 (Coal, Price)", false},  // a cost field
      // a minimum computed from another field
      {"tsDemandElectricity", "flexible_day_max", "Must be between 0 and 99999 (One day, Maximum effect)",
       false},
      {"tsBalElectricity", "stabilisation_share_min",
       "Must be between 0 and 0.99999 (Minimum stabilisation share)", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    if (std::string(c.Field) == "Ngas_price") OpenStoragePanel(started);
    Show(started, c.Sheet);
    auto& field = Widget<QLineEdit>(started, c.Field);
    window.PageScrollArea()->ensureWidgetVisible(&field);
    StatusTxt(form, "");
    window.SyncFromModel();
    const QString before = field.text();
    field.setFocus();
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Minus, Qt::NoModifier);
    EXPECT_EQ(field.text(), before);
    EXPECT_EQ(field.selectedText(), before);
    EXPECT_EQ(form.edit(c.Field).Text(), before.toStdString());
    const std::string refused = "Not taken: '-' is negative. " + c.Range;
    EXPECT_EQ(window.StatusPanel(3).toolTip().toStdString(), refused);
    QTest::keyClicks(&field, QStringLiteral("5"));
    EXPECT_EQ(field.text(), QStringLiteral("5"));
    EXPECT_EQ(form.edit(c.Field).Text(), "5");
    EXPECT_EQ(window.StatusPanel(3).toolTip().toStdString(), c.Beyond ? c.Range : refused);
  }
  // A correction factor of a renewable source may be negative: its minus is taken.
  Show(started, "tsSupplyVariableRes");
  auto& factor = Widget<QLineEdit>(started, "RES1_factor");
  factor.setFocus();
  factor.setText(QStringLiteral("0.5"));
  factor.home(false);
  QTest::keyClick(&factor, Qt::Key_Minus, Qt::NoModifier);
  EXPECT_EQ(factor.text(), QStringLiteral("-0.5"));
  EXPECT_EQ(form.edit("RES1_factor").Text(), "-0.5");
}

// A negative number typed minus first into the real field, as everyone types it: "-0.25" into a renewable
// correction factor, "-20" into the compressed-air storage's gas tax. The minus alone holds no value, so
// the digits after it make the number, which the data set holds once the field is left (Tab). A field left
// with the minus alone keeps the number it had; a number below the minimum is pulled up with the range
// message.
TEST(NumberFields, ANegativeNumberIsTypedMinusFirst) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  window.activateWindow();
  ASSERT_TRUE(test::ProcessEventsUntil([&window] { return window.isActiveWindow(); }));
  Model& m = started.m();
  struct Case {
    const char* Sheet;
    const char* Field;
    double InputDataSet::*Stored;
  };
  const Case cases[] = {
      {"tsSupplyVariableRes", "RES1_factor", &InputDataSet::input_RES1_factor},
      {"tsSupplyVariableRes", "RES7_factor", &InputDataSet::input_RES7_factor},
      {"tsCostFuel", "Tax_Ngas_CAES", &InputDataSet::input_Tax_CAES},
  };
  // Types `keys` over the field's whole text and leaves it by Tab, as a person does; after each key the
  // field shows `shown` and the status text is empty, or after the last one `message`.
  const auto typeAndLeave = [&](QLineEdit& field, const QString& keys, const std::vector<QString>& shown,
                                const QString& message = {}) {
    ClickInView(started, field);
    ASSERT_TRUE(field.hasFocus());
    field.selectAll();
    StatusTxt(m.form, "");
    for (qsizetype k = 0; k < keys.size(); ++k) {
      SCOPED_TRACE("after " + keys.left(k + 1).toStdString());
      QTest::keyClick(&field, keys[k].toLatin1());
      EXPECT_EQ(field.text().toStdString(), shown[static_cast<size_t>(k)].toStdString());
      EXPECT_EQ(window.StatusPanel(3).toolTip(), k + 1 == keys.size() ? message : QString());
    }
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_FALSE(field.hasFocus());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Field);
    Show(started, c.Sheet);
    auto& field = Widget<QLineEdit>(started, c.Field);
    const bool factor = std::string(c.Field) != "Tax_Ngas_CAES";
    StatusTxt(m.form, "");
    if (factor) {
      typeAndLeave(field, QStringLiteral("-0.25"), {"-", "-0", "-0.", "-0.2", "-0.25"});
      EXPECT_EQ(field.text(), QStringLiteral("-0.25"));
      EXPECT_EQ(m.input.*c.Stored, -0.25);
    } else {
      typeAndLeave(field, QStringLiteral("-20"), {"-", "-2", "-20"});
      EXPECT_EQ(field.text(), QStringLiteral("-20"));
      EXPECT_EQ(m.input.*c.Stored, -20);
    }
    const QString kept = field.text();
    typeAndLeave(field, QStringLiteral("-"), {"-"});
    EXPECT_EQ(field.text(), kept);  // no number typed: the one before stays
    EXPECT_EQ(m.form.edit(c.Field).Text(), kept.toStdString());
    EXPECT_EQ(m.input.*c.Stored, factor ? -0.25 : -20);
    if (factor) {
      // Below the minimum whatever follows: said at once, held to it when left.
      const QString range = QStringLiteral("Must be between -0.99999 and 0.99999 (") +
                            QString::fromStdString(FieldCaption(m.form, c.Field)) + QLatin1Char(')');
      typeAndLeave(field, QStringLiteral("-9"), {"-", "-9"}, range);
      EXPECT_EQ(field.text(), QStringLiteral("-0.99999"));
      EXPECT_EQ(m.input.*c.Stored, -0.99999);
      EXPECT_EQ(window.StatusPanel(3).toolTip(), range);
    } else {
      const QString range = QStringLiteral("Must be between -500 and 99999 (") +
                            QString::fromStdString(FieldCaption(m.form, c.Field)) + QLatin1Char(')');
      typeAndLeave(field, QStringLiteral("-600"), {"-", "-6", "-60", "-600"}, range);
      EXPECT_EQ(field.text(), QStringLiteral("-500"));
      EXPECT_EQ(m.input.*c.Stored, -500);
    }
  }
  // The window with a factor being typed, for review.
  Show(started, "tsSupplyVariableRes");
  auto& factor = Widget<QLineEdit>(started, "RES2_factor");
  ClickInView(started, factor);
  factor.selectAll();
  QTest::keyClicks(&factor, QStringLiteral("-0."));
  test::SaveScreenshot(window, "RES2 correction factor while -0. is typed");
  QTest::keyClicks(&factor, QStringLiteral("1"));
  QTest::keyClick(&factor, Qt::Key_Tab);
  EXPECT_EQ(m.input.input_RES2_factor, -0.1);
}

// The price dependency factor typed at MW keeps its value through the capacity unit's steps, which
// multiply and divide it by 1000: its field shows seven decimals where they hold it and the digits it needs
// where they do not (0.00004 typed at MW came back from kW as 0).
TEST(DependencyFactor, KeepsItsValueThroughTheCapacityUnitsSteps) {
  StartedWindow started;
  Model& m = started.m();
  struct Case {
    const char* Typed;      // at MW
    double Value;           // MW
    const char* ShownAtMW;  // shown back from another unit
    const char* ShownAtKW;
    const char* ShownAtGW;
  };
  const Case cases[] = {
      {"0.00004", 0.00004, "0.0000400", "0.00000004", "0.0400000"},
      {"0.1234567", 0.1234567, "0.1234567", "0.0001234567", "123.4567000"},
      {"2", 2, "2.0000000", "0.0020000", "2000.0000000"},
  };
  Show(started, "tsCostExternalMarket");
  auto& field = Widget<QLineEdit>(started, "depend_fac");
  const auto choose = [&](int item) {
    Show(started, "Settings");
    ClickInView(started, Widget<QRadioButton>(started, "rgCapacityUnit_" + std::to_string(item)));
    Show(started, "tsCostExternalMarket");
    return field.text().toStdString();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Typed);
    Show(started, "tsCostExternalMarket");
    ClickInView(started, field);
    field.selectAll();
    QTest::keyClicks(&field, QString::fromLatin1(c.Typed));
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_EQ(field.text().toStdString(), c.Typed);
    EXPECT_EQ(m.input.input_depend_fac, c.Value);
    EXPECT_EQ(choose(0), c.ShownAtKW);
    EXPECT_EQ(m.input.input_depend_fac, c.Value / 1000);
    EXPECT_EQ(choose(1), c.ShownAtMW);
    EXPECT_EQ(m.input.input_depend_fac, c.Value);
    EXPECT_EQ(choose(2), c.ShownAtGW);
    EXPECT_EQ(choose(1), c.ShownAtMW);
    EXPECT_EQ(m.input.input_depend_fac, c.Value);
  }
  test::SaveScreenshot(started.window(), "Price dependency factor at MW");
}

// The planner's distribution names take the room of their line: a name is cut only where the group
// ends, not beside an empty stretch of the page. Every distribution of every sheet, each given a long name.
TEST(DistributionNames, TakeTheRoomOfTheirLineAndAreCutInTheirMiddleOnlyAtItsEnd) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const std::string longName = "Hour_US2001_transportation_SEV_V2G_scenario_2035_with_heat_pumps.txt";
  const std::string shortName = "Hour_US2001_transportation_BEV_H2.txt";  // the longest the program ships
  fs::copy_file(started.folder().Distributions() / "const.txt", started.folder().Distributions() / longName);
  int cut = 0;
  int whole = 0;
  for (const std::string& name : {shortName, longName}) {
    SCOPED_TRACE(name);
    // Every file name as the data set would show it.
    for (const PickerRow& picker : PickerRows()) started.m().form.label(picker.CaptionControl).Caption = name;
    for (const SheetLayout& layout : SheetLayouts()) {
      const std::string sheet = SheetOfPath(started.m().form, layout.Sheet)->Name();
      if (sheet == "tsBalElectricity") OpenStoragePanel(started);
      Show(started, sheet);
      for (const LayoutLine& line : layout.Lines) {
        if (line.File.empty()) continue;
        SCOPED_TRACE(std::string(line.File));
        auto& label = Widget<QLabel>(started, line.File);
        if (!label.isVisible()) continue;
        const bool shownWhole =
            label.fontMetrics().horizontalAdvance(label.text()) <= label.contentsRect().width();
        if (shownWhole) {
          ++whole;
          continue;
        }
        ++cut;
        // Cut in its middle: the end that tells one shipped name from another stays.
        const QString shown = gui::ElidingPainter::ShownText(label);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QString::fromStdString(name.substr(name.size() - 7))))
            << shown.toStdString();
        // Cut: the label reaches the right edge of its group.
        QWidget* group = label.parentWidget();
        while (qobject_cast<QGroupBox*>(group) == nullptr) group = group->parentWidget();
        const int right = label.mapTo(group, QPoint(label.width(), 0)).x();
        EXPECT_GE(right, group->contentsRect().right() - 24) << "room left beside a cut name";
      }
    }
  }
  EXPECT_GT(whole, 40);
  EXPECT_GT(cut, 20);
  Show(started, "tsDemandElectricity");
  test::SaveScreenshot(window, "Long distribution names on Demand Electricity");
  Show(started, "tsDemandTransport");
  test::SaveScreenshot(window, "Long distribution names on Demand Transport");
}

// A field set without keystrokes (through the accessibility interface, as a screen reader or an
// automation tool sets it) takes the text into the form with the validation typing gets, and the data
// set takes it at the next form read; the storage market tool calculates with the gas price shown. A
// data set shown by the program does not come back from the widgets as an edit.
TEST(FieldsWithoutKeystrokes, ReachTheDataSetWithTheValidationOfTyping) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  forms::Form& form = started.m().form;
  test::MessageBoxAnswers messages;

  // The same validation as typing: each text typed, then set through the accessibility interface. A text
  // that is no number is refused whole when set; typed, its keys are refused one by one.
  struct Entry {
    const char* Shown;
    std::string Message;
  };
  struct Case {
    const char* Sheet;
    const char* Field;
    const char* Text;
    Entry Typed;
    Entry Set;
  };
  const std::string demand = "Must be between 0 and 99999 (Annual electricity demand)";
  const std::string share = "Must be between 0 and 0.99999 (Minimum stabilisation share)";
  const std::string noPart = "', which is no part of a number (Annual electricity demand)";
  const Case cases[] = {
      // beyond the maximum: said at once, held to it when the field is left
      {"tsDemandElectricity", "El_demand_TWh", "123456", {"123456", demand}, {"123456", demand}},
      {"tsDemandElectricity",
       "El_demand_TWh",
       "-5",
       {"5", "Not taken: '-' is negative. " + demand},
       {"1", "Not taken: '-5' is negative. " + demand}},
      {"tsDemandElectricity",
       "El_demand_TWh",
       "12a.5",
       {"12.5", "Not taken: '12a' has 'a" + noPart},
       {"1", "Not taken: '12a.5' has 'a" + noPart}},
      {"tsBalElectricity", "stabilisation_share_min", "2", {"2", share}, {"2", share}},
      {"tabsNotes", "notes_model_area", "Nordic region", {"Nordic region", ""}, {"Nordic region", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " " + c.Text);
    Show(started, c.Sheet);
    auto& field = Widget<QLineEdit>(started, c.Field);
    for (const bool typed : {true, false}) {
      field.setFocus();
      field.selectAll();
      QTest::keyClicks(&field, QStringLiteral("1"));  // something else first, so the text changes
      StatusTxt(form, "");
      window.SyncFromModel();
      if (typed) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, QString::fromUtf8(c.Text));
      } else {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&field);
        ASSERT_NE(accessible, nullptr);
        accessible->setText(QAccessible::Value, QString::fromUtf8(c.Text));
      }
      const Entry& expected = typed ? c.Typed : c.Set;
      EXPECT_EQ(field.text().toStdString(), expected.Shown) << (typed ? "typed" : "set");
      EXPECT_EQ(form.edit(c.Field).Text(), expected.Shown);
      EXPECT_EQ(window.StatusPanel(3).toolTip().toStdString(), expected.Message);
    }
  }

  // Every sheet: its first two fields set through the two accessible interfaces of a field; the form holds
  // what the field shows, and the data set takes it at the next form read.
  std::vector<std::pair<const BindingRow*, std::string>> set;
  for (const std::string& sheet : ShownSheets()) {
    SCOPED_TRACE(sheet);
    Show(started, sheet);
    int onSheet = 0;
    for (QLineEdit* line : Sheet(started, sheet).findChildren<QLineEdit*>()) {
      const BindingRow* row = RowOf(line->objectName().toStdString());
      if (row == nullptr || row->Enc != Encoding::Number || !line->isVisible() || !line->isEnabled())
        continue;
      const QString value =
          line->text() == QStringLiteral("0.5") ? QStringLiteral("0.25") : QStringLiteral("0.5");
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
      ASSERT_NE(accessible, nullptr);
      if (onSheet == 0) {
        accessible->setText(QAccessible::Value, value);
      } else {
        ASSERT_NE(accessible->editableTextInterface(), nullptr);
        accessible->editableTextInterface()->replaceText(0, static_cast<int>(line->text().size()), value);
      }
      EXPECT_EQ(form.edit(row->Control).Text(), line->text().toStdString()) << row->Control;
      // Left, as the focus moving on leaves it: a field of 1 and more then shows its minimum.
      window.RunUserEvent([&] { form.edit(row->Control).Exit(); });
      EXPECT_EQ(form.edit(row->Control).Text(), line->text().toStdString()) << row->Control;
      set.emplace_back(row, line->text().toStdString());
      if (++onSheet == 2) break;
    }
  }
  EXPECT_GT(set.size(), 50u);
  ReadInputDataFromForm(started.m());
  for (const auto& [row, value] : set) {
    if (row->Variable.Type == VarType::Int32) {
      EXPECT_EQ(row->Variable.AsInt32(started.m()), std::nearbyint(std::stod(value)))
          << row->Control;  // halves to even
    } else {
      EXPECT_EQ(row->Variable.AsDouble(started.m()), std::stod(value)) << row->Control;
    }
  }

  // The storage market tool with the example storage: the gas price set through the accessibility
  // interface is the one the calculation uses, as a typed one is.
  OpenStoragePanel(started);
  ClickInView(started, Widget<QPushButton>(started, "Show_CAES"));
  auto& gasPrice = Widget<QLineEdit>(started, "Ngas_price");
  const auto calculated = [&] {
    ClickInView(started, Widget<QPushButton>(started, "CAEScalculate"));
    QStringList results;
    for (const std::string& name : kStorageResults) results << Widget<QLabel>(started, name).text();
    return results;
  };
  const auto typeGasPrice = [&](const QString& price) {
    gasPrice.setFocus();
    gasPrice.selectAll();
    QTest::keyClicks(&gasPrice, price);
  };
  ASSERT_EQ(gasPrice.text(), QStringLiteral("100"));
  const QStringList at100 = calculated();
  QAccessible::queryAccessibleInterface(&gasPrice)->setText(QAccessible::Value, QStringLiteral("150"));
  const QStringList set150 = calculated();
  EXPECT_EQ(started.m().input.CaesNgasPrice, 150);
  test::SaveScreenshot(Sheet(started, "tsBalElectricity"), "Storage market tool with the gas price set");
  typeGasPrice(QStringLiteral("100"));
  EXPECT_EQ(calculated(), at100);
  typeGasPrice(QStringLiteral("150"));
  EXPECT_EQ(calculated(), set150);
  EXPECT_NE(set150, at100);

  // A data set shown by the program: the model's own changes only; the widgets' sync raises none.
  int changes = 0;
  for (const auto& control : form.Controls()) {
    if (control->Kind() != forms::ControlKind::Edit) continue;
    auto& edit = static_cast<forms::Edit&>(*control);
    edit.OnChange = [&changes, handler = edit.OnChange](forms::Edit& e) {
      ++changes;
      if (handler) handler(e);
    };
  }
  int byTheShow = -1;
  started.m().input.Input_el_demand_Twh = 42;
  window.RunCommand([&] {
    ShowInputDataOnForm(started.m());
    byTheShow = changes;
  });
  EXPECT_GT(byTheShow, 0);
  EXPECT_EQ(changes, byTheShow) << "the window's sync raised changes";
  for (const std::string& sheet : ShownSheets()) {
    SCOPED_TRACE(sheet);
    test::ShowSheet(form, sheet);
    const int before = changes;
    window.SyncFromModel();
    QApplication::processEvents();
    EXPECT_EQ(changes, before);
    for (QLineEdit* line : Sheet(started, sheet).findChildren<QLineEdit*>()) {
      if (const auto* edit = dynamic_cast<const forms::Edit*>(form.Find(line->objectName().toStdString()))) {
        EXPECT_EQ(line->text(), gui::FromModelText(edit->Text())) << edit->Name();
      }
    }
  }
  Show(started, "tsDemandElectricity");
  EXPECT_EQ(Widget<QLineEdit>(started, "El_demand_TWh").text(), QStringLiteral("42"));
  EXPECT_TRUE(messages.Texts.empty()) << messages.Texts.front();
}

}  // namespace
}  // namespace zv
