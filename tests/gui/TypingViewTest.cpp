// Numbers typed as a planner types them, one key at a time, into the real fields of the real window, then
// left by Tab, Enter, a click beside the field or a command: a decimal where the minimum lies above 0, the
// decimal comma in every number field, a lone minus where a field has no limits, and the units of the
// heat-pump storage limits. What the widget shows and what the data set holds are read after each step.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "binding/BindingTable.h"
#include "binding/FormTexts.h"
#include "engine/core/MainWindowTexts.h"
#include "gui/PreviewDialog.h"
#include "gui/Ribbon.h"
#include "pages/PageLayout.h"
#include "pages/PageTree.h"
#include "pages/Validation.h"

namespace zv {
namespace {

using test::ClickCommand;
using test::StartedWindow;
using test::Widget;
using test::WindowAnswers;

// The switches that show fields hidden at start-up: a click on Button shows Fields, unless Shown already
// shows (a switch turns them over). The storage tool's strategy goes round its eight steps, each showing
// some of its fields: it is clicked until the field shows.
struct Revealer {
  std::string_view Button;
  std::string_view Shown;
  std::vector<std::string_view> Fields;
};
const std::vector<Revealer> kRevealers = {
    {"Help",
     "Km_Diesel",
     {"Km_Diesel", "km_Petrol", "Km_Ngas", "Km_LPG", "Km_H2", "Km_EV", "Km_V2G", "KM_NH3"}},
    {"chp_thermal_cap_button", "cap_chp2_thermal", {"cap_chp2_thermal", "cap_chp3_thermal"}},
    {"HydroPowerContentButton",
     "HydroPowerStorageYearBegin",
     {"HydroPowerStorageYearBegin", "HydroPowerStorageYearEnd"}},
    {"CAES",
     "Ngas_price",
     {"CAES_hour_time", "ElecStorProfitMargin", "Max_price", "CAES_hour_period", "Ngas_price"}},
    {"Strategy", "", {"Max_price", "CAES_hour_period"}},
    {"Button36", "HH_HP_StorageMaxCapLimit", {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit"}},
    {"Buttonhour", "EditStartHour", {"EditStartHour", "EditEndHour"}},
};

// A person at the window: shows a field's sheet (and the switch that shows the field), clicks into the
// field, types keys one at a time and leaves the field.
class Planner {
 public:
  explicit Planner(StartedWindow& started) : started_(started), m_(started.m()) {}

  QLineEdit& Field(std::string_view name) {
    const forms::Control& control = *m_.form.Find(name);
    test::Show(started_, SheetOfPath(m_.form, control.Page())->Name());
    for (const Revealer& r : kRevealers) {
      if (std::find(r.Fields.begin(), r.Fields.end(), name) == r.Fields.end()) continue;
      if (r.Shown.empty()) {
        for (int step = 0; step < 8 && !control.Visible; ++step) Click(r.Button);
      } else if (!m_.form.Find(r.Shown)->Visible) {
        Click(r.Button);
      }
    }
    auto& field = Widget<QLineEdit>(started_, name);
    EXPECT_TRUE(field.isVisible()) << name;
    return field;
  }
  void Click(std::string_view widget) {
    auto& button = Widget<QWidget>(started_, widget);
    started_.window().PageScrollArea()->ensureWidgetVisible(&button);
    QTest::mouseClick(&button, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Clicks into the field, as a person does, and selects its text so the keys replace it.
  void Enter(QLineEdit& field) {
    gui::MainWindowView& window = started_.window();
    if (!window.isActiveWindow()) {  // a dialog just closed: the window is the user's again
      window.activateWindow();
      ASSERT_TRUE(test::ProcessEventsUntil([&window] { return window.isActiveWindow(); }));
    }
    window.PageScrollArea()->ensureWidgetVisible(&field);
    QTest::mouseClick(&field, Qt::LeftButton);
    ASSERT_TRUE(field.hasFocus()) << field.objectName().toStdString();
    field.selectAll();
  }
  // Types `keys` one at a time; after each the field shows `shown` of that key when given, else the keys
  // typed so far.
  void Type(QLineEdit& field, const QString& keys, const std::vector<QString>& shown = {}) {
    for (qsizetype k = 0; k < keys.size(); ++k) {
      QTest::keyClick(&field, keys[k].toLatin1());
      const QString expected = shown.empty() ? keys.left(k + 1) : shown[static_cast<size_t>(k)];
      EXPECT_EQ(field.text(), expected) << "after " << keys.left(k + 1).toStdString();
    }
  }
  // Types `keys` one at a time, whatever the field makes of them.
  void Keys(QLineEdit& field, const QString& keys) {
    for (const QChar key : keys) QTest::keyClick(&field, key.toLatin1());
  }
  // Pastes `text` from the clipboard with Ctrl+V over what the field has selected.
  void Paste(QLineEdit& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
  }
  void Tab(QLineEdit& field) {
    QTest::keyClick(&field, Qt::Key_Tab);
    EXPECT_FALSE(field.hasFocus());
  }
  // Clicks into the field, types `keys` one at a time and leaves it with Tab.
  void TypeAndLeave(QLineEdit& field, const QString& keys) {
    Enter(field);
    Type(field, keys);
    Tab(field);
  }
  std::string Status() const { return started_.window().StatusPanel(3).toolTip().toStdString(); }
  void ClearStatus() {
    StatusTxt(m_.form, "");
    started_.window().SyncFromModel();
  }

 private:
  StartedWindow& started_;
  Model& m_;
};

// The binding row of a number field.
const BindingRow& RowOf(std::string_view field) {
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table)
      if (row.Control == field && row.Kind == BoundKind::Edit) return row;
  throw std::logic_error("No binding row shows " + std::string(field));
}

// The number the data set (or the run settings) holds for a field.
double Stored(Model& m, std::string_view field) {
  const BindingRow& row = RowOf(field);
  if (row.Variable.Type == VarType::Int32) return row.Variable.AsInt32(m);
  if (row.Variable.Type == VarType::Text) return StrToFloat(row.Variable.AsText(m), m.fmt);
  return row.Variable.AsDouble(m);
}

std::string Text(double value, const Model& m) {
  return FormNumberText(value, m.fmt);
}

// The value line after a key line of a saved data set.
std::string SavedValue(const std::filesystem::path& file, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line != key + "=") continue;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }
  return "(no key " + key + ")";
}

// The start-up data set copied as `name` and opened through the window, so that Save writes that copy.
std::filesystem::path OpenedCopyOfStartdata(StartedWindow& started, const std::string& name) {
  const std::filesystem::path file = started.folder().DataSets() / name;
  std::filesystem::copy_file(started.folder().DataSets() / "Startdata.txt", file);
  EXPECT_TRUE(test::OpenThroughTheDialog(started, file));
  return file;
}

// Save from the ribbon, as the planner clicks it.
void Save(StartedWindow& started) {
  started.window().ribbon().ActionsOf("SaveFile").front()->trigger();
  QApplication::processEvents();
}

// The messages of a text a number field does not take, and of a field left without a number.
std::string NotTaken(const Model& m, std::string_view field, const std::string& text,
                     const std::string& why) {
  return "Not taken: '" + text + "' " + why + " (" + FieldCaption(m.form, field) + ")";
}
const std::string kSecondSeparator = R"(has a second decimal separator: "." and "," both mark the decimals)";
const std::string kBlank = "has a blank: write the digits without groups";
const std::string kSign = "has a sign that stands neither first nor right after E";
std::string NoPart(char c) {
  return std::string("has '") + c + "', which is no part of a number";
}

// A field with its minimum above 0, the minimum as it stands when the field is typed.
struct MinimumCase {
  std::string_view Field;
  double Min, Max;
  std::string_view Source;  // a computed minimum's field, set first
};

// Every field whose minimum lies above 0, typed key by key and left by Tab: a number within its limits
// whose first keys lie below the minimum ("0.85" where the minimum is 0.01, "500" where it is 100) shows
// every key as typed, says nothing and is stored as typed; a number below the minimum shows as typed
// until Tab, which clamps it to the minimum with the range message naming the field. The computed
// minimums count too: the flexible demand's maximum effects (11 at 100 TWh/year) and the last hour of the
// hourly report (the first hour, 100).
TEST(TypingNumbers, EveryFieldWithAMinimumAboveZeroTakesTheNumberTypedKeyByKey) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  test::Steady(window);
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);

