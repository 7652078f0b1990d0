#pragma once
// The six playback bindings every navigation state carries.

#include <functional>
#include <memory>
#include <vector>

#include "input/key_binding.h"

namespace tw {

class Playback;

class PlaybackKeybindings {
 public:
  // `showCurrItemDialog` opens the item menu of the playing track (the screens provide it).
  PlaybackKeybindings(Playback& playback, std::function<void()> showCurrItemDialog)
      : playback_(playback), showCurrItemDialog_(std::move(showCurrItemDialog)) {}

  // Six new bindings reacting to key-down: toggle_playback, play_prev,
  // play_next, shuffle, toggle_repeat, show_current_item_dialog.
  std::vector<std::shared_ptr<KeyBinding>> getKeybindings();

 private:
  Playback& playback_;
  std::function<void()> showCurrItemDialog_;
};

}  // namespace tw
