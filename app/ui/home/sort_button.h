#pragma once
// The sort button of the local source's pages: a small menu near the
// pointer listing the orders the page offers, the current one marked.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/popover.h>

#include "ui/observe.h"

namespace tw::ui {

struct UiContext;

class SortButton : public Gtk::Button {
 public:
  explicit SortButton(UiContext& context);

  // Whether the button belongs on screen now.
  bool isOffered() const;
  void openMenu(double pointerX, double pointerY);
  Gtk::Popover& menu() { return menu_; }

 private:
  void refresh();

  UiContext& context_;
  Gtk::Popover menu_;
  Gtk::Box rows_{Gtk::ORIENTATION_VERTICAL};
  Subscription appSub_;
};

}  // namespace tw::ui