  std::vector<MinimumCase> cases;
  for (const FieldLimit& l : FieldLimits())
    if (l.Min > 0) cases.push_back({l.Field.View(), l.Min, l.Max, {}});
  for (const ComputedLimit& l : ComputedLimits()) cases.push_back({l.Field, 0, l.Max, l.Source});
  ASSERT_EQ(cases.size(), 12u);

  for (MinimumCase c : cases) {
    SCOPED_TRACE(std::string(c.Field));
    if (!c.Source.empty()) {
      // The source typed first: 100 TWh/year gives a maximum effect of at least 11, hour 100 a last hour
      // of at least 100.
      QLineEdit& source = planner.Field(c.Source);
      planner.TypeAndLeave(source, QStringLiteral("100"));
      ASSERT_EQ(Stored(m, c.Source), 100);
      c.Min = ComputedMinimumOf(*std::find_if(ComputedLimits().begin(), ComputedLimits().end(),
                                              [&](const ComputedLimit& l) { return l.Field == c.Field; }),
                                "100");
    }
    const double within = c.Min < 1 ? 0.85 : c.Min * 5;
    const double below = c.Min / 2;
    QLineEdit& field = planner.Field(c.Field);

    planner.Enter(field);
    planner.ClearStatus();
    planner.Type(field, QString::fromStdString(Text(within, m)));
    EXPECT_EQ(planner.Status(), "");
    planner.Tab(field);
    EXPECT_EQ(field.text().toStdString(), Text(within, m));
    EXPECT_EQ(Stored(m, c.Field), within);
    EXPECT_EQ(planner.Status(), "");

    planner.Enter(field);
    planner.Type(field, QString::fromStdString(Text(below, m)));  // never clamped while typed
    planner.Tab(field);
    EXPECT_EQ(field.text().toStdString(), Text(c.Min, m));
    EXPECT_EQ(Stored(m, c.Field), c.Min);
    EXPECT_EQ(planner.Status(), "Must be between " + Text(c.Min, m) + " and " + Text(c.Max, m) + " (" +
                                    FieldCaption(m.form, c.Field) + ")");
  }
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// The issue's own cases, with what the status says on the way: the boiler's efficiency of group 2 (0.85,
// which used to be stored as 0.0185), the flexible demand's maximum effect at 100 TWh/year (500, stored
// as 1100), the last hour above a first hour of 100 (500, stored as 8784), and the heat pump's COP of 0.5,
// which is told once "0." can no longer reach 1 and is stored as 1 (it used to become 1.5).
TEST(TypingNumbers, TheCasesAPlannerMetAreStoredAsTyped) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);

  QLineEdit& boiler = planner.Field("eff_boiler2_th");
  planner.TypeAndLeave(boiler, QStringLiteral("0.85"));
  EXPECT_EQ(m.input.input_eff_boiler2_th, 0.85);

  QLineEdit& annual = planner.Field("Flexible_day_Twh");
  planner.TypeAndLeave(annual, QStringLiteral("100"));
  QLineEdit& effect = planner.Field("flexible_day_max");
  planner.TypeAndLeave(effect, QStringLiteral("500"));
  EXPECT_EQ(m.input.input_flexible_day_max, 500);

  QLineEdit& first = planner.Field("EditStartHour");
  planner.TypeAndLeave(first, QStringLiteral("100"));
  QLineEdit& last = planner.Field("EditEndHour");
  planner.TypeAndLeave(last, QStringLiteral("500"));
  EXPECT_EQ(m.run.ReportStartHour, 100);
  EXPECT_EQ(m.run.ReportEndHour, 500);

