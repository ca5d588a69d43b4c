// The window's tests: one application object on the offscreen platform for every test.
#include <gtest/gtest.h>

#include "gui/WindowMain.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (the build does it) needs no window system.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::gui::ZorvaApplication app(argc, argv);
  zv::gui::ApplyLook(app);
  return RUN_ALL_TESTS();
}
