#include "ui/actions/snack_bar.h"

#include <glibmm/main.h>
#include <gtkmm/eventbox.h>
#include <gtkmm/label.h>

#include <cmath>

#include "core/async/main_loop.h"
#include "core/log/logger.h"
#include "state/app_state.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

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
  bar_->add(*label);
  bar_->get_style_context()->add_class("tw-snackbar");
  bar_->set_halign(Gtk::ALIGN_FILL);
  bar_->set_valign(Gtk::ALIGN_END);
  const bool wide = hasCtx() && ctx().appState && ctx().appState->isWide;
  bar_->set_margin_start(wide ? 25 : 15);
  bar_->set_margin_end(wide ? 25 : 15);
  bar_->set_margin_bottom(wide ? 90 : 50);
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
