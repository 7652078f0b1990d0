#include "ui/inputs/input_focus.h"

#include <gtkmm/entry.h>

namespace tw::ui {

namespace {
InputFocusListener& listener() {
  static InputFocusListener instance;
  return instance;
}

void report(bool hasFocus) {
  // A copy: the listener may replace itself while it runs.
  if (auto current = listener()) current(hasFocus);
}
}  // namespace

void setInputFocusListener(InputFocusListener newListener) {
  listener() = std::move(newListener);
}

void registerInputFocus(Gtk::Entry& entry) {
  // Ahead of the entry's own handlers, and never stopping the event: the entry
  // must still see its focus change (cursor, selection, focus-out commit).
  entry.signal_focus_in_event().connect(
      [](GdkEventFocus*) {
        report(true);
        return false;
      },
      false);
  entry.signal_focus_out_event().connect(
      [](GdkEventFocus*) {
        report(false);
        return false;
      },
      false);
}

}  // namespace tw::ui
