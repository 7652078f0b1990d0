#pragma once
// The position slider: follows the controller's progress ratio, cannot be
// moved while nothing is loaded, and seeks where the user lets it go.

#include <memory>

#include "ui/playback/drag_scale.h"
#include "ui/playback/playback_watch.h"
#include "ui/ui_context.h"

namespace tw::ui {

class PlaybackSlider : public DragScale {
 public:
  // Track thickness at rest and while dragged (1 and 6 in the wide bar, 6 and
  // 8 on the playback page).
  PlaybackSlider(UiContext& context, int restThickness, int dragThickness);
  ~PlaybackSlider() override;

  bool canDrag() const { return get_sensitive(); }
  // True from the release until the seek has finished.
  bool isSeeking() const { return seeking_; }

  // "  m:ss  ": the time at `ratio` of the current track.
  static std::string dragLabel(const Playback& playback, double ratio);

 private:
  void redraw();
  void redrawPosition();
  void seekTo(double ratio);
  void afterSeek();

  UiContext& context_;
  bool seeking_ = false;
  std::shared_ptr<PlaybackSlider*> self_;
  PlaybackWatch watch_;
};

}  // namespace tw::ui
