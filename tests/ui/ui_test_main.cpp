// Screen tests run real widgets: GTK is initialised once (an application
// object that is never run) and each test pumps the main context itself.
#include <gtest/gtest.h>
#include <gtkmm/application.h>

#include <cstdlib>

#include "playback/gst/gst_init.h"
#include "ui/ui_fixture.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (at build time) needs no display.
  if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
  tw::test::countToolkitWarnings();
  setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 0);
  auto app = Gtk::Application::create("org.tunewright.uitests", Gio::APPLICATION_NON_UNIQUE);
  app->register_application();
  tw::initAudioEngine();
  return RUN_ALL_TESTS();
}
