// The status bar's timers.
#include "app/StatusTexts.h"

#include "forms/Form.h"

namespace zv {

namespace {

forms::StatusBar& StatusBar1(TZorvaMainMenu& w) {
  return w.m.form.Get<forms::StatusBar>("StatusBar1");
}

}  // namespace

void InstallStatusTimers(TZorvaMainMenu& w) {
  auto& blink = w.m.form.Get<forms::Timer>("Statustimer");
  blink.Interval = kStatusTimerInterval;
  blink.Active = true;
  blink.OnTimer = [&w](forms::Timer&) { StatustimerTimer(w); };

  // Loads and runs switch it on while they work; it has nothing to do.
  auto& timer1 = w.m.form.Get<forms::Timer>("Timer1");
  timer1.Interval = kTimer1Interval;
  timer1.Active = false;
  timer1.OnTimer = [](forms::Timer&) {};
}

// Each call flips the shared WarningCanvasBold before reading it, so successive draws alternate;
// Panels.at throws std::out_of_range for an index past the panels, a negative one included after
// the size_t cast.
DrawnPanel StatusBar1DrawPanel(TZorvaMainMenu& w, int panel) {
  w.WarningCanvasBold = !w.WarningCanvasBold;
  return DrawnPanel{StatusBar1(w).Panels.at(static_cast<std::size_t>(panel)), w.WarningCanvasBold};
}

void StatustimerTimer(TZorvaMainMenu& w) {
  const auto& panels = StatusBar1(w).Panels;
  if (!panels.at(2).empty()) {
    // Both panels holding text flips the style here and again in the draw, so from regular it
    // draws regular on every tick; panel 2 alone alternates each tick.
    if (!panels.at(1).empty()) w.WarningCanvasBold = !w.WarningCanvasBold;
    StatusBar1DrawPanel(w, 2);
  }
  auto& warning = w.m.form.label("laWarning");
  warning.Bold = !warning.Bold;
}

}  // namespace zv
