#pragma once
// What the layouts need to know about the screen the window is on.

namespace Gtk {
class Window;
}

namespace tw::platform {

struct ScreenSize {
  int width = 0;
  int height = 0;
  int scaleFactor = 1;
};

class ScreenInfo {
 public:
  static void registerWith(Gtk::Window& window);
  static ScreenInfo* instance();

  // The work area of the monitor that shows the window (or the primary one).
  ScreenSize screenSize() const;

 private:
  explicit ScreenInfo(Gtk::Window& window) : window_(window) {}
  Gtk::Window& window_;
};

}  // namespace tw::platform
