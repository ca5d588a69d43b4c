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

// The program's look: the Fusion style (unless `style` is false: a style given on the command line
// stands), a calm light palette and the font, for the whole application.
void ApplyLook(QApplication& app, bool style = true);

// The program with its window: the application object takes the toolkit's own options out of the command
// line ("-style fusion", "-platform offscreen", ...); the rest is checked (RefuseWindowCommandLine: a word
// like a switch that neither takes ends the program with status 1 before the window shows). Then it
// creates the model and the window (its creation handler runs), shows it (its first activation examines
// the rest of the command line, so "-i FILE" opens that data set) and runs the event loop until the
// window closes. Call only when a display is there (UnreachableDisplay); should the toolkit still find no
// platform to open the window on, the program ends with status 1 and the message of a missing display
// (WhyTheWindow).
int WindowMain(int& argc, char** argv);

}  // namespace zv::gui
