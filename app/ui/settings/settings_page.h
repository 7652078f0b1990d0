#pragma once
// The settings page: the sub-page named by the application state's settings
// navigation ("Main", "KeyBindings" or "Log"), rebuilt when it changes.

#include <gtkmm/box.h>

#include <string>

#include "ui/observe.h"
#include "ui/ui_context.h"

namespace tw {
class BindingsHandler;
class KeyboardHandler;
}  // namespace tw

namespace tw::ui {

class SettingsPage : public Gtk::Box {
 public:
  SettingsPage(UiContext& context, BindingsHandler& bindings, KeyboardHandler& keyboard);

  // The sub-page shown now.
  const std::string& shownSubPage() const { return shown_; }
  // The widget of that sub-page.
  Gtk::Widget* subPage() { return subPage_; }

 private:
  void redraw();

  UiContext& context_;
  BindingsHandler& bindings_;
  KeyboardHandler& keyboard_;
  std::string shown_;
  bool shownWide_ = false;
  Gtk::Widget* subPage_ = nullptr;
  Subscription appSub_;
};

// The content of a sub-page in a column at most `maxWidth` wide, centred, in
// a vertical scroller.
Gtk::Widget* centredScroller(Gtk::Widget& content, int maxWidth = 700);

}  // namespace tw::ui
