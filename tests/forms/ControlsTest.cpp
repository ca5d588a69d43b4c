// Event rules of the control model: a different value fires, the same value fires nothing.
#include <gtest/gtest.h>

#include "forms/Chart.h"
#include "forms/Form.h"

namespace zv::forms {
namespace {

// The second "12" equals the held text and fires nothing, so only "12" and "13" count: 2 changes,
// and the text ends as "13".
TEST(Controls, EditFiresChangeOnlyForDifferentText) {
  Form form;
  Edit& edit = form.Add<Edit>("Demand", "Electricity");
  int changes = 0;
  edit.OnChange = [&](Edit&) { ++changes; };
  edit.SetText("12");
  edit.SetText("12");
  edit.SetText("13");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(edit.Text(), "13");
}

TEST(Controls, ChangeHandlerMayRewriteTheTextReentrantly) {
  // A validator rewrites the text from inside the change handler: the handler runs again once.
  Form form;
  Edit& edit = form.Add<Edit>("Share");
  int calls = 0;
  edit.OnChange = [&](Edit& e) {
    ++calls;
    if (e.Text() == "12a") e.SetText("100");
  };
  edit.SetText("12a");
  EXPECT_EQ(edit.Text(), "100");
  // The outer call runs for "12a" and rewrites the text, which runs the handler a second time;
  // that nested call sees "100", skips the rewrite and stops, so calls is 2.
  EXPECT_EQ(calls, 2);
}

TEST(Controls, RadioGroupFiresClickOnDifferentIndex) {
  Form form;
  RadioGroup& group = form.Add<RadioGroup>("rgCapacityUnit");
  group.Items = {"kW", "MW", "GW"};
  int clicks = 0;
  group.OnClick = [&](RadioGroup&) { ++clicks; };
  group.SetItemIndex(1);
  group.SetItemIndex(1);
  group.SetItemIndex(2);
  // Index 1 set twice fires once, and index 2 fires again, giving 2 clicks.
  EXPECT_EQ(clicks, 2);
}

TEST(Controls, CheckingARadioButtonUnchecksSiblingsSilently) {
  Form form;
  RadioButton& tech = form.Add<RadioButton>("radio_tech_optimisation", "Simulation");
  RadioButton& market = form.Add<RadioButton>("radio_market_optimisation", "Simulation");
  RadioButton& other = form.Add<RadioButton>("unrelated", "Other");
  // tech and market share the group "sim", while other sits alone in "other", so checking other
  // first leaves the pair as they are.
  tech.Group = market.Group = "sim";
  other.Group = "other";
  form.LinkRadioButtons();
  int techClicks = 0, marketClicks = 0;
  tech.OnClick = [&](RadioButton&) { ++techClicks; };
  market.OnClick = [&](RadioButton&) { ++marketClicks; };
  other.SetChecked(true);
  tech.SetChecked(true);
  market.SetChecked(true);
  EXPECT_FALSE(tech.Checked());
  EXPECT_TRUE(market.Checked());
  EXPECT_TRUE(other.Checked());
  // Checking market unchecks tech without firing tech's click, so techClicks stays at 1 from
  // tech's own check.
  EXPECT_EQ(techClicks, 1);
  EXPECT_EQ(marketClicks, 1);
  market.SetChecked(false);  // unchecking fires nothing
  EXPECT_EQ(marketClicks, 1);
}

TEST(Controls, ButtonCaptionIsStateAndClickFires) {
  Form form;
  Button& button = form.Add<Button>("Button52");
  button.Caption = "Reg1";
  button.OnClick = [](Button& b) { b.Caption = b.Caption == "Reg1" ? "Reg2" : "Reg1"; };
  // The handler flips the caption between "Reg1" and "Reg2", so one click turns "Reg1" into
  // "Reg2".
  button.Click();
  EXPECT_EQ(button.Caption, "Reg2");
}

TEST(Controls, RichEditSplitsAnyLineBreakAndJoinsWithCrLf) {
  Form form;
  RichEdit& notes = form.Add<RichEdit>("general_notes");
  int changes = 0;
  notes.OnChange = [&](RichEdit&) { ++changes; };
  notes.SetText("a\r\nb\nc\rd");
  EXPECT_EQ(notes.Lines, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(notes.Text(), "a\r\nb\r\nc\r\nd");
  // The LF-only text splits into the same four lines as the mixed breaks, so the lines are
  // unchanged and changes stays at 1.
  notes.SetText("a\nb\nc\nd");
  EXPECT_EQ(changes, 1);
}

TEST(Controls, ComboBoxCodeWritesFireNothingUserChoiceFiresClickAndChange) {
  Form form;
  ComboBox& combo = form.Add<ComboBox>("cbCurrency");
  combo.Items = {"DKK", "EUR"};
  int clicks = 0, changes = 0;
  combo.OnClick = [&](ComboBox&) { ++clicks; };
  combo.OnChange = [&](ComboBox&) { ++changes; };
  // A direct write to Text fires nothing; only UserSelect(0) sets "DKK" and fires one click and
  // one change.
  combo.Text = "EUR";
  combo.UserSelect(0);
  EXPECT_EQ(combo.Text, "DKK");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 1);
}

TEST(Form, LooksUpByNameAndKind) {
  Form form;
  form.Add<Edit>("Price_Coal", "Fuel");
  EXPECT_TRUE(form.Has("Price_Coal"));
  EXPECT_EQ(form.edit("Price_Coal").Page(), "Fuel");
  // A name that exists under another kind throws MissingControl as well.
  EXPECT_THROW(form.button("Price_Coal"), MissingControl);
  EXPECT_THROW(form.edit("Price_Oil"), MissingControl);
  // Adding a second control under a taken name also throws MissingControl.
  EXPECT_THROW(form.Add<Edit>("Price_Coal"), MissingControl);
}

// A restore puts back every property of the saved controls and fires nothing; the handlers stay, and the
// controls left out of the save or added after it keep what they have.
TEST(Form, RestoresSavedStateWithoutFiringEvents) {
  Form form;
  Edit& edit = form.Add<Edit>("Demand", "Electricity");
  RadioGroup& group = form.Add<RadioGroup>("Strategy", "Simulation");
  RadioButton& technical = form.Add<RadioButton>("Technical", "Simulation");
  RadioButton& market = form.Add<RadioButton>("Market", "Simulation");
  Chart& chart = form.Add<Chart>("Cooling", "Cooling");
  Label& status = form.Add<Label>("Status", "");
  form.LinkRadioButtons();
  int events = 0;
  edit.OnChange = [&](Edit&) { ++events; };
  group.OnClick = [&](RadioGroup&) { ++events; };
  market.OnClick = [&](RadioButton&) { ++events; };
  chart.AddSeries("Demand", 0x00FF00).Add(1, 2);
  group.Items = {"1", "2", "3"};
  technical.SetChecked(true);
  status.Caption = "ready";
  edit.SetText("12");
  events = 0;

  // Only controls with a non-empty page are saved, so Status (page "") is left out: its caption
  // stays "busy", and saved.Get<Label>("Status") throws.
  const FormState saved = form.SaveState([](const Control& c) { return !c.Page().empty(); });
  edit.SetText("13");
  edit.Visible = false;
  group.SetItemIndex(2);
  market.SetChecked(true);
  chart.series("Demand").Clear();
  status.Caption = "busy";
  Edit& later = form.Add<Edit>("Later", "Electricity");
  later.SetText("7");
  events = 0;

  form.RestoreState(saved);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(edit.Text(), "12");
  EXPECT_TRUE(edit.Visible);
  // The group's index was never set before the save, so the restore brings back -1 and drops the
  // later 2.
  EXPECT_EQ(group.ItemIndex(), -1);
  EXPECT_TRUE(technical.Checked());
  EXPECT_FALSE(market.Checked());
  // The single point added before the save returns after the Clear.
  EXPECT_EQ(chart.series("Demand").Points.size(), 1u);
  EXPECT_EQ(status.Caption, "busy");
  EXPECT_EQ(later.Text(), "7");
  EXPECT_EQ(saved.Get<Edit>("Demand").Text(), "12");
  EXPECT_THROW(saved.Get<Label>("Status"), MissingControl);
  Form other;
  // A form that lacks the saved controls throws MissingControl on restore.
  EXPECT_THROW(other.RestoreState(saved), MissingControl);

  // The handlers and the sibling links are the live ones.
  market.SetChecked(true);
  EXPECT_FALSE(technical.Checked());
  edit.SetText("14");
  // One event is market's click and one is the change to "14"; technical being unchecked by market
  // shows that the sibling links survived the restore.
  EXPECT_EQ(events, 2);
}

TEST(Form, MessagesGoToTheSink) {
  Form form;
  RecordingMessageSink sink;
  form.ShowMessage("ignored without a sink");
  form.Messages = &sink;
  form.ShowMessage("File not found: x.txt");
  EXPECT_EQ(sink.Shown, (std::vector<std::string>{"File not found: x.txt"}));
}

}  // namespace
}  // namespace zv::forms
