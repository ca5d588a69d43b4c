// Control widgets bound to the model both ways, offscreen.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "GuiTestSupport.h"
#include "gui/ControlBinding.h"

namespace zv {
namespace {

using gui::BoundControls;

// A small form of one control of each kind in a shown page, with every fired event counted.
class Binding : public ::testing::Test {
 protected:
  Binding() {
    edit.OnChange = [this](forms::Edit& e) { changes.push_back(e.Text()); };
    edit.OnExit = [this](forms::Edit&) { ++exits; };
    button.Caption = "No";
    button.OnClick = [this](forms::Button& b) { b.Caption = b.Caption == "No" ? "Yes" : "No"; };
    group.Caption = "Strategy";
    group.Items = {"1 Balancing heat demands", "2 Balancing both"};
    group.SetItemIndex(0);
    group.OnClick = [this](forms::RadioGroup&) { ++groupClicks; };
    combo.Items = {"Wind", "Offshore Wind", "Photo Voltaic"};
    combo.ItemIndex = 0;
    combo.OnChange = [this](forms::ComboBox&) { ++comboChanges; };
    radioA.Group = radioB.Group = "simulation";
    radioA.Caption = "Technical Simulation";
    radioB.Caption = "Market Economic Simulation";
    form.LinkRadioButtons();
    radioA.SetChecked(true);
    radioB.OnClick = [this](forms::RadioButton&) { ++radioClicks; };
    label.Caption = "TWh/year";
    hidden.Visible = false;

    auto* layout = new QVBoxLayout(&page);
    for (forms::Control* control : std::initializer_list<forms::Control*>{
             &edit, &label, &button, &group, &combo, &radioA, &radioB, &notes, &box, &hidden})
      layout->addWidget(bound.Create(*control, &page));
    page.show();
  }

  template <class W>
  W* Widget(const forms::Control& control) {
    return qobject_cast<W*>(bound.WidgetOf(control));
  }

  // A user event as the window runs it: the model's event, then the sync.
  void RunUserEvent(const std::function<void()>& event) {
    event();
    ++syncs;
    bound.Sync();
  }

