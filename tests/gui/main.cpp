// The window's tests: one application object on the offscreen platform for every test.
#include <gtest/gtest.h>

#include "gui/WindowMain.h"

#if defined(__SANITIZE_ADDRESS__)
// The printer support of the window toolkit loads the print system's libraries, and at exit the leak
// checker of a sanitizer build meets a stale entry of their dynamic thread-local storage and crashes in its
// own thread tracer after every test passed. It leaves dynamically allocated thread-local storage out of
// what it scans; the program's own memory is checked as before.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (the build does it) needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::gui::ZorvaApplication app(argc, argv);
  zv::gui::ApplyLook(app);
  return RUN_ALL_TESTS();
}
