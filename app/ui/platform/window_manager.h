#pragma once
// The window-manager service: lets the home screen keep the window from
// closing by itself, hear the close request and destroy the window when it
// has cleaned up.

#include <functional>
#include <vector>

namespace Gtk {
class Window;
}

namespace tw::platform {

class WindowManager {
 public:
  // Binds the service to the main window; called once by the runner.
  static void registerWith(Gtk::Window& window);
  // Null until registered.
  static WindowManager* instance();

  void setPreventClose(bool prevent) { preventClose_ = prevent; }
  bool isPreventClose() const { return preventClose_; }
  // Called when the user asks to close the window while closing is prevented.
  void addListener(std::function<void()> onWindowClose);
  // Closes the window for good; with it the application ends.
  void destroy();

 private:
  explicit WindowManager(Gtk::Window& window);
  bool onDeleteEvent();

  Gtk::Window& window_;
  bool preventClose_ = false;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace tw::platform
