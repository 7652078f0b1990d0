#include "ui/widget_utils.h"

#include <glibmm/main.h>
#include <gtk/gtk.h>
#include <gtkmm/container.h>

namespace tw::ui {

void discard(Gtk::Container& parent, Gtk::Widget* child) {
  if (!child) return;
  parent.remove(*child);
  Glib::signal_idle().connect_once([child] { delete child; });
}

void discardChildren(Gtk::Container& parent) {
  for (auto* child : parent.get_children()) discard(parent, child);
}

void wheelOnlyWhenFocused(Gtk::Widget& control) {
  control.add_events(Gdk::SCROLL_MASK | Gdk::SMOOTH_SCROLL_MASK);
  control.signal_scroll_event().connect(
      [&control](GdkEventScroll*) {
        if (control.has_focus()) return false;
        // The control's own handler does not run; the event goes on to the
        // scrolling page around it.
        g_signal_stop_emission_by_name(control.gobj(), "scroll-event");
        return false;
      },
      false);
}

}  // namespace tw::ui
