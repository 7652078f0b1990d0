#pragma once
// Short notifications at the bottom of the window: a bordered box shown for
// 1500 ms, dismissed early by a horizontal swipe or a click.

#include <gtkmm/overlay.h>

#include <sigc++/connection.h>

#include <string>

#include "core/async/lifetime.h"
#include "core/async/timer.h"

namespace Gtk {
class EventBox;
}

namespace tw::ui {

class SnackBarHost {
 public:
  static constexpr int kShowMs = 1500;

  explicit SnackBarHost(Gtk::Overlay& overlay) : overlay_(overlay) {}
  ~SnackBarHost();

  // Replaces a notification still on screen.
  void show(const std::string& text);
  void hide();
  std::string text() const { return text_; }

 private:
  Gtk::Overlay& overlay_;
  Gtk::EventBox* bar_ = nullptr;
  std::string text_;
  Timer timer_;
  Lifetime lifetime_;
  double pressX_ = 0;
};

}  // namespace tw::ui
