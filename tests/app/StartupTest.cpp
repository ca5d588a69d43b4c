// The start-up sequence and the status bar's timers.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/StatusTexts.h"
#include "dataset/Errors.h"
#include "engine/core/MainWindowTexts.h"

namespace zv {
namespace {

const std::vector<std::string>& Panels(Model& m) {
  return m.form.Get<forms::StatusBar>("StatusBar1").Panels;
}

TEST(Startup, ShowsTheStartupDataSetWithItsCaptions) {
  test::StartedProgram program;
  program.m().form.label("laWarning").Caption = "left over";
  program.m().form.Get<forms::StatusBar>("StatusBar1").Panels[1] = "restricted";
  program.Start();
  TZorvaMainMenu& w = program.w();
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1: Startdata");
  EXPECT_EQ(w.RibbonCaption, w.Caption);
  EXPECT_EQ(program.m().input.DataSetName, "Startdata");
  EXPECT_TRUE(w.FileName.empty());
  EXPECT_EQ(Panels(program.m())[1], "");
  EXPECT_FALSE(program.m().FormLoading);
  EXPECT_FALSE(w.UpdatesLocked);
  EXPECT_FALSE(w.TerminateRequested);
  EXPECT_EQ(program.m().delim, ' ');  // no batch mode: the column separator stays the screen's
  EXPECT_EQ(program.m().form.edit("EditEndHour").Text(), "8784");
  EXPECT_TRUE(program.Messages.Shown.empty());
}

// The window's creation wires the input pages: start-up writes their unit captions and summaries, and a
// click on a page's choice runs its handler at once.
TEST(Startup, InputPagesShowTheStartupDataSetAndAnswerClicks) {
  test::StartedProgram program;
  program.Start();
  Model& m = program.m();
  EXPECT_EQ(m.form.label("Label20").Caption, m.input.EnergyUnit);
  EXPECT_FALSE(m.form.label("Sum_WishExport").Caption.empty());
  ASSERT_EQ(m.input.Input_Button_Price, "No");
  m.form.radioButton("radio_market_optimisation").SetChecked(true);
  EXPECT_EQ(m.input.Input_Button_Price, "New");
}

TEST(Startup, RunsOnlyAtTheFirstActivation) {
  test::StartedProgram program;
  program.Start();
  program.m().input.DataSetName = "edited";
  program.m().form.edit("EditEndHour").SetText("100");
  program.Start();
  EXPECT_EQ(program.m().input.DataSetName, "edited");
  EXPECT_EQ(program.m().form.edit("EditEndHour").Text(), "100");
}

TEST(Startup, FailingCommandLineUnlocksTheWindowAndKeepsTheStartupDataSet) {
  test::StartedProgram program;
  EXPECT_THROW(program.Start({"-i", "no such data set.txt"}), FileNotFoundError);
  EXPECT_FALSE(program.w().UpdatesLocked);
  EXPECT_FALSE(program.w().TerminateRequested);
  EXPECT_EQ(program.m().input.DataSetName, "Startdata");
  EXPECT_TRUE(program.w().FileName.empty());
  // A mode's switch without its data set or count is no command line to open the window with.
  for (const char* alone : {"-i", "-pflow"}) {
    test::StartedProgram refused;
    EXPECT_THROW(refused.Start({alone}), ZorvaError) << alone;
    EXPECT_FALSE(refused.w().UpdatesLocked) << alone;
  }
}

// A first word that is no switch opens the window; one like a switch that names no mode is a mode
// misspelt, refused before anything starts.
TEST(Startup, UnrecognisedCommandLinesOpenTheWindow) {
  test::StartedProgram program;
  program.Start({"Startdata.txt"});
  EXPECT_FALSE(program.w().TerminateRequested);
  EXPECT_EQ(program.m().delim, ' ');
  test::StartedProgram refused;
  EXPECT_THROW(refused.Start({"-PFLOW", "1", "a.txt"}), ZorvaError);
  EXPECT_FALSE(refused.w().UpdatesLocked);
}

TEST(StatusTimers, WarningLineBlinksEveryQuarterSecond) {
  test::StartedProgram program;
  InstallStatusTimers(program.w());
  auto& blink = program.m().form.Get<forms::Timer>("Statustimer");
  auto& timer1 = program.m().form.Get<forms::Timer>("Timer1");
  EXPECT_EQ(blink.Interval, 250);
  EXPECT_TRUE(blink.Active);
  EXPECT_EQ(timer1.Interval, 100);
  EXPECT_FALSE(timer1.Active);

  WarningTxt(program.m().form, "Critical excess");
  const auto& warning = program.m().form.label("laWarning");
  EXPECT_FALSE(warning.Bold);
  blink.Fire();
  EXPECT_TRUE(warning.Bold);
  blink.Fire();
  EXPECT_FALSE(warning.Bold);
  EXPECT_FALSE(program.w().WarningCanvasBold);  // panel 2 is empty: nothing is drawn
}

TEST(StatusTimers, OwnerDrawnPanelAlternatesBetweenBoldAndRegular) {
  test::StartedProgram program;
  auto& panels = program.m().form.Get<forms::StatusBar>("StatusBar1").Panels;
  panels[2] = "second warning";
  StatustimerTimer(program.w());
  EXPECT_TRUE(program.w().WarningCanvasBold);
  panels[1] = "restriction";  // a text in panel 1 toggles once more before the drawing toggles
  StatustimerTimer(program.w());
  EXPECT_TRUE(program.w().WarningCanvasBold);
  const DrawnPanel drawn = StatusBar1DrawPanel(program.w(), 2);
  EXPECT_EQ(drawn.Text, "second warning");
  EXPECT_FALSE(drawn.Bold);
}

}  // namespace
}  // namespace zv
