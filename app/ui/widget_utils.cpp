#include "ui/widget_utils.h"

#include <glibmm/main.h>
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

}  // namespace tw::ui
