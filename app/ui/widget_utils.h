#pragma once
// Removing a managed widget from its container does not free it: screens
// that replace their children go through discard(), which removes the child
// at once and deletes it when the main loop is idle (the child may be the
// one whose signal is running).

namespace Gtk {
class Container;
class Widget;
}  // namespace Gtk

namespace tw::ui {

void discard(Gtk::Container& parent, Gtk::Widget* child);
// Every child of `parent`.
void discardChildren(Gtk::Container& parent);

// A control inside a scrolling page (a slider, say) takes the mouse wheel
// only while it has the keyboard focus; otherwise the wheel scrolls the page
// under the pointer instead of changing the setting.
void wheelOnlyWhenFocused(Gtk::Widget& control);

}  // namespace tw::ui
