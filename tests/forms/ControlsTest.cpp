// Event rules of the control model: a different value fires, the same value fires nothing.
#include <gtest/gtest.h>

#include "forms/Form.h"

namespace zv::forms {
namespace {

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
  EXPECT_EQ(clicks, 2);
}

TEST(Controls, CheckingARadioButtonUnchecksSiblingsSilently) {
  Form form;
  RadioButton& tech = form.Add<RadioButton>("radio_tech_optimisation", "Simulation");
  RadioButton& market = form.Add<RadioButton>("radio_market_optimisation", "Simulation");
  RadioButton& other = form.Add<RadioButton>("unrelated", "Other");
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
  EXPECT_THROW(form.button("Price_Coal"), MissingControl);
  EXPECT_THROW(form.edit("Price_Oil"), MissingControl);
  EXPECT_THROW(form.Add<Edit>("Price_Coal"), MissingControl);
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
