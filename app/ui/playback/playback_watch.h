#pragma once
// The controller notifies on every 10 ms position tick. Screens must not
// rebuild that often: a PlaybackWatch compares a small snapshot of what they
// show and calls back only when it changed, and redraws the position from its
// own slower timer, which runs only while a track plays.

#include <sigc++/connection.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "playback/play_state.h"
#include "playback/playback_queue.h"
#include "ui/observe.h"
#include "ui/ui_context.h"

namespace tw {
class Playback;
class MusicItem;
}  // namespace tw

namespace tw::ui {

struct PlaybackSnapshot {
  PlayState state = PlayState::idle;
  // Null while the queue has no current track (the placeholder is shown).
  std::shared_ptr<MusicItem> track;
  std::string title;
  std::string artist;
  std::chrono::microseconds duration{0};
  bool hasPicture = false;
  int currentIdx = -1;
  int length = 0;
  int changeCounter = 0;
  RepeatState repeat = RepeatState::norepeat;
  bool canNext = false;
  bool canPrev = false;
  // Only while not playing: a seek in pause must redraw, ticks must not.
  double stillRatio = -1;

  static PlaybackSnapshot of(const Playback& playback);
  bool operator==(const PlaybackSnapshot&) const = default;
};

class PlaybackWatch {
 public:
  static constexpr unsigned kPositionRedrawMs = 150;

  // `onChange` runs now and whenever the snapshot changes; `onPosition` after
  // every `onChange` and every kPositionRedrawMs while playing.
  PlaybackWatch(UiContext& context, std::function<void()> onChange,
                std::function<void()> onPosition = {});
  ~PlaybackWatch();
  PlaybackWatch(const PlaybackWatch&) = delete;
  PlaybackWatch& operator=(const PlaybackWatch&) = delete;

  const PlaybackSnapshot& snapshot() const { return last_; }
  // Re-reads the controller now (for owners that changed something themselves).
  void refresh() { check(true); }

 private:
  void check(bool force);

  UiContext& context_;
  std::function<void()> onChange_;
  std::function<void()> onPosition_;
  PlaybackSnapshot last_;
  sigc::connection timer_;
  Subscription sub_;
};

}  // namespace tw::ui