  QLineEdit& cop = planner.Field("HH_HP_COP");
  planner.Enter(cop);
  planner.ClearStatus();
  planner.Type(cop, QStringLiteral("0"));
  EXPECT_EQ(planner.Status(), "");  // "01" is still ahead
  planner.Type(cop, QStringLiteral("."), {QStringLiteral("0.")});
  const std::string range = "Must be between 1 and 10 (" + FieldCaption(m.form, "HH_HP_COP") + ")";
  EXPECT_EQ(planner.Status(), range);
  planner.Type(cop, QStringLiteral("5"), {QStringLiteral("0.5")});
  EXPECT_EQ(m.input.input_HH_HP_COP, 3);  // nothing stored while typed
  planner.Tab(cop);
  EXPECT_EQ(cop.text(), QStringLiteral("1"));
  EXPECT_EQ(m.input.input_HH_HP_COP, 1);
  EXPECT_EQ(planner.Status(), range);
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// A field that gives another its limit (the first hour the last hour's minimum, the V2G demand the
// charging capacity's raise) gives it when it is left, from the number it is left with: a key typed and
// taken back with Backspace leaves no trace. "5000" typed as the first hour and mended to "500" held the
// last hour at 5000; "87" TWh/year of V2G demand mended to "8" left the capacity at 9905 MW.
TEST(TypingNumbers, AKeyTakenBackGivesNoOtherFieldItsLimit) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);

  QLineEdit& last = planner.Field("EditEndHour");
  planner.TypeAndLeave(last, QStringLiteral("200"));
  QLineEdit& first = planner.Field("EditStartHour");
  planner.Enter(first);
  planner.Type(first, QStringLiteral("5000"));
  EXPECT_EQ(last.text(), QStringLiteral("200"));
  QTest::keyClick(&first, Qt::Key_Backspace);
  planner.Tab(first);
  EXPECT_EQ(first.text(), QStringLiteral("500"));
  EXPECT_EQ(last.text(), QStringLiteral("500"));
  EXPECT_EQ(m.run.ReportStartHour, 500);
  EXPECT_EQ(m.run.ReportEndHour, 500);
  EXPECT_EQ(planner.Status(), "Must be between 500 and 8784 (" + FieldCaption(m.form, "EditEndHour") + ")");

  QLineEdit& capacity = planner.Field("V2G_Cap_Charge");
  planner.TypeAndLeave(capacity, QStringLiteral("0"));
  ASSERT_EQ(m.input.input_V2G_Cap_Charge, 0);
  QLineEdit& demand = planner.Field("Transport_TWh_V2G");
  planner.Enter(demand);
  planner.Type(demand, QStringLiteral("87"));
  EXPECT_EQ(capacity.text(), QStringLiteral("0"));
  QTest::keyClick(&demand, Qt::Key_Backspace);
  planner.Tab(demand);
  const double raised = std::nearbyint(8 * 1000000.0 / 8784) + 1;  // MW, one above the average
  EXPECT_EQ(m.input.input_transport_TWh_V2G, 8);
  EXPECT_EQ(m.input.input_V2G_Cap_Charge, raised);
  EXPECT_EQ(capacity.text().toStdString(), Text(raised, m));
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// The typed number is left however the planner leaves the field: by Enter (the focus stays), by a click
// beside the field on its page, and by a command of the ribbon run straight from the field (Save, Run):
// the command takes what the field shows, a number held to its limits first, and the range message comes
// in a box as the command's own status would hide it.
TEST(TypingNumbers, EnterAClickBesideTheFieldAndACommandLeaveIt) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);

  QLineEdit& fom = planner.Field("FOM_Wind");
  planner.Enter(fom);
  planner.Type(fom, QStringLiteral("150"));
  QTest::keyClick(&fom, Qt::Key_Return);
  EXPECT_TRUE(fom.hasFocus());
  EXPECT_EQ(fom.text(), QStringLiteral("100"));
  EXPECT_EQ(m.input.input_FOM_Wind, 100);

  planner.Enter(fom);
  planner.Type(fom, QStringLiteral("2,5"));
  QTest::mouseClick(fom.parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));  // the page beside the field
  QApplication::processEvents();
  EXPECT_FALSE(fom.hasFocus());
  EXPECT_EQ(m.input.input_FOM_Wind, 2.5);

  // Save straight from a field whose number lies below its minimum: saved as the minimum, and told.
  const std::filesystem::path file = OpenedCopyOfStartdata(started, "typed.txt");
  QLineEdit& cop = planner.Field("HH_HP_COP");
  planner.Enter(cop);
  planner.Type(cop, QStringLiteral("0.5"));
  started.window().ribbon().ActionsOf("SaveFile").front()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(cop.text(), QStringLiteral("1"));
  EXPECT_EQ(m.input.input_HH_HP_COP, 1);
  EXPECT_EQ(SavedValue(file, "input_HH_HP_COP"), "1");
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(boxes.Texts[0], "Must be between 1 and 10 (" + FieldCaption(m.form, "HH_HP_COP") + ")");

  // Run straight from a field holding a number being typed with the decimal comma: the run takes it.
  QLineEdit& share = planner.Field("V2G_ConnectionShare");
  planner.Enter(share);
  planner.Type(share, QStringLiteral("0,3"));
  started.window().ribbon().ActionsOf("actClipboard").front()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(m.input.input_V2G_ConnectionShare, 0.3);
  EXPECT_EQ(boxes.Texts.size(), 1u) << boxes.Texts.back();
}

bool IsNumberRow(const BindingRow& row) {
  return row.Kind == BoundKind::Edit &&
         (row.Enc == Encoding::Number || row.Enc == Encoding::NumberRead ||
          row.Enc == Encoding::WasteMagnitude || row.Enc == Encoding::DependFactor ||
          row.Enc == Encoding::RegulationCode);
}

// The tightest limits of a field over every handler that checks it, a computed minimum as its source
// stands; none (the whole range of a double) for a field without limits.
std::pair<double, double> LimitsOf(const Model& m, std::string_view field) {
  double min = std::numeric_limits<double>::lowest();
  double max = std::numeric_limits<double>::max();
  for (const FieldLimit& l : FieldLimits()) {
    if (l.Field.View() != field) continue;
    min = std::max(min, l.Min);
    max = std::min(max, l.Max);
  }
  for (const ComputedLimit& l : ComputedLimits()) {
    if (l.Field != field) continue;
    min = std::max(min, ComputedMinimumOf(l, m.form.edit(l.Source).Text()));
    max = std::min(max, l.Max);
  }
  return {min, max};
}

