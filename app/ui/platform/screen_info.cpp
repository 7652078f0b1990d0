/*
 * Keeps one ScreenInfo bound to the main window in a static slot. registerWith replaces it, and it
 * is null before that. screenSize reports the work area and scale factor of one chosen monitor.
 */
#include "ui/platform/screen_info.h"

#include <gdkmm/display.h>
#include <gdkmm/monitor.h>
#include <gtkmm/window.h>

#include <memory>

namespace tw::platform {

namespace {
std::unique_ptr<ScreenInfo>& slot() {
  static std::unique_ptr<ScreenInfo> s;
  return s;
}
}  // namespace

void ScreenInfo::registerWith(Gtk::Window& window) {
  slot().reset(new ScreenInfo(window));
}

ScreenInfo* ScreenInfo::instance() {
  return slot().get();
}

ScreenSize ScreenInfo::screenSize() const {
  auto display = window_.get_display();
  if (!display) return {};
  Glib::RefPtr<Gdk::Monitor> monitor;
  // The window's own monitor is used only when it has a GdkWindow. Otherwise the primary monitor
  // is used, then the first one, and with no monitor the defaults {0, 0, 1} are returned.
  if (auto gdkWindow = window_.get_window()) monitor = display->get_monitor_at_window(gdkWindow);
  if (!monitor) monitor = display->get_primary_monitor();
  if (!monitor && display->get_n_monitors() > 0) monitor = display->get_monitor(0);
  if (!monitor) return {};
  Gdk::Rectangle area;
  monitor->get_workarea(area);
  return {area.get_width(), area.get_height(), monitor->get_scale_factor()};
}

}  // namespace tw::platform
