#pragma once
// The downloads indicator of the header: a spinning mark while plugins
// download anything, hidden otherwise. A click opens a menu below it that
// lists every download with a close mark that aborts it.

#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/window.h>

#include <vector>

#include "ui/loading_spinner.h"
#include "ui/observe.h"

namespace tw {
class DownloadsState;
}

namespace tw::ui {

class DownloadsIndicator : public Gtk::Button {
 public:
  // `window` places the menu; `wide` says whether the wide layout shows it.
  DownloadsIndicator(DownloadsState& downloads, Gtk::Window* window, bool wide);
  ~DownloadsIndicator() override;

  void openMenu(double pointerX, double pointerY);
  void closeMenu();
  bool isMenuOpen() const { return layer_ != nullptr; }
  // The close marks of the open menu, one per download in registry order.
  const std::vector<Gtk::Button*>& closeMarks() const { return closeMarks_; }

 private:
  void refresh();
  void fillMenu();

  DownloadsState& downloads_;
  Gtk::Window* window_;
  bool wide_;
  LoadingSpinner spinner_;
  Gtk::Widget* layer_ = nullptr;
  Gtk::Box* menu_ = nullptr;
  std::vector<Gtk::Button*> closeMarks_;
  Subscription sub_;
};

}  // namespace tw::ui