// Every number field of every page takes the decimal comma as the user guide says: "0,5" typed key by key
// shows "0", "0," and "0,5", kept as typed, and never raises a box; left by Tab, the data set holds 0.5,
// or the minimum where that lies above 0.5 (with the range message naming the field), or 0 in a lifetime
// (whole years, halves to even), and nothing else is said; a paste of "1..5" over it is refused and told.
// Save and Run then go through without a box.
TEST(TypingNumbers, EveryNumberFieldTakesTheDecimalCommaAndNoneRaisesABox) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  int fields = 0;
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      if (!IsNumberRow(row) || SheetOfPath(m.form, m.form.Find(row.Control)->Page()) == nullptr) continue;
      // The storage tool's price limit shows only at its strategies 2 and 3, which its strategy button,
      // going round from 4, never reaches: no one types into it.
      if (row.Control == "Max_price") continue;
      SCOPED_TRACE(std::string(row.Control));
      QLineEdit& field = planner.Field(row.Control);
      planner.Enter(field);
      planner.ClearStatus();
      planner.Type(field, QStringLiteral("0,5"));
      const auto [min, max] = LimitsOf(m, row.Control);
      planner.Tab(field);
      ++fields;
      double expected = row.Variable.Type == VarType::Int32 ? 0 : 0.5;
      if (row.Control == "V2G_Cap_Charge") {
        // The charging capacity left below the average V2G demand is raised one unit above it.
        const double average = m.input.input_transport_TWh_V2G * 1000000 / 8784;
        if (average > expected) expected = std::nearbyint(average) + 1;
      } else if (min > 0.5) {
        expected = min;
        EXPECT_EQ(planner.Status(), "Must be between " + Text(min, m) + " and " + Text(max, m) + " (" +
                                        FieldCaption(m.form, row.Control) + ")");
      } else {
        EXPECT_EQ(planner.Status(), "");
      }
      EXPECT_EQ(field.text().toStdString(), expected == 0.5 ? "0,5" : Text(expected, m));
      if (row.Enc != Encoding::RegulationCode) {
        EXPECT_EQ(Stored(m, row.Control), expected);
      }
      // A paste of no number is refused by every field, which keeps its number and names itself.
      const QString kept = field.text();
      planner.Enter(field);
      planner.Paste(field, QStringLiteral("1..5"));
      EXPECT_EQ(field.text(), kept);
      EXPECT_EQ(planner.Status(), NotTaken(m, row.Control, "1..5", kSecondSeparator));
      planner.Tab(field);
      ASSERT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
    }
  }
  EXPECT_GT(fields, 850);

  const std::filesystem::path file = OpenedCopyOfStartdata(started, "commas.txt");
  QLineEdit& share = planner.Field("V2G_ConnectionShare");
  planner.Enter(share);
  planner.Type(share, QStringLiteral("0,5"));
  planner.Tab(share);
  started.window().ribbon().ActionsOf("SaveFile").front()->trigger();
  started.window().ribbon().ActionsOf("actClipboard").front()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(SavedValue(file, "input_V2G_ConnectionShare"), "0.5");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// Whatever is typed into a number field, once the field is left by Tab the page shows what the data set
// holds: a lone separator gives the default or the data set's value back, a number beyond every maximum
// is held to the field's. This holds also for the fields that no exit handler of their page serves (the
// fuel losses of Demand > Industry and Fuel, the five CSP fields): "1.5" typed into "Coal" losses (0-1)
// stayed on the page while the data set kept 1, the first key, and Save wrote 1.
TEST(TypingNumbers, EveryNumberFieldLeftShowsWhatTheDataSetHolds) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  int fields = 0;
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      if (!IsNumberRow(row) || SheetOfPath(m.form, m.form.Find(row.Control)->Page()) == nullptr) continue;
      if (row.Control == "Max_price") continue;  // shown at no strategy its button reaches (see above)
      QLineEdit& field = planner.Field(row.Control);
      for (const QString& keys : {QStringLiteral("."), QStringLiteral("99999999999")}) {
        SCOPED_TRACE(std::string(row.Control) + " typed " + keys.toStdString());
        planner.Enter(field);
        planner.Type(field, keys);
        planner.Tab(field);
        double shown = 0;
        ASSERT_TRUE(TryStrToFloat(field.text().toStdString(), m.fmt, shown)) << field.text().toStdString();
        EXPECT_EQ(shown, Stored(m, row.Control));
        EXPECT_FALSE(m.form.edit(row.Control).HoldsNoValue);
      }
      ++fields;
    }
  }
  EXPECT_GT(fields, 850);
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// The fields that refused the comma, and those that take any number: in "1.2.3" the second separator is
// refused as in every other field, and told; the keys after it are taken, and a number beyond the field's
// maximum is held to it when the field is left.
TEST(TypingNumbers, ASecondSeparatorIsRefusedAndToldInTheFieldsThatRefusedTheComma) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  for (std::string_view name :
       {"V2G_ConnectionShare", "V2G_Cap_Charge", "V2G_Eff_Charge", "V2G_Battery", "V2G_Cap_Inv",
        "V2G_Eff_Inv", "AddExport_TWh", "NH3_input", "KM_NH3", "Km_LPG", "Inv_NH3", "FOM_NH3", "Inv_N2_air",
        "FOM_n2_air", "CAES_hour_period"}) {
    SCOPED_TRACE(std::string(name));
    QLineEdit& field = planner.Field(name);
    planner.Enter(field);
    planner.ClearStatus();
    planner.Type(field, QStringLiteral("1.2."),
                 {QStringLiteral("1"), QStringLiteral("1."), QStringLiteral("1.2"), QStringLiteral("1.2")});
    EXPECT_EQ(planner.Status(), NotTaken(m, name, "1.2.", kSecondSeparator));
    planner.Type(field, QStringLiteral("3"), {QStringLiteral("1.23")});
    planner.Tab(field);
    double expected = std::min(1.23, LimitsOf(m, name).second);
    const double average = m.input.input_transport_TWh_V2G * 1000000 / 8784;  // MW
    if (name == "V2G_Cap_Charge" && average > expected) expected = std::nearbyint(average) + 1;
    EXPECT_EQ(field.text().toStdString(), Text(expected, m));
    EXPECT_EQ(Stored(m, name), expected);
  }
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// A lone minus left in a field is no number typed: a field whose exit gives a default (the fixed
// import/export, 7) and one without (the ammonia production's lifetime and investment, 20 years and 1500)
// alike show again what the data set holds, which it kept, and the status says so.
TEST(TypingNumbers, ALoneMinusLeftInAFieldShowsWhatTheDataSetHolds) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  for (const auto& [name, shown] : std::vector<std::pair<std::string_view, double>>{
           {"Period_NH3", 20}, {"Inv_NH3", 1500}, {"AddExport_TWh", 7}}) {
    SCOPED_TRACE(std::string(name));
    QLineEdit& field = planner.Field(name);
    planner.Enter(field);
    planner.Type(field, QString::fromStdString(Text(shown, m)));  // the planner's own figures first
    planner.Tab(field);
    ASSERT_EQ(Stored(m, name), shown);
    planner.Enter(field);
    planner.ClearStatus();
    planner.Type(field, QStringLiteral("-"));
    planner.Tab(field);
    EXPECT_EQ(field.text().toStdString(), Text(shown, m));
    EXPECT_EQ(Stored(m, name), shown);
    EXPECT_EQ(planner.Status(), "Left without a number: " + Text(shown, m) + " kept from the data set (" +
                                    FieldCaption(m.form, name) + ")");
  }
  // A lifetime typed with decimals shows the whole years it is stored as.
  QLineEdit& lifetime = planner.Field("Period_NH3");
  planner.Enter(lifetime);
  planner.Type(lifetime, QStringLiteral("25,5"));
  planner.Tab(lifetime);
  EXPECT_EQ(lifetime.text(), QStringLiteral("26"));  // halves to even
  EXPECT_EQ(m.input.Input_Period_NH3, 26);
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// The range message is read where it shows: the status bar gives it the room its whole text needs, so the
// field it names at its end is seen ("Must be between 0.01 and 1 (Boil..." cut to 200 px named none); in
// a window too narrow for it the message is cut with "..." and the window keeps its width.
TEST(TypingNumbers, TheRangeMessageShowsTheFieldItNames) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  gui::MainWindowView& window = started.window();
  const QLabel& status = window.StatusPanel(3);

  QLineEdit& boiler = planner.Field("eff_boiler2_th");
  planner.Enter(boiler);
  planner.Type(boiler, QStringLiteral("0,00"));
  QApplication::processEvents();
  const std::string range = "Must be between 0.01 and 1 (" + FieldCaption(m.form, "eff_boiler2_th") + ")";
  EXPECT_EQ(planner.Status(), range);
  EXPECT_EQ(status.text().toStdString(), range);
  EXPECT_LE(status.mapTo(&window, QPoint(status.width(), 0)).x(), window.width());
  test::SaveScreenshot(window, "Range message naming its field");

  window.resize(400, window.height());
  QApplication::processEvents();
  EXPECT_EQ(window.width(), 400);
  EXPECT_TRUE(status.text().endsWith(QChar(0x2026))) << status.text().toStdString() << " " << status.width();
  EXPECT_GE(status.width(), 200);
  EXPECT_LE(status.mapTo(&window, QPoint(status.width(), 0)).x(), window.width());
  EXPECT_EQ(planner.Status(), range);
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// What a text does to a field: what the field shows after the keys or the paste, what the status says
// then, and what the data set holds and Save writes once the field is left by Tab.
struct Entered {
  QString Shows;
  std::string Says;
  double Stored;
};
struct EntryCase {
  QString Text;
  Entered Typed;
  Entered Pasted;
};

