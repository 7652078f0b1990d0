/*
 * Draws a three-quarter arc in the widget's text colour that turns once per second while active. A
 * frame-clock tick callback updates the angle and queues redraws. start, stop, map, unmap and the
 * destructor call tick so the callback exists only while the spinner is both active and mapped.
 */
#include "ui/loading_spinner.h"

#include <atkmm/object.h>
#include <gdkmm/frameclock.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <cmath>

namespace tw::ui {

namespace {
constexpr double kTurnsPerSecond = 1.0;
}  // namespace

LoadingSpinner::LoadingSpinner() {
  set_size_request(16, 16);
  get_accessible()->set_role(Atk::ROLE_ANIMATION);
}

LoadingSpinner::~LoadingSpinner() {
  tick(false);
}

void LoadingSpinner::start() {
  active_ = true;
  tick(get_mapped());
  queue_draw();
}

void LoadingSpinner::stop() {
  active_ = false;
  tick(false);
  queue_draw();
}

void LoadingSpinner::on_map() {
  Gtk::DrawingArea::on_map();
  tick(active_);
}

void LoadingSpinner::on_unmap() {
  tick(false);
  Gtk::DrawingArea::on_unmap();
}

void LoadingSpinner::tick(bool on) {
  if (on && !tickId_) {
    tickId_ = add_tick_callback([this](const Glib::RefPtr<Gdk::FrameClock>& clock) {
      // Frame time is in microseconds. The angle comes from the clock rather than being
      // accumulated, e.g. 2.25 s gives 0.25 turn.
      angle_ = std::fmod(clock->get_frame_time() / 1e6 * kTurnsPerSecond, 1.0);
      queue_draw();
      return true;
    });
  } else if (!on && tickId_) {
    remove_tick_callback(tickId_);
    tickId_ = 0;
  }
}

bool LoadingSpinner::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  if (!active_) return true;
  const double w = get_allocated_width(), h = get_allocated_height();
  const double size = std::min(w, h);
  // Too small to draw an arc.
  if (size <= 2) return true;
  // Line width is a tenth of the smaller side, at least 1.5. The radius subtracts it so the stroke
  // stays inside: 16 px gives a 1.6 line and a 7.2 radius.
  const double line = std::max(1.5, size / 10);
  const auto colour = get_style_context()->get_color(get_state_flags());
  cr->set_source_rgba(colour.get_red(), colour.get_green(), colour.get_blue(), colour.get_alpha());
  cr->set_line_width(line);
  cr->set_line_cap(Cairo::LINE_CAP_ROUND);
  const double start = angle_ * 2 * M_PI;
  // The arc spans 1.5π, three quarters of a circle, starting at the current angle.
  cr->arc(w / 2, h / 2, (size - line) / 2, start, start + 1.5 * M_PI);
  cr->stroke();
  return true;
}

}  // namespace tw::ui
