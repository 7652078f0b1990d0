#pragma once
// The observable state screens watch for playback; it owns the controller.

#include <memory>

#include "core/utils/observable.h"
#include "playback/playback.h"

namespace tw {

class PlaybackState : public Observable {
 public:
  // `handler` (the media session) may be null when none could be started.
  PlaybackState(std::unique_ptr<AudioPlayer> engine, MediaSessionHandler* handler,
                PlayDownloads* downloads = nullptr);

  Playback& playback() { return playback_; }
  const Playback& playback() const { return playback_; }

 private:
  Playback playback_;
};

}  // namespace tw