// A table of texts, typed key by key and pasted from the clipboard over the field's selected number, into
// a field that takes any number (the fixed import/export, 7 before each case) and into one of 0..1 that
// takes no negative number (the efficiency grid to battery, 0.9): a text is read as the number meant
// (either separator kept as typed, an exponent), or refused with one message naming the field, the field
// keeping what it had. A refused key leaves the keys around it: "1,000.5" typed is 1,0005 after its "."
// was refused and told. Nothing refused is stored as another number, and a paste that is no number never
// empties the field. A field emptied and left takes its default, and the status says so.
TEST(TypingNumbers, ATextIsTheNumberMeantOrRefusedWithOneMessageNamingTheField) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  const std::filesystem::path file = OpenedCopyOfStartdata(started, "entered.txt");

  const auto any = [&](const std::string& text, const std::string& why) {
    return NotTaken(m, "AddExport_TWh", text, why);
  };
  const std::string anyDefault =
      "Left without a number: its default 0 taken (" + FieldCaption(m.form, "AddExport_TWh") + ")";
  // clang-format off
  const std::vector<EntryCase> anyNumber = {
    {"1,000.5",  {"1,0005",  any("1,000.", kSecondSeparator), 1.0005},  {"7", any("1,000.5", kSecondSeparator), 7}},
    {"1.000,5",  {"1.0005",  any("1.000,", kSecondSeparator), 1.0005},  {"7", any("1.000,5", kSecondSeparator), 7}},
    {"12 345,6", {"12345,6", any("12 ", kBlank), 12345.6},              {"7", any("12 345,6", kBlank), 7}},
    {"2.5E-1",   {"2.5E-1",  "", 0.25},                                 {"2.5E-1", "", 0.25}},
    {"1e-4",     {"1e-4",    "", 0.0001},                               {"1e-4", "", 0.0001}},
    {"-3e2",     {"-3e2",    "", -300},                                 {"-3e2", "", -300}},
    {"abc",      {"7",       any("c", NoPart('c')), 7},                 {"7", any("abc", NoPart('a')), 7}},
    {"1..5",     {"1.5",     any("1..", kSecondSeparator), 1.5},        {"7", any("1..5", kSecondSeparator), 7}},
    {"5-",       {"5",       any("5-", kSign), 5},                      {"7", any("5-", kSign), 7}},
    {"1.5",      {"1.5",     "", 1.5},                                  {"1.5", "", 1.5}},
    {"1,5",      {"1,5",     "", 1.5},                                  {"1,5", "", 1.5}},
    {"-2",       {"-2",      "", -2},                                   {"-2", "", -2}},
    {"",         {"",        "", 0},                                    {"", "", 0}},
  };
  const auto share = [&](const std::string& text, const std::string& why) {
    return NotTaken(m, "V2G_Eff_Charge", text, why);
  };
  const std::string range = "Must be between 0 and 1 (" + FieldCaption(m.form, "V2G_Eff_Charge") + ")";
  const auto negative = [&](const std::string& text) { return "Not taken: '" + text + "' is negative. " + range; };
  const std::vector<EntryCase> aShare = {
    {"1,000.5",  {"1,0005",  range, 1},                                 {"0.9", share("1,000.5", kSecondSeparator), 0.9}},
    {"1.000,5",  {"1.0005",  range, 1},                                 {"0.9", share("1.000,5", kSecondSeparator), 0.9}},
    {"12 345,6", {"12345,6", range, 1},                                 {"0.9", share("12 345,6", kBlank), 0.9}},
    {"2.5E-1",   {"2.5E-1",  "", 0.25},                                 {"2.5E-1", "", 0.25}},
    {"1e-4",     {"1e-4",    "", 0.0001},                               {"1e-4", "", 0.0001}},
    {"-3e2",     {"3e2",     range, 1},                                 {"0.9", negative("-3e2"), 0.9}},
    {"abc",      {"0.9",     share("c", NoPart('c')), 0.9},             {"0.9", share("abc", NoPart('a')), 0.9}},
    {"1..5",     {"1.5",     range, 1},                                 {"0.9", share("1..5", kSecondSeparator), 0.9}},
    {"5-",       {"5",       share("5-", kSign), 1},                    {"0.9", share("5-", kSign), 0.9}},
    {"1.5",      {"1.5",     range, 1},                                 {"1.5", range, 1}},
    {"1,5",      {"1,5",     range, 1},                                 {"1,5", range, 1}},
    {"-2",       {"2",       range, 1},                                 {"0.9", negative("-2"), 0.9}},
    {"",         {"",        "", 0},                                    {"", "", 0}},
  };
  // clang-format on
  const struct {
    std::string_view Field;
    QString Start;
    std::string Key;
    const std::vector<EntryCase>& Cases;
  } fields[] = {{"AddExport_TWh", "7", "input_AddExport_TWh", anyNumber},
                {"V2G_Eff_Charge", "0.9", "input_V2G_Eff_Charge", aShare}};
  for (const auto& f : fields) {
    QLineEdit& field = planner.Field(f.Field);
    const std::string emptied =
        "Left without a number: its default 0 taken (" + FieldCaption(m.form, f.Field) + ")";
    for (const EntryCase& c : f.Cases) {
      for (const bool pasted : {false, true}) {
        SCOPED_TRACE(std::string(f.Field) + (pasted ? " pasted \"" : " typed \"") + c.Text.toStdString() +
                     "\"");
        const Entered& expected = pasted ? c.Pasted : c.Typed;
        planner.TypeAndLeave(field, f.Start);
        planner.Enter(field);
        planner.ClearStatus();
        if (pasted) {
          planner.Paste(field, c.Text);
        } else if (c.Text.isEmpty()) {
          QTest::keyClick(&field, Qt::Key_Delete);  // the planner empties the field
        } else {
          planner.Keys(field, c.Text);
        }
        EXPECT_EQ(field.text(), expected.Shows);
        EXPECT_EQ(planner.Status(), expected.Says);
        planner.Tab(field);
        EXPECT_EQ(Stored(m, f.Field), expected.Stored);
        if (expected.Shows.isEmpty()) {
          EXPECT_EQ(planner.Status(), emptied);  // the default, told
          EXPECT_EQ(field.text(), QStringLiteral("0"));
        } else if (expected.Says == range) {
          EXPECT_EQ(planner.Status(), range);  // clamped when left, told
        }
        Save(started);
        EXPECT_EQ(ParseDecimal(SavedValue(file, f.Key), m.fmt), expected.Stored);
      }
    }
  }
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// The planner's own steps, values read back from the file Save writes: "1,000.5" typed into the heat
// demand per household (each key shown as typed, the second separator refused and told, never 15),
// "2.5E-1" pasted as the hydrogen per unit of fuel (0.25, never 2.51), "1e-4" pasted as the stabilisation
// share of V2G (never 14), "abc" pasted over the efficiency grid to battery (refused: 0.9 stays, never 0).
TEST(TypingNumbers, ThePlannersOwnStepsStoreWhatWasMeant) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  const std::filesystem::path file = OpenedCopyOfStartdata(started, "steps.txt");

  QLineEdit& houses = planner.Field("Heatdemand_PerHouse");
  planner.Enter(houses);
  planner.ClearStatus();
  planner.Type(houses, QStringLiteral("1,000.5"), {"1", "1,", "1,0", "1,00", "1,000", "1,000", "1,0005"});
  EXPECT_EQ(planner.Status(), NotTaken(m, "Heatdemand_PerHouse", "1,000.", kSecondSeparator));
  test::SaveScreenshot(started.window(), "A second decimal separator refused while typed");
  planner.Tab(houses);

  QLineEdit& hydrogen = planner.Field("CO2HydroHydrogenRatio");
  planner.Enter(hydrogen);
  planner.Paste(hydrogen, QStringLiteral("2.5E-1"));
  planner.Tab(hydrogen);

  QLineEdit& stabilisation = planner.Field("stabilisation_share_V2G");
  planner.Enter(stabilisation);
  planner.Paste(stabilisation, QStringLiteral("1e-4"));
  EXPECT_EQ(stabilisation.text(), QStringLiteral("1e-4"));
  planner.Tab(stabilisation);

  QLineEdit& charge = planner.Field("V2G_Eff_Charge");
  ASSERT_EQ(charge.text(), QStringLiteral("0.9"));
  planner.Enter(charge);
  planner.ClearStatus();
  planner.Paste(charge, QStringLiteral("abc"));
  EXPECT_EQ(charge.text(), QStringLiteral("0.9"));
  EXPECT_EQ(charge.selectedText(), QStringLiteral("0.9"));  // the paste undone whole
  EXPECT_EQ(planner.Status(), NotTaken(m, "V2G_Eff_Charge", "abc", NoPart('a')));
  test::SaveScreenshot(started.window(), "abc pasted over the efficiency grid to battery");
  planner.Tab(charge);

  Save(started);
  EXPECT_EQ(SavedValue(file, "input_Heatdemand_PerHouse"), "1.0005");
  EXPECT_EQ(SavedValue(file, "Input_CO2HydroHydrogenRatio"), "0.25");
  EXPECT_EQ(SavedValue(file, "input_stabilisation_share_V2G"), "0.0001");
  EXPECT_EQ(SavedValue(file, "input_V2G_Eff_Charge"), "0.9");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

