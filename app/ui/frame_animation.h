#pragma once
// Moves a number from one value to another over a given time, one step per
// frame of a widget's frame clock (sheets, scroll positions, carousels).

#include <gtkmm/widget.h>

#include <cstdint>
#include <functional>

namespace tw::ui {

double easeOutCubic(double t);
// Overshoots a little before settling.
double easeOutBack(double t);

enum class Easing { outCubic, outBack };

class FrameAnimation {
 public:
  using Apply = std::function<void(double value)>;

  explicit FrameAnimation(Gtk::Widget& widget) : widget_(widget) {}
  ~FrameAnimation() { stop(); }
  FrameAnimation(const FrameAnimation&) = delete;
  FrameAnimation& operator=(const FrameAnimation&) = delete;

  // Replaces a running animation. `apply` gets every step's value, the last
  // one exactly `to`; it may stop or restart the animation.
  void start(double from, double to, double ms, Easing easing, Apply apply);
  void stop();
  bool isRunning() const { return tickId_ != 0; }
  // Where the running (or last) animation goes.
  double target() const { return to_; }

 private:
  bool onFrame(const Glib::RefPtr<Gdk::FrameClock>& clock);

  Gtk::Widget& widget_;
  guint tickId_ = 0;
  std::int64_t startUs_ = -1;
  double from_ = 0, to_ = 0, ms_ = 1;
  Easing easing_ = Easing::outCubic;
  Apply apply_;
};

}  // namespace tw::ui
