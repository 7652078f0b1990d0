#pragma once
// The two sides of the desktop media session: what the playback controller
// tells it (MediaSessionHandler) and what it asks of the controller
// (MediaControls).

#include <chrono>
#include <memory>

#include "core/async/task.h"
#include "playback/play_state.h"

namespace tw {

class MusicItem;

class MediaControls {
 public:
  virtual ~MediaControls() = default;
  virtual PlayState playState() const = 0;
  virtual bool canNext() const = 0;
  virtual bool canPrev() const = 0;
  // The counter's end position (the track's whole-second duration), in ms.
  virtual long long endMillis() const = 0;
  virtual Task<void> togglePlaybackAsync() = 0;
  virtual Task<void> playNextAsync() = 0;
  virtual Task<void> playPrevAsync() = 0;
  virtual Task<void> seekAsync(double ratio) = 0;
};

class MediaSessionHandler {
 public:
  virtual ~MediaSessionHandler() = default;
  // Gives the handler the controller it drives.
  virtual Task<void> initAsync(MediaControls& controls) = 0;
  // Publishes the state after every change of the controller.
  virtual Task<void> setUniversalState(PlayState state, std::shared_ptr<MusicItem> track,
                                       std::chrono::milliseconds position) = 0;
  // Called on every position tick; republishes only when the controls changed.
  virtual void updateControlsIfChanged(std::chrono::milliseconds position) = 0;
  virtual void dispose() = 0;
};

}  // namespace tw
