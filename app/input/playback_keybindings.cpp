/*
 * Builds the playback key bindings. Each one wraps a Playback call in a KeyBinding that fires on
 * key-down only and whose callback returns a null FocusState pointer. The Playback calls that
 * return tasks are detached, so the key handler does not wait for them to finish.
 */
#include "input/playback_keybindings.h"

#include "core/log/logger.h"
#include "playback/playback.h"

namespace tw {

std::vector<std::shared_ptr<KeyBinding>> PlaybackKeybindings::getKeybindings() {
  const std::vector<KeyEventType> down{KeyEventType::down};
  auto make = [&](KeyboardAction action, std::function<void()> run) {
    return std::make_shared<KeyBinding>(
        action,
        [run = std::move(run)]() -> FocusState* {
          run();
          return nullptr;
        },
        down);
  };
  // The lambdas below hold a reference to the Playback, so the bindings must not outlive it. The
  // dialog callback is copied into its binding, so no binding refers back to this object.
  Playback& p = playback_;
  return {
      make(KeyboardAction::toggle_playback,
           [&p] {
             // Toggling while nothing is loaded only logs and changes nothing.
             if (p.isIdle()) {
               gLogger.log("Idle toggle");
               return;
             }
             p.togglePlayback().detach();
           }),
      make(KeyboardAction::play_prev,
           [&p] {
             if (p.canPrev()) p.playPrev().detach();
           }),
      make(KeyboardAction::play_next,
           [&p] {
             if (p.canNext()) p.playNext().detach();
           }),
      make(KeyboardAction::shuffle,
           [&p] {
             if (!p.isIdle()) p.shuffle().detach();
           }),
      make(KeyboardAction::toggle_repeat, [&p] { p.toggleRepeat(); }),
      make(KeyboardAction::show_current_item_dialog,
           [show = showCurrItemDialog_] {
             if (show) show();
           }),
  };
}

}  // namespace tw
