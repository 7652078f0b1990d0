#pragma once
// The sort button of the local source's pages: a small menu near the
// pointer listing the orders the page offers, the current one marked.

#include <gtkmm/box.h>
#include <gtkmm/button.h>

#include <vector>

#include "ui/observe.h"

namespace tw::ui {

struct UiContext;

class SortButton : public Gtk::Button {
 public:
  explicit SortButton(UiContext& context);

  // Whether the button belongs on screen now.
  bool isOffered() const;
  void openMenu(double pointerX, double pointerY);
  bool isMenuOpen() const { return layer_ != nullptr; }
  void closeMenu();
  // The rows of the open menu.
  const std::vector<Gtk::Button*>& menuRows() const { return rows_; }

 private:
  void refresh();

  UiContext& context_;
  Gtk::Widget* layer_ = nullptr;
  std::vector<Gtk::Button*> rows_;
  Subscription appSub_;
};

}  // namespace tw::ui
