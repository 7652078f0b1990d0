#include "ui/actions/snack_bar.h"

#include <glibmm/main.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>
#include <gtkmm/overlay.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "state/app_state.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

namespace {

// How far the notification rests above the bottom of `overlay`: over the
// bars along the bottom edge (the playback bar with its position slider, the
// tab bar), else `fallback`.
int bottomInset(Gtk::Overlay& overlay, int fallback) {
  auto* page = overlay.get_child();
  const int height = overlay.get_allocated_height();
  if (!page || height <= 1) return fallback;
  int top = height;
  std::function<void(Gtk::Widget&)> visit = [&](Gtk::Widget& widget) {
    if (!widget.get_is_drawable()) return;
    if (widget.get_style_context()->has_class("tw-bottom-bar")) {
      int x = 0, y = 0;
      if (widget.translate_coordinates(overlay, 0, 0, x, y) &&
          y + widget.get_allocated_height() >= height - 2)
        top = std::min(top, y);
      return;
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget))
      for (auto* child : container->get_children()) visit(*child);
  };
  visit(*page);
  return top < height ? height - top + 12 : fallback;
}

}  // namespace

SnackBarHost::~SnackBarHost() {
  hide();
}

void SnackBarHost::show(const std::string& text) {
  hide();
  text_ = text;
  gLogger.view("snackbar: " + text);
  bar_ = Gtk::make_managed<Gtk::EventBox>();
  auto* label = Gtk::make_managed<Gtk::Label>(text);
  label->set_line_wrap(true);
  label->set_xalign(0);
  // The event box draws the frame but takes no padding of its own.
  label->set_margin_start(16);
  label->set_margin_end(16);
  label->set_margin_top(10);
  label->set_margin_bottom(10);
  bar_->add(*label);
  bar_->get_style_context()->add_class("tw-snackbar");
  bar_->set_halign(Gtk::ALIGN_FILL);
  bar_->set_valign(Gtk::ALIGN_END);
  const bool wide = hasCtx() && ctx().appState && ctx().appState->isWide;
  bar_->set_margin_start(wide ? 25 : 15);
  bar_->set_margin_end(wide ? 25 : 15);
  bar_->set_margin_bottom(bottomInset(overlay_, wide ? 90 : 50));
  bar_->add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK);
  bar_->signal_button_press_event().connect([this](GdkEventButton* e) {
    pressX_ = e->x_root;
    return true;
  });
  bar_->signal_button_release_event().connect([this](GdkEventButton*) {
    // A swipe or a click both dismiss; after the handler returns.
    whenIdle(lifetime_.token(), [this] { hide(); });
    return true;
  });
  overlay_.add_overlay(*bar_);
  bar_->show_all();
  timer_.start(std::chrono::milliseconds(kShowMs), [this] { hide(); });
}

void SnackBarHost::hide() {
  timer_.stop();
  if (!bar_) return;
  auto* bar = bar_;
  bar_ = nullptr;
  discard(overlay_, bar);
}

}  // namespace tw::ui
