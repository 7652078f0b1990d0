#include "ui/frame_animation.h"

#include <gdkmm/frameclock.h>

#include <algorithm>
#include <cmath>

namespace tw::ui {

double easeOutCubic(double t) {
  return 1 - std::pow(1 - t, 3);
}

double easeOutBack(double t) {
  constexpr double c1 = 1.70158, c3 = c1 + 1;
  return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
}

void FrameAnimation::start(double from, double to, double ms, Easing easing, Apply apply) {
  stop();
  from_ = from;
  to_ = to;
  ms_ = std::max(1.0, ms);
  easing_ = easing;
  apply_ = std::move(apply);
  startUs_ = -1;
  tickId_ = widget_.add_tick_callback(sigc::mem_fun(*this, &FrameAnimation::onFrame));
}

void FrameAnimation::stop() {
  if (!tickId_) return;
  // A widget whose GTK object is already gone (its owner being destroyed)
  // took its tick callbacks with it.
  if (GTK_IS_WIDGET(widget_.gobj())) widget_.remove_tick_callback(tickId_);
  tickId_ = 0;
}

bool FrameAnimation::onFrame(const Glib::RefPtr<Gdk::FrameClock>& clock) {
  const guint self = tickId_;
  const std::int64_t now = clock->get_frame_time();
  if (startUs_ < 0) startUs_ = now;
  const double t = std::min(1.0, (now - startUs_) / 1000.0 / ms_);
  const double eased = easing_ == Easing::outBack ? easeOutBack(t) : easeOutCubic(t);
  const bool done = t >= 1;
  // Cleared before applying: what the step sets off may start anew.
  if (done) tickId_ = 0;
  apply_(done ? to_ : from_ + (to_ - from_) * eased);
  return !done && tickId_ == self;
}

}  // namespace tw::ui
