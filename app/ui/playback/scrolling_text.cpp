/*
 * Scrolls a line of text that is wider than its allocation. ScrollingTextTicker holds only the
 * timing (rest, step, wrap), and ScrollingText feeds it the measured text width and allocated
 * width, drives it from a timeout, and draws two copies of the layout one period apart. Every
 * change of text, width, style or mapping goes through restart(), which resets the ticker to
 * offset 0 with a full rest. The timer is started only while the widget is mapped and the text
 * overflows, and unmapping stops it. Between ticks, on_draw slides from the previous offset to the
 * new one.
 */
#include "ui/playback/scrolling_text.h"

#include <glibmm/main.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>

namespace tw::ui {

// Every reset begins a full rest, so a text caught mid-scroll jumps back to offset 0 and waits
// kRestTicks ticks (40 × 50 ms = 2 s) again.
void ScrollingTextTicker::reset(int textWidth, int availableWidth) {
  textWidth_ = textWidth;
  available_ = availableWidth;
  offset_ = 0;
  rest_ = kRestTicks;
}

bool ScrollingTextTicker::tick() {
  if (!scrolls()) return false;
  if (rest_ > 0) {
    --rest_;
    return false;
  }
  // Once the rest is over, each tick moves 6 px. For example, a 200 px text has a period of 280:
  // the offset runs 0, 6, … 276, and the next step (282) wraps to 0 and starts a new rest.
  offset_ += kStepPx;
  if (offset_ >= period()) {
    offset_ = 0;
    rest_ = kRestTicks;
  }
  return true;
}

ScrollingText::ScrollingText(const std::string& text) : text_(text) {
  layout_ = create_pango_layout(text_);
}

ScrollingText::~ScrollingText() {
  timer_.disconnect();
}

void ScrollingText::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  layout_->set_text(text_);
  // The natural width is the text width, so a new text must be measured again.
  queue_resize();
  restart();
}

void ScrollingText::setXAlign(double xalign) {
  xalign_ = xalign;
  queue_draw();
}

int ScrollingText::textWidth() const {
  int w = 0, h = 0;
  layout_->get_pixel_size(w, h);
  return w;
}

void ScrollingText::get_preferred_width_vfunc(int& minimum, int& natural) const {
  // A minimum of 0 lets the widget be given less than the text needs, which is the case that
  // scrolls.
  minimum = 0;
  natural = textWidth();
}

void ScrollingText::get_preferred_height_vfunc(int& minimum, int& natural) const {
  int w = 0, h = 0;
  layout_->get_pixel_size(w, h);
  minimum = natural = h;
}

void ScrollingText::on_size_allocate(Gtk::Allocation& allocation) {
  const int before = get_allocated_width();
  Gtk::DrawingArea::on_size_allocate(allocation);
  // Only a change of width resets the scroll; an allocation that only moves keeps the current
  // offset.
  if (allocation.get_width() != before) restart();
}

void ScrollingText::on_style_updated() {
  Gtk::DrawingArea::on_style_updated();
  // The font comes from the style: measure again.
  layout_->context_changed();
  queue_resize();
  restart();
}

void ScrollingText::on_map() {
  Gtk::DrawingArea::on_map();
  // restart() starts a timer only while mapped, so a text that already overflows gets its timer
  // here.
  restart();
}

void ScrollingText::on_unmap() {
  timer_.disconnect();
  Gtk::DrawingArea::on_unmap();
}

void ScrollingText::restart() {
  timer_.disconnect();
  ticker_.reset(textWidth(), get_allocated_width());
  fromOffset_ = 0;
  queue_draw();
  // Only a text that does not fit costs a timer.
  if (get_mapped() && ticker_.scrolls())
    timer_ = Glib::signal_timeout().connect(sigc::mem_fun(*this, &ScrollingText::onTick),
                                            ScrollingTextTicker::kTickMs);
}

bool ScrollingText::onTick() {
  const int before = ticker_.offset();
  if (ticker_.tick()) {
    // A jump back to the start is not animated.
    fromOffset_ = ticker_.offset() == 0 ? 0 : before;
    stepStartUs_ = g_get_monotonic_time();
    queue_draw();
  }
  return true;
}

bool ScrollingText::on_draw(const Cairo::RefPtr<Cairo::Context>& cr) {
  auto style = get_style_context();
  const int width = get_allocated_width();
  const int height = get_allocated_height();
  int tw = 0, th = 0;
  layout_->get_pixel_size(tw, th);
  const double y = (height - th) / 2.0;
  if (!ticker_.scrolls()) {
    style->render_layout(cr, std::max(0.0, (width - tw) * xalign_), y, layout_);
    return true;
  }
  double offset = ticker_.offset();
  // t is the fraction of one tick elapsed since the last step. For example, 25 ms after a step
  // from 12 to 18, t = 0.5 and the text is drawn at 15. Queuing another draw while t < 1 keeps
  // frames coming until the step completes.
  const double t = (g_get_monotonic_time() - stepStartUs_) / 1000.0 / ScrollingTextTicker::kTickMs;
  if (t < 1 && offset != fromOffset_) {
    offset = fromOffset_ + (offset - fromOffset_) * std::max(0.0, t);
    queue_draw();
  }
  style->render_layout(cr, -offset, y, layout_);
  // The second copy starts one period to the right, after the pad and gap, so it fills the space
  // the first copy leaves.
  style->render_layout(cr, -offset + ticker_.period(), y, layout_);
  return true;
}

}  // namespace tw::ui