  forms::Form form;
  forms::Edit& edit = form.Add<forms::Edit>("input_el_demand_Twh", "Demand/Electricity");
  forms::Label& label = form.Add<forms::Label>("Label20", "Demand/Electricity");
  forms::Button& button = form.Add<forms::Button>("Buttonhour", "Output");
  forms::RadioGroup& group = form.Add<forms::RadioGroup>("radio_tech_regulation", "Simulation");
  forms::ComboBox& combo = form.Add<forms::ComboBox>("ComboBoxRES1", "Supply");
  forms::RadioButton& radioA = form.Add<forms::RadioButton>("radio_tech_optimisation", "Simulation");
  forms::RadioButton& radioB = form.Add<forms::RadioButton>("radio_market_optimisation", "Simulation");
  forms::RichEdit& notes = form.Add<forms::RichEdit>("general_notes", "Notes");
  forms::Container& box = form.Add<forms::Container>("GroupBox1", "Demand");
  forms::Label& hidden = form.Add<forms::Label>("Label998", "Demand");
  std::vector<std::string> changes;
  int exits = 0, groupClicks = 0, comboChanges = 0, radioClicks = 0, syncs = 0;
  QWidget page;
  BoundControls bound{[this](const std::function<void()>& event) { RunUserEvent(event); }};
};

TEST_F(Binding, WidgetsShowTheModelAndAreNamedAfterTheirControls) {
  EXPECT_EQ(bound.Count(), 10u);
  EXPECT_FALSE(bound.WidgetOf(hidden)->isVisible());  // hidden before its page showed
  EXPECT_EQ(Widget<QLabel>(label)->text(), QStringLiteral("TWh/year"));
  EXPECT_EQ(Widget<QPushButton>(button)->text(), QStringLiteral("No"));
  EXPECT_EQ(Widget<QGroupBox>(group)->title(), QStringLiteral("Strategy"));
  EXPECT_TRUE(Widget<QGroupBox>(group)->findChildren<QRadioButton*>().at(0)->isChecked());
  EXPECT_EQ(Widget<QComboBox>(combo)->currentText(), QStringLiteral("Wind"));
  EXPECT_TRUE(Widget<QRadioButton>(radioA)->isChecked());
  EXPECT_EQ(Widget<QLineEdit>(edit)->objectName(), QStringLiteral("input_el_demand_Twh"));
  EXPECT_NE(qobject_cast<QFrame*>(bound.WidgetOf(box)), nullptr);
  EXPECT_THROW(bound.Create(form.Add<forms::Timer>("Timer9"), &page), std::logic_error);
}

TEST_F(Binding, UserActionsRaiseTheModelsEvents) {
  QLineEdit* line = Widget<QLineEdit>(edit);
  line->setFocus();
  line->insert(QStringLiteral("12"));  // typing: textEdited
  EXPECT_EQ(changes, (std::vector<std::string>{"12"}));
  QFocusEvent tabAway(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(line, &tabAway);
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);  // a menu or message box: no exit
  QApplication::sendEvent(line, &popup);
  EXPECT_EQ(exits, 1);

  Widget<QPushButton>(button)->click();
  EXPECT_EQ(Widget<QPushButton>(button)->text(), QStringLiteral("Yes"));

  Widget<QGroupBox>(group)->findChildren<QRadioButton*>().at(1)->click();
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(groupClicks, 1);

  Widget<QRadioButton>(radioB)->click();
  EXPECT_TRUE(radioB.Checked());
  EXPECT_FALSE(radioA.Checked());
  EXPECT_FALSE(Widget<QRadioButton>(radioA)->isChecked());
  Widget<QRadioButton>(radioB)->click();  // a click on the checked one leaves it checked
  EXPECT_TRUE(Widget<QRadioButton>(radioB)->isChecked());
  EXPECT_EQ(radioClicks, 1);

  Widget<QComboBox>(combo)->setCurrentIndex(2);  // the popup, the keys or an automation tool
  EXPECT_EQ(combo.Text, "Photo Voltaic");
  EXPECT_EQ(comboChanges, 1);

  Widget<QPlainTextEdit>(notes)->setPlainText(QStringLiteral("line one\nline two"));
  EXPECT_EQ(notes.Lines, (std::vector<std::string>{"line one", "line two"}));
}

// A text set without keystrokes (by a screen reader or an automation tool, through the accessibility
// interface or setText) reaches the model as typing does; the sync's own writes do not come back.
TEST_F(Binding, AFieldSetWithoutKeystrokesReachesTheModel) {
  QLineEdit* line = Widget<QLineEdit>(edit);
  line->setText(QStringLiteral("150"));
  EXPECT_EQ(changes, (std::vector<std::string>{"150"}));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(line);
  ASSERT_NE(accessible, nullptr);
  accessible->setText(QAccessible::Value, QStringLiteral("175"));
  ASSERT_NE(accessible->editableTextInterface(), nullptr);
  accessible->editableTextInterface()->replaceText(0, 3, QStringLiteral("200"));
  EXPECT_EQ(changes, (std::vector<std::string>{"150", "175", "200"}));
  EXPECT_EQ(edit.Text(), "200");
  EXPECT_EQ(exits, 0);  // no focus was lost
  changes.clear();
  edit.SetText("225");  // the model's own change (a show of the data set): one change, not two
  bound.Sync();
  EXPECT_EQ(changes, (std::vector<std::string>{"225"}));
  EXPECT_EQ(line->text(), QStringLiteral("225"));
}

TEST_F(Binding, SyncAppliesWhatTheModelChangedWithoutRaisingItsEventsAgain) {
  QLineEdit* line = Widget<QLineEdit>(edit);
  line->setFocus();
  line->insert(QStringLiteral("1234"));
  line->setCursorPosition(2);  // the caret between "12" and "34"
  edit.SetText("99934");       // a handler corrects the text
  label.Caption = "GWh/year";
  label.Visible = false;
  button.Enabled = false;
  group.Items.push_back("3 Third");
  group.SetItemIndex(2);
  combo.Items = {"A", "B"};
  combo.ItemIndex = 1;
  radioB.SetChecked(true);
  notes.Lines = {"x"};
  box.Visible = false;
  changes.clear();
  bound.Sync();
  EXPECT_TRUE(changes.empty());  // the sync raised no change
  EXPECT_EQ(line->text(), QStringLiteral("99934"));
  EXPECT_EQ(line->cursorPosition(), 3);  // still two characters before the end
  EXPECT_EQ(Widget<QLabel>(label)->text(), QStringLiteral("GWh/year"));
  EXPECT_TRUE(Widget<QLabel>(label)->isHidden());
  EXPECT_FALSE(Widget<QPushButton>(button)->isEnabled());
  EXPECT_TRUE(Widget<QGroupBox>(group)->findChildren<QRadioButton*>().at(2)->isChecked());
  EXPECT_EQ(Widget<QComboBox>(combo)->currentText(), QStringLiteral("B"));
  EXPECT_TRUE(Widget<QRadioButton>(radioB)->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(radioA)->isChecked());
  EXPECT_EQ(Widget<QPlainTextEdit>(notes)->toPlainText(), QStringLiteral("x"));
  EXPECT_TRUE(bound.WidgetOf(box)->isHidden());

  // Widgets of a page that is not shown wait for its show; a destroyed widget leaves the registry.
  page.hide();
  label.Caption = "PWh/year";
  bound.Sync();
  EXPECT_EQ(Widget<QLabel>(label)->text(), QStringLiteral("GWh/year"));
  bound.Sync(gui::SyncScope::All);
  EXPECT_EQ(Widget<QLabel>(label)->text(), QStringLiteral("PWh/year"));
  delete bound.WidgetOf(notes);
  bound.Sync();
  EXPECT_EQ(bound.Count(), 9u);
}

// A type no item holds (an older data set's spelling, a source the planner named) is the box's current
// item after the list's own: shown and read out, but not offered in the popup; gone once an item is chosen.
TEST_F(Binding, AChoiceListShowsATextNoItemHoldsAsItsCurrentItem) {
  QComboBox* box = Widget<QComboBox>(combo);
  combo.Text = "Geothermal";
  bound.Sync();
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->currentText(), QStringLiteral("Geothermal"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("Geothermal"));
  auto* popup = qobject_cast<QListView*>(box->view());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isRowHidden(3));
  EXPECT_FALSE(popup->isRowHidden(2));
  combo.Text = "Offshore wind";  // another own name replaces it
  bound.Sync();
  EXPECT_EQ(box->count(), 4);
  EXPECT_EQ(box->currentText(), QStringLiteral("Offshore wind"));
  box->setCurrentIndex(3);
  EXPECT_EQ(comboChanges, 0);
  box->setCurrentIndex(1);
  EXPECT_EQ(combo.Text, "Offshore Wind");
  EXPECT_EQ(comboChanges, 1);
  EXPECT_EQ(box->count(), 3);
  EXPECT_EQ(box->currentText(), QStringLiteral("Offshore Wind"));
}

// Every text of the model shows by the one rule, whichever encoding its file had. What the user types is
// held in the code page where it holds the text, else in UTF-8, so no character becomes "?"; a text that
// shows as the model gave it keeps its bytes, and so do the lines of a note the user did not touch.
TEST_F(Binding, TextsShowAsTheirFileHoldsThemAndTypedCharactersAreKept) {
  const std::pair<std::string, QString> shown[] = {
      {"\x80 1000 / m\xB3", QString::fromUtf8("\u20AC 1000 / m\u00B3")},  // Windows-1252
      {"Wind \xC3\xA9\xC3\xB8", QString::fromUtf8("Wind \u00E9\u00F8")},   // UTF-8
      {"PV \xE9\xA2\xA8 \xF0\x9F\x8C\xAC", QString::fromUtf8("PV \u98A8 \U0001F32C")},
  };
  for (const auto& [bytes, text] : shown) {
    label.Caption = bytes;
    combo.Text = bytes;
    combo.ItemIndex = -1;
    bound.Sync();
    EXPECT_EQ(Widget<QLabel>(label)->text(), text);
    EXPECT_EQ(Widget<QComboBox>(combo)->currentText(), text);
  }

  QLineEdit* line = Widget<QLineEdit>(edit);
  line->setFocus();
  const std::pair<QString, std::string> typed[] = {
      {QString::fromUtf8("K\u00F8ge \u20AC"), "K\xF8ge \x80"},
      {QString::fromUtf8("K\u00F8ge \u03A9"), "K\xC3\xB8ge \xCE\xA9"},  // the omega has no place in the code page
      {QString::fromUtf8("\u00C3\u00A9"), "\xC3\x83\xC2\xA9"},           // "Ã©", whose code-page bytes read as "é"
  };
  for (const auto& [text, held] : typed) {
    line->selectAll();
    line->insert(text);
    EXPECT_EQ(edit.Text(), held);
    EXPECT_EQ(line->text(), text);
  }
  edit.SetText("Wind \xC3\xA9\xC3\xB8");
  bound.Sync();
  line->end(false);
  line->insert(QStringLiteral("x"));
  EXPECT_EQ(edit.Text(), "Wind \xE9\xF8x");
  line->backspace();
  EXPECT_EQ(edit.Text(), "Wind \xC3\xA9\xC3\xB8");

  notes.Lines = {"Vind \xC3\xA9", "K\xF8ge"};
  bound.Sync();
  auto* plain = Widget<QPlainTextEdit>(notes);
  plain->moveCursor(QTextCursor::End);
  plain->insertPlainText(QString::fromUtf8("\nny \u00E9"));
  EXPECT_EQ(notes.Lines, (std::vector<std::string>{"Vind \xC3\xA9", "K\xF8ge", "ny \xE9"}));
}

TEST_F(Binding, WheelOverAnUnfocusedComboBoxIsLeftToThePage) {
  QComboBox* choice = Widget<QComboBox>(combo);
  page.activateWindow();
  ASSERT_TRUE(test::ProcessEventsUntil([this] { return page.isActiveWindow(); }));
  Widget<QLineEdit>(edit)->setFocus();  // the focus is elsewhere on the page
  ASSERT_FALSE(choice->hasFocus());
  const QPointF at(5, 5);
  QWheelEvent turn(at, choice->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(choice, &turn);
  EXPECT_EQ(choice->currentIndex(), 0);
  EXPECT_FALSE(turn.isAccepted());  // a wheel event left ignored goes on to the scroll area around
  choice->setFocus();               // clicked into: the wheel changes the choice
  ASSERT_TRUE(choice->hasFocus());
  QApplication::sendEvent(choice, &turn);
  EXPECT_EQ(choice->currentIndex(), 1);
}

}  // namespace
}  // namespace zv
