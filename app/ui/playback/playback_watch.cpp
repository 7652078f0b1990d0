/*
 * Takes a snapshot of playback on each playback-state notification and calls onChange and
 * onPosition only when it differs from the last one. The constructor's forced check calls both
 * once. While playing, a timeout repeats onPosition every kPositionRedrawMs; any other state stops
 * it.
 */
#include "ui/playback/playback_watch.h"

#include <glibmm/main.h>

#include "playback/playback.h"
#include "state/playback_state.h"
#include "ui/ui_context.h"

namespace tw::ui {

PlaybackSnapshot PlaybackSnapshot::of(const Playback& playback) {
  PlaybackSnapshot s;
  s.state = playback.playState();
  const auto& queue = playback.queue;
  auto track = playback.getCurrentMusicItem();
  // track stays empty without a valid index, while the texts still come from the reported item.
  if (queue.hasValidIndex()) s.track = track;
  s.title = track->title();
  s.artist = track->artistName();
  s.duration = track->duration();
  s.hasPicture = track->picture().has_value();
  s.currentIdx = queue.currentIdx();
  s.length = queue.length();
  s.changeCounter = queue.changeCounter();
  s.repeat = queue.repeatState();
  s.canNext = playback.canNext();
  s.canPrev = playback.canPrev();
  // The ratio counts in the comparison only when not playing, so progress during play is never a
  // change.
  if (s.state != PlayState::playing) s.stillRatio = playback.progressRatio();
  return s;
}

PlaybackWatch::PlaybackWatch(UiContext& context, std::function<void()> onChange,
                             std::function<void()> onPosition)
    : context_(context), onChange_(std::move(onChange)), onPosition_(std::move(onPosition)) {
  sub_ = Subscription(*context_.playbackState, [this] { check(false); });
  check(true);
}

PlaybackWatch::~PlaybackWatch() {
  timer_.disconnect();
}

void PlaybackWatch::check(bool force) {
  auto now = PlaybackSnapshot::of(context_.playback());
  const bool changed = force || !(now == last_);
  last_ = std::move(now);
  const bool playing = last_.state == PlayState::playing;
  // Started only once; later checks while playing leave the running timer alone.
  if (playing && !timer_.connected() && onPosition_) {
    timer_ = Glib::signal_timeout().connect(
        [this] {
          onPosition_();
          return true;
        },
        kPositionRedrawMs);
  } else if (!playing) {
    timer_.disconnect();
  }
  // An unchanged snapshot calls neither callback.
  if (!changed) return;
  if (onChange_) onChange_();
  if (onPosition_) onPosition_();
}

}  // namespace tw::ui
