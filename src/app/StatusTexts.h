// The status bar's timers: the 250 ms blink of the warning line and the load/run timer without effect.
// The texts themselves are written by StatusTxt, WarningTxt and RestrictionTxt
// (engine/core/MainWindowTexts.h).
#pragma once

#include <string>

#include "app/MainWindow.h"

namespace zv {

constexpr int kStatusTimerInterval = 250;  // ms between two blinks of the warning line
constexpr int kTimer1Interval = 100;       // ms; the timer that loads and runs switch on and off

// What the owner-draw handler of a status bar panel draws: the panel's text in the canvas style.
struct DrawnPanel {
  std::string Text;
  bool Bold = false;
};

// Gives Statustimer (enabled) and Timer1 (disabled) their intervals and handlers.
void InstallStatusTimers(TZorvaMainMenu& w);

// The owner-draw handler of panels 1 and 2: toggles the canvas style (exactly bold becomes regular,
// otherwise bold) and draws the panel's text in it.
DrawnPanel StatusBar1DrawPanel(TZorvaMainMenu& w, int panel);

// The blink: redraws panel 2 when it holds text (toggling the canvas style once more first when panel 1
// holds text too), then toggles the warning line between bold and regular.
void StatustimerTimer(TZorvaMainMenu& w);

}  // namespace zv
