/*
 * A position slider over DragScale on a 0..1 ratio in 0.001 steps. Each commit starts a detached
 * seek. seeking_ holds off watch-driven position updates until the seek ends. The seek holds a
 * weak pointer to a shared pointer to this slider, which the destructor sets to null, so
 * completion reaches only a live slider.
 */
#include "ui/playback/playback_slider.h"

#include <chrono>

#include "core/async/task.h"
#include "core/log/logger.h"
#include "core/utils/format.h"
#include "playback/playback.h"
#include "ui/ui_context.h"

namespace tw::ui {

namespace {

Task<void> seekThenFollow(Playback& playback, double ratio, std::weak_ptr<PlaybackSlider*> slider,
                          std::function<void(PlaybackSlider*)> done) {
  // A failed seek is logged, and the slider still resumes following afterwards.
  try {
    auto seeking = playback.seek(ratio);
    co_await seeking;
  } catch (const std::exception& e) {
    gLogger.error(std::string("Seek from the slider failed: ") + e.what());
  }
  // The lock fails once the slider and its shared pointer are gone.
  if (auto alive = slider.lock()) done(*alive);
}

}  // namespace

PlaybackSlider::PlaybackSlider(UiContext& context, int restThickness, int dragThickness)
    : DragScale(0.0, 1.0, 0.001),
      context_(context),
      self_(std::make_shared<PlaybackSlider*>(this)),
      watch_(
          context, [this] { redraw(); }, [this] { redrawPosition(); }) {
  setThickness(restThickness, dragThickness);
  setDragLabel([this](double ratio) { return dragLabel(context_.playback(), ratio); });
  signalCommit.connect([this](double ratio) { seekTo(ratio); });
}

PlaybackSlider::~PlaybackSlider() {
  *self_ = nullptr;
}

std::string PlaybackSlider::dragLabel(const Playback& playback, double ratio) {
  auto duration = playback.getCurrentMusicItem()->duration();
  // Scales the duration by the ratio: 0.5 of a 180 s track formats 90 s.
  auto at = std::chrono::microseconds(static_cast<long long>(ratio * duration.count()));
  return "  " + formatDuration(at) + "  ";
}

void PlaybackSlider::redraw() {
  // Going idle disables the slider, which also ends a held drag in DragScale without a commit.
  set_sensitive(!context_.playback().isIdle());
}

void PlaybackSlider::redrawPosition() {
  // Skipped while seeking, so the thumb does not jump back to the old position.
  if (seeking_) return;
  follow(context_.playback().progressRatio());
}

void PlaybackSlider::seekTo(double ratio) {
  seeking_ = true;
  seekThenFollow(context_.playback(), ratio, self_, [](PlaybackSlider* s) {
    if (s) s->afterSeek();
  }).detach();
}

void PlaybackSlider::afterSeek() {
  seeking_ = false;
  redrawPosition();
}

}  // namespace tw::ui
