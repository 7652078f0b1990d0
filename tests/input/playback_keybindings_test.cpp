/*
 * Checks that PlaybackKeybindings yields six named bindings which, once given keys and activated
 * on a KeyboardHandler, drive a Playback and the dialog callback on key-down only. The audio sink
 * is set through the environment to a GStreamer fakesink, so the player needs no sound device.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/async/main_loop.h"
#include "input/keyboard_handler.h"
#include "input/playback_keybindings.h"
#include "playback/gst/gst_audio_player.h"
#include "playback/playback.h"
#include "support/captured_output.h"

namespace tw {
namespace {

TEST(PlaybackKeybindings, SixDownBindingsThatDriveTheController) {
  setenv("MARROWDECK_AUDIO_SINK", "fakesink sync=true", 1);
  test::beginCapture();
  Playback playback(std::make_unique<GstAudioPlayer>(), [] {});
  int dialogs = 0;
  auto bindings = PlaybackKeybindings(playback, [&] { ++dialogs; }).getKeybindings();
  ASSERT_EQ(bindings.size(), 6u);
  std::vector<std::string> names;
  for (auto& b : bindings) names.push_back(b->getName());
  EXPECT_EQ(names, (std::vector<std::string>{"toggle_playback", "play_prev", "play_next", "shuffle",
                                             "toggle_repeat", "show_current_item_dialog"}));

  KeyboardHandler keyboard;
  const std::vector<std::string> keys{"T", "P", "N", "S", "R", "I"};
  for (size_t i = 0; i < bindings.size(); ++i) {
    bindings[i]->keyCodes = {keys[i]};
    bindings[i]->activate(keyboard);
  }
  auto press = [&](const std::string& key) { return keyboard.handleKeyCode("[down] " + key); };

  // Each press returns true because a callback ran, even when the idle player does nothing but
  // log.
  EXPECT_TRUE(press("T"));  // idle: only logged
  EXPECT_TRUE(press("N"));  // nothing to go to
  EXPECT_TRUE(press("S"));  // idle: no shuffle
  EXPECT_TRUE(press("R"));
  EXPECT_EQ(playback.queue.repeatState(), RepeatState::repeatAll);
  EXPECT_TRUE(press("I"));
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(keyboard.handleKeyCode("[up] T"));  // key-down only
  EXPECT_TRUE(playback.isIdle());
  // Disposed while output is still captured, so the idle toggle line is searched in everything
  // printed during the test.
  playback.dispose();
  EXPECT_NE(test::endCapture().find("Idle toggle"), std::string::npos);
}

}  // namespace
}  // namespace tw