// A cell copied from a spreadsheet ends in a line break, which no key types: the field drops it and takes
// the number. A tab between two cells is no number.
TEST(TypingNumbers, ACopiedSpreadsheetCellIsTakenWithoutItsLineBreak) {
  StartedWindow started;
  test::Steady(started.window());
  Model& m = started.m();
  Planner planner(started);
  QLineEdit& field = planner.Field("AddExport_TWh");
  planner.Enter(field);
  planner.Paste(field, QStringLiteral("2,5\r\n"));
  EXPECT_EQ(field.text(), QStringLiteral("2,5"));
  planner.Tab(field);
  EXPECT_EQ(m.input.input_AddExport_TWh, 2.5);
  planner.Enter(field);
  planner.ClearStatus();
  planner.Paste(field, QStringLiteral("1\t2\n"));
  EXPECT_EQ(field.text(), QStringLiteral("2,5"));
  EXPECT_EQ(planner.Status(), NotTaken(m, "AddExport_TWh", "1\\x092", kBlank));
}

// The heat-pump storage's capacity limits, shown by their switch, have their unit beside them: a share
// of the peak demand, as the capacity limits of individual heating are.
TEST(TypingNumbers, TheHeatPumpStorageLimitsShowTheirUnit) {
  StartedWindow started;
  test::Steady(started.window());
  Planner planner(started);
  for (std::string_view name : {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit"}) {
    SCOPED_TRACE(std::string(name));
    QLineEdit& field = planner.Field(name);
    QWidget* group = field.parentWidget();
    ASSERT_NE(group, nullptr);
    const QRect of(field.mapTo(group, QPoint(0, 0)), field.size());
    QLabel* unit = nullptr;
    for (QLabel* label : group->findChildren<QLabel*>()) {
      const QRect at(label->mapTo(group, QPoint(0, 0)), label->size());
      if (label->isVisible() && at.left() > of.right() && at.center().y() >= of.top() &&
          at.center().y() <= of.bottom() &&
          (unit == nullptr || at.left() < unit->mapTo(group, QPoint(0, 0)).x()))
        unit = label;
    }
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->text(), QStringLiteral("share of peak"));
  }
  test::SaveScreenshot(started.window(), "Heat-pump storage limits with their unit");
}

