/*
 * Hosts one layout widget, narrow or wide, and swaps it when the allocated size crosses the wide
 * threshold. on_size_allocate only schedules the swap for the next idle moment, cancelling any
 * earlier one. chooseLayout then swaps, records the choice in the application state and, for wide,
 * closes the narrow-only controls sheet. rebuild clears the built flag so chooseLayout builds
 * afresh.
 */
#include "ui/home/home_screen.h"

#include <glibmm/main.h>

#include "core/config/config.h"
#include "core/log/logger.h"
#include "state/app_state.h"
#include "ui/home/layout_rules.h"
#include "ui/home/main_page.h"
#include "ui/home/main_page_wide.h"
#include "ui/ui_context.h"
#include "ui/widget_utils.h"

namespace tw::ui {

HomeScreen::HomeScreen(UiContext& context)
    : Gtk::Box(Gtk::ORIENTATION_VERTICAL), context_(context) {
  set_hexpand(true);
  set_vexpand(true);
}

HomeScreen::~HomeScreen() {
  // Cancels a scheduled swap so the idle callback never runs on a destroyed screen.
  pending_.disconnect();
}

void HomeScreen::on_size_allocate(Gtk::Allocation& allocation) {
  Gtk::Box::on_size_allocate(allocation);
  const int width = allocation.get_width(), height = allocation.get_height();
  const bool wide = isWideWindow(width, height);
  // Before the first build this always schedules one.
  if (built_ && wide == wide_) return;
  // Swapping children inside an allocation pass is not allowed: after it.
  pending_.disconnect();
  pending_ = Glib::signal_idle().connect([this, width, height] {
    chooseLayout(width, height);
    return false;
  });
}

void HomeScreen::rebuild() {
  built_ = false;
  chooseLayout(get_allocated_width(), get_allocated_height());
}

void HomeScreen::chooseLayout(int width, int height) {
  const bool wide = isWideWindow(width, height);
  if (built_ && wide == wide_) return;
  built_ = true;
  wide_ = wide;
  context_.appState->isWide = wide;
  if (layout_) {
    discard(*this, layout_);
    layout_ = nullptr;
  }
  gLogger.view(std::string("layout: ") + (wide ? "wide" : "narrow"));
  if (wide) {
    layout_ = Gtk::make_managed<MainPageWide>(context_);
    // The controls sheet exists only in the narrow layout.
    context_.appState->controlsSheetDegree = OpenDegree::closed;
    // The toggle callback is optional and is called only when set.
    if (context_.appState->onSheetControlsToggle)
      context_.appState->onSheetControlsToggle(OpenDegree::closed);
  } else {
    layout_ = Gtk::make_managed<MainPage>(context_);
  }
  pack_start(*layout_, true, true);
  layout_->show_all();
}

}  // namespace tw::ui
