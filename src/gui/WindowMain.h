// The window's entry: the application object, the program's look, the main window and the event loop.
#pragma once

#include <QApplication>
#include <string>

namespace zv::gui {

// The application object: an error that escapes an event handler is shown, never let end the program
// (every slot has its own guard; this is the last net).
class ZorvaApplication : public QApplication {
 public:
  ZorvaApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The program's look: the Fusion style, a calm light palette and the font, for the whole application.
void ApplyLook(QApplication& app);

// The program with its window: creates the model and the window (its creation handler runs), shows it
// (its first activation examines the command line, so "-i FILE" opens that data set) and runs the event
// loop until the window closes. Call only when a display is there (UnreachableDisplay); should the
// toolkit still find no platform to open the window on, the program ends with status 1 and the message of
// a missing display, which begins with `whyTheWindow` (WhyTheWindow).
int WindowMain(int& argc, char** argv, const std::string& whyTheWindow);

}  // namespace zv::gui