// How the planner leaves a field: a key, a click, the tree, or a command of the ribbon clicked with the
// mouse (a command shows what leaving the field said in a box, as its own status text would hide it).
enum class Leave {
  Tab,
  Enter,
  ClickBeside,
  Tree,
  PageTab,
  Save,
  QuickAccessSave,
  SaveAs,
  RunClipboard,
  RunScreen,
  RunPrint,
  RunSerial,
  New,
  Open,
  Close
};
struct LeaveCase {
  Leave Way;
  std::string_view Field;
  QString Keys;
  std::string Key;     // the field's key in a saved data set
  const char* Window;  // the window the command opens, or null
};

// The values of the data set a planner met these faults with: a number only begun ("1e", "3,5e", "1234e",
// "1e-", "-", ".") never writes a default or the number its first keys gave on the way ("1" of "1e") over
// them.
const std::vector<std::pair<std::string, std::string>> kPlannersValues = {
    {"input_max_imp_exp", "1600"},   {"input_cap_pp2_el", "2500"},     {"input_cap_chp2_el", "1200"},
    {"input_RES1_capacity", "3000"}, {"input_Nuclear_factor", "0.95"}, {"input_RES1_factor", "0.1"},
    {"input_AddExport_TWh", "2.5"}};

// Every way of leaving a number field treats a number only begun the same: the field shows again the
// data set's value from before the keys, the data set and Save keep it, the message names the field (in
// the status bar, or in a box where a command leaves the field), and the command goes on with that value.
// The cases a planner met are rows: the maximum import/export "1e" and Save (the file held 0), the electric
// capacity "1e" and Save (2500 became 0), CHP2's electric capacity "3,5e", Run (Clipboard) then Save
// (1200 became 0), RES1's capacity "2e" and Run (Screen) (3000 became 0), the nuclear correction factor
// "1e" and Save (0.95 became 1), the annual electricity demand "1234e" and Tab (0 taken, its default).
TEST(TypingNumbers, ANumberOnlyBegunKeepsTheDataSetsValueHoweverTheFieldIsLeft) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  WindowAnswers windows;
  Model& m = started.m();
  Planner planner(started);
  const std::filesystem::path planners = test::VariantOfStartdata(started, "planner.txt", kPlannersValues);
  const std::filesystem::path savedAs = started.folder().DataSets() / "saved as.txt";
  windows.File = planners;
  ClickCommand(started, "FileOpen1");
  ASSERT_EQ(started.w().FileName, planners.string());
  ClickCommand(started, "actShowMenuTabs");  // the pages' tabs, a way of leaving too

  // clang-format off
  const std::vector<LeaveCase> cases = {
    {Leave::Tab,          "El_demand_TWh",  "1234e", "Input_el_demand_Twh",  nullptr},
    {Leave::Enter,        "max_imp_exp",    "1e-",   "input_max_imp_exp",    nullptr},
    {Leave::ClickBeside,  "RES1_factor",    "-",     "input_RES1_factor",    nullptr},
    {Leave::Tree,         "Nuclear_factor", ".",     "input_Nuclear_factor", nullptr},
    {Leave::PageTab,      "El_demand_TWh",  "1e-",   "Input_el_demand_Twh",  nullptr},
    {Leave::Save,         "max_imp_exp",    "1e",    "input_max_imp_exp",    nullptr},
    {Leave::Save,         "cap_pp2_el",     "1e",    "input_cap_pp2_el",     nullptr},
    {Leave::Save,         "Nuclear_factor", "1e",    "input_Nuclear_factor", nullptr},
    {Leave::QuickAccessSave, "RES1_factor", "1e",    "input_RES1_factor",    nullptr},
    {Leave::SaveAs,       "AddExport_TWh",  "-",     "input_AddExport_TWh",  "QFileDialog"},
    {Leave::RunClipboard, "cap_chp2_el",    "3,5e",  "input_cap_chp2_el",    nullptr},
    {Leave::RunScreen,    "RES1_capacity",  "2e",    "input_RES1_capacity",  "PreviewDialog"},
    {Leave::RunPrint,     "cap_chp2_el",    "1e-",   "input_cap_chp2_el",    "QPrintDialog"},
    {Leave::RunSerial,    "RES1_capacity",  "1e",    "input_RES1_capacity",  nullptr},
    {Leave::Open,         "cap_pp2_el",     "1e",    "input_cap_pp2_el",     "QFileDialog"},
    {Leave::New,          "max_imp_exp",    "1e",    "input_max_imp_exp",    nullptr},
    {Leave::Close,        "Nuclear_factor", "1e",    "input_Nuclear_factor", nullptr},
  };
  // clang-format on
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(std::string(c.Field) + " left with \"" + c.Keys.toStdString() + "\" by way " +
                 std::to_string(static_cast<int>(c.Way)));
    QLineEdit& field = planner.Field(c.Field);
    const std::string before = field.text().toStdString();
    const double stored = Stored(m, c.Field);
    planner.Enter(field);
    planner.ClearStatus();
    planner.Type(field, c.Keys);
    boxes.Texts.clear();
    windows.Shown.clear();
    const bool command = c.Way >= Leave::Save;
    switch (c.Way) {
      case Leave::Tab:
        planner.Tab(field);
        break;
      case Leave::Enter:
        QTest::keyClick(&field, Qt::Key_Return);
        break;
      case Leave::ClickBeside:
        QTest::mouseClick(field.parentWidget(), Qt::LeftButton, {}, QPoint(2, 2));
        break;
      case Leave::Tree:
        test::ClickNode(started, "tsDemandElectricity");
        break;
      case Leave::PageTab: {  // the tab of Demand > Heating, beside the field's
        QTabBar& tabs = *test::AreaOf(started.window()).TabBarOf("pageCtrlSubDemand");
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(1).center());
        EXPECT_EQ(DeepestShownSheet(m.form)->Name(), "tsDemandHeating");
        break;
      }
      case Leave::Save:
        ClickCommand(started, "SaveFile");
        break;
      case Leave::QuickAccessSave:
        ClickCommand(started, "SaveFile", true);
        break;
      case Leave::SaveAs:
        windows.File = savedAs;
        ClickCommand(started, "actFileSaveAs");
        break;
      case Leave::RunClipboard:
        QGuiApplication::clipboard()->clear();
        ClickCommand(started, "actClipboard");
        EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());  // the run went on
        break;
      case Leave::RunScreen:
        ClickCommand(started, "actRunCalc");
        break;
      case Leave::RunPrint:
        ClickCommand(started, "actRunPrint");
        break;
      case Leave::RunSerial:
        ClickCommand(started, "actOutput");
        EXPECT_EQ(DeepestShownSheet(m.form)->Name(), "tsOutputOverview");
        break;
      case Leave::Open:
        windows.File = planners;
        ClickCommand(started, "FileOpen1");
        break;
      case Leave::New:
        ClickCommand(started, "actFiileNew");
        break;
      case Leave::Close:
        started.window().close();
        QApplication::processEvents();
        break;
    }
    const std::string says = "Left without a number: " + before + " kept from the data set (" +
                             FieldCaption(m.form, c.Field) + ")";
    if (command) {
      ASSERT_EQ(boxes.Texts.size(), 1u) << planner.Status();
      EXPECT_EQ(boxes.Texts[0], says);
    } else {
      EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
      EXPECT_EQ(planner.Status(), says);
      if (c.Way == Leave::Tab) test::SaveScreenshot(started.window(), "A number only begun left by Tab");
    }
    EXPECT_EQ(windows.Shown, c.Window ? std::vector<std::string>{c.Window} : std::vector<std::string>{});
    if (c.Way == Leave::Open) {
      EXPECT_EQ(field.text().toStdString(), before);  // the file's value, as it stood before the keys
      continue;
    }
    if (c.Way == Leave::New) {
      EXPECT_EQ(std::filesystem::path(started.w().FileName).filename(), "zorvanelle_new.txt");
      continue;
    }
    if (c.Way == Leave::Close) {
      EXPECT_TRUE(started.w().Closed);
      continue;
    }
    EXPECT_EQ(planner.Field(c.Field).text().toStdString(), before);  // its page shown again
    EXPECT_EQ(Stored(m, c.Field), stored);
    // Save then writes the value the planner kept, never a default (a planner's Run and then Save).
    boxes.Texts.clear();
    ClickCommand(started, "SaveFile");
    EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
    EXPECT_EQ(ParseDecimal(SavedValue(started.w().FileName, c.Key), m.fmt), stored);
  }
}

