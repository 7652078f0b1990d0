/*
 * Follows one pointer drag in root coordinates. begin() records the press point and time. update()
 * locks an axis once movement exceeds kAxisLockPx; for a vertical drag it returns the downward
 * distance and smooths the upward speed. end() reports the axis and speed, then resets through
 * cancel().
 */
#include "ui/playback/sheet_drag.h"

#include <gtk/gtk.h>

#include <cmath>

#include "ui/playback/cover_carousel.h"

namespace tw::ui {

namespace {

constexpr int kAxisLockPx = 8;
// Letting go later than this after the last move is no fling.
constexpr std::uint32_t kFlingPauseMs = 100;

}  // namespace

bool SheetDrag::begin() {
  pressed_ = currentEventRootPoint(startX_, startY_);
  axis_ = Axis::undecided;
  lastY_ = startY_;
  lastTime_ = gtk_get_current_event_time();
  velocity_ = 0;
  return pressed_;
}

std::optional<double> SheetDrag::update(double span) {
  double x = 0, y = 0;
  if (!pressed_ || span <= 0 || !currentEventRootPoint(x, y)) return std::nullopt;
  const double dx = x - startX_, dy = y - startY_;
  if (axis_ == Axis::undecided) {
    // Ties go to vertical: a move of 9 px in both directions locks the vertical axis.
    if (std::abs(dy) > kAxisLockPx && std::abs(dy) >= std::abs(dx))
      axis_ = Axis::vertical;
    else if (std::abs(dx) > kAxisLockPx)
      axis_ = Axis::horizontal;
  }
  if (axis_ != Axis::vertical) return std::nullopt;
  const std::uint32_t time = gtk_get_current_event_time();
  // Skipped when the event time did not advance, which avoids dividing by zero.
  if (time > lastTime_) {
    // For example, with a span of 500, moving up 10 px in 20 ms gives 10/500/0.02 = 1 span/s. This
    // is blended 60/40 with the previous estimate.
    const double instant = -(y - lastY_) / span / ((time - lastTime_) / 1000.0);
    velocity_ = 0.6 * instant + 0.4 * velocity_;
  }
  lastY_ = y;
  lastTime_ = time;
  return dy;
}

SheetDrag::Result SheetDrag::end() {
  // A release more than 100 ms after the last move reports a speed of 0.
  if (gtk_get_current_event_time() > lastTime_ + kFlingPauseMs) velocity_ = 0;
  const Result result{axis_, velocity_};
  cancel();
  return result;
}

void SheetDrag::cancel() {
  pressed_ = false;
  axis_ = Axis::undecided;
}

}  // namespace tw::ui
