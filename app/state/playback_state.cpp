/*
 * Builds the controller so each of its changes notifies this state's listeners, and starts the
 * media session when one is given.
 */
#include "state/playback_state.h"

namespace tw {

PlaybackState::PlaybackState(std::unique_ptr<AudioPlayer> engine, MediaSessionHandler* handler,
                             PlayDownloads* downloads)
    : playback_(
          std::move(engine), [this] { notifyListeners(); }, downloads) {
  if (!handler) return;
  playback_.notifications = handler;
  handler->initAsync(playback_).detach();
}

}  // namespace tw
