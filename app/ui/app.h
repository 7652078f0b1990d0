#pragma once
// The root screen: the themed surface every other screen lives on. It also
// owns the window's close sequence, so that whatever must be released first
// (playback) is released before the window goes.

#include <gtkmm/cssprovider.h>
#include <gtkmm/eventbox.h>

namespace Gtk {
class Window;
}

namespace tw {

class App : public Gtk::EventBox {
 public:
  // Builds the root screen and makes it the window's only child.
  static App& attach(Gtk::Window& window);

 private:
  App();
  void onFirstFrame();
  void onWindowClose();

  Glib::RefPtr<Gtk::CssProvider> css_;
  bool firstFrameDone_ = false;
};

}  // namespace tw