// Digits of other scripts are no number here and are refused, typed or pasted, and the status quotes
// them as the planner gave them: full-width digits ("１２") and Arabic-Indic digits ("٣٤") have no place
// in the window's code page, and the message read "Not taken: '??' has '?', which is no part of a number".
TEST(TypingNumbers, ARefusedCharacterIsQuotedAsGiven) {
  StartedWindow started;
  test::Steady(started.window());
  test::MessageBoxAnswers boxes;
  Model& m = started.m();
  Planner planner(started);
  QLineEdit& field = planner.Field("AddExport_TWh");
  planner.TypeAndLeave(field, QStringLiteral("7"));
  const std::string caption = FieldCaption(m.form, "AddExport_TWh");
  for (const QString& given : {QString::fromUtf8("１２"), QString::fromUtf8("٣٤")}) {
    for (const bool pasted : {true, false}) {
      SCOPED_TRACE(given.toStdString() + (pasted ? " pasted" : " typed"));
      planner.Enter(field);
      planner.ClearStatus();
      const QString first = given.left(1);
      if (pasted)
        planner.Paste(field, given);
      else
        test::Type(field, first);  // one key, over the selected number
      EXPECT_EQ(field.text(), QStringLiteral("7"));
      EXPECT_EQ(planner.Status(), "Not taken: '" + (pasted ? given : first).toStdString() + "' has '" +
                                      first.toStdString() + "', which is no part of a number (" + caption +
                                      ")");
      planner.Tab(field);
      EXPECT_EQ(m.input.input_AddExport_TWh, 7);
    }
  }
  planner.Enter(field);
  planner.Paste(field, QString::fromUtf8("１２"));
  test::SaveScreenshot(started.window(), "Full-width digits refused and quoted as pasted");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
}

}  // namespace
}  // namespace zv
