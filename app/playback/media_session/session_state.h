#pragma once
// What the player publishes to the desktop's media session (the current track
// and how playback can be driven) and the commands that come back from it.

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"

namespace tw {

// The current track as the desktop shows it.
struct MediaItem {
  std::string id;
  std::string title;
  std::string album;
  std::string artist;
  std::chrono::microseconds duration{0};
  // A file URI; empty when there is no picture.
  std::string artUri;

  bool operator==(const MediaItem&) const = default;
};

enum class MediaAction { skipToPrevious, play, pause, stop, skipToNext, seek };

// A button of the desktop's player widget.
struct MediaControl {
  std::string label;
  MediaAction action = MediaAction::play;

  bool operator==(const MediaControl&) const = default;
};

enum class ProcessingState { idle, loading, ready, completed };

struct MediaPlaybackState {
  std::vector<MediaControl> controls;
  // Actions offered without a button.
  std::vector<MediaAction> systemActions;
  std::chrono::milliseconds position{0};
  ProcessingState processingState = ProcessingState::idle;
  bool playing = false;

  bool hasControl(MediaAction action) const {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const MediaControl& c) { return c.action == action; });
  }
  bool hasSystemAction(MediaAction action) const {
    return std::find(systemActions.begin(), systemActions.end(), action) != systemActions.end();
  }
};

// What the desktop asks of the player. Positions are from the track's start.
class MediaCommands {
 public:
  virtual ~MediaCommands() = default;
  virtual Task<void> playAsync() = 0;
  virtual Task<void> pauseAsync() = 0;
  virtual Task<void> skipToNextAsync() = 0;
  virtual Task<void> skipToPreviousAsync() = 0;
  virtual Task<void> seekAsync(std::chrono::milliseconds position) = 0;
};

}  // namespace tw
